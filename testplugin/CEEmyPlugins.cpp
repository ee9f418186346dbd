#include "testplugin/CEEmyPlugins.h"

#include <exception>

#include "COL/COLostream.h"
#include "plugin/CEEdestinationMessageReceivedEventInputs.h"
#include "plugin/CEEdestinationMessageReceivedEventOutputs.h"
#include "plugin/CEEsourceMessageRequestCompletedEventInputs.h"
#include "plugin/CEEsourceMessageRequestCompletedEventOutputs.h"
#include "plugin/CEEsourceMessageRequestedEventInputs.h"
#include "plugin/CEEsourceMessageRequestedEventOutputs.h"
#include "testplugin/FMTlineFeedConvert.h"

namespace
{
const char MessageHeaderStart[] = "MSH|^~\\&|MESA_OF|XYZ_RADIOLOGY|MESA_IM|XYZ_IMAGE_MANAGER|||ORM^O01|";
const char MessageHeaderEnd[] = "|P|2.3.1||||||||\r";
// The segments after the header, the same in every message.
const char MessageBody[] =
   "PID|||583220^^^ADT1||KIB^J2|||M||AI||||||||20-98-3210||||||||||||\r"
   "PV1||E||||||5101^SORV^TOLMARIND^P^^DR|||||||||||V1102^^^ADT1|||||||||||||||||||||||||200004230800||||||||\r"
   "ORC|NW|A101Y^MESA_ORDPLC|B101Y^MESA_ORDFIL||SC||1^once^^^^S||200004210950|^PELLINAX^QUENTARO||7101^VOLIMAR^"
   "DARUK^P^^DR||3145551212|200004210950||922229-10^IHE-RAD^IHE-CODE-231||\r"
   "OBR|1|A101Y^MESA_ORDPLC|B101Y^MESA_ORDFIL|P2^Procedure 2^ERL_MESA^X2_A1^SP Action Item X2_A1^DSS_MESA|||||||||"
   "xxx||Radiology^^^^R|7101^VOLIMAR^DARUK^P^^DR||ACCESSION_NUMBER|REQUESTED_PROCEDURE_ID|"
   "SCHEDULED_PROCEDURE_STEP_ID||||MR|||1^once^^^^S|||WALK|||||||||||A||\r"
   "ZDS|1.2.1^100^Application^DICOM\r";

const char* TrueFalse(bool Value) { return Value ? "True" : "False"; }

// The log messages and stop settings that every answered event carries.
template <class Outputs> void CEEapplyCommonSettings(const CEEmyPluginOptions& options, Outputs& outputs)
{
   if (!options.debugMessage.isEmpty())
      outputs.addDebugLogMessage(options.debugMessage);
   if (!options.infoMessage.isEmpty())
      outputs.addInfoLogMessage(options.infoMessage);
   if (!options.warningMessage.isEmpty())
      outputs.addWarningLogMessage(options.warningMessage);
   if (!options.errorMessage.isEmpty())
      outputs.addErrorLogMessage(options.errorMessage);
   outputs.setStopChannelFlag(options.stopChannel);
   outputs.setStopChannelErrorFlag(options.stopChannelErrorFlag);
   outputs.setStopChannelReason(options.stopChannelReason);
}

// Collects one event block and hands it to COLcout in one write, so that the console
// sees one system call per event and blocks of concurrent handlers do not interleave.
// Whatever was collected before a failure is still written; a write failure met while
// another error is already leaving the handler is dropped in favour of that error.
class CEEeventBlock
{
public:
   CEEeventBlock() : Stream(Text), Unwinding(std::uncaught_exceptions())
   {
      Stream.setNewLine(COLcout.getNewLine());
   }
   ~CEEeventBlock() noexcept(false)
   {
      if (Text.isEmpty())
         return;
      if (std::uncaught_exceptions() == Unwinding)
      {
         COLcout << Text;
         return;
      }
      try
      {
         COLcout << Text;
      }
      catch (...)
      {
      }
   }
   CEEeventBlock(const CEEeventBlock&) = delete;
   CEEeventBlock& operator=(const CEEeventBlock&) = delete;
   COLostream& stream() { return Stream; }

private:
   COLstring Text;
   COLostream Stream;
   int Unwinding;
};
} // namespace

COLstring CEEmakeSampleMessage(const COLstring& controlId)
{
   COLstring message;
   message.setCapacity(static_cast<int>(sizeof(MessageHeaderStart) + sizeof(MessageHeaderEnd) + sizeof(MessageBody) +
                                        controlId.size()));
   message.write(MessageHeaderStart, sizeof(MessageHeaderStart) - 1);
   message.append(controlId);
   message.write(MessageHeaderEnd, sizeof(MessageHeaderEnd) - 1);
   message.write(MessageBody, sizeof(MessageBody) - 1);
   return message;
}

CEEmySource::CEEmySource(CEEvqxDll& dll, const COLstring& debugFile, const CEUthrottleConfig& config,
                         const CEEmyPluginOptions& options)
   : CEEsource(dll), throttle(config), messageCounter(1), options(options)
{
   enableDebugLogging(debugFile);
}

CEEmySource::~CEEmySource() {}

void CEEmySource::onMessageRequested(CEEsourceMessageRequestedEventInputs&,
                                     CEEsourceMessageRequestedEventOutputs& outputs)
{
   CEEapplyCommonSettings(options, outputs);
   if (!options.noMessageGeneration)
   {
      // The number is used up even when handing the message over fails.
      const COLstring controlId = "MESSAGE_CONTROL_ID_" + COLuint32ToString(messageCounter.fetch_add(1));
      outputs.setOutboundMessage(CEEmakeSampleMessage(controlId));
      outputs.setPluginMessageId(controlId);
   }
   throttle.delayMessageRequest();
}

void CEEmySource::onMessageRequestCompleted(CEEsourceMessageRequestCompletedEventInputs& inputs,
                                            CEEsourceMessageRequestCompletedEventOutputs&)
{
   CEEeventBlock block;
   COLostream& os = block.stream();
   os << "*** Message Transmitted ***" << newline;
   os << "Plugin Message Id: ";
   os << inputs.pluginMessageId() << newline;
   os << "Message Log Id:    ";
   os << inputs.messageLogId() << newline;
   os << "Message Processed: ";
   os << TrueFalse(inputs.messageProcessed()) << newline;
   os << newline;
}

void CEEmySource::onDisconnected() {}

CEEmyDestination::CEEmyDestination(CEEvqxDll& dll, const COLstring& debugFile, const CEUthrottleConfig& config,
                                   const CEEmyPluginOptions& options)
   : CEEdestination(dll), throttle(config), options(options)
{
   enableDebugLogging(debugFile);
}

CEEmyDestination::~CEEmyDestination() {}

void CEEmyDestination::onMessageReceived(CEEdestinationMessageReceivedEventInputs& inputs,
                                         CEEdestinationMessageReceivedEventOutputs& outputs)
{
   CEEapplyCommonSettings(options, outputs);
   outputs.setMessageProcessedFlag(!options.failMessageProcessing);
   outputs.setResendMessageFlag(options.resendMessage);
   outputs.setResendMessageDelay(options.resendMessageDelay);
   const COLstring message(inputs.message());
   const COLstring printable = FMTmakeMessagePrintable(message, COLcout.getNewLine(), 0xFFFFFFFFu);
   {
      CEEeventBlock block;
      COLostream& os = block.stream();
      os << "*** Message Received ***" << newline;
      os << "Message Log Id: ";
      os << inputs.messageLogId() << newline;
      os << printable << newline;
      os << newline;
   }
   throttle.delayMessageReceived();
}

void CEEmyDestination::onResubmissionPreviewMessageReceived(CEEdestinationMessageReceivedEventInputs& inputs,
                                                            CEEdestinationMessageReceivedEventOutputs& outputs)
{
   onMessageReceived(inputs, outputs);
}

void CEEmyDestination::onDisconnected() {}
