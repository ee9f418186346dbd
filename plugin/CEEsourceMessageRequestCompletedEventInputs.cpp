#include "plugin/CEEsourceMessageRequestCompletedEventInputs.h"

#include "plugin/CEEhandle.h"
#include "plugin/CEEsourceMessageRequestCompletedEventInputsDll.h"
#include "plugin/CEEvqxDll.h"

CEEsourceMessageRequestCompletedEventInputs::CEEsourceMessageRequestCompletedEventInputs(CEEvqxDll& dll,
                                                                                         void* handle)
    : Dll(&dll), Handle(nullptr)
{
   dll.sourceMessageRequestCompletedInputs().addRef(handle);
   Handle = handle;
}

CEEsourceMessageRequestCompletedEventInputs::~CEEsourceMessageRequestCompletedEventInputs()
{
   if (Handle)
      CEEreleaseHandle(Dll->sourceMessageRequestCompletedInputs(), Handle);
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
