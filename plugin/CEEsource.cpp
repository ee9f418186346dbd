#include "plugin/CEEsource.h"

#include "COL/COLerror.h"
#include "plugin/CEEcallbackError.h"
#include "plugin/CEEsourceDll.h"
#include "plugin/CEEsourceMessageRequestCompletedEventInputs.h"
#include "plugin/CEEsourceMessageRequestCompletedEventOutputs.h"
#include "plugin/CEEsourceMessageRequestedEventInputs.h"
#include "plugin/CEEsourceMessageRequestedEventOutputs.h"
#include "plugin/CEEvqxDll.h"

CEEsource::CEEsource(CEEvqxDll& dll) : Dll(&dll), Handle(nullptr)
{
   // The callbacks are process-wide: registered by the first source of the process.
   static bool Setup = false;
   const CEEsourceDll& Table = dll.source();
   if (!Setup)
   {
      Table.setMessageRequestedCallback(CEEsourceMessageRequested);
      Table.setMessageRequestCompletedCallback(CEEsourceMessageRequestCompleted);
      Table.setDisconnectedCallback(CEEsourceDisconnected);
      Setup = true;
   }
   void* NewHandle = Table.create();
   Table.addRef(NewHandle);
   Handle = NewHandle;
   try
   {
      Table.addListener(Handle, this);
   }
   catch (COLerror&)
   {
      // The destructor will not run: give back the reference taken above.
      try
      {
         Table.release(Handle);
      }
      catch (COLerror&)
      {
      }
      throw;
   }
}

// A destructor must not throw: a library error of the release is dropped.
CEEsource::~CEEsource()
{
   try
   {
      Dll->source().release(Handle);
   }
   catch (COLerror&)
   {
   }
}

void CEEsource::enableDebugLogging(const COLstring& file)
{
   Dll->source().enableDebugLogging(Handle, file.c_str());
}

unsigned CEEsource::connectTimeout(unsigned) const { return Dll->source().connectTimeout(Handle); }

void CEEsource::setConnectTimeout(unsigned timeout) { Dll->source().setConnectTimeout(Handle, timeout); }

void CEEsource::connect(const COLstring& host, unsigned short port, const COLstring& channel)
{
   Dll->source().connect(Handle, host.c_str(), static_cast<unsigned>(port), channel.c_str());
}

void CEEsource::disconnect() { Dll->source().disconnect(Handle); }

void CEEsource::waitForDisconnect() const { Dll->source().waitForDisconnect(Handle); }

bool CEEsource::waitForDisconnectWithTimeout(unsigned timeout) const
{
   return Dll->source().waitForDisconnectWithTimeout(Handle, timeout);
}

CEEdisconnectReason CEEsource::disconnectReason() const
{
   return CEEdisconnectReason(*Dll, Dll->source().disconnectReason(Handle));
}

// An error raised by a handler is caught here, once the wrappers have released their
// handles, and handed to the library as its error object: it must not unwind through the
// library's frames (see CEEcallbackError).
void* CEEsourceMessageRequested(void* listener, void* inputsHandle, void* outputsHandle)
{
   if (!listener)
      return nullptr;
   CEEsource* pComponent = static_cast<CEEsource*>(listener);
   try
   {
      CEEsourceMessageRequestedEventInputs Inputs(*pComponent->Dll, inputsHandle);
      CEEsourceMessageRequestedEventOutputs Outputs(*pComponent->Dll, outputsHandle);
      pComponent->onMessageRequested(Inputs, Outputs);
   }
   catch (...)
   {
      return CEEcallbackError(*pComponent->Dll);
   }
   return nullptr;
}

void* CEEsourceMessageRequestCompleted(void* listener, void* inputsHandle, void* outputsHandle)
{
   if (!listener)
      return nullptr;
   CEEsource* pComponent = static_cast<CEEsource*>(listener);
   try
   {
      CEEsourceMessageRequestCompletedEventInputs Inputs(*pComponent->Dll, inputsHandle);
      CEEsourceMessageRequestCompletedEventOutputs Outputs(*pComponent->Dll, outputsHandle);
      pComponent->onMessageRequestCompleted(Inputs, Outputs);
   }
   catch (...)
   {
      return CEEcallbackError(*pComponent->Dll);
   }
   return nullptr;
}

void* CEEsourceDisconnected(void* listener)
{
   if (!listener)
      return nullptr;
   CEEsource* pComponent = static_cast<CEEsource*>(listener);
   try
   {
      pComponent->onDisconnected();
   }
   catch (...)
   {
      return CEEcallbackError(*pComponent->Dll);
   }
   return nullptr;
}
