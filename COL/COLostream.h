#ifndef COL_COLOSTREAM_H
#define COL_COLOSTREAM_H

#include "COL/COLsink.h"
#include "COL/COLstring.h"

class COLostreamPrivate;

// printf formats of the number output, per type, decimal and hexadecimal.
class NumberFormats
{
public:
   enum DecimalNumberFormatType
   {
      Int = 0,
      Unsigned = 1,
      Short = 2,
      UnsignedShort = 3,
      LongLong = 4,
      UnsignedLongLong = 5,
      Float = 6,
      Double = 7,
      CountOfType = 8
   };

   virtual ~NumberFormats() {}
   // The one table; never destroyed, so streams may print numbers during exit.
   static const NumberFormats& instance();
   const char* format(DecimalNumberFormatType Type, bool Hexadecimal) const
   {
      return Formats[Type][Hexadecimal ? 1 : 0];
   }

private:
   NumberFormats();
   const char* Formats[CountOfType][2];
};

// Formatting output stream over a COLsink, which it may own.
class COLostream
{
public:
   enum ENumberBase
   {
      Decimal = 10,
      Hexadecimal = 16
   };

   explicit COLostream(COLsink& Sink);
   COLostream(COLsink* pSink, bool Owner);
   virtual ~COLostream();
   virtual void setfill(unsigned) {}

   COLostream(const COLostream&) = delete;
   COLostream& operator=(const COLostream&) = delete;

   COLsink* sink() const;
   bool isSinkOwner() const;
   COLsink* setSink(COLsink* pSink, bool Owner);
   COLostream& write(const void* Data, int Count);

   COLostream& operator<<(const char* p);
   COLostream& operator<<(const COLstring& s);
   COLostream& operator<<(char c);
   COLostream& operator<<(unsigned char c);
   COLostream& operator<<(bool b);
   COLostream& operator<<(const void* p);
   COLostream& operator<<(int Value);
   COLostream& operator<<(unsigned Value);
   COLostream& operator<<(short Value);
   COLostream& operator<<(unsigned short Value);
   COLostream& operator<<(long Value) { return *this << static_cast<long long>(Value); }
   COLostream& operator<<(unsigned long Value) { return *this << static_cast<unsigned long long>(Value); }
   COLostream& operator<<(long long Value);
   COLostream& operator<<(unsigned long long Value);
   COLostream& operator<<(float Value);
   COLostream& operator<<(double Value);
   COLostream& operator<<(COLostream& (*pManipulator)(COLostream&)) { return pManipulator(*this); }
   COLostream& operator<<(COLostream& (*)(COLostream&, int)) { return *this; }

   COLostream& newline();
   COLostream& flush();
   void setNewLine(const char* p);
   const char* getNewLine() const;
   void setIndentContent(const COLstring& Content);
   const COLstring& indentContent() const;
   void indent();
   void unindent();
   void resetIndent() { setCountOfIndent(0); }
   void setCountOfIndent(unsigned Count);
   unsigned countOfIndent() const;
   ENumberBase numberBase() const;
   void setNumberBase(ENumberBase Base);

private:
   COLostreamPrivate* pMember;
};

inline COLostream& operator<<(COLostream& Stream, const COLliteral& l)
{
   return Stream.write(l.text, static_cast<int>(l.length));
}

inline COLostream& newline(COLostream& Stream) { return Stream.newline(); }
inline COLostream& flush(COLostream& Stream) { return Stream.flush(); }
COLostream& hex(COLostream& Stream);
COLostream& decimal(COLostream& Stream);
COLostream& indent(COLostream& Stream);
COLostream& unindent(COLostream& Stream);
COLostream& reset_indent(COLostream& Stream);

// One-shot manipulators made by setfill and set_indent.
class COLostreamManip
{
public:
   virtual ~COLostreamManip() {}
   virtual void apply(COLostream& Stream) const = 0;
   virtual void unused() const {}
};

template <class T> class COLostreamManip1 : public COLostreamManip
{
public:
   typedef void (*FunctionType)(COLostream&, const T&);
   COLostreamManip1(FunctionType pFunction, const T& Value) : pFunction(pFunction), Value(Value) {}
   void apply(COLostream& Stream) const override { pFunction(Stream, Value); }

private:
   FunctionType pFunction;
   T Value;
};

void __set_indent(COLostream& Stream, const COLstring& Content);
void __setfill(COLostream& Stream, const char& c);
COLostreamManip* set_indent(const COLstring& Content);
COLostreamManip* setfill(char c);

// Applies a manipulator object and deletes it.
COLostream& operator<<(COLostream& Stream, COLostreamManip* pManipulator);

extern COLostream COLcerr;
extern COLostream COLcout;
extern COLostream COLclog;

#endif
