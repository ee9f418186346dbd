#include "COL/COLlist.h"

#include <exception>

COLlistNode* COLvoidList::addItem(COLlistNode* Item)
{
   COL_PRE(Item != NULL, 202);
   Item->prev = tail;
   Item->next = nullptr;
   if (tail)
      tail->next = Item;
   else
      head = Item;
   tail = Item;
   ++count;
   return Item;
}

COLlistNode* COLvoidList::insertItem(COLlistNode* Item, COLlistNode* Place)
{
   COL_PRE(Item != NULL, 174);
   if (!Place)
      return addItem(Item);
   Item->prev = Place->prev;
   Item->next = Place;
   if (Place->prev)
      Place->prev->next = Item;
   else
      head = Item;
   Place->prev = Item;
   ++count;
   return Item;
}

void COLvoidList::remove(COLlistNode* Place)
{
   COL_PRE(Place != NULL, 47);
   if (Place->prev)
      Place->prev->next = Place->next;
   else
      head = Place->next;
   if (Place->next)
      Place->next->prev = Place->prev;
   else
      tail = Place->prev;
   --count;
   destroyNode(Place);
}

void COLvoidList::exchange(COLlistNode* Place1, COLlistNode* Place2)
{
   COL_PRE(Place1 != NULL && Place2 != NULL, 78);
   if (Place1 == Place2)
      return;
   COLlistNode* const A = Place1;
   COLlistNode* const B = Place2;
   COLlistNode* const OldPrev = A->prev;
   COLlistNode* const OldNext = A->next;
   A->prev = B->prev;
   A->next = B->next;
   B->prev = OldPrev;
   B->next = OldNext;

   // When the nodes were neighbours, a node now points at itself: that link is the other node.
   if (A->prev)
   {
      if (A->prev == A)
         A->prev = B;
      else
         A->prev->next = A;
   }
   if (A->next)
   {
      if (A->next == A)
         A->next = B;
      else
         A->next->prev = A;
   }
   if (B->prev)
   {
      if (B->prev == B)
         B->prev = A;
      else
         B->prev->next = B;
   }
   if (B->next)
   {
      if (B->next == B)
         B->next = A;
      else
         B->next->prev = B;
   }

   if (head == A)
      head = B;
   else if (head == B)
      head = A;
   if (tail == A)
      tail = B;
   else if (tail == B)
      tail = A;
}

void COLvoidList::clear()
{
   COLlistNode* Current = head;
   // Detach first, so nothing points at a destroyed node even if one fails to go.
   head = nullptr;
   tail = nullptr;
   count = 0;
   std::exception_ptr Failure;
   while (Current)
   {
      COLlistNode* Next = Current->next;
      try
      {
         destroyNode(Current);
      }
      catch (...)
      {
         // Keep going so no node is lost; the first failure is reported afterwards.
         if (!Failure)
            Failure = std::current_exception();
      }
      Current = Next;
   }
   if (Failure)
      std::rethrow_exception(Failure);
}
