#ifndef PLUGIN_CEEDESTINATIONMESSAGERECEIVEDEVENTOUTPUTS_H
#define PLUGIN_CEEDESTINATIONMESSAGERECEIVEDEVENTOUTPUTS_H

#include "COL/COLstring.h"

class CEEvqxDll;

// Wraps the answer of a destination to a received message for the duration of one callback, holding one
// reference on the event handle. Text getters return the library's text, valid during the callback.
class CEEdestinationMessageReceivedEventOutputs
{
public:
   CEEdestinationMessageReceivedEventOutputs(CEEvqxDll& dll, void* handle);
   ~CEEdestinationMessageReceivedEventOutputs();
   CEEdestinationMessageReceivedEventOutputs(const CEEdestinationMessageReceivedEventOutputs&) = delete;
   CEEdestinationMessageReceivedEventOutputs& operator=(const CEEdestinationMessageReceivedEventOutputs&) = delete;

   bool messageProcessedFlag() const;
   void setMessageProcessedFlag(bool value);
   bool resendMessageFlag() const;
   void setResendMessageFlag(bool value);
   unsigned resendMessageDelay() const;
   void setResendMessageDelay(unsigned value);
   bool stopChannelFlag() const;
   void setStopChannelFlag(bool value);
   bool stopChannelErrorFlag() const;
   void setStopChannelErrorFlag(bool value);
   const char* stopChannelReason() const;
   void setStopChannelReason(const COLstring& value);
   void addErrorLogMessage(const COLstring& value);
   void addWarningLogMessage(const COLstring& value);
   void addInfoLogMessage(const COLstring& value);
   void addDebugLogMessage(const COLstring& value);

private:
   CEEvqxDll* Dll;
   void* Handle;
};

#endif
