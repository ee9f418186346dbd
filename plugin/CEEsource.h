#ifndef PLUGIN_CEESOURCE_H
#define PLUGIN_CEESOURCE_H

#include "plugin/CEEpluginComponent.h"
#include "plugin/CEEsourceDll.h"
#include "plugin/CEEvqx.h"

class CEEsourceMessageRequestCompletedEventInputs;
class CEEsourceMessageRequestCompletedEventOutputs;
class CEEsourceMessageRequestedEventInputs;
class CEEsourceMessageRequestedEventOutputs;

// The library's callbacks for every source object of the process; each finds its component
// through the listener pointer.
extern "C"
{
   void* CEEsourceMessageRequested(void* listener, void* inputsHandle, void* outputsHandle);
   void* CEEsourceMessageRequestCompleted(void* listener, void* inputsHandle, void* outputsHandle);
   void* CEEsourceDisconnected(void* listener);
}

// The plugin component of a source: it hands messages to the engine on request. Derive from it and override the
// handlers; they run on the library's thread. Destroy it only once the connection has ended:
// the library keeps calling back the listener until then.
class CEEsource : public CEEpluginComponent<CEEsourceDll, &CEEvqxDll::source>
{
public:
   explicit CEEsource(CEEvqxDll& dll);

   virtual void onMessageRequested(CEEsourceMessageRequestedEventInputs& inputs,
                                   CEEsourceMessageRequestedEventOutputs& outputs) = 0;
   virtual void onMessageRequestCompleted(CEEsourceMessageRequestCompletedEventInputs& inputs,
                                          CEEsourceMessageRequestCompletedEventOutputs& outputs) = 0;
   virtual void onDisconnected() {}
};

#endif
