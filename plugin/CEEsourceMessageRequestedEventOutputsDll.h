#ifndef PLUGIN_CEESOURCEMESSAGEREQUESTEDEVENTOUTPUTSDLL_H
#define PLUGIN_CEESOURCEMESSAGEREQUESTEDEVENTOUTPUTSDLL_H

#include "plugin/CEEvqx.h"

class CEEvqxDll;
class CEEsourceMessageRequestedEventOutputsDllPrivate;

// The library functions of the outputs of a source's message-requested event, bound by name when the table is
// built. Each wrapper passes the error handle of its call to the loader's checkCall.
class CEEsourceMessageRequestedEventOutputsDll
{
public:
   explicit CEEsourceMessageRequestedEventOutputsDll(CEEvqxDll& dll);
   ~CEEsourceMessageRequestedEventOutputsDll();
   CEEsourceMessageRequestedEventOutputsDll(const CEEsourceMessageRequestedEventOutputsDll&) = delete;
   CEEsourceMessageRequestedEventOutputsDll& operator=(const CEEsourceMessageRequestedEventOutputsDll&) = delete;

   void* create() const;
   void addRef(void* handle) const;
   void release(void* handle) const;
   const char* outboundMessage(void* handle) const;
   void setOutboundMessage(void* handle, const char* value) const;
   const char* pluginMessageId(void* handle) const;
   void setPluginMessageId(void* handle, const char* value) const;
   bool stopChannelFlag(void* handle) const;
   void setStopChannelFlag(void* handle, bool value) const;
   bool stopChannelErrorFlag(void* handle) const;
   void setStopChannelErrorFlag(void* handle, bool value) const;
   const char* stopChannelReason(void* handle) const;
   void setStopChannelReason(void* handle, const char* value) const;
   void addErrorLogMessage(void* handle, const char* text) const;
   void addWarningLogMessage(void* handle, const char* text) const;
   void addInfoLogMessage(void* handle, const char* text) const;
   void addDebugLogMessage(void* handle, const char* text) const;

private:
   CEEsourceMessageRequestedEventOutputsDllPrivate* pMember;
};

#endif
