#ifndef COL_COLSORTEDLIST_H
#define COL_COLSORTEDLIST_H

#include <cstddef>
#include <cstring>

#include "COL/COLassert.h"
#include "COL/COLerror.h"
#include "COL/COLstring.h"

// A node of the AVL tree. Typed nodes follow it with their key and value.
class COLavlTreeNode
{
public:
   COLavlTreeNode() : parent(nullptr), left(nullptr), right(nullptr), balance(0) {}

   COLavlTreeNode* parent;
   COLavlTreeNode* left;
   COLavlTreeNode* right;
   // Height of the right subtree minus height of the left: -1, 0 or +1.
   int balance;
};

// The path that remove(Place) follows down from the root: Place first, then its
// ancestors, the root not recorded. 64 entries hold the path of any AVL tree whose node
// count fits in 32 bits (such a tree is below 48 levels high).
class COLavlTreeBaseContext
{
public:
   enum { PathSize = 64 };

   COLavlTreeNode* path[PathSize];
   int depth;
   int current;
   COLavlTreeNode* target_node;
};

// Untyped AVL tree with parent links. Equal keys are kept, in insertion order. A derived
// class compares keys and destroys nodes. Not copyable: copies would share nodes.
class COLavlTreeBase
{
public:
   COLavlTreeBase() : root(nullptr), count(0) {}
   virtual ~COLavlTreeBase() noexcept(false) {}
   COLavlTreeBase(const COLavlTreeBase&) = delete;
   COLavlTreeBase& operator=(const COLavlTreeBase&) = delete;

   // Frees node and what it holds.
   virtual void destroyNode(COLavlTreeNode* node) = 0;
   // Negative, 0 or positive as key orders before, equal to or after the node's key.
   virtual int compare(const void* key, const COLavlTreeNode* node) const = 0;

   COLavlTreeNode* addItem(const void* key, COLavlTreeNode* node);
   COLavlTreeNode* addUniqueItem(const void* key, COLavlTreeNode* node);
   COLavlTreeNode* findItem(const void* key) const;
   COLavlTreeNode* findFirstItem(const void* key) const;
   COLavlTreeNode* findBelowItem(const void* key) const;
   COLavlTreeNode* findAboveItem(const void* key) const;
   COLavlTreeNode* findNearestItem(const void* key) const;

   COLavlTreeNode* first() const { return downLeft(root); }
   COLavlTreeNode* last() const { return downRight(root); }
   COLavlTreeNode* next(COLavlTreeNode* node) const;
   COLavlTreeNode* previous(COLavlTreeNode* node) const;
   COLavlTreeNode* downLeft(COLavlTreeNode* node) const;
   COLavlTreeNode* downRight(COLavlTreeNode* node) const;
   COLavlTreeNode* upLeft(COLavlTreeNode* node) const;
   COLavlTreeNode* upRight(COLavlTreeNode* node) const;

   bool removeItem(const void* key);
   void remove(COLavlTreeNode* Place);
   void clear();

   int countOfItem() const { return count; }
   COLavlTreeNode* rootNode() const { return root; }

protected:
   COLavlTreeNode* insertIt(const void* key, COLavlTreeNode* node, COLavlTreeNode*& slot, COLavlTreeNode* parent,
                            bool& grown, bool unique);
   bool zapIt(const void* key, COLavlTreeNode*& slot, bool& shrunk);
   bool zapIt(COLavlTreeBaseContext& Context, COLavlTreeNode*& slot, bool& shrunk);
   void swapInPredecessor(COLavlTreeNode*& slot, bool& shrunk);
   void balanceLeftShrunk(COLavlTreeNode*& slot, bool& shrunk);
   void balanceRightShrunk(COLavlTreeNode*& slot, bool& shrunk);

private:
   void removeNode(COLavlTreeNode*& slot, bool& shrunk);
   COLavlTreeNode* detachRightmost(COLavlTreeNode*& slot, bool& shrunk);

   COLavlTreeNode* root;
   int count;
};

// A node carrying a key and then a value.
template <class Key, class Value>
class COLavlTreeItem : public COLavlTreeNode
{
public:
   COLavlTreeItem(const Key& k, const Value& v) : key(k), value(v) {}

   Key key;
   Value value;
};

// AVL tree of key and value nodes, ordered by a compare function given at construction.
template <class Key, class Value>
class COLavlTree : public COLavlTreeBase
{
public:
   typedef int (*CompareFunction)(const Key&, const Key&);
   typedef COLavlTreeItem<Key, Value> Item;

   explicit COLavlTree(CompareFunction Function) : compareFunction(Function) {}
   ~COLavlTree() noexcept(false) override
   {
      // Each round frees at least one node, so a payload that keeps throwing cannot
      // leave nodes behind.
      while (rootNode())
      {
         try
         {
            clear();
         }
         catch (const COLerror&)
         {
         }
      }
   }

   void destroyNode(COLavlTreeNode* node) override { delete static_cast<Item*>(node); }
   int compare(const void* key, const COLavlTreeNode* node) const override
   {
      return compareFunction(*static_cast<const Key*>(key), static_cast<const Item*>(node)->key);
   }

   // The untyped addItem and findItem stay reachable through COLavlTreeBase only: a text
   // literal key must not silently pick the untyped form.
   // Duplicates are allowed, so a node is never refused.
   COLavlTreeNode* addItem(const Key& key, const Value& value)
   {
      Item* pItem = new Item(key, value);
      return COLavlTreeBase::addItem(&pItem->key, pItem);
   }
   COLavlTreeNode* findItem(const Key& key) const { return COLavlTreeBase::findItem(&key); }

   Key& key(COLavlTreeNode* Place)
   {
      COL_PRE_IN("COLsortedList.h", Place != NULL, 169);
      return static_cast<Item*>(Place)->key;
   }
   const Key& key(COLavlTreeNode* Place) const
   {
      COL_PRE_IN("COLsortedList.h", Place != NULL, 169);
      return static_cast<const Item*>(Place)->key;
   }
   Value& value(COLavlTreeNode* Place)
   {
      COL_PRE_IN("COLsortedList.h", Place != NULL, 157);
      return static_cast<Item*>(Place)->value;
   }
   const Value& value(COLavlTreeNode* Place) const
   {
      COL_PRE_IN("COLsortedList.h", Place != NULL, 157);
      return static_cast<const Item*>(Place)->value;
   }

private:
   CompareFunction compareFunction;
};

// Compare for sorted lists: a total order by operator<.
template <class T>
class COLsortedListCompare
{
public:
   static int compare(const T& a, const T& b) { return a < b ? -1 : (b < a ? 1 : 0); }
};

// Strings order by strcmp of their texts: a byte order.
template <>
class COLsortedListCompare<COLstring>
{
public:
   static int compare(const COLstring& a, const COLstring& b) { return std::strcmp(a.c_str(), b.c_str()); }
};

template <class Key, class Value, class Compare = COLsortedListCompare<Key>>
class COLsortedList : public COLavlTree<Key, Value>
{
public:
   COLsortedList() : COLavlTree<Key, Value>(&Compare::compare) {}
};

#endif
