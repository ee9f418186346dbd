#ifndef PLUGIN_CEEDESTINATIONDLL_H
#define PLUGIN_CEEDESTINATIONDLL_H

#include "plugin/CEEvqx.h"

class CEEvqxDll;
class CEEdestinationDllPrivate;

// The library functions of destination objects, bound by name when the table is built.
// Each wrapper passes the error handle of its call to the loader's checkCall.
class CEEdestinationDll
{
public:
   explicit CEEdestinationDll(CEEvqxDll& dll);
   ~CEEdestinationDll();
   CEEdestinationDll(const CEEdestinationDll&) = delete;
   CEEdestinationDll& operator=(const CEEdestinationDll&) = delete;

   void* create() const;
   void addRef(void* handle) const;
   void release(void* handle) const;
   void addListener(void* handle, void* listener) const;
   void removeListener(void* handle, void* listener) const;
   void* disconnectReason(void* handle) const;
   unsigned connectTimeout(void* handle) const;
   void setConnectTimeout(void* handle, unsigned timeout) const;
   void enableDebugLogging(void* handle, const char* file) const;
   void connect(void* handle, const char* host, unsigned port, const char* channel) const;
   void disconnect(void* handle) const;
   void waitForDisconnect(void* handle) const;
   bool waitForDisconnectWithTimeout(void* handle, unsigned timeout) const;
   void setMessageReceivedCallback(VQXmessageEventCallback callback) const;
   void setResubmissionPreviewMessageReceivedCallback(VQXmessageEventCallback callback) const;
   void setDisconnectedCallback(VQXdisconnectedCallback callback) const;

private:
   CEEdestinationDllPrivate* pMember;
};

#endif
