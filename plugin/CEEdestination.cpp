#include "plugin/CEEdestination.h"

#include "COL/COLerror.h"
#include "plugin/CEEcallbackError.h"
#include "plugin/CEEdestinationDll.h"
#include "plugin/CEEdestinationMessageReceivedEventInputs.h"
#include "plugin/CEEdestinationMessageReceivedEventOutputs.h"
#include "plugin/CEEvqxDll.h"

CEEdestination::CEEdestination(CEEvqxDll& dll) : Dll(&dll), Handle(nullptr)
{
   // The callbacks are process-wide: registered by the first destination of the process.
   static bool Setup = false;
   const CEEdestinationDll& Table = dll.destination();
   if (!Setup)
   {
      Table.setMessageReceivedCallback(CEEdestinationMessageReceived);
      Table.setResubmissionPreviewMessageReceivedCallback(CEEdestinationResubmissionPreviewMessageReceived);
      Table.setDisconnectedCallback(CEEdestinationDisconnected);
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
CEEdestination::~CEEdestination()
{
   try
   {
      Dll->destination().release(Handle);
   }
   catch (COLerror&)
   {
   }
}

void CEEdestination::enableDebugLogging(const COLstring& file)
{
   Dll->destination().enableDebugLogging(Handle, file.c_str());
}

unsigned CEEdestination::connectTimeout(unsigned) const { return Dll->destination().connectTimeout(Handle); }

void CEEdestination::setConnectTimeout(unsigned timeout) { Dll->destination().setConnectTimeout(Handle, timeout); }

void CEEdestination::connect(const COLstring& host, unsigned short port, const COLstring& channel)
{
   Dll->destination().connect(Handle, host.c_str(), static_cast<unsigned>(port), channel.c_str());
}

void CEEdestination::disconnect() { Dll->destination().disconnect(Handle); }

void CEEdestination::waitForDisconnect() const { Dll->destination().waitForDisconnect(Handle); }

bool CEEdestination::waitForDisconnectWithTimeout(unsigned timeout) const
{
   return Dll->destination().waitForDisconnectWithTimeout(Handle, timeout);
}

CEEdisconnectReason CEEdestination::disconnectReason() const
{
   return CEEdisconnectReason(*Dll, Dll->destination().disconnectReason(Handle));
}

// An error raised by a handler is caught here, once the wrappers have released their
// handles, and handed to the library as its error object: it must not unwind through the
// library's frames (see CEEcallbackError).
void* CEEdestinationMessageReceived(void* listener, void* inputsHandle, void* outputsHandle)
{
   if (!listener)
      return nullptr;
   CEEdestination* pComponent = static_cast<CEEdestination*>(listener);
   try
   {
      CEEdestinationMessageReceivedEventInputs Inputs(*pComponent->Dll, inputsHandle);
      CEEdestinationMessageReceivedEventOutputs Outputs(*pComponent->Dll, outputsHandle);
      pComponent->onMessageReceived(Inputs, Outputs);
   }
   catch (...)
   {
      return CEEcallbackError(*pComponent->Dll);
   }
   return nullptr;
}

void* CEEdestinationResubmissionPreviewMessageReceived(void* listener, void* inputsHandle, void* outputsHandle)
{
   if (!listener)
      return nullptr;
   CEEdestination* pComponent = static_cast<CEEdestination*>(listener);
   try
   {
      CEEdestinationMessageReceivedEventInputs Inputs(*pComponent->Dll, inputsHandle);
      CEEdestinationMessageReceivedEventOutputs Outputs(*pComponent->Dll, outputsHandle);
      pComponent->onResubmissionPreviewMessageReceived(Inputs, Outputs);
   }
   catch (...)
   {
      return CEEcallbackError(*pComponent->Dll);
   }
   return nullptr;
}

void* CEEdestinationDisconnected(void* listener)
{
   if (!listener)
      return nullptr;
   CEEdestination* pComponent = static_cast<CEEdestination*>(listener);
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
