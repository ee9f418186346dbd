#include "plugin/CEEsourceMessageRequestCompletedEventOutputsDll.h"

#include "plugin/CEEvqxDll.h"

#include <memory>

class CEEsourceMessageRequestCompletedEventOutputsDllPrivate
{
public:
   CEEvqxDll* pOwner = nullptr;
   void* (*pSourceMessageRequestCompletedEventOutputsCreate)(void**) = nullptr;
   void* (*pSourceMessageRequestCompletedEventOutputsAddRef)(void*) = nullptr;
   void* (*pSourceMessageRequestCompletedEventOutputsRelease)(void*) = nullptr;
};

CEEsourceMessageRequestCompletedEventOutputsDll::CEEsourceMessageRequestCompletedEventOutputsDll(CEEvqxDll& dll)
{
   std::unique_ptr<CEEsourceMessageRequestCompletedEventOutputsDllPrivate> pNew(
       new CEEsourceMessageRequestCompletedEventOutputsDllPrivate);
   pNew->pOwner = &dll;
   dll.bindProc(pNew->pSourceMessageRequestCompletedEventOutputsCreate,
                "VQXsourceMessageRequestCompletedEventOutputsCreate");
   dll.bindProc(pNew->pSourceMessageRequestCompletedEventOutputsAddRef,
                "VQXsourceMessageRequestCompletedEventOutputsAddRef");
   dll.bindProc(pNew->pSourceMessageRequestCompletedEventOutputsRelease,
                "VQXsourceMessageRequestCompletedEventOutputsRelease");
   pMember = pNew.release();
}

CEEsourceMessageRequestCompletedEventOutputsDll::~CEEsourceMessageRequestCompletedEventOutputsDll()
{
   delete pMember;
}

void* CEEsourceMessageRequestCompletedEventOutputsDll::create() const
{
   void* Out = nullptr;
   pMember->pOwner->checkCall(pMember->pSourceMessageRequestCompletedEventOutputsCreate(&Out));
   return Out;
}

void CEEsourceMessageRequestCompletedEventOutputsDll::addRef(void* handle) const
{
   pMember->pOwner->checkCall(pMember->pSourceMessageRequestCompletedEventOutputsAddRef(handle));
}

void CEEsourceMessageRequestCompletedEventOutputsDll::release(void* handle) const
{
   pMember->pOwner->checkCall(pMember->pSourceMessageRequestCompletedEventOutputsRelease(handle));
}
