#include "COL/COLsortedList.h"

namespace
{
// Rotations relink nodes only; balances are the caller's. slot is the link (root or a
// parent's child link) that holds the subtree.

void rotateLeft(COLavlTreeNode*& slot)
{
   COLavlTreeNode* n = slot;
   COLavlTreeNode* r = n->right;
   n->right = r->left;
   if (n->right)
      n->right->parent = n;
   r->left = n;
   r->parent = n->parent;
   n->parent = r;
   slot = r;
}

void rotateRight(COLavlTreeNode*& slot)
{
   COLavlTreeNode* n = slot;
   COLavlTreeNode* l = n->left;
   n->left = l->right;
   if (n->left)
      n->left->parent = n;
   l->right = n;
   l->parent = n->parent;
   n->parent = l;
   slot = l;
}

// Double rotation through the right child's left child G, which takes the slot.
void rotateRightLeft(COLavlTreeNode*& slot)
{
   COLavlTreeNode* n = slot;
   COLavlTreeNode* r = n->right;
   COLavlTreeNode* g = r->left;
   n->right = g->left;
   if (n->right)
      n->right->parent = n;
   r->left = g->right;
   if (r->left)
      r->left->parent = r;
   g->left = n;
   g->right = r;
   g->parent = n->parent;
   n->parent = g;
   r->parent = g;
   n->balance = g->balance == 1 ? -1 : 0;
   r->balance = g->balance == -1 ? 1 : 0;
   g->balance = 0;
   slot = g;
}

// Mirror of rotateRightLeft.
void rotateLeftRight(COLavlTreeNode*& slot)
{
   COLavlTreeNode* n = slot;
   COLavlTreeNode* l = n->left;
   COLavlTreeNode* g = l->right;
   n->left = g->right;
   if (n->left)
      n->left->parent = n;
   l->right = g->left;
   if (l->right)
      l->right->parent = l;
   g->right = n;
   g->left = l;
   g->parent = n->parent;
   n->parent = g;
   l->parent = g;
   n->balance = g->balance == -1 ? 1 : 0;
   l->balance = g->balance == 1 ? -1 : 0;
   g->balance = 0;
   slot = g;
}
} // namespace

COLavlTreeNode* COLavlTreeBase::addItem(const void* key, COLavlTreeNode* node)
{
   bool grown;
   insertIt(key, node, root, nullptr, grown, false);
   ++count;
   return node;
}

COLavlTreeNode* COLavlTreeBase::addUniqueItem(const void* key, COLavlTreeNode* node)
{
   bool grown;
   if (!insertIt(key, node, root, nullptr, grown, true))
   {
      destroyNode(node);
      return nullptr;
   }
   ++count;
   return node;
}

COLavlTreeNode* COLavlTreeBase::insertIt(const void* key, COLavlTreeNode* node, COLavlTreeNode*& slot,
                                         COLavlTreeNode* parent, bool& grown, bool unique)
{
   grown = false;
   COLavlTreeNode* n = slot;
   if (!n)
   {
      node->left = nullptr;
      node->right = nullptr;
      node->parent = parent;
      node->balance = 0;
      slot = node;
      grown = true;
      return node;
   }
   int c = compare(key, n);
   if (c == 0 && unique)
      return nullptr;
   COLavlTreeNode* result;
   if (c >= 0)
   {
      // Equal keys go right, so they come out in insertion order.
      result = insertIt(key, node, n->right, n, grown, unique);
      if (grown)
      {
         if (n->balance == -1)
         {
            n->balance = 0;
            grown = false;
         }
         else if (n->balance == 0)
            n->balance = 1;
         else
         {
            if (n->right->balance == 1)
            {
               rotateLeft(slot);
               n->balance = 0;
               slot->balance = 0;
            }
            else
               rotateRightLeft(slot);
            grown = false;
         }
      }
   }
   else
   {
      result = insertIt(key, node, n->left, n, grown, unique);
      if (grown)
      {
         if (n->balance == 1)
         {
            n->balance = 0;
            grown = false;
         }
         else if (n->balance == 0)
            n->balance = -1;
         else
         {
            if (n->left->balance == -1)
            {
               rotateRight(slot);
               n->balance = 0;
               slot->balance = 0;
            }
            else
               rotateLeftRight(slot);
            grown = false;
         }
      }
   }
   return result;
}

COLavlTreeNode* COLavlTreeBase::findItem(const void* key) const
{
   COLavlTreeNode* n = root;
   while (n)
   {
      int c = compare(key, n);
      if (c == 0)
         return n;
      n = c < 0 ? n->left : n->right;
   }
   return nullptr;
}

COLavlTreeNode* COLavlTreeBase::findFirstItem(const void* key) const
{
   COLavlTreeNode* below = findBelowItem(key);
   COLavlTreeNode* n = below ? next(below) : first();
   if (n && compare(key, n) == 0)
      return n;
   return nullptr;
}

COLavlTreeNode* COLavlTreeBase::findBelowItem(const void* key) const
{
   COLavlTreeNode* n = root;
   while (n)
   {
      if (compare(key, n) <= 0)
      {
         if (!n->left)
            return previous(n);
         n = n->left;
      }
      else
      {
         if (!n->right)
            return n;
         n = n->right;
      }
   }
   return nullptr;
}

COLavlTreeNode* COLavlTreeBase::findAboveItem(const void* key) const
{
   COLavlTreeNode* n = root;
   while (n)
   {
      if (compare(key, n) >= 0)
      {
         if (!n->right)
            return next(n);
         n = n->right;
      }
      else
      {
         if (!n->left)
            return n;
         n = n->left;
      }
   }
   return nullptr;
}

COLavlTreeNode* COLavlTreeBase::findNearestItem(const void* key) const
{
   COLavlTreeNode* n = root;
   while (n)
   {
      int c = compare(key, n);
      if (c == 0)
         return n;
      if (c < 0)
      {
         if (!n->left)
            return n;
         n = n->left;
      }
      else
      {
         if (!n->right)
         {
            COLavlTreeNode* after = next(n);
            return after ? after : n;
         }
         n = n->right;
      }
   }
   return nullptr;
}

COLavlTreeNode* COLavlTreeBase::next(COLavlTreeNode* node) const
{
   if (!node)
      return first();
   if (node->right)
      return downLeft(node->right);
   return upRight(node);
}

COLavlTreeNode* COLavlTreeBase::previous(COLavlTreeNode* node) const
{
   if (!node)
      return last();
   if (node->left)
      return downRight(node->left);
   return upLeft(node);
}

COLavlTreeNode* COLavlTreeBase::downLeft(COLavlTreeNode* node) const
{
   if (node)
      while (node->left)
         node = node->left;
   return node;
}

COLavlTreeNode* COLavlTreeBase::downRight(COLavlTreeNode* node) const
{
   if (node)
      while (node->right)
         node = node->right;
   return node;
}

COLavlTreeNode* COLavlTreeBase::upLeft(COLavlTreeNode* node) const
{
   if (!node)
      return nullptr;
   while (node->parent && node->parent->left == node)
      node = node->parent;
   return node->parent;
}

COLavlTreeNode* COLavlTreeBase::upRight(COLavlTreeNode* node) const
{
   if (!node)
      return nullptr;
   while (node->parent && node->parent->right == node)
      node = node->parent;
   return node->parent;
}

bool COLavlTreeBase::removeItem(const void* key)
{
   bool shrunk;
   return zapIt(key, root, shrunk);
}

void COLavlTreeBase::remove(COLavlTreeNode* Place)
{
   COL_PRE(Place != NULL, 355);
   COLavlTreeBaseContext Context;
   Context.depth = 0;
   Context.target_node = Place;
   for (COLavlTreeNode* n = Place; n->parent; n = n->parent)
   {
      // Deeper than any tree that fits in memory: Place belongs to no sound tree.
      if (Context.depth == COLavlTreeBaseContext::PathSize)
         COLfailCheck(true, "CurrNode == Context.target_node", nullptr, __FILE_NAME__, 735);
      Context.path[Context.depth++] = n;
   }
   Context.current = Context.depth;
   bool shrunk;
   zapIt(Context, root, shrunk);
}

bool COLavlTreeBase::zapIt(const void* key, COLavlTreeNode*& slot, bool& shrunk)
{
   shrunk = false;
   COLavlTreeNode* n = slot;
   if (!n)
      return false;
   int c = compare(key, n);
   if (c > 0)
   {
      bool removed = zapIt(key, n->right, shrunk);
      if (shrunk)
         balanceRightShrunk(slot, shrunk);
      return removed;
   }
   if (c < 0)
   {
      bool removed = zapIt(key, n->left, shrunk);
      if (shrunk)
         balanceLeftShrunk(slot, shrunk);
      return removed;
   }
   removeNode(slot, shrunk);
   return true;
}

bool COLavlTreeBase::zapIt(COLavlTreeBaseContext& Context, COLavlTreeNode*& slot, bool& shrunk)
{
   shrunk = false;
   COLavlTreeNode* CurrNode = slot;
   if (!CurrNode)
      return false;
   --Context.current;
   if (Context.current >= 0)
   {
      COLavlTreeNode* pNext = Context.path[Context.current];
      bool removed = false;
      if (CurrNode->left == pNext)
      {
         removed = zapIt(Context, CurrNode->left, shrunk);
         if (shrunk)
            balanceLeftShrunk(slot, shrunk);
      }
      else if (CurrNode->right == pNext)
      {
         removed = zapIt(Context, CurrNode->right, shrunk);
         if (shrunk)
            balanceRightShrunk(slot, shrunk);
      }
      return removed;
   }
   // No key is compared: the exact node goes, even among equal keys.
   COL_POST(CurrNode == Context.target_node, 735);
   removeNode(slot, shrunk);
   return true;
}

// Unlinks the node at slot, puts its replacement in place and destroys it.
void COLavlTreeBase::removeNode(COLavlTreeNode*& slot, bool& shrunk)
{
   COLavlTreeNode* n = slot;
   if (!n->right)
   {
      slot = n->left;
      if (slot)
         slot->parent = n->parent;
      shrunk = true;
   }
   else if (n->left)
      swapInPredecessor(slot, shrunk);
   else
   {
      slot = n->right;
      slot->parent = n->parent;
      shrunk = true;
   }
   // Counted before the destroy, which may throw.
   --count;
   destroyNode(n);
}

// Takes the rightmost node out of the subtree at slot (its left subtree moves up) and
// rebalances each level on the way back while the shrink propagates.
COLavlTreeNode* COLavlTreeBase::detachRightmost(COLavlTreeNode*& slot, bool& shrunk)
{
   COLavlTreeNode* n = slot;
   if (n->right)
   {
      COLavlTreeNode* p = detachRightmost(n->right, shrunk);
      if (shrunk)
         balanceRightShrunk(slot, shrunk);
      return p;
   }
   slot = n->left;
   if (slot)
      slot->parent = n->parent;
   shrunk = true;
   return n;
}

// The in-order predecessor node P takes the place of the node N at slot: P moves, no
// payload is copied, so every other node keeps its address.
void COLavlTreeBase::swapInPredecessor(COLavlTreeNode*& slot, bool& shrunk)
{
   COLavlTreeNode* n = slot;
   COLavlTreeNode* p = detachRightmost(n->left, shrunk);
   p->left = n->left;
   if (p->left)
      p->left->parent = p;
   p->right = n->right;
   p->right->parent = p;
   p->parent = n->parent;
   p->balance = n->balance;
   slot = p;
   if (shrunk)
      balanceLeftShrunk(slot, shrunk);
}

void COLavlTreeBase::balanceLeftShrunk(COLavlTreeNode*& slot, bool& shrunk)
{
   COLavlTreeNode* n = slot;
   if (n->balance == -1)
      n->balance = 0;
   else if (n->balance == 0)
   {
      n->balance = 1;
      shrunk = false;
   }
   else
   {
      COLavlTreeNode* r = n->right;
      if (r->balance == -1)
         rotateRightLeft(slot);
      else
      {
         rotateLeft(slot);
         if (r->balance == 1)
         {
            n->balance = 0;
            r->balance = 0;
         }
         else
         {
            n->balance = 1;
            r->balance = -1;
            shrunk = false;
         }
      }
   }
}

void COLavlTreeBase::balanceRightShrunk(COLavlTreeNode*& slot, bool& shrunk)
{
   COLavlTreeNode* n = slot;
   if (n->balance == 1)
      n->balance = 0;
   else if (n->balance == 0)
   {
      n->balance = -1;
      shrunk = false;
   }
   else
   {
      COLavlTreeNode* l = n->left;
      if (l->balance == 1)
         rotateLeftRight(slot);
      else
      {
         rotateRight(slot);
         if (l->balance == -1)
         {
            n->balance = 0;
            l->balance = 0;
         }
         else
         {
            n->balance = -1;
            l->balance = 1;
            shrunk = false;
         }
      }
   }
}

void COLavlTreeBase::clear()
{
   COLavlTreeNode* n = root;
   while (n)
   {
      if (n->left)
         n = n->left;
      else if (n->right)
         n = n->right;
      else
      {
         // Detached before it is destroyed, so a throwing destroy leaves a sound tree.
         COLavlTreeNode* parent = n->parent;
         if (!parent)
            root = nullptr;
         else if (parent->left == n)
            parent->left = nullptr;
         else
            parent->right = nullptr;
         --count;
         destroyNode(n);
         n = parent;
      }
   }
   root = nullptr;
   count = 0;
}
