#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "COL/COLreadable.h"
#include "COL/COLsimpleBuffer.h"
#include "COL/COLstring.h"
#include "COL/tests/CoreTestSupport.h"

namespace
{
const unsigned Pre = 0x80000100u;
const unsigned Runtime = 0x80000500u;

std::string bytes(const COLsimpleBuffer& b)
{
   return b.size() ? std::string(reinterpret_cast<const char*>(b.data()), b.size()) : std::string();
}

// Keeps each write as one entry.
class ChunkSink : public COLsink
{
public:
   unsigned write(const void* p, unsigned n) override
   {
      Chunks.push_back(std::string(static_cast<const char*>(p), n));
      return n;
   }
   void flush() override { ++Flushes; }
   std::vector<std::string> Chunks;
   int Flushes = 0;
};

TEST(SimpleBuffer, ConstructionAndResizeCapacities)
{
   COLsimpleBuffer Empty(0);
   EXPECT_EQ(Empty.data(), nullptr);
   EXPECT_EQ(Empty.size(), 0u);
   EXPECT_EQ(Empty.capacity(), 0u);

   COLsimpleBuffer Ten(10);
   EXPECT_EQ(Ten.size(), 10u);
   EXPECT_EQ(Ten.capacity(), 10u);
   EXPECT_EQ(Ten.end(), Ten.data() + 10);

   // From capacity 6 the block is kept for sizes 3 to 6, and becomes exactly n otherwise.
   struct Case
   {
      unsigned n, Capacity;
   } Cases[] = { { 4, 6 }, { 3, 6 }, { 6, 6 }, { 2, 2 }, { 7, 7 } };
   for (const Case& c : Cases)
   {
      COLsimpleBuffer b(6);
      b.resize(c.n);
      EXPECT_EQ(b.size(), c.n);
      EXPECT_EQ(b.capacity(), c.Capacity) << "resize(" << c.n << ")";
      EXPECT_EQ(b.end(), b.data() + c.n);
   }
}

TEST(SimpleBuffer, WriteGrowsToTwiceTheNeed)
{
   COLsimpleBuffer b(0);
   EXPECT_EQ(b.write("abc", 3), 3u);
   EXPECT_EQ(b.size(), 3u);
   EXPECT_EQ(b.capacity(), 6u);
   EXPECT_EQ(b.write("defg", 4), 4u);
   EXPECT_EQ(b.size(), 7u);
   EXPECT_EQ(b.capacity(), 14u);
   EXPECT_EQ(bytes(b), "abcdefg");

   // Writing inside the valid bytes overwrites without changing the size.
   b.resetSinkPosition();
   b.write("XY", 2);
   EXPECT_EQ(bytes(b), "XYcdefg");
   EXPECT_EQ(b.sinkPosition(), 2u);
   EXPECT_EQ(b.write("", 0), 0u);
   EXPECT_EQ(b.size(), 7u);
}

TEST(SimpleBuffer, ResizeClampsOnlyTheSinkPositionAndZeroResetsAll)
{
   COLsimpleBuffer b(0);
   b.write("hello", 5);
   b.setReadPosition(4);
   b.setSourcePosition(4);
   b.resize(2);
   EXPECT_EQ(b.sinkPosition(), 2u);
   EXPECT_EQ(b.readPosition(), 4u);
   EXPECT_EQ(b.sourcePosition(), 4u);

   b.setSourceEndPosition(1);
   b.resize(0);
   EXPECT_EQ(b.data(), nullptr);
   EXPECT_EQ(b.end(), nullptr);
   EXPECT_EQ(b.capacity(), 0u);
   EXPECT_EQ(b.sinkPosition(), 0u);
   EXPECT_EQ(b.readPosition(), 0u);
   EXPECT_EQ(b.sourcePosition(), 0u);
   EXPECT_EQ(b.sourceEndPosition(), 0u);
}

TEST(SimpleBuffer, IndexingIsChecked)
{
   COLsimpleBuffer b(0);
   b = "ab";
   b[1] = 'X';
   const COLsimpleBuffer& Const = b;
   EXPECT_EQ(Const[1], 'X');
   EXPECT_CHECK_FAILS(b[3], "Failed precondition: PositionIndex < size()", 92, "COLsimpleBuffer.cpp", Pre);
   EXPECT_CHECK_FAILS(Const[3], "Failed precondition: PositionIndex < size()", 98, "COLsimpleBuffer.cpp", Pre);
   COLsimpleBuffer Empty(0);
   EXPECT_CHECK_FAILS(Empty[0], "Failed precondition: PositionIndex < size()", 92, "COLsimpleBuffer.cpp", Pre);
}

TEST(SimpleBuffer, AssignmentFromTextAndFromBuffers)
{
   COLsimpleBuffer b(0);
   b = "abc";
   EXPECT_EQ(b.size(), 4u);
   EXPECT_EQ(bytes(b), std::string("abc", 4));
   b = "";
   EXPECT_EQ(bytes(b), std::string(1, '\0'));
   b = static_cast<const char*>(nullptr);
   EXPECT_EQ(bytes(b), std::string(1, '\0'));

   COLsimpleBuffer Source(0);
   Source.write("hello", 5);
   COLsimpleBuffer Target(0);
   Target.write("0123456789", 10);
   Target.setReadPosition(3);
   Target = Source;
   EXPECT_EQ(bytes(Target), "hello");
   EXPECT_EQ(Target.sinkPosition(), 5u); // clamped
   EXPECT_EQ(Target.readPosition(), 3u); // kept

   // Assigning an empty buffer empties this one with all its positions.
   Target = COLsimpleBuffer(0);
   EXPECT_EQ(Target.size(), 0u);
   EXPECT_EQ(Target.readPosition(), 0u);

   ChunkSink Sink;
   Source.setNext(&Sink);
   COLsimpleBuffer Copy(Source);
   EXPECT_EQ(bytes(Copy), "hello");
   EXPECT_FALSE(Copy.hasNext()); // the attached sink is not copied
}

TEST(SimpleBuffer, AssignmentFromItsOwnBytes)
{
   // A text inside the buffer's own block, which the resize would move or free.
   COLsimpleBuffer b(0);
   b = "a long text, long enough to shrink the block";
   const char* pInside = reinterpret_cast<const char*>(b.data()) + 2;
   b = pInside;
   EXPECT_EQ(bytes(b), std::string("long text, long enough to shrink the block", 43));

   COLsimpleBuffer Small(0);
   Small = "abcdef";
   Small = reinterpret_cast<const char*>(Small.data()) + 5;
   EXPECT_EQ(bytes(Small), std::string("f", 2));
   EXPECT_EQ(Small.capacity(), 2u); // reallocated to exactly the need

   COLsimpleBuffer Self(0);
   Self.write("xyz", 3);
   COLsimpleBuffer& Alias = Self;
   Self = Alias;
   EXPECT_EQ(bytes(Self), "xyz");
}

TEST(SimpleBuffer, WritingItsOwnBytesWhileGrowing)
{
   COLsimpleBuffer b(0);
   b.write("abcd", 4);
   b.write(b.data(), b.size()); // needs growth: the block may move
   b.write(b.data(), b.size());
   EXPECT_EQ(bytes(b), "abcdabcdabcdabcd");
}

TEST(SimpleBuffer, Equality)
{
   COLsimpleBuffer a(0), b(0);
   EXPECT_TRUE(a == b);
   a.write("abc", 3);
   b = "abc";
   EXPECT_FALSE(a == b); // b holds the terminator too
   b.resize(3);
   b.setReadPosition(2);
   EXPECT_NE(a.capacity(), b.capacity());
   EXPECT_TRUE(a == b);
   b[2] = 'x';
   EXPECT_FALSE(a == b);
}

TEST(SimpleBuffer, ReadCopiesUpToTheSize)
{
   COLsimpleBuffer b(0);
   b.write("0123456789", 10);
   b.setReadPosition(6);
   char Out[100];
   EXPECT_EQ(b.read(Out, 100), 4u);
   EXPECT_EQ(std::string(Out, 4), "6789");
   EXPECT_EQ(b.read(Out, 100), 0u);
   EXPECT_TRUE(b.isEndOfReadable());

   b.setReadPosition(1);
   EXPECT_FALSE(b.isEndOfReadable());
   EXPECT_EQ(b.read(Out, 3), 3u);
   EXPECT_EQ(b.readPosition(), 4u);
   b.setReadPosition(50); // not bounded, and safe
   EXPECT_EQ(b.read(Out, 3), 0u);
   EXPECT_TRUE(b.isEndOfReadable());
}

TEST(SimpleBuffer, WriteChunkStopsAtTheSourceEnd)
{
   COLsimpleBuffer b(0);
   b.write("0123456789", 10);
   ChunkSink Sink;
   b.setNext(&Sink);

   b.writeChunk(1024);
   EXPECT_EQ(Sink.Chunks, (std::vector<std::string>{ "0123456789" }));
   EXPECT_TRUE(b.isEndOfSource());

   b.resetSourcePosition();
   b.setEndOfSource(false);
   b.setSourceEndPosition(4);
   EXPECT_EQ(b.sourceEndPosition(), 4u);
   b.writeChunk(1024);
   EXPECT_EQ(Sink.Chunks.back(), "0123");
   EXPECT_TRUE(b.isEndOfSource());

   // The chunk that reaches the end exactly already reports it.
   b.resetSourcePosition();
   b.setEndOfSource(false);
   b.writeChunk(4);
   EXPECT_TRUE(b.isEndOfSource());

   // A source end at or past the size means the size.
   b.setSourceEndPosition(10);
   EXPECT_EQ(b.sourceEndPosition(), 10u);
   b.setSourceEndPosition(99);
   EXPECT_EQ(b.sourceEndPosition(), 10u);
}

TEST(SimpleBuffer, HugeChunkSizeCannotReadPastTheBlock)
{
   COLsimpleBuffer b(0);
   b.write("0123456789", 10);
   ChunkSink Sink;
   b.setNext(&Sink);
   b.setSourcePosition(1);
   b.writeChunk(0xFFFFFFFFu); // position + n would wrap in 32 bits
   EXPECT_EQ(Sink.Chunks, (std::vector<std::string>{ "123456789" }));
   EXPECT_TRUE(b.isEndOfSource());

   Sink.Chunks.clear();
   b.setSourcePosition(50); // past the end: nothing is sent
   b.setEndOfSource(false);
   b.writeChunk(5);
   EXPECT_TRUE(Sink.Chunks.empty());
   EXPECT_TRUE(b.isEndOfSource());
}

TEST(SimpleBuffer, WriteAllPushesTheWholeBufferInChunks)
{
   COLsimpleBuffer b(0);
   b.write("0123456789", 10);
   ChunkSink Sink;
   b.setNext(&Sink);
   b.setSourcePosition(3);
   b.writeAll(4);
   EXPECT_EQ(Sink.Chunks, (std::vector<std::string>{ "3456", "789" }));
   EXPECT_EQ(Sink.Flushes, 1);
   EXPECT_EQ(b.sourcePosition(), 0u);

   Sink.Chunks.clear();
   b.writeAll();
   EXPECT_EQ(Sink.Chunks, (std::vector<std::string>{ "0123456789" }));

   // Into a string, through the interfaces.
   COLstring Collected;
   COLsourceBinary& Source = b;
   Source.setNext(&Collected);
   Source.writeAll(3);
   EXPECT_EQ(text(Collected), "0123456789");
}

TEST(SimpleBuffer, WriteChunkWithoutASinkFailsBeforeMoving)
{
   COLsimpleBuffer b(0);
   b.write("abc", 3);
   EXPECT_CHECK_FAILS(b.writeChunk(10), "Failed precondition: pNext != NULL", 56, "COLattachedSink.cpp", Pre);
   EXPECT_EQ(b.sourcePosition(), 0u);
}

TEST(SimpleBuffer, SizesPast32BitsAreRefusedNotWrapped)
{
   COLsimpleBuffer b(0);
   b.write("abcd", 4);
   // The sink position plus the count passes 0xFFFFFFFF: nothing may be written.
   COLerror Error = expectCOLerror([&] { b.write("x", 0xFFFFFFFFu); });
   EXPECT_EQ(Error.code(), Runtime);
   EXPECT_EQ(bytes(b), "abcd");
   EXPECT_EQ(b.capacity(), 8u);
   EXPECT_EQ(b.sinkPosition(), 4u);
}

#if !defined(__SANITIZE_ADDRESS__)
// Runs in a child whose address space is capped, so that growing the block must fail.
void growBeyondTheAddressSpace()
{
   COLsimpleBuffer b(0);
   b.write("abc", 3);
   b.setReadPosition(1);
   const unsigned char* pBlock = b.data();
   rlimit Limit = { 1ul << 30, 1ul << 30 };
   if (::setrlimit(RLIMIT_AS, &Limit) != 0)
      std::exit(2);
   for (int Attempt = 0; Attempt < 2; ++Attempt)
   {
      try
      {
         if (Attempt == 0)
            b.resize(0xFFFFFFFFu);
         else
            b.write(pBlock, 0x7FFFFFFFu); // needs twice that: the same failure
         std::exit(3);
      }
      catch (const COLerror& Error)
      {
         std::fprintf(stderr, "[%s] %u %s %x\n", Error.Description(), Error.line(), Error.file().c_str(),
                      Error.code());
      }
      const bool Unchanged = b.data() == pBlock && b.size() == 3 && b.capacity() == 6 && b.sinkPosition() == 3 &&
                             b.readPosition() == 1 && std::memcmp(b.data(), "abc", 3) == 0;
      if (!Unchanged)
         std::exit(4);
   }
   std::exit(0);
}

TEST(SimpleBufferDeathTest, AFailedAllocationChangesNothing)
{
   EXPECT_EXIT(growBeyondTheAddressSpace(), testing::ExitedWithCode(0),
               "\\[Failed precondition: pNewBuffer, Out of memory.\\] 73 COLsimpleBuffer.cpp 80000100\n"
               "\\[Failed precondition: pNewBuffer, Out of memory.\\] 73 COLsimpleBuffer.cpp 80000100");
}
#endif

TEST(SimpleBuffer, ReachableThroughEachBase)
{
   COLsimpleBuffer b(0);
   COLsink& Sink = b;
   Sink.write("hello", 5);
   Sink.flush();
   COLreadable& Readable = b;
   char Out[8];
   EXPECT_EQ(Readable.read(Out, 8), 5u);
   EXPECT_TRUE(Readable.isEndOfReadable());
   Readable.setReadPosition(1);
   EXPECT_EQ(Readable.readPosition(), 1u);
   COLsourceBinary& Source = b;
   ChunkSink Chunks;
   Source.setNext(&Chunks);
   Source.setSourcePosition(2);
   Source.setSourceEndPosition(4);
   Source.writeChunk(10);
   EXPECT_EQ(Chunks.Chunks, (std::vector<std::string>{ "ll" }));
   EXPECT_TRUE(Source.isEndOfSource());

   COLsink* pOwned = new COLsimpleBuffer(4);
   delete pOwned; // through a base: frees the block
}
} // namespace
