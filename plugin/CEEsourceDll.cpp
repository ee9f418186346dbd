#include "plugin/CEEsourceDll.h"

#include "plugin/CEEvqxDll.h"

#include <memory>

class CEEsourceDllPrivate
{
public:
   CEEvqxDll* pOwner = nullptr;
   void* (*pSourceCreate)(void**) = nullptr;
   void* (*pSourceAddRef)(void*) = nullptr;
   void* (*pSourceRelease)(void*) = nullptr;
   void* (*pSourceAddListener)(void*, void*) = nullptr;
   void* (*pSourceRemoveListener)(void*, void*) = nullptr;
   void* (*pSourceGetDisconnectReason)(void*, void**) = nullptr;
   void* (*pSourceGetConnectTimeout)(void*, unsigned*) = nullptr;
   void* (*pSourceSetConnectTimeout)(void*, unsigned) = nullptr;
   void* (*pSourceEnableDebugLogging)(void*, const char*) = nullptr;
   void* (*pSourceConnect)(void*, const char*, unsigned, const char*) = nullptr;
   void* (*pSourceDisconnect)(void*) = nullptr;
   void* (*pSourceWaitForDisconnect)(void*) = nullptr;
   void* (*pSourceWaitForDisconnectWithTimeout)(void*, unsigned, bool*) = nullptr;
   void* (*pSourceSetMessageRequestedCallback)(VQXmessageEventCallback) = nullptr;
   void* (*pSourceSetMessageRequestCompletedCallback)(VQXmessageEventCallback) = nullptr;
   void* (*pSourceSetDisconnectedCallback)(VQXdisconnectedCallback) = nullptr;
};

CEEsourceDll::CEEsourceDll(CEEvqxDll& dll)
{
   std::unique_ptr<CEEsourceDllPrivate> pNew(new CEEsourceDllPrivate);
   pNew->pOwner = &dll;
   dll.bindProc(pNew->pSourceCreate, "VQXsourceCreate");
   dll.bindProc(pNew->pSourceAddRef, "VQXsourceAddRef");
   dll.bindProc(pNew->pSourceRelease, "VQXsourceRelease");
   dll.bindProc(pNew->pSourceAddListener, "VQXsourceAddListener");
   dll.bindProc(pNew->pSourceRemoveListener, "VQXsourceRemoveListener");
   dll.bindProc(pNew->pSourceGetDisconnectReason, "VQXsourceGetDisconnectReason");
   dll.bindProc(pNew->pSourceGetConnectTimeout, "VQXsourceGetConnectTimeout");
   dll.bindProc(pNew->pSourceSetConnectTimeout, "VQXsourceSetConnectTimeout");
   dll.bindProc(pNew->pSourceEnableDebugLogging, "VQXsourceEnableDebugLogging");
   dll.bindProc(pNew->pSourceConnect, "VQXsourceConnect");
   dll.bindProc(pNew->pSourceDisconnect, "VQXsourceDisconnect");
   dll.bindProc(pNew->pSourceWaitForDisconnect, "VQXsourceWaitForDisconnect");
   dll.bindProc(pNew->pSourceWaitForDisconnectWithTimeout, "VQXsourceWaitForDisconnectWithTimeout");
   dll.bindProc(pNew->pSourceSetMessageRequestedCallback, "VQXsourceSetMessageRequestedCallback");
   dll.bindProc(pNew->pSourceSetMessageRequestCompletedCallback, "VQXsourceSetMessageRequestCompletedCallback");
   dll.bindProc(pNew->pSourceSetDisconnectedCallback, "VQXsourceSetDisconnectedCallback");
   pMember = pNew.release();
}

CEEsourceDll::~CEEsourceDll() { delete pMember; }

void* CEEsourceDll::create() const
{
   void* Out = nullptr;
   pMember->pOwner->checkCall(pMember->pSourceCreate(&Out));
   return Out;
}

void CEEsourceDll::addRef(void* handle) const { pMember->pOwner->checkCall(pMember->pSourceAddRef(handle)); }

void CEEsourceDll::release(void* handle) const { pMember->pOwner->checkCall(pMember->pSourceRelease(handle)); }

void CEEsourceDll::addListener(void* handle, void* listener) const
{
   pMember->pOwner->checkCall(pMember->pSourceAddListener(handle, listener));
}

void CEEsourceDll::removeListener(void* handle, void* listener) const
{
   pMember->pOwner->checkCall(pMember->pSourceRemoveListener(handle, listener));
}

void* CEEsourceDll::disconnectReason(void* handle) const
{
   void* Out = nullptr;
   pMember->pOwner->checkCall(pMember->pSourceGetDisconnectReason(handle, &Out));
   return Out;
}

unsigned CEEsourceDll::connectTimeout(void* handle) const
{
   unsigned Out = 0;
   pMember->pOwner->checkCall(pMember->pSourceGetConnectTimeout(handle, &Out));
   return Out;
}

void CEEsourceDll::setConnectTimeout(void* handle, unsigned timeout) const
{
   pMember->pOwner->checkCall(pMember->pSourceSetConnectTimeout(handle, timeout));
}

void CEEsourceDll::enableDebugLogging(void* handle, const char* file) const
{
   pMember->pOwner->checkCall(pMember->pSourceEnableDebugLogging(handle, file));
}

void CEEsourceDll::connect(void* handle, const char* host, unsigned port, const char* channel) const
{
   pMember->pOwner->checkCall(pMember->pSourceConnect(handle, host, port, channel));
}

void CEEsourceDll::disconnect(void* handle) const
{
   pMember->pOwner->checkCall(pMember->pSourceDisconnect(handle));
}

void CEEsourceDll::waitForDisconnect(void* handle) const
{
   pMember->pOwner->checkCall(pMember->pSourceWaitForDisconnect(handle));
}

bool CEEsourceDll::waitForDisconnectWithTimeout(void* handle, unsigned timeout) const
{
   bool Out = false;
   pMember->pOwner->checkCall(pMember->pSourceWaitForDisconnectWithTimeout(handle, timeout, &Out));
   return Out;
}

void CEEsourceDll::setMessageRequestedCallback(VQXmessageEventCallback callback) const
{
   pMember->pOwner->checkCall(pMember->pSourceSetMessageRequestedCallback(callback));
}

void CEEsourceDll::setMessageRequestCompletedCallback(VQXmessageEventCallback callback) const
{
   pMember->pOwner->checkCall(pMember->pSourceSetMessageRequestCompletedCallback(callback));
}

void CEEsourceDll::setDisconnectedCallback(VQXdisconnectedCallback callback) const
{
   pMember->pOwner->checkCall(pMember->pSourceSetDisconnectedCallback(callback));
}

void* CEEsourceDll::connectNoThrow(void* handle, const char* host, unsigned port, const char* channel) const
{
   return pMember->pSourceConnect(handle, host, port, channel);
}
