#ifndef CMD_CMDLINEFLAG_H
#define CMD_CMDLINEFLAG_H

#include "COL/COLreference.h"
#include "COL/COLstring.h"

// One flag known to the parser, declared by the program or met on the command line.
// Shared through COLreferencePtr.
class CMDlineFlag : public COLreference
{
public:
   explicit CMDlineFlag(const COLstring& name);
   ~CMDlineFlag() override;

   COLstring Name;         // as declared, or as met without its leading dashes
   COLstring Description;
   bool HasArgument;       // takes the next word as its value
   bool Present;           // met on the command line
   bool Installed;         // declared by the program; cleared when met as a help word
   COLstring Value;        // the last word taken as the value
   COLstring ArgumentName; // placeholder shown by the usage
   bool Hidden;            // left out of the usage
   bool UsedMoreThanOnce;
};

#endif
