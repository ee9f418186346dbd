#include "fil/FILutils.h"

#include "fil/tests/FILtestSupport.h"

#include <cerrno>
#include <pwd.h>
#include <string>

namespace
{

struct EditCase
{
   void (*Edit)(COLstring&);
   const char* Name;
   const char* Input;
   const char* Expected;
};

TEST(FILseparatorEdits, TableOfCases)
{
   const EditCase Cases[] = {
      { FILaddPathSeparator, "add", "", "/" },
      { FILaddPathSeparator, "add", "a", "a/" },
      { FILaddPathSeparator, "add", "a/", "a/" },
      { FILaddPathSeparator, "add", "a\\", "a\\/" },
      { FILremovePathSeparator, "remove", "/", "/" },
      { FILremovePathSeparator, "remove", "", "" },
      { FILremovePathSeparator, "remove", "a//", "a/" },
      { FILremovePathSeparator, "remove", "a/", "a" },
      { FILremovePathSeparator, "remove", "a\\", "a\\" },
      { FILremoveLeadingPathSeparator, "removeLeading", "//a", "/a" },
      { FILremoveLeadingPathSeparator, "removeLeading", "", "" },
      { FILremoveLeadingPathSeparator, "removeLeading", "a/", "a/" },
      { FILremoveLeadingPathSeparator, "removeLeading", "/", "" },
      { FILcorrectPathSeparators, "correct", "C:\\a\\b/c\\", "C:/a/b/c/" },
      { FILcorrectPathSeparators, "correct", "", "" },
      { FILconvertToPosixPath, "posix", "a\\b", "a\\b" },
   };
   for (const EditCase& Case : Cases)
   {
      COLstring Text(Case.Input);
      Case.Edit(Text);
      EXPECT_STREQ(Text.c_str(), Case.Expected) << Case.Name << " of '" << Case.Input << "'";
      EXPECT_EQ(Text.size(), std::strlen(Case.Expected)) << Case.Name << " of '" << Case.Input << "'";
   }
}

class FILpathTests : public FILscratchTest
{
};

TEST_F(FILpathTests, ExistenceAndDirectoryTests)
{
   writeFile("f", "abc");
   ASSERT_EQ(::mkdir(path("d").c_str(), 0755), 0);

   EXPECT_TRUE(FILfileExists(path("f").c_str()));
   EXPECT_TRUE(FILfileExists(path("d/").c_str()));
   EXPECT_FALSE(FILfileExists(path("missing").c_str()));
   // A trailing separator on a plain file fails the test.
   EXPECT_FALSE(FILfileExists(path("f/").c_str()));

   EXPECT_TRUE(FILisDirectory(path("d").c_str()));
   EXPECT_TRUE(FILisDirectory(path("d/").c_str()));
   EXPECT_TRUE(FILisDirectory(path("d\\").c_str()));
   EXPECT_FALSE(FILisDirectory(path("f").c_str()));
}

TEST_F(FILpathTests, IsDirectoryOfAMissingPathThrows)
{
   std::string Missing = path("missing\\");
   COLerror Error = FILcatchError([&] { FILisDirectory(Missing.c_str()); });
   // The path is named as passed, before its separators were corrected.
   FIL_EXPECT_ERROR(Error, FILsystemText("Failed to resolve if '" + Missing + "' is a directory.", ENOENT), ENOENT);
   EXPECT_EQ(Error.line(), 0u);
   EXPECT_STREQ(Error.file().c_str(), "");
}

TEST_F(FILpathTests, SymbolicLinks)
{
   ASSERT_EQ(::symlink(path("nowhere").c_str(), path("dangling").c_str()), 0);
   writeFile("f", "x");
   EXPECT_TRUE(FILisSymbolicLink(path("dangling").c_str()));
   EXPECT_FALSE(FILfileExists(path("dangling").c_str()));
   EXPECT_FALSE(FILisSymbolicLink(path("f").c_str()));

   std::string Missing = path("missing");
   COLerror Error = FILcatchError([&] { FILisSymbolicLink(Missing.c_str()); });
   FIL_EXPECT_ERROR(Error, FILsystemText("Failed to resolve if  " + Missing + " is a symbolic link.", ENOENT),
                    ENOENT);
}

TEST_F(FILpathTests, Permission)
{
   writeFile("f", "x");
   EXPECT_TRUE(FILhasPermission(path("f").c_str(), 0));
   EXPECT_TRUE(FILhasPermission(path("f").c_str(), 4));

   std::string Missing = path("missing");
   COLerror Error = FILcatchError([&] { FILhasPermission(Missing.c_str(), 4); });
   FIL_EXPECT_ERROR(Error, "File `" + Missing + "' does not exist.", 0x80000201u);

   FILsetPermission(path("f").c_str(), 0640);
   EXPECT_EQ(modeOf(path("f")), 0640u);
   Error = FILcatchError([&] { FILsetPermission(Missing.c_str(), 0600); });
   FIL_EXPECT_ERROR(Error, FILsystemText("Attempt to change permissions on '" + Missing + "' failed.", ENOENT),
                    ENOENT);
}

TEST_F(FILpathTests, FileSize)
{
   writeFile("f", "12345");
   writeFile("empty", "");
   EXPECT_EQ(FILfileSize(path("f").c_str()), 5ull);
   EXPECT_EQ(FILfileSize(path("empty").c_str()), 0ull);
   ASSERT_EQ(::symlink(path("f").c_str(), path("link").c_str()), 0);
   EXPECT_EQ(FILfileSize(path("link").c_str()), 5ull);

   // Sizes past 32 bits come through whole.
   ASSERT_EQ(::truncate(path("empty").c_str(), 0x100000005ll), 0);
   EXPECT_EQ(FILfileSize(path("empty").c_str()), 0x100000005ull);

   std::string Missing = path("missing");
   COLerror Error = FILcatchError([&] { FILfileSize(Missing.c_str()); });
   FIL_EXPECT_ERROR(Error, FILsystemText("Could not get file size for file '" + Missing + "'.", ENOENT), ENOENT);
}

TEST_F(FILpathTests, WorkingDirectory)
{
   FILsetCurrentWorkingDir(Dir.c_str());
   COLstring Here;
   FILgetCurrentWorkingDir(Here);
   char Real[4096];
   ASSERT_NE(::realpath(Dir.c_str(), Real), nullptr);
   EXPECT_EQ(std::string(Here.c_str()), std::string(Real) + "/");
   EXPECT_STREQ(FILcurrentWorkingDir().c_str(), Here.c_str());

   FILsetCurrentWorkingDir("/");
   EXPECT_STREQ(FILcurrentWorkingDir().c_str(), "/");

   std::string Missing = path("missing");
   COLerror Error = FILcatchError([&] { FILsetCurrentWorkingDir(Missing.c_str()); });
   FIL_EXPECT_ERROR(Error,
                    FILsystemText("Attempt to change the working directory to '" + Missing + "' failed.", ENOENT),
                    ENOENT);
}

TEST_F(FILpathTests, WorkingDirectoryTooLongForTheBuffer)
{
   // Build a working directory of more than 2048 characters out of short steps.
   ASSERT_EQ(::chdir(Dir.c_str()), 0);
   std::string Step(200, 'd');
   for (int i = 0; i < 11; ++i)
   {
      ASSERT_EQ(::mkdir(Step.c_str(), 0755), 0);
      ASSERT_EQ(::chdir(Step.c_str()), 0);
   }
   COLstring Out;
   COLerror Error = FILcatchError([&] { FILgetCurrentWorkingDir(Out); });
   FIL_EXPECT_ERROR(Error, "Unable to get the current working directory", 0x80000100u);
   EXPECT_EQ(Error.line(), 0u);
}

// ---- Directory creation -----------------------------------------------------------------

class FILmakeDirTests : public FILscratchTest
{
};

TEST_F(FILmakeDirTests, MakeDirWithModeAndFailure)
{
   FILmakeDir(path("d").c_str(), 0750, NULL);
   EXPECT_TRUE(isDir(path("d")));
   EXPECT_EQ(modeOf(path("d")), 0750u);

   COLerror Error = FILcatchError([&] { FILmakeDir(path("d").c_str(), 0750, NULL); });
   FIL_EXPECT_ERROR(Error, FILsystemText("Attempt to make new directory '" + path("d") + "' failed.", EEXIST),
                    EEXIST);
   EXPECT_EQ(Error.line(), 0u);
}

TEST_F(FILmakeDirTests, MakeDirWithOwner)
{
   struct passwd* pNobody = ::getpwnam("nobody");
   if (pNobody != NULL && ::geteuid() == 0)
   {
      FILmakeDir(path("owned").c_str(), 0755, "nobody");
      struct stat Info;
      ASSERT_EQ(::stat(path("owned").c_str(), &Info), 0);
      EXPECT_EQ(Info.st_uid, pNobody->pw_uid);
      EXPECT_EQ(Info.st_gid, pNobody->pw_gid);
   }

   // An unknown owner: the directory stays made, the error reaches the caller.
   COLerror Error = FILcatchError([&] { FILmakeDir(path("x").c_str(), 0755, "no_such_user_fil"); });
   FIL_EXPECT_ERROR(Error, "Invalid owner username `no_such_user_fil', or other error from ::getpwnam().",
                    0x80000100u);
   EXPECT_TRUE(isDir(path("x")));
}

TEST_F(FILmakeDirTests, MakeFullDirCreatesTheChainBelowTheWorkingDirectory)
{
   ASSERT_EQ(::chdir(Dir.c_str()), 0);
   FILmakeFullDir("a/b/c", 0700, NULL);
   EXPECT_TRUE(isDir(path("a/b/c")));
   EXPECT_EQ(modeOf(path("a")), 0700u);
   EXPECT_EQ(modeOf(path("a/b/c")), 0700u);

   // An existing chain is left alone: nothing made, modes untouched.
   ASSERT_EQ(::chmod(path("a/b").c_str(), 0751), 0);
   FILmakeFullDir(path("a/b/c").c_str(), 0700, NULL);
   FILmakeFullDir(path("a/./b/../b\\c/").c_str(), 0700, NULL);
   EXPECT_EQ(modeOf(path("a/b")), 0751u);

   // Only what is missing is made, with the given mode.
   FILmakeFullDir(path("a/b/e/f").c_str(), 0755, NULL);
   EXPECT_EQ(modeOf(path("a/b")), 0751u);
   EXPECT_EQ(modeOf(path("a/b/e/f")), 0755u);
}

TEST_F(FILmakeDirTests, MakeFullDirRefusesAFileInTheWay)
{
   ASSERT_EQ(::chdir(Dir.c_str()), 0);
   writeFile("a", "x");
   COLerror Error = FILcatchError([&] { FILmakeFullDir("a/b/c", 0700, NULL); });
   char Real[4096];
   ASSERT_NE(::realpath(Dir.c_str(), Real), nullptr);
   // The argument as passed; the prefix without its separator and without a closing quote.
   FIL_EXPECT_ERROR(Error,
                    "Error creating directory for 'a/b/c', '" + std::string(Real) + "/a is a file, not a directory.",
                    0x80000100u);
   EXPECT_EQ(Error.line(), 0u);
   EXPECT_FALSE(FILfileExists(path("a/b").c_str()));
}

TEST_F(FILmakeDirTests, MakeFullDirLetsAnOwnerFailurePass)
{
   COLerror Error = FILcatchError([&] { FILmakeFullDir(path("p/q").c_str(), 0755, "no_such_user_fil"); });
   FIL_EXPECT_ERROR(Error, "Invalid owner username `no_such_user_fil', or other error from ::getpwnam().",
                    0x80000100u);
   // The first directory was made and its owner could not be set: the walk stops there.
   EXPECT_TRUE(isDir(path("p")));
   EXPECT_FALSE(FILfileExists(path("p/q").c_str()));
}

TEST_F(FILmakeDirTests, MakeFullDirOfAnUnresolvablePath)
{
   COLerror Error = FILcatchError([&] { FILmakeFullDir("/../x", 0700, NULL); });
   FIL_EXPECT_ERROR(Error, "Unable to resolve '/../x/'", 0x80000100u);
}

} // namespace
