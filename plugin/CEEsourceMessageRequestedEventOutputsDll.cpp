#include "plugin/CEEsourceMessageRequestedEventOutputsDll.h"

#include "plugin/CEEvqxDll.h"

#include <memory>

class CEEsourceMessageRequestedEventOutputsDllPrivate
{
public:
   CEEvqxDll* pOwner = nullptr;
   void* (*pSourceMessageRequestedEventOutputsCreate)(void**) = nullptr;
   void* (*pSourceMessageRequestedEventOutputsAddRef)(void*) = nullptr;
   void* (*pSourceMessageRequestedEventOutputsRelease)(void*) = nullptr;
   void* (*pSourceMessageRequestedEventOutputsGetOutboundMessage)(void*, const char**) = nullptr;
   void* (*pSourceMessageRequestedEventOutputsSetOutboundMessage)(void*, const char*) = nullptr;
   void* (*pSourceMessageRequestedEventOutputsGetPluginMessageId)(void*, const char**) = nullptr;
   void* (*pSourceMessageRequestedEventOutputsSetPluginMessageId)(void*, const char*) = nullptr;
   void* (*pSourceMessageRequestedEventOutputsGetStopChannelFlag)(void*, bool*) = nullptr;
   void* (*pSourceMessageRequestedEventOutputsSetStopChannelFlag)(void*, bool) = nullptr;
   void* (*pSourceMessageRequestedEventOutputsGetStopChannelErrorFlag)(void*, bool*) = nullptr;
   void* (*pSourceMessageRequestedEventOutputsSetStopChannelErrorFlag)(void*, bool) = nullptr;
   void* (*pSourceMessageRequestedEventOutputsGetStopChannelReason)(void*, const char**) = nullptr;
   void* (*pSourceMessageRequestedEventOutputsSetStopChannelReason)(void*, const char*) = nullptr;
   void* (*pSourceMessageRequestedEventOutputsAddErrorLogMessage)(void*, const char*) = nullptr;
   void* (*pSourceMessageRequestedEventOutputsAddWarningLogMessage)(void*, const char*) = nullptr;
   void* (*pSourceMessageRequestedEventOutputsAddInfoLogMessage)(void*, const char*) = nullptr;
   void* (*pSourceMessageRequestedEventOutputsAddDebugLogMessage)(void*, const char*) = nullptr;
};

CEEsourceMessageRequestedEventOutputsDll::CEEsourceMessageRequestedEventOutputsDll(CEEvqxDll& dll)
{
   std::unique_ptr<CEEsourceMessageRequestedEventOutputsDllPrivate> pNew(
       new CEEsourceMessageRequestedEventOutputsDllPrivate);
   pNew->pOwner = &dll;
   dll.bindProc(pNew->pSourceMessageRequestedEventOutputsCreate, "VQXsourceMessageRequestedEventOutputsCreate");
   dll.bindProc(pNew->pSourceMessageRequestedEventOutputsAddRef, "VQXsourceMessageRequestedEventOutputsAddRef");
   dll.bindProc(pNew->pSourceMessageRequestedEventOutputsRelease, "VQXsourceMessageRequestedEventOutputsRelease");
   dll.bindProc(pNew->pSourceMessageRequestedEventOutputsGetOutboundMessage,
                "VQXsourceMessageRequestedEventOutputsGetOutboundMessage");
   dll.bindProc(pNew->pSourceMessageRequestedEventOutputsSetOutboundMessage,
                "VQXsourceMessageRequestedEventOutputsSetOutboundMessage");
   dll.bindProc(pNew->pSourceMessageRequestedEventOutputsGetPluginMessageId,
                "VQXsourceMessageRequestedEventOutputsGetPluginMessageId");
   dll.bindProc(pNew->pSourceMessageRequestedEventOutputsSetPluginMessageId,
                "VQXsourceMessageRequestedEventOutputsSetPluginMessageId");
   dll.bindProc(pNew->pSourceMessageRequestedEventOutputsGetStopChannelFlag,
                "VQXsourceMessageRequestedEventOutputsGetStopChannelFlag");
   dll.bindProc(pNew->pSourceMessageRequestedEventOutputsSetStopChannelFlag,
                "VQXsourceMessageRequestedEventOutputsSetStopChannelFlag");
   dll.bindProc(pNew->pSourceMessageRequestedEventOutputsGetStopChannelErrorFlag,
                "VQXsourceMessageRequestedEventOutputsGetStopChannelErrorFlag");
   dll.bindProc(pNew->pSourceMessageRequestedEventOutputsSetStopChannelErrorFlag,
                "VQXsourceMessageRequestedEventOutputsSetStopChannelErrorFlag");
   dll.bindProc(pNew->pSourceMessageRequestedEventOutputsGetStopChannelReason,
                "VQXsourceMessageRequestedEventOutputsGetStopChannelReason");
   dll.bindProc(pNew->pSourceMessageRequestedEventOutputsSetStopChannelReason,
                "VQXsourceMessageRequestedEventOutputsSetStopChannelReason");
   dll.bindProc(pNew->pSourceMessageRequestedEventOutputsAddErrorLogMessage,
                "VQXsourceMessageRequestedEventOutputsAddErrorLogMessage");
   dll.bindProc(pNew->pSourceMessageRequestedEventOutputsAddWarningLogMessage,
                "VQXsourceMessageRequestedEventOutputsAddWarningLogMessage");
   dll.bindProc(pNew->pSourceMessageRequestedEventOutputsAddInfoLogMessage,
                "VQXsourceMessageRequestedEventOutputsAddInfoLogMessage");
   dll.bindProc(pNew->pSourceMessageRequestedEventOutputsAddDebugLogMessage,
                "VQXsourceMessageRequestedEventOutputsAddDebugLogMessage");
   pMember = pNew.release();
}

CEEsourceMessageRequestedEventOutputsDll::~CEEsourceMessageRequestedEventOutputsDll() { delete pMember; }

void* CEEsourceMessageRequestedEventOutputsDll::create() const
{
   void* Out = nullptr;
   pMember->pOwner->checkCall(pMember->pSourceMessageRequestedEventOutputsCreate(&Out));
   return Out;
}

void CEEsourceMessageRequestedEventOutputsDll::addRef(void* handle) const
{
   pMember->pOwner->checkCall(pMember->pSourceMessageRequestedEventOutputsAddRef(handle));
}

void CEEsourceMessageRequestedEventOutputsDll::release(void* handle) const
{
   pMember->pOwner->checkCall(pMember->pSourceMessageRequestedEventOutputsRelease(handle));
}

const char* CEEsourceMessageRequestedEventOutputsDll::outboundMessage(void* handle) const
{
   const char* Out = nullptr;
   pMember->pOwner->checkCall(pMember->pSourceMessageRequestedEventOutputsGetOutboundMessage(handle, &Out));
   return Out;
}

void CEEsourceMessageRequestedEventOutputsDll::setOutboundMessage(void* handle, const char* value) const
{
   pMember->pOwner->checkCall(pMember->pSourceMessageRequestedEventOutputsSetOutboundMessage(handle, value));
}

const char* CEEsourceMessageRequestedEventOutputsDll::pluginMessageId(void* handle) const
{
   const char* Out = nullptr;
   pMember->pOwner->checkCall(pMember->pSourceMessageRequestedEventOutputsGetPluginMessageId(handle, &Out));
   return Out;
}

void CEEsourceMessageRequestedEventOutputsDll::setPluginMessageId(void* handle, const char* value) const
{
   pMember->pOwner->checkCall(pMember->pSourceMessageRequestedEventOutputsSetPluginMessageId(handle, value));
}

bool CEEsourceMessageRequestedEventOutputsDll::stopChannelFlag(void* handle) const
{
   bool Out = false;
   pMember->pOwner->checkCall(pMember->pSourceMessageRequestedEventOutputsGetStopChannelFlag(handle, &Out));
   return Out;
}

void CEEsourceMessageRequestedEventOutputsDll::setStopChannelFlag(void* handle, bool value) const
{
   pMember->pOwner->checkCall(pMember->pSourceMessageRequestedEventOutputsSetStopChannelFlag(handle, value));
}

bool CEEsourceMessageRequestedEventOutputsDll::stopChannelErrorFlag(void* handle) const
{
   bool Out = false;
   pMember->pOwner->checkCall(pMember->pSourceMessageRequestedEventOutputsGetStopChannelErrorFlag(handle, &Out));
   return Out;
}

void CEEsourceMessageRequestedEventOutputsDll::setStopChannelErrorFlag(void* handle, bool value) const
{
   pMember->pOwner->checkCall(pMember->pSourceMessageRequestedEventOutputsSetStopChannelErrorFlag(handle, value));
}

const char* CEEsourceMessageRequestedEventOutputsDll::stopChannelReason(void* handle) const
{
   const char* Out = nullptr;
   pMember->pOwner->checkCall(pMember->pSourceMessageRequestedEventOutputsGetStopChannelReason(handle, &Out));
   return Out;
}

void CEEsourceMessageRequestedEventOutputsDll::setStopChannelReason(void* handle, const char* value) const
{
   pMember->pOwner->checkCall(pMember->pSourceMessageRequestedEventOutputsSetStopChannelReason(handle, value));
}

void CEEsourceMessageRequestedEventOutputsDll::addErrorLogMessage(void* handle, const char* text) const
{
   pMember->pOwner->checkCall(pMember->pSourceMessageRequestedEventOutputsAddErrorLogMessage(handle, text));
}

void CEEsourceMessageRequestedEventOutputsDll::addWarningLogMessage(void* handle, const char* text) const
{
   pMember->pOwner->checkCall(pMember->pSourceMessageRequestedEventOutputsAddWarningLogMessage(handle, text));
}

void CEEsourceMessageRequestedEventOutputsDll::addInfoLogMessage(void* handle, const char* text) const
{
   pMember->pOwner->checkCall(pMember->pSourceMessageRequestedEventOutputsAddInfoLogMessage(handle, text));
}

void CEEsourceMessageRequestedEventOutputsDll::addDebugLogMessage(void* handle, const char* text) const
{
   pMember->pOwner->checkCall(pMember->pSourceMessageRequestedEventOutputsAddDebugLogMessage(handle, text));
}
