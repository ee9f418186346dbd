#include "plugin/CEEdestinationMessageReceivedEventInputsDll.h"

#include "plugin/CEEvqxDll.h"

#include <memory>

class CEEdestinationMessageReceivedEventInputsDllPrivate
{
public:
   CEEvqxDll* pOwner = nullptr;
   void* (*pDestinationMessageReceivedEventInputsCreate)(void**) = nullptr;
   void* (*pDestinationMessageReceivedEventInputsAddRef)(void*) = nullptr;
   void* (*pDestinationMessageReceivedEventInputsRelease)(void*) = nullptr;
   void* (*pDestinationMessageReceivedEventInputsGetMessage)(void*, const char**) = nullptr;
   void* (*pDestinationMessageReceivedEventInputsGetMessageLogId)(void*, const char**) = nullptr;
};

CEEdestinationMessageReceivedEventInputsDll::CEEdestinationMessageReceivedEventInputsDll(CEEvqxDll& dll)
{
   std::unique_ptr<CEEdestinationMessageReceivedEventInputsDllPrivate> pNew(
       new CEEdestinationMessageReceivedEventInputsDllPrivate);
   pNew->pOwner = &dll;
   dll.bindProc(pNew->pDestinationMessageReceivedEventInputsCreate,
                "VQXdestinationMessageReceivedEventInputsCreate");
   dll.bindProc(pNew->pDestinationMessageReceivedEventInputsAddRef,
                "VQXdestinationMessageReceivedEventInputsAddRef");
   dll.bindProc(pNew->pDestinationMessageReceivedEventInputsRelease,
                "VQXdestinationMessageReceivedEventInputsRelease");
   dll.bindProc(pNew->pDestinationMessageReceivedEventInputsGetMessage,
                "VQXdestinationMessageReceivedEventInputsGetMessage");
   dll.bindProc(pNew->pDestinationMessageReceivedEventInputsGetMessageLogId,
                "VQXdestinationMessageReceivedEventInputsGetMessageLogId");
   pMember = pNew.release();
}

CEEdestinationMessageReceivedEventInputsDll::~CEEdestinationMessageReceivedEventInputsDll() { delete pMember; }

void* CEEdestinationMessageReceivedEventInputsDll::create() const
{
   void* Out = nullptr;
   pMember->pOwner->checkCall(pMember->pDestinationMessageReceivedEventInputsCreate(&Out));
   return Out;
}

void CEEdestinationMessageReceivedEventInputsDll::addRef(void* handle) const
{
   pMember->pOwner->checkCall(pMember->pDestinationMessageReceivedEventInputsAddRef(handle));
}

void CEEdestinationMessageReceivedEventInputsDll::release(void* handle) const
{
   pMember->pOwner->checkCall(pMember->pDestinationMessageReceivedEventInputsRelease(handle));
}

const char* CEEdestinationMessageReceivedEventInputsDll::message(void* handle) const
{
   const char* Out = nullptr;
   pMember->pOwner->checkCall(pMember->pDestinationMessageReceivedEventInputsGetMessage(handle, &Out));
   return Out;
}

const char* CEEdestinationMessageReceivedEventInputsDll::messageLogId(void* handle) const
{
   const char* Out = nullptr;
   pMember->pOwner->checkCall(pMember->pDestinationMessageReceivedEventInputsGetMessageLogId(handle, &Out));
   return Out;
}
