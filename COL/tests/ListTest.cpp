#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "COL/COLlist.h"
#include "COL/tests/CoreTestSupport.h"

namespace
{
// A payload that records, by id, when a copy held in a list is destroyed.
struct Probe
{
   static std::vector<int> Destroyed;
   static int FailingId;

   explicit Probe(int Id) : id(Id) {}
   Probe(const Probe& Other) : id(Other.id), held(true) {}
   ~Probe() noexcept(false)
   {
      if (!held)
         return;
      Destroyed.push_back(id);
      if (id == FailingId)
         throw COLerror("payload refused to go", 1u);
   }

   int id;
   bool held = false;
};
std::vector<int> Probe::Destroyed;
int Probe::FailingId = -1;

// Reads the list both ways and checks that the two walks agree.
std::vector<int> order(const COLlist<int>& List)
{
   std::vector<int> Forward;
   for (COLlistNode* p = List.next(nullptr); p; p = List.next(p))
      Forward.push_back(List.value(p));
   std::vector<int> Backward;
   for (COLlistNode* p = List.previous(nullptr); p; p = List.previous(p))
      Backward.insert(Backward.begin(), List.value(p));
   EXPECT_EQ(Forward, Backward) << "prev and next links disagree";
   EXPECT_EQ(Forward.size(), List.countOfItem());
   return Forward;
}

std::vector<COLlistNode*> fill(COLlist<int>& List, int n)
{
   std::vector<COLlistNode*> Nodes;
   for (int i = 0; i < n; ++i)
      Nodes.push_back(List.addItem(i));
   return Nodes;
}

static_assert(!std::is_copy_constructible<COLlist<int>>::value && !std::is_copy_assignable<COLlist<int>>::value,
              "a copied list would destroy its nodes twice");

TEST(List, EmptyListAndNavigation)
{
   COLlist<int> List;
   EXPECT_EQ(List.next(nullptr), nullptr);
   EXPECT_EQ(List.previous(nullptr), nullptr);
   EXPECT_EQ(List.first(), nullptr);
   EXPECT_EQ(List.countOfItem(), 0u);

   std::vector<COLlistNode*> Nodes = fill(List, 3);
   EXPECT_EQ(order(List), (std::vector<int>{0, 1, 2}));
   EXPECT_EQ(List.first(), Nodes[0]);
   EXPECT_EQ(List.previous(nullptr), Nodes[2]);
   EXPECT_EQ(List.next(Nodes[2]), nullptr);
   EXPECT_EQ(List.previous(Nodes[0]), nullptr);
   List.value(Nodes[1]) = 7;
   EXPECT_EQ(order(List), (std::vector<int>{0, 7, 2}));
}

TEST(List, InsertItemPlacesBeforeTheGivenNode)
{
   COLlist<int> List;
   std::vector<COLlistNode*> Nodes = fill(List, 2);
   // The untyped operations take nodes built as the list's own node type.
   List.insertItem(new COLlist<int>::Node(10), Nodes[0]);
   EXPECT_EQ(List.first(), List.previous(Nodes[0]));
   List.insertItem(new COLlist<int>::Node(11), Nodes[1]);
   List.insertItem(new COLlist<int>::Node(12), nullptr);
   List.addItem(static_cast<COLlistNode*>(new COLlist<int>::Node(13)));
   EXPECT_EQ(order(List), (std::vector<int>{10, 0, 11, 1, 12, 13}));
}

TEST(List, RemoveRelinksAndDestroys)
{
   struct Case
   {
      int Removed;
      std::vector<int> Left;
   } Cases[] = {{0, {1, 2, 3}}, {1, {0, 2, 3}}, {3, {0, 1, 2}}};
   for (const Case& c : Cases)
   {
      COLlist<int> List;
      std::vector<COLlistNode*> Nodes = fill(List, 4);
      List.remove(Nodes[c.Removed]);
      EXPECT_EQ(order(List), c.Left) << "removing " << c.Removed;
   }

   COLlist<Probe> Single;
   COLlistNode* Only = Single.addItem(Probe(5));
   Probe::Destroyed.clear();
   Single.remove(Only);
   EXPECT_EQ(Probe::Destroyed, std::vector<int>{5});
   EXPECT_EQ(Single.first(), nullptr);
   EXPECT_EQ(Single.previous(nullptr), nullptr);
   EXPECT_EQ(Single.countOfItem(), 0u);
}

TEST(List, ExchangeSwapsAnyTwoNodes)
{
   struct Case
   {
      int a, b;
      std::vector<int> Result;
   } Cases[] = {
      {1, 2, {0, 2, 1, 3}}, // adjacent, in order
      {2, 1, {0, 2, 1, 3}}, // adjacent, reversed
      {0, 1, {1, 0, 2, 3}}, // adjacent at the head
      {3, 2, {0, 1, 3, 2}}, // adjacent at the tail
      {0, 3, {3, 1, 2, 0}}, // head and tail
      {3, 0, {3, 1, 2, 0}},
      {0, 2, {2, 1, 0, 3}}, // apart
      {1, 3, {0, 3, 2, 1}},
      {2, 2, {0, 1, 2, 3}}, // the same node
   };
   for (const Case& c : Cases)
   {
      COLlist<int> List;
      std::vector<COLlistNode*> Nodes = fill(List, 4);
      List.exchange(Nodes[c.a], Nodes[c.b]);
      EXPECT_EQ(order(List), c.Result) << "exchange(" << c.a << ", " << c.b << ")";
      EXPECT_EQ(List.value(List.first()), c.Result.front());
      EXPECT_EQ(List.value(List.previous(nullptr)), c.Result.back());
   }

   COLlist<int> Two;
   std::vector<COLlistNode*> Nodes = fill(Two, 2);
   Two.exchange(Nodes[0], Nodes[1]);
   EXPECT_EQ(order(Two), (std::vector<int>{1, 0}));
}

TEST(List, FailedChecksLeaveTheListAlone)
{
   COLlist<int> List;
   COLlistNode* Node = List.addItem(1);
   const char* Pre = "Failed precondition: ";
   EXPECT_CHECK_FAILS(List.remove(nullptr), (std::string(Pre) + "Place != NULL").c_str(), 47, "COLlist.cpp",
                      0x80000100u);
   EXPECT_CHECK_FAILS(List.exchange(nullptr, Node), (std::string(Pre) + "Place1 != NULL && Place2 != NULL").c_str(),
                      78, "COLlist.cpp", 0x80000100u);
   EXPECT_CHECK_FAILS(List.exchange(Node, nullptr), (std::string(Pre) + "Place1 != NULL && Place2 != NULL").c_str(),
                      78, "COLlist.cpp", 0x80000100u);
   EXPECT_CHECK_FAILS(List.insertItem(nullptr, nullptr), (std::string(Pre) + "Item != NULL").c_str(), 174,
                      "COLlist.cpp", 0x80000100u);
   EXPECT_CHECK_FAILS(List.addItem(static_cast<COLlistNode*>(nullptr)), (std::string(Pre) + "Item != NULL").c_str(),
                      202, "COLlist.cpp", 0x80000100u);
   EXPECT_CHECK_FAILS(List.value(nullptr), (std::string(Pre) + "Place != NULL").c_str(), 143, "..//COL/COLlist.h",
                      0x80000100u);
   const COLlist<int>& Const = List;
   EXPECT_CHECK_FAILS(Const.value(nullptr), (std::string(Pre) + "Place != NULL").c_str(), 143, "..//COL/COLlist.h",
                      0x80000100u);
   EXPECT_EQ(order(List), std::vector<int>{1});
}

TEST(List, ClearAndDestructionGoFromHeadToTail)
{
   Probe::Destroyed.clear();
   {
      COLlist<Probe> List;
      for (int i = 1; i <= 3; ++i)
         List.addItem(Probe(i));
      List.clear();
      EXPECT_EQ(Probe::Destroyed, (std::vector<int>{1, 2, 3}));
      EXPECT_EQ(List.countOfItem(), 0u);
      EXPECT_EQ(List.first(), nullptr);
      EXPECT_EQ(List.previous(nullptr), nullptr);
      List.addItem(Probe(4));
      List.addItem(Probe(5));
   }
   EXPECT_EQ(Probe::Destroyed, (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST(List, AFailingPayloadStillLetsEveryNodeGo)
{
   Probe::Destroyed.clear();
   Probe::FailingId = 2;
   {
      COLlist<Probe> List;
      for (int i = 1; i <= 3; ++i)
         List.addItem(Probe(i));
      COLerror Error = expectCOLerror([&] { List.clear(); });
      EXPECT_STREQ(Error.Description(), "payload refused to go");
      EXPECT_EQ(Probe::Destroyed, (std::vector<int>{1, 2, 3}));
      EXPECT_EQ(List.countOfItem(), 0u);
      EXPECT_EQ(List.first(), nullptr);
      List.addItem(Probe(2));
      Probe::Destroyed.clear();
   } // the destructor drops the error
   EXPECT_EQ(Probe::Destroyed, std::vector<int>{2});
   Probe::FailingId = -1;
}

TEST(List, AFailedCopyLeavesTheListUnchanged)
{
   struct Refusing
   {
      Refusing() {}
      Refusing(const Refusing&) { throw COLerror("no copy", 3u); }
   };
   COLlist<Refusing> List;
   Refusing Value;
   COLerror Error = expectCOLerror([&] { List.addItem(Value); });
   EXPECT_STREQ(Error.Description(), "no copy");
   EXPECT_EQ(List.countOfItem(), 0u);
   EXPECT_EQ(List.first(), nullptr);
}
}
