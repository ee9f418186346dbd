#include "filediff/BIDbuildInfo.h"

#include "COL/COLostream.h"

namespace
{
const char* orNotAvailable(const char* value)
{
   return value ? value : "n/a";
}
} // namespace

void BIDwriteBuildInfo(COLostream& os, bool extraLine)
{
   os << "Source Tag      : " << orNotAvailable(BID_SOURCE_TAG) << newline;
   os << "Source DateTime : " << orNotAvailable(BID_SOURCE_DATETIME) << newline;
   os << "Build ID        : " << orNotAvailable(BID_BUILD_ID) << newline;
   if (extraLine)
      os << newline;
}
