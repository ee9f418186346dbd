#include "plugin/CEEsource.h"

#include "plugin/CEEcomponent.h"
#include "plugin/CEEsourceDll.h"
#include "plugin/CEEsourceMessageRequestCompletedEventInputs.h"
#include "plugin/CEEsourceMessageRequestCompletedEventOutputs.h"
#include "plugin/CEEsourceMessageRequestedEventInputs.h"
#include "plugin/CEEsourceMessageRequestedEventOutputs.h"
#include "plugin/CEEvqxDll.h"

CEEsource::CEEsource(CEEvqxDll& dll) : CEEpluginComponent(dll)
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

void* CEEsourceMessageRequested(void* listener, void* inputsHandle, void* outputsHandle)
{
   return CEEdispatchEvent(listener, inputsHandle, outputsHandle, &CEEsource::onMessageRequested);
}

void* CEEsourceMessageRequestCompleted(void* listener, void* inputsHandle, void* outputsHandle)
{
   return CEEdispatchEvent(listener, inputsHandle, outputsHandle, &CEEsource::onMessageRequestCompleted);
}

void* CEEsourceDisconnected(void* listener) { return CEEdispatchDisconnected<CEEsource>(listener); }
