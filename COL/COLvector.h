#ifndef COL_COLVECTOR_H
#define COL_COLVECTOR_H

#include <climits>
#include <cstring>
#include <cstdint>
#include <new>
#include <type_traits>

#include "COL/COLassert.h"
#include "COL/COLerror.h"

// Every instance names the header the same way, whichever unit expands it.
#define COL_VECTOR_FILE "..//COL/COLvector.h"

// Growable array. Elements are relocated by a raw byte copy when the array grows or an
// element is removed, so an element type must never point into itself.
template <class T>
class COLvector
{
public:
   COLvector() : size_(0), capacity(0), data(nullptr) {}
   COLvector(const COLvector& other) : size_(0), capacity(0), data(nullptr) { operator=(other); }
   // Moving hands the array over; the source is left empty.
   COLvector(COLvector&& other) noexcept : size_(other.size_), capacity(other.capacity), data(other.data)
   {
      other.size_ = 0;
      other.capacity = 0;
      other.data = nullptr;
   }
   virtual ~COLvector() { clear(); }

   COLvector& operator=(COLvector&& other)
   {
      if (&other != this)
      {
         clear();
         size_ = other.size_;
         capacity = other.capacity;
         data = other.data;
         other.size_ = 0;
         other.capacity = 0;
         other.data = nullptr;
      }
      return *this;
   }

   COLvector& operator=(const COLvector& other)
   {
      if (&other == this)
         return *this;
      clear();
      reserve(other.size_);
      for (int i = 0; i < other.size_; ++i)
         push_back(other[i]);
      return *this;
   }

   int size() const { return size_; }
   // Number of slots allocated; 0 while nothing is.
   int getCapacity() const { return capacity; }

   T& operator[](int n)
   {
      COL_PRE_IN(COL_VECTOR_FILE, n >= 0 && n < size_, 174);
      return data[n];
   }
   const T& operator[](int n) const
   {
      COL_PRE_IN(COL_VECTOR_FILE, n >= 0 && n < size_, 180);
      return data[n];
   }

   T* begin() { return data; }
   T* end() { return data + size_; }
   const T* begin() const { return data; }
   const T* end() const { return data + size_; }
   T& back() { return operator[](size_ - 1); }

   void reserve(int n)
   {
      if (n < 1 || n <= capacity)
         return;
      int c = grownCapacity(n);
      T* pNew = allocate(c);
      adopt(pNew, c);
   }

   T& push_back(const T& value)
   {
      if (size_ < capacity)
      {
         new (static_cast<void*>(data + size_)) T(value);
         return data[size_++];
      }
      // The value may be an element of this very array: build the copy in the new array
      // before the old one is released.
      int c = grownCapacity(checkedCount(static_cast<long long>(size_) + 1));
      T* pNew = allocate(c);
      try
      {
         new (static_cast<void*>(pNew + size_)) T(value);
      }
      catch (...)
      {
         ::operator delete[](static_cast<void*>(pNew));
         throw;
      }
      adopt(pNew, c);
      return data[size_++];
   }

   T& push_back()
   {
      if (size_ == capacity)
         reserve(checkedCount(static_cast<long long>(size_) + 1));
      new (static_cast<void*>(data + size_)) T();
      return data[size_++];
   }

   void pop_back()
   {
      if (size_ > 0)
         remove(&data[size_ - 1]);
   }

   void remove(int ItemIndex)
   {
      COL_PRE_IN(COL_VECTOR_FILE, ItemIndex >= 0 && ItemIndex < size_, 262);
      remove(&data[ItemIndex]);
   }

   // Removes the element at position when it lies inside the array; returns position.
   T* remove(T* position)
   {
      // Compared as addresses: the pointer may belong to any other object.
      uintptr_t At = reinterpret_cast<uintptr_t>(position);
      uintptr_t Begin = reinterpret_cast<uintptr_t>(data);
      if (data == nullptr || At < Begin || At >= Begin + static_cast<size_t>(size_) * sizeof(T))
         return position;
      int index = static_cast<int>((At - Begin) / sizeof(T));
      // The removed element is destroyed; the ones behind it move down bytewise.
      T* pItem = data + index;
      pItem->~T();
      int behind = size_ - index - 1;
      if (behind > 0)
         std::memmove(static_cast<void*>(pItem), static_cast<const void*>(pItem + 1),
                      static_cast<size_t>(behind) * sizeof(T));
      --size_;
      return position;
   }

   void resize(int newSize)
   {
      if (newSize < 0)
      {
         // Refused before anything is touched.
         COL_PRE_IN(COL_VECTOR_FILE, newSize == size_, 293);
      }
      if (newSize == 0)
      {
         clear();
         COL_PRE_IN(COL_VECTOR_FILE, newSize == size_, 271);
         return;
      }
      if (newSize >= size_)
      {
         reserve(newSize);
         if (std::is_trivially_default_constructible<T>::value)
         {
            // Value-initialised elements of such a type are zero bytes: one fill.
            std::memset(static_cast<void*>(data + size_), 0, static_cast<size_t>(newSize - size_) * sizeof(T));
            size_ = newSize;
         }
         else
         {
            while (size_ < newSize)
               push_back();
         }
      }
      else
      {
         while (size_ > newSize)
            pop_back();
      }
      COL_PRE_IN(COL_VECTOR_FILE, newSize == size_, 293);
   }

   void clear()
   {
      while (size_ > 0)
      {
         --size_;
         data[size_].~T();
      }
      freeData();
      size_ = 0;
      capacity = 0;
   }

   // Releases the array without destroying elements; size_ and capacity are the caller's.
   void freeData()
   {
      ::operator delete[](static_cast<void*>(data));
      data = nullptr;
   }

private:
   // Refuses counts that an int cannot hold.
   static int checkedCount(long long n)
   {
      if (n > INT_MAX)
         throw COLerror("Vector too long: a vector may hold at most 2147483647 elements.", COL_ERROR_RUNTIME);
      return static_cast<int>(n);
   }

   // The largest of n, twice the capacity and 8, in 64 bits, clamped to INT_MAX.
   int grownCapacity(int n) const
   {
      long long c = n;
      long long twice = 2LL * capacity;
      if (twice > c)
         c = twice;
      if (c < 8)
         c = 8;
      if (c > INT_MAX)
         c = INT_MAX;
      return static_cast<int>(c);
   }

   static T* allocate(int c) { return static_cast<T*>(::operator new[](static_cast<size_t>(c) * sizeof(T))); }

   // Moves the live elements bytewise into pNew and takes it as the array.
   void adopt(T* pNew, int c)
   {
      if (size_ > 0)
         std::memcpy(static_cast<void*>(pNew), static_cast<const void*>(data), static_cast<size_t>(size_) * sizeof(T));
      freeData();
      data = pNew;
      capacity = c;
   }

   int size_;
   int capacity;
   T* data;
};

#undef COL_VECTOR_FILE

#endif
