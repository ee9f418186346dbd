#include "plugin/CEEdestinationMessageReceivedEventInputs.h"

#include "plugin/CEEdestinationMessageReceivedEventInputsDll.h"
#include "plugin/CEEhandle.h"
#include "plugin/CEEvqxDll.h"

CEEdestinationMessageReceivedEventInputs::CEEdestinationMessageReceivedEventInputs(CEEvqxDll& dll, void* handle)
    : Dll(&dll), Handle(nullptr)
{
   dll.destinationMessageReceivedEventInputs().addRef(handle);
   Handle = handle;
}

CEEdestinationMessageReceivedEventInputs::~CEEdestinationMessageReceivedEventInputs()
{
   if (Handle)
      CEEreleaseHandle(Dll->destinationMessageReceivedEventInputs(), Handle);
}

const char* CEEdestinationMessageReceivedEventInputs::message() const
{
   return Dll->destinationMessageReceivedEventInputs().message(Handle);
}

const char* CEEdestinationMessageReceivedEventInputs::messageLogId() const
{
   return Dll->destinationMessageReceivedEventInputs().messageLogId(Handle);
}
