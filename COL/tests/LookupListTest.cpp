#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "COL/COLlookupList.h"
#include "COL/tests/CoreTestSupport.h"

namespace
{
typedef COLlookupList<int, int, COLlookupHash<int>> IntTable;

// Small ints hash to themselves, so keys pick their buckets directly.
std::vector<int> keysInOrder(const IntTable& Table)
{
   std::vector<int> Forward;
   for (COLlookupNode* p = Table.first(); p; p = Table.next(p))
      Forward.push_back(Table.key(p));
   std::vector<int> Backward;
   for (COLlookupNode* p = Table.last(); p; p = Table.previous(p))
      Backward.insert(Backward.begin(), Table.key(p));
   EXPECT_EQ(Forward, Backward) << "next and previous disagree";
   EXPECT_EQ(Forward.size(), Table.countOfItem());
   return Forward;
}

// A value that counts how many of its kind are alive.
struct Counted
{
   static int Alive;
   Counted() : n(0) { ++Alive; }
   Counted(int v) : n(v) { ++Alive; }
   Counted(const Counted& o) : n(o.n) { ++Alive; }
   ~Counted() { --Alive; }
   int n;
};
int Counted::Alive = 0;

static_assert(!std::is_copy_constructible<IntTable>::value && !std::is_copy_assignable<IntTable>::value,
              "a copied table would destroy its nodes twice");

TEST(LookupHash, TextHashIsBitExact)
{
   struct Case
   {
      std::string Key;
      unsigned Hash;
   } Cases[] = {
      {"", 0u},
      {"abc", 0x31E50800u},
      {"abcde", 0x493E2636u},
      {"abcd", 0xC4C6C8C2u},        // one word, read big-endian
      {"\xE9", 0xFF4FFFFFu},        // a byte above 127 counts as negative
      {"hello world", 0xD5FC95C0u},
      {std::string(70000, 'x'), 0xD5A714E6u}, // words only from the low 16 bits of the length
   };
   for (const Case& c : Cases)
   {
      COLstring Key(c.Key.data(), static_cast<int>(c.Key.size()));
      EXPECT_EQ(COLlookupHash<COLstring>::defaultHash(Key), c.Hash) << c.Key.substr(0, 12);
   }
   // Keys that compare equal hash alike: the text ends at its first NUL.
   EXPECT_EQ(COLlookupHash<COLstring>::defaultHash(COLstring("ab\0cd", 5)),
             COLlookupHash<COLstring>::defaultHash(COLstring("ab")));
}

TEST(LookupHash, IntegralAndCharacterHashes)
{
   EXPECT_EQ(COLlookupHash<int>::defaultHash(0x01020304), 0x864u);
   EXPECT_EQ(COLlookupHash<int>::defaultHash(static_cast<int>(0xFF020304u)), 0x864u) << "top byte ignored";
   EXPECT_EQ(COLlookupHash<int>::defaultHash(200), 200u);
   EXPECT_EQ(COLlookupHash<unsigned>::defaultHash(0xFFFFFFFFu), 0x3E31Fu);
   EXPECT_EQ(COLlookupHash<short>::defaultHash(static_cast<short>(0x1234)), 0x34u);
   EXPECT_EQ(COLlookupHash<short>::defaultHash(static_cast<short>(-1)), 0xFFu);
   EXPECT_EQ(COLlookupHash<unsigned short>::defaultHash(static_cast<unsigned short>(0x1234)), 0x34u);
   EXPECT_EQ(COLlookupHash<long long>::defaultHash(0x0102030405060708LL), 0x864298E8u);
   EXPECT_EQ(COLlookupHash<unsigned long long>::defaultHash(0xFF02030405060708ULL), 0x864298E8u);
   EXPECT_EQ(COLlookupHash<char>::defaultHash(static_cast<char>(-1)), 0xFFFFFFFEu);
   EXPECT_EQ(COLlookupHash<char>::defaultHash('a'), 0x25E4u);
   EXPECT_EQ(COLlookupHash<unsigned char>::defaultHash(static_cast<unsigned char>(255)), 0x100FEu);
}

TEST(LookupList, ChainsTakeNewNodesAtTheirHead)
{
   IntTable Table;
   EXPECT_EQ(Table.countOfBucket(), 2u);
   EXPECT_EQ(Table.first(), nullptr);
   EXPECT_EQ(Table.last(), nullptr);
   EXPECT_EQ(Table.next(nullptr), nullptr);
   Table.addItem(0, 100);
   Table.addItem(2, 102);
   Table.addItem(1, 101);
   EXPECT_EQ(keysInOrder(Table), (std::vector<int>{2, 0, 1}));
   EXPECT_EQ(Table.countOfBucketItem(0), 2u);
   EXPECT_EQ(Table.countOfBucketItem(1), 1u);
   EXPECT_EQ(Table.next(Table.last()), nullptr);
   EXPECT_EQ(Table.previous(Table.first()), nullptr);
   EXPECT_EQ(Table.value(Table.findItem(2)), 102);
   EXPECT_EQ(Table.findItem(4), nullptr);
}

TEST(LookupList, GrowsBeforeTheInsertionThatWalksALongChain)
{
   IntTable Table;
   for (int k : {0, 2, 4, 6})
      Table.addItem(k, k);
   EXPECT_EQ(Table.countOfBucket(), 2u);
   EXPECT_EQ(keysInOrder(Table), (std::vector<int>{6, 4, 2, 0}));
   Table.addItem(8, 8); // walks 4 nodes with 4 >= 2 in the table
   EXPECT_EQ(Table.countOfBucket(), 5u);
   // 0, 6, 2, 8, 4 by bucket (8 placed after growth, in bucket 3).
   EXPECT_EQ(keysInOrder(Table), (std::vector<int>{0, 6, 2, 8, 4}));
}

TEST(LookupList, RehashKeepsTheOrderWithinAChain)
{
   IntTable Table;
   for (int k : {0, 10, 20, 30})
      Table.addItem(k, k);
   Table.addItem(40, 40); // all five share bucket 0 of 2 and of 5
   EXPECT_EQ(Table.countOfBucket(), 5u);
   EXPECT_EQ(keysInOrder(Table), (std::vector<int>{40, 30, 20, 10, 0}));
}

TEST(LookupList, NoGrowthWhileTheTableHoldsFewerNodesThanBuckets)
{
   IntTable Table;
   Table.growBuckets();
   Table.growBuckets();
   ASSERT_EQ(Table.countOfBucket(), 11u);
   for (int i = 0; i < 11; ++i)
      Table.addItem(11 * i, i); // one chain of 11 nodes
   EXPECT_EQ(Table.countOfBucket(), 11u);
   EXPECT_EQ(Table.countOfBucketItem(0), 11u);
   Table.addItem(121, 11); // now 11 nodes in 11 buckets
   EXPECT_EQ(Table.countOfBucket(), 17u);
   EXPECT_EQ(Table.countOfItem(), 12u);
   for (int i = 0; i <= 11; ++i)
      EXPECT_EQ(Table.value(Table.findItem(11 * i)), i);
}

TEST(LookupList, GrowthStopsAtTheLastBucketCount)
{
   IntTable Table;
   const unsigned* Size = COLvoidLookup::BucketArraySizes;
   EXPECT_EQ(Size[29], 858149u);
   EXPECT_EQ(Size[30], 0u);
   Table.addItem(3, 3);
   for (int i = 1; i < 30; ++i)
   {
      Table.growBuckets();
      EXPECT_EQ(Table.countOfBucket(), Size[i]);
   }
   Table.growBuckets();
   EXPECT_EQ(Table.countOfBucket(), 858149u);
   EXPECT_EQ(Table.value(Table.findItem(3)), 3);
   Table.clear();
   EXPECT_EQ(Table.countOfBucket(), 2u);
   EXPECT_EQ(Table.countOfItem(), 0u);
   EXPECT_EQ(Table.first(), nullptr);
}

TEST(LookupList, DuplicatesAreRefusedAndTheOfferedNodeDestroyed)
{
   {
      COLlookupList<COLstring, Counted, COLlookupHash<COLstring>> Table;
      EXPECT_NE(Table.addItem("Jan", Counted(1)), nullptr);
      const int Alive = Counted::Alive;
      EXPECT_EQ(Table.addItem("Jan", Counted(2)), nullptr);
      EXPECT_EQ(Counted::Alive, Alive);
      EXPECT_EQ(Table.countOfItem(), 1u);
      EXPECT_EQ(Table.value(Table.findItem("Jan")).n, 1);

      // The untyped form behaves the same with a node the caller built.
      typedef COLlookupList<COLstring, Counted, COLlookupHash<COLstring>>::Node Node;
      COLstring Key("Jan");
      const unsigned Hash = COLlookupHash<COLstring>::defaultHash(Key);
      EXPECT_EQ(Table.addItem(Hash, &Key, new Node(Hash, Key, Counted(3))), nullptr);
      EXPECT_EQ(Counted::Alive, Alive);
      COLstring Other("Feb");
      const unsigned OtherHash = COLlookupHash<COLstring>::defaultHash(Other);
      COLlookupNode* Added = Table.addItem(OtherHash, &Other, new Node(OtherHash, Other, Counted(4)));
      EXPECT_EQ(Table.findItem(OtherHash, &Other), Added);
      EXPECT_EQ(Table.findItem("Feb"), Added);
   }
   EXPECT_EQ(Counted::Alive, 0) << "the table destroys what it holds";
}

TEST(LookupList, IndexAddsAZeroAndTheReferenceSurvivesGrowth)
{
   COLlookupList<COLstring, int, COLlookupHash<COLstring>> Table;
   int& First = Table["first"];
   EXPECT_EQ(First, 0);
   EXPECT_EQ(Table.countOfItem(), 1u);
   First = 41;
   ++Table["first"];
   for (int i = 0; i < 1000; ++i)
      Table[COLstring("line ") + COLstring(std::to_string(i).c_str())] = i;
   EXPECT_GT(Table.countOfBucket(), 2u);
   EXPECT_EQ(First, 42);
   EXPECT_EQ(&Table["first"], &First);
   EXPECT_EQ(Table.countOfItem(), 1001u);
}

TEST(LookupList, RemoveAndRemoveItem)
{
   IntTable Table;
   for (int k : {0, 2, 4, 1})
      Table.addItem(k, k);
   const int Two = 2;
   EXPECT_TRUE(Table.removeItem(COLlookupHash<int>::defaultHash(Two), &Two));
   EXPECT_FALSE(Table.removeItem(COLlookupHash<int>::defaultHash(Two), &Two));
   EXPECT_EQ(keysInOrder(Table), (std::vector<int>{4, 0, 1}));
   Table.remove(Table.findItem(4)); // a chain head
   Table.remove(Table.findItem(1));
   EXPECT_EQ(keysInOrder(Table), std::vector<int>{0});
}

TEST(LookupList, FailedChecks)
{
   const char* Pre = "Failed precondition: ";
   IntTable Table;
   Table.addItem(0, 0);
   Table.addItem(2, 2);
   IntTable Other;
   COLlookupNode* OddNode = Other.addItem(1, 1);  // its chain is empty in Table
   COLlookupNode* EvenNode = Other.addItem(4, 4); // its chain in Table does not hold it

   EXPECT_CHECK_FAILS(Table.remove(nullptr), (std::string(Pre) + "Place != NULL").c_str(), 78, "COLlookupList.cpp",
                      0x80000100u);
   EXPECT_CHECK_FAILS(Table.remove(OddNode), (std::string(Pre) + "Current->Next != NULL").c_str(), 97,
                      "COLlookupList.cpp", 0x80000100u);
   EXPECT_CHECK_FAILS(Table.remove(EvenNode), (std::string(Pre) + "Current->Next != NULL").c_str(), 97,
                      "COLlookupList.cpp", 0x80000100u);
   EXPECT_CHECK_FAILS(Table.previous(OddNode), (std::string(Pre) + "Current->Next != NULL").c_str(), 146,
                      "COLlookupList.cpp", 0x80000100u);
   EXPECT_CHECK_FAILS(Table.previous(EvenNode), (std::string(Pre) + "Current->Next != NULL").c_str(), 146,
                      "COLlookupList.cpp", 0x80000100u);
   EXPECT_CHECK_FAILS(Table.key(nullptr), (std::string(Pre) + "Place != NULL").c_str(), 175,
                      "..//COL/COLlookupList.h", 0x80000100u);
   EXPECT_CHECK_FAILS(Table.value(nullptr), (std::string(Pre) + "Place != NULL").c_str(), 163,
                      "..//COL/COLlookupList.h", 0x80000100u);
   EXPECT_EQ(keysInOrder(Table), (std::vector<int>{2, 0}));
}

TEST(LookupList, AMissingNodeIsOutOfMemory)
{
   IntTable Table;
   int Key = 1;
   EXPECT_CHECK_FAILS(Table.addItem(1, &Key, nullptr), "Out of memory", 275, "COLlookupList.cpp", 0x80000500u);
   EXPECT_EQ(Table.countOfItem(), 0u);
}

#if !defined(__SANITIZE_ADDRESS__)
TEST(LookupList, ANodeThatCannotBeAllocatedIsOutOfMemory)
{
   // A node far larger than any address space: its allocation fails.
   struct Huge
   {
      char Bytes[1ull << 50];
   };
   COLlookupList<int, Huge, COLlookupHash<int>> Table;
   EXPECT_CHECK_FAILS(Table[1], "Out of memory", 275, "COLlookupList.cpp", 0x80000500u);
   EXPECT_EQ(Table.countOfItem(), 0u);
}
#endif

TEST(LookupList, ManyTextKeys)
{
   // The shape of the line table of a large comparison: every key found, every node
   // visited once.
   COLlookupList<COLstring, int, COLlookupHash<COLstring>> Table;
   const int n = 200000;
   for (int i = 0; i < n; ++i)
   {
      COLstring Line("    line number ");
      Line.append(std::to_string(i * 7919).c_str(), 0, COLstring::npos);
      ASSERT_NE(Table.addItem(Line, i), nullptr);
   }
   EXPECT_EQ(Table.countOfItem(), static_cast<unsigned>(n));
   EXPECT_GE(Table.countOfBucket(), 50207u);
   std::vector<bool> Seen(n, false);
   unsigned Visited = 0;
   for (COLlookupNode* p = Table.first(); p; p = Table.next(p), ++Visited)
   {
      int v = Table.value(p);
      ASSERT_FALSE(Seen[v]);
      Seen[v] = true;
   }
   EXPECT_EQ(Visited, static_cast<unsigned>(n));
   COLstring Probe("    line number ");
   Probe.append(std::to_string(1234 * 7919).c_str(), 0, COLstring::npos);
   EXPECT_EQ(Table.value(Table.findItem(Probe)), 1234);
}
}
