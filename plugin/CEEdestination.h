#ifndef PLUGIN_CEEDESTINATION_H
#define PLUGIN_CEEDESTINATION_H

#include "plugin/CEEdestinationDll.h"
#include "plugin/CEEpluginComponent.h"
#include "plugin/CEEvqx.h"

class CEEdestinationMessageReceivedEventInputs;
class CEEdestinationMessageReceivedEventOutputs;

// The library's callbacks for every destination object of the process; each finds its component
// through the listener pointer.
extern "C"
{
   void* CEEdestinationMessageReceived(void* listener, void* inputsHandle, void* outputsHandle);
   void* CEEdestinationResubmissionPreviewMessageReceived(void* listener, void* inputsHandle, void* outputsHandle);
   void* CEEdestinationDisconnected(void* listener);
}

// The plugin component of a destination: it receives messages from the engine. Derive from it and override the
// handlers; they run on the library's thread. Destroy it only once the connection has ended:
// the library keeps calling back the listener until then.
class CEEdestination : public CEEpluginComponent<CEEdestinationDll, &CEEvqxDll::destination>
{
public:
   explicit CEEdestination(CEEvqxDll& dll);

   virtual void onMessageReceived(CEEdestinationMessageReceivedEventInputs& inputs,
                                  CEEdestinationMessageReceivedEventOutputs& outputs) = 0;
   virtual void onResubmissionPreviewMessageReceived(CEEdestinationMessageReceivedEventInputs& inputs,
                                                     CEEdestinationMessageReceivedEventOutputs& outputs) = 0;
   virtual void onDisconnected() {}
};

#endif
