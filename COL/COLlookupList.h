#ifndef COL_COLLOOKUPLIST_H
#define COL_COLLOOKUPLIST_H

#include <new>

#include "COL/COLassert.h"
#include "COL/COLerror.h"
#include "COL/COLstring.h"

enum : unsigned
{
   COL_MAX_CHAIN_LENGTH = 4,
   COL_LOOKUP_HASH_CRC_HASH_SHIFT = 5,
   COL_LOOKUP_HASH_WORD_WIDTH = 32,
   COL_LOOKUP_HASH_BYTE_WIDTH = 8
};

// A link of a hash chain; the typed node follows with its key and value.
struct COLlookupNode
{
   COLlookupNode* next;
   unsigned hash;
};

// Untyped hash table with separate chaining and unique keys. The caller passes each
// key's hash; a derived class destroys nodes, gives their stored hash and matches keys.
class COLvoidLookup
{
public:
   COLvoidLookup();
   // Releases the bucket array only: the typed table clears itself first.
   virtual ~COLvoidLookup() noexcept(false);

   // The nodes are owned; a copy would destroy them twice.
   COLvoidLookup(const COLvoidLookup&) = delete;
   COLvoidLookup& operator=(const COLvoidLookup&) = delete;

   // Starts empty with two buckets.
   void init();
   // Adds node unless a node matching key is present; then node is destroyed and the
   // result is null.
   COLlookupNode* addItem(unsigned hash, const void* key, COLlookupNode* node);
   COLlookupNode* findItem(unsigned hash, const void* key) const;
   bool removeItem(unsigned hash, const void* key);
   void remove(COLlookupNode* Place);
   // Destroys every node and starts again with two buckets; never throws.
   void clear();

   // Iteration: buckets ascending, each chain from its head.
   COLlookupNode* first() const;
   COLlookupNode* last() const { return previous(nullptr); }
   COLlookupNode* next(COLlookupNode* node) const;
   COLlookupNode* previous(COLlookupNode* node) const;

   unsigned countOfBucket() const { return *bucketSize; }
   unsigned countOfBucketItem(unsigned bucket) const;
   // Moves to the next bucket count of the series; keeps the table as it is when
   // the series is exhausted or the new array cannot be had.
   void growBuckets();

   static const unsigned BucketArraySizes[31];

protected:
   virtual void destroyNode(COLlookupNode* node) = 0;
   virtual unsigned nodeHash(const COLlookupNode* node) const = 0;
   virtual bool keyMatches(const void* key, const COLlookupNode* node) const = 0;

   COLlookupNode** buckets;
   const unsigned* bucketSize;
   unsigned count;
};

// The default hash of each key type.
template <class T>
struct COLlookupHash;

template <>
struct COLlookupHash<COLstring>
{
   static unsigned defaultHash(const COLstring& Key);
};
template <>
struct COLlookupHash<long long>
{
   static unsigned defaultHash(const long long& Key);
};
template <>
struct COLlookupHash<unsigned long long>
{
   static unsigned defaultHash(const unsigned long long& Key);
};
template <>
struct COLlookupHash<int>
{
   static unsigned defaultHash(const int& Key);
};
template <>
struct COLlookupHash<unsigned>
{
   static unsigned defaultHash(const unsigned& Key);
};
template <>
struct COLlookupHash<short>
{
   static unsigned defaultHash(const short& Key);
};
template <>
struct COLlookupHash<unsigned short>
{
   static unsigned defaultHash(const unsigned short& Key);
};
template <>
struct COLlookupHash<char>
{
   static unsigned defaultHash(const char& Key);
};
template <>
struct COLlookupHash<unsigned char>
{
   static unsigned defaultHash(const unsigned char& Key);
};

// Hash table from Key to Value with unique keys.
template <class Key, class Value, class Hash = COLlookupHash<Key>>
class COLlookupList : public COLvoidLookup
{
public:
   // The node type, for callers that build their own nodes for the untyped addItem.
   struct Node : COLlookupNode
   {
      Node(unsigned KeyHash, const Key& NodeKey, const Value& NodeValue)
         : COLlookupNode{nullptr, KeyHash}, key(NodeKey), value(NodeValue)
      {
      }
      // The value is value-initialised.
      Node(unsigned KeyHash, const Key& NodeKey) : COLlookupNode{nullptr, KeyHash}, key(NodeKey), value() {}
      Key key;
      Value value;
   };

   COLlookupList() : hashFunction(&Hash::defaultHash) {}
   ~COLlookupList() noexcept(false) override
   {
      try
      {
         clear();
      }
      catch (COLerror&)
      {
      }
   }

   using COLvoidLookup::addItem;
   using COLvoidLookup::findItem;

   // Returns the new node, or null when key was present already.
   COLlookupNode* addItem(const Key& NewKey, const Value& NewValue)
   {
      const unsigned KeyHash = hashFunction(NewKey);
      // A null node is reported by the table as "Out of memory".
      return COLvoidLookup::addItem(KeyHash, &NewKey, new (std::nothrow) Node(KeyHash, NewKey, NewValue));
   }
   COLlookupNode* findItem(const Key& SearchKey) const { return COLvoidLookup::findItem(hashFunction(SearchKey), &SearchKey); }
   // The value of key; an absent key is added first with a value-initialised value.
   Value& operator[](const Key& SearchKey)
   {
      const unsigned KeyHash = hashFunction(SearchKey);
      COLlookupNode* Place = COLvoidLookup::findItem(KeyHash, &SearchKey);
      if (!Place)
         Place = COLvoidLookup::addItem(KeyHash, &SearchKey, new (std::nothrow) Node(KeyHash, SearchKey));
      return static_cast<Node*>(Place)->value;
   }

   const Key& key(COLlookupNode* Place) const
   {
      COL_PRE_IN("..//COL/COLlookupList.h", Place != NULL, 175);
      return static_cast<const Node*>(Place)->key;
   }
   Value& value(COLlookupNode* Place)
   {
      COL_PRE_IN("..//COL/COLlookupList.h", Place != NULL, 163);
      return static_cast<Node*>(Place)->value;
   }
   const Value& value(COLlookupNode* Place) const
   {
      COL_PRE_IN("..//COL/COLlookupList.h", Place != NULL, 163);
      return static_cast<const Node*>(Place)->value;
   }
   unsigned countOfItem() const { return count; }

protected:
   void destroyNode(COLlookupNode* node) override { delete static_cast<Node*>(node); }
   unsigned nodeHash(const COLlookupNode* node) const override { return node->hash; }
   bool keyMatches(const void* SearchKey, const COLlookupNode* node) const override
   {
      return *static_cast<const Key*>(SearchKey) == static_cast<const Node*>(node)->key;
   }

   unsigned (*hashFunction)(const Key&);
};

#endif
