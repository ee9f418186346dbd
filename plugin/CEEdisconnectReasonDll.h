#ifndef PLUGIN_CEEDISCONNECTREASONDLL_H
#define PLUGIN_CEEDISCONNECTREASONDLL_H

#include "plugin/CEEvqx.h"

class CEEvqxDll;
class CEEdisconnectReasonDllPrivate;

// The library functions of disconnect-reason objects, bound by name when the table is built.
// Each wrapper passes the error handle of its call to the loader's checkCall.
class CEEdisconnectReasonDll
{
public:
   explicit CEEdisconnectReasonDll(CEEvqxDll& dll);
   ~CEEdisconnectReasonDll();
   CEEdisconnectReasonDll(const CEEdisconnectReasonDll&) = delete;
   CEEdisconnectReasonDll& operator=(const CEEdisconnectReasonDll&) = delete;

   void* create() const;
   void addRef(void* handle) const;
   void release(void* handle) const;
   bool dueToError(void* handle) const;
   bool dueToOstrel(void* handle) const;
   bool dueToPlugin(void* handle) const;
   const char* description(void* handle) const;

private:
   CEEdisconnectReasonDllPrivate* pMember;
};

#endif
