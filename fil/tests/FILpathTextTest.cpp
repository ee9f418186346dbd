#include "fil/FILutils.h"

#include "fil/tests/FILtestSupport.h"

#include <string>

namespace
{

std::string str(const COLstring& s) { return std::string(s.c_str(), s.size()); }

struct TextCase
{
   const char* Input;
   const char* Expected;
};

TEST(FILpathText, Simplify)
{
   const TextCase Cases[] = {
      { "/a//b/./c/../d", "/a/b/d" },
      { "a\\b", "a/b" },
      { "\\\\srv\\share\\x\\..\\y", "\\\\srv\\share\\y" },
      { "C:\\x/./y", "C:\\x\\y" },
      { "./a", "a" },
      { "a/.", "a/" },
      { "a/..", "" },
      { ".", "" },
      { "", "" },
      { "//a", "/a" },
      { "../../a", "../../a" },
      { "/..", "/.." },
      { "a/", "a/" },
      { "a//", "a/" },
      { "\\a", "a" },
      { "...", "..." },
      { ".x/..b/...", ".x/..b/..." },
      { "a/b/../../..", ".." },
      // A kept '..' is never folded away by a later one: that would name another place.
      { "../a/../b", "../b" },
      { "/../a/../b", "/../b" },
      { "../../a/../../b", "../../../b" },
   };
   for (const TextCase& Case : Cases)
      EXPECT_EQ(str(FILpathSimplify(Case.Input)), Case.Expected) << "'" << Case.Input << "'";
}

TEST(FILpathText, SimplifyOfAVeryDeepPath)
{
   // More open components than any fixed stack would hold.
   std::string Deep = "/";
   for (int i = 0; i < 1000; ++i)
      Deep += "d/";
   std::string Input = Deep + "x/./../y";
   EXPECT_EQ(str(FILpathSimplify(Input.c_str())), Deep + "y");

   std::string Folded = Deep;
   for (int i = 0; i < 1000; ++i)
      Folded += "../";
   EXPECT_EQ(str(FILpathSimplify(Folded.c_str())), "/");
}

TEST(FILpathText, IsAbsolute)
{
   const struct
   {
      const char* Path;
      bool Absolute;
   } Cases[] = {
      { "/x", true }, { "C:\\x", true }, { "\\\\s", true }, { "C:\\", true },   { "C:/x", false },
      { "\\\\", false }, { "x/y", false }, { "", false },      { "\\x", false }, { "1:\\x", false },
   };
   for (const auto& Case : Cases)
      EXPECT_EQ(FILpathIsAbsolute(Case.Path), Case.Absolute) << "'" << Case.Path << "'";
}

TEST(FILpathText, AppendAndResolve)
{
   EXPECT_EQ(str(FILpathAppend("", "a/./b")), "a/b");
   EXPECT_EQ(str(FILpathAppend("/r", "../x")), "/x");
   EXPECT_EQ(str(FILpathAppend("/a", "/b")), "/a/b");
   EXPECT_EQ(str(FILpathAppend("/a/", "b")), "/a/b");
   EXPECT_EQ(str(FILpathResolve("/abs/./p", "/base")), "/abs/p");
   EXPECT_EQ(str(FILpathResolve("rel/../q", "/base/")), "/base/q");
   EXPECT_EQ(str(FILpathExtractFullDirectory("x/./y/f.c", "/b")), "/b/x/y/");
}

class FILpathWorkingDirectory : public FILscratchTest
{
};

TEST_F(FILpathWorkingDirectory, RelativePathsResolveAgainstTheWorkingDirectory)
{
   ASSERT_EQ(::chdir(Dir.c_str()), 0);
   const std::string Cwd = str(FILcurrentWorkingDir());
   EXPECT_EQ(str(FILpathResolve("rel", "")), Cwd + "rel");
   EXPECT_EQ(str(FILpathExtractFullDirectory("sub/f.txt", "")), Cwd + "sub/");
   EXPECT_EQ(str(FILpathExtractVolume("f", "")), "");

   FILscopedEnvironment Name("FILTEST_PLACE", "sub/${FILTEST_LEAF}");
   FILscopedEnvironment Leaf("FILTEST_LEAF", "leaf");
   // The reference inside the value is expanded by a second pass.
   EXPECT_EQ(str(FILpathResolveEnvironment("${FILTEST_PLACE}/x")), Cwd + "sub/leaf/x");
   EXPECT_EQ(str(FILpathResolveEnvironment("")), "");
}

TEST(FILpathText, ResolveEnvironmentEndsForASelfReference)
{
   FILscopedEnvironment Loop("FILTEST_LOOP", "/x${FILTEST_LOOP}");
   const std::string Result = str(FILpathResolveEnvironment("${FILTEST_LOOP}"));
   EXPECT_EQ(Result.compare(0, 3, "/x/"), 0) << Result;
   EXPECT_LT(Result.size(), 200u);
}

TEST(FILpathText, ResolveEnvironmentExpandsTheHomeDirectory)
{
   FILscopedEnvironment Home("HOME", "/home/u");
   EXPECT_EQ(str(FILpathResolveEnvironment("~/a/../b")), "/home/u/b");
}

TEST(FILpathText, NameParts)
{
   const struct
   {
      COLstring (*Function)(const COLstring&);
      const char* Name;
      const char* Input;
      const char* Expected;
   } Cases[] = {
      { FILpathExtractFullFileName, "fullFileName", "dir\\f.txt", "f.txt" },
      { FILpathExtractFullFileName, "fullFileName", "f.txt", "f.txt" },
      { FILpathExtractFullFileName, "fullFileName", "dir/", "" },
      { FILpathExtractFullFileName, "fullFileName", "/a/b\\c/d", "d" },
      { FILpathExtractDirectory, "directory", "a/./b/c.txt", "a/b/" },
      { FILpathExtractDirectory, "directory", "c.txt", "" },
      { FILpathExtractDirectory, "directory", "\\x", "" },
      { FILpathFileNameWithoutLastExtension, "withoutLast", "a.b.c", "a.b" },
      { FILpathFileNameWithoutLastExtension, "withoutLast", "/d.x/f", "f" },
      { FILpathFileNameWithoutLastExtension, "withoutLast", "/d/.profile", "" },
      { FILpathExtractFileName, "fileName", "d/a.b.c", "a.b" },
      { FILpathRemoveSeparator, "removeSeparator", "a/\\/", "a" },
      { FILpathRemoveSeparator, "removeSeparator", "/", "" },
      { FILpathRemoveSeparator, "removeSeparator", "a", "a" },
      { FILpathAddSeparator, "addSeparator", "a", "a/" },
      { FILpathAddSeparator, "addSeparator", "", "/" },
      { FILpathAddSeparator, "addSeparator", "a\\\\", "a/" },
   };
   for (const auto& Case : Cases)
      EXPECT_EQ(str(Case.Function(Case.Input)), Case.Expected) << Case.Name << " of '" << Case.Input << "'";
}

TEST(FILpathText, Extensions)
{
   const struct
   {
      const char* Input;
      const char* Without;
      const char* With;
   } Cases[] = {
      { "/d.x/f.tar.gz", "gz", ".gz" }, { "/d.x/f", "", "" },      { ".profile", "profile", ".profile" },
      { "a.", "", "." },               { "d\\e.f\\g", "", "" },   { "x.c", "c", ".c" },
   };
   for (const auto& Case : Cases)
   {
      EXPECT_EQ(str(FILpathLastExtension(Case.Input, false)), Case.Without) << Case.Input;
      EXPECT_EQ(str(FILpathLastExtension(Case.Input, true)), Case.With) << Case.Input;
      EXPECT_EQ(str(FILpathExtractExtension(Case.Input, true)), Case.With) << Case.Input;
   }
}

TEST(FILpathText, SplitFileNameAndAllExtensions)
{
   COLstring Name("old"), Extensions("old");
   FILpathSplitFileNameAndAllExtensions("/x.d/a.tar.gz", &Name, &Extensions);
   EXPECT_EQ(str(Name), "a");
   EXPECT_EQ(str(Extensions), ".tar.gz");
   FILpathSplitFileNameAndAllExtensions("/x.d/plain", &Name, &Extensions);
   EXPECT_EQ(str(Name), "plain");
   EXPECT_EQ(str(Extensions), "");
   FILpathSplitFileNameAndAllExtensions("b.c", nullptr, &Extensions);
   EXPECT_EQ(str(Extensions), ".c");
   FILpathSplitFileNameAndAllExtensions("b.c", &Name, nullptr);
   EXPECT_EQ(str(Name), "b");
}

TEST(FILpathText, Volume)
{
   EXPECT_EQ(str(FILpathExtractVolume("/usr/x", "")), "");
   EXPECT_EQ(str(FILpathExtractVolume("C:\\x\\y", "")), "C:\\");
   EXPECT_EQ(str(FILpathExtractVolume("\\\\srv\\share\\dir\\f", "")), "\\\\srv\\share\\");
   EXPECT_EQ(str(FILpathExtractVolume("\\\\srv\\share", "")), "");
   EXPECT_EQ(str(FILpathExtractVolume("x", "C:\\base")), "C:\\");
}

} // namespace
