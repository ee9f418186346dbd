#include <gtest/gtest.h>

#include <cstdio>

#include "COL/COLostream.h"
#include "COL/COLsinkFileHandle.h"
#include "COL/tests/CoreTestSupport.h"

namespace
{
// Counts the writes it receives, to check one write per output operation.
struct CountingSink : COLsink
{
   unsigned write(const void* p, unsigned n) override
   {
      ++Writes;
      Text.append(static_cast<const char*>(p), n);
      return n;
   }
   void flush() override { ++Flushes; }
   std::string Text;
   int Writes = 0;
   int Flushes = 0;
};

template <class T> std::string shown(T Value, COLostream::ENumberBase Base)
{
   CountingSink Sink;
   COLostream Stream(Sink);
   Stream.setNumberBase(Base);
   Stream << Value;
   EXPECT_EQ(Sink.Writes, 1);
   return Sink.Text;
}

TEST(Stream, NumbersInBothBases)
{
   const auto Dec = COLostream::Decimal;
   const auto Hex = COLostream::Hexadecimal;
   EXPECT_EQ(shown(255, Dec), "255");
   EXPECT_EQ(shown(255, Hex), "FF");
   EXPECT_EQ(shown(static_cast<short>(-1), Hex), "FFFF");
   EXPECT_EQ(shown(-1LL, Hex), "FFFFFFFFFFFFFFFF");
   EXPECT_EQ(shown(-1, Hex), "FFFFFFFF");
   EXPECT_EQ(shown(-1, Dec), "-1");
   EXPECT_EQ(shown(4000000000u, Dec), "4000000000");
   EXPECT_EQ(shown(static_cast<unsigned short>(65535), Dec), "65535");
   EXPECT_EQ(shown(18446744073709551615ull, Dec), "18446744073709551615");
   EXPECT_EQ(shown(static_cast<size_t>(1) << 40, Dec), "1099511627776");
   EXPECT_EQ(shown(-5L, Dec), "-5");
   EXPECT_EQ(shown(1.5, Dec), "1.500000");
   EXPECT_EQ(shown(1.5, Hex), "1.500000");
   EXPECT_EQ(shown(2.0f, Dec), "2.000000");
}

TEST(Stream, TextBooleansCharactersAndPointers)
{
   CountingSink Sink;
   COLostream Stream(Sink);
   Stream << true << false << 'x' << static_cast<unsigned char>('y') << static_cast<const char*>(nullptr)
          << COLstring("a\0b", 3) << reinterpret_cast<const void*>(0x1F);
   EXPECT_EQ(Sink.Text, std::string("TrueFalsexya\0b0x1f", 18));
   EXPECT_EQ(Sink.Writes, 6) << "a null text writes nothing";
   EXPECT_EQ(shown(reinterpret_cast<const void*>(0x123456789ABCull), COLostream::Decimal), "0x123456789abc");
}

TEST(Stream, ExtremeNumbersFitTheirBuffers)
{
   EXPECT_EQ(shown(1e300, COLostream::Decimal).size(), 301u + 7u);
   EXPECT_EQ(shown(-3.4e38f, COLostream::Decimal).size(), 40u + 7u);
}

TEST(Stream, NewlineIndentationAndFlush)
{
   CountingSink Sink;
   COLostream Stream(Sink);
   Stream << indent << indent << newline;
   EXPECT_EQ(Sink.Text, "\n      ");
   EXPECT_EQ(Sink.Flushes, 0) << "newline never flushes";
   Stream << flush;
   EXPECT_EQ(Sink.Flushes, 1);
   Stream << reset_indent << unindent;
   EXPECT_EQ(Stream.countOfIndent(), 0u);
   Stream.setNewLine("\r\n");
   Stream.indent();
   Sink.Text.clear();
   Stream.newline();
   EXPECT_EQ(Sink.Text, "\r\n   ");
   EXPECT_STREQ(Stream.getNewLine(), "\r\n");
   Stream << set_indent("--");
   Sink.Text.clear();
   Stream.newline();
   EXPECT_EQ(Sink.Text, "\r\n--");
   Stream.setNewLine(nullptr);
   Stream.resetIndent();
   Sink.Text.clear();
   Stream.newline();
   EXPECT_EQ(Sink.Text, "");
}

struct DeletionSink : CountingSink
{
   explicit DeletionSink(int* pDeleted) : pDeleted(pDeleted) {}
   ~DeletionSink() override { ++*pDeleted; }
   int* pDeleted;
};

TEST(Stream, SinkOwnership)
{
   int Deleted = 0;
   {
      COLostream Owner(new DeletionSink(&Deleted), true);
      EXPECT_CHECK_FAILS(Owner.setSink(nullptr, false), "Failed precondition: pSink != NULL", 293,
                         "COLostream.cpp", 0x80000100u);
      // Handing the stream its own owned sink again must not free it.
      Owner.setSink(Owner.sink(), true);
      Owner << "still alive";
      EXPECT_EQ(Deleted, 0);
      DeletionSink Borrowed(&Deleted);
      Owner.setSink(&Borrowed, false);
      EXPECT_EQ(Deleted, 1) << "the owned sink goes when replaced";
   }
   EXPECT_EQ(Deleted, 2) << "the borrowed sink dies with its scope, not with the stream";
}

TEST(Stream, GlobalStreamsWriteToTheStandardStreams)
{
   auto* pOut = dynamic_cast<COLsinkFileHandle*>(COLcout.sink());
   auto* pLog = dynamic_cast<COLsinkFileHandle*>(COLclog.sink());
   auto* pErr = dynamic_cast<COLsinkFileHandle*>(COLcerr.sink());
   ASSERT_TRUE(pOut && pLog && pErr);
   EXPECT_EQ(pOut->file(), stdout);
   EXPECT_EQ(pLog->file(), stdout);
   EXPECT_EQ(pErr->file(), stderr);
   EXPECT_NE(COLcout.sink(), COLclog.sink());
}
}
