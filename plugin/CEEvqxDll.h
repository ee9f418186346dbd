#ifndef PLUGIN_CEEVQXDLL_H
#define PLUGIN_CEEVQXDLL_H

#include "COL/COLstring.h"

class CEEcharacterEncodingDll;
class CEEdestinationDll;
class CEEdestinationMessageReceivedEventInputsDll;
class CEEdestinationMessageReceivedEventOutputsDll;
class CEEdisconnectReasonDll;
class CEEexceptionDll;
class CEEsourceDll;
class CEEsourceMessageRequestedEventInputsDll;
class CEEsourceMessageRequestedEventOutputsDll;
class CEEsourceMessageRequestCompletedEventInputsDll;
class CEEsourceMessageRequestCompletedEventOutputsDll;
class CEEvqxDllPrivate;

// The plugin client library, opened at run time with every function bound by name into eleven
// tables. Library error handles become COLerrors through checkCall. Once opened the library stays
// mapped until the process ends.
class CEEvqxDll
{
public:
   CEEvqxDll();
   ~CEEvqxDll();
   CEEvqxDll(const CEEvqxDll&) = delete;
   CEEvqxDll& operator=(const CEEvqxDll&) = delete;

   static const char* defaultVqxDllName();

   void loadVqxDll(const COLstring& name);
   const COLstring& libraryName() const;

   // Never null: a missing name throws, with help on an outdated library.
   void* getProcAddress(const char* name);
   template <class F> void bindProc(F& pField, const char* name)
   {
      pField = reinterpret_cast<F>(getProcAddress(name));
   }

   // Null means success; otherwise describes and destroys the library's error and throws it.
   void checkCall(void* error);

   // Valid only after a successful load.
   const CEEcharacterEncodingDll& characterEncoding() const;
   const CEEdestinationDll& destination() const;
   const CEEdestinationMessageReceivedEventInputsDll& destinationMessageReceivedEventInputs() const;
   const CEEdestinationMessageReceivedEventOutputsDll& destinationMessageReceivedEventOutputs() const;
   const CEEdisconnectReasonDll& disconnectReason() const;
   const CEEexceptionDll& exception() const;
   const CEEsourceDll& source() const;
   const CEEsourceMessageRequestedEventInputsDll& sourceMessageRequestedEventInputs() const;
   const CEEsourceMessageRequestedEventOutputsDll& sourceMessageRequestedEventOutputs() const;
   const CEEsourceMessageRequestCompletedEventInputsDll& sourceMessageRequestCompletedInputs() const;
   const CEEsourceMessageRequestCompletedEventOutputsDll& sourceMessageRequestCompletedOutputs() const;

private:
   CEEvqxDllPrivate* pMember;
};

#endif
