#include "COL/COLstring.h"

#include <cctype>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "COL/COLassert.h"
#include "COL/COLerror.h"
#include "COL/COLsimpleBuffer.h"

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

// ---- String operations --------------------------------------------------------

namespace
{
// Count of characters from start that a part (start, count) of a text of length n covers.
unsigned partLength(unsigned n, unsigned start, unsigned count)
{
   if (start >= n)
      return 0;
   return count < n - start ? count : n - start;
}

// The part of the C text p that start and count choose, never past its terminator.
void clampedPart(const char* p, unsigned start, unsigned count, const char*& pPart, unsigned& PartLength)
{
   if (COLlengthWithLimit(p, start) < start)
   {
      pPart = p;
      PartLength = 0;
      return;
   }
   pPart = p + start;
   PartLength = COLlengthWithLimit(pPart, count);
}

// Puts a built text into place; the old block goes with the temporary.
void adopt(Str& Target, Str& Built)
{
   Target.swap(Built);
}

bool isBlankSpace(char c)
{
   return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

int fromSize(size_t n)
{
   if (n > static_cast<size_t>(INT_MAX) - 1)
      COLstringTooLong();
   return static_cast<int>(n);
}
}

unsigned COLstring::find(const COLstring& needle, unsigned start) const
{
   if (needle.isEmpty())
      return npos;
   return find_index(needle.c_str(), start);
}

unsigned COLstring::find_index(const char* needle, unsigned start) const
{
   if (!needle || start > size())
      return npos;
   const char* pText = c_str();
   const char* pFound = std::strstr(pText + start, needle);
   return pFound ? static_cast<unsigned>(pFound - pText) : npos;
}

unsigned COLstring::find_index(char c, unsigned start) const
{
   if (start > size())
      return npos;
   const char* pText = c_str();
   const char* pFound = std::strchr(pText + start, c);
   return pFound ? static_cast<unsigned>(pFound - pText) : npos;
}

unsigned COLstring::rfind(const COLstring& needle, unsigned start) const
{
   if (needle.isEmpty())
      return npos;
   return rfind_index(needle.c_str(), start);
}

unsigned COLstring::rfind_index(const char* needle, unsigned start) const
{
   if (!needle || !*needle)
      return npos;
   long long n = static_cast<long long>(std::strlen(needle));
   long long Length = size();
   long long i = start < size() ? static_cast<long long>(start) : Length - 1;
   const char* pText = c_str();
   for (; i >= 0; --i)
   {
      // The needle holds no NUL, so equal bytes mean the C text holds them too.
      if (i + n <= Length && pText[i] == needle[0] && std::memcmp(pText + i, needle, static_cast<size_t>(n)) == 0)
         return static_cast<unsigned>(i);
   }
   return npos;
}

unsigned COLstring::find_last_of(const COLstring& set, unsigned start) const
{
   if (isEmpty())
      return npos;
   // From start (or the last character) down to position 0; the terminator is never a match.
   long long i = start < size() ? static_cast<long long>(start) : static_cast<long long>(size()) - 1;
   const char* pText = c_str();
   const char* pSet = set.c_str();
   for (; i >= 0; --i)
   {
      if (pText[i] != '\0' && std::strchr(pSet, pText[i]))
         return static_cast<unsigned>(i);
   }
   return npos;
}

bool COLstring::isWhitespace() const
{
   const char* pText = c_str();
   for (unsigned i = 0, n = size(); i < n; ++i)
   {
      if (!isBlankSpace(pText[i]))
         return false;
   }
   return true;
}

COLstring& COLstring::replace(unsigned pos, unsigned count, const COLstring& source, unsigned sourceStart,
                              unsigned sourceCount)
{
   unsigned Length = size();
   if (pos > Length)
      return *this;
   unsigned SourcePart = partLength(source.size(), sourceStart, sourceCount);
   unsigned Tail = count < Length - pos ? Length - pos - count : 0;
   Str Result;
   Result.setCapacity(fromSize(static_cast<size_t>(pos) + SourcePart + Tail) + 1);
   Result.append(c_str(), static_cast<int>(pos));
   Result.append(source.c_str() + (SourcePart ? sourceStart : 0), static_cast<int>(SourcePart));
   Result.append(c_str() + (Length - Tail), static_cast<int>(Tail));
   adopt(m_Str, Result);
   return *this;
}

COLstring& COLstring::remove(unsigned pos, unsigned count)
{
   unsigned Length = size();
   if (pos > Length)
      return *this;
   char* pText = m_Str.data();
   unsigned Kept = pos;
   if (count < Length - pos)
   {
      unsigned Tail = Length - pos - count;
      std::memmove(pText + pos, pText + pos + count, Tail);
      Kept += Tail;
   }
   pText[Kept] = '\0';
   m_Str.overrideLength(static_cast<int>(Kept));
   return *this;
}

COLstring& COLstring::insert(unsigned pos, const char* p, unsigned start, unsigned count)
{
   if (isEmpty())
   {
      COLstring Part(p, start, count);
      adopt(m_Str, Part.m_Str);
      return *this;
   }
   if (!p)
      return *this;
   const char* pPart;
   unsigned PartLength;
   clampedPart(p, start, count, pPart, PartLength);
   unsigned Length = size();
   if (pos > Length)
      pos = Length;
   Str Result;
   Result.setCapacity(fromSize(static_cast<size_t>(Length) + PartLength) + 1);
   Result.append(c_str(), static_cast<int>(pos));
   Result.append(pPart, static_cast<int>(PartLength));
   Result.append(c_str() + pos, static_cast<int>(Length - pos));
   adopt(m_Str, Result);
   return *this;
}

COLstring& COLstring::prepend(const char* p, unsigned start, unsigned count)
{
   if (!p)
      return *this;
   // A start of npos puts the whole of p in front.
   if (start == npos)
      start = 0, count = npos;
   const char* pPart;
   unsigned PartLength;
   clampedPart(p, start, count, pPart, PartLength);
   Str Result;
   Result.setCapacity(fromSize(static_cast<size_t>(size()) + PartLength) + 1);
   Result.append(pPart, static_cast<int>(PartLength));
   Result.append(m_Str);
   adopt(m_Str, Result);
   return *this;
}

COLstring& COLstring::subChar(char from, char to)
{
   char* pText = m_Str.data();
   for (unsigned i = 0, n = size(); i < n; ++i)
   {
      if (pText[i] == from)
         pText[i] = to;
   }
   return *this;
}

COLstring& COLstring::stripAll(char c)
{
   m_Str.strip(c);
   return *this;
}

COLstring COLstring::strip(StripType type, char c) const
{
   unsigned Length = size();
   if (Length == 0)
      return COLstring();
   const char* pText = c_str();
   unsigned First = 0;
   if (type & STRIP_LEADING)
   {
      while (First < Length && pText[First] == c)
         ++First;
      if (First == Length)
         return COLstring();
   }
   unsigned Last = Length;
   if (type & STRIP_TRAILING)
   {
      while (Last > First && pText[Last - 1] == c)
         --Last;
   }
   return COLstring(*this, First, Last - First);
}

unsigned COLstring::substrreplace(const COLstring& from, const COLstring& to)
{
   unsigned Occurrences = 0;
   unsigned FromSize = from.size();
   for (unsigned Position = find(from, 0); Position != npos; Position = find(from, Position + FromSize))
      ++Occurrences;
   if (Occurrences == 0)
      return 0;

   long long NewLength = static_cast<long long>(size()) +
                         static_cast<long long>(Occurrences) * (static_cast<long long>(to.size()) - FromSize);
   fromSize(static_cast<size_t>(NewLength));
   COLstring Result(static_cast<unsigned>(NewLength), '\0');
   char* pOut = Result.m_Str.data();
   const char* pText = c_str();
   unsigned Source = 0;
   for (unsigned Position = find(from, 0); Position != npos; Position = find(from, Source))
   {
      std::memcpy(pOut, pText + Source, Position - Source);
      pOut += Position - Source;
      if (to.size() != 0)
         std::memcpy(pOut, to.c_str(), to.size());
      pOut += to.size();
      Source = Position + FromSize;
   }
   std::memcpy(pOut, pText + Source, size() - Source);
   adopt(m_Str, Result.m_Str);
   return Occurrences;
}

COLstring& COLstring::toUpperCase()
{
   char* pText = m_Str.data();
   for (unsigned i = 0, n = size(); i < n; ++i)
      pText[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(pText[i])));
   return *this;
}

COLstring& COLstring::toLowerCase()
{
   char* pText = m_Str.data();
   for (unsigned i = 0, n = size(); i < n; ++i)
      pText[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(pText[i])));
   return *this;
}

bool COLstring::split(COLstring& left, COLstring& right, const char* delimiter) const
{
   // An empty delimiter counts as no occurrence.
   unsigned Position = delimiter && *delimiter ? find_index(delimiter, 0) : npos;
   bool Found = Position != npos;
   COLstring Left(*this, 0, Found ? Position : npos);
   COLstring Right(*this, Found ? Position + static_cast<unsigned>(std::strlen(delimiter)) : size(), npos);
   adopt(left.m_Str, Left.m_Str);
   adopt(right.m_Str, Right.m_Str);
   return Found;
}

bool COLstring::rsplit(COLstring& left, COLstring& right, const char* delimiter) const
{
   // An empty delimiter counts as no occurrence (it would be found at every position).
   unsigned Last = npos;
   unsigned DelimiterLength = delimiter ? static_cast<unsigned>(std::strlen(delimiter)) : 0;
   if (DelimiterLength != 0)
   {
      for (unsigned Position = find_index(delimiter, 0); Position != npos;
           Position = find_index(delimiter, Position + DelimiterLength))
         Last = Position;
   }
   bool Found = Last != npos;
   COLstring Left(*this, 0, Found ? Last : 0);
   COLstring Right(*this, Found ? Last + DelimiterLength : 0, npos);
   adopt(left.m_Str, Left.m_Str);
   adopt(right.m_Str, Right.m_Str);
   return Found;
}

void COLstring::splitAtIndex(COLstring& left, COLstring& right, const unsigned i) const
{
   unsigned Index = i <= size() ? i : size();
   COLstring Left(*this, 0, Index);
   COLstring Right(*this, Index, npos);
   adopt(left.m_Str, Left.m_Str);
   adopt(right.m_Str, Right.m_Str);
}

COLstring::COLstring(const wchar_t* w)
{
   if (!w)
      return;
   size_t n = std::wcstombs(nullptr, w, 0);
   // A failed size query is a failed conversion: it reaches the check as it is.
   size_t newCount = n;
   if (n != static_cast<size_t>(-1))
   {
      m_Str.setCapacity(fromSize(n + 2) + 1);
      newCount = std::wcstombs(m_Str.data(), w, n + 2);
   }
   COL_PRE_AS(newCount < static_cast<size_t>(m_Str.getCapacity()), "newCount < m_Str.getCapacity()", 528);
   m_Str.overrideLength(static_cast<int>(newCount));
}

COLstring& COLstring::operator=(const wchar_t* w)
{
   if (!w)
   {
      m_Str.clear();
      return *this;
   }
   static const char* const Failure =
      "Unable to convert wide char string to multibyte string, locale may be incorrect.";
   size_t n = std::wcstombs(nullptr, w, 0);
   if (n == static_cast<size_t>(-1))
      COL_THROW(Failure, 549, COL_ERROR_RUNTIME);
   // Converted into a fresh string first, so a failure leaves this one as it was.
   COLstring Converted(static_cast<unsigned>(fromSize(n + 1)), '\0');
   if (std::wcstombs(Converted.m_Str.data(), w, n) == static_cast<size_t>(-1))
      COL_THROW(Failure, 556, COL_ERROR_RUNTIME);
   Converted.setSize(static_cast<unsigned>(n));
   adopt(m_Str, Converted.m_Str);
   return *this;
}

int COLstring::toWideCharacter(const char* s, COLsimpleBuffer& out)
{
   if (!s)
      return 0;
   size_t n = std::mbstowcs(nullptr, s, 0);
   if (n == static_cast<size_t>(-1))
      COL_THROW(COLstring("Unable to convert multibyte string to wide character, locale may be incorrect: ") + s,
                578, COL_ERROR_RUNTIME);
   uint64_t Bytes = (static_cast<uint64_t>(n) + 1) * sizeof(wchar_t);
   if (Bytes > 0xFFFFFFFFu)
      throw COLerror("Text too long to convert to wide characters.", COL_ERROR_RUNTIME);
   out.resize(static_cast<unsigned>(Bytes));
   std::memset(out.data(), 0, static_cast<size_t>(Bytes));
   if (std::mbstowcs(reinterpret_cast<wchar_t*>(out.data()), s, n) == static_cast<size_t>(-1))
      COL_THROW(COLstring("Unable to convert multibyte string to wide character, locale may be incorrect: ") + s,
                586, COL_ERROR_RUNTIME);
   return static_cast<int>(n);
}

// ---- Number text and free string functions --------------------------------------

namespace
{
template <typename T>
COLstring numberText(const char* Format, T Value)
{
   char Buffer[32];
   int n = std::snprintf(Buffer, sizeof(Buffer), Format, Value);
   return COLstring(Buffer, n);
}
}

COLstring COLintToString(int Value) { return numberText("%d", Value); }
COLstring COLint32ToString(int Value) { return numberText("%ld", static_cast<long>(Value)); }
COLstring COLuint32ToString(unsigned Value) { return numberText("%lu", static_cast<unsigned long>(Value)); }
COLstring COLint64ToString(long long Value) { return numberText("%lld", Value); }
COLstring COLuint64ToString(unsigned long long Value) { return numberText("%llu", Value); }

COLstring COLstripWhiteSpace(const COLstring& s, bool leading, bool trailing)
{
   const char* pText = s.c_str();
   unsigned First = 0;
   unsigned Last = s.size();
   if (leading)
   {
      while (First < Last && std::isspace(static_cast<unsigned char>(pText[First])))
         ++First;
   }
   if (trailing)
   {
      while (Last > First && std::isspace(static_cast<unsigned char>(pText[Last - 1])))
         --Last;
   }
   return COLstring(s, First, Last - First);
}

COLstring COLlowerCase(const COLstring& s)
{
   COLstring Result(s);
   Result.toLowerCase();
   return Result;
}

COLstring COLupperCase(const COLstring& s)
{
   COLstring Result(s);
   Result.toUpperCase();
   return Result;
}

bool COLstringHasPrefix(const COLstring& s, const COLstring& prefix)
{
   return s.size() >= prefix.size() &&
          (prefix.size() == 0 || std::memcmp(s.c_str(), prefix.c_str(), prefix.size()) == 0);
}

COLstring COLstringCutPrefix(const COLstring& String, const COLstring& Prefix)
{
   COL_PRE(String.size() >= Prefix.size() && String.substr(0, Prefix.size()) == Prefix, 1356);
   return String.substr(Prefix.size(), COLstring::npos);
}
