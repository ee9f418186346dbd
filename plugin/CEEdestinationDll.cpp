#include "plugin/CEEdestinationDll.h"

#include "plugin/CEEvqxDll.h"

#include <memory>

class CEEdestinationDllPrivate
{
public:
   CEEvqxDll* pOwner = nullptr;
   void* (*pDestinationCreate)(void**) = nullptr;
   void* (*pDestinationAddRef)(void*) = nullptr;
   void* (*pDestinationRelease)(void*) = nullptr;
   void* (*pDestinationAddListener)(void*, void*) = nullptr;
   void* (*pDestinationRemoveListener)(void*, void*) = nullptr;
   void* (*pDestinationGetDisconnectReason)(void*, void**) = nullptr;
   void* (*pDestinationGetConnectTimeout)(void*, unsigned*) = nullptr;
   void* (*pDestinationSetConnectTimeout)(void*, unsigned) = nullptr;
   void* (*pDestinationEnableDebugLogging)(void*, const char*) = nullptr;
   void* (*pDestinationConnect)(void*, const char*, unsigned, const char*) = nullptr;
   void* (*pDestinationDisconnect)(void*) = nullptr;
   void* (*pDestinationWaitForDisconnect)(void*) = nullptr;
   void* (*pDestinationWaitForDisconnectWithTimeout)(void*, unsigned, bool*) = nullptr;
   void* (*pDestinationSetMessageReceivedCallback)(VQXmessageEventCallback) = nullptr;
   void* (*pDestinationSetResubmissionPreviewMessageReceivedCallback)(VQXmessageEventCallback) = nullptr;
   void* (*pDestinationSetDisconnectedCallback)(VQXdisconnectedCallback) = nullptr;
};

CEEdestinationDll::CEEdestinationDll(CEEvqxDll& dll)
{
   std::unique_ptr<CEEdestinationDllPrivate> pNew(new CEEdestinationDllPrivate);
   pNew->pOwner = &dll;
   dll.bindProc(pNew->pDestinationCreate, "VQXdestinationCreate");
   dll.bindProc(pNew->pDestinationAddRef, "VQXdestinationAddRef");
   dll.bindProc(pNew->pDestinationRelease, "VQXdestinationRelease");
   dll.bindProc(pNew->pDestinationAddListener, "VQXdestinationAddListener");
   dll.bindProc(pNew->pDestinationRemoveListener, "VQXdestinationRemoveListener");
   dll.bindProc(pNew->pDestinationGetDisconnectReason, "VQXdestinationGetDisconnectReason");
   dll.bindProc(pNew->pDestinationGetConnectTimeout, "VQXdestinationGetConnectTimeout");
   dll.bindProc(pNew->pDestinationSetConnectTimeout, "VQXdestinationSetConnectTimeout");
   dll.bindProc(pNew->pDestinationEnableDebugLogging, "VQXdestinationEnableDebugLogging");
   dll.bindProc(pNew->pDestinationConnect, "VQXdestinationConnect");
   dll.bindProc(pNew->pDestinationDisconnect, "VQXdestinationDisconnect");
   dll.bindProc(pNew->pDestinationWaitForDisconnect, "VQXdestinationWaitForDisconnect");
   dll.bindProc(pNew->pDestinationWaitForDisconnectWithTimeout, "VQXdestinationWaitForDisconnectWithTimeout");
   dll.bindProc(pNew->pDestinationSetMessageReceivedCallback, "VQXdestinationSetMessageReceivedCallback");
   dll.bindProc(pNew->pDestinationSetResubmissionPreviewMessageReceivedCallback,
                "VQXdestinationSetResubmissionPreviewMessageReceivedCallback");
   dll.bindProc(pNew->pDestinationSetDisconnectedCallback, "VQXdestinationSetDisconnectedCallback");
   pMember = pNew.release();
}

CEEdestinationDll::~CEEdestinationDll() { delete pMember; }

void* CEEdestinationDll::create() const
{
   void* Out = nullptr;
   pMember->pOwner->checkCall(pMember->pDestinationCreate(&Out));
   return Out;
}

void CEEdestinationDll::addRef(void* handle) const
{
   pMember->pOwner->checkCall(pMember->pDestinationAddRef(handle));
}

void CEEdestinationDll::release(void* handle) const
{
   pMember->pOwner->checkCall(pMember->pDestinationRelease(handle));
}

void CEEdestinationDll::addListener(void* handle, void* listener) const
{
   pMember->pOwner->checkCall(pMember->pDestinationAddListener(handle, listener));
}

void CEEdestinationDll::removeListener(void* handle, void* listener) const
{
   pMember->pOwner->checkCall(pMember->pDestinationRemoveListener(handle, listener));
}

void* CEEdestinationDll::disconnectReason(void* handle) const
{
   void* Out = nullptr;
   pMember->pOwner->checkCall(pMember->pDestinationGetDisconnectReason(handle, &Out));
   return Out;
}

unsigned CEEdestinationDll::connectTimeout(void* handle) const
{
   unsigned Out = 0;
   pMember->pOwner->checkCall(pMember->pDestinationGetConnectTimeout(handle, &Out));
   return Out;
}

void CEEdestinationDll::setConnectTimeout(void* handle, unsigned timeout) const
{
   pMember->pOwner->checkCall(pMember->pDestinationSetConnectTimeout(handle, timeout));
}

void CEEdestinationDll::enableDebugLogging(void* handle, const char* file) const
{
   pMember->pOwner->checkCall(pMember->pDestinationEnableDebugLogging(handle, file));
}

void CEEdestinationDll::connect(void* handle, const char* host, unsigned port, const char* channel) const
{
   pMember->pOwner->checkCall(pMember->pDestinationConnect(handle, host, port, channel));
}

void CEEdestinationDll::disconnect(void* handle) const
{
   pMember->pOwner->checkCall(pMember->pDestinationDisconnect(handle));
}

void CEEdestinationDll::waitForDisconnect(void* handle) const
{
   pMember->pOwner->checkCall(pMember->pDestinationWaitForDisconnect(handle));
}

bool CEEdestinationDll::waitForDisconnectWithTimeout(void* handle, unsigned timeout) const
{
   bool Out = false;
   pMember->pOwner->checkCall(pMember->pDestinationWaitForDisconnectWithTimeout(handle, timeout, &Out));
   return Out;
}

void CEEdestinationDll::setMessageReceivedCallback(VQXmessageEventCallback callback) const
{
   pMember->pOwner->checkCall(pMember->pDestinationSetMessageReceivedCallback(callback));
}

void CEEdestinationDll::setResubmissionPreviewMessageReceivedCallback(VQXmessageEventCallback callback) const
{
   pMember->pOwner->checkCall(pMember->pDestinationSetResubmissionPreviewMessageReceivedCallback(callback));
}

void CEEdestinationDll::setDisconnectedCallback(VQXdisconnectedCallback callback) const
{
   pMember->pOwner->checkCall(pMember->pDestinationSetDisconnectedCallback(callback));
}
