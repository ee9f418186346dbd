#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "COL/COLsortedList.h"
#include "COL/tests/CoreTestSupport.h"

namespace
{
// Integer keys with a tag value; destroyed nodes are logged by key.
std::vector<int> DestroyedKeys;
struct Tag
{
   Tag(int v = 0) : v(v) {}
   Tag(const Tag& other) : v(other.v) {}
   ~Tag() { DestroyedKeys.push_back(v); }
   int v;
};
typedef COLsortedList<int, Tag> IntList;

static_assert(!std::is_copy_constructible<IntList>::value, "a copy would share and destroy nodes twice");
static_assert(!std::is_copy_assignable<IntList>::value, "a copy would share and destroy nodes twice");

int keyOf(const COLavlTreeNode* n) { return static_cast<const IntList::Item*>(n)->key; }
int tagOf(const COLavlTreeNode* n) { return static_cast<const IntList::Item*>(n)->value.v; }

std::vector<std::pair<int, int>> walk(const IntList& t)
{
   std::vector<std::pair<int, int>> Out;
   for (COLavlTreeNode* n = t.first(); n; n = t.next(n))
      Out.push_back({ keyOf(n), tagOf(n) });
   return Out;
}

// Checks parent links, balances against real heights, the AVL bound and the order;
// returns the height of the subtree.
int checkSubtree(const COLavlTreeNode* n, const COLavlTreeNode* parent, int& Count)
{
   if (!n)
      return 0;
   EXPECT_EQ(n->parent, parent);
   ++Count;
   if (n->left)
   {
      EXPECT_LE(keyOf(n->left), keyOf(n));
   }
   if (n->right)
   {
      EXPECT_GE(keyOf(n->right), keyOf(n));
   }
   int l = checkSubtree(n->left, n, Count);
   int r = checkSubtree(n->right, n, Count);
   EXPECT_EQ(n->balance, r - l) << "at key " << keyOf(n);
   EXPECT_LE(std::abs(r - l), 1) << "at key " << keyOf(n);
   return 1 + std::max(l, r);
}

void checkTree(const IntList& t)
{
   int Count = 0;
   checkSubtree(t.rootNode(), nullptr, Count);
   EXPECT_EQ(Count, t.countOfItem());
   std::vector<COLavlTreeNode*> Backwards;
   for (COLavlTreeNode* n = t.last(); n; n = t.previous(n))
      Backwards.push_back(n);
   EXPECT_EQ(static_cast<int>(Backwards.size()), Count);
}

IntList* ascending(int n)
{
   IntList* t = new IntList;
   for (int i = 1; i <= n; ++i)
      t->addItem(i, Tag(i));
   return t;
}

TEST(SortedList, EqualKeysKeepInsertionOrder)
{
   IntList t;
   COLavlTreeBase& Untyped = t;
   for (auto kv : std::vector<std::pair<int, int>>{ { 2, 1 }, { 1, 2 }, { 2, 3 }, { 3, 4 } })
   {
      IntList::Item* pItem = new IntList::Item(kv.first, Tag(kv.second));
      EXPECT_EQ(Untyped.addItem(&pItem->key, pItem), pItem);
   }
   EXPECT_EQ(walk(t), (std::vector<std::pair<int, int>>{ { 1, 2 }, { 2, 1 }, { 2, 3 }, { 3, 4 } }));
   int Two = 2;
   EXPECT_EQ(tagOf(t.findFirstItem(&Two)), 1);
   EXPECT_EQ(t.countOfItem(), 4);
   checkTree(t);
}

TEST(SortedList, AddUniqueItemRefusesAPresentKey)
{
   IntList t;
   t.addItem(5, Tag(50));
   IntList::Item* pOffered = new IntList::Item(5, Tag(51));
   DestroyedKeys.clear();
   EXPECT_EQ(t.addUniqueItem(&pOffered->key, pOffered), nullptr);
   EXPECT_EQ(DestroyedKeys, (std::vector<int>{ 51 })) << "the offered node is destroyed";
   EXPECT_EQ(t.countOfItem(), 1);
   IntList::Item* pNew = new IntList::Item(6, Tag(60));
   EXPECT_EQ(t.addUniqueItem(&pNew->key, pNew), pNew);
   EXPECT_EQ(t.countOfItem(), 2);
}

TEST(SortedList, AscendingInsertionGivesAPerfectTree)
{
   IntList* t = ascending(7);
   EXPECT_EQ(keyOf(t->rootNode()), 4);
   for (COLavlTreeNode* n = t->first(); n; n = t->next(n))
      EXPECT_EQ(n->balance, 0) << "at key " << keyOf(n);
   checkTree(*t);
   delete t;
}

TEST(SortedList, Walking)
{
   IntList Empty;
   EXPECT_EQ(Empty.first(), nullptr);
   EXPECT_EQ(Empty.last(), nullptr);
   EXPECT_EQ(Empty.next(nullptr), nullptr);
   EXPECT_EQ(Empty.previous(nullptr), nullptr);
   EXPECT_EQ(Empty.upLeft(nullptr), nullptr);
   EXPECT_EQ(Empty.downRight(nullptr), nullptr);

   IntList* t = ascending(7);
   EXPECT_EQ(t->next(t->last()), nullptr);
   EXPECT_EQ(t->previous(t->first()), nullptr);
   EXPECT_EQ(t->next(nullptr), t->first());
   EXPECT_EQ(t->previous(nullptr), t->last());
   EXPECT_EQ(keyOf(t->downLeft(t->rootNode()->right)), 5);
   EXPECT_EQ(keyOf(t->downRight(t->rootNode()->left)), 3);
   COLavlTreeNode* Three = t->rootNode()->left->right;
   EXPECT_EQ(keyOf(t->upLeft(Three)), 2);
   EXPECT_EQ(keyOf(t->upRight(Three)), 4) << "climbs past 2, of which 3 is the right child";
   EXPECT_EQ(t->upLeft(t->first()), nullptr) << "left children up to the root";
   EXPECT_EQ(t->upRight(t->last()), nullptr);
   delete t;
}

TEST(SortedList, FindBelowAboveNearest)
{
   IntList t;
   for (int k : { 10, 20, 20, 30 })
      t.addItem(k, Tag(k));
   struct Case
   {
      int key;
      int below, above, nearest, found; // 0: null
   } Cases[] = {
      { 5, 0, 10, 10, 0 },   { 10, 0, 20, 10, 10 }, { 15, 10, 20, 20, 0 },
      { 20, 10, 30, 20, 20 }, { 25, 20, 30, 30, 0 }, { 30, 20, 0, 30, 30 }, { 35, 30, 0, 30, 0 },
   };
   auto keyOr0 = [](const COLavlTreeNode* n) { return n ? keyOf(n) : 0; };
   for (const Case& c : Cases)
   {
      EXPECT_EQ(keyOr0(t.findBelowItem(&c.key)), c.below) << "below " << c.key;
      EXPECT_EQ(keyOr0(t.findAboveItem(&c.key)), c.above) << "above " << c.key;
      EXPECT_EQ(keyOr0(t.findNearestItem(&c.key)), c.nearest) << "nearest " << c.key;
      EXPECT_EQ(keyOr0(t.findItem(c.key)), c.found) << "find " << c.key;
      EXPECT_EQ(keyOr0(t.findFirstItem(&c.key)), c.found) << "find first " << c.key;
   }
   IntList Empty;
   int Any = 1;
   EXPECT_EQ(Empty.findNearestItem(&Any), nullptr);
   EXPECT_EQ(Empty.findBelowItem(&Any), nullptr);
   EXPECT_EQ(Empty.findAboveItem(&Any), nullptr);
}

TEST(SortedList, RemovingANodeWithTwoChildrenMovesThePredecessorNode)
{
   IntList* t = ascending(7);
   std::vector<COLavlTreeNode*> Before;
   for (COLavlTreeNode* n = t->first(); n; n = t->next(n))
      Before.push_back(n);
   COLavlTreeNode* Three = Before[2];
   int Four = 4;
   EXPECT_TRUE(t->removeItem(&Four));
   EXPECT_EQ(t->rootNode(), Three) << "the predecessor node itself took the root's place";
   EXPECT_EQ(Three->balance, 0);
   EXPECT_EQ(Three->left->balance, -1);
   std::vector<COLavlTreeNode*> After;
   for (COLavlTreeNode* n = t->first(); n; n = t->next(n))
      After.push_back(n);
   Before.erase(Before.begin() + 3);
   EXPECT_EQ(After, Before) << "every other node keeps its address";
   checkTree(*t);

   int Absent = 99;
   EXPECT_FALSE(t->removeItem(&Absent));
   EXPECT_EQ(t->countOfItem(), 6);
   delete t;
}

TEST(SortedList, RemovePlaceTakesThatExactNodeAmongEqualKeys)
{
   IntList t;
   std::vector<COLavlTreeNode*> Fives;
   for (int i = 0; i < 9; ++i)
      Fives.push_back(t.addItem(5, Tag(i)));
   t.addItem(1, Tag(100));
   t.remove(Fives[4]);
   t.remove(Fives[0]);
   EXPECT_EQ(walk(t), (std::vector<std::pair<int, int>>{
                         { 1, 100 }, { 5, 1 }, { 5, 2 }, { 5, 3 }, { 5, 5 }, { 5, 6 }, { 5, 7 }, { 5, 8 } }));
   checkTree(t);
}

TEST(SortedList, Checks)
{
   IntList t;
   t.addItem(1, Tag(1));
   EXPECT_CHECK_FAILS(t.remove(nullptr), "Failed precondition: Place != NULL", 355, "COLsortedList.cpp",
                      0x80000100u);
   EXPECT_CHECK_FAILS(t.key(nullptr), "Failed precondition: Place != NULL", 169, "COLsortedList.h", 0x80000100u);
   EXPECT_CHECK_FAILS(t.value(nullptr), "Failed precondition: Place != NULL", 157, "COLsortedList.h", 0x80000100u);

   // The root of another tree has no path in this one.
   IntList Other;
   COLavlTreeNode* Foreign = Other.addItem(1, Tag(2));
   EXPECT_CHECK_FAILS(t.remove(Foreign), "Failed postcondition:CurrNode == Context.target_node", 735,
                      "COLsortedList.cpp", 0x80000101u);
   EXPECT_EQ(t.countOfItem(), 1);
   EXPECT_EQ(Other.countOfItem(), 1);
}

TEST(SortedList, RemovePathsDeeperThanAnyTreeAreSafe)
{
   IntList t;
   t.addItem(1, Tag(1));
   // Hand-linked parent chains that belong to no tree: 40 levels (beyond a 32-entry path)
   // removes nothing; 100 levels (beyond any tree in memory) fails the path check.
   std::vector<COLavlTreeNode> Chain(100);
   for (size_t i = 0; i + 1 < Chain.size(); ++i)
      Chain[i].parent = &Chain[i + 1];
   t.remove(&Chain[60]);
   EXPECT_EQ(t.countOfItem(), 1);
   EXPECT_CHECK_FAILS(t.remove(&Chain[0]), "Failed postcondition:CurrNode == Context.target_node", 735,
                      "COLsortedList.cpp", 0x80000101u);
   EXPECT_EQ(t.countOfItem(), 1);
}

TEST(SortedList, ClearDestroysPostOrderLeftFirst)
{
   IntList Empty;
   Empty.clear();
   EXPECT_EQ(Empty.first(), nullptr);
   EXPECT_EQ(Empty.countOfItem(), 0);

   IntList* t = ascending(7);
   DestroyedKeys.clear();
   t->clear();
   EXPECT_EQ(DestroyedKeys, (std::vector<int>{ 1, 3, 2, 5, 7, 6, 4 }));
   EXPECT_EQ(t->rootNode(), nullptr);
   EXPECT_EQ(t->countOfItem(), 0);
   t->addItem(3, Tag(3));
   EXPECT_EQ(t->countOfItem(), 1);
   DestroyedKeys.clear();
   delete t;
   EXPECT_EQ(DestroyedKeys, (std::vector<int>{ 3 })) << "the destructor clears";
}

// Random insertions and removals (by key and by place) against a plain model: the order
// (equal keys in insertion order), the counts and every balance must hold throughout.
TEST(SortedList, RandomOperationsKeepTheTreeSound)
{
   std::mt19937 Random(12345);
   IntList t;
   std::vector<std::pair<int, int>> Model; // (key, tag) in walking order
   std::vector<COLavlTreeNode*> Nodes;     // node of each live tag, by tag
   int NextTag = 0;
   for (int Step = 0; Step < 4000; ++Step)
   {
      int Action = Random() % 10;
      int k = Random() % 60;
      if (Action < 6 || Model.empty())
      {
         COLavlTreeNode* n = t.addItem(k, Tag(NextTag));
         Nodes.push_back(n);
         auto At = std::upper_bound(Model.begin(), Model.end(), std::make_pair(k, INT32_MAX));
         Model.insert(At, { k, NextTag });
         ++NextTag;
      }
      else if (Action < 8)
      {
         auto Victim = Model.begin() + Random() % Model.size();
         t.remove(Nodes[Victim->second]);
         Nodes[Victim->second] = nullptr;
         Model.erase(Victim);
      }
      else
      {
         COLavlTreeNode* Met = t.findItem(k);
         bool Present = std::any_of(Model.begin(), Model.end(),
                                    [&](const std::pair<int, int>& e) { return e.first == k; });
         ASSERT_EQ(Met != nullptr, Present);
         if (Met)
         {
            // removeItem takes the node that findItem meets on the way down.
            int Tagged = tagOf(Met);
            ASSERT_TRUE(t.removeItem(&k));
            Model.erase(std::find(Model.begin(), Model.end(), std::make_pair(k, Tagged)));
            Nodes[Tagged] = nullptr;
         }
         else
            ASSERT_FALSE(t.removeItem(&k));
      }
      if (Step % 97 == 0)
      {
         checkTree(t);
         ASSERT_EQ(walk(t), Model);
      }
   }
   checkTree(t);
   ASSERT_EQ(walk(t), Model);
   // findFirstItem gives the earliest inserted of equal keys.
   for (size_t i = 0; i < Model.size(); ++i)
   {
      if (i == 0 || Model[i - 1].first != Model[i].first)
      {
         ASSERT_EQ(t.findFirstItem(&Model[i].first), Nodes[Model[i].second]);
      }
   }
}

TEST(SortedList, StringKeysOrderByBytes)
{
   COLsortedList<COLstring, COLstring, COLsortedListCompare<COLstring>> t;
   for (const char* k : { "b", "a", "B", "ab" })
      t.addItem(COLstring(k), COLstring(k) + "!");
   std::string Order;
   for (COLavlTreeNode* n = t.first(); n; n = t.next(n))
      Order += text(t.key(n)) + "=" + text(t.value(n)) + " ";
   EXPECT_EQ(Order, "B=B! a=a! ab=ab! b=b! ");
   EXPECT_EQ(text(t.value(t.findItem("ab"))), "ab!") << "a text literal converts to the key type";
   EXPECT_EQ(t.findItem(COLstring("c")), nullptr);
}
} // namespace
