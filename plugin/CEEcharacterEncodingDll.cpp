#include "plugin/CEEcharacterEncodingDll.h"

#include "plugin/CEEvqxDll.h"

#include <memory>

class CEEcharacterEncodingDllPrivate
{
public:
   CEEvqxDll* pOwner = nullptr;
   void* (*pCharacterEncodingSetCharacterEncoding)(const char*) = nullptr;
   void* (*pCharacterEncodingGetCharacterEncoding)(const char**) = nullptr;
};

CEEcharacterEncodingDll::CEEcharacterEncodingDll(CEEvqxDll& dll)
{
   std::unique_ptr<CEEcharacterEncodingDllPrivate> pNew(new CEEcharacterEncodingDllPrivate);
   pNew->pOwner = &dll;
   dll.bindProc(pNew->pCharacterEncodingSetCharacterEncoding, "VQXcharacterEncodingSetCharacterEncoding");
   dll.bindProc(pNew->pCharacterEncodingGetCharacterEncoding, "VQXcharacterEncodingGetCharacterEncoding");
   pMember = pNew.release();
}

CEEcharacterEncodingDll::~CEEcharacterEncodingDll() { delete pMember; }

void CEEcharacterEncodingDll::setCharacterEncoding(const char* encoding) const
{
   pMember->pOwner->checkCall(pMember->pCharacterEncodingSetCharacterEncoding(encoding));
}

const char* CEEcharacterEncodingDll::characterEncoding() const
{
   const char* Out = nullptr;
   pMember->pOwner->checkCall(pMember->pCharacterEncodingGetCharacterEncoding(&Out));
   return Out;
}
