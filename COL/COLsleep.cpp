#include "COL/COLsleep.h"

#include <sys/select.h>

void COLsleep(unsigned milliseconds)
{
   timeval Timeout;
   Timeout.tv_sec = static_cast<time_t>(milliseconds / 1000);
   Timeout.tv_usec = static_cast<suseconds_t>((milliseconds % 1000) * 1000);
   select(0, nullptr, nullptr, nullptr, &Timeout);
}
