#include "plugin/CEEdestinationMessageReceivedEventInputs.h"

#include "COL/COLerror.h"
#include "plugin/CEEdestinationMessageReceivedEventInputsDll.h"
#include "plugin/CEEvqxDll.h"

CEEdestinationMessageReceivedEventInputs::CEEdestinationMessageReceivedEventInputs(CEEvqxDll& dll, void* handle)
    : Dll(&dll), Handle(nullptr)
{
   dll.destinationMessageReceivedEventInputs().addRef(handle);
   Handle = handle;
}

// A destructor must not throw: a library error of the release is dropped.
CEEdestinationMessageReceivedEventInputs::~CEEdestinationMessageReceivedEventInputs()
{
   if (!Handle)
      return;
   try
   {
      Dll->destinationMessageReceivedEventInputs().release(Handle);
   }
   catch (COLerror&)
   {
   }
}

const char* CEEdestinationMessageReceivedEventInputs::message() const
{
   return Dll->destinationMessageReceivedEventInputs().message(Handle);
}

const char* CEEdestinationMessageReceivedEventInputs::messageLogId() const
{
   return Dll->destinationMessageReceivedEventInputs().messageLogId(Handle);
}
