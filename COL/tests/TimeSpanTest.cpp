#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>

#include "COL/COLdateTime.h"
#include "COL/COLostream.h"
#include "COL/COLtimeStamp.h"
#include "COL/tests/CoreTestSupport.h"
#include "COL/tests/LocalZone.h"

namespace
{
const char* const File = "COLdateTime.cpp";

COLdateTimeSpan withStatus(double Days, COLdateTime::DateTimeStatus Status)
{
   COLdateTimeSpan Span(Days);
   Span.setStatus(Status);
   return Span;
}

std::string printed(const COLdateTimeSpan& Span)
{
   COLstring Out;
   COLostream Stream(Out);
   Stream << Span;
   return text(Out);
}

TEST(TimeSpan, Parts)
{
   const struct
   {
      COLdateTimeSpan Span;
      long Days, Hours, Minutes, Seconds;
   } Cases[] = {
      {COLdateTimeSpan(1L, 2, 3, 4), 1, 2, 3, 4},
      {COLdateTimeSpan(1.5), 1, 12, 0, 0},
      {COLdateTimeSpan(59 / 86400.0), 0, 0, 0, 59},
      {COLdateTimeSpan(1 / 86400.0), 0, 0, 0, 1},
      {COLdateTimeSpan(0L, 23, 59, 59), 0, 23, 59, 59},
      {COLdateTimeSpan(0.0), 0, 0, 0, 0},
      // The rounding constant is half a second in days whatever the unit: a tenth of a
      // second short of a day rounds the hours up (wrapped to 0) but not the minutes.
      {COLdateTimeSpan(86399.9 / 86400.0), 0, 0, 59, 59},
      {COLdateTimeSpan(3599.9999 / 86400.0), 0, 1, 0, 0},
      // Negative spans give negative parts of the same size.
      {COLdateTimeSpan(-0.5), 0, -12, 0, 0},
      {COLdateTimeSpan(-1 / 24.0), 0, -1, 0, 0},
      {COLdateTimeSpan(-1 / 86400.0), 0, 0, 0, -1},
      {COLdateTimeSpan(-1L, -2, -3, -4), -1, -2, -3, -4},
      {COLdateTimeSpan(-1.5), -1, -12, 0, 0},
      {COLdateTimeSpan(-86399.9 / 86400.0), 0, 0, -59, -59},
      {COLdateTimeSpan(-3599.9999 / 86400.0), 0, -1, 0, 0},
      {COLdateTimeSpan(0L, -23, -59, -59), 0, -23, -59, -59},
   };
   for (const auto& c : Cases)
   {
      const double v = c.Span.totalDays();
      EXPECT_EQ(c.Span.days(), c.Days) << v;
      EXPECT_EQ(c.Span.hours(), c.Hours) << v;
      EXPECT_EQ(c.Span.minutes(), c.Minutes) << v;
      EXPECT_EQ(c.Span.seconds(), c.Seconds) << v;
   }
}

TEST(TimeSpan, BuildingAndTotals)
{
   const COLdateTimeSpan Span(1.5);
   EXPECT_EQ(Span.status(), COLdateTime::valid);
   EXPECT_EQ(Span.totalDays(), 1.5);
   EXPECT_EQ(Span.totalHours(), 36.0);
   EXPECT_EQ(Span.totalMinutes(), 2160.0);
   EXPECT_EQ(Span.totalSeconds(), 129600.0);

   EXPECT_EQ(COLdateTimeSpan().totalDays(), 0.0);
   EXPECT_EQ(COLdateTimeSpan().status(), COLdateTime::valid);
   COLdateTimeSpan Set = withStatus(9.0, COLdateTime::null);
   Set.setDateTimeSpan(1, 2, 3, 4);
   EXPECT_EQ(Set.status(), COLdateTime::valid);
   EXPECT_NEAR(Set.totalDays(), COLdateTimeSpan(1L, 2, 3, 4).totalDays(), 1e-12);
   EXPECT_EQ(Set.seconds(), 4);
   Set = withStatus(2.0, COLdateTime::invalid);
   EXPECT_EQ(Set.status(), COLdateTime::invalid);
   Set = 3.0;
   EXPECT_EQ(Set.status(), COLdateTime::valid);
   EXPECT_EQ(Set.days(), 3);
}

TEST(TimeSpan, PartsNeedAValidSpan)
{
   for (auto Status : {COLdateTime::null, COLdateTime::invalid})
   {
      const COLdateTimeSpan Span = withStatus(2.75, Status);
      EXPECT_CHECK_FAILS(Span.hours(), "Failed precondition: status() == valid", 1450, File, 0x80000100u);
      EXPECT_CHECK_FAILS(Span.minutes(), "Failed precondition: status() == valid", 1466, File, 0x80000100u);
      EXPECT_CHECK_FAILS(Span.seconds(), "Failed precondition: status() == valid", 1482, File, 0x80000100u);
      EXPECT_EQ(Span.days(), 2);
      EXPECT_EQ(Span.totalDays(), 2.75);
   }
}

TEST(TimeSpan, NumbersBeyondAnyDayCount)
{
   // NaN and huge values convert safely instead of by undefined behaviour.
   EXPECT_EQ(COLdateTimeSpan(static_cast<double>(NAN)).days(), 0);
   EXPECT_EQ(COLdateTimeSpan(1e300).days(), LONG_MAX);
   EXPECT_EQ(COLdateTimeSpan(-1e300).days(), LONG_MIN);
   EXPECT_EQ(COLdateTimeSpan(static_cast<double>(INFINITY)).days(), LONG_MAX);
   EXPECT_EQ(COLdateTimeSpan(-9223372036854775808.0).days(), LONG_MIN);
   const COLdateTimeSpan NotANumber(static_cast<double>(NAN));
   EXPECT_EQ(NotANumber.hours(), 0);
   EXPECT_EQ(NotANumber.minutes(), 0);
   EXPECT_EQ(NotANumber.seconds(), 0);
   EXPECT_EQ(COLdateTimeSpan(1e300).hours(), 0);
}

TEST(TimeSpan, Range)
{
   for (double v : {3615897.0, -3615897.0, 0.0})
   {
      COLdateTimeSpan Span(v);
      Span.CheckRange();
      EXPECT_EQ(Span.status(), COLdateTime::valid) << v;
   }
   EXPECT_EQ((COLdateTimeSpan(3615897.0) + COLdateTimeSpan(1.0)).status(), COLdateTime::invalid);
   COLdateTimeSpan Large(4000000.0);
   EXPECT_EQ(Large.status(), COLdateTime::valid);
   Large.CheckRange();
   EXPECT_EQ(Large.status(), COLdateTime::invalid);
   EXPECT_EQ((-COLdateTimeSpan(4000000.0)).status(), COLdateTime::invalid);
   EXPECT_EQ((COLdateTimeSpan(2000000.0) * 2.0).status(), COLdateTime::invalid);
   EXPECT_EQ((COLdateTimeSpan(1.0) / 0.0).status(), COLdateTime::invalid);
   // 0/0 is not a number, which is out of range too.
   EXPECT_EQ((COLdateTimeSpan(0.0) / 0.0).status(), COLdateTime::invalid);
   COLdateTimeSpan NotANumber(static_cast<double>(NAN));
   NotANumber.CheckRange();
   EXPECT_EQ(NotANumber.status(), COLdateTime::invalid);
}

TEST(TimeSpan, ArithmeticStatus)
{
   const auto valid = COLdateTime::valid, invalid = COLdateTime::invalid, null = COLdateTime::null;
   const struct
   {
      COLdateTime::DateTimeStatus a, b, Result;
   } Cases[] = {{valid, valid, valid},   {valid, invalid, invalid}, {invalid, valid, invalid},
                {null, invalid, null},   {invalid, null, null},     {valid, null, null},
                {invalid, invalid, invalid}};
   for (const auto& c : Cases)
   {
      const COLdateTimeSpan a = withStatus(1.25, c.a), b = withStatus(0.5, c.b);
      const COLdateTimeSpan Sum = a + b, Difference = a - b;
      EXPECT_EQ(Sum.status(), c.Result);
      EXPECT_EQ(Difference.status(), c.Result);
      if (c.Result == valid)
      {
         EXPECT_EQ(Sum.totalDays(), 1.75);
         EXPECT_EQ(Difference.totalDays(), 0.75);
      }
      else
      {
         EXPECT_EQ(Sum.totalDays(), 0.0);
         EXPECT_EQ(Difference.totalDays(), 0.0);
      }
      COLdateTimeSpan c1 = a, c2 = a;
      c1 += b;
      c2 -= b;
      EXPECT_EQ(c1.status(), c.Result);
      EXPECT_EQ(c2.status(), c.Result);
   }
   COLdateTimeSpan Span(1.0);
   Span += COLdateTimeSpan(0L, 12, 0, 0);
   Span -= COLdateTimeSpan(0.25);
   EXPECT_EQ(Span.totalDays(), 1.25);
   EXPECT_EQ((-Span).totalDays(), -1.25);
   EXPECT_EQ((Span * 2.0).totalDays(), 2.5);
   EXPECT_EQ((Span / 5.0).totalDays(), 0.25);

   // Not-valid spans pass through negation, multiplication and division unchanged.
   for (auto Status : {invalid, null})
   {
      const COLdateTimeSpan Odd = withStatus(5000000.0, Status);
      for (const COLdateTimeSpan& r : {-Odd, Odd * 2.0, Odd / 0.0})
      {
         EXPECT_EQ(r.status(), Status);
         EXPECT_EQ(r.totalDays(), 5000000.0);
      }
   }
}

TEST(TimeSpan, Comparisons)
{
   const COLdateTimeSpan One(1.0), Two(2.0);
   EXPECT_TRUE(One < Two);
   EXPECT_TRUE(Two > One);
   EXPECT_TRUE(One <= Two && One <= One && One >= One && Two >= One);
   EXPECT_FALSE(One == Two);
   EXPECT_TRUE(One != Two);
   EXPECT_TRUE(One == COLdateTimeSpan(1.0));

   const COLdateTimeSpan Null1 = withStatus(1.0, COLdateTime::null), Null2 = withStatus(7.0, COLdateTime::null);
   EXPECT_TRUE(Null1 == Null2);
   EXPECT_FALSE(Null1 < Null2);
   EXPECT_FALSE(Null2 < Null1);
   EXPECT_TRUE(Null1 <= Null2);

   // Different statuses: never equal, never ordered.
   EXPECT_FALSE(One == Null1);
   EXPECT_FALSE(One < Null2);
   EXPECT_FALSE(Null1 < Two);
   EXPECT_FALSE(One <= Null2);
   EXPECT_FALSE(One >= Null1);
   const COLdateTimeSpan Bad1 = withStatus(1.0, COLdateTime::invalid), Bad2 = withStatus(2.0, COLdateTime::invalid);
   EXPECT_FALSE(One < Bad2);
   // Invalid spans compare by value.
   EXPECT_TRUE(Bad1 < Bad2);
   EXPECT_FALSE(Bad1 == Bad2);
   EXPECT_TRUE(Bad1 == withStatus(1.0, COLdateTime::invalid));
}

TEST(TimeSpan, PrintOn)
{
   const struct
   {
      COLdateTimeSpan Span;
      const char* Expected;
   } Cases[] = {
      {COLdateTimeSpan(1L, 2, 3, 4), "1 day 2 hours 3 minutes 4 seconds"},
      {COLdateTimeSpan(1.5), "1 day 12 hours"},
      {COLdateTimeSpan(1 / 86400.0), "1 second"},
      {COLdateTimeSpan(59 / 86400.0), "59 seconds"},
      {COLdateTimeSpan(2.0), "2 days"},
      {COLdateTimeSpan(0L, 1, 0, 1), "1 hour 1 second"},
      {COLdateTimeSpan(0.0), ""},
      {COLdateTimeSpan(-1 / 24.0), "-1 hour"},
      {COLdateTimeSpan(-2L, -3, 0, 0), "-2 day -3 hour"},
   };
   for (const auto& c : Cases)
      EXPECT_EQ(printed(c.Span), c.Expected) << c.Span.totalDays();

   COLstring Out;
   COLostream Stream(Out);
   Stream << hex << COLdateTimeSpan(26L, 0, 0, 0);
   EXPECT_EQ(text(Out), "1A days");

   EXPECT_CHECK_FAILS(printed(withStatus(1.0, COLdateTime::null)), "Failed precondition: status() == valid", 1450,
                      File, 0x80000100u);
}

TEST(TimeSpan, UnitNames)
{
   const char* Expected[] = {"day", "hour", "minute", "second"};
   for (int i = 0; i < 4; ++i)
      EXPECT_EQ(text(COLdateTimeSpan::TIME_UNITS[i]), Expected[i]);
}

// ---------------------------------------------------------------------------------------

struct Components
{
   unsigned Year, Month, Day, Hour, Minute, Second, Millisecond;
   bool operator==(const Components& o) const
   {
      return Year == o.Year && Month == o.Month && Day == o.Day && Hour == o.Hour && Minute == o.Minute &&
             Second == o.Second && Millisecond == o.Millisecond;
   }
};

std::ostream& operator<<(std::ostream& Out, const Components& c)
{
   return Out << c.Year << "-" << c.Month << "-" << c.Day << " " << c.Hour << ":" << c.Minute << ":" << c.Second
              << "." << c.Millisecond;
}

Components components(int64_t Seconds, int64_t Microseconds)
{
   Components c{};
   COLtimeStampToComponents(COLtimeStamp{Seconds, Microseconds}, c.Year, c.Month, c.Day, c.Hour, c.Minute, c.Second,
                            c.Millisecond);
   return c;
}

TEST(TimeStamp, ComponentsInLocalTime)
{
   {
      LocalZone Zone("UTC0");
      const struct
      {
         int64_t Seconds, Microseconds;
         Components Expected;
      } Cases[] = {
         {0, 0, {1970, 1, 1, 0, 0, 0, 0}},
         {1310652840, 999999, {2011, 7, 14, 14, 14, 0, 999}},
         {1310652840, 999, {2011, 7, 14, 14, 14, 0, 0}},
         {1310652841, 1000, {2011, 7, 14, 14, 14, 1, 1}},
         {-1, 500000, {1969, 12, 31, 23, 59, 59, 500}},
         // Past 2038: all 64 bits of the seconds count.
         {4102444800, 0, {2100, 1, 1, 0, 0, 0, 0}},
         {2147483648, 0, {2038, 1, 19, 3, 14, 8, 0}},
      };
      for (const auto& c : Cases)
         EXPECT_EQ(components(c.Seconds, c.Microseconds), c.Expected) << c.Seconds;
   }
   {
      LocalZone Zone(NEW_YORK_ZONE);
      EXPECT_EQ(components(1310652840, 0), (Components{2011, 7, 14, 10, 14, 0, 0}));
      EXPECT_EQ(components(1310652840 - 181 * 86400, 0), (Components{2011, 1, 14, 9, 14, 0, 0}));
   }
   // A stamp without a local time gives zeros, not stale memory.
   EXPECT_EQ(components(INT64_MAX, 5000), (Components{0, 0, 0, 0, 0, 0, 0}));
}

TEST(TimeStamp, CurrentStamp)
{
   COLtimeStamp Stamp{-1, -1};
   const time_t Before = time(nullptr);
   COLcurrentTimeStamp(&Stamp);
   const time_t After = time(nullptr);
   EXPECT_GE(Stamp.Seconds, Before);
   EXPECT_LE(Stamp.Seconds, After);
   EXPECT_GE(Stamp.Microseconds, 0);
   EXPECT_LE(Stamp.Microseconds, 999999);
}
} // namespace
