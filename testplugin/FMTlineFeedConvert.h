#ifndef TESTPLUGIN_FMTLINEFEEDCONVERT_H
#define TESTPLUGIN_FMTLINEFEEDCONVERT_H

#include "COL/COLstring.h"

class COLostream;

// A copy of message fit for a console: every newLine sequence stays one newLine, every
// other carriage return and every other line feed becomes newLine. With a maxLength other
// than 0xFFFFFFFF and below the message's length, the copy keeps maxLength bytes followed
// by a note giving both lengths.
COLstring FMTmakeMessagePrintable(const COLstring& message, const COLstring& newLine, unsigned maxLength);

// Prints a borrowed text through FMTmakeMessagePrintable, with no length limit.
class FMTlineFeedConvert
{
public:
   FMTlineFeedConvert(const char* text, const char* newLine) : text(text), newLine(newLine) {}

   void PrintOn(COLostream& stream) const;

private:
   const char* text; // the caller keeps it alive
   COLstring newLine;
};

COLostream& operator<<(COLostream& stream, const FMTlineFeedConvert& value);

#endif
