#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <utility>

#include "COL/COLsinkComposite.h"
#include "COL/tests/CoreTestSupport.h"

namespace
{
static_assert(!std::is_copy_constructible<COLsinkComposite>::value, "a copy would delete owned sinks twice");
static_assert(!std::is_copy_assignable<COLsinkComposite>::value, "a copy would delete owned sinks twice");
static_assert(!std::is_copy_constructible<COLsinkItem>::value, "a copy would delete the sink twice");

// Every call to any recording sink is appended to one log, so the order across sinks shows.
std::string Log;

class RecordingSink : public COLsink
{
public:
   explicit RecordingSink(const char* name, unsigned result = 0xFFFFFFFFu) : name(name), result(result) {}
   ~RecordingSink() override { Log += std::string("~") + name + " "; }
   unsigned write(const void* p, unsigned n) override
   {
      Log += std::string(name) + ":" + std::string(static_cast<const char*>(p), n) + " ";
      return result == 0xFFFFFFFFu ? n : result;
   }
   void flush() override { Log += std::string(name) + ":flush "; }
   void onEndStream() override { Log += std::string(name) + ":end "; }

private:
   const char* name;
   unsigned result;
};

class FailingSink : public COLsink
{
public:
   unsigned write(const void*, unsigned) override { throw COLerror("write failed", 5u); }
   void flush() override { throw COLerror("flush failed", 6u); }
};

TEST(SinkComposite, WithoutMembersAcceptsWrites)
{
   COLsinkComposite Composite;
   EXPECT_EQ(Composite.write("abc", 3), 3u);
   Composite.flush();
}

TEST(SinkComposite, WritesAndFlushesReachMembersInOrder)
{
   Log.clear();
   RecordingSink a("A", 0);
   RecordingSink b("B", 1);
   COLsinkComposite Composite;
   Composite.addSink(&a, false);
   Composite.addSink(&b, false);
   EXPECT_EQ(Composite.write("xy", 2), 2u) << "the count given, whatever the members return";
   Composite.flush();
   Composite.onEndStream();
   EXPECT_EQ(Log, "A:xy B:xy A:flush B:flush ") << "onEndStream is not passed on";
}

TEST(SinkComposite, AddedTwiceReceivesTwice)
{
   Log.clear();
   RecordingSink a("A");
   COLsinkComposite Composite;
   Composite.addSink(&a, false);
   Composite.addSink(&a, false);
   Composite.write("z", 1);
   EXPECT_EQ(Log, "A:z A:z ");
}

TEST(SinkComposite, OwnedMembersAreDeletedLastAddedFirst)
{
   Log.clear();
   RecordingSink Borrowed("B");
   {
      COLsinkComposite Composite;
      Composite.addSink(new RecordingSink("A"), true);
      Composite.addSink(&Borrowed, false);
      Composite.addSink(new RecordingSink("C"), true);
   }
   EXPECT_EQ(Log, "~C ~A ");
}

TEST(SinkComposite, ManyOwnedMembersAreEachDeletedOnce)
{
   // Growing past eight members relocates the items; no sink may be deleted on the way.
   Log.clear();
   static const char* Names[] = { "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11" };
   COLsinkComposite* pComposite = new COLsinkComposite;
   for (const char* Name : Names)
      pComposite->addSink(new RecordingSink(Name), true);
   EXPECT_EQ(Log, "");
   pComposite->write("w", 1);
   EXPECT_EQ(Log, "0:w 1:w 2:w 3:w 4:w 5:w 6:w 7:w 8:w 9:w 10:w 11:w ");
   Log.clear();
   delete pComposite;
   EXPECT_EQ(Log, "~11 ~10 ~9 ~8 ~7 ~6 ~5 ~4 ~3 ~2 ~1 ~0 ");
}

TEST(SinkComposite, AddingANullSinkFails)
{
   Log.clear();
   RecordingSink a("A");
   COLsinkComposite Composite;
   Composite.addSink(&a, false);
   EXPECT_CHECK_FAILS(Composite.addSink(nullptr, true), "Failed precondition: pSink != NULL", 99,
                      "COLsinkComposite.cpp", 0x80000100u);
   Composite.write("q", 1);
   EXPECT_EQ(Log, "A:q ") << "nothing was added";
}

TEST(SinkComposite, AFailingMemberStopsTheFanOut)
{
   Log.clear();
   RecordingSink a("A");
   RecordingSink c("C");
   FailingSink Failing;
   COLsinkComposite Composite;
   Composite.addSink(&a, false);
   Composite.addSink(&Failing, false);
   Composite.addSink(&c, false);
   EXPECT_EQ(expectCOLerror([&] { Composite.write("m", 1); }).code(), 5u);
   EXPECT_EQ(expectCOLerror([&] { Composite.flush(); }).code(), 6u);
   EXPECT_EQ(Log, "A:m A:flush ");
}

TEST(SinkComposite, ClearSinkVectorDeletesOwnedAndStaysUsable)
{
   Log.clear();
   RecordingSink Borrowed("B");
   COLsinkComposite Composite;
   Composite.addSink(new RecordingSink("A"), true);
   Composite.addSink(&Borrowed, false);
   Composite.clearSinkVector();
   EXPECT_EQ(Log, "~A ");
   Log.clear();
   EXPECT_EQ(Composite.write("n", 1), 1u);
   Composite.addSink(&Borrowed, false);
   Composite.write("o", 1);
   EXPECT_EQ(Log, "B:o ");
}

TEST(SinkItem, MovingPassesOwnership)
{
   Log.clear();
   {
      COLsinkItem From;
      From.sink = new RecordingSink("A");
      From.owned = true;
      COLsinkItem To(std::move(From));
      EXPECT_FALSE(From.owned);
      EXPECT_EQ(From.sink, nullptr);
      COLsinkItem Other;
      Other.sink = new RecordingSink("B");
      Other.owned = true;
      Other = std::move(To);
      EXPECT_EQ(Log, "~B ") << "the item assigned to lets go of its own sink";
      Log.clear();
   }
   EXPECT_EQ(Log, "~A ");
}
} // namespace
