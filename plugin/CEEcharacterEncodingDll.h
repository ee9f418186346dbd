#ifndef PLUGIN_CEECHARACTERENCODINGDLL_H
#define PLUGIN_CEECHARACTERENCODINGDLL_H

#include "plugin/CEEvqx.h"

class CEEvqxDll;
class CEEcharacterEncodingDllPrivate;

// The library functions of the character encoding of the library, bound by name when the table is built.
// Each wrapper passes the error handle of its call to the loader's checkCall.
class CEEcharacterEncodingDll
{
public:
   explicit CEEcharacterEncodingDll(CEEvqxDll& dll);
   ~CEEcharacterEncodingDll();
   CEEcharacterEncodingDll(const CEEcharacterEncodingDll&) = delete;
   CEEcharacterEncodingDll& operator=(const CEEcharacterEncodingDll&) = delete;

   void setCharacterEncoding(const char* encoding) const;
   const char* characterEncoding() const;

private:
   CEEcharacterEncodingDllPrivate* pMember;
};

#endif
