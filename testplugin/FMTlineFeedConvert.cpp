#include "testplugin/FMTlineFeedConvert.h"

#include <cstring>

#include "COL/COLostream.h"

COLstring FMTmakeMessagePrintable(const COLstring& message, const COLstring& newLine, unsigned maxLength)
{
   const unsigned length = message.size();
   const char* p = message.c_str();
   unsigned n = length;
   COLstring truncated;
   if (maxLength != 0xFFFFFFFFu && maxLength < length)
   {
      truncated.append(p, 0, maxLength);
      COLostream os(truncated);
      os << "<message output is truncated to " << maxLength << " bytes from original length of " << length
         << " bytes>" << newline;
      p = truncated.c_str();
      n = truncated.size();
   }

   // One pass, left to right: a newLine sequence is copied whole and skipped, any other
   // carriage return or line feed becomes newLine, everything else is copied in runs.
   // Unlike replacing through a marker byte sequence this needs no marker that is absent
   // from the text, so it cannot fail and never moves a byte of the message.
   COLstring result;
   const unsigned long long expected = static_cast<unsigned long long>(n) + 1;
   if (expected < 0x7FFFFFFFull)
      result.setCapacity(static_cast<int>(expected));
   const unsigned lineLength = newLine.size();
   const char* line = newLine.c_str();
   unsigned runStart = 0;
   unsigned i = 0;
   while (i < n)
   {
      const char c = p[i];
      if (lineLength != 0 && c == line[0] && n - i >= lineLength && std::memcmp(p + i, line, lineLength) == 0)
      {
         i += lineLength;
         continue;
      }
      if (c != '\r' && c != '\n')
      {
         ++i;
         continue;
      }
      result.write(p + runStart, i - runStart);
      result.write(line, lineLength);
      ++i;
      runStart = i;
   }
   result.write(p + runStart, n - runStart);
   return result;
}

void FMTlineFeedConvert::PrintOn(COLostream& stream) const
{
   stream << FMTmakeMessagePrintable(COLstring(text ? text : ""), newLine, 0xFFFFFFFFu);
}

COLostream& operator<<(COLostream& stream, const FMTlineFeedConvert& value)
{
   value.PrintOn(stream);
   return stream;
}
