#ifndef COL_COLSTRING_H
#define COL_COLSTRING_H

#include "COL/COLsink.h"
#include "COL/COLliteral.h"
#include "COL/Str.h"

#include <cstddef>

class COLsimpleBuffer;

// Counts the characters of p before its terminator, looking no further than limit.
unsigned COLlengthWithLimit(const char* p, unsigned limit);

// The byte-string value of the system. Writing to it appends, so a COLostream over
// a COLstring builds a message.
class COLstring : public COLsink
{
public:
   enum : unsigned { npos = 0xFFFFFFFFu };

   COLstring() {}
   COLstring(const char* p) : m_Str(p) {}
   COLstring(const char* p, int n) : m_Str(p, n) {}
   COLstring(char c) : m_Str(c) {}
   COLstring(const COLstring& s) : COLsink(), m_Str(s.m_Str) {}
   COLstring(unsigned n, char c);
   COLstring(unsigned n, const char* p);
   COLstring(const COLstring& s, unsigned start, unsigned count);
   COLstring(const char* p, unsigned start, unsigned count);
   ~COLstring() override;

   COLstring& operator=(const COLstring& s)
   {
      m_Str = s.m_Str;
      return *this;
   }
   COLstring& operator=(const char* p)
   {
      m_Str = p;
      return *this;
   }
   COLstring& assign(unsigned n, char c);

   COLstring& append(char c)
   {
      m_Str.append(c);
      return *this;
   }
   COLstring& append(const COLstring& s)
   {
      m_Str.append(s.m_Str);
      return *this;
   }
   COLstring& append(const char* p, unsigned start, unsigned count);
   COLstring& operator+=(const char* p);
   COLstring& operator+=(const COLliteral& l)
   {
      appendCounted(l.text, l.length);
      return *this;
   }

   unsigned write(const void* p, unsigned n) override;

   char& operator[](unsigned CharIndex);
   char operator[](unsigned i) const { return c_str()[i]; }

   unsigned size() const { return static_cast<unsigned>(m_Str.length()); }
   bool isEmpty() const { return m_Str.length() == 0; }
   const char* c_str() const
   {
      const char* p = m_Str.c_str();
      return p ? p : "";
   }
   char* data() { return m_Str.data(); }
   const char* data() const { return m_Str.data(); }
   void setCapacity(int n) { m_Str.setCapacity(n); }
   int getCapacity() const { return m_Str.getCapacity(); }
   void setSize(unsigned NewSize);
   void clear() { m_Str.clear(); }

   int compare(const char* ComparisonString) const;
   int compare(const COLstring& s) const { return std::strcmp(c_str(), s.c_str()); }
   bool operator==(const COLstring& s) const { return compare(s) == 0; }
   bool operator!=(const COLstring& s) const { return compare(s) != 0; }
   bool operator==(const char* p) const { return compare(p) == 0; }

   // ---- Search (positions count from 0; npos when nothing is found) ----
   unsigned find(const COLstring& needle, unsigned start = 0) const;
   unsigned find(char c, unsigned start = 0) const { return find_index(c, start); }
   unsigned find_index(const char* needle, unsigned start = 0) const;
   unsigned find_index(char c, unsigned start = 0) const;
   // The last occurrence that begins at or before start; it may reach past start.
   unsigned rfind(const COLstring& needle, unsigned start) const;
   unsigned rfind(const COLstring& needle) const { return rfind(needle, size()); }
   unsigned rfind_index(const char* needle, unsigned start) const;
   // The last position at or before start whose character occurs in set.
   unsigned find_last_of(const COLstring& set, unsigned start = npos) const;
   // True when every character is a blank, line feed, carriage return or tab.
   bool isWhitespace() const;

   // ---- Edits (in place; source parts are clamped to the characters really there) ----
   COLstring& replace(unsigned pos, unsigned count, const COLstring& source, unsigned sourceStart,
                      unsigned sourceCount);
   COLstring& remove(unsigned pos, unsigned count);
   COLstring& insert(unsigned pos, const char* p, unsigned start, unsigned count);
   COLstring& prepend(const char* p, unsigned start, unsigned count);
   COLstring& subChar(char from, char to);
   COLstring& stripAll(char c);

   enum StripType
   {
      STRIP_LEADING = 1,
      STRIP_TRAILING = 2,
      STRIP_BOTH = 3
   };
   COLstring strip(StripType type, char c) const;
   COLstring substr(unsigned start, unsigned count) const { return COLstring(*this, start, count); }
   // Replaces every occurrence of from, left to right without overlap; returns how many.
   unsigned substrreplace(const COLstring& from, const COLstring& to);
   COLstring& toUpperCase();
   COLstring& toLowerCase();

   // ---- Splitting (the string itself is not changed) ----
   bool split(COLstring& left, COLstring& right, const char* delimiter) const;
   bool rsplit(COLstring& left, COLstring& right, const char* delimiter) const;
   void splitAtIndex(COLstring& left, COLstring& right, const unsigned i) const;

   // ---- Wide characters, in the C library's current locale ----
   COLstring(const wchar_t* w);
   COLstring(std::nullptr_t) {}
   COLstring& operator=(const wchar_t* w);
   COLstring& operator=(std::nullptr_t)
   {
      m_Str.clear();
      return *this;
   }
   // Converts s into out as NUL-terminated wide characters; returns their count.
   static int toWideCharacter(const char* s, COLsimpleBuffer& out);

private:
   // Appends count bytes as they are; refuses a text past the 32-bit length limit.
   void appendCounted(const char* p, unsigned count);

   Str m_Str;
};

COLstring operator+(const COLstring& a, const char* p);
inline COLstring operator+(const COLstring& a, const COLstring& b) { return a + b.c_str(); }
COLstring operator+(const char* p, const COLstring& b);
COLstring operator+(const COLstring& a, char c);
COLstring operator+(char c, const COLstring& b);

COLstring COLintToString(int Value);
COLstring COLint32ToString(int Value);
COLstring COLuint32ToString(unsigned Value);
COLstring COLint64ToString(long long Value);
COLstring COLuint64ToString(unsigned long long Value);
// A copy of s without the white space at its start and/or end.
COLstring COLstripWhiteSpace(const COLstring& s, bool leading, bool trailing);
COLstring COLlowerCase(const COLstring& s);
COLstring COLupperCase(const COLstring& s);
bool COLstringHasPrefix(const COLstring& s, const COLstring& prefix);
// s without prefix; a failed check when s does not start with it.
COLstring COLstringCutPrefix(const COLstring& String, const COLstring& Prefix);

#endif
