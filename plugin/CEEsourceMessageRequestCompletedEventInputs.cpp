#include "plugin/CEEsourceMessageRequestCompletedEventInputs.h"

#include "COL/COLerror.h"
#include "plugin/CEEsourceMessageRequestCompletedEventInputsDll.h"
#include "plugin/CEEvqxDll.h"

CEEsourceMessageRequestCompletedEventInputs::CEEsourceMessageRequestCompletedEventInputs(CEEvqxDll& dll,
                                                                                         void* handle)
    : Dll(&dll), Handle(nullptr)
{
   dll.sourceMessageRequestCompletedInputs().addRef(handle);
   Handle = handle;
}

// A destructor must not throw: a library error of the release is dropped.
CEEsourceMessageRequestCompletedEventInputs::~CEEsourceMessageRequestCompletedEventInputs()
{
   if (!Handle)
      return;
   try
   {
      Dll->sourceMessageRequestCompletedInputs().release(Handle);
   }
   catch (COLerror&)
   {
   }
}

const char* CEEsourceMessageRequestCompletedEventInputs::pluginMessageId() const
{
   return Dll->sourceMessageRequestCompletedInputs().pluginMessageId(Handle);
}

const char* CEEsourceMessageRequestCompletedEventInputs::messageLogId() const
{
   return Dll->sourceMessageRequestCompletedInputs().messageLogId(Handle);
}

bool CEEsourceMessageRequestCompletedEventInputs::messageProcessed() const
{
   return Dll->sourceMessageRequestCompletedInputs().messageProcessed(Handle);
}
