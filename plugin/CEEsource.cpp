#include "plugin/CEEsource.h"

#include "plugin/CEEcomponent.h"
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
   Handle = CEEcreateComponent(Table, this);
}

CEEsource::~CEEsource() { CEEreleaseHandle(Dll->source(), Handle); }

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

void* CEEsourceMessageRequested(void* listener, void* inputsHandle, void* outputsHandle)
{
   return CEEdispatchEvent(listener, inputsHandle, outputsHandle, &CEEsource::onMessageRequested);
}

void* CEEsourceMessageRequestCompleted(void* listener, void* inputsHandle, void* outputsHandle)
{
   return CEEdispatchEvent(listener, inputsHandle, outputsHandle, &CEEsource::onMessageRequestCompleted);
}

void* CEEsourceDisconnected(void* listener) { return CEEdispatchDisconnected<CEEsource>(listener); }
