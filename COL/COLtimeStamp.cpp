#include "COL/COLtimeStamp.h"

#include <ctime>
#include <sys/time.h>

void COLcurrentTimeStamp(COLtimeStamp* stamp)
{
   timeval Now;
   gettimeofday(&Now, nullptr);
   stamp->Seconds = static_cast<int64_t>(Now.tv_sec);
   stamp->Microseconds = static_cast<int64_t>(Now.tv_usec);
}

void COLtimeStampToComponents(const COLtimeStamp& stamp, unsigned& year, unsigned& month, unsigned& day,
                              unsigned& hour, unsigned& minute, unsigned& second, unsigned& millisecond)
{
   // All 64 bits: a stamp after 2038 keeps its date.
   const time_t Seconds = static_cast<time_t>(stamp.Seconds);
   std::tm record{};
   if (!localtime_r(&Seconds, &record))
   {
      year = month = day = hour = minute = second = millisecond = 0;
      return;
   }
   year = static_cast<unsigned>(static_cast<long long>(record.tm_year) + 1900);
   month = static_cast<unsigned>(record.tm_mon + 1);
   day = static_cast<unsigned>(record.tm_mday);
   hour = static_cast<unsigned>(record.tm_hour);
   minute = static_cast<unsigned>(record.tm_min);
   second = static_cast<unsigned>(record.tm_sec);
   millisecond = static_cast<unsigned>(static_cast<uint64_t>(stamp.Microseconds) / 1000u);
}
