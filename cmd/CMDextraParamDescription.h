#ifndef CMD_CMDEXTRAPARAMDESCRIPTION_H
#define CMD_CMDEXTRAPARAMDESCRIPTION_H

#include "COL/COLstring.h"

// A described positional parameter.
class CMDextraParamDescription
{
public:
   CMDextraParamDescription() : Required(false) {}
   CMDextraParamDescription(const COLstring& name, const COLstring& description, bool required)
      : Name(name), Description(description), Required(required)
   {
   }

   COLstring Name;
   COLstring Description;
   bool Required;
};

#endif
