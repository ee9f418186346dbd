#include "fil/FILutils.h"

#include "fil/tests/FILtestSupport.h"

#include <cstdio>
#include <filesystem>
#include <string>

namespace
{

std::string str(const COLstring& s) { return std::string(s.c_str(), s.size()); }

TEST(FILprocessDirectories, ModuleDirectory)
{
   COLstring Directory("old");
   FILgetModuleDirectory(Directory, "anything.so");
   EXPECT_EQ(str(Directory), "./");
   FILgetModuleDirectory(Directory, nullptr);
   EXPECT_EQ(str(Directory), "./");
}

// One test only sets the executable directory, so the unset state can be seen before it.
TEST(FILprocessDirectories, ExecutableDirectoryMustBeSetFirst)
{
   // There is no reset: a repeated run in the same process finds the directory set.
   static bool SetEarlierInThisProcess = false;
   COLstring Directory("untouched");
   if (!SetEarlierInThisProcess)
   {
      COLerror Error = FILcatchError([&] { FILgetExecutableFileDirectory(Directory); });
      FIL_EXPECT_ERROR(Error, "Error: Must call FILsetExecutableFileDirectory under POSIX first", 0x80000100u);
      EXPECT_EQ(Error.line(), 719u);
      EXPECT_EQ(str(Error.file()), "FILutils.cpp");
      EXPECT_EQ(str(Directory), "untouched");
      Error = FILcatchError([&] { FILconvertLocalToAbsoluteFileName("conf/x.ini"); });
      EXPECT_EQ(Error.line(), 719u);
   }
   SetEarlierInThisProcess = true;

   // The running program's own path wins over the name given.
   FILsetExecutableFileDirectory("/opt/app/bin/prog");
   const std::string Expected = std::filesystem::read_symlink("/proc/self/exe").parent_path().string() + "/";
   FILgetExecutableFileDirectory(Directory);
   EXPECT_EQ(str(Directory), Expected);
   EXPECT_EQ(str(FILconvertLocalToAbsoluteFileName("conf/x.ini")), Expected + "conf/x.ini");
   EXPECT_EQ(str(FILconvertLocalToAbsoluteFileName("/etc/x")), Expected + "/etc/x");
}

class FILtempDirectory : public FILscratchTest
{
};

TEST_F(FILtempDirectory, HomeWinsOverTmpdirAndIsCreatedPrivate)
{
   const std::string Home = path("home/u");
   FILscopedEnvironment SetHome("HOME", Home.c_str());
   FILscopedEnvironment SetTmp("TMPDIR", path("t").c_str());
   COLstring Directory;
   FILgetTempDirectory(Directory);
   EXPECT_EQ(str(Directory), Home + "/tmp/");
   EXPECT_TRUE(isDir(Home + "/tmp"));
   EXPECT_EQ(modeOf(Home + "/tmp"), 0700u);
   EXPECT_EQ(modeOf(Home), 0700u) << "missing parents are made too";
   EXPECT_FALSE(isDir(path("t")));

   // An existing directory is taken as it is.
   ASSERT_EQ(::chmod((Home + "/tmp").c_str(), 0755), 0);
   FILgetTempDirectory(Directory);
   EXPECT_EQ(modeOf(Home + "/tmp"), 0755u);
}

TEST_F(FILtempDirectory, TmpdirAloneAndTheFallbacks)
{
   FILscopedEnvironment NoHome("HOME", nullptr);
   const std::string Tmp = path("var/t");
   COLstring Directory;
   {
      FILscopedEnvironment SetTmp("TMPDIR", Tmp.c_str());
      FILgetTempDirectory(Directory);
      EXPECT_EQ(str(Directory), Tmp + "/");
      EXPECT_EQ(modeOf(Tmp), 0700u);
   }
   {
      FILscopedEnvironment NoTmp("TMPDIR", nullptr);
      FILgetTempDirectory(Directory);
      EXPECT_EQ(str(Directory), "/");
   }
   {
      FILscopedEnvironment EmptyHome("HOME", "");
      FILgetTempDirectory(Directory);
      EXPECT_EQ(str(Directory), "/tmp/");
   }
}

TEST_F(FILtempDirectory, TempDirectoryFailsWhenAFileIsInTheWay)
{
   writeFile("f", "x");
   FILscopedEnvironment SetHome("HOME", path("f").c_str());
   COLstring Directory;
   COLerror Error = FILcatchError([&] { FILgetTempDirectory(Directory); });
   EXPECT_NE(std::string(Error.Description()).find("is a file, not a directory."), std::string::npos)
      << Error.Description();
}

TEST(FILprocessDirectories, TempFileNamesAreClaimedPrivately)
{
   const mode_t OldMask = ::umask(0);
   const std::string First = str(FILgetTempFileName());
   const std::string Second = str(FILgetTempFileName());
   ::umask(OldMask);
   EXPECT_NE(First, Second);
   for (const std::string& Name : { First, Second })
   {
      EXPECT_EQ(Name.compare(0, std::strlen(P_tmpdir) + 1, std::string(P_tmpdir) + "/"), 0) << Name;
      struct stat Info;
      ASSERT_EQ(::lstat(Name.c_str(), &Info), 0) << Name;
      EXPECT_TRUE(S_ISREG(Info.st_mode));
      EXPECT_EQ(Info.st_mode & 07777, 0600u);
      EXPECT_EQ(Info.st_size, 0);
      ::unlink(Name.c_str());
   }
}

TEST(FILprocessDirectories, Expand)
{
   FILscopedEnvironment Home("HOME", "/home/u");
   FILscopedEnvironment Other("FILTEST_X", "val");
   const struct
   {
      const char* Input;
      const char* Expected;
   } Cases[] = {
      { "~", "/home/u" },         { "~/x", "/home/u/x" },         { "~\\x", "/home/u\\x" },
      { "~x", "~x" },             { "a/~", "a/~" },               { "${HOME}/x", "/home/u/x" },
      { "${FILTEST_X}~", "val~" }, { "", "" },                     { "~${FILTEST_X}", "~val" },
   };
   for (const auto& Case : Cases)
      EXPECT_EQ(str(FILexpand(Case.Input)), Case.Expected) << "'" << Case.Input << "'";

   FILscopedEnvironment EmptyHome("HOME", "");
   EXPECT_EQ(str(FILexpand("~/x")), "~/x");
   FILscopedEnvironment NoHome("HOME", nullptr);
   EXPECT_EQ(str(FILexpand("~")), "~");
}

class FILindexedName : public FILscratchTest
{
protected:
   std::string indexed(const std::string& Name)
   {
      COLstring Text(path(Name).c_str());
      FILaddIndexToFileName(Text);
      const std::string Result = str(Text);
      EXPECT_EQ(Result.compare(0, Dir.size() + 1, Dir + "/"), 0) << Result;
      return Result.substr(Dir.size() + 1);
   }
};

TEST_F(FILindexedName, FindsAFreeIndex)
{
   EXPECT_EQ(indexed("missing.txt"), "missing.txt");

   writeFile("report.txt", "");
   EXPECT_EQ(indexed("report.txt"), "report(1).txt");
   writeFile("report(1).txt", "");
   writeFile("report(2).txt", "");
   EXPECT_EQ(indexed("report.txt"), "report(3).txt");
   // A gap is not filled when a higher index exists above it.
   writeFile("report(4).txt", "");
   EXPECT_EQ(indexed("report.txt"), "report(5).txt");

   writeFile("notes", "");
   EXPECT_EQ(indexed("notes"), "notes(1)");
   writeFile("a.", "");
   EXPECT_EQ(indexed("a."), "a(1).");
}

TEST_F(FILindexedName, LongRunOfCopies)
{
   writeFile("r.log", "");
   for (int i = 1; i <= 100; ++i)
      writeFile("r(" + std::to_string(i) + ").log", "");
   EXPECT_EQ(indexed("r.log"), "r(101).log");
}

TEST_F(FILindexedName, StaysInItsDirectoryAndKeepsALeadingDot)
{
   ASSERT_EQ(::mkdir(path("d.x").c_str(), 0755), 0);
   writeFile("d.x/f", "");
   EXPECT_EQ(indexed("d.x/f"), "d.x/f(1)");
   writeFile(".profile", "");
   EXPECT_EQ(indexed(".profile"), ".profile(1)");
   writeFile(".a.b", "");
   EXPECT_EQ(indexed(".a.b"), ".a(1).b");
}

TEST(FILprocessDirectories, SplitPathIsNotAvailable)
{
   COLstring Drive("d"), Directory("p"), Name("n"), Extension("e");
   COLerror Error = FILcatchError([&] { FILsplitPath("/a/b.c", Drive, Directory, Name, Extension); });
   FIL_EXPECT_ERROR(Error, "Failed precondition: 1==0", 0x80000100u);
   EXPECT_EQ(Error.line(), 270u);
   EXPECT_EQ(str(Error.file()), "FILutils.cpp");
   EXPECT_EQ(str(Drive) + str(Directory) + str(Name) + str(Extension), "dpne");
}

} // namespace
