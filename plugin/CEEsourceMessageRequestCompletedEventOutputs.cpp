#include "plugin/CEEsourceMessageRequestCompletedEventOutputs.h"

#include "plugin/CEEhandle.h"
#include "plugin/CEEsourceMessageRequestCompletedEventOutputsDll.h"
#include "plugin/CEEvqxDll.h"

CEEsourceMessageRequestCompletedEventOutputs::CEEsourceMessageRequestCompletedEventOutputs(CEEvqxDll& dll,
                                                                                           void* handle)
    : Dll(&dll), Handle(nullptr)
{
   dll.sourceMessageRequestCompletedOutputs().addRef(handle);
   Handle = handle;
}

CEEsourceMessageRequestCompletedEventOutputs::~CEEsourceMessageRequestCompletedEventOutputs()
{
   if (Handle)
      CEEreleaseHandle(Dll->sourceMessageRequestCompletedOutputs(), Handle);
}
