#include "plugin/CEEsourceMessageRequestCompletedEventOutputs.h"

#include "COL/COLerror.h"
#include "plugin/CEEsourceMessageRequestCompletedEventOutputsDll.h"
#include "plugin/CEEvqxDll.h"

CEEsourceMessageRequestCompletedEventOutputs::CEEsourceMessageRequestCompletedEventOutputs(CEEvqxDll& dll,
                                                                                           void* handle)
    : Dll(&dll), Handle(nullptr)
{
   dll.sourceMessageRequestCompletedOutputs().addRef(handle);
   Handle = handle;
}

// A destructor must not throw: a library error of the release is dropped.
CEEsourceMessageRequestCompletedEventOutputs::~CEEsourceMessageRequestCompletedEventOutputs()
{
   if (!Handle)
      return;
   try
   {
      Dll->sourceMessageRequestCompletedOutputs().release(Handle);
   }
   catch (COLerror&)
   {
   }
}
