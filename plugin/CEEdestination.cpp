#include "plugin/CEEdestination.h"

#include "plugin/CEEcomponent.h"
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
   Handle = CEEcreateComponent(Table, this);
}

CEEdestination::~CEEdestination() { CEEreleaseHandle(Dll->destination(), Handle); }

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

void* CEEdestinationMessageReceived(void* listener, void* inputsHandle, void* outputsHandle)
{
   return CEEdispatchEvent(listener, inputsHandle, outputsHandle, &CEEdestination::onMessageReceived);
}

void* CEEdestinationResubmissionPreviewMessageReceived(void* listener, void* inputsHandle, void* outputsHandle)
{
   return CEEdispatchEvent(listener, inputsHandle, outputsHandle, &CEEdestination::onResubmissionPreviewMessageReceived);
}

void* CEEdestinationDisconnected(void* listener) { return CEEdispatchDisconnected<CEEdestination>(listener); }
