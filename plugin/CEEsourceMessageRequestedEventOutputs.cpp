#include "plugin/CEEsourceMessageRequestedEventOutputs.h"

#include "plugin/CEEhandle.h"
#include "plugin/CEEsourceMessageRequestedEventOutputsDll.h"
#include "plugin/CEEvqxDll.h"

CEEsourceMessageRequestedEventOutputs::CEEsourceMessageRequestedEventOutputs(CEEvqxDll& dll, void* handle)
    : Dll(&dll), Handle(nullptr)
{
   dll.sourceMessageRequestedEventOutputs().addRef(handle);
   Handle = handle;
}

CEEsourceMessageRequestedEventOutputs::~CEEsourceMessageRequestedEventOutputs()
{
   if (Handle)
      CEEreleaseHandle(Dll->sourceMessageRequestedEventOutputs(), Handle);
}

const char* CEEsourceMessageRequestedEventOutputs::outboundMessage() const
{
   return Dll->sourceMessageRequestedEventOutputs().outboundMessage(Handle);
}

void CEEsourceMessageRequestedEventOutputs::setOutboundMessage(const COLstring& value)
{
   Dll->sourceMessageRequestedEventOutputs().setOutboundMessage(Handle, value.c_str());
}

const char* CEEsourceMessageRequestedEventOutputs::pluginMessageId() const
{
   return Dll->sourceMessageRequestedEventOutputs().pluginMessageId(Handle);
}

void CEEsourceMessageRequestedEventOutputs::setPluginMessageId(const COLstring& value)
{
   Dll->sourceMessageRequestedEventOutputs().setPluginMessageId(Handle, value.c_str());
}

bool CEEsourceMessageRequestedEventOutputs::stopChannelFlag() const
{
   return Dll->sourceMessageRequestedEventOutputs().stopChannelFlag(Handle);
}

void CEEsourceMessageRequestedEventOutputs::setStopChannelFlag(bool value)
{
   Dll->sourceMessageRequestedEventOutputs().setStopChannelFlag(Handle, value);
}

bool CEEsourceMessageRequestedEventOutputs::stopChannelErrorFlag() const
{
   return Dll->sourceMessageRequestedEventOutputs().stopChannelErrorFlag(Handle);
}

void CEEsourceMessageRequestedEventOutputs::setStopChannelErrorFlag(bool value)
{
   Dll->sourceMessageRequestedEventOutputs().setStopChannelErrorFlag(Handle, value);
}

const char* CEEsourceMessageRequestedEventOutputs::stopChannelReason() const
{
   return Dll->sourceMessageRequestedEventOutputs().stopChannelReason(Handle);
}

void CEEsourceMessageRequestedEventOutputs::setStopChannelReason(const COLstring& value)
{
   Dll->sourceMessageRequestedEventOutputs().setStopChannelReason(Handle, value.c_str());
}

void CEEsourceMessageRequestedEventOutputs::addErrorLogMessage(const COLstring& value)
{
   Dll->sourceMessageRequestedEventOutputs().addErrorLogMessage(Handle, value.c_str());
}

void CEEsourceMessageRequestedEventOutputs::addWarningLogMessage(const COLstring& value)
{
   Dll->sourceMessageRequestedEventOutputs().addWarningLogMessage(Handle, value.c_str());
}

void CEEsourceMessageRequestedEventOutputs::addInfoLogMessage(const COLstring& value)
{
   Dll->sourceMessageRequestedEventOutputs().addInfoLogMessage(Handle, value.c_str());
}

void CEEsourceMessageRequestedEventOutputs::addDebugLogMessage(const COLstring& value)
{
   Dll->sourceMessageRequestedEventOutputs().addDebugLogMessage(Handle, value.c_str());
}
