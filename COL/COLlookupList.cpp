#include "COL/COLlookupList.h"

#include <cstdint>
#include <cstring>

const unsigned COLvoidLookup::BucketArraySizes[31] = {
   2,     5,     11,    17,    29,     47,     71,     107,    163,    251,    379,
   569,   857,   1289,  1949,  2927,   4391,   6599,   9901,   14867,  22303,  33457,
   50207, 75323, 112997, 169501, 254257, 381389, 572087, 858149, 0};

COLvoidLookup::COLvoidLookup() : buckets(nullptr), bucketSize(BucketArraySizes), count(0)
{
   init();
}

COLvoidLookup::~COLvoidLookup() noexcept(false)
{
   delete[] buckets;
}

void COLvoidLookup::init()
{
   // Allocate before touching anything, so a failure leaves the table as it was.
   COLlookupNode** NewBuckets = new COLlookupNode*[BucketArraySizes[0]]();
   buckets = NewBuckets;
   bucketSize = BucketArraySizes;
   count = 0;
}

COLlookupNode* COLvoidLookup::addItem(unsigned hash, const void* key, COLlookupNode* node)
{
   if (node == NULL)
      COL_THROW("Out of memory", 275, COL_ERROR_RUNTIME);
   const unsigned n = *bucketSize;
   unsigned b = hash % n;
   unsigned Walked = 0;
   for (COLlookupNode* Current = buckets[b]; Current; Current = Current->next)
   {
      if (keyMatches(key, Current))
      {
         destroyNode(node);
         return nullptr;
      }
      ++Walked;
   }
   if (Walked >= COL_MAX_CHAIN_LENGTH && count >= n)
   {
      growBuckets();
      b = hash % *bucketSize;
   }
   node->next = buckets[b];
   buckets[b] = node;
   ++count;
   return node;
}

COLlookupNode* COLvoidLookup::findItem(unsigned hash, const void* key) const
{
   for (COLlookupNode* Current = buckets[hash % *bucketSize]; Current; Current = Current->next)
   {
      if (keyMatches(key, Current))
         return Current;
   }
   return nullptr;
}

bool COLvoidLookup::removeItem(unsigned hash, const void* key)
{
   COLlookupNode* Place = findItem(hash, key);
   if (!Place)
      return false;
   remove(Place);
   return true;
}

void COLvoidLookup::remove(COLlookupNode* Place)
{
   COL_PRE(Place != NULL, 78);
   COLlookupNode*& Head = buckets[nodeHash(Place) % *bucketSize];
   if (Head == Place)
      Head = Place->next;
   else
   {
      // An empty chain, or one that ends before Place, means Place is not ours.
      COLlookupNode* Current = Head;
      for (;;)
      {
         COL_PRE_AS(Current != NULL && Current->next != NULL, "Current->Next != NULL", 97);
         if (Current->next == Place)
            break;
         Current = Current->next;
      }
      Current->next = Place->next;
   }
   --count;
   destroyNode(Place);
}

void COLvoidLookup::clear()
{
   const unsigned n = *bucketSize;
   for (unsigned b = 0; b < n; ++b)
   {
      COLlookupNode* Current = buckets[b];
      buckets[b] = nullptr;
      while (Current)
      {
         COLlookupNode* Next = Current->next;
         try
         {
            destroyNode(Current);
         }
         catch (...)
         {
            // Dropped like every other failure here; the remaining nodes still go.
         }
         Current = Next;
      }
   }
   count = 0;
   COLlookupNode** OldBuckets = buckets;
   try
   {
      init();
   }
   catch (...)
   {
      // No fresh array: keep the old one, now empty, with its bucket count.
      return;
   }
   delete[] OldBuckets;
}

COLlookupNode* COLvoidLookup::first() const
{
   const unsigned n = *bucketSize;
   for (unsigned b = 0; b < n; ++b)
   {
      if (buckets[b])
         return buckets[b];
   }
   return nullptr;
}

COLlookupNode* COLvoidLookup::next(COLlookupNode* node) const
{
   if (!node)
      return first();
   if (node->next)
      return node->next;
   const unsigned n = *bucketSize;
   for (unsigned b = nodeHash(node) % n + 1; b < n; ++b)
   {
      if (buckets[b])
         return buckets[b];
   }
   return nullptr;
}

COLlookupNode* COLvoidLookup::previous(COLlookupNode* node) const
{
   unsigned Below = *bucketSize;
   if (node)
   {
      Below = nodeHash(node) % *bucketSize;
      COLlookupNode* Current = buckets[Below];
      if (Current != node)
      {
         for (;;)
         {
            COL_PRE_AS(Current != NULL && Current->next != NULL, "Current->Next != NULL", 146);
            if (Current->next == node)
               return Current;
            Current = Current->next;
         }
      }
   }
   while (Below-- > 0)
   {
      COLlookupNode* Current = buckets[Below];
      if (Current)
      {
         while (Current->next)
            Current = Current->next;
         return Current;
      }
   }
   return nullptr;
}

unsigned COLvoidLookup::countOfBucketItem(unsigned bucket) const
{
   unsigned Length = 0;
   if (bucket < *bucketSize)
   {
      for (const COLlookupNode* Current = buckets[bucket]; Current; Current = Current->next)
         ++Length;
   }
   return Length;
}

void COLvoidLookup::growBuckets()
{
   const unsigned m = bucketSize[1];
   if (m == 0)
      return;
   COLlookupNode** NewBuckets = new (std::nothrow) COLlookupNode*[m]();
   if (!NewBuckets)
      return;

   // Collect every node, each pushed onto the front of one list.
   COLlookupNode* Collected = nullptr;
   const unsigned n = *bucketSize;
   for (unsigned b = 0; b < n; ++b)
   {
      COLlookupNode* Current = buckets[b];
      while (Current)
      {
         COLlookupNode* Next = Current->next;
         Current->next = Collected;
         Collected = Current;
         Current = Next;
      }
   }
   delete[] buckets;
   buckets = NewBuckets;
   ++bucketSize;

   // Reinsert from the front of that list, by the stored hashes.
   while (Collected)
   {
      COLlookupNode* Current = Collected;
      Collected = Current->next;
      COLlookupNode*& Head = buckets[nodeHash(Current) % m];
      Current->next = Head;
      Head = Current;
   }
}

// ---- Hash functions -----------------------------------------------------------

namespace
{
inline uint32_t rotateRight(uint32_t Value, uint32_t Count)
{
   return (Value >> Count) | (Value << (COL_LOOKUP_HASH_WORD_WIDTH - Count));
}

inline uint32_t rotateLeft(uint32_t Value, uint32_t Count)
{
   return (Value << Count) | (Value >> (COL_LOOKUP_HASH_WORD_WIDTH - Count));
}

// Folds the bytes of a value of ByteCount bytes, most significant first, leaving out
// the most significant one.
inline unsigned integralHash(uint64_t Value, unsigned ByteCount)
{
   uint32_t h = 0;
   for (unsigned k = ByteCount - 1; k-- > 0;)
   {
      const uint32_t Byte = static_cast<uint32_t>(Value >> (k * COL_LOOKUP_HASH_BYTE_WIDTH)) & 0xFFu;
      h = rotateLeft(h, COL_LOOKUP_HASH_CRC_HASH_SHIFT) ^ Byte;
   }
   return h;
}

inline unsigned characterHash(uint32_t c)
{
   return c * (c + 3u);
}
}

unsigned COLlookupHash<COLstring>::defaultHash(const COLstring& Key)
{
   // Hash what the key comparison sees: the text up to its first NUL.
   const unsigned char* b = reinterpret_cast<const unsigned char*>(Key.c_str());
   const void* pNul = std::memchr(b, 0, Key.size());
   const uint32_t n = pNul ? static_cast<uint32_t>(static_cast<const unsigned char*>(pNul) - b) : Key.size();

   uint32_t h = 0;
   const uint32_t w = n & 0xFFFCu;
   uint32_t i = 0;
   for (; i < w; i += 4)
   {
      const uint32_t W = (uint32_t(b[i]) << 24) | (uint32_t(b[i + 1]) << 16) | (uint32_t(b[i + 2]) << 8) | uint32_t(b[i + 3]);
      h += W;
      const uint32_t r = (uint32_t(b[i]) + b[i + 1] + b[i + 2] + b[i + 3]) % 31u + 1u;
      h = rotateRight(h, r);
   }
   for (; i < n; ++i)
   {
      const uint32_t c = static_cast<uint32_t>(static_cast<int32_t>(static_cast<signed char>(b[i])));
      h += c;
      const uint32_t r = (c + i) % 31u + 1u;
      h = rotateRight(h, r);
   }
   return h;
}

unsigned COLlookupHash<long long>::defaultHash(const long long& Key)
{
   return integralHash(static_cast<uint64_t>(Key), 8);
}

unsigned COLlookupHash<unsigned long long>::defaultHash(const unsigned long long& Key)
{
   return integralHash(Key, 8);
}

unsigned COLlookupHash<int>::defaultHash(const int& Key)
{
   return integralHash(static_cast<uint32_t>(Key), 4);
}

unsigned COLlookupHash<unsigned>::defaultHash(const unsigned& Key)
{
   return integralHash(Key, 4);
}

unsigned COLlookupHash<short>::defaultHash(const short& Key)
{
   return integralHash(static_cast<uint16_t>(Key), 2);
}

unsigned COLlookupHash<unsigned short>::defaultHash(const unsigned short& Key)
{
   return integralHash(Key, 2);
}

unsigned COLlookupHash<char>::defaultHash(const char& Key)
{
   return characterHash(static_cast<uint32_t>(static_cast<int32_t>(static_cast<signed char>(Key))));
}

unsigned COLlookupHash<unsigned char>::defaultHash(const unsigned char& Key)
{
   return characterHash(Key);
}
