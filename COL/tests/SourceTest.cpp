#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "COL/COLattachedSink.h"
#include "COL/COLsource.h"
#include "COL/COLsourceBinary.h"
#include "COL/COLstring.h"
#include "COL/tests/CoreTestSupport.h"

namespace
{
const unsigned Pre = 0x80000100u;

// Records every call made on it, in order, into a shared log.
class LoggingSink : public COLsink
{
public:
   LoggingSink(std::vector<std::string>& Log, bool PullsItself = false) : Log(Log), PullsItself(PullsItself) {}
   unsigned write(const void* p, unsigned n) override
   {
      Log.push_back("write " + std::string(static_cast<const char*>(p), n));
      return n;
   }
   void flush() override { Log.push_back("flush"); }
   void onEndStream() override { Log.push_back("end"); }
   bool readAll(COLsource&) override
   {
      Log.push_back("readAll");
      return PullsItself;
   }

private:
   std::vector<std::string>& Log;
   bool PullsItself;
};

// A source over a fixed text that reports each chunk size it is asked for.
class TextSource : public COLsourceBinary
{
public:
   TextSource(const std::string& Text, std::vector<std::string>& Log) : Text(Text), Log(Log) {}
   void writeChunk(unsigned size) override
   {
      Log.push_back("chunk " + std::to_string(size));
      std::string Part = Text.substr(Position, size);
      Position += Part.size();
      if (Position >= Text.size())
         setEndOfSource(true);
      next().write(Part.data(), static_cast<unsigned>(Part.size()));
   }
   void resetSourcePosition() override
   {
      Log.push_back("reset");
      Position = 0;
   }
   void setSourcePosition(unsigned p) override { Position = p; }
   void setSourceEndPosition(unsigned) override {}
   bool isEndOfSource() const override
   {
      Log.push_back("isEnd");
      return COLsource::isEndOfSource();
   }

   std::string Text;
   size_t Position = 0;
   std::vector<std::string>& Log;
};

typedef std::vector<std::string> Log;

TEST(AttachedSink, NextSinkIsBorrowedAndChecked)
{
   COLstring Target;
   COLattachedSink Attached(&Target);
   EXPECT_TRUE(Attached.hasNext());
   EXPECT_EQ(&Attached.next(), &Target);
   Attached.setNext(nullptr);
   EXPECT_FALSE(Attached.hasNext());
   EXPECT_CHECK_FAILS(Attached.next(), "Failed precondition: pNext != NULL", 56, "COLattachedSink.cpp", Pre);
   EXPECT_FALSE(COLattachedSink().hasNext());
}

TEST(Source, WriteAllPushesChunksThenFlushesEndsAndResets)
{
   Log Calls;
   LoggingSink Sink(Calls);
   TextSource Source("abcdefghij", Calls);
   Source.setNext(&Sink);
   Source.setSourcePosition(7);
   Source.setEndOfSource(true); // cleared by writeAll: a source left at its end still pumps
   Source.writeAll(4);
   EXPECT_EQ(Calls, (Log{ "readAll", "isEnd", "chunk 4", "write hij", "isEnd", "flush", "end", "reset" }));
   EXPECT_EQ(Source.Position, 0u);

   Calls.clear();
   Source.writeAll(4);
   EXPECT_EQ(Calls, (Log{ "readAll", "isEnd", "chunk 4", "write abcd", "isEnd", "chunk 4", "write efgh", "isEnd",
                          "chunk 4", "write ij", "isEnd", "flush", "end", "reset" }));
}

TEST(Source, DefaultChunkSizeIs1024)
{
   EXPECT_EQ(COLsource::COL_SOURCE_DEFAULT_CHUNK_SIZE, 1024u);
   Log Calls;
   LoggingSink Sink(Calls);
   TextSource Source(std::string(1500, 'x'), Calls);
   Source.setNext(&Sink);
   Source.writeAll();
   EXPECT_EQ(Calls[2], "chunk 1024");
   EXPECT_EQ(Calls[5], "chunk 1024");
}

TEST(Source, EmptySourceStillGivesOneChunkFlushEndAndReset)
{
   Log Calls;
   LoggingSink Sink(Calls);
   TextSource Source("", Calls);
   Source.setNext(&Sink);
   Source.writeAll(8);
   EXPECT_EQ(Calls, (Log{ "readAll", "isEnd", "chunk 8", "write ", "isEnd", "flush", "end", "reset" }));
}

TEST(Source, SinkThatPullsGetsNoChunksButTheEnd)
{
   Log Calls;
   LoggingSink Sink(Calls, true);
   TextSource Source("abc", Calls);
   Source.setNext(&Sink);
   Source.writeAll();
   EXPECT_EQ(Calls, (Log{ "readAll", "end", "reset" }));
}

TEST(Source, RefusalsComeBeforeAnyCallOnTheSource)
{
   Log Calls;
   TextSource Source("abc", Calls);
   EXPECT_CHECK_FAILS(Source.writeAll(),
                      "This COLsource object has no next() value (ie. there is no COLsink to write to).", 95,
                      "COLsource.cpp", Pre);
   EXPECT_TRUE(Calls.empty());

   // A chunk of 0 bytes would never reach the end: refused instead of looping for ever.
   LoggingSink Sink(Calls);
   Source.setNext(&Sink);
   EXPECT_CHECK_FAILS(Source.writeAll(0), "Failed precondition: chunkSize > 0", 96, "COLsource.cpp", Pre);
   EXPECT_TRUE(Calls.empty());
}

// A sink whose write fails: the source is not reset.
class FailingSink : public COLsink
{
public:
   unsigned write(const void*, unsigned) override { throw COLerror("disk full", 5u); }
};

TEST(Source, AnErrorOnTheWaySkipsTheReset)
{
   Log Calls;
   FailingSink Sink;
   TextSource Source("abcdef", Calls);
   Source.setNext(&Sink);
   COLerror Error = expectCOLerror([&] { Source.writeAll(2); });
   EXPECT_STREQ(Error.Description(), "disk full");
   EXPECT_EQ(Source.Position, 2u);
   EXPECT_EQ(Calls.back(), "chunk 2");
}
} // namespace
