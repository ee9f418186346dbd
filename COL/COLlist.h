#ifndef COL_COLLIST_H
#define COL_COLLIST_H

#include "COL/COLassert.h"
#include "COL/COLerror.h"

// A link of a doubly linked list. A null position stands for the place before the
// first node or after the last.
struct COLlistNode
{
   COLlistNode* prev;
   COLlistNode* next;
};

// Untyped doubly linked list of caller-allocated nodes; a derived class destroys them.
class COLvoidList
{
public:
   COLvoidList() : count(0), head(nullptr), tail(nullptr) {}
   // Leaves the nodes alone: the typed list clears itself first.
   virtual ~COLvoidList() noexcept(false) {}

   // The nodes are owned; a copy would destroy them twice.
   COLvoidList(const COLvoidList&) = delete;
   COLvoidList& operator=(const COLvoidList&) = delete;

   // Appends Item after the tail; returns Item.
   COLlistNode* addItem(COLlistNode* Item);
   // Inserts Item before Place (after the tail when Place is null); returns Item.
   COLlistNode* insertItem(COLlistNode* Item, COLlistNode* Place);
   // Unlinks Place and destroys it.
   void remove(COLlistNode* Place);
   // Swaps the positions of two nodes of this list; payloads stay where they are.
   void exchange(COLlistNode* Place1, COLlistNode* Place2);
   COLlistNode* previous(COLlistNode* node) const { return node ? node->prev : tail; }
   COLlistNode* next(COLlistNode* node) const { return node ? node->next : head; }
   // Destroys every node from the head to the tail.
   void clear();

protected:
   virtual void destroyNode(COLlistNode* node) = 0;

   unsigned count;
   COLlistNode* head;
   COLlistNode* tail;
};

// Doubly linked list whose nodes each carry one T by value.
template <class T>
class COLlist : public COLvoidList
{
public:
   // The node type, for callers that place their own nodes with insertItem.
   struct Node : COLlistNode
   {
      explicit Node(const T& Value) : COLlistNode{nullptr, nullptr}, value(Value) {}
      T value;
   };

   COLlist() {}
   ~COLlist() noexcept(false) override
   {
      try
      {
         clear();
      }
      catch (COLerror&)
      {
      }
   }

   // The untyped form takes a node built as COLlist<T>::Node.
   using COLvoidList::addItem;
   COLlistNode* addItem(const T& Value) { return COLvoidList::addItem(new Node(Value)); }

   T& value(COLlistNode* Place)
   {
      COL_PRE_IN("..//COL/COLlist.h", Place != NULL, 143);
      return static_cast<Node*>(Place)->value;
   }
   const T& value(COLlistNode* Place) const
   {
      COL_PRE_IN("..//COL/COLlist.h", Place != NULL, 143);
      return static_cast<const Node*>(Place)->value;
   }
   COLlistNode* first() const { return head; }
   unsigned countOfItem() const { return count; }

protected:
   void destroyNode(COLlistNode* node) override { delete static_cast<Node*>(node); }
};

#endif
