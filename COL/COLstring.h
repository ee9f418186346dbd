#ifndef COL_COLSTRING_H
#define COL_COLSTRING_H

#include "COL/COLsink.h"
#include "COL/COLliteral.h"
#include "COL/Str.h"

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

   // The character store; for the library's own string operations.
   Str& store() { return m_Str; }
   const Str& store() const { return m_Str; }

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

#endif
