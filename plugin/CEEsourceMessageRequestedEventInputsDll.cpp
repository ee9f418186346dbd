#include "plugin/CEEsourceMessageRequestedEventInputsDll.h"

#include "plugin/CEEvqxDll.h"

#include <memory>

class CEEsourceMessageRequestedEventInputsDllPrivate
{
public:
   CEEvqxDll* pOwner = nullptr;
   void* (*pSourceMessageRequestedEventInputsCreate)(void**) = nullptr;
   void* (*pSourceMessageRequestedEventInputsAddRef)(void*) = nullptr;
   void* (*pSourceMessageRequestedEventInputsRelease)(void*) = nullptr;
};

CEEsourceMessageRequestedEventInputsDll::CEEsourceMessageRequestedEventInputsDll(CEEvqxDll& dll)
{
   std::unique_ptr<CEEsourceMessageRequestedEventInputsDllPrivate> pNew(
       new CEEsourceMessageRequestedEventInputsDllPrivate);
   pNew->pOwner = &dll;
   dll.bindProc(pNew->pSourceMessageRequestedEventInputsCreate, "VQXsourceMessageRequestedEventInputsCreate");
   dll.bindProc(pNew->pSourceMessageRequestedEventInputsAddRef, "VQXsourceMessageRequestedEventInputsAddRef");
   dll.bindProc(pNew->pSourceMessageRequestedEventInputsRelease, "VQXsourceMessageRequestedEventInputsRelease");
   pMember = pNew.release();
}

CEEsourceMessageRequestedEventInputsDll::~CEEsourceMessageRequestedEventInputsDll() { delete pMember; }

void* CEEsourceMessageRequestedEventInputsDll::create() const
{
   void* Out = nullptr;
   pMember->pOwner->checkCall(pMember->pSourceMessageRequestedEventInputsCreate(&Out));
   return Out;
}

void CEEsourceMessageRequestedEventInputsDll::addRef(void* handle) const
{
   pMember->pOwner->checkCall(pMember->pSourceMessageRequestedEventInputsAddRef(handle));
}

void CEEsourceMessageRequestedEventInputsDll::release(void* handle) const
{
   pMember->pOwner->checkCall(pMember->pSourceMessageRequestedEventInputsRelease(handle));
}
