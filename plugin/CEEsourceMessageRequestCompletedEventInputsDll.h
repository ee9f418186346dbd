#ifndef PLUGIN_CEESOURCEMESSAGEREQUESTCOMPLETEDEVENTINPUTSDLL_H
#define PLUGIN_CEESOURCEMESSAGEREQUESTCOMPLETEDEVENTINPUTSDLL_H

#include "plugin/CEEvqx.h"

class CEEvqxDll;
class CEEsourceMessageRequestCompletedEventInputsDllPrivate;

// The library functions of the inputs of a source's request-completed event, bound by name when the table is
// built. Each wrapper passes the error handle of its call to the loader's checkCall.
class CEEsourceMessageRequestCompletedEventInputsDll
{
public:
   explicit CEEsourceMessageRequestCompletedEventInputsDll(CEEvqxDll& dll);
   ~CEEsourceMessageRequestCompletedEventInputsDll();
   CEEsourceMessageRequestCompletedEventInputsDll(const CEEsourceMessageRequestCompletedEventInputsDll&) = delete;
   CEEsourceMessageRequestCompletedEventInputsDll&
   operator=(const CEEsourceMessageRequestCompletedEventInputsDll&) = delete;

   void* create() const;
   void addRef(void* handle) const;
   void release(void* handle) const;
   const char* pluginMessageId(void* handle) const;
   const char* messageLogId(void* handle) const;
   bool messageProcessed(void* handle) const;

private:
   CEEsourceMessageRequestCompletedEventInputsDllPrivate* pMember;
};

#endif
