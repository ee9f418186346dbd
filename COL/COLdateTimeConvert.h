#ifndef COL_COLDATETIMECONVERT_H
#define COL_COLDATETIMECONVERT_H

#include <ctime>

// Conversions between date numbers (days since 1899-12-30 00:00:00, the time of day as the
// fraction; for negative numbers the fraction's absolute value) and calendar fields.
//
// The fields of a record filled by _COLTmFromOleDate are 1-based: full year, month 1-12,
// tm_wday 1-7 with Sunday = 1, tm_yday 1-366. _COLTmConvertToStandardFormat turns them
// into the C library's convention (and sets tm_isdst to -1).

// False, and Result untouched, when the fields are refused.
bool _COLOleDateFromTm(int year, int month, int day, int hour, int minute, int second, double& result);
// False, and the record untouched, outside -657434.0 .. 2958465.0 (NaN included).
bool _COLTmFromOleDate(double date, struct tm& fields);
void _COLTmConvertToStandardFormat(struct tm& fields);
// A monotonic form of a date number for arithmetic and ordering, and its inverse.
double _COLDoubleFromDate(double date);
double _COLDateFromDouble(double value);

#endif
