#include "plugin/CEEsourceMessageRequestedEventInputs.h"

#include "plugin/CEEhandle.h"
#include "plugin/CEEsourceMessageRequestedEventInputsDll.h"
#include "plugin/CEEvqxDll.h"

CEEsourceMessageRequestedEventInputs::CEEsourceMessageRequestedEventInputs(CEEvqxDll& dll, void* handle)
    : Dll(&dll), Handle(nullptr)
{
   dll.sourceMessageRequestedEventInputs().addRef(handle);
   Handle = handle;
}

CEEsourceMessageRequestedEventInputs::~CEEsourceMessageRequestedEventInputs()
{
   if (Handle)
      CEEreleaseHandle(Dll->sourceMessageRequestedEventInputs(), Handle);
}
