#include "plugin/CEEdestinationMessageReceivedEventOutputsDll.h"

#include "plugin/CEEvqxDll.h"

#include <memory>

class CEEdestinationMessageReceivedEventOutputsDllPrivate
{
public:
   CEEvqxDll* pOwner = nullptr;
   void* (*pDestinationMessageReceivedEventOutputsCreate)(void**) = nullptr;
   void* (*pDestinationMessageReceivedEventOutputsAddRef)(void*) = nullptr;
   void* (*pDestinationMessageReceivedEventOutputsRelease)(void*) = nullptr;
   void* (*pDestinationMessageReceivedEventOutputsGetMessageProcessedFlag)(void*, bool*) = nullptr;
   void* (*pDestinationMessageReceivedEventOutputsSetMessageProcessedFlag)(void*, bool) = nullptr;
   void* (*pDestinationMessageReceivedEventOutputsGetResendMessageFlag)(void*, bool*) = nullptr;
   void* (*pDestinationMessageReceivedEventOutputsSetResendMessageFlag)(void*, bool) = nullptr;
   void* (*pDestinationMessageReceivedEventOutputsGetResendMessageDelay)(void*, unsigned*) = nullptr;
   void* (*pDestinationMessageReceivedEventOutputsSetResendMessageDelay)(void*, unsigned) = nullptr;
   void* (*pDestinationMessageReceivedEventOutputsGetStopChannelFlag)(void*, bool*) = nullptr;
   void* (*pDestinationMessageReceivedEventOutputsSetStopChannelFlag)(void*, bool) = nullptr;
   void* (*pDestinationMessageReceivedEventOutputsGetStopChannelErrorFlag)(void*, bool*) = nullptr;
   void* (*pDestinationMessageReceivedEventOutputsSetStopChannelErrorFlag)(void*, bool) = nullptr;
   void* (*pDestinationMessageReceivedEventOutputsGetStopChannelReason)(void*, const char**) = nullptr;
   void* (*pDestinationMessageReceivedEventOutputsSetStopChannelReason)(void*, const char*) = nullptr;
   void* (*pDestinationMessageReceivedEventOutputsAddErrorLogMessage)(void*, const char*) = nullptr;
   void* (*pDestinationMessageReceivedEventOutputsAddWarningLogMessage)(void*, const char*) = nullptr;
   void* (*pDestinationMessageReceivedEventOutputsAddInfoLogMessage)(void*, const char*) = nullptr;
   void* (*pDestinationMessageReceivedEventOutputsAddDebugLogMessage)(void*, const char*) = nullptr;
};

CEEdestinationMessageReceivedEventOutputsDll::CEEdestinationMessageReceivedEventOutputsDll(CEEvqxDll& dll)
{
   std::unique_ptr<CEEdestinationMessageReceivedEventOutputsDllPrivate> pNew(
       new CEEdestinationMessageReceivedEventOutputsDllPrivate);
   pNew->pOwner = &dll;
   dll.bindProc(pNew->pDestinationMessageReceivedEventOutputsCreate,
                "VQXdestinationMessageReceivedEventOutputsCreate");
   dll.bindProc(pNew->pDestinationMessageReceivedEventOutputsAddRef,
                "VQXdestinationMessageReceivedEventOutputsAddRef");
   dll.bindProc(pNew->pDestinationMessageReceivedEventOutputsRelease,
                "VQXdestinationMessageReceivedEventOutputsRelease");
   dll.bindProc(pNew->pDestinationMessageReceivedEventOutputsGetMessageProcessedFlag,
                "VQXdestinationMessageReceivedEventOutputsGetMessageProcessedFlag");
   dll.bindProc(pNew->pDestinationMessageReceivedEventOutputsSetMessageProcessedFlag,
                "VQXdestinationMessageReceivedEventOutputsSetMessageProcessedFlag");
   dll.bindProc(pNew->pDestinationMessageReceivedEventOutputsGetResendMessageFlag,
                "VQXdestinationMessageReceivedEventOutputsGetResendMessageFlag");
   dll.bindProc(pNew->pDestinationMessageReceivedEventOutputsSetResendMessageFlag,
                "VQXdestinationMessageReceivedEventOutputsSetResendMessageFlag");
   dll.bindProc(pNew->pDestinationMessageReceivedEventOutputsGetResendMessageDelay,
                "VQXdestinationMessageReceivedEventOutputsGetResendMessageDelay");
   dll.bindProc(pNew->pDestinationMessageReceivedEventOutputsSetResendMessageDelay,
                "VQXdestinationMessageReceivedEventOutputsSetResendMessageDelay");
   dll.bindProc(pNew->pDestinationMessageReceivedEventOutputsGetStopChannelFlag,
                "VQXdestinationMessageReceivedEventOutputsGetStopChannelFlag");
   dll.bindProc(pNew->pDestinationMessageReceivedEventOutputsSetStopChannelFlag,
                "VQXdestinationMessageReceivedEventOutputsSetStopChannelFlag");
   dll.bindProc(pNew->pDestinationMessageReceivedEventOutputsGetStopChannelErrorFlag,
                "VQXdestinationMessageReceivedEventOutputsGetStopChannelErrorFlag");
   dll.bindProc(pNew->pDestinationMessageReceivedEventOutputsSetStopChannelErrorFlag,
                "VQXdestinationMessageReceivedEventOutputsSetStopChannelErrorFlag");
   dll.bindProc(pNew->pDestinationMessageReceivedEventOutputsGetStopChannelReason,
                "VQXdestinationMessageReceivedEventOutputsGetStopChannelReason");
   dll.bindProc(pNew->pDestinationMessageReceivedEventOutputsSetStopChannelReason,
                "VQXdestinationMessageReceivedEventOutputsSetStopChannelReason");
   dll.bindProc(pNew->pDestinationMessageReceivedEventOutputsAddErrorLogMessage,
                "VQXdestinationMessageReceivedEventOutputsAddErrorLogMessage");
   dll.bindProc(pNew->pDestinationMessageReceivedEventOutputsAddWarningLogMessage,
                "VQXdestinationMessageReceivedEventOutputsAddWarningLogMessage");
   dll.bindProc(pNew->pDestinationMessageReceivedEventOutputsAddInfoLogMessage,
                "VQXdestinationMessageReceivedEventOutputsAddInfoLogMessage");
   dll.bindProc(pNew->pDestinationMessageReceivedEventOutputsAddDebugLogMessage,
                "VQXdestinationMessageReceivedEventOutputsAddDebugLogMessage");
   pMember = pNew.release();
}

CEEdestinationMessageReceivedEventOutputsDll::~CEEdestinationMessageReceivedEventOutputsDll() { delete pMember; }

void* CEEdestinationMessageReceivedEventOutputsDll::create() const
{
   void* Out = nullptr;
   pMember->pOwner->checkCall(pMember->pDestinationMessageReceivedEventOutputsCreate(&Out));
   return Out;
}

void CEEdestinationMessageReceivedEventOutputsDll::addRef(void* handle) const
{
   pMember->pOwner->checkCall(pMember->pDestinationMessageReceivedEventOutputsAddRef(handle));
}

void CEEdestinationMessageReceivedEventOutputsDll::release(void* handle) const
{
   pMember->pOwner->checkCall(pMember->pDestinationMessageReceivedEventOutputsRelease(handle));
}

bool CEEdestinationMessageReceivedEventOutputsDll::messageProcessedFlag(void* handle) const
{
   bool Out = false;
   pMember->pOwner->checkCall(
       pMember->pDestinationMessageReceivedEventOutputsGetMessageProcessedFlag(handle, &Out));
   return Out;
}

void CEEdestinationMessageReceivedEventOutputsDll::setMessageProcessedFlag(void* handle, bool value) const
{
   pMember->pOwner->checkCall(
       pMember->pDestinationMessageReceivedEventOutputsSetMessageProcessedFlag(handle, value));
}

bool CEEdestinationMessageReceivedEventOutputsDll::resendMessageFlag(void* handle) const
{
   bool Out = false;
   pMember->pOwner->checkCall(pMember->pDestinationMessageReceivedEventOutputsGetResendMessageFlag(handle, &Out));
   return Out;
}

void CEEdestinationMessageReceivedEventOutputsDll::setResendMessageFlag(void* handle, bool value) const
{
   pMember->pOwner->checkCall(pMember->pDestinationMessageReceivedEventOutputsSetResendMessageFlag(handle, value));
}

unsigned CEEdestinationMessageReceivedEventOutputsDll::resendMessageDelay(void* handle) const
{
   unsigned Out = 0;
   pMember->pOwner->checkCall(pMember->pDestinationMessageReceivedEventOutputsGetResendMessageDelay(handle, &Out));
   return Out;
}

void CEEdestinationMessageReceivedEventOutputsDll::setResendMessageDelay(void* handle, unsigned value) const
{
   pMember->pOwner->checkCall(
       pMember->pDestinationMessageReceivedEventOutputsSetResendMessageDelay(handle, value));
}

bool CEEdestinationMessageReceivedEventOutputsDll::stopChannelFlag(void* handle) const
{
   bool Out = false;
   pMember->pOwner->checkCall(pMember->pDestinationMessageReceivedEventOutputsGetStopChannelFlag(handle, &Out));
   return Out;
}

void CEEdestinationMessageReceivedEventOutputsDll::setStopChannelFlag(void* handle, bool value) const
{
   pMember->pOwner->checkCall(pMember->pDestinationMessageReceivedEventOutputsSetStopChannelFlag(handle, value));
}

bool CEEdestinationMessageReceivedEventOutputsDll::stopChannelErrorFlag(void* handle) const
{
   bool Out = false;
   pMember->pOwner->checkCall(
       pMember->pDestinationMessageReceivedEventOutputsGetStopChannelErrorFlag(handle, &Out));
   return Out;
}

void CEEdestinationMessageReceivedEventOutputsDll::setStopChannelErrorFlag(void* handle, bool value) const
{
   pMember->pOwner->checkCall(
       pMember->pDestinationMessageReceivedEventOutputsSetStopChannelErrorFlag(handle, value));
}

const char* CEEdestinationMessageReceivedEventOutputsDll::stopChannelReason(void* handle) const
{
   const char* Out = nullptr;
   pMember->pOwner->checkCall(pMember->pDestinationMessageReceivedEventOutputsGetStopChannelReason(handle, &Out));
   return Out;
}

void CEEdestinationMessageReceivedEventOutputsDll::setStopChannelReason(void* handle, const char* value) const
{
   pMember->pOwner->checkCall(pMember->pDestinationMessageReceivedEventOutputsSetStopChannelReason(handle, value));
}

void CEEdestinationMessageReceivedEventOutputsDll::addErrorLogMessage(void* handle, const char* text) const
{
   pMember->pOwner->checkCall(pMember->pDestinationMessageReceivedEventOutputsAddErrorLogMessage(handle, text));
}

void CEEdestinationMessageReceivedEventOutputsDll::addWarningLogMessage(void* handle, const char* text) const
{
   pMember->pOwner->checkCall(pMember->pDestinationMessageReceivedEventOutputsAddWarningLogMessage(handle, text));
}

void CEEdestinationMessageReceivedEventOutputsDll::addInfoLogMessage(void* handle, const char* text) const
{
   pMember->pOwner->checkCall(pMember->pDestinationMessageReceivedEventOutputsAddInfoLogMessage(handle, text));
}

void CEEdestinationMessageReceivedEventOutputsDll::addDebugLogMessage(void* handle, const char* text) const
{
   pMember->pOwner->checkCall(pMember->pDestinationMessageReceivedEventOutputsAddDebugLogMessage(handle, text));
}
