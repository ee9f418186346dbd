#include "COL/COLdateTime.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <type_traits>

#include "COL/COLassert.h"
#include "COL/COLcriticalSection.h"
#include "COL/COLdateTimeConvert.h"
#include "COL/COLerror.h"
#include "COL/COLliteral.h"
#include "COL/COLlookupList.h"
#include "COL/COLostream.h"

static_assert(std::is_same<long, time_t>::value, "COLdateTime(long) takes a time_t");

// ---------------------------------------------------------------------------------------
// Calendar conversions

namespace
{
// Days of a common year before each month, the year's total last.
const int _afxMonthDays[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};

const double MaxDateValue = 2958465.0;  // 9999-12-31 00:00:00
const double MinDateValue = -657434.0;  // 0100-01-01 00:00:00
const double HalfSecond = 1.0 / 172800.0; // in days

bool isLeapYear(long long year)
{
   return (year & 3) == 0 && (year % 100 != 0 || year % 400 == 0);
}
} // namespace

bool _COLOleDateFromTm(int year, int month, int day, int hour, int minute, int second, double& result)
{
   if (year > 9999 || month < 1 || month > 12)
      return false;
   const bool Leap = isLeapYear(year);
   const int MonthLength =
      _afxMonthDays[month] - _afxMonthDays[month - 1] + ((Leap && month == 2 && day == 29) ? 1 : 0);
   if (day < 1 || day > MonthLength || hour > 23 || minute > 59 || second > 59)
      return false;

   // Negative years and times are accepted without a lower bound, so the sums are taken in
   // 64 bits where they cannot overflow.
   const long long Year = year;
   long long n = Year * 365 + Year / 4 - Year / 100 + Year / 400 + _afxMonthDays[month - 1] + day;
   if (month <= 2 && Leap)
      --n;
   n -= 693959;
   const long long Seconds = static_cast<long long>(hour) * 3600 + static_cast<long long>(minute) * 60 + second;
   const double t = static_cast<double>(Seconds) / 86400.0;
   result = n >= 0 ? static_cast<double>(n) + t : static_cast<double>(n) - t;
   return true;
}

bool _COLTmFromOleDate(double date, struct tm& fields)
{
   // Written so that NaN is refused too.
   if (!(date <= MaxDateValue && date >= MinDateValue))
      return false;

   const double x = date > 0.0 ? date + HalfSecond : date - HalfSecond;
   int Day = static_cast<int>(x);
   const double Absolute = std::fabs(x);
   int s = static_cast<int>((Absolute - std::floor(Absolute)) * 86400.0);
   if (date < 0.0 && std::trunc(x) != std::trunc(date))
   {
      // Rounding a negative number carried into the next day number, which for negative
      // numbers is the day before: the moment is midnight of the following day.
      Day = static_cast<int>(std::trunc(date)) + 1;
      s = 0;
   }
   int a = Day + 693959;

   fields.tm_wday = ((a - 1) % 7) + 1;

   const int q400 = a / 146097;
   a -= q400 * 146097;
   const int c = (a - 1) / 36524;
   bool leap4 = true;
   int q4, d;
   if (c != 0)
   {
      a = (a - 1) % 36524;
      q4 = (a + 1) / 1461;
      if (q4 != 0)
         d = (a + 1) % 1461;
      else
      {
         leap4 = false;
         d = a;
      }
   }
   else
   {
      q4 = a / 1461;
      d = a % 1461;
   }

   int y4;
   if (leap4)
   {
      y4 = (d - 1) / 365;
      if (y4 != 0)
         d = (d - 1) % 365;
   }
   else
   {
      y4 = d / 365;
      d = d % 365;
   }

   fields.tm_yday = d + 1;
   fields.tm_year = q400 * 400 + c * 100 + q4 * 4 + y4;

   bool Done = false;
   if (y4 == 0 && leap4)
   {
      if (d == 59)
      {
         fields.tm_mon = 2;
         fields.tm_mday = 29;
         Done = true;
      }
      else if (d >= 60)
         --d;
   }
   if (!Done)
   {
      ++d;
      fields.tm_mon = (d >> 5) + 1;
      while (d > _afxMonthDays[fields.tm_mon])
         ++fields.tm_mon;
      fields.tm_mday = d - _afxMonthDays[fields.tm_mon - 1];
   }

   if (s == 0)
   {
      fields.tm_hour = 0;
      fields.tm_min = 0;
      fields.tm_sec = 0;
   }
   else
   {
      fields.tm_sec = s % 60;
      fields.tm_min = (s / 60) % 60;
      fields.tm_hour = (s / 60) / 60;
   }
   return true;
}

void _COLTmConvertToStandardFormat(struct tm& fields)
{
   fields.tm_year -= 1900;
   fields.tm_mon -= 1;
   fields.tm_wday -= 1;
   fields.tm_yday -= 1;
   fields.tm_isdst = -1;
}

double _COLDoubleFromDate(double date)
{
   if (date >= 0.0)
      return date;
   const double c = std::ceil(date);
   return c - (date - c);
}

double _COLDateFromDouble(double value)
{
   if (value >= 0.0)
      return value;
   const double f = std::floor(value);
   return f + (f - value);
}

// ---------------------------------------------------------------------------------------
// Tables, built in this order at start-up

const COLstring COLdateTime::DAY_OF_WEEK_AS_STRING[7] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                         "Thursday", "Friday", "Saturday"};
const COLstring COLdateTime::DAY_OF_WEEK_AS_STRING_SHORT[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
const COLstring COLdateTime::MONTH_OF_YEAR_AS_STRING[12] = {
   "January", "February", "March",     "April",   "May",      "June",
   "July",    "August",   "September", "October", "November", "December"};
const COLstring COLdateTime::MONTH_OF_YEAR_AS_STRING_SHORT[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                                  "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const COLstring COLdateTime::DAY_OF_MONTH_AS_STRING[31] = {
   "1st",  "2nd",  "3rd",  "4th",  "5th",  "6th",  "7th",  "8th",  "9th",  "10th", "11th",
   "12th", "13th", "14th", "15th", "16th", "17th", "18th", "19th", "20th", "21st", "22nd",
   "23rd", "24th", "25th", "26th", "27th", "28th", "29th", "30th", "31st"};
const COLstring COLdateTime::MERIDIAN_AS_STRING[2] = {"AM", "PM"};
const COLstring COLdateTime::MERIDIAN_AS_STRING_FORMAL[2] = {"a.m.", "p.m."};
const COLstring COLdateTime::EMPTY_STRING;

namespace
{
// The locale's abbreviated month name to the month number 1 to 12.
COLlookupList<COLstring, int, COLlookupHash<COLstring>> ShortMonthToMonthIntMap;
} // namespace

const COLstring COLdateTimeSpan::TIME_UNITS[4] = {"day", "hour", "minute", "second"};

// ---------------------------------------------------------------------------------------
// Date and time values

class COLdateTimePrivate
{
public:
   double DateValue = 0.0;
   COLdateTime::DateTimeStatus Status = COLdateTime::null;
   double SecondFraction = 0.0;
   bool OffsetDefined = false;
   short OffsetInMinutes = 0;
};

COLdateTime::COLdateTime() : COLreference(), pMember(new COLdateTimePrivate)
{
}

// The count starts afresh: values are copied, never shared.
COLdateTime::COLdateTime(const COLdateTime& other) : COLreference(), pMember(new COLdateTimePrivate)
{
   *this = other;
}

COLdateTime::COLdateTime(double value) : COLreference(), pMember(new COLdateTimePrivate)
{
   *this = value;
}

COLdateTime::COLdateTime(long time) : COLreference(), pMember(new COLdateTimePrivate)
{
   try
   {
      *this = time;
   }
   catch (...)
   {
      delete pMember;
      throw;
   }
}

COLdateTime::COLdateTime(int year, int month, int day, int hour, int minute, int second)
   : COLreference(), pMember(new COLdateTimePrivate)
{
   pMember->Status =
      _COLOleDateFromTm(year, month, day, hour, minute, second, pMember->DateValue) ? valid : invalid;
}

COLdateTime::~COLdateTime()
{
   delete pMember;
}

const COLdateTime& COLdateTime::operator=(const COLdateTime& other)
{
   *pMember = *other.pMember;
   return *this;
}

const COLdateTime& COLdateTime::operator=(double value)
{
   pMember->DateValue = value;
   pMember->Status = valid;
   return *this;
}

const COLdateTime& COLdateTime::operator=(const long& time)
{
   std::tm record{};
   if (!localtime_r(&time, &record))
   {
      pMember->Status = invalid;
      COL_PRE(false, 928);
   }
   // A year beyond 9999 is refused anyway; tested first so that the full year cannot
   // overflow an int.
   if (record.tm_year > 9999 - 1900 ||
       !_COLOleDateFromTm(record.tm_year + 1900, record.tm_mon + 1, record.tm_mday, record.tm_hour,
                          record.tm_min, record.tm_sec, pMember->DateValue))
      pMember->Status = invalid;
   else
      pMember->Status = valid;
   return *this;
}

COLdateTime::DateTimeStatus COLdateTime::status() const
{
   return pMember->Status;
}

void COLdateTime::setStatus(DateTimeStatus NewStatus)
{
   pMember->Status = NewStatus;
}

bool COLdateTime::isNull() const
{
   return pMember->Status == null;
}

void COLdateTime::setNull()
{
   *this = COLdateTime();
   COL_POST(status() == null, 565);
}

void COLdateTime::CheckRange()
{
   // Written so that NaN is out of range too.
   if (!(pMember->DateValue <= MaxDateValue && pMember->DateValue >= MinDateValue))
      pMember->Status = invalid;
}

COLdateTime::operator double() const
{
   return pMember->DateValue;
}

COLdateTime COLdateTime::currentTime()
{
   const time_t now = time(nullptr);
   // Never destroyed: callers may ask for the time while the process exits.
   static COLcriticalSection* const s_CachedCurrentTimeMutex = new COLcriticalSection;
   struct ScopedLock
   {
      explicit ScopedLock(COLcriticalSection& Section) : Section(Section) { Section.lock(); }
      ~ScopedLock() { Section.unlock(); }
      COLcriticalSection& Section;
   } Lock(*s_CachedCurrentTimeMutex);
   static COLdateTime* const s_CachedCurrentTime = new COLdateTime;
   static time_t s_CachedCurrentTimeT = 0;
   if (s_CachedCurrentTimeT != now)
   {
      // The reading is recorded only once its value is there.
      *s_CachedCurrentTime = COLdateTime(static_cast<long>(now));
      s_CachedCurrentTimeT = now;
   }
   return COLdateTime(*s_CachedCurrentTime);
}

COLdateTime COLdateTime::currentDate()
{
   const COLdateTime Now = currentTime();
   return COLdateTime(Now.year(), Now.month(), Now.day(), 0, 0, 0);
}

void COLdateTime::fields(struct tm& record, const char* Description, unsigned Line) const
{
   record = std::tm{};
   if (pMember->Status != valid || !_COLTmFromOleDate(pMember->DateValue, record))
      COL_THROW(Description, Line, COL_ERROR_DATE_FIELD);
}

int COLdateTime::year() const
{
   std::tm r;
   fields(r, "Date time error while extracting year.", 579);
   return r.tm_year;
}

int COLdateTime::month() const
{
   std::tm r;
   fields(r, "Date time error while extracting month.", 595);
   return r.tm_mon;
}

int COLdateTime::day() const
{
   std::tm r;
   fields(r, "Date time error while extracting day.", 611);
   return r.tm_mday;
}

int COLdateTime::hour() const
{
   std::tm r;
   fields(r, "Date time error while extracting hour.", 627);
   return r.tm_hour;
}

int COLdateTime::minute() const
{
   std::tm r;
   fields(r, "Date time error while extracting minute.", 643);
   return r.tm_min;
}

int COLdateTime::second() const
{
   std::tm r;
   fields(r, "Date time error while extracting second.", 660);
   return r.tm_sec;
}

int COLdateTime::dayOfWeek() const
{
   std::tm r;
   fields(r, "Date time error while extracting day of week.", 698);
   return r.tm_wday;
}

int COLdateTime::dayOfYear() const
{
   std::tm r;
   fields(r, "Date time error while extracting day of year.", 714);
   return r.tm_yday;
}

short COLdateTime::weekOfYear() const
{
   std::tm r;
   fields(r, "Date time error while extracting week of year.", 682);
   const COLdateTime January1(r.tm_year, 1, 1, 0, 0, 0);
   const double d = (*this - January1).totalDays();
   const int w = January1.dayOfWeek();
   return static_cast<short>(std::floor((d + w - 1) / 7));
}

long COLdateTime::asTimeT() const
{
   if (pMember->Status == null)
      return -1;
   std::tm r;
   fields(r, "Date time error while converting to time_t.", 738);
   _COLTmConvertToStandardFormat(r);
   return mktime(&r);
}

void COLdateTime::setSecondFraction(double NewValue)
{
   COL_PRE(NewValue < 1, 1171);
   pMember->SecondFraction = NewValue;
}

const double& COLdateTime::secondFraction() const
{
   return pMember->SecondFraction;
}

void COLdateTime::setOffsetInMinutes(short minutes, bool defined)
{
   pMember->OffsetInMinutes = minutes;
   pMember->OffsetDefined = defined;
}

short COLdateTime::offsetInMinutes() const
{
   return pMember->OffsetDefined ? pMember->OffsetInMinutes : 0;
}

bool COLdateTime::offsetIsDefined() const
{
   return pMember->OffsetDefined;
}

int COLdateTime::setDateTime(int year, int month, int day, int hour, int minute, int second)
{
   if (_COLOleDateFromTm(year, month, day, hour, minute, second, pMember->DateValue))
   {
      pMember->Status = valid;
      return 0;
   }
   pMember->Status = invalid;
   return 1;
}

int COLdateTime::setDate(int year, int month, int day)
{
   return setDateTime(year, month, day, 0, 0, 0);
}

int COLdateTime::setTime(int hour, int minute, int second)
{
   if (hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60)
   {
      pMember->DateValue = (hour * 3600 + minute * 60 + second) / 86400.0;
      pMember->Status = valid;
      return 0;
   }
   pMember->Status = invalid;
   return 1;
}

bool COLdateTime::operator==(const COLdateTime& date) const
{
   return pMember->DateValue == date.pMember->DateValue;
}

bool COLdateTime::operator!=(const COLdateTime& date) const
{
   return !(*this == date);
}

bool COLdateTime::operator<(const COLdateTime& date) const
{
   if (isNull() && date.isNull())
      return false;
   COL_PRE(status() == valid, 979);
   COL_PRE(date.status() == valid, 980);
   return _COLDoubleFromDate(pMember->DateValue) < _COLDoubleFromDate(date.pMember->DateValue);
}

bool COLdateTime::operator>(const COLdateTime& date) const
{
   if (isNull() && date.isNull())
      return false;
   COL_PRE(status() == valid, 994);
   COL_PRE(date.status() == valid, 995);
   return _COLDoubleFromDate(pMember->DateValue) > _COLDoubleFromDate(date.pMember->DateValue);
}

bool COLdateTime::operator<=(const COLdateTime& date) const
{
   if (isNull() && date.isNull())
      return true;
   COL_PRE(status() == valid, 1009);
   COL_PRE(date.status() == valid, 1010);
   return _COLDoubleFromDate(pMember->DateValue) <= _COLDoubleFromDate(date.pMember->DateValue);
}

bool COLdateTime::operator>=(const COLdateTime& date) const
{
   if (isNull() && date.isNull())
      return true;
   COL_PRE(status() == valid, 1024);
   COL_PRE(date.status() == valid, 1025);
   return _COLDoubleFromDate(pMember->DateValue) >= _COLDoubleFromDate(date.pMember->DateValue);
}

void COLdateTime::moveBy(double Base, DateTimeStatus BaseStatus, const COLdateTimeSpan& span, bool Subtract)
{
   if (BaseStatus == null || span.status() == null)
   {
      pMember->Status = null;
      return;
   }
   if (BaseStatus == invalid || span.status() == invalid)
   {
      pMember->Status = invalid;
      return;
   }
   // On the monotonic scale, with the whole span (its time of day included).
   const double From = _COLDoubleFromDate(Base);
   *this = _COLDateFromDouble(Subtract ? From - span.totalDays() : From + span.totalDays());
   CheckRange();
}

COLdateTime COLdateTime::operator+(const COLdateTimeSpan& span) const
{
   COLdateTime Result;
   Result.moveBy(pMember->DateValue, pMember->Status, span, false);
   return Result;
}

COLdateTime COLdateTime::operator-(const COLdateTimeSpan& span) const
{
   COLdateTime Result;
   Result.moveBy(pMember->DateValue, pMember->Status, span, true);
   return Result;
}

const COLdateTime& COLdateTime::operator+=(const COLdateTimeSpan span)
{
   moveBy(pMember->DateValue, pMember->Status, span, false);
   return *this;
}

const COLdateTime& COLdateTime::operator-=(const COLdateTimeSpan span)
{
   moveBy(pMember->DateValue, pMember->Status, span, true);
   return *this;
}

COLdateTimeSpan COLdateTime::operator-(const COLdateTime& date) const
{
   COLdateTimeSpan Result;
   if (isNull() || date.isNull())
      Result.setStatus(null);
   else if (status() == invalid || date.status() == invalid)
      Result.setStatus(invalid);
   else
      Result = _COLDoubleFromDate(pMember->DateValue) - _COLDoubleFromDate(date.pMember->DateValue);
   return Result;
}

// ---------------------------------------------------------------------------------------
// Date and time text

const COLstring& COLdateTime::dayOfWeekString(unsigned short day, bool full)
{
   if (day < 1 || day > 7)
      return EMPTY_STRING;
   return full ? DAY_OF_WEEK_AS_STRING[day - 1] : DAY_OF_WEEK_AS_STRING_SHORT[day - 1];
}

const COLstring& COLdateTime::monthNumberToString(unsigned short month, bool full)
{
   if (month < 1 || month > 12)
      return EMPTY_STRING;
   return full ? MONTH_OF_YEAR_AS_STRING[month - 1] : MONTH_OF_YEAR_AS_STRING_SHORT[month - 1];
}

const COLstring& COLdateTime::dayOfMonthString(unsigned short day)
{
   if (day < 1 || day > 31)
      return EMPTY_STRING;
   return DAY_OF_MONTH_AS_STRING[day - 1];
}

const COLstring& COLdateTime::meridianString(unsigned short hour, bool formal)
{
   if (hour > 23)
      return EMPTY_STRING;
   const int Index = hour < 12 ? 0 : 1;
   return formal ? MERIDIAN_AS_STRING_FORMAL[Index] : MERIDIAN_AS_STRING[Index];
}

const COLstring& COLdateTime::dayOfWeekString(bool full) const
{
   return dayOfWeekString(static_cast<unsigned short>(dayOfWeek()), full);
}

const COLstring& COLdateTime::monthString(bool full) const
{
   return monthNumberToString(static_cast<unsigned short>(month()), full);
}

const COLstring& COLdateTime::dayOfMonthString() const
{
   return dayOfMonthString(static_cast<unsigned short>(day()));
}

const COLstring& COLdateTime::meridianString(bool formal) const
{
   return meridianString(static_cast<unsigned short>(hour()), formal);
}

void COLdateTime::dayOfWeekString(COLstring& out) const
{
   out = dayOfWeekString(static_cast<unsigned short>(dayOfWeek()), false);
}

void COLdateTime::monthString(COLstring& out) const
{
   out = monthNumberToString(static_cast<unsigned short>(month()), false);
}

void COLdateTime::initShortMonthLookup()
{
   if (ShortMonthToMonthIntMap.countOfItem() != 0)
      return;
   // All twelve names are checked before any is added, so a locale that fails fails every
   // call instead of leaving a partial table behind.
   char Names[12][100];
   for (int month = 1; month <= 12; ++month)
   {
      std::tm record{};
      record.tm_mon = month - 1;
      char* Buffer = Names[month - 1];
      std::memset(Buffer, 0, 100);
      strftime(Buffer, 100, "%b", &record);
      COL_PRE_AS(std::strlen(Buffer) == 3, "COLstrlen(Buffer) == 3", 187);
   }
   for (int month = 1; month <= 12; ++month)
      ShortMonthToMonthIntMap.addItem(COLstring(Names[month - 1]), month);
}

int COLdateTime::monthFromShortName(const COLstring& name)
{
   initShortMonthLookup();
   COLlookupNode* Place = ShortMonthToMonthIntMap.findItem(name);
   return Place ? ShortMonthToMonthIntMap.value(Place) : -1;
}

const COLstring& COLdateTime::shortNameFromMonth(int month)
{
   static const COLstring NullString;
   if (month < 1 || month > 12)
      return NullString;
   initShortMonthLookup();
   for (COLlookupNode* Place = ShortMonthToMonthIntMap.first(); Place; Place = ShortMonthToMonthIntMap.next(Place))
      if (ShortMonthToMonthIntMap.value(Place) == month)
         return ShortMonthToMonthIntMap.key(Place);
   return NullString;
}

COLstring COLformatDateTimeOffset(const COLdateTime& date)
{
   if (!date.offsetIsDefined())
      return COLstring();
   const int m = date.offsetInMinutes();
   char Buffer[16]; // the widest is "-54608"
   if (m < 0)
      std::snprintf(Buffer, sizeof Buffer, "-%02d%02d", (-m) / 60, (-m) % 60);
   else
      std::snprintf(Buffer, sizeof Buffer, "+%02d%02d", m / 60, m % 60);
   return COLstring(Buffer);
}

COLstring COLdateTime::format(const char* formatText) const
{
   // "%z" and "%Z" become the offset (or nothing); "%%" is passed over as a pair.
   const unsigned Length = static_cast<unsigned>(std::strlen(formatText));
   COLstring Text;
   COLstring Offset;
   bool OffsetMade = false;
   unsigned CopiedUpTo = 0;
   for (unsigned i = 0; i < Length;)
   {
      if (formatText[i] != '%' || i + 1 >= Length)
      {
         ++i;
         continue;
      }
      if (formatText[i + 1] == 'z' || formatText[i + 1] == 'Z')
      {
         if (!OffsetMade)
         {
            Offset = COLformatDateTimeOffset(*this);
            OffsetMade = true;
         }
         Text.append(formatText, CopiedUpTo, i - CopiedUpTo);
         Text.append(Offset);
         CopiedUpTo = i + 2;
      }
      i += 2;
   }
   Text.append(formatText, CopiedUpTo, Length - CopiedUpTo);

   if (isNull())
      return COLstring();
   std::tm record{};
   if (status() != valid || !_COLTmFromOleDate(pMember->DateValue, record))
      return COLstring("Invalid Date");
   _COLTmConvertToStandardFormat(record);
   if (Text.isEmpty())
      return COLstring();

   // strftime gives 0 both for a result too large for the buffer and for an empty result:
   // a larger buffer is tried before the result counts as empty.
   char Small[1024];
   size_t n = strftime(Small, sizeof Small, Text.c_str(), &record);
   if (n != 0)
      return COLstring(Small, static_cast<int>(n));
   for (size_t Size = 2 * sizeof Small; Size <= 64 * 1024; Size *= 2)
   {
      std::unique_ptr<char[]> Large(new char[Size]);
      n = strftime(Large.get(), Size, Text.c_str(), &record);
      if (n != 0)
         return COLstring(Large.get(), static_cast<int>(n));
   }
   return COLstring();
}

void COLdateTime::printOn(COLostream& stream) const
{
   try
   {
      if (isNull())
      {
         stream << COL_LITERAL("<null>");
         return;
      }
      if (status() == invalid)
      {
         stream << COL_LITERAL("(invalid)");
         return;
      }
      stream << dayOfWeekString(true);
      stream << COL_LITERAL(", ") << monthString(true) << ' ' << dayOfMonthString() << COL_LITERAL(", ") << year()
             << COL_LITERAL(" @ ");
      const int h = hour() % 12;
      if (h == 0)
         stream << COL_LITERAL("12");
      else if (h < 10)
         stream << '0' << h;
      else
         stream << h;
      stream << ':';
      const int m = minute();
      if (m < 10)
         stream << '0';
      stream << m << ':';
      const int s = second();
      if (s < 10)
         stream << '0';
      stream << s << ' ' << meridianString(false);
   }
   catch (COLerror& Error)
   {
      stream << COL_LITERAL("Invalid datetime (") << Error << ')';
   }
}

COLostream& operator<<(COLostream& stream, const COLdateTime& date)
{
   date.printOn(stream);
   return stream;
}

void COLdateTime::fromString(const COLstring& text)
{
   int day = 0, month = 0, year = 0, hour = 0, minute = 0, second = 0;
   if (std::sscanf(text.c_str(), "%02d/%02d/%04d %02d:%02d:%02d", &day, &month, &year, &hour, &minute, &second) != 6)
      throw COLerror(COLstring("Couldn't parse date '") + text.c_str() +
                        "'.  Required format is DD/MM/YYYY HH:MM:DD",
                     COL_ERROR_PRECONDITION);
   setDateTime(year, month, day, hour, minute, second);
}

COLostream& operator<<(COLostream& stream, std::tm record)
{
   stream << COL_LITERAL("Date: ") << record.tm_mday << '/' << record.tm_mon + 1 << '/' << record.tm_year
          << COL_LITERAL(" Time = ") << record.tm_hour << ':' << record.tm_min << ':' << record.tm_sec << newline;
   if (record.tm_isdst > 0)
      stream << COL_LITERAL("Daylight savings ON");
   else if (record.tm_isdst == 0)
      stream << COL_LITERAL("Daylight savings OFF");
   else
      stream << COL_LITERAL("Daylight savings UNKNOWN");
   stream << COL_LITERAL(" Day of year = ") << record.tm_yday << COL_LITERAL(" Day of week = ") << record.tm_wday;
   return stream;
}

// ---------------------------------------------------------------------------------------
// Time spans

namespace
{
const double MaxSpanValue = 3615897.0;
// The checks of the span parts read "status() == valid".
const COLdateTime::DateTimeStatus valid = COLdateTime::valid;

// A part of a span: Fraction (of a day, an hour or a minute) in Units, rounded by the
// half-second constant away from zero, and a full unit wrapped to 0.
long spanPart(double Fraction, double Units)
{
   if (std::isnan(Fraction))
      return 0;
   const double Rounded = Fraction < 0.0 ? Fraction - HalfSecond : Fraction + HalfSecond;
   long Part = static_cast<long>(Rounded * Units);
   const long Full = static_cast<long>(Units);
   if (Part >= Full)
      Part -= Full;
   else if (Part <= -Full)
      Part += Full;
   return Part;
}
} // namespace

COLdateTimeSpan::COLdateTimeSpan(long days, int hours, int minutes, int seconds)
   : SpanValue(days + (hours + (minutes + seconds / 60.0) / 60.0) / 24.0), Status(COLdateTime::valid)
{
}

void COLdateTimeSpan::setDateTimeSpan(long days, int hours, int minutes, int seconds)
{
   SpanValue = days + hours / 24.0 + minutes / 1440.0 + seconds / 86400.0;
   Status = COLdateTime::valid;
}

const COLdateTimeSpan& COLdateTimeSpan::operator=(double days)
{
   SpanValue = days;
   Status = COLdateTime::valid;
   return *this;
}

const COLdateTimeSpan& COLdateTimeSpan::operator=(const COLdateTimeSpan& other)
{
   SpanValue = other.SpanValue;
   Status = other.Status;
   return *this;
}

void COLdateTimeSpan::CheckRange()
{
   // Written so that NaN is out of range too.
   if (!(SpanValue >= -MaxSpanValue && SpanValue <= MaxSpanValue))
      Status = COLdateTime::invalid;
}

long COLdateTimeSpan::days() const
{
   // Only valid spans are range-checked; anything else must still convert safely.
   if (std::isnan(SpanValue))
      return 0;
   if (SpanValue >= 9223372036854775808.0)
      return LONG_MAX;
   if (SpanValue < -9223372036854775808.0)
      return LONG_MIN;
   return static_cast<long>(SpanValue);
}

long COLdateTimeSpan::hours() const
{
   COL_PRE(status() == valid, 1450);
   double Whole;
   return spanPart(std::modf(SpanValue, &Whole), 24.0);
}

long COLdateTimeSpan::minutes() const
{
   COL_PRE(status() == valid, 1466);
   double Whole;
   return spanPart(std::modf(SpanValue * 24.0, &Whole), 60.0);
}

long COLdateTimeSpan::seconds() const
{
   COL_PRE(status() == valid, 1482);
   double Whole;
   return spanPart(std::modf(SpanValue * 24.0 * 60.0, &Whole), 60.0);
}

bool COLdateTimeSpan::operator<(const COLdateTimeSpan& other) const
{
   if (Status != other.Status || Status == COLdateTime::null)
      return false;
   return SpanValue < other.SpanValue;
}

bool COLdateTimeSpan::operator>(const COLdateTimeSpan& other) const
{
   return other < *this;
}

bool COLdateTimeSpan::operator==(const COLdateTimeSpan& other) const
{
   return Status == other.Status && !(*this < other) && !(*this > other);
}

bool COLdateTimeSpan::operator!=(const COLdateTimeSpan& other) const
{
   return !(*this == other);
}

bool COLdateTimeSpan::operator<=(const COLdateTimeSpan& other) const
{
   return *this < other || *this == other;
}

bool COLdateTimeSpan::operator>=(const COLdateTimeSpan& other) const
{
   return other <= *this;
}

COLdateTimeSpan COLdateTimeSpan::operator+(const COLdateTimeSpan& other) const
{
   COLdateTimeSpan Result;
   if (Status == COLdateTime::null || other.Status == COLdateTime::null)
      Result.Status = COLdateTime::null;
   else if (Status == COLdateTime::invalid || other.Status == COLdateTime::invalid)
      Result.Status = COLdateTime::invalid;
   else
   {
      Result.SpanValue = SpanValue + other.SpanValue;
      Result.CheckRange();
   }
   return Result;
}

COLdateTimeSpan COLdateTimeSpan::operator-(const COLdateTimeSpan& other) const
{
   COLdateTimeSpan Result;
   if (Status == COLdateTime::null || other.Status == COLdateTime::null)
      Result.Status = COLdateTime::null;
   else if (Status == COLdateTime::invalid || other.Status == COLdateTime::invalid)
      Result.Status = COLdateTime::invalid;
   else
   {
      Result.SpanValue = SpanValue - other.SpanValue;
      Result.CheckRange();
   }
   return Result;
}

const COLdateTimeSpan& COLdateTimeSpan::operator+=(const COLdateTimeSpan other)
{
   return *this = *this + other;
}

const COLdateTimeSpan& COLdateTimeSpan::operator-=(const COLdateTimeSpan other)
{
   return *this = *this - other;
}

COLdateTimeSpan COLdateTimeSpan::operator-() const
{
   COLdateTimeSpan Result(*this);
   if (Result.Status == COLdateTime::valid)
   {
      Result.SpanValue = -Result.SpanValue;
      Result.CheckRange();
   }
   return Result;
}

COLdateTimeSpan COLdateTimeSpan::operator*(double factor) const
{
   COLdateTimeSpan Result(*this);
   if (Result.Status == COLdateTime::valid)
   {
      Result.SpanValue *= factor;
      Result.CheckRange();
   }
   return Result;
}

COLdateTimeSpan COLdateTimeSpan::operator/(double divisor) const
{
   COLdateTimeSpan Result(*this);
   if (Result.Status == COLdateTime::valid)
   {
      Result.SpanValue /= divisor;
      Result.CheckRange();
   }
   return Result;
}

void COLdateTimeSpan::printOn(COLostream& stream) const
{
   const long Parts[4] = {days(), hours(), minutes(), seconds()};
   int k = 0;
   for (long Part : Parts)
      if (Part != 0)
         ++k;
   for (int i = 0; i < 4; ++i)
   {
      if (Parts[i] == 0)
         continue;
      stream << Parts[i] << ' ' << TIME_UNITS[i];
      if (Parts[i] >= 2)
         stream << 's';
      if (k > 1)
      {
         stream << ' ';
         --k;
      }
   }
}

COLostream& operator<<(COLostream& stream, const COLdateTimeSpan& span)
{
   span.printOn(stream);
   return stream;
}
