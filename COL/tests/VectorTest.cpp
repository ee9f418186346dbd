#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "COL/COLvector.h"
#include "COL/tests/CoreTestSupport.h"

namespace
{
const char* const VectorFile = "..//COL/COLvector.h";

// An element that logs its copies and destructions. It holds no pointer into itself, so
// it may be moved bytewise.
std::vector<int> Destroyed;
int Copies = 0;
struct Tracked
{
   Tracked() : id(0) {}
   Tracked(int id) : id(id) {}
   Tracked(const Tracked& other) : id(other.id) { ++Copies; }
   ~Tracked() { Destroyed.push_back(id); }
   int id;
};

struct TrackedLog
{
   TrackedLog()
   {
      Destroyed.clear();
      Copies = 0;
   }
};

std::vector<int> ids(COLvector<Tracked>& v)
{
   std::vector<int> Out;
   for (const Tracked& t : v)
      Out.push_back(t.id);
   return Out;
}

COLvector<int> filled(int n)
{
   COLvector<int> v;
   for (int i = 0; i < n; ++i)
      v.push_back(i * 10);
   return v;
}

TEST(Vector, GrowthDoublesFromEight)
{
   COLvector<int> v;
   EXPECT_EQ(v.getCapacity(), 0);
   EXPECT_EQ(v.begin(), nullptr);
   std::vector<int> Seen;
   for (int i = 0; i < 33; ++i)
   {
      v.push_back(i);
      if (Seen.empty() || Seen.back() != v.getCapacity())
         Seen.push_back(v.getCapacity());
   }
   EXPECT_EQ(Seen, (std::vector<int>{ 8, 16, 32, 64 }));
   for (int i = 0; i < 33; ++i)
      EXPECT_EQ(v[i], i);
}

TEST(Vector, ReserveOnCapacityEight)
{
   struct Case
   {
      int n;
      int capacity;
   } Cases[] = { { 20, 20 }, { 9, 16 }, { 8, 8 }, { 5, 8 }, { 0, 8 }, { -5, 8 } };
   for (const Case& c : Cases)
   {
      COLvector<int> v;
      v.push_back(7);
      ASSERT_EQ(v.getCapacity(), 8);
      v.reserve(c.n);
      EXPECT_EQ(v.getCapacity(), c.capacity) << "reserve(" << c.n << ")";
      EXPECT_EQ(v.size(), 1);
      EXPECT_EQ(v[0], 7);
   }
}

TEST(Vector, GrowthMovesElementsBytewise)
{
   TrackedLog Log;
   {
      COLvector<Tracked> v;
      for (int i = 0; i < 8; ++i)
         v.push_back(Tracked(i));
      Copies = 0;
      Destroyed.clear();
      v.push_back(Tracked(8));
      v.reserve(100);
      EXPECT_EQ(Copies, 1) << "only the new element is copied";
      EXPECT_EQ(Destroyed, (std::vector<int>{ 8 })) << "only the temporary is destroyed";
      EXPECT_EQ(ids(v), (std::vector<int>{ 0, 1, 2, 3, 4, 5, 6, 7, 8 }));
      Destroyed.clear();
   }
   EXPECT_EQ(Destroyed, (std::vector<int>{ 8, 7, 6, 5, 4, 3, 2, 1, 0 })) << "cleared from the last to the first";
}

TEST(Vector, PushBackOfOwnElementWhileFull)
{
   COLvector<COLstring> v;
   v.push_back(COLstring("a text long enough to live on the heap"));
   for (int i = 1; i < 8; ++i)
      v.push_back(COLstring("x"));
   ASSERT_EQ(v.size(), v.getCapacity());
   COLstring& Added = v.push_back(v[0]);
   EXPECT_EQ(v.getCapacity(), 16);
   EXPECT_EQ(text(Added), "a text long enough to live on the heap");
   EXPECT_EQ(text(v[0]), "a text long enough to live on the heap");
   v.push_back();
   EXPECT_TRUE(v.back().isEmpty());
}

TEST(Vector, ValueInitialisedElements)
{
   COLvector<bool> Flags;
   Flags.push_back() = true;
   Flags.push_back();
   EXPECT_TRUE(Flags[0]);
   EXPECT_FALSE(Flags[1]);
   COLvector<const char*> Pointers;
   EXPECT_EQ(Pointers.push_back(), nullptr);
}

TEST(Vector, IndexChecks)
{
   COLvector<int> v = filled(3);
   const COLvector<int>& c = v;
   for (int Bad : { -1, 3 })
   {
      EXPECT_CHECK_FAILS(v[Bad], "Failed precondition: n >= 0 && n < size_", 174, VectorFile, 0x80000100u);
      EXPECT_CHECK_FAILS(c[Bad], "Failed precondition: n >= 0 && n < size_", 180, VectorFile, 0x80000100u);
      EXPECT_CHECK_FAILS(v.remove(Bad), "Failed precondition: ItemIndex >= 0 && ItemIndex < size_", 262,
                         VectorFile, 0x80000100u);
   }
   EXPECT_EQ(v.size(), 3);
   COLvector<int> Empty;
   EXPECT_CHECK_FAILS(Empty.back(), "Failed precondition: n >= 0 && n < size_", 174, VectorFile, 0x80000100u);
   EXPECT_EQ(v.back(), 20);
}

TEST(Vector, RemoveOutsideTheElementsChangesNothing)
{
   COLvector<int> v = filled(3);
   int Outside = 5;
   EXPECT_EQ(v.remove(v.end()), v.end());
   EXPECT_EQ(v.remove(&Outside), &Outside);
   EXPECT_EQ(v.remove(v.begin() - 1), v.begin() - 1);
   EXPECT_EQ(v.size(), 3);
   COLvector<int> Empty;
   Empty.pop_back();
   EXPECT_EQ(Empty.size(), 0);
   EXPECT_EQ(Empty.remove(&Outside), &Outside);
}

TEST(Vector, RemovalDestroysTheRemovedElement)
{
   TrackedLog Log;
   COLvector<Tracked> v;
   for (int i = 0; i < 6; ++i)
      v.push_back(Tracked(i));
   Destroyed.clear();

   v.remove(1);
   EXPECT_EQ(Destroyed, (std::vector<int>{ 1 }));
   EXPECT_EQ(ids(v), (std::vector<int>{ 0, 2, 3, 4, 5 }));

   Destroyed.clear();
   Tracked* p = v.remove(&v[1]);
   EXPECT_EQ(p, &v[1]) << "returns the position, which now holds the next element";
   EXPECT_EQ(Destroyed, (std::vector<int>{ 2 }));

   Destroyed.clear();
   v.pop_back();
   EXPECT_EQ(Destroyed, (std::vector<int>{ 5 }));

   Destroyed.clear();
   v.resize(1);
   EXPECT_EQ(Destroyed, (std::vector<int>{ 4, 3 }));
   EXPECT_EQ(ids(v), (std::vector<int>{ 0 }));
   EXPECT_EQ(v.getCapacity(), 8);
}

TEST(Vector, Resize)
{
   COLvector<int> v;
   v.resize(3);
   EXPECT_EQ(v.size(), 3);
   EXPECT_EQ(v.getCapacity(), 8);
   for (int x : v)
      EXPECT_EQ(x, 0);

   COLvector<int> Five = filled(5);
   Five.resize(2);
   EXPECT_EQ(Five.size(), 2);
   EXPECT_EQ(Five.getCapacity(), 8);
   EXPECT_EQ(Five[1], 10);
   Five.resize(20);
   EXPECT_EQ(Five.size(), 20);
   EXPECT_EQ(Five.getCapacity(), 20);
   EXPECT_EQ(Five[19], 0);

   Five.resize(0);
   EXPECT_EQ(Five.size(), 0);
   EXPECT_EQ(Five.getCapacity(), 0);
   EXPECT_EQ(Five.begin(), nullptr);
}

TEST(Vector, NegativeResizeFailsAndKeepsTheElements)
{
   COLvector<int> v = filled(4);
   EXPECT_CHECK_FAILS(v.resize(-1), "Failed precondition: newSize == size_", 293, VectorFile, 0x80000100u);
   EXPECT_EQ(v.size(), 4);
   EXPECT_EQ(v[3], 30);
   COLvector<int> Empty;
   EXPECT_CHECK_FAILS(Empty.resize(-1), "Failed precondition: newSize == size_", 293, VectorFile, 0x80000100u);
}

TEST(Vector, CopyAndAssignment)
{
   COLvector<COLstring> Three;
   for (const char* s : { "one", "two", "three" })
      Three.push_back(COLstring(s));
   COLvector<COLstring> Copy(Three);
   EXPECT_EQ(Copy.size(), 3);
   EXPECT_EQ(Copy.getCapacity(), 8);
   EXPECT_EQ(text(Copy[2]), "three");
   Copy[0] = "changed";
   EXPECT_EQ(text(Three[0]), "one") << "copies are deep";

   COLvector<int> Twenty = filled(20);
   COLvector<int> TwentyCopy;
   TwentyCopy = Twenty;
   EXPECT_EQ(TwentyCopy.getCapacity(), 20);

   Copy = Copy;
   EXPECT_EQ(Copy.size(), 3);
   EXPECT_EQ(text(Copy[0]), "changed");

   COLvector<COLstring> Empty;
   Copy = Empty;
   EXPECT_EQ(Copy.size(), 0);
   EXPECT_EQ(Copy.getCapacity(), 0);
   EXPECT_EQ(Copy.begin(), nullptr);
   COLvector<COLstring> EmptyCopy(Empty);
   EXPECT_EQ(EmptyCopy.getCapacity(), 0);
}

TEST(Vector, MovingHandsTheArrayOver)
{
   TrackedLog Log;
   {
      COLvector<Tracked> From;
      From.push_back(Tracked(1));
      From.push_back(Tracked(2));
      Tracked* pArray = From.begin();
      Copies = 0;
      COLvector<Tracked> To(std::move(From));
      EXPECT_EQ(Copies, 0);
      EXPECT_EQ(To.begin(), pArray);
      EXPECT_EQ(From.size(), 0);
      EXPECT_EQ(From.begin(), nullptr);
      COLvector<Tracked> Other;
      Other.push_back(Tracked(3));
      Destroyed.clear();
      Copies = 0;
      Other = std::move(To);
      EXPECT_EQ(Destroyed, (std::vector<int>{ 3 }));
      EXPECT_EQ(ids(Other), (std::vector<int>{ 1, 2 }));
      EXPECT_EQ(Copies, 0);
      Destroyed.clear();
   }
   EXPECT_EQ(Destroyed, (std::vector<int>{ 2, 1 })) << "each element destroyed once";
}

TEST(Vector, FailedCopyConstructionLeavesTheVectorAlone)
{
   struct Throwing
   {
      Throwing() {}
      Throwing(const Throwing&) { throw COLerror("no copy", 1u); }
   };
   COLvector<Throwing> v;
   for (int i = 0; i < 8; ++i)
      v.push_back();
   Throwing Source;
   expectCOLerror([&] { v.push_back(Source); });
   EXPECT_EQ(v.size(), 8);
   EXPECT_EQ(v.getCapacity(), 8);
}
} // namespace
