#ifndef PLUGIN_CEESOURCE_H
#define PLUGIN_CEESOURCE_H

#include "plugin/CEEplugin.h"
#include "plugin/CEEvqx.h"

class CEEvqxDll;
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
class CEEsource : public CEEplugin
{
public:
   explicit CEEsource(CEEvqxDll& dll);
   ~CEEsource() override;
   CEEsource(const CEEsource&) = delete;
   CEEsource& operator=(const CEEsource&) = delete;

   void enableDebugLogging(const COLstring& file) override;
   unsigned connectTimeout(unsigned) const override;
   void setConnectTimeout(unsigned timeout) override;
   void connect(const COLstring& host, unsigned short port, const COLstring& channel) override;
   void disconnect() override;
   void waitForDisconnect() const override;
   bool waitForDisconnectWithTimeout(unsigned timeout) const override;
   CEEdisconnectReason disconnectReason() const override;

   virtual void onMessageRequested(CEEsourceMessageRequestedEventInputs& inputs,
                                   CEEsourceMessageRequestedEventOutputs& outputs) = 0;
   virtual void onMessageRequestCompleted(CEEsourceMessageRequestCompletedEventInputs& inputs,
                                          CEEsourceMessageRequestCompletedEventOutputs& outputs) = 0;
   virtual void onDisconnected() {}

   // The loaded library this component calls.
   CEEvqxDll& vqxDll() const { return *Dll; }

private:
   CEEvqxDll* Dll;
   void* Handle;
};

#endif
