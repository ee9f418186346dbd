#ifndef TESTPLUGIN_CEEMYPLUGINS_H
#define TESTPLUGIN_CEEMYPLUGINS_H

#include <atomic>

#include "COL/COLstring.h"
#include "plugin/CEEdestination.h"
#include "plugin/CEEsource.h"
#include "testplugin/CEUthrottle.h"

class CEEvqxDll;

// What the example plugins do on every event; filled from the command line.
class CEEmyPluginOptions
{
public:
   CEEmyPluginOptions()
      : stopChannel(false), stopChannelErrorFlag(false), noMessageGeneration(false), failMessageProcessing(false),
        resendMessage(false), resendMessageDelay(0)
   {
   }

   COLstring debugMessage;
   COLstring infoMessage;
   COLstring warningMessage;
   COLstring errorMessage;
   bool stopChannel;
   bool stopChannelErrorFlag;
   COLstring stopChannelReason;
   bool noMessageGeneration;   // source
   bool failMessageProcessing; // destination
   bool resendMessage;         // destination
   unsigned resendMessageDelay; // destination, milliseconds
};

// The sample HL7 2.3.1 order message whose MSH-10 is controlId: six segments, each ended
// by a carriage return.
COLstring CEEmakeSampleMessage(const COLstring& controlId);

// Answers every message request with the next sample message and prints the outcome of
// each transmission.
class CEEmySource : public CEEsource
{
public:
   CEEmySource(CEEvqxDll& dll, const COLstring& debugFile, const CEUthrottleConfig& config,
               const CEEmyPluginOptions& options);
   ~CEEmySource() override;

   void onMessageRequested(CEEsourceMessageRequestedEventInputs& inputs,
                           CEEsourceMessageRequestedEventOutputs& outputs) override;
   void onMessageRequestCompleted(CEEsourceMessageRequestCompletedEventInputs& inputs,
                                  CEEsourceMessageRequestCompletedEventOutputs& outputs) override;
   void onDisconnected() override;

private:
   CEUthrottleController throttle;
   // Number of the next message; atomic so that overlapping requests never share an id.
   std::atomic<unsigned> messageCounter;
   CEEmyPluginOptions options;
};

// Prints every received message and answers it with the chosen settings.
class CEEmyDestination : public CEEdestination
{
public:
   CEEmyDestination(CEEvqxDll& dll, const COLstring& debugFile, const CEUthrottleConfig& config,
                    const CEEmyPluginOptions& options);
   ~CEEmyDestination() override;

   void onMessageReceived(CEEdestinationMessageReceivedEventInputs& inputs,
                          CEEdestinationMessageReceivedEventOutputs& outputs) override;
   void onResubmissionPreviewMessageReceived(CEEdestinationMessageReceivedEventInputs& inputs,
                                             CEEdestinationMessageReceivedEventOutputs& outputs) override;
   void onDisconnected() override;

private:
   CEUthrottleController throttle;
   CEEmyPluginOptions options;
};

#endif
