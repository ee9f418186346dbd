#include "fil/FILdirEnumerator.h"

#include "COL/COLdateTime.h"
#include "fil/tests/FILtestSupport.h"

#include <algorithm>
#include <string>
#include <utime.h>
#include <vector>

namespace
{

class FILdirEnumeratorTest : public FILscratchTest
{
protected:
   // Every name the enumerator lists, in its order.
   static std::vector<std::string> names(FILdirEnumerator& Entries)
   {
      std::vector<std::string> Result;
      COLstring Name;
      while (Entries.getFile(Name))
         Result.push_back(Name.c_str());
      return Result;
   }
   std::vector<std::string> names(const std::string& Pattern, bool DirectoriesOnly = false, bool Sorted = true)
   {
      FILdirEnumerator Entries(path(Pattern).c_str(), DirectoriesOnly, Sorted);
      return names(Entries);
   }
   void makeDir(const std::string& Name) { ASSERT_EQ(::mkdir(path(Name).c_str(), 0755), 0); }
};

using Names = std::vector<std::string>;

TEST_F(FILdirEnumeratorTest, MissingDirectoryListsNothing)
{
   FILdirEnumerator Entries(path("missing/*").c_str(), false, true);
   COLstring Name("kept");
   EXPECT_FALSE(Entries.getFile(Name));
   EXPECT_EQ(std::string(Name.c_str()), "kept");
   EXPECT_TRUE(Entries.lastWriteTime().isNull());
   EXPECT_TRUE(Entries.creationTime().isNull());

   // A file where a directory is expected lists nothing either.
   writeFile("f", "");
   EXPECT_EQ(names("f/*"), Names{});
}

TEST_F(FILdirEnumeratorTest, DotNamesOnlyWhenThePatternSpellsTheDot)
{
   writeFile("b", "");
   writeFile("a", "");
   writeFile(".hidden", "");
   makeDir(".d");
   makeDir("c");
   EXPECT_EQ(names("*"), (Names{ "a", "b", "c" }));
   EXPECT_EQ(names(".*"), (Names{ ".d", ".hidden" }));
   Names Unsorted = names("*", false, false);
   std::sort(Unsorted.begin(), Unsorted.end());
   EXPECT_EQ(Unsorted, (Names{ "a", "b", "c" }));
   EXPECT_EQ(names("[ab]"), (Names{ "a", "b" }));
}

TEST_F(FILdirEnumeratorTest, DirectoriesOnlyFollowsLinks)
{
   writeFile("file", "");
   makeDir("dir");
   ASSERT_EQ(::symlink(path("dir").c_str(), path("linkToDir").c_str()), 0);
   ASSERT_EQ(::symlink(path("file").c_str(), path("linkToFile").c_str()), 0);
   ASSERT_EQ(::symlink(path("nowhere").c_str(), path("dangling").c_str()), 0);
   EXPECT_EQ(names("*", true), (Names{ "dir", "linkToDir" }));
   // A dangling link is listed as the link itself, never as a directory.
   EXPECT_EQ(names("*"), (Names{ "dangling", "dir", "file", "linkToDir", "linkToFile" }));
   FILdirEnumerator Dangling(path("dangling").c_str(), false, true);
   COLstring Name;
   ASSERT_TRUE(Dangling.getFile(Name));
   EXPECT_FALSE(Dangling.isDirectory());
}

TEST_F(FILdirEnumeratorTest, EntriesGoneSinceTheSnapshotArePassedOver)
{
   writeFile("a", "");
   writeFile("b", "");
   writeFile("c", "");
   FILdirEnumerator Entries(path("*").c_str(), false, true);
   ASSERT_EQ(::unlink(path("b").c_str()), 0);
   writeFile("d", "");
   EXPECT_EQ(names(Entries), (Names{ "a", "c" }));
}

TEST_F(FILdirEnumeratorTest, EndOfListAndRestart)
{
   writeFile("x", "");
   writeFile("y", "");
   FILdirEnumerator Entries(path("*").c_str(), false, true);
   EXPECT_EQ(names(Entries), (Names{ "x", "y" }));
   COLstring Name("last");
   EXPECT_FALSE(Entries.getFile(Name));
   EXPECT_EQ(std::string(Name.c_str()), "last");
   Entries.moveToFirst();
   EXPECT_EQ(names(Entries), (Names{ "x", "y" }));
}

TEST_F(FILdirEnumeratorTest, AListEndingInDotDotLeavesTheNameAlone)
{
   // Without dot files, ".*" lists only "." and "..", both passed over.
   writeFile("visible", "");
   FILdirEnumerator Entries(path(".*").c_str(), false, true);
   COLstring Name("kept");
   EXPECT_FALSE(Entries.getFile(Name));
   EXPECT_EQ(std::string(Name.c_str()), "kept");
}

TEST_F(FILdirEnumeratorTest, EntryDetails)
{
   writeFile("small", "12345");
   writeFile(".profile", "");
   makeDir("sub");
   const struct
   {
      const char* Name;
      unsigned Mode;
      bool ReadOnly;
   } Cases[] = { { "r444", 0444, true }, { "r644", 0644, false }, { "r044", 0044, false }, { "r400", 0400, true } };
   for (const auto& Case : Cases)
   {
      writeFile(Case.Name, "");
      ASSERT_EQ(::chmod(path(Case.Name).c_str(), Case.Mode), 0);
   }
   for (const auto& Case : Cases)
   {
      FILdirEnumerator Entries(path(Case.Name).c_str(), false, true);
      COLstring Name;
      ASSERT_TRUE(Entries.getFile(Name));
      EXPECT_EQ(Entries.isReadOnly(), Case.ReadOnly) << Case.Name;
   }

   struct utimbuf Times = { 1000000000, 1300000000 };
   ASSERT_EQ(::utime(path("small").c_str(), &Times), 0);
   struct stat Info;
   ASSERT_EQ(::stat(path("small").c_str(), &Info), 0);

   FILdirEnumerator Entries(path("small").c_str(), false, true);
   COLstring Name;
   ASSERT_TRUE(Entries.getFile(Name));
   EXPECT_EQ(Entries.fileSize(), 5u);
   EXPECT_FALSE(Entries.isDirectory());
   EXPECT_EQ(Entries.lastWriteTime().asTimeT(), 1300000000L);
   EXPECT_EQ(Entries.creationTime().asTimeT(), static_cast<long>(Info.st_ctime));

   FILdirEnumerator Dirs(path("sub").c_str(), false, true);
   ASSERT_TRUE(Dirs.getFile(Name));
   EXPECT_TRUE(Dirs.isDirectory());

   FILdirEnumerator Hidden(path(".profile").c_str(), false, true);
   ASSERT_TRUE(Hidden.getFile(Name));
   EXPECT_FALSE(Hidden.isHidden());
}

TEST_F(FILdirEnumeratorTest, SizeAbove4GiB)
{
   writeFile("big", "");
   ASSERT_EQ(::truncate(path("big").c_str(), 5000000000LL), 0);
   FILdirEnumerator Entries(path("big").c_str(), false, true);
   COLstring Name;
   ASSERT_TRUE(Entries.getFile(Name));
   EXPECT_EQ(Entries.fileSize(), 5000000000ull);
}

} // namespace
