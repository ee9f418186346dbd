#ifndef COL_STR_H
#define COL_STR_H

#include <cstring>

// Character store behind COLstring. Texts of up to 15 characters live inline.
// The store never points into itself, so it can be moved by a byte copy.
class Str
{
public:
   enum { InlineCapacity = 16 };

   Str() { init(); }
   Str(const char* p);
   Str(const char* p, int n);
   Str(char c)
   {
      Length = c ? 1 : 0;
      Capacity = InlineCapacity;
      std::memset(Store.Buffer, 0, sizeof(Store.Buffer));
      Store.Buffer[0] = c;
   }
   Str(const Str& s);
   ~Str()
   {
      if (!isSmall())
         delete[] Store.pHeap;
   }

   Str& operator=(const Str& s);
   Str& operator=(const char* p);

   void init()
   {
      Length = 0;
      Capacity = InlineCapacity;
      Store.Buffer[0] = '\0';
   }

   void setCapacity(int n);
   void overrideLength(int n)
   {
      if (n >= 0 && n < Capacity)
         Length = n;
   }
   void clear()
   {
      data()[0] = '\0';
      Length = 0;
   }
   void zero();
   void swap(Str& other);

   int length() const { return Length; }
   int getCapacity() const { return Capacity; }
   bool isSmall() const { return Capacity < 17; }
   char* data() { return isSmall() ? Store.Buffer : Store.pHeap; }
   const char* data() const { return isSmall() ? Store.Buffer : Store.pHeap; }
   const char* c_str() const { return data(); }

   Str& append(char c);
   Str& append(const char* p);
   Str& append(const char* p, int n);
   Str& append(const Str& s) { return append(s.data(), s.Length); }
   Str& set(const char* p, int n)
   {
      clear();
      return append(p, n);
   }

   Str substr(int start) const;
   Str substring(int start) const { return substr(start); }
   Str substr(int start, int count) const;
   Str substring(int start, int count) const { return substr(start, count); }

   bool operator==(const Str& s) const { return std::strcmp(c_str(), s.c_str()) == 0; }
   bool operator==(const char* p) const { return std::strcmp(c_str(), p) == 0; }
   int cmp(const char* p) const { return std::strcmp(c_str(), p); }
   static int cmp(const char* a, const char* b) { return std::strcmp(a, b); }

   Str operator+(const Str& s) const;
   Str operator+(const char* p) const;
   Str operator+(int value) const;
   Str operator+(double value) const;

   void strip(char c);
   char* releaseHeap();
   bool setHeap(char* block, unsigned capacity, unsigned length);

private:
   int Length;
   int Capacity;
   union
   {
      char Buffer[InlineCapacity];
      char* pHeap;
   } Store;
};

Str operator+(int value, const Str& s);
Str operator+(double value, const Str& s);

// Raises the error for a text that would pass the 32-bit length limit.
[[noreturn]] void COLstringTooLong();

#endif
