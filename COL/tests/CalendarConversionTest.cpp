#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <ctime>

#include "COL/COLdateTimeConvert.h"

namespace
{
struct Fields
{
   int Year, Month, Day, Hour, Minute, Second;
};

std::tm convert(double Date)
{
   std::tm r{};
   EXPECT_TRUE(_COLTmFromOleDate(Date, r)) << Date;
   return r;
}

#define EXPECT_FIELDS(r, y, mo, d, h, mi, s)                                                                  \
   do                                                                                                         \
   {                                                                                                          \
      EXPECT_EQ((r).tm_year, y);                                                                              \
      EXPECT_EQ((r).tm_mon, mo);                                                                              \
      EXPECT_EQ((r).tm_mday, d);                                                                              \
      EXPECT_EQ((r).tm_hour, h);                                                                              \
      EXPECT_EQ((r).tm_min, mi);                                                                              \
      EXPECT_EQ((r).tm_sec, s);                                                                               \
   } while (0)

TEST(CalendarConversion, FieldsToDateNumber)
{
   const struct
   {
      Fields In;
      double Expected;
   } Cases[] = {
      {{1899, 12, 30, 0, 0, 0}, 0.0},
      {{1970, 1, 1, 0, 0, 0}, 25569.0},
      {{2000, 1, 1, 0, 0, 0}, 36526.0},
      {{2011, 7, 14, 10, 14, 0}, 40738.0 + (10 * 3600 + 14 * 60) / 86400.0},
      {{1899, 12, 29, 6, 0, 0}, -1.25},
      {{2000, 2, 29, 12, 0, 0}, 36585.5},
      {{9999, 12, 31, 0, 0, 0}, 2958465.0},
      {{9999, 12, 31, 23, 59, 59}, 2958465.0 + 86399 / 86400.0},
      {{100, 1, 1, 0, 0, 0}, -657434.0},
      {{99, 12, 31, 0, 0, 0}, -657435.0},
      // Negative times are accepted and move the moment back.
      {{2000, 1, 1, -1, 0, 0}, 36526.0 - 1 / 24.0},
      {{2000, 1, 1, 0, -30, 0}, 36526.0 - 1 / 48.0},
   };
   for (const auto& c : Cases)
   {
      double Result = 12345.0;
      EXPECT_TRUE(_COLOleDateFromTm(c.In.Year, c.In.Month, c.In.Day, c.In.Hour, c.In.Minute, c.In.Second, Result))
         << c.In.Year << "-" << c.In.Month << "-" << c.In.Day;
      EXPECT_DOUBLE_EQ(Result, c.Expected) << c.In.Year << "-" << c.In.Month << "-" << c.In.Day;
   }
}

TEST(CalendarConversion, RefusedFieldsLeaveTheResult)
{
   const Fields Cases[] = {
      {10000, 1, 1, 0, 0, 0}, {2011, 0, 1, 0, 0, 0},  {2011, 13, 1, 0, 0, 0}, {2011, 1, 0, 0, 0, 0},
      {2011, 1, 32, 0, 0, 0}, {1900, 2, 29, 0, 0, 0}, {2011, 2, 29, 0, 0, 0}, {2100, 2, 29, 0, 0, 0},
      {2011, 4, 31, 0, 0, 0}, {2011, 1, 1, 24, 0, 0}, {2011, 1, 1, 0, 60, 0}, {2011, 1, 1, 0, 0, 60},
   };
   for (const Fields& c : Cases)
   {
      double Result = 12345.0;
      EXPECT_FALSE(_COLOleDateFromTm(c.Year, c.Month, c.Day, c.Hour, c.Minute, c.Second, Result))
         << c.Year << "-" << c.Month << "-" << c.Day << " " << c.Hour << ":" << c.Minute << ":" << c.Second;
      EXPECT_EQ(Result, 12345.0);
   }
   double Result = 0.0;
   EXPECT_TRUE(_COLOleDateFromTm(1600, 2, 29, 0, 0, 0, Result));
   EXPECT_TRUE(_COLOleDateFromTm(2000, 2, 29, 0, 0, 0, Result));
}

TEST(CalendarConversion, HugeNegativeFieldsDoNotOverflow)
{
   // The sums are taken in 64 bits: 400 years stay 146097 days apart far below year 0,
   // and the most negative hour still gives its exact moment.
   double Early = 0.0, Later = 0.0;
   ASSERT_TRUE(_COLOleDateFromTm(-6000000, 1, 1, 0, 0, 0, Early));
   ASSERT_TRUE(_COLOleDateFromTm(-6000000 + 400, 1, 1, 0, 0, 0, Later));
   EXPECT_EQ(Later - Early, 146097.0);
   ASSERT_TRUE(_COLOleDateFromTm(INT_MIN, 1, 1, 0, 0, 0, Early));
   EXPECT_LT(Early, -7.8e11);

   double Result = 0.0;
   ASSERT_TRUE(_COLOleDateFromTm(2000, 1, 1, INT_MIN, INT_MIN, INT_MIN, Result));
   EXPECT_DOUBLE_EQ(Result, 36526.0 + (INT_MIN * 3600.0 + INT_MIN * 60.0 + INT_MIN) / 86400.0);
}

TEST(CalendarConversion, DateNumberToFields)
{
   const struct
   {
      double Date;
      Fields Out;
      int DayOfWeek, DayOfYear;
   } Cases[] = {
      {0.0, {1899, 12, 30, 0, 0, 0}, 7, 364},
      {36526.0, {2000, 1, 1, 0, 0, 0}, 7, 1},
      {36526.75, {2000, 1, 1, 18, 0, 0}, 7, 1},
      {40738.0 + (10 * 3600 + 14 * 60) / 86400.0, {2011, 7, 14, 10, 14, 0}, 5, 195},
      {-1.25, {1899, 12, 29, 6, 0, 0}, 6, 363},
      {-0.5, {1899, 12, 30, 12, 0, 0}, 7, 364},
      {36585.5, {2000, 2, 29, 12, 0, 0}, 3, 60},
      {38047.0, {2004, 3, 1, 0, 0, 0}, 2, 61},
      {2958465.0, {9999, 12, 31, 0, 0, 0}, 6, 365},
      {-657434.0, {100, 1, 1, 0, 0, 0}, 6, 1},
      // Rounding to the second carries into the next day.
      {0.999995, {1899, 12, 31, 0, 0, 0}, 1, 365},
      {36526.0 + 86399.6 / 86400.0, {2000, 1, 2, 0, 0, 0}, 1, 2},
      {36526.0 + 3599.4 / 86400.0, {2000, 1, 1, 0, 59, 59}, 7, 1},
      // ... also for negative numbers, where the next day has the smaller whole part.
      {-1.999999, {1899, 12, 30, 0, 0, 0}, 7, 364},
      {-0.999999, {1899, 12, 31, 0, 0, 0}, 1, 365},
      {-2.9999999, {1899, 12, 29, 0, 0, 0}, 6, 363},
      {-1.000001, {1899, 12, 29, 0, 0, 0}, 6, 363},
   };
   for (const auto& c : Cases)
   {
      const std::tm r = convert(c.Date);
      EXPECT_FIELDS(r, c.Out.Year, c.Out.Month, c.Out.Day, c.Out.Hour, c.Out.Minute, c.Out.Second);
      EXPECT_EQ(r.tm_wday, c.DayOfWeek) << c.Date;
      EXPECT_EQ(r.tm_yday, c.DayOfYear) << c.Date;
   }
}

TEST(CalendarConversion, OutsideTheRangeIsRefusedAndTheRecordKept)
{
   for (double Date : {2958465.0 + 1.0 / 86400.0, 2958466.0, -657434.0 - 1e-9, -657435.0, 1e300, -1e300,
                       static_cast<double>(NAN), static_cast<double>(INFINITY)})
   {
      std::tm r{};
      r.tm_year = 77;
      r.tm_isdst = 5;
      EXPECT_FALSE(_COLTmFromOleDate(Date, r)) << Date;
      EXPECT_EQ(r.tm_year, 77);
      EXPECT_EQ(r.tm_isdst, 5);
   }
   double Result = 0.0;
   ASSERT_TRUE(_COLOleDateFromTm(99, 12, 31, 0, 0, 0, Result));
   std::tm r{};
   EXPECT_FALSE(_COLTmFromOleDate(Result, r));
}

// Every day of the range, walked in order: each is the calendar successor of the one
// before, and converts back to its own number.
TEST(CalendarConversion, EveryDayOfTheRange)
{
   std::tm Previous = convert(-657434.0);
   EXPECT_FIELDS(Previous, 100, 1, 1, 0, 0, 0);
   const int MonthDays[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
   int Failures = 0;
   for (int n = -657433; n <= 2958465 && Failures < 5; ++n)
   {
      std::tm r{};
      if (!_COLTmFromOleDate(n, r))
      {
         ADD_FAILURE() << n;
         ++Failures;
         continue;
      }
      const int y = Previous.tm_year;
      const bool Leap = y % 4 == 0 && (y % 100 != 0 || y % 400 == 0);
      const int Length = MonthDays[Previous.tm_mon] + (Leap && Previous.tm_mon == 2 ? 1 : 0);
      std::tm Expected = Previous;
      if (++Expected.tm_mday > Length)
      {
         Expected.tm_mday = 1;
         if (++Expected.tm_mon > 12)
         {
            Expected.tm_mon = 1;
            ++Expected.tm_year;
            Expected.tm_yday = 0;
         }
      }
      ++Expected.tm_yday;
      Expected.tm_wday = Previous.tm_wday % 7 + 1;
      double Back = 0.0;
      if (r.tm_year != Expected.tm_year || r.tm_mon != Expected.tm_mon || r.tm_mday != Expected.tm_mday ||
          r.tm_yday != Expected.tm_yday || r.tm_wday != Expected.tm_wday || r.tm_hour != 0 ||
          !_COLOleDateFromTm(r.tm_year, r.tm_mon, r.tm_mday, 0, 0, 0, Back) || Back != n)
      {
         ADD_FAILURE() << "day " << n << ": " << r.tm_year << "-" << r.tm_mon << "-" << r.tm_mday << " yday "
                       << r.tm_yday << " wday " << r.tm_wday << ", back " << Back;
         ++Failures;
      }
      Previous = r;
   }
   EXPECT_FIELDS(Previous, 9999, 12, 31, 0, 0, 0);
}

TEST(CalendarConversion, ToTheStandardConvention)
{
   std::tm r = convert(40738.0 + (10 * 3600 + 14 * 60) / 86400.0);
   r.tm_isdst = 1;
   _COLTmConvertToStandardFormat(r);
   EXPECT_FIELDS(r, 111, 6, 14, 10, 14, 0);
   EXPECT_EQ(r.tm_wday, 4);
   EXPECT_EQ(r.tm_yday, 194);
   EXPECT_EQ(r.tm_isdst, -1);
}

TEST(CalendarConversion, MonotonicScale)
{
   EXPECT_EQ(_COLDoubleFromDate(-1.25), -0.75);
   EXPECT_EQ(_COLDateFromDouble(-0.75), -1.25);
   EXPECT_EQ(_COLDoubleFromDate(-1.75), -0.25);
   for (double v : {0.0, 0.25, 36526.75, 2958465.0})
   {
      EXPECT_EQ(_COLDoubleFromDate(v), v);
      EXPECT_EQ(_COLDateFromDouble(v), v);
   }
   // Chronological order and elapsed time hold across day 0.
   const double Moments[] = {-2.5, -2.75, -1.0, -1.25, -1.75, 0.0, 0.25, 1.5};
   for (int i = 1; i < 8; ++i)
   {
      EXPECT_LT(_COLDoubleFromDate(Moments[i - 1]), _COLDoubleFromDate(Moments[i])) << Moments[i];
      EXPECT_DOUBLE_EQ(_COLDateFromDouble(_COLDoubleFromDate(Moments[i])), Moments[i]);
   }
   EXPECT_DOUBLE_EQ(_COLDoubleFromDate(0.25) - _COLDoubleFromDate(-1.75), 0.5);
}
} // namespace
