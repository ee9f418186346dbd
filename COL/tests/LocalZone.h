#ifndef COL_TESTS_LOCALZONE_H
#define COL_TESTS_LOCALZONE_H

#include <cstdlib>
#include <ctime>
#include <string>

// Sets the process's local time zone for one scope and restores the old one after.
class LocalZone
{
public:
   explicit LocalZone(const char* Zone)
   {
      const char* Old = std::getenv("TZ");
      HadOld = Old != nullptr;
      if (Old)
         OldValue = Old;
      setenv("TZ", Zone, 1);
      tzset();
   }
   ~LocalZone()
   {
      if (HadOld)
         setenv("TZ", OldValue.c_str(), 1);
      else
         unsetenv("TZ");
      tzset();
   }
   LocalZone(const LocalZone&) = delete;
   LocalZone& operator=(const LocalZone&) = delete;

private:
   bool HadOld;
   std::string OldValue;
};

// A zone with summer time, given by rule so that no zone files are needed.
#define NEW_YORK_ZONE "EST5EDT,M3.2.0,M11.1.0"

#endif
