#ifndef PLUGIN_CEEDESTINATIONMESSAGERECEIVEDEVENTOUTPUTSDLL_H
#define PLUGIN_CEEDESTINATIONMESSAGERECEIVEDEVENTOUTPUTSDLL_H

#include "plugin/CEEvqx.h"

class CEEvqxDll;
class CEEdestinationMessageReceivedEventOutputsDllPrivate;

// The library functions of the outputs of a destination's message-received event, bound by name when the table is
// built. Each wrapper passes the error handle of its call to the loader's checkCall.
class CEEdestinationMessageReceivedEventOutputsDll
{
public:
   explicit CEEdestinationMessageReceivedEventOutputsDll(CEEvqxDll& dll);
   ~CEEdestinationMessageReceivedEventOutputsDll();
   CEEdestinationMessageReceivedEventOutputsDll(const CEEdestinationMessageReceivedEventOutputsDll&) = delete;
   CEEdestinationMessageReceivedEventOutputsDll&
   operator=(const CEEdestinationMessageReceivedEventOutputsDll&) = delete;

   void* create() const;
   void addRef(void* handle) const;
   void release(void* handle) const;
   bool messageProcessedFlag(void* handle) const;
   void setMessageProcessedFlag(void* handle, bool value) const;
   bool resendMessageFlag(void* handle) const;
   void setResendMessageFlag(void* handle, bool value) const;
   unsigned resendMessageDelay(void* handle) const;
   void setResendMessageDelay(void* handle, unsigned value) const;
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
   CEEdestinationMessageReceivedEventOutputsDllPrivate* pMember;
};

#endif
