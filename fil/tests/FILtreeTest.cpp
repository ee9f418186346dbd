#include "fil/FILdirEnumerator.h"
#include "fil/FILutils.h"

#include "COL/COLostream.h"
#include "fil/tests/FILtestSupport.h"

#include <cerrno>
#include <fcntl.h>
#include <linux/fs.h>
#include <string>
#include <sys/ioctl.h>

namespace
{

std::string str(const COLstring& s) { return std::string(s.c_str(), s.size()); }

// Makes a file unremovable, even for root, for the life of the object. Permission bits
// would not do, as the tests run as root.
class FILimmutableFile
{
public:
   explicit FILimmutableFile(const std::string& Path) : Path(Path) { Done = setFlag(true); }
   ~FILimmutableFile()
   {
      if (Done)
         setFlag(false);
   }
   bool done() const { return Done; }

private:
   bool setFlag(bool On) const
   {
      int Descriptor = ::open(Path.c_str(), O_RDONLY);
      if (Descriptor == -1)
         return false;
      int Flags = 0;
      bool Result = ::ioctl(Descriptor, FS_IOC_GETFLAGS, &Flags) == 0;
      if (Result)
      {
         Flags = On ? (Flags | FS_IMMUTABLE_FL) : (Flags & ~FS_IMMUTABLE_FL);
         Result = ::ioctl(Descriptor, FS_IOC_SETFLAGS, &Flags) == 0;
      }
      ::close(Descriptor);
      return Result;
   }

   std::string Path;
   bool Done = false;
};

class FILtreeTest : public FILscratchTest
{
protected:
   void makeDir(const std::string& Name) { ASSERT_EQ(::mkdir(path(Name).c_str(), 0755), 0); }
   bool exists(const std::string& Name) const
   {
      struct stat Info;
      return ::lstat(path(Name).c_str(), &Info) == 0;
   }
   // d1 holding 'x', '.y' and 's/z'.
   void makeSampleTree()
   {
      makeDir("d1");
      makeDir("d1/s");
      writeFile("d1/x", "x content");
      writeFile("d1/.y", "hidden");
      writeFile("d1/s/z", std::string(3000, 'z'));
   }
};

TEST_F(FILtreeTest, SingleRemovalsAndTheirFailureTexts)
{
   writeFile("f", "");
   makeDir("d");
   FILremove(path("f").c_str());
   FILremoveDir(path("d").c_str());
   EXPECT_FALSE(exists("f"));
   EXPECT_FALSE(exists("d"));

   const std::string Missing = path("missing");
   COLerror Error = FILcatchError([&] { FILremove(Missing.c_str()); });
   FIL_EXPECT_ERROR(Error, FILsystemText("Attempt to remove '" + Missing + "' failed.", ENOENT), ENOENT);
   EXPECT_EQ(Error.line(), 0u);
   Error = FILcatchError([&] { FILremoveDir(Missing.c_str()); });
   FIL_EXPECT_ERROR(Error, FILsystemText("Attempt to remove directory '" + Missing + "' failed.", ENOENT), ENOENT);
}

TEST_F(FILtreeTest, RemoveFullDirTakesDotFilesAndLeavesLinkTargets)
{
   makeSampleTree();
   makeDir("outside");
   writeFile("outside/keep", "k");
   ASSERT_EQ(::symlink(path("outside").c_str(), path("d1/s/link").c_str()), 0);
   FILremoveFullDir(path("d1").c_str());
   EXPECT_FALSE(exists("d1"));
   EXPECT_TRUE(exists("outside/keep"));

   // With a trailing separator too.
   makeSampleTree();
   FILremoveFullDir(path("d1/").c_str());
   EXPECT_FALSE(exists("d1"));
}

TEST_F(FILtreeTest, DanglingLinksInATreeAreRemovedAndReportedWhenCopied)
{
   makeDir("d");
   makeDir("d/s");
   ASSERT_EQ(::symlink(path("nowhere").c_str(), path("d/s/dangling").c_str()), 0);
   ASSERT_EQ(::symlink("loop", path("d/loop").c_str()), 0);

   // Nothing is copied for a link without target, and that is said.
   COLstring Success, Warnings;
   FILcopy(path("d/").c_str(), path("c/").c_str(), false, &Success, &Warnings);
   EXPECT_NE(std::string(Warnings.c_str()).find("WARNING! File/Directory " + path("d/s/dangling")), std::string::npos)
      << Warnings.c_str();

   FILremoveFullDir(path("d").c_str());
   EXPECT_FALSE(exists("d"));

   makeDir("e");
   ASSERT_EQ(::symlink(path("nowhere").c_str(), path("e/.dangling").c_str()), 0);
   COLstring Log;
   {
      COLostream Stream(Log);
      FILcleanFullDir(path("e").c_str(), Stream);
   }
   EXPECT_EQ(str(Log), "");
   EXPECT_FALSE(exists("e"));
}

TEST_F(FILtreeTest, RemoveFullDirOfALinkRemovesOnlyTheLink)
{
   makeDir("target");
   writeFile("target/keep", "k");
   ASSERT_EQ(::symlink(path("target").c_str(), path("link").c_str()), 0);
   FILremoveFullDir((path("link") + "/").c_str());
   EXPECT_FALSE(exists("link"));
   EXPECT_TRUE(exists("target/keep"));
}

TEST_F(FILtreeTest, WildcardCharactersInDirectoryNamesMatchThemselves)
{
   // Read as a pattern, 'w[a]*?' would name the directory 'wab' and empty it.
   makeDir("w[a]*?");
   writeFile("w[a]*?/inside", "");
   makeDir("wab");
   writeFile("wab/other", "");
   FILremoveFullDir(path("w[a]*?").c_str());
   EXPECT_FALSE(exists("w[a]*?"));
   EXPECT_TRUE(exists("wab/other"));
}

TEST_F(FILtreeTest, RemoveFullDirOfAMissingDirectoryFails)
{
   const std::string Missing = path("missing");
   COLerror Error = FILcatchError([&] { FILremoveFullDir(Missing.c_str()); });
   FIL_EXPECT_ERROR(Error, FILsystemText("Attempt to remove directory '" + Missing + "' failed.", ENOENT), ENOENT);
}

TEST_F(FILtreeTest, CleanFullDirRemovesTheTree)
{
   makeSampleTree();
   COLstring Log;
   {
      COLostream Stream(Log);
      FILcleanFullDir(path("d1").c_str(), Stream);
   }
   EXPECT_EQ(str(Log), "");
   EXPECT_FALSE(exists("d1"));
}

TEST_F(FILtreeTest, CleanLogsWhatCannotBeRemovedAndGoesOn)
{
   writeFile("a", "");
   writeFile("b", "");
   // Entries listed here but looked for in a missing directory cannot be removed.
   const std::string Elsewhere = path("gone") + "/";
   FILdirEnumerator Entries(path("*").c_str(), false, true);
   COLstring Log;
   {
      COLostream Stream(Log);
      FILcleanDir(Elsewhere.c_str(), Entries, Stream);
   }
   const std::string NoEntry = FILsystemText("", ENOENT);
   EXPECT_EQ(str(Log), "Failed to delete a because of Attempt to remove '" + Elsewhere + "a' failed." + NoEntry +
                          "\nFailed to delete b because of Attempt to remove '" + Elsewhere + "b' failed." +
                          NoEntry + "\n");
   EXPECT_TRUE(exists("a"));

   // The final removal of a path that is no directory is logged, not thrown.
   const std::string File = path("a");
   Log = "";
   {
      COLostream Stream(Log);
      FILcleanFullDir(File.c_str(), Stream);
   }
   EXPECT_EQ(str(Log), "Unable to delete " + File + " because of " +
                          FILsystemText("Attempt to remove directory '" + File + "' failed.", ENOTDIR) + "\n");
}

TEST_F(FILtreeTest, AnUnremovableFileStopsRemovalAndIsLoggedByCleaning)
{
   makeDir("r");
   writeFile("r/a", "");
   writeFile("r/m", "");
   writeFile("r/z", "");
   makeDir("t");
   makeDir("t/s");
   writeFile("t/a", "");
   writeFile("t/s/u", "");
   writeFile("t/s/v", "");
   writeFile("t/z", "");
   FILimmutableFile Stuck(path("r/m"));
   FILimmutableFile StuckInside(path("t/s/u"));
   if (!Stuck.done() || !StuckInside.done())
      GTEST_SKIP() << "files cannot be made immutable here";

   const std::string Blocked = path("r/m");
   COLerror Error = FILcatchError([&] { FILremoveFullDir(path("r").c_str()); });
   FIL_EXPECT_ERROR(Error, FILsystemText("Attempt to remove '" + Blocked + "' failed.", EPERM), EPERM);
   EXPECT_FALSE(exists("r/a"));
   EXPECT_TRUE(exists("r/z")) << "entries after the failure are left";

   COLstring Log;
   {
      COLostream Stream(Log);
      FILcleanFullDir(path("t").c_str(), Stream);
   }
   const std::string Sub = path("t/s"), Top = path("t");
   EXPECT_EQ(str(Log), "Failed to delete u because of " +
                          FILsystemText("Attempt to remove '" + Sub + "/u' failed.", EPERM) + "\nUnable to delete " +
                          Sub + " because of " +
                          FILsystemText("Attempt to remove directory '" + Sub + "' failed.", ENOTEMPTY) +
                          "\nUnable to delete " + Top + " because of " +
                          FILsystemText("Attempt to remove directory '" + Top + "' failed.", ENOTEMPTY) + "\n");
   EXPECT_FALSE(exists("t/a"));
   EXPECT_FALSE(exists("t/s/v"));
   EXPECT_FALSE(exists("t/z"));
}

TEST_F(FILtreeTest, CopyTreeLogsInPostOrderAndSkipsDotNames)
{
   makeSampleTree();
   const std::string From = path("d1/"), To = path("d2/");
   COLstring Success, Warnings;
   FILcopy(From.c_str(), To.c_str(), false, &Success, &Warnings);
   EXPECT_EQ(modeOf(path("d2")), 0700u);
   EXPECT_EQ(readFile("d2/x"), "x content");
   EXPECT_EQ(readFile("d2/s/z"), std::string(3000, 'z'));
   EXPECT_FALSE(exists("d2/.y"));
   const std::string Line = "File/Directory successfully copied: ";
   EXPECT_EQ(str(Success), Line + From + "s/z -> " + To + "s/z.\n" + Line + From + "s -> " + To + "s.\n" + Line +
                              From + "x -> " + To + "x.\n");
   EXPECT_EQ(str(Warnings), "");

   // A second copy without overwrite warns for each file and goes on.
   writeFile("d1/w", "new");
   Success = "";
   FILcopy(From.c_str(), To.c_str(), false, &Success, &Warnings);
   EXPECT_EQ(readFile("d2/w"), "new");
   const std::string Exists = "' exists, but Ovewrite is unset.\n";
   EXPECT_EQ(str(Warnings), "WARNING! File/Directory " + From + "s/z could not be coppied to " + To + "s/z because \n" +
                               "   Destination file `" + To + "s/z" + Exists + "WARNING! File/Directory " + From +
                               "x could not be coppied to " + To + "x because \n   Destination file `" + To + "x" +
                               Exists);
   EXPECT_EQ(str(Success), Line + From + "s -> " + To + "s.\n" + Line + From + "w -> " + To + "w.\n");
}

TEST_F(FILtreeTest, CopyDecidesDirectoriesByTheText)
{
   writeFile("f", "data");
   makeDir("d");
   const std::string File = path("f"), NewDir = path("nd/"), Dir = path("d/"), Target = path("t");
   COLerror Error = FILcatchError([&] { FILcopy(File.c_str(), NewDir.c_str(), false, nullptr, nullptr); });
   FIL_EXPECT_ERROR(Error,
                    "Cannot copy because source, " + File + ", is a file where destination, " + NewDir +
                       ", is a directory.",
                    0x80000100u);
   EXPECT_TRUE(isDir(path("nd")));

   Error = FILcatchError([&] { FILcopy(Dir.c_str(), Target.c_str(), false, nullptr, nullptr); });
   FIL_EXPECT_ERROR(Error,
                    "Cannot copy because source, " + Dir + ", is a directory where destination, " + Target +
                       ", is a file.",
                    0x80000100u);
   EXPECT_FALSE(exists("t"));

   // A file onto a file needs no sinks.
   FILcopy(File.c_str(), Target.c_str(), false, nullptr, nullptr);
   EXPECT_EQ(readFile("t"), "data");

   // A directory copy without its sinks is refused before anything is made.
   Error = FILcatchError([&] { FILcopy(Dir.c_str(), path("d3/").c_str(), false, nullptr, nullptr); });
   EXPECT_EQ(Error.code(), 0x80000100u);
   EXPECT_FALSE(exists("d3"));
}

TEST_F(FILtreeTest, CopyOfAMissingSourceDirectoryMakesTheDestination)
{
   COLstring Success, Warnings;
   FILcopy(path("missing/").c_str(), path("made/").c_str(), false, &Success, &Warnings);
   EXPECT_TRUE(isDir(path("made")));
   EXPECT_EQ(str(Success) + str(Warnings), "");
}

TEST_F(FILtreeTest, CopyFile)
{
   writeFile("src", std::string(5000, 's'));
   writeFile("dst", "old");
   const std::string Src = path("src"), Dst = path("dst");
   COLerror Error = FILcatchError([&] { FILcopyFile(Src.c_str(), Dst.c_str(), false); });
   FIL_EXPECT_ERROR(Error, "Destination file `" + Dst + "' exists, but Ovewrite is unset.", 0x80000100u);
   EXPECT_EQ(readFile("dst"), "old");

   FILcopyFile(Src.c_str(), Dst.c_str(), true);
   EXPECT_EQ(readFile("dst"), std::string(5000, 's'));

   writeFile("empty", "");
   FILcopyFile(path("empty").c_str(), Dst.c_str(), true);
   EXPECT_EQ(readFile("dst"), "");

   // A missing parent of the destination is made by the open.
   FILcopyFile(Src.c_str(), path("new/dir/copy").c_str(), false);
   EXPECT_EQ(readFile("new/dir/copy"), std::string(5000, 's'));

   Error = FILcatchError([&] { FILcopyFile(path("missing").c_str(), path("other").c_str(), false); });
   EXPECT_EQ(Error.code(), static_cast<unsigned>(ENOENT));
}

TEST_F(FILtreeTest, CopyFileOntoItselfKeepsTheData)
{
   writeFile("src", "precious");
   ASSERT_EQ(::symlink(path("src").c_str(), path("alias").c_str()), 0);
   for (const std::string& Destination : { path("src"), path("./src"), path("alias") })
   {
      COLerror Error = FILcatchError([&] { FILcopyFile(path("src").c_str(), Destination.c_str(), true); });
      FIL_EXPECT_ERROR(Error, "Cannot copy '" + path("src") + "' onto itself.", 0x80000100u);
      EXPECT_EQ(readFile("src"), "precious") << Destination;
   }
}

TEST_F(FILtreeTest, RenameAndChangeSize)
{
   writeFile("a", "abc");
   FILrenameFile(path("a").c_str(), path("b").c_str());
   EXPECT_FALSE(exists("a"));
   EXPECT_EQ(readFile("b"), "abc");
   const std::string From = path("a"), To = path("c");
   COLerror Error = FILcatchError([&] { FILrenameFile(From.c_str(), To.c_str()); });
   FIL_EXPECT_ERROR(Error, FILsystemText("Attempt to rename '" + From + "' to '" + To + "' failed.", ENOENT), ENOENT);

   FILchangeFileSize(path("b").c_str(), 6);
   EXPECT_EQ(readFile("b"), std::string("abc\0\0\0", 6));
   FILchangeFileSize(path("b").c_str(), 1);
   EXPECT_EQ(readFile("b"), "a");
   FILchangeFileSize(path("b").c_str(), 5000000000ull);
   EXPECT_EQ(FILfileSize(path("b").c_str()), 5000000000ull);

   Error = FILcatchError([&] { FILchangeFileSize(From.c_str(), 1); });
   FIL_EXPECT_ERROR(Error, FILsystemText("Attempt to truncate " + From + " failed.", ENOENT), ENOENT);
}

} // namespace
