#ifndef PLUGIN_CEESOURCEMESSAGEREQUESTCOMPLETEDEVENTOUTPUTSDLL_H
#define PLUGIN_CEESOURCEMESSAGEREQUESTCOMPLETEDEVENTOUTPUTSDLL_H

#include "plugin/CEEvqx.h"

class CEEvqxDll;
class CEEsourceMessageRequestCompletedEventOutputsDllPrivate;

// The library functions of the outputs of a source's request-completed event, bound by name when the table is
// built. Each wrapper passes the error handle of its call to the loader's checkCall.
class CEEsourceMessageRequestCompletedEventOutputsDll
{
public:
   explicit CEEsourceMessageRequestCompletedEventOutputsDll(CEEvqxDll& dll);
   ~CEEsourceMessageRequestCompletedEventOutputsDll();
   CEEsourceMessageRequestCompletedEventOutputsDll(const CEEsourceMessageRequestCompletedEventOutputsDll&) =
       delete;
   CEEsourceMessageRequestCompletedEventOutputsDll&
   operator=(const CEEsourceMessageRequestCompletedEventOutputsDll&) = delete;

   void* create() const;
   void addRef(void* handle) const;
   void release(void* handle) const;

private:
   CEEsourceMessageRequestCompletedEventOutputsDllPrivate* pMember;
};

#endif
