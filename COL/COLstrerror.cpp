#include "COL/COLstrerror.h"

#include <cstdio>
#include <cstring>

namespace
{
// strerror_r comes in two forms: the GNU one returns the text, the POSIX one fills the
// buffer and returns 0. Only the form that the C library has is used.
[[maybe_unused]] inline const char* strerrorText(const char* pText, const char*, int) { return pText; }
[[maybe_unused]] inline const char* strerrorText(int Result, const char* pBuffer, int errorNumber)
{
   if (Result == 0)
      return pBuffer;
   static thread_local char Unknown[48];
   std::snprintf(Unknown, sizeof(Unknown), "Unknown error %d", errorNumber);
   return Unknown;
}
}

COLstring COLstrerror(int errorNumber)
{
   if (errorNumber == 0)
      return COLstring("No error info. (errno may not have been set - it was 0)");
   // A per-call buffer needs no lock, so nothing here can be torn down before a late
   // caller during exit.
   char Buffer[256];
   Buffer[0] = '\0';
   return COLstring(strerrorText(strerror_r(errorNumber, Buffer, sizeof(Buffer)), Buffer, errorNumber));
}
