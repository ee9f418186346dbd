#ifndef PLUGIN_CEESOURCEMESSAGEREQUESTEDEVENTOUTPUTS_H
#define PLUGIN_CEESOURCEMESSAGEREQUESTEDEVENTOUTPUTS_H

#include "COL/COLstring.h"

class CEEvqxDll;

// Wraps the answer of a source to a message request for the duration of one callback, holding one
// reference on the event handle. Text getters return the library's text, valid during the callback.
class CEEsourceMessageRequestedEventOutputs
{
public:
   CEEsourceMessageRequestedEventOutputs(CEEvqxDll& dll, void* handle);
   ~CEEsourceMessageRequestedEventOutputs();
   CEEsourceMessageRequestedEventOutputs(const CEEsourceMessageRequestedEventOutputs&) = delete;
   CEEsourceMessageRequestedEventOutputs& operator=(const CEEsourceMessageRequestedEventOutputs&) = delete;

   const char* outboundMessage() const;
   void setOutboundMessage(const COLstring& value);
   const char* pluginMessageId() const;
   void setPluginMessageId(const COLstring& value);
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
