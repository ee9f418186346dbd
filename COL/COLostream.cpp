#include "COL/COLostream.h"

#include <cstdint>
#include <cstdio>

#include "COL/COLassert.h"
#include "COL/COLerror.h"
#include "COL/COLsinkFileHandle.h"

class COLostreamPrivate
{
public:
   enum
   {
      BufferSize = 100
   };

   COLostreamPrivate(COLsink* pSink, bool Owner) : pSink(pSink), SinkOwner(Owner) {}

   void updateNewLine()
   {
      CurrentNewLine = NewLineString;
      for (unsigned i = 0; i < CountOfIndent; ++i)
         CurrentNewLine.append(IndentContent);
   }

   const char* numberFormat(NumberFormats::DecimalNumberFormatType Type) const
   {
      return NumberFormats::instance().format(Type, NumberBase == COLostream::Hexadecimal);
   }

   COLostream::ENumberBase NumberBase = COLostream::Decimal;
   COLsink* pSink;
   COLstring NewLineString = "\n";
   COLstring IndentContent = "   ";
   COLstring CurrentNewLine = "\n";
   unsigned CountOfIndent = 0;
   bool SinkOwner;
};

NumberFormats::NumberFormats()
   : Formats{ { "%i", "%X" },     { "%u", "%X" },     { "%hi", "%hX" }, { "%hu", "%hX" },
              { "%lli", "%llX" }, { "%llu", "%llX" }, { "%f", "%f" },   { "%f", "%f" } }
{
}

const NumberFormats& NumberFormats::instance()
{
   static const NumberFormats* pInstance = new NumberFormats;
   return *pInstance;
}

COLostream::COLostream(COLsink& Sink) : pMember(new COLostreamPrivate(&Sink, false)) {}

COLostream::COLostream(COLsink* pSink, bool Owner) : pMember(new COLostreamPrivate(pSink, Owner)) {}

COLostream::~COLostream()
{
   if (pMember->SinkOwner && pMember->pSink)
      delete pMember->pSink;
   delete pMember;
}

COLsink* COLostream::sink() const { return pMember->pSink; }
bool COLostream::isSinkOwner() const { return pMember->SinkOwner; }

COLsink* COLostream::setSink(COLsink* pSink, bool Owner)
{
   COL_PRE(pSink != NULL, 293);
   // Handing the stream its own sink again only changes ownership.
   if (pMember->SinkOwner && pMember->pSink && pMember->pSink != pSink)
      delete pMember->pSink;
   pMember->pSink = pSink;
   pMember->SinkOwner = Owner;
   return pSink;
}

COLostream& COLostream::write(const void* Data, int Count)
{
   pMember->pSink->write(Data, static_cast<unsigned>(Count));
   return *this;
}

COLostream& COLostream::operator<<(const char* p)
{
   if (p)
      pMember->pSink->write(p, static_cast<unsigned>(std::strlen(p)));
   return *this;
}

COLostream& COLostream::operator<<(const COLstring& s)
{
   pMember->pSink->write(s.data(), s.size());
   return *this;
}

COLostream& COLostream::operator<<(char c)
{
   pMember->pSink->write(&c, 1);
   return *this;
}

COLostream& COLostream::operator<<(unsigned char c)
{
   pMember->pSink->write(&c, 1);
   return *this;
}

COLostream& COLostream::operator<<(bool b)
{
   if (b)
      pMember->pSink->write("True", 4);
   else
      pMember->pSink->write("False", 5);
   return *this;
}

COLostream& COLostream::operator<<(const void* p)
{
   char CharBuffer[32];
   int CountOfChar =
      std::snprintf(CharBuffer, sizeof(CharBuffer), "0x%llx", static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(p)));
   pMember->pSink->write(CharBuffer, static_cast<unsigned>(CountOfChar));
   return *this;
}

namespace
{
// Formats into a buffer of the caller's stack: the global streams are written from
// several threads.
template <class T>
void writeNumber(COLostreamPrivate& Member, NumberFormats::DecimalNumberFormatType Type, T Value, unsigned Line)
{
   char CharBuffer[COLostreamPrivate::BufferSize];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
   int CountOfChar = std::snprintf(CharBuffer, sizeof(CharBuffer), Member.numberFormat(Type), Value);
#pragma GCC diagnostic pop
   COL_PRE(CountOfChar < COLostreamPrivate::BufferSize, Line);
   Member.pSink->write(CharBuffer, static_cast<unsigned>(CountOfChar));
}
}

COLostream& COLostream::operator<<(int Value)
{
   writeNumber(*pMember, NumberFormats::Int, Value, 360);
   return *this;
}

COLostream& COLostream::operator<<(unsigned Value)
{
   writeNumber(*pMember, NumberFormats::Unsigned, Value, 368);
   return *this;
}

COLostream& COLostream::operator<<(short Value)
{
   writeNumber(*pMember, NumberFormats::Short, static_cast<int>(Value), 376);
   return *this;
}

COLostream& COLostream::operator<<(unsigned short Value)
{
   writeNumber(*pMember, NumberFormats::UnsignedShort, static_cast<unsigned>(Value), 384);
   return *this;
}

COLostream& COLostream::operator<<(long long Value)
{
   writeNumber(*pMember, NumberFormats::LongLong, Value, 392);
   return *this;
}

COLostream& COLostream::operator<<(unsigned long long Value)
{
   writeNumber(*pMember, NumberFormats::UnsignedLongLong, Value, 400);
   return *this;
}

COLostream& COLostream::operator<<(float Value)
{
   writeNumber(*pMember, NumberFormats::Float, static_cast<double>(Value), 408);
   return *this;
}

COLostream& COLostream::operator<<(double Value)
{
   char CharBuffer[512];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
   int CountOfChar = std::snprintf(CharBuffer, sizeof(CharBuffer), pMember->numberFormat(NumberFormats::Double), Value);
#pragma GCC diagnostic pop
   COL_PRE_AS(CountOfChar < static_cast<int>(sizeof(CharBuffer)), "CountOfChar < sizeof(CharBuffer)", 417);
   pMember->pSink->write(CharBuffer, static_cast<unsigned>(CountOfChar));
   return *this;
}

COLostream& COLostream::newline()
{
   pMember->pSink->write(pMember->CurrentNewLine.data(), pMember->CurrentNewLine.size());
   return *this;
}

COLostream& COLostream::flush()
{
   pMember->pSink->flush();
   return *this;
}

void COLostream::setNewLine(const char* p)
{
   pMember->NewLineString = p;
   pMember->updateNewLine();
}

const char* COLostream::getNewLine() const { return pMember->NewLineString.c_str(); }

void COLostream::setIndentContent(const COLstring& Content)
{
   pMember->IndentContent = Content;
   pMember->updateNewLine();
}

const COLstring& COLostream::indentContent() const { return pMember->IndentContent; }

void COLostream::indent()
{
   ++pMember->CountOfIndent;
   pMember->updateNewLine();
}

void COLostream::unindent()
{
   if (pMember->CountOfIndent > 0)
      --pMember->CountOfIndent;
   pMember->updateNewLine();
}

void COLostream::setCountOfIndent(unsigned Count)
{
   pMember->CountOfIndent = Count;
   pMember->updateNewLine();
}

unsigned COLostream::countOfIndent() const { return pMember->CountOfIndent; }
COLostream::ENumberBase COLostream::numberBase() const { return pMember->NumberBase; }
void COLostream::setNumberBase(ENumberBase Base) { pMember->NumberBase = Base; }

COLostream& hex(COLostream& Stream)
{
   Stream.setNumberBase(COLostream::Hexadecimal);
   return Stream;
}

COLostream& decimal(COLostream& Stream)
{
   Stream.setNumberBase(COLostream::Decimal);
   return Stream;
}

COLostream& indent(COLostream& Stream)
{
   Stream.indent();
   return Stream;
}

COLostream& unindent(COLostream& Stream)
{
   Stream.unindent();
   return Stream;
}

COLostream& reset_indent(COLostream& Stream)
{
   Stream.resetIndent();
   return Stream;
}

void __set_indent(COLostream& Stream, const COLstring& Content) { Stream.setIndentContent(Content); }
void __setfill(COLostream& Stream, const char& c) { Stream.setfill(static_cast<unsigned char>(c)); }

COLostreamManip* set_indent(const COLstring& Content)
{
   return new COLostreamManip1<COLstring>(__set_indent, Content);
}

COLostreamManip* setfill(char c) { return new COLostreamManip1<char>(__setfill, c); }

COLostream& operator<<(COLostream& Stream, COLostreamManip* pManipulator)
{
   if (pManipulator)
   {
      pManipulator->apply(Stream);
      delete pManipulator;
   }
   return Stream;
}

// The global streams are built before any other static object of the programs (only a
// program's own output sink, which must outlive them, comes earlier) and so stay usable
// until the exit destructors of the other units have run.
COLostream COLcerr __attribute__((init_priority(200)))(new COLsinkStandardErr, true);
COLostream COLcout __attribute__((init_priority(200)))(new COLsinkStandardOut, true);
COLostream COLclog __attribute__((init_priority(200)))(new COLsinkStandardOut, true);
