#ifndef PLUGIN_CEEDESTINATIONMESSAGERECEIVEDEVENTINPUTSDLL_H
#define PLUGIN_CEEDESTINATIONMESSAGERECEIVEDEVENTINPUTSDLL_H

#include "plugin/CEEvqx.h"

class CEEvqxDll;
class CEEdestinationMessageReceivedEventInputsDllPrivate;

// The library functions of the inputs of a destination's message-received event, bound by name when the table is
// built. Each wrapper passes the error handle of its call to the loader's checkCall.
class CEEdestinationMessageReceivedEventInputsDll
{
public:
   explicit CEEdestinationMessageReceivedEventInputsDll(CEEvqxDll& dll);
   ~CEEdestinationMessageReceivedEventInputsDll();
   CEEdestinationMessageReceivedEventInputsDll(const CEEdestinationMessageReceivedEventInputsDll&) = delete;
   CEEdestinationMessageReceivedEventInputsDll&
   operator=(const CEEdestinationMessageReceivedEventInputsDll&) = delete;

   void* create() const;
   void addRef(void* handle) const;
   void release(void* handle) const;
   const char* message(void* handle) const;
   const char* messageLogId(void* handle) const;

private:
   CEEdestinationMessageReceivedEventInputsDllPrivate* pMember;
};

#endif
