#include "plugin/CEEdestination.h"

#include "plugin/CEEcomponent.h"
#include "plugin/CEEdestinationDll.h"
#include "plugin/CEEdestinationMessageReceivedEventInputs.h"
#include "plugin/CEEdestinationMessageReceivedEventOutputs.h"
#include "plugin/CEEvqxDll.h"

CEEdestination::CEEdestination(CEEvqxDll& dll) : CEEpluginComponent(dll)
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

void* CEEdestinationMessageReceived(void* listener, void* inputsHandle, void* outputsHandle)
{
   return CEEdispatchEvent(listener, inputsHandle, outputsHandle, &CEEdestination::onMessageReceived);
}

void* CEEdestinationResubmissionPreviewMessageReceived(void* listener, void* inputsHandle, void* outputsHandle)
{
   return CEEdispatchEvent(listener, inputsHandle, outputsHandle, &CEEdestination::onResubmissionPreviewMessageReceived);
}

void* CEEdestinationDisconnected(void* listener) { return CEEdispatchDisconnected<CEEdestination>(listener); }
