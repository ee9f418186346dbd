#include "plugin/CEEsourceMessageRequestedEventInputs.h"

#include "COL/COLerror.h"
#include "plugin/CEEsourceMessageRequestedEventInputsDll.h"
#include "plugin/CEEvqxDll.h"

CEEsourceMessageRequestedEventInputs::CEEsourceMessageRequestedEventInputs(CEEvqxDll& dll, void* handle)
    : Dll(&dll), Handle(nullptr)
{
   dll.sourceMessageRequestedEventInputs().addRef(handle);
   Handle = handle;
}

// A destructor must not throw: a library error of the release is dropped.
CEEsourceMessageRequestedEventInputs::~CEEsourceMessageRequestedEventInputs()
{
   if (!Handle)
      return;
   try
   {
      Dll->sourceMessageRequestedEventInputs().release(Handle);
   }
   catch (COLerror&)
   {
   }
}
