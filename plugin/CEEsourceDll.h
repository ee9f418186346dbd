#ifndef PLUGIN_CEESOURCEDLL_H
#define PLUGIN_CEESOURCEDLL_H

#include "plugin/CEEvqx.h"

class CEEvqxDll;
class CEEsourceDllPrivate;

// The library functions of source objects, bound by name when the table is built.
// Each wrapper passes the error handle of its call to the loader's checkCall.
class CEEsourceDll
{
public:
   explicit CEEsourceDll(CEEvqxDll& dll);
   ~CEEsourceDll();
   CEEsourceDll(const CEEsourceDll&) = delete;
   CEEsourceDll& operator=(const CEEsourceDll&) = delete;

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
   void setMessageRequestedCallback(VQXmessageEventCallback callback) const;
   void setMessageRequestCompletedCallback(VQXmessageEventCallback callback) const;
   void setDisconnectedCallback(VQXdisconnectedCallback callback) const;
   // Like connect, but hands back the error handle unchecked; the caller then owns it.
   void* connectNoThrow(void* handle, const char* host, unsigned port, const char* channel) const;

private:
   CEEsourceDllPrivate* pMember;
};

#endif
