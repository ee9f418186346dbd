#include "plugin/CEEdestinationMessageReceivedEventOutputs.h"

#include "plugin/CEEdestinationMessageReceivedEventOutputsDll.h"
#include "plugin/CEEhandle.h"
#include "plugin/CEEvqxDll.h"

CEEdestinationMessageReceivedEventOutputs::CEEdestinationMessageReceivedEventOutputs(CEEvqxDll& dll, void* handle)
    : Dll(&dll), Handle(nullptr)
{
   dll.destinationMessageReceivedEventOutputs().addRef(handle);
   Handle = handle;
}

CEEdestinationMessageReceivedEventOutputs::~CEEdestinationMessageReceivedEventOutputs()
{
   if (Handle)
      CEEreleaseHandle(Dll->destinationMessageReceivedEventOutputs(), Handle);
}

bool CEEdestinationMessageReceivedEventOutputs::messageProcessedFlag() const
{
   return Dll->destinationMessageReceivedEventOutputs().messageProcessedFlag(Handle);
}

void CEEdestinationMessageReceivedEventOutputs::setMessageProcessedFlag(bool value)
{
   Dll->destinationMessageReceivedEventOutputs().setMessageProcessedFlag(Handle, value);
}

bool CEEdestinationMessageReceivedEventOutputs::resendMessageFlag() const
{
   return Dll->destinationMessageReceivedEventOutputs().resendMessageFlag(Handle);
}

void CEEdestinationMessageReceivedEventOutputs::setResendMessageFlag(bool value)
{
   Dll->destinationMessageReceivedEventOutputs().setResendMessageFlag(Handle, value);
}

unsigned CEEdestinationMessageReceivedEventOutputs::resendMessageDelay() const
{
   return Dll->destinationMessageReceivedEventOutputs().resendMessageDelay(Handle);
}

void CEEdestinationMessageReceivedEventOutputs::setResendMessageDelay(unsigned value)
{
   Dll->destinationMessageReceivedEventOutputs().setResendMessageDelay(Handle, value);
}

bool CEEdestinationMessageReceivedEventOutputs::stopChannelFlag() const
{
   return Dll->destinationMessageReceivedEventOutputs().stopChannelFlag(Handle);
}

void CEEdestinationMessageReceivedEventOutputs::setStopChannelFlag(bool value)
{
   Dll->destinationMessageReceivedEventOutputs().setStopChannelFlag(Handle, value);
}

bool CEEdestinationMessageReceivedEventOutputs::stopChannelErrorFlag() const
{
   return Dll->destinationMessageReceivedEventOutputs().stopChannelErrorFlag(Handle);
}

void CEEdestinationMessageReceivedEventOutputs::setStopChannelErrorFlag(bool value)
{
   Dll->destinationMessageReceivedEventOutputs().setStopChannelErrorFlag(Handle, value);
}

const char* CEEdestinationMessageReceivedEventOutputs::stopChannelReason() const
{
   return Dll->destinationMessageReceivedEventOutputs().stopChannelReason(Handle);
}

void CEEdestinationMessageReceivedEventOutputs::setStopChannelReason(const COLstring& value)
{
   Dll->destinationMessageReceivedEventOutputs().setStopChannelReason(Handle, value.c_str());
}

void CEEdestinationMessageReceivedEventOutputs::addErrorLogMessage(const COLstring& value)
{
   Dll->destinationMessageReceivedEventOutputs().addErrorLogMessage(Handle, value.c_str());
}

void CEEdestinationMessageReceivedEventOutputs::addWarningLogMessage(const COLstring& value)
{
   Dll->destinationMessageReceivedEventOutputs().addWarningLogMessage(Handle, value.c_str());
}

void CEEdestinationMessageReceivedEventOutputs::addInfoLogMessage(const COLstring& value)
{
   Dll->destinationMessageReceivedEventOutputs().addInfoLogMessage(Handle, value.c_str());
}

void CEEdestinationMessageReceivedEventOutputs::addDebugLogMessage(const COLstring& value)
{
   Dll->destinationMessageReceivedEventOutputs().addDebugLogMessage(Handle, value.c_str());
}
