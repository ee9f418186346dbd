#include "plugin/CEEexceptionDll.h"

#include "COL/COLassert.h"
#include "plugin/CEEvqxDll.h"

#include <memory>

class CEEexceptionDllPrivate
{
public:
   void* (*pCreate)(void*, void**) = nullptr;
   void* (*pCreateWithDescription)(void*, void**, const char*) = nullptr;
   void* (*pCopy)(void*, void*, void**) = nullptr;
   void* (*pDestroy)(void*) = nullptr;
   void* (*pAddRef)(void*) = nullptr;
   void* (*pRelease)(void*) = nullptr;
   void* (*pGetDescription)(void*, const char**) = nullptr;
   void* (*pSetDescription)(void*, const char*) = nullptr;
   void* (*pGetStubHandle)(void*, void**) = nullptr;
};

CEEexceptionDll::CEEexceptionDll(CEEvqxDll& dll)
{
   std::unique_ptr<CEEexceptionDllPrivate> pNew(new CEEexceptionDllPrivate);
   dll.bindProc(pNew->pCreate, "VQXexceptionCreate");
   dll.bindProc(pNew->pCreateWithDescription, "VQXexceptionCreateWithDescription");
   dll.bindProc(pNew->pCopy, "VQXexceptionCopy");
   dll.bindProc(pNew->pDestroy, "VQXexceptionDestroy");
   dll.bindProc(pNew->pSetDescription, "VQXexceptionSetDescription");
   dll.bindProc(pNew->pGetStubHandle, "VQXexceptionGetStubHandle");
   dll.bindProc(pNew->pAddRef, "VQXexceptionAddRef");
   dll.bindProc(pNew->pRelease, "VQXexceptionRelease");
   dll.bindProc(pNew->pGetDescription, "VQXexceptionGetDescription");
   pMember = pNew.release();
}

CEEexceptionDll::~CEEexceptionDll() { delete pMember; }

void* CEEexceptionDll::create(void* a) const
{
   void* Out = nullptr;
   void* pResult = pMember->pCreate(a, &Out);
   COL_PRE(pResult == 0, 72);
   return Out;
}

void* CEEexceptionDll::createWithDescription(void* a, const char* description) const
{
   void* Out = nullptr;
   void* pResult = pMember->pCreateWithDescription(a, &Out, description);
   COL_PRE(pResult == 0, 80);
   return Out;
}

void* CEEexceptionDll::copy(void* a, void* b) const
{
   void* Out = nullptr;
   void* pResult = pMember->pCopy(a, b, &Out);
   COL_PRE(pResult == 0, 88);
   return Out;
}

void CEEexceptionDll::destroy(void* handle) const
{
   void* pResult = pMember->pDestroy(handle);
   COL_PRE(pResult == 0, 95);
}

void CEEexceptionDll::addRef(void* handle) const
{
   void* pResult = pMember->pAddRef(handle);
   COL_PRE(pResult == 0, 101);
}

void CEEexceptionDll::release(void* handle) const
{
   void* pResult = pMember->pRelease(handle);
   COL_PRE(pResult == 0, 107);
}

const char* CEEexceptionDll::description(void* handle) const
{
   const char* Out = nullptr;
   void* pResult = pMember->pGetDescription(handle, &Out);
   COL_PRE(pResult == 0, 114);
   return Out;
}

void CEEexceptionDll::setDescription(void* handle, const char* description) const
{
   void* pResult = pMember->pSetDescription(handle, description);
   COL_PRE(pResult == 0, 121);
}

void* CEEexceptionDll::stubHandle(void* handle) const
{
   void* Out = nullptr;
   void* pResult = pMember->pGetStubHandle(handle, &Out);
   COL_PRE(pResult == 0, 128);
   return Out;
}
