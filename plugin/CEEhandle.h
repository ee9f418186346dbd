#ifndef PLUGIN_CEEHANDLE_H
#define PLUGIN_CEEHANDLE_H

#include "COL/COLerror.h"

// Gives back one reference on a library handle through its function table. For destructors:
// a library error of the release is dropped, since a destructor must not throw.
template <class Table> void CEEreleaseHandle(const Table& table, void* Handle)
{
   try
   {
      table.release(Handle);
   }
   catch (COLerror&)
   {
   }
}

#endif
