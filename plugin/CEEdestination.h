#ifndef PLUGIN_CEEDESTINATION_H
#define PLUGIN_CEEDESTINATION_H

#include "plugin/CEEplugin.h"
#include "plugin/CEEvqx.h"

class CEEvqxDll;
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
class CEEdestination : public CEEplugin
{
public:
   explicit CEEdestination(CEEvqxDll& dll);
   ~CEEdestination() override;
   CEEdestination(const CEEdestination&) = delete;
   CEEdestination& operator=(const CEEdestination&) = delete;

   void enableDebugLogging(const COLstring& file) override;
   unsigned connectTimeout(unsigned) const override;
   void setConnectTimeout(unsigned timeout) override;
   void connect(const COLstring& host, unsigned short port, const COLstring& channel) override;
   void disconnect() override;
   void waitForDisconnect() const override;
   bool waitForDisconnectWithTimeout(unsigned timeout) const override;
   CEEdisconnectReason disconnectReason() const override;

   virtual void onMessageReceived(CEEdestinationMessageReceivedEventInputs& inputs,
                                  CEEdestinationMessageReceivedEventOutputs& outputs) = 0;
   virtual void onResubmissionPreviewMessageReceived(CEEdestinationMessageReceivedEventInputs& inputs,
                                                     CEEdestinationMessageReceivedEventOutputs& outputs) = 0;
   virtual void onDisconnected() {}

   // The loaded library this component calls.
   CEEvqxDll& vqxDll() const { return *Dll; }

private:
   CEEvqxDll* Dll;
   void* Handle;
};

#endif
