#ifndef COL_COLTIMESTAMP_H
#define COL_COLTIMESTAMP_H

#include <cstdint>

// A clock reading to the microsecond.
struct COLtimeStamp
{
   int64_t Seconds;      // since 1970-01-01 00:00:00 UTC
   int64_t Microseconds; // within that second, 0 to 999999
};

void COLcurrentTimeStamp(COLtimeStamp* stamp);
// Local time of the stamp; month is 1 to 12. All components are 0 when the stamp has no
// local time.
void COLtimeStampToComponents(const COLtimeStamp& stamp, unsigned& year, unsigned& month, unsigned& day,
                              unsigned& hour, unsigned& minute, unsigned& second, unsigned& millisecond);

#endif
