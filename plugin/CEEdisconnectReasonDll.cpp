#include "plugin/CEEdisconnectReasonDll.h"

#include "plugin/CEEvqxDll.h"

#include <memory>

class CEEdisconnectReasonDllPrivate
{
public:
   CEEvqxDll* pOwner = nullptr;
   void* (*pDisconnectReasonCreate)(void**) = nullptr;
   void* (*pDisconnectReasonAddRef)(void*) = nullptr;
   void* (*pDisconnectReasonRelease)(void*) = nullptr;
   void* (*pDisconnectReasonGetDueToError)(void*, bool*) = nullptr;
   void* (*pDisconnectReasonGetDueToOstrel)(void*, bool*) = nullptr;
   void* (*pDisconnectReasonGetDueToPlugin)(void*, bool*) = nullptr;
   void* (*pDisconnectReasonGetDescription)(void*, const char**) = nullptr;
};

CEEdisconnectReasonDll::CEEdisconnectReasonDll(CEEvqxDll& dll)
{
   std::unique_ptr<CEEdisconnectReasonDllPrivate> pNew(new CEEdisconnectReasonDllPrivate);
   pNew->pOwner = &dll;
   dll.bindProc(pNew->pDisconnectReasonCreate, "VQXdisconnectReasonCreate");
   dll.bindProc(pNew->pDisconnectReasonAddRef, "VQXdisconnectReasonAddRef");
   dll.bindProc(pNew->pDisconnectReasonRelease, "VQXdisconnectReasonRelease");
   dll.bindProc(pNew->pDisconnectReasonGetDueToError, "VQXdisconnectReasonGetDueToError");
   dll.bindProc(pNew->pDisconnectReasonGetDueToOstrel, "VQXdisconnectReasonGetDueToOstrel");
   dll.bindProc(pNew->pDisconnectReasonGetDueToPlugin, "VQXdisconnectReasonGetDueToPlugin");
   dll.bindProc(pNew->pDisconnectReasonGetDescription, "VQXdisconnectReasonGetDescription");
   pMember = pNew.release();
}

CEEdisconnectReasonDll::~CEEdisconnectReasonDll() { delete pMember; }

void* CEEdisconnectReasonDll::create() const
{
   void* Out = nullptr;
   pMember->pOwner->checkCall(pMember->pDisconnectReasonCreate(&Out));
   return Out;
}

void CEEdisconnectReasonDll::addRef(void* handle) const
{
   pMember->pOwner->checkCall(pMember->pDisconnectReasonAddRef(handle));
}

void CEEdisconnectReasonDll::release(void* handle) const
{
   pMember->pOwner->checkCall(pMember->pDisconnectReasonRelease(handle));
}

bool CEEdisconnectReasonDll::dueToError(void* handle) const
{
   bool Out = false;
   pMember->pOwner->checkCall(pMember->pDisconnectReasonGetDueToError(handle, &Out));
   return Out;
}

bool CEEdisconnectReasonDll::dueToOstrel(void* handle) const
{
   bool Out = false;
   pMember->pOwner->checkCall(pMember->pDisconnectReasonGetDueToOstrel(handle, &Out));
   return Out;
}

bool CEEdisconnectReasonDll::dueToPlugin(void* handle) const
{
   bool Out = false;
   pMember->pOwner->checkCall(pMember->pDisconnectReasonGetDueToPlugin(handle, &Out));
   return Out;
}

const char* CEEdisconnectReasonDll::description(void* handle) const
{
   const char* Out = nullptr;
   pMember->pOwner->checkCall(pMember->pDisconnectReasonGetDescription(handle, &Out));
   return Out;
}
