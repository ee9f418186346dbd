#include "plugin/CEEcallbackError.h"

#include "COL/COLerror.h"
#include "COL/COLostream.h"
#include "plugin/CEEexceptionDll.h"
#include "plugin/CEEvqxDll.h"

void* CEEcallbackError(CEEvqxDll& dll) noexcept
{
   COLstring Description;
   try
   {
      try
      {
         throw;
      }
      catch (const COLerror& Error)
      {
         Description = Error.Description();
      }
      catch (...)
      {
         Description = "Unhandled Exception";
      }
      COLcerr << Description << newline;
   }
   catch (...)
   {
      // The console itself failed; the library still hears of the error below.
   }
   try
   {
      return dll.exception().createWithDescription(nullptr, Description.c_str());
   }
   catch (...)
   {
      return nullptr;
   }
}
