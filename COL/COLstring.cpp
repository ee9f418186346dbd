#include "COL/COLstring.h"

#include <climits>
#include <cstdint>
#include <cstdio>

#include "COL/COLassert.h"
#include "COL/COLerror.h"

// ---- Str --------------------------------------------------------------------

void COLstringTooLong()
{
   throw COLerror("String too long: a text may hold at most 2147483646 characters.", COL_ERROR_RUNTIME);
}

namespace
{
// Room for n characters plus the terminator, refused past INT_MAX.
int capacityFor(long long n)
{
   if (n + 1 > INT_MAX)
      COLstringTooLong();
   return static_cast<int>(n + 1);
}
}

Str::Str(const char* p)
{
   init();
   if (p && *p)
   {
      size_t n = std::strlen(p);
      int Need = capacityFor(static_cast<long long>(n));
      setCapacity(Need);
      std::memcpy(data(), p, n + 1);
      Length = Need - 1;
   }
}

Str::Str(const char* p, int n)
{
   init();
   if (p && n > 0)
   {
      setCapacity(capacityFor(n));
      std::memcpy(data(), p, static_cast<size_t>(n));
      data()[n] = '\0';
      Length = n;
   }
}

Str::Str(const Str& s)
{
   if (s.isSmall())
   {
      Length = s.Length;
      Capacity = InlineCapacity;
      std::memcpy(Store.Buffer, s.Store.Buffer, sizeof(Store.Buffer));
      return;
   }
   init();
   if (s.Length > 0)
   {
      setCapacity(s.Length + 1);
      std::memcpy(data(), s.data(), static_cast<size_t>(s.Length));
      data()[s.Length] = '\0';
      Length = s.Length;
   }
}

Str& Str::operator=(const Str& s)
{
   if (&s == this)
      return *this;
   Length = 0;
   setCapacity(s.Length + 1);
   Length = s.Length;
   std::memcpy(data(), s.data(), static_cast<size_t>(s.Length) + 1);
   return *this;
}

Str& Str::operator=(const char* p)
{
   if (!p || !*p)
   {
      clear();
      return *this;
   }
   size_t n = std::strlen(p);
   int Need = capacityFor(static_cast<long long>(n));
   // p may point into this text: setCapacity copies only Length characters, so
   // keep them until the move below.
   if (p >= data() && p < data() + Capacity)
   {
      std::memmove(data(), p, n + 1);
      Length = Need - 1;
      return *this;
   }
   Length = 0;
   setCapacity(Need);
   Length = Need - 1;
   std::memmove(data(), p, n + 1);
   return *this;
}

void Str::setCapacity(int n)
{
   if (Capacity >= n)
      return;
   long long NewCapacity = n;
   if (NewCapacity < 2LL * Capacity)
      NewCapacity = 2LL * Capacity;
   if (NewCapacity > INT_MAX)
      NewCapacity = INT_MAX;
   char* pBlock = new char[static_cast<size_t>(NewCapacity)];
   if (Length > 0)
      std::memcpy(pBlock, data(), static_cast<size_t>(Length));
   if (!isSmall())
      delete[] Store.pHeap;
   Store.pHeap = pBlock;
   Capacity = static_cast<int>(NewCapacity);
   pBlock[Length] = '\0';
}

void Str::zero()
{
   if (!isSmall())
      delete[] Store.pHeap;
   init();
}

void Str::swap(Str& other)
{
   if (&other == this)
      return;
   Str Temporary;
   std::memcpy(static_cast<void*>(&Temporary), &other, sizeof(Str));
   std::memcpy(static_cast<void*>(&other), this, sizeof(Str));
   std::memcpy(static_cast<void*>(this), &Temporary, sizeof(Str));
   Temporary.init(); // Its bytes now belong to *this.
}

Str& Str::append(char c)
{
   long long NewLength = static_cast<long long>(Length) + 1;
   setCapacity(capacityFor(NewLength));
   data()[Length] = c;
   Length = static_cast<int>(NewLength);
   data()[Length] = '\0';
   return *this;
}

Str& Str::append(const char* p)
{
   if (!p || !*p)
      return *this;
   size_t n = std::strlen(p);
   if (n > static_cast<size_t>(INT_MAX))
      COLstringTooLong();
   return append(p, static_cast<int>(n));
}

Str& Str::append(const char* p, int n)
{
   if (!p || n < 1)
      return *this;
   const char* pStart = data();
   if (p >= pStart && p < pStart + Length)
   {
      // Part of this very text: the block may move while growing.
      Str Temporary(*this);
      Temporary.append(p, n);
      swap(Temporary);
      return *this;
   }
   long long NewLength = static_cast<long long>(Length) + n;
   setCapacity(capacityFor(NewLength));
   std::memcpy(data() + Length, p, static_cast<size_t>(n));
   Length = static_cast<int>(NewLength);
   data()[Length] = '\0';
   return *this;
}

Str Str::substr(int start) const
{
   if (start >= Length)
      return Str();
   if (start < 0)
      start = 0;
   return Str(data() + start, Length - start);
}

Str Str::substr(int start, int count) const
{
   if (start < Length && count > 0)
   {
      if (start < 0)
         start = 0;
      if (static_cast<long long>(start) + count < Length)
         return Str(data() + start, count);
      return Str(data() + start, Length - start);
   }
   return Str();
}

Str Str::operator+(const Str& s) const
{
   Str Result(*this);
   Result.append(s);
   return Result;
}

Str Str::operator+(const char* p) const
{
   Str Result(*this);
   Result.append(p);
   return Result;
}

namespace
{
// Text of a double: whole numbers within 32 bits as integers, others with six decimals.
int formatDouble(char* Buffer, size_t Size, double Value)
{
   if (Value >= INT_MIN && Value <= INT_MAX && Value == static_cast<double>(static_cast<int>(Value)))
      return std::snprintf(Buffer, Size, "%ld", static_cast<long>(static_cast<int>(Value)));
   return std::snprintf(Buffer, Size, "%f", Value);
}

Str doubleText(double Value)
{
   char Buffer[512];
   int n = formatDouble(Buffer, sizeof(Buffer), Value);
   return Str(Buffer, n);
}

Str intText(int Value)
{
   char Buffer[16];
   int n = std::snprintf(Buffer, sizeof(Buffer), "%d", Value);
   return Str(Buffer, n);
}
}

Str Str::operator+(int Value) const { return *this + intText(Value); }
Str Str::operator+(double Value) const { return *this + doubleText(Value); }
Str operator+(int Value, const Str& s) { return intText(Value) + s; }
Str operator+(double Value, const Str& s) { return doubleText(Value) + s; }

void Str::strip(char c)
{
   char* p = data();
   int Kept = 0;
   for (int i = 0; i < Length && p[i] != '\0'; ++i)
   {
      if (p[i] != c)
         p[Kept++] = p[i];
   }
   p[Kept] = '\0';
   Length = Kept;
}

char* Str::releaseHeap()
{
   if (isSmall())
      return nullptr;
   char* pBlock = Store.pHeap;
   init();
   return pBlock;
}

bool Str::setHeap(char* block, unsigned capacity, unsigned length)
{
   delete[] releaseHeap();
   if (capacity > static_cast<unsigned>(INT_MAX))
      COLstringTooLong();
   if (length >= capacity)
      length = capacity ? capacity - 1 : 0;
   if (capacity <= InlineCapacity)
   {
      if (capacity == 0)
         length = 0;
      else
         std::memcpy(Store.Buffer, block, capacity);
      Length = static_cast<int>(length);
      Store.Buffer[Length] = '\0';
      return false;
   }
   Store.pHeap = block;
   Capacity = static_cast<int>(capacity);
   Length = static_cast<int>(length);
   block[Length] = '\0';
   return true;
}

// ---- COLstring ----------------------------------------------------------------

unsigned COLlengthWithLimit(const char* p, unsigned limit)
{
   const void* pEnd = std::memchr(p, '\0', limit);
   return pEnd ? static_cast<unsigned>(static_cast<const char*>(pEnd) - p) : limit;
}

COLstring::COLstring(unsigned n, char c)
{
   unsigned InitialSize = n;
   // n of 0x7FFFFFFF or more gives no positive capacity, so nothing grows and the check fails.
   m_Str.setCapacity(static_cast<int>(InitialSize + 1u));
   COL_PRE_AS(static_cast<unsigned>(m_Str.getCapacity()) >= InitialSize, "m_Str.getCapacity() >= InitialSize",
              494);
   std::memset(m_Str.data(), c, InitialSize);
   m_Str.data()[InitialSize] = '\0';
   m_Str.overrideLength(static_cast<int>(InitialSize));
}

COLstring::COLstring(unsigned n, const char*)
{
   if (n < 0x7FFFFFFFu)
      m_Str.setCapacity(static_cast<int>(n + 1));
}

COLstring::COLstring(const COLstring& s, unsigned start, unsigned count) : COLsink()
{
   unsigned Length = s.size();
   if (Length == 0)
      return;
   if (start == 0 && count >= Length)
   {
      m_Str = s.m_Str;
      return;
   }
   if (start >= Length)
      return;
   if (count == npos || count > Length - start)
      count = Length - start;
   appendCounted(s.data() + start, count);
}

COLstring::COLstring(const char* p, unsigned StartIndex, unsigned count)
{
   if (!p)
      return;
   unsigned SourceLength;
   if (count == npos)
   {
      size_t n = std::strlen(p);
      if (n > static_cast<size_t>(INT_MAX) - 1)
         COLstringTooLong();
      SourceLength = static_cast<unsigned>(n);
   }
   else
   {
      // The limit saturates instead of wrapping, so a huge count still reads only what is there.
      unsigned long long Limit = static_cast<unsigned long long>(StartIndex) + count;
      SourceLength = COLlengthWithLimit(p, Limit > 0xFFFFFFFFull ? 0xFFFFFFFFu : static_cast<unsigned>(Limit));
   }
   COL_PRE(StartIndex <= SourceLength, 477);
   if (count == npos || count > SourceLength - StartIndex)
      count = SourceLength - StartIndex;
   appendCounted(p + StartIndex, count);
}

COLstring::~COLstring() {}

COLstring& COLstring::assign(unsigned n, char c)
{
   *this = COLstring(n, c);
   return *this;
}

void COLstring::appendCounted(const char* p, unsigned count)
{
   if (count > static_cast<unsigned>(INT_MAX))
      COLstringTooLong();
   m_Str.append(p, static_cast<int>(count));
}

COLstring& COLstring::append(const char* p, unsigned start, unsigned count)
{
   if (!p)
      return *this;
   if (count == npos)
   {
      size_t n = std::strlen(p + start);
      if (n > static_cast<size_t>(INT_MAX))
         COLstringTooLong();
      count = static_cast<unsigned>(n);
   }
   appendCounted(p + start, count);
   return *this;
}

COLstring& COLstring::operator+=(const char* SourceString)
{
   COL_PRE(SourceString != NULL, 595);
   m_Str.append(SourceString);
   return *this;
}

unsigned COLstring::write(const void* p, unsigned n)
{
   appendCounted(static_cast<const char*>(p), n);
   return n;
}

char& COLstring::operator[](unsigned CharIndex)
{
   COL_PRE_AS(CharIndex < static_cast<unsigned>(m_Str.length()), "CharIndex < m_Str.length()", 345);
   return m_Str.data()[CharIndex];
}

void COLstring::setSize(unsigned NewSize)
{
   COL_PRE_AS(NewSize < static_cast<unsigned>(m_Str.getCapacity()), "NewSize < m_Str.getCapacity()", 634);
   m_Str.data()[NewSize] = '\0';
   m_Str.overrideLength(static_cast<int>(NewSize));
}

int COLstring::compare(const char* ComparisonString) const
{
   COL_PRE(NULL != ComparisonString, 842);
   return std::strcmp(c_str(), ComparisonString);
}

COLstring operator+(const COLstring& a, const char* p)
{
   COLstring Result(a);
   Result += p;
   return Result;
}

COLstring operator+(const char* p, const COLstring& b)
{
   COLstring Result(p);
   Result.append(b);
   return Result;
}

COLstring operator+(const COLstring& a, char c)
{
   COLstring Result(a);
   Result.append(c);
   return Result;
}

COLstring operator+(char c, const COLstring& b)
{
   COLstring Result(c);
   Result.append(b);
   return Result;
}
