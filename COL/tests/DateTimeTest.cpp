#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <clocale>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "COL/COLdateTime.h"
#include "COL/COLdateTimeConvert.h"
#include "COL/COLostream.h"
#include "COL/tests/CoreTestSupport.h"
#include "COL/tests/LocalZone.h"

namespace
{
const char* const File = "COLdateTime.cpp";

std::string printed(const COLdateTime& Date)
{
   COLstring Out;
   COLostream Stream(Out);
   Stream << Date;
   return text(Out);
}

COLdateTime July14() { return COLdateTime(2011, 7, 14, 10, 14, 0); }

TEST(DateTime, DefaultIsNull)
{
   COLdateTime Date;
   EXPECT_TRUE(Date.isNull());
   EXPECT_EQ(Date.status(), COLdateTime::null);
   EXPECT_EQ((double)Date, 0.0);
   EXPECT_EQ(Date.asTimeT(), -1);
   EXPECT_EQ(Date.secondFraction(), 0.0);
   EXPECT_FALSE(Date.offsetIsDefined());
   EXPECT_CHECK_FAILS(Date.year(), "Date time error while extracting year.", 579, File, 0x80002000u);
}

TEST(DateTime, FieldsOfAValidValue)
{
   const COLdateTime Date = July14();
   EXPECT_EQ(Date.status(), COLdateTime::valid);
   EXPECT_DOUBLE_EQ((double)Date, 40738.0 + (10 * 3600 + 14 * 60) / 86400.0);
   EXPECT_EQ(Date.year(), 2011);
   EXPECT_EQ(Date.month(), 7);
   EXPECT_EQ(Date.day(), 14);
   EXPECT_EQ(Date.hour(), 10);
   EXPECT_EQ(Date.minute(), 14);
   EXPECT_EQ(Date.second(), 0);
   EXPECT_EQ(Date.dayOfWeek(), 5);
   EXPECT_EQ(Date.dayOfYear(), 195);
   EXPECT_EQ(Date.weekOfYear(), 28);
}

// Every field accessor refuses a null value, an invalid one and a valid one out of range.
TEST(DateTime, FieldErrors)
{
   const struct
   {
      const char* Description;
      unsigned Line;
      std::function<void(const COLdateTime&)> Read;
   } Cases[] = {
      {"Date time error while extracting year.", 579, [](const COLdateTime& d) { d.year(); }},
      {"Date time error while extracting month.", 595, [](const COLdateTime& d) { d.month(); }},
      {"Date time error while extracting day.", 611, [](const COLdateTime& d) { d.day(); }},
      {"Date time error while extracting hour.", 627, [](const COLdateTime& d) { d.hour(); }},
      {"Date time error while extracting minute.", 643, [](const COLdateTime& d) { d.minute(); }},
      {"Date time error while extracting second.", 660, [](const COLdateTime& d) { d.second(); }},
      {"Date time error while extracting week of year.", 682, [](const COLdateTime& d) { d.weekOfYear(); }},
      {"Date time error while extracting day of week.", 698, [](const COLdateTime& d) { d.dayOfWeek(); }},
      {"Date time error while extracting day of year.", 714, [](const COLdateTime& d) { d.dayOfYear(); }},
   };
   COLdateTime Invalid = July14();
   Invalid.setStatus(COLdateTime::invalid);
   const COLdateTime Values[] = {COLdateTime(), Invalid, COLdateTime(3000000.0), COLdateTime(-700000.0),
                                 COLdateTime(static_cast<double>(NAN))};
   for (const auto& c : Cases)
      for (const COLdateTime& v : Values)
         EXPECT_CHECK_FAILS(c.Read(v), c.Description, c.Line, File, 0x80002000u);

   // asTimeT gives -1 for null only.
   for (int i = 1; i < 5; ++i)
      EXPECT_CHECK_FAILS(Values[i].asTimeT(), "Date time error while converting to time_t.", 738, File,
                         0x80002000u);
}

TEST(DateTime, RefusedFieldsGiveAnInvalidValue)
{
   const COLdateTime Bad(2011, 2, 30, 0, 0, 0);
   EXPECT_EQ(Bad.status(), COLdateTime::invalid);
   EXPECT_EQ((double)Bad, 0.0);

   COLdateTime Date = July14();
   Date.setSecondFraction(0.25);
   Date.setOffsetInMinutes(60, true);
   const double Before = Date;
   EXPECT_EQ(Date.setDateTime(2011, 2, 30, 0, 0, 0), 1);
   EXPECT_EQ(Date.status(), COLdateTime::invalid);
   EXPECT_EQ((double)Date, Before);
   // Nothing but an assignment makes it valid again.
   EXPECT_EQ(Date.setDate(2012, 2, 29), 0);
   EXPECT_EQ(Date.status(), COLdateTime::valid);
   EXPECT_EQ(Date.year(), 2012);
   EXPECT_EQ(Date.hour(), 0);
   EXPECT_EQ(Date.secondFraction(), 0.25);
   EXPECT_EQ(Date.offsetInMinutes(), 60);
}

TEST(DateTime, OutOfRangeValues)
{
   // A number is taken as it is; CheckRange marks it afterwards.
   for (double v : {3000000.0, -657435.0, static_cast<double>(NAN), static_cast<double>(-INFINITY)})
   {
      COLdateTime Date(v);
      EXPECT_EQ(Date.status(), COLdateTime::valid) << v;
      Date.CheckRange();
      EXPECT_EQ(Date.status(), COLdateTime::invalid) << v;
   }
   for (double v : {2958465.0, -657434.0, 0.0})
   {
      COLdateTime Date(v);
      Date.CheckRange();
      EXPECT_EQ(Date.status(), COLdateTime::valid) << v;
   }
   COLdateTime Null;
   Null.CheckRange();
   EXPECT_TRUE(Null.isNull());
}

TEST(DateTime, SetTimeDropsTheDate)
{
   COLdateTime Date = July14();
   EXPECT_EQ(Date.setTime(12, 0, 0), 0);
   EXPECT_EQ((double)Date, 0.5);
   EXPECT_EQ(Date.year(), 1899);
   EXPECT_EQ(Date.setTime(23, 59, 59), 0);
   EXPECT_EQ((double)Date, 86399 / 86400.0);
   for (auto t : {std::vector<int>{24, 0, 0}, {0, -1, 0}, {-1, 0, 0}, {0, 60, 0}, {0, 0, 60}, {0, 0, -1}})
   {
      Date = 0.5;
      EXPECT_EQ(Date.setTime(t[0], t[1], t[2]), 1);
      EXPECT_EQ(Date.status(), COLdateTime::invalid);
      EXPECT_EQ((double)Date, 0.5);
   }
}

TEST(DateTime, CopiesAreDeepAndUncounted)
{
   COLdateTime* pDate = new COLdateTime(July14());
   COLdateTime& Date = *pDate;
   Date.setSecondFraction(0.5);
   Date.setOffsetInMinutes(-300, true);
   Date.AddRef();
   COLdateTime Copy(Date);
   EXPECT_EQ(Copy.countOfRef(), 0);
   EXPECT_EQ((double)Copy, (double)Date);
   EXPECT_EQ(Copy.status(), COLdateTime::valid);
   EXPECT_EQ(Copy.secondFraction(), 0.5);
   EXPECT_EQ(Copy.offsetInMinutes(), -300);

   COLdateTime Other;
   Other = Date;
   EXPECT_EQ(Other.countOfRef(), 0);
   Other.setOffsetInMinutes(10, false);
   Other = 1.0;
   EXPECT_EQ(Date.offsetInMinutes(), -300);
   EXPECT_DOUBLE_EQ((double)Date, (double)July14());
   EXPECT_EQ(Other.secondFraction(), 0.5); // a number leaves fraction and offset alone
   EXPECT_EQ(Date.countOfRef(), 1);
   pDate->Release();
}

TEST(DateTime, SetNullAndStatus)
{
   COLdateTime Date = July14();
   Date.setSecondFraction(0.5);
   Date.setOffsetInMinutes(30, true);
   Date.setNull();
   EXPECT_TRUE(Date.isNull());
   EXPECT_EQ((double)Date, 0.0);
   EXPECT_EQ(Date.secondFraction(), 0.0);
   EXPECT_FALSE(Date.offsetIsDefined());
   Date = 40738.5;
   Date.setStatus(COLdateTime::invalid);
   EXPECT_EQ((double)Date, 40738.5);
}

TEST(DateTime, FractionAndOffset)
{
   COLdateTime Date;
   EXPECT_CHECK_FAILS(Date.setSecondFraction(1.0), "Failed precondition: NewValue < 1", 1171, File, 0x80000100u);
   EXPECT_CHECK_FAILS(Date.setSecondFraction(NAN), "Failed precondition: NewValue < 1", 1171, File, 0x80000100u);
   Date.setSecondFraction(-0.5);
   EXPECT_EQ(Date.secondFraction(), -0.5);
   Date.setOffsetInMinutes(-300, false);
   EXPECT_EQ(Date.offsetInMinutes(), 0);
   EXPECT_FALSE(Date.offsetIsDefined());
   Date.setOffsetInMinutes(-300, true);
   EXPECT_EQ(Date.offsetInMinutes(), -300);
   EXPECT_TRUE(Date.offsetIsDefined());
}

TEST(DateTime, WeekOfYear)
{
   const struct
   {
      int Year, Month, Day, Hour;
      short Week;
   } Cases[] = {
      {2011, 1, 1, 0, 0},   {2011, 1, 1, 23, 0},  {2011, 1, 2, 0, 1},  {2011, 1, 8, 23, 1}, {2011, 1, 9, 0, 2},
      {2011, 12, 31, 0, 52}, {2012, 1, 1, 0, 0},  {2012, 1, 7, 12, 0}, {2012, 1, 8, 0, 1},  {2012, 12, 31, 0, 52},
      {2000, 12, 31, 0, 53}, {1899, 12, 30, 0, 51}, {1899, 12, 29, 18, 51}, {1899, 12, 24, 0, 51},
      {1899, 12, 23, 23, 50},
   };
   for (const auto& c : Cases)
      EXPECT_EQ(COLdateTime(c.Year, c.Month, c.Day, c.Hour, 0, 0).weekOfYear(), c.Week)
         << c.Year << "-" << c.Month << "-" << c.Day;
}

TEST(DateTime, Ordering)
{
   const COLdateTime Null1, Null2;
   EXPECT_FALSE(Null1 < Null2);
   EXPECT_FALSE(Null1 > Null2);
   EXPECT_TRUE(Null1 <= Null2);
   EXPECT_TRUE(Null1 >= Null2);
   EXPECT_TRUE(Null1 == Null2);

   const COLdateTime Valid = July14();
   COLdateTime Invalid = July14();
   Invalid.setStatus(COLdateTime::invalid);
   const struct
   {
      std::function<bool(const COLdateTime&, const COLdateTime&)> Op;
      unsigned ThisLine, ArgumentLine;
   } Ops[] = {
      {[](const COLdateTime& a, const COLdateTime& b) { return a < b; }, 979, 980},
      {[](const COLdateTime& a, const COLdateTime& b) { return a > b; }, 994, 995},
      {[](const COLdateTime& a, const COLdateTime& b) { return a <= b; }, 1009, 1010},
      {[](const COLdateTime& a, const COLdateTime& b) { return a >= b; }, 1024, 1025},
   };
   for (const auto& o : Ops)
   {
      EXPECT_CHECK_FAILS(o.Op(Null1, Valid), "Failed precondition: status() == valid", o.ThisLine, File,
                         0x80000100u);
      EXPECT_CHECK_FAILS(o.Op(Valid, Null1), "Failed precondition: date.status() == valid", o.ArgumentLine, File,
                         0x80000100u);
      EXPECT_CHECK_FAILS(o.Op(Invalid, Valid), "Failed precondition: status() == valid", o.ThisLine, File,
                         0x80000100u);
      EXPECT_CHECK_FAILS(o.Op(Valid, Invalid), "Failed precondition: date.status() == valid", o.ArgumentLine,
                         File, 0x80000100u);
   }

   // Chronological across day 0: 1899-12-29 18:00 (-1.75) comes before 1899-12-30 06:00 (0.25),
   // and 1899-12-29 06:00 (-1.25) before 18:00 of that day.
   const COLdateTime Earlier(-1.75), Later(0.25), Morning(-1.25);
   EXPECT_TRUE(Earlier < Later);
   EXPECT_TRUE(Later > Earlier);
   EXPECT_TRUE(Morning < Earlier);
   EXPECT_FALSE(Earlier < Morning);
   EXPECT_TRUE(Earlier <= Earlier);
   EXPECT_TRUE(Earlier >= Earlier);
   EXPECT_FALSE(Earlier >= Later);
   EXPECT_DOUBLE_EQ((Later - Earlier).totalDays(), 0.5);
   EXPECT_DOUBLE_EQ((Earlier - Morning).totalDays(), 0.5);

   // == looks at the numbers only.
   COLdateTime Same(40738.5);
   Same.setStatus(COLdateTime::invalid);
   EXPECT_TRUE(Same == COLdateTime(40738.5));
   EXPECT_TRUE(Same != COLdateTime(40738.25));
}

TEST(DateTime, MovingBySpans)
{
   COLdateTime Date = July14();
   Date.setSecondFraction(0.5);
   Date.setOffsetInMinutes(120, true);

   // The whole span counts, its time of day included.
   COLdateTime Moved = Date + COLdateTimeSpan(0L, 1, 0, 0);
   EXPECT_EQ(Moved.hour(), 11);
   EXPECT_EQ(Moved.minute(), 14);
   EXPECT_EQ(Moved.secondFraction(), 0.0);
   EXPECT_FALSE(Moved.offsetIsDefined());
   Moved = Date - COLdateTimeSpan(1.5);
   EXPECT_EQ(Moved.day(), 12);
   EXPECT_EQ(Moved.hour(), 22);

   // Across day 0: 06:00 on 1899-12-30 minus half a day is 18:00 on the day before.
   Moved = COLdateTime(0.25) - COLdateTimeSpan(0.5);
   EXPECT_EQ((double)Moved, -1.75);
   Moved = COLdateTime(-1.75) + COLdateTimeSpan(0.5);
   EXPECT_EQ((double)Moved, 0.25);

   COLdateTime Kept = Date;
   Kept += COLdateTimeSpan(1.0);
   EXPECT_EQ(Kept.day(), 15);
   EXPECT_EQ(Kept.secondFraction(), 0.5);
   EXPECT_EQ(Kept.offsetInMinutes(), 120);
   Kept -= COLdateTimeSpan(2.0);
   EXPECT_EQ(Kept.day(), 13);

   COLdateTimeSpan NullSpan, InvalidSpan;
   NullSpan.setStatus(COLdateTime::null);
   InvalidSpan.setStatus(COLdateTime::invalid);
   COLdateTime Null;
   EXPECT_TRUE((Null + InvalidSpan).isNull());
   EXPECT_TRUE((Date + NullSpan).isNull());
   EXPECT_EQ((Date + InvalidSpan).status(), COLdateTime::invalid);
   COLdateTime Invalid = Date;
   Invalid.setStatus(COLdateTime::invalid);
   EXPECT_EQ((Invalid - COLdateTimeSpan(1.0)).status(), COLdateTime::invalid);
   Kept = Date;
   Kept += NullSpan;
   EXPECT_TRUE(Kept.isNull());
   EXPECT_EQ((double)Kept, (double)Date);

   // Leaving the range.
   EXPECT_EQ((COLdateTime(9999, 12, 31, 0, 0, 0) + COLdateTimeSpan(1.0)).status(), COLdateTime::invalid);
   EXPECT_EQ((COLdateTime(100, 1, 1, 0, 0, 0) - COLdateTimeSpan(1.0)).status(), COLdateTime::invalid);
   COLdateTimeSpan NotANumber(static_cast<double>(NAN));
   EXPECT_EQ((Date + NotANumber).status(), COLdateTime::invalid);
}

TEST(DateTime, DifferenceOfDates)
{
   const COLdateTimeSpan Span = July14() - COLdateTime(2011, 7, 13, 9, 13, 0);
   EXPECT_EQ(Span.status(), COLdateTime::valid);
   EXPECT_EQ(Span.days(), 1);
   EXPECT_EQ(Span.hours(), 1);
   EXPECT_EQ(Span.minutes(), 1);
   EXPECT_NEAR((COLdateTime(2011, 7, 13, 9, 13, 0) - July14()).totalHours(), -25.0 - 1.0 / 60, 1e-6);

   COLdateTime Invalid = July14();
   Invalid.setStatus(COLdateTime::invalid);
   EXPECT_EQ((July14() - COLdateTime()).status(), COLdateTime::null);
   EXPECT_EQ((COLdateTime() - Invalid).status(), COLdateTime::null);
   const COLdateTimeSpan Bad = Invalid - July14();
   EXPECT_EQ(Bad.status(), COLdateTime::invalid);
   EXPECT_EQ(Bad.totalDays(), 0.0);
}

TEST(DateTime, FromTimeT)
{
   {
      LocalZone Zone("UTC0");
      const COLdateTime Epoch((long)0);
      EXPECT_EQ(Epoch.status(), COLdateTime::valid);
      EXPECT_EQ((double)Epoch, 25569.0);
      EXPECT_EQ(Epoch.asTimeT(), 0);
      EXPECT_EQ(COLdateTime((long)-86400).day(), 31);
   }
   {
      LocalZone Zone(NEW_YORK_ZONE);
      // 2011-07-14 14:14:00 UTC is 10:14 summer time; 2011-01-14 15:14 UTC is 10:14 winter time.
      const COLdateTime Summer((long)1310652840);
      EXPECT_EQ(Summer, July14());
      EXPECT_EQ(Summer.asTimeT(), 1310652840);
      const COLdateTime Winter((long)(1310652840 - 181 * 86400 + 3600));
      EXPECT_EQ(Winter, COLdateTime(2011, 1, 14, 10, 14, 0));
      EXPECT_EQ(Winter.asTimeT(), 1310652840 - 181 * 86400 + 3600);

      COLdateTime Date;
      Date.setOffsetInMinutes(5, true);
      Date = (long)1310652840;
      EXPECT_EQ(Date.offsetInMinutes(), 5); // local time records no offset of its own
   }
}

TEST(DateTime, TimeTBeyondTheCalendar)
{
   LocalZone Zone("UTC0");
   // No local time at all: the value is marked invalid, then the check fails.
   EXPECT_CHECK_FAILS(COLdateTime((long)LONG_MAX), "Failed precondition: false", 928, File, 0x80000100u);
   COLdateTime Date = July14();
   EXPECT_CHECK_FAILS(Date = (long)LONG_MAX, "Failed precondition: false", 928, File, 0x80000100u);
   EXPECT_EQ(Date.status(), COLdateTime::invalid);

   // A local time after 9999 is invalid, up to the last year the C library can give.
   for (long Time : {253402300800L, 67767976233532799L, 67767976233532800L})
   {
      Date = July14();
      Date = Time;
      EXPECT_EQ(Date.status(), COLdateTime::invalid) << Time;
      EXPECT_DOUBLE_EQ((double)Date, (double)July14());
   }
}

TEST(DateTime, CurrentTime)
{
   LocalZone Zone(NEW_YORK_ZONE);
   for (int Attempt = 0; Attempt < 5; ++Attempt)
   {
      const time_t Before = time(nullptr);
      const COLdateTime First = COLdateTime::currentTime();
      const COLdateTime Second = COLdateTime::currentTime();
      if (time(nullptr) != Before)
         continue;
      EXPECT_EQ(First.status(), COLdateTime::valid);
      EXPECT_TRUE(First == Second);
      EXPECT_TRUE(First == COLdateTime((long)Before));
      const COLdateTime Today = COLdateTime::currentDate();
      EXPECT_EQ(Today.year(), First.year());
      EXPECT_EQ(Today.dayOfYear(), First.dayOfYear());
      EXPECT_EQ(Today.hour() + Today.minute() + Today.second(), 0);
      EXPECT_EQ(Today.status(), COLdateTime::valid);
      return;
   }
   ADD_FAILURE() << "the clock never stayed within one second";
}

TEST(DateTime, CurrentTimeFromManyThreads)
{
   LocalZone Zone(NEW_YORK_ZONE); // the zone of the other tests that fill the cache
   std::vector<std::thread> Threads;
   std::vector<int> Bad(8, 0);
   for (int t = 0; t < 8; ++t)
      Threads.emplace_back([&Bad, t] {
         for (int i = 0; i < 500; ++i)
         {
            const time_t Before = time(nullptr);
            const COLdateTime Now = COLdateTime::currentTime();
            const time_t After = time(nullptr);
            const double Value = Now;
            if (Now.status() != COLdateTime::valid || Value < (double)COLdateTime((long)Before) ||
                Value > (double)COLdateTime((long)After))
               ++Bad[t];
         }
      });
   for (std::thread& t : Threads)
      t.join();
   EXPECT_EQ(Bad, std::vector<int>(8, 0));
}

void printCurrentYear()
{
   std::fprintf(stderr, "at exit: %d\n", COLdateTime::currentTime().year());
}

TEST(DateTimeDeathTest, CurrentTimeWhileTheProcessExits)
{
   // The handler is registered before the cache exists, so it runs after the cache's
   // statics would have been destroyed.
   LocalZone Zone("UTC0");
   EXPECT_EXIT(
      {
         std::atexit(printCurrentYear);
         COLdateTime::currentTime();
         std::exit(3);
      },
      testing::ExitedWithCode(3), "at exit: [0-9]+");
}

// ---------------------------------------------------------------------------------------
// Text

TEST(DateTimeText, NameLookups)
{
   const struct
   {
      const COLstring& Got;
      const char* Expected;
   } Cases[] = {
      {COLdateTime::dayOfWeekString(1, true), "Sunday"},
      {COLdateTime::dayOfWeekString(7, false), "Sat"},
      {COLdateTime::dayOfWeekString(0, true), ""},
      {COLdateTime::dayOfWeekString(8, false), ""},
      {COLdateTime::monthNumberToString(1, true), "January"},
      {COLdateTime::monthNumberToString(12, false), "Dec"},
      {COLdateTime::monthNumberToString(0, false), ""},
      {COLdateTime::monthNumberToString(13, true), ""},
      {COLdateTime::dayOfMonthString(1), "1st"},
      {COLdateTime::dayOfMonthString(31), "31st"},
      {COLdateTime::dayOfMonthString(0), ""},
      {COLdateTime::dayOfMonthString(32), ""},
      {COLdateTime::meridianString(0, false), "AM"},
      {COLdateTime::meridianString(11, true), "a.m."},
      {COLdateTime::meridianString(12, false), "PM"},
      {COLdateTime::meridianString(23, true), "p.m."},
      {COLdateTime::meridianString(24, false), ""},
   };
   for (const auto& c : Cases)
      EXPECT_EQ(text(c.Got), c.Expected);
   EXPECT_EQ(&COLdateTime::dayOfWeekString(0, true), &COLdateTime::EMPTY_STRING);

   std::string Ordinals;
   for (const COLstring& s : COLdateTime::DAY_OF_MONTH_AS_STRING)
      Ordinals += text(s) + " ";
   EXPECT_EQ(Ordinals, "1st 2nd 3rd 4th 5th 6th 7th 8th 9th 10th 11th 12th 13th 14th 15th 16th 17th 18th 19th "
                       "20th 21st 22nd 23rd 24th 25th 26th 27th 28th 29th 30th 31st ");
}

TEST(DateTimeText, MemberNameLookups)
{
   const COLdateTime Date = July14();
   EXPECT_EQ(text(Date.dayOfWeekString(true)), "Thursday");
   EXPECT_EQ(text(Date.monthString(false)), "Jul");
   EXPECT_EQ(text(Date.dayOfMonthString()), "14th");
   EXPECT_EQ(text(Date.meridianString(true)), "a.m.");
   COLstring Out("x");
   Date.dayOfWeekString(Out);
   EXPECT_EQ(text(Out), "Thu");
   Date.monthString(Out);
   EXPECT_EQ(text(Out), "Jul");
   EXPECT_CHECK_FAILS(COLdateTime().monthString(true), "Date time error while extracting month.", 595, File,
                      0x80002000u);
}

TEST(DateTimeText, LocaleMonthNames)
{
   EXPECT_EQ(COLdateTime::monthFromShortName("Jan"), 1);
   EXPECT_EQ(COLdateTime::monthFromShortName("Dec"), 12);
   for (const char* Name : {"jan", "January", "", "Jan "})
      EXPECT_EQ(COLdateTime::monthFromShortName(Name), -1) << Name;
   EXPECT_EQ(text(COLdateTime::shortNameFromMonth(1)), "Jan");
   EXPECT_EQ(text(COLdateTime::shortNameFromMonth(9)), "Sep");
   EXPECT_EQ(text(COLdateTime::shortNameFromMonth(0)), "");
   EXPECT_EQ(text(COLdateTime::shortNameFromMonth(13)), "");
}

// A locale whose September is "Sept": the lookup must fail on every call, not fill part of
// its table once and then answer -1 for the months it never added.
void lookUpMonthsInAnOddLocale()
{
   char Template[] = "/tmp/COLdateTimeLocaleXXXXXX";
   if (!mkdtemp(Template))
      std::exit(4);
   const std::string Dir = Template;
   std::ofstream(Dir + "/odd") << "comment_char %\nescape_char /\nLC_TIME\n"
                                  "abday \"Sun\";\"Mon\";\"Tue\";\"Wed\";\"Thu\";\"Fri\";\"Sat\"\n"
                                  "day \"Sunday\";\"Monday\";\"Tuesday\";\"Wednesday\";\"Thursday\";\"Friday\";"
                                  "\"Saturday\"\n"
                                  "abmon \"Jan\";\"Feb\";\"Mar\";\"Apr\";\"May\";\"Jun\";\"Jul\";\"Aug\";\"Sept\";"
                                  "\"Oct\";\"Nov\";\"Dec\"\n"
                                  "mon \"January\";\"February\";\"March\";\"April\";\"May\";\"June\";\"July\";"
                                  "\"August\";\"September\";\"October\";\"November\";\"December\"\n"
                                  "d_t_fmt \"%a %b %e %H:%M:%S %Y\"\nd_fmt \"%m/%d/%y\"\nt_fmt \"%H:%M:%S\"\n"
                                  "am_pm \"AM\";\"PM\"\nt_fmt_ampm \"%I:%M:%S %p\"\nEND LC_TIME\n";
   const std::string Command =
      "localedef -c -f UTF-8 -i '" + Dir + "/odd' '" + Dir + "/odd.UTF-8' >/dev/null 2>&1";
   if (std::system(Command.c_str()) == -1)
      std::exit(4);
   setenv("LOCPATH", Dir.c_str(), 1);
   const bool Set = std::setlocale(LC_TIME, "odd.UTF-8") != nullptr;
   std::filesystem::remove_all(Dir);
   if (!Set)
      std::exit(5); // no locale compiler here
   int Failures = 0;
   for (int Call = 0; Call < 3; ++Call)
   {
      try
      {
         if (Call == 2)
            COLdateTime::monthFromShortName("Dec");
         else
            COLdateTime::initShortMonthLookup();
      }
      catch (const COLerror& Error)
      {
         if (std::string(Error.Description()) == "Failed precondition: COLstrlen(Buffer) == 3" &&
             Error.line() == 187 && text(Error.file()) == File && Error.code() == 0x80000100u)
            ++Failures;
      }
   }
   std::fprintf(stderr, "failed %d of 3\n", Failures);
   std::exit(0);
}

TEST(DateTimeTextDeathTest, LocaleMonthNamesWithoutThreeLetters)
{
   // A fresh process, so that the month table starts empty.
   const std::string Style = GTEST_FLAG_GET(death_test_style);
   GTEST_FLAG_SET(death_test_style, "threadsafe");
   const int Code = std::system("command -v localedef >/dev/null 2>&1");
   if (Code == 0)
   {
      EXPECT_EXIT(lookUpMonthsInAnOddLocale(), testing::ExitedWithCode(0), "failed 3 of 3");
   }
   GTEST_FLAG_SET(death_test_style, Style);
   if (Code != 0)
      GTEST_SKIP() << "no localedef";
}

TEST(DateTimeText, Offset)
{
   const struct
   {
      short Minutes;
      bool Defined;
      const char* Expected;
   } Cases[] = {{-90, true, "-0130"}, {330, true, "+0530"},   {0, true, "+0000"},   {120, false, ""},
                {-1, true, "-0001"},  {6000, true, "+10000"}, {-32768, true, "-54608"}};
   for (const auto& c : Cases)
   {
      COLdateTime Date;
      Date.setOffsetInMinutes(c.Minutes, c.Defined);
      EXPECT_EQ(text(COLformatDateTimeOffset(Date)), c.Expected) << c.Minutes;
   }
}

TEST(DateTimeText, Format)
{
   COLdateTime WithOffset = July14();
   WithOffset.setOffsetInMinutes(120, true);
   const COLdateTime Without = July14();
   const struct
   {
      const char* Format;
      const char* WithOffset;
      const char* Without;
   } Cases[] = {
      {"%d.%m.%Y %H:%M:%S %z", "14.07.2011 10:14:00 +0200", "14.07.2011 10:14:00 "},
      {"%Z|%z", "+0200|+0200", "|"},
      {"%%z", "%z", "%z"},
      {"%%%z", "%+0200", "%"},
      {"%j %A %a %w %B %b %y %p", "195 Thursday Thu 4 July Jul 11 AM", "195 Thursday Thu 4 July Jul 11 AM"},
      {"100%", "100%", "100%"},
      {"", "", ""},
   };
   for (const auto& c : Cases)
   {
      EXPECT_EQ(text(WithOffset.format(c.Format)), c.WithOffset) << c.Format;
      EXPECT_EQ(text(Without.format(c.Format)), c.Without) << c.Format;
   }

   COLdateTime Invalid = July14();
   Invalid.setStatus(COLdateTime::invalid);
   for (const char* Format : {"%Y", "", "%z"})
   {
      EXPECT_EQ(text(COLdateTime().format(Format)), "") << Format;
      EXPECT_EQ(text(Invalid.format(Format)), "Invalid Date") << Format;
      EXPECT_EQ(text(COLdateTime(3000000.0).format(Format)), "Invalid Date") << Format;
   }

   // A long result comes back whole.
   std::string Long;
   for (int i = 0; i < 300; ++i)
      Long += "%Y-%m-%d ";
   std::string Expected;
   for (int i = 0; i < 300; ++i)
      Expected += "2011-07-14 ";
   EXPECT_EQ(text(Without.format(Long.c_str())), Expected);
}

TEST(DateTimeText, PrintOn)
{
   const struct
   {
      COLdateTime Date;
      const char* Expected;
   } Cases[] = {
      {July14(), "Thursday, July 14th, 2011 @ 10:14:00 AM"},
      {COLdateTime(2000, 1, 1, 0, 5, 9), "Saturday, January 1st, 2000 @ 12:05:09 AM"},
      {COLdateTime(2011, 7, 14, 13, 7, 3), "Thursday, July 14th, 2011 @ 01:07:03 PM"},
      {COLdateTime(2011, 7, 22, 12, 0, 0), "Friday, July 22nd, 2011 @ 12:00:00 PM"},
      {COLdateTime(2011, 7, 23, 23, 59, 59), "Saturday, July 23rd, 2011 @ 11:59:59 PM"},
      {COLdateTime(1899, 12, 29, 6, 30, 10), "Friday, December 29th, 1899 @ 06:30:10 AM"},
      {COLdateTime(), "<null>"},
      {COLdateTime(2011, 2, 30, 0, 0, 0), "(invalid)"},
   };
   for (const auto& c : Cases)
      EXPECT_EQ(printed(c.Date), c.Expected);

   // Numbers follow the stream's base.
   COLstring Out;
   COLostream Stream(Out);
   Stream << hex << July14();
   EXPECT_EQ(text(Out), "Thursday, July 14th, 7DB @ A:E:00 AM");
}

TEST(DateTimeText, PrintOnOutOfRange)
{
   COLstring Expected("Invalid datetime (");
   {
      COLostream Stream(Expected);
      Stream << COLerror("Date time error while extracting day of week.", 698, File, 0x80002000u) << ')';
   }
   EXPECT_EQ(printed(COLdateTime(3000000.0)), text(Expected));
   EXPECT_NE(text(Expected).find("Line: 698"), std::string::npos);
}

TEST(DateTimeText, FromString)
{
   COLdateTime Date;
   Date.setSecondFraction(0.25);
   Date.setOffsetInMinutes(-60, true);
   Date.fromString("14/07/2011 10:14:00");
   EXPECT_EQ(Date.status(), COLdateTime::valid);
   EXPECT_TRUE(Date == July14());
   EXPECT_EQ(Date.secondFraction(), 0.25);
   EXPECT_EQ(Date.offsetInMinutes(), -60);

   Date.fromString("1/2/2011 3:04:05");
   EXPECT_TRUE(Date == COLdateTime(2011, 2, 1, 3, 4, 5));

   for (const char* Bad : {"14/07/2011 10:14", "", "2011-07-14 10:14:00", "14/07/2011"})
   {
      Date = July14();
      const COLerror Error = expectCOLerror([&] { Date.fromString(Bad); });
      EXPECT_EQ(std::string(Error.Description()),
                std::string("Couldn't parse date '") + Bad + "'.  Required format is DD/MM/YYYY HH:MM:DD");
      EXPECT_EQ(Error.code(), 0x80000100u);
      EXPECT_EQ(Error.line(), 0u);
      EXPECT_EQ(text(Error.file()), "");
      EXPECT_TRUE(Date == July14());
      EXPECT_EQ(Date.status(), COLdateTime::valid);
   }

   Date = July14();
   Date.fromString("31/02/2011 00:00:00");
   EXPECT_EQ(Date.status(), COLdateTime::invalid);
   EXPECT_TRUE(Date == July14());
}

TEST(DateTimeText, DebugRecord)
{
   std::tm Record{};
   ASSERT_TRUE(_COLTmFromOleDate((double)July14(), Record));
   _COLTmConvertToStandardFormat(Record);
   COLstring Out;
   COLostream Stream(Out);
   Stream << Record;
   EXPECT_EQ(text(Out), "Date: 14/7/111 Time = 10:14:0\nDaylight savings UNKNOWN Day of year = 194 Day of week = 4");
   for (int Dst : {0, 1})
   {
      Record.tm_isdst = Dst;
      Out.clear();
      Stream << Record;
      EXPECT_NE(text(Out).find(Dst ? "Daylight savings ON Day" : "Daylight savings OFF Day"), std::string::npos);
   }
}
} // namespace
