#ifndef PLUGIN_CEESOURCEMESSAGEREQUESTEDEVENTINPUTSDLL_H
#define PLUGIN_CEESOURCEMESSAGEREQUESTEDEVENTINPUTSDLL_H

#include "plugin/CEEvqx.h"

class CEEvqxDll;
class CEEsourceMessageRequestedEventInputsDllPrivate;

// The library functions of the inputs of a source's message-requested event, bound by name when the table is
// built. Each wrapper passes the error handle of its call to the loader's checkCall.
class CEEsourceMessageRequestedEventInputsDll
{
public:
   explicit CEEsourceMessageRequestedEventInputsDll(CEEvqxDll& dll);
   ~CEEsourceMessageRequestedEventInputsDll();
   CEEsourceMessageRequestedEventInputsDll(const CEEsourceMessageRequestedEventInputsDll&) = delete;
   CEEsourceMessageRequestedEventInputsDll& operator=(const CEEsourceMessageRequestedEventInputsDll&) = delete;

   void* create() const;
   void addRef(void* handle) const;
   void release(void* handle) const;

private:
   CEEsourceMessageRequestedEventInputsDllPrivate* pMember;
};

#endif
