#include "plugin/CEEsourceMessageRequestCompletedEventInputsDll.h"

#include "plugin/CEEvqxDll.h"

#include <memory>

class CEEsourceMessageRequestCompletedEventInputsDllPrivate
{
public:
   CEEvqxDll* pOwner = nullptr;
   void* (*pSourceMessageRequestCompletedEventInputsCreate)(void**) = nullptr;
   void* (*pSourceMessageRequestCompletedEventInputsAddRef)(void*) = nullptr;
   void* (*pSourceMessageRequestCompletedEventInputsRelease)(void*) = nullptr;
   void* (*pSourceMessageRequestCompletedEventInputsGetPluginMessageId)(void*, const char**) = nullptr;
   void* (*pSourceMessageRequestCompletedEventInputsGetMessageLogId)(void*, const char**) = nullptr;
   void* (*pSourceMessageRequestCompletedEventInputsGetMessageProcessed)(void*, bool*) = nullptr;
};

CEEsourceMessageRequestCompletedEventInputsDll::CEEsourceMessageRequestCompletedEventInputsDll(CEEvqxDll& dll)
{
   std::unique_ptr<CEEsourceMessageRequestCompletedEventInputsDllPrivate> pNew(
       new CEEsourceMessageRequestCompletedEventInputsDllPrivate);
   pNew->pOwner = &dll;
   dll.bindProc(pNew->pSourceMessageRequestCompletedEventInputsCreate,
                "VQXsourceMessageRequestCompletedEventInputsCreate");
   dll.bindProc(pNew->pSourceMessageRequestCompletedEventInputsAddRef,
                "VQXsourceMessageRequestCompletedEventInputsAddRef");
   dll.bindProc(pNew->pSourceMessageRequestCompletedEventInputsRelease,
                "VQXsourceMessageRequestCompletedEventInputsRelease");
   dll.bindProc(pNew->pSourceMessageRequestCompletedEventInputsGetPluginMessageId,
                "VQXsourceMessageRequestCompletedEventInputsGetPluginMessageId");
   dll.bindProc(pNew->pSourceMessageRequestCompletedEventInputsGetMessageLogId,
                "VQXsourceMessageRequestCompletedEventInputsGetMessageLogId");
   dll.bindProc(pNew->pSourceMessageRequestCompletedEventInputsGetMessageProcessed,
                "VQXsourceMessageRequestCompletedEventInputsGetMessageProcessed");
   pMember = pNew.release();
}

CEEsourceMessageRequestCompletedEventInputsDll::~CEEsourceMessageRequestCompletedEventInputsDll()
{
   delete pMember;
}

void* CEEsourceMessageRequestCompletedEventInputsDll::create() const
{
   void* Out = nullptr;
   pMember->pOwner->checkCall(pMember->pSourceMessageRequestCompletedEventInputsCreate(&Out));
   return Out;
}

void CEEsourceMessageRequestCompletedEventInputsDll::addRef(void* handle) const
{
   pMember->pOwner->checkCall(pMember->pSourceMessageRequestCompletedEventInputsAddRef(handle));
}

void CEEsourceMessageRequestCompletedEventInputsDll::release(void* handle) const
{
   pMember->pOwner->checkCall(pMember->pSourceMessageRequestCompletedEventInputsRelease(handle));
}

const char* CEEsourceMessageRequestCompletedEventInputsDll::pluginMessageId(void* handle) const
{
   const char* Out = nullptr;
   pMember->pOwner->checkCall(pMember->pSourceMessageRequestCompletedEventInputsGetPluginMessageId(handle, &Out));
   return Out;
}

const char* CEEsourceMessageRequestCompletedEventInputsDll::messageLogId(void* handle) const
{
   const char* Out = nullptr;
   pMember->pOwner->checkCall(pMember->pSourceMessageRequestCompletedEventInputsGetMessageLogId(handle, &Out));
   return Out;
}

bool CEEsourceMessageRequestCompletedEventInputsDll::messageProcessed(void* handle) const
{
   bool Out = false;
   pMember->pOwner->checkCall(pMember->pSourceMessageRequestCompletedEventInputsGetMessageProcessed(handle, &Out));
   return Out;
}
