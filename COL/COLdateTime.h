#ifndef COL_COLDATETIME_H
#define COL_COLDATETIME_H

#include <ctime>

#include "COL/COLreference.h"
#include "COL/COLstring.h"

class COLostream;
class COLdateTimeSpan;
class COLdateTimePrivate;

// A moment in local time: a date number (days since 1899-12-30 00:00:00, see
// COL/COLdateTimeConvert.h), a status, a fraction of a second and an optional UTC offset.
// Values are copied, never shared.
class COLdateTime : public COLreference
{
public:
   enum DateTimeStatus
   {
      valid = 0,
      invalid = 1,
      null = 2
   };

   COLdateTime();
   COLdateTime(const COLdateTime& other);
   COLdateTime(double value);
   // time is a time_t, read as local time.
   COLdateTime(long time);
   COLdateTime(int year, int month, int day, int hour, int minute, int second);
   ~COLdateTime() override;

   const COLdateTime& operator=(const COLdateTime& other);
   // No range test: the status becomes valid.
   const COLdateTime& operator=(double value);
   const COLdateTime& operator=(const long& time);

   DateTimeStatus status() const;
   void setStatus(DateTimeStatus NewStatus);
   bool isNull() const;
   void setNull();
   // Marks the value invalid when it lies outside the convertible range.
   void CheckRange();
   operator double() const;

   static COLdateTime currentTime();
   static COLdateTime currentDate();

   // Calendar fields; each throws a COLerror (code 0x80002000) unless the value is valid
   // and convertible.
   int year() const;
   int month() const;
   int day() const;
   int hour() const;
   int minute() const;
   int second() const;
   int dayOfWeek() const; // Sunday = 1
   int dayOfYear() const; // 1 to 366
   short weekOfYear() const;
   // -1 for a null value.
   long asTimeT() const;

   void setSecondFraction(double NewValue);
   const double& secondFraction() const;
   void setOffsetInMinutes(short minutes, bool defined);
   short offsetInMinutes() const;
   bool offsetIsDefined() const;

   // 0 when the fields are accepted, else 1 with the status invalid and the value kept.
   int setDateTime(int year, int month, int day, int hour, int minute, int second);
   int setDate(int year, int month, int day);
   // Drops the date part: the day becomes 1899-12-30.
   int setTime(int hour, int minute, int second);

   // Compares the stored numbers only.
   bool operator==(const COLdateTime& date) const;
   bool operator!=(const COLdateTime& date) const;
   bool operator<(const COLdateTime& date) const;
   bool operator>(const COLdateTime& date) const;
   bool operator<=(const COLdateTime& date) const;
   bool operator>=(const COLdateTime& date) const;

   COLdateTime operator+(const COLdateTimeSpan& span) const;
   COLdateTime operator-(const COLdateTimeSpan& span) const;
   const COLdateTime& operator+=(const COLdateTimeSpan span);
   const COLdateTime& operator-=(const COLdateTimeSpan span);
   COLdateTimeSpan operator-(const COLdateTime& date) const;

   // English names; an index out of range gives EMPTY_STRING.
   static const COLstring& dayOfWeekString(unsigned short day, bool full);
   static const COLstring& monthNumberToString(unsigned short month, bool full);
   static const COLstring& dayOfMonthString(unsigned short day);
   static const COLstring& meridianString(unsigned short hour, bool formal);
   const COLstring& dayOfWeekString(bool full) const;
   const COLstring& monthString(bool full) const;
   const COLstring& dayOfMonthString() const;
   const COLstring& meridianString(bool formal) const;
   void dayOfWeekString(COLstring& out) const;
   void monthString(COLstring& out) const;

   // The locale's abbreviated month names.
   static void initShortMonthLookup();
   static int monthFromShortName(const COLstring& name);
   static const COLstring& shortNameFromMonth(int month);

   // strftime-style text; "%z" and "%Z" give the offset ("" without one).
   COLstring format(const char* formatText) const;
   void printOn(COLostream& stream) const;
   // Reads "DD/MM/YYYY HH:MM:SS".
   void fromString(const COLstring& text);

   static const COLstring DAY_OF_WEEK_AS_STRING[7];
   static const COLstring DAY_OF_WEEK_AS_STRING_SHORT[7];
   static const COLstring MONTH_OF_YEAR_AS_STRING[12];
   static const COLstring MONTH_OF_YEAR_AS_STRING_SHORT[12];
   static const COLstring DAY_OF_MONTH_AS_STRING[31];
   static const COLstring MERIDIAN_AS_STRING[2];
   static const COLstring MERIDIAN_AS_STRING_FORMAL[2];
   static const COLstring EMPTY_STRING;

private:
   // Reads the value's 1-based calendar record; throws the field error otherwise.
   void fields(struct tm& record, const char* Description, unsigned Line) const;
   // Sets this value to Base moved forward (or back) by the span.
   void moveBy(double Base, DateTimeStatus BaseStatus, const COLdateTimeSpan& span, bool Subtract);

   COLdateTimePrivate* pMember;
};

// The difference of two dates in days; status as for dates.
class COLdateTimeSpan
{
public:
   COLdateTimeSpan() : SpanValue(0.0), Status(COLdateTime::valid) {}
   COLdateTimeSpan(const COLdateTimeSpan& other) = default;
   COLdateTimeSpan(double days) : SpanValue(days), Status(COLdateTime::valid) {}
   COLdateTimeSpan(long days, int hours, int minutes, int seconds);

   void setDateTimeSpan(long days, int hours, int minutes, int seconds);
   const COLdateTimeSpan& operator=(double days);
   const COLdateTimeSpan& operator=(const COLdateTimeSpan& other);

   COLdateTime::DateTimeStatus status() const { return Status; }
   void setStatus(COLdateTime::DateTimeStatus NewStatus) { Status = NewStatus; }
   // Marks the span invalid outside -3615897.0 .. 3615897.0 days.
   void CheckRange();

   long days() const;
   long hours() const;
   long minutes() const;
   long seconds() const;
   double totalDays() const { return SpanValue; }
   double totalHours() const { return totalDays() * 24.0; }
   double totalMinutes() const { return totalHours() * 60.0; }
   double totalSeconds() const { return totalMinutes() * 60.0; }

   bool operator<(const COLdateTimeSpan& other) const;
   bool operator>(const COLdateTimeSpan& other) const;
   bool operator==(const COLdateTimeSpan& other) const;
   bool operator!=(const COLdateTimeSpan& other) const;
   bool operator<=(const COLdateTimeSpan& other) const;
   bool operator>=(const COLdateTimeSpan& other) const;

   COLdateTimeSpan operator+(const COLdateTimeSpan& other) const;
   COLdateTimeSpan operator-(const COLdateTimeSpan& other) const;
   const COLdateTimeSpan& operator+=(const COLdateTimeSpan other);
   const COLdateTimeSpan& operator-=(const COLdateTimeSpan other);
   COLdateTimeSpan operator-() const;
   COLdateTimeSpan operator*(double factor) const;
   COLdateTimeSpan operator/(double divisor) const;

   // "1 day 2 hours 3 minutes 4 seconds"; zero parts are left out.
   void printOn(COLostream& stream) const;

   static const COLstring TIME_UNITS[4];

private:
   double SpanValue;
   COLdateTime::DateTimeStatus Status;
};

COLstring COLformatDateTimeOffset(const COLdateTime& date);
COLostream& operator<<(COLostream& stream, const COLdateTime& date);
COLostream& operator<<(COLostream& stream, const COLdateTimeSpan& span);
// Debug line of a calendar record, fields as they stand.
COLostream& operator<<(COLostream& stream, std::tm record);

#endif
