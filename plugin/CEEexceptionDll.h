#ifndef PLUGIN_CEEEXCEPTIONDLL_H
#define PLUGIN_CEEEXCEPTIONDLL_H

class CEEvqxDll;
class CEEexceptionDllPrivate;

// The library's error objects. The loader's checkCall relies on these wrappers, so they cannot
// report through it: a failing call is a failed condition check instead.
class CEEexceptionDll
{
public:
   explicit CEEexceptionDll(CEEvqxDll& dll);
   ~CEEexceptionDll();
   CEEexceptionDll(const CEEexceptionDll&) = delete;
   CEEexceptionDll& operator=(const CEEexceptionDll&) = delete;

   void* create(void* a) const;
   void* createWithDescription(void* a, const char* description) const;
   void* copy(void* a, void* b) const;
   void destroy(void* handle) const;
   void addRef(void* handle) const;
   void release(void* handle) const;
   const char* description(void* handle) const;
   void setDescription(void* handle, const char* description) const;
   void* stubHandle(void* handle) const;

private:
   CEEexceptionDllPrivate* pMember;
};

#endif
