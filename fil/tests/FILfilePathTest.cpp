#include "fil/FILfilePath.h"

#include "fil/FILutils.h"
#include "fil/tests/FILtestSupport.h"

#include <functional>
#include <string>
#include <vector>

namespace
{

std::string complete(const FILfilePath& Path)
{
   COLstring Out("junk");
   Path.completeFilePath(Out);
   return Out.c_str();
}

std::vector<std::string> directories(const FILfilePath& Path)
{
   std::vector<std::string> Result;
   for (unsigned i = 0; i < Path.countOfDir(); ++i)
      Result.push_back(Path.directory(i));
   return Result;
}

struct ParseCase
{
   const char* Name;
   std::vector<std::string> Directories;
   const char* Directory;
   const char* FileName;
   const char* Extension;
   bool IsDirectory;
   const char* Complete;
};

TEST(FILfilePath, ParsesAbsoluteNames)
{
   const ParseCase Cases[] = {
      { "/a/./b//c/../d.e.f", { "a", "b" }, "/a/b/", "d.e", "f", false, "/a/b/d.e.f" },
      { "/a/../b/../c", {}, "/", "c", "", false, "/c" },
      { "/a/..b/c", { "a", "..b" }, "/a/..b/", "c", "", false, "/a/..b/c" },
      { "/a/.x/.../c", { "a", ".x", "..." }, "/a/.x/.../", "c", "", false, "/a/.x/.../c" },
      { "/a/b/", { "a", "b" }, "/a/b/", "", "", true, "/a/b/" },
      { "/a/b/.", { "a", "b" }, "/a/b/", ".", "", false, "/a/b/." },
      { "/a/b/..", { "a", "b" }, "/a/b/", "..", "", false, "/a/b/.." },
      { "/", {}, "/", "", "", true, "/" },
      { "/h/.profile", { "h" }, "/h/", ".profile", "", false, "/h/.profile" },
      { "/h/a.", { "h" }, "/h/", "a", "", false, "/h/a" },
      { "\\usr\\lib\\x.so", { "usr", "lib" }, "/usr/lib/", "x", "so", false, "/usr/lib/x.so" },
      { "//a//b", { "a" }, "/a/", "b", "", false, "/a/b" },
   };
   for (const ParseCase& Case : Cases)
   {
      FILfilePath Path;
      Path.setFileName(Case.Name);
      EXPECT_EQ(directories(Path), Case.Directories) << Case.Name;
      EXPECT_STREQ(Path.directory(), Case.Directory) << Case.Name;
      EXPECT_STREQ(Path.filename(), Case.FileName) << Case.Name;
      EXPECT_STREQ(Path.extension(), Case.Extension) << Case.Name;
      EXPECT_STREQ(Path.volume(), "") << Case.Name;
      EXPECT_EQ(Path.isDirectory(), Case.IsDirectory) << Case.Name;
      EXPECT_EQ(complete(Path), Case.Complete) << Case.Name;
   }
}

TEST(FILfilePath, UnresolvableNamesFailAndLeaveAnEmptyParse)
{
   for (const char* Name : { "/../x", "/./../x", "/a/../../x", "\\..\\x" })
   {
      FILfilePath Path;
      Path.setFileName("/ok/dir/name.txt");
      COLerror Error = FILcatchError([&] { Path.setFileName(Name); });
      FIL_EXPECT_ERROR(Error, std::string("Unable to resolve '") + Name + "'", 0x80000100u);
      EXPECT_EQ(Error.line(), 0u) << Name;
      EXPECT_STREQ(Error.file().c_str(), "") << Name;
      // Nothing of the failed parse or of the one before is handed out.
      EXPECT_EQ(Path.countOfDir(), 0u) << Name;
      EXPECT_STREQ(Path.filename(), "") << Name;
      EXPECT_STREQ(Path.extension(), "") << Name;
      // And the object parses again afterwards.
      Path.setFileName("/x/y.z");
      EXPECT_EQ(complete(Path), "/x/y.z");
   }
}

TEST(FILfilePath, BeforeTheFirstNameAccessorsAreEmptyOrChecked)
{
   FILfilePath Path;
   EXPECT_STREQ(Path.filename(), "");
   EXPECT_EQ(Path.countOfDir(), 0u);
   EXPECT_TRUE(Path.isDirectory());

   struct
   {
      std::function<void()> Call;
      const char* Condition;
      unsigned Line;
   } Checks[] = {
      { [&] { Path.extension(); }, "pMember->FileNameBuffer.size() > 0", 378 },
      { [&] { Path.defaultExtension("x"); }, "pMember->FileNameBuffer.size() > 0", 384 },
      { [&] { Path.forceExtension("x"); }, "pMember->FileNameBuffer.size() > 0", 395 },
      { [&] { Path.volume(); }, "pMember->FileNameBuffer.size() > 0", 403 },
      { [&] {
          COLstring Out;
          Path.relativePath(Out);
       },
        "pMember->pRelativeDir != NULL", 449 },
   };
   for (const auto& Check : Checks)
   {
      COLerror Error = FILcatchError(Check.Call);
      FIL_EXPECT_ERROR(Error, std::string("Failed precondition: ") + Check.Condition, 0x80000100u);
      EXPECT_EQ(Error.line(), Check.Line);
      EXPECT_STREQ(Error.file().c_str(), "FILfilePath.cpp");
   }
}

TEST(FILfilePath, DirectoryIndexIsChecked)
{
   FILfilePath Path;
   Path.setFileName("/a/b");
   EXPECT_STREQ(Path.directory(0u), "a");
   COLerror Error = FILcatchError([&] { Path.directory(1u); });
   FIL_EXPECT_ERROR(Error, "Failed precondition: n >= 0 && n < size_", 0x80000100u);
}

TEST(FILfilePath, FullDirectoryReplacesAndFullFilenameAppends)
{
   FILfilePath Path;
   Path.setFileName("/a/b.c");
   COLstring Out("x/");
   Path.fullFilename(Out);
   EXPECT_STREQ(Out.c_str(), "x/b.c");
   Path.fullDirectory(Out);
   EXPECT_STREQ(Out.c_str(), "/a/");
   Path.shortFilePath(Out);
   EXPECT_STREQ(Out.c_str(), "/a/b.c");
}

TEST(FILfilePath, DefaultAndForcedExtensions)
{
   FILfilePath Path;
   Path.setFileName("/a/b");
   Path.defaultExtension("txt");
   EXPECT_EQ(complete(Path), "/a/b.txt");

   Path.setFileName("/a/b.csv");
   Path.defaultExtension("txt");
   EXPECT_EQ(complete(Path), "/a/b.csv");
   Path.forceExtension("txt");
   EXPECT_EQ(complete(Path), "/a/b.txt");
   EXPECT_STREQ(Path.extension(), "txt");

   // The next parse takes the extension from the name again.
   Path.setFileName("/a/c.dat");
   EXPECT_STREQ(Path.extension(), "dat");

   Path.setFileName("/a/");
   for (int Forced = 0; Forced < 2; ++Forced)
   {
      COLerror Error = FILcatchError([&] {
         if (Forced)
            Path.forceExtension("txt");
         else
            Path.defaultExtension("txt");
      });
      FIL_EXPECT_ERROR(Error, "Failed precondition: !isDirectory()", 0x80000100u);
      EXPECT_EQ(Error.line(), Forced ? 396u : 385u);
   }
}

TEST(FILfilePath, RelativePaths)
{
   struct
   {
      const char* Name;
      const char* Expected;
   } Cases[] = {
      { "/a/b/c.txt", "./c.txt" },       { "/a/b/d/c.txt", "./d/c.txt" }, { "/a/b/d/e/c", "./d/e/c" },
      { "/a/x/c.txt", "../x/c.txt" },    { "/a/c.txt", "../c.txt" },      { "/c.txt", "../../c.txt" },
      { "/x/y/z/c.txt", "../../x/y/z/c.txt" }, { "/a/b/", "./" },
   };
   FILfilePath Path;
   Path.setRelativeReferencePath("/a/b/r.txt");
   for (const auto& Case : Cases)
   {
      Path.setFileName(Case.Name);
      COLstring Out("replaced");
      Path.relativePath(Out);
      EXPECT_STREQ(Out.c_str(), Case.Expected) << Case.Name;
   }
}

TEST(FILfilePath, SubFilePath)
{
   FILfilePath Path;
   Path.setFileName("/usr/lib/x.so");
   struct
   {
      int Start;
      int End;
      const char* Expected;
   } Cases[] = {
      { FILfilePath::VolumeIndex, FILfilePath::ExtensionIndex, "/usr/lib/x.so" },
      { -1, 1, "/usr/lib/" },
      { FILfilePath::NameIndex, FILfilePath::NameIndex, "x" },
      { FILfilePath::DelimiterIndex, FILfilePath::ExtensionIndex, ".so" },
      { FILfilePath::LastIndex, FILfilePath::LastIndex, "lib/" },
      { FILfilePath::LastIndex, FILfilePath::LastIndex + FILfilePath::AddName, "lib/x" },
      { -2, -2, "" },
      { 0, 0, "usr/" },
      { 1, 2, "lib/x" },
      { 2, 4, "x.so" },
   };
   for (const auto& Case : Cases)
      EXPECT_STREQ(Path.subFilePath(Case.Start, Case.End).c_str(), Case.Expected)
         << Case.Start << ".." << Case.End;
   EXPECT_STREQ(Path.subFilePath().c_str(), "/usr/lib/x.so");
   EXPECT_STREQ(Path.subFilePath(FILfilePath::NameIndex).c_str(), "x");

   Path.setFileName("/x.so");
   EXPECT_STREQ(Path.subFilePath().c_str(), "/x.so");
   EXPECT_STREQ(Path.subFilePath(0).c_str(), "x");

   Path.setFileName("/a/noext");
   EXPECT_STREQ(Path.subFilePath(FILfilePath::DelimiterIndex).c_str(), "");
}

TEST(FILfilePath, SubFilePathRangeErrors)
{
   FILfilePath Path;
   Path.setFileName("/usr/lib/x.so");
   struct
   {
      int Start;
      int End;
      const char* Description;
   } Cases[] = {
      { 3, 2, "Start index of 3 is greater than end index of 2." },
      // -3 counts from the end and lands far out of range.
      { -3, 0, "Start index of -2147483646 not within bounds of [-1, 5]." },
      { 0, -3, "End index of -2147483646 not within bounds of [-1, 5]." },
      // N+3 names no component.
      { 5, 5, "Start index of 5 not within bounds of [-1, 5]." },
      { 0, 5, "End index of 5 not within bounds of [-1, 5]." },
   };
   for (const auto& Case : Cases)
   {
      COLerror Error = FILcatchError([&] { Path.subFilePath(Case.Start, Case.End); });
      FIL_EXPECT_ERROR(Error, Case.Description, 0x80000201u);
      EXPECT_EQ(Error.line(), 0u);
   }
}

class FILfilePathRelative : public FILscratchTest
{
};

TEST_F(FILfilePathRelative, RelativeNamesGoBelowTheWorkingDirectoryTakenOnce)
{
   ASSERT_EQ(::chdir(Dir.c_str()), 0);
   COLstring Cwd = FILcurrentWorkingDir();

   FILfilePath Path;
   Path.setFileName("C:\\dir\\a.txt");
   EXPECT_EQ(complete(Path), std::string(Cwd.c_str()) + "C:/dir/a.txt");
   EXPECT_STREQ(Path.volume(), "");

   Path.setFileName("");
   EXPECT_TRUE(Path.isDirectory());
   EXPECT_STREQ(Path.directory(), Cwd.c_str());

   Path.setFileName("sub/../.profile");
   EXPECT_STREQ(Path.filename(), ".profile");
   EXPECT_STREQ(Path.extension(), "");

   // The base directory stays the one taken by the first relative name.
   ASSERT_EQ(::chdir("/"), 0);
   Path.setFileName("f");
   EXPECT_EQ(complete(Path), std::string(Cwd.c_str()) + "f");

   // An explicit base directory; '\' separators and a missing final '/' are fine.
   Path.setCurrentDirectory("\\base\\dir");
   Path.setFileName("../g.h");
   EXPECT_EQ(complete(Path), "/base/g.h");
   // A relative base is itself placed below the working directory of the moment.
   Path.setCurrentDirectory("rel");
   Path.setFileName("g");
   EXPECT_EQ(complete(Path), "/rel/g");
   Path.setCurrentDirectory(NULL);
   Path.setFileName("g");
   EXPECT_EQ(complete(Path), "/g");

   // Folding can climb out of the base directory but not past the root.
   Path.setCurrentDirectory("/one/");
   Path.setFileName("../top");
   EXPECT_EQ(complete(Path), "/top");
   COLerror Error = FILcatchError([&] { Path.setFileName("../../x"); });
   FIL_EXPECT_ERROR(Error, "Unable to resolve '../../x'", 0x80000100u);
}

} // namespace
