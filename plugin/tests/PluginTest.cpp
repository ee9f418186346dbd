#include "COL/COLerror.h"
#include "COL/COLostream.h"
#include "COL/COLsinkFileHandle.h"
#include "plugin/CEEdestination.h"
#include "plugin/CEEdestinationMessageReceivedEventInputs.h"
#include "plugin/CEEdestinationMessageReceivedEventOutputs.h"
#include "plugin/CEEsource.h"
#include "plugin/CEEsourceMessageRequestCompletedEventInputs.h"
#include "plugin/CEEsourceMessageRequestCompletedEventOutputs.h"
#include "plugin/CEEsourceMessageRequestedEventInputs.h"
#include "plugin/CEEsourceMessageRequestedEventOutputs.h"
#include "plugin/CEEvqxDll.h"
#include "plugin/tests/CEEtestSupport.h"

#include <string>
#include <vector>

namespace
{

std::string text(const char* p) { return p ? p : "(null)"; }

// Records every event; answers received messages as told, and throws on one event when asked.
class TestDestination : public CEEdestination
{
public:
   explicit TestDestination(CEEvqxDll& dll) : CEEdestination(dll) {}

   void onMessageReceived(CEEdestinationMessageReceivedEventInputs& inputs,
                          CEEdestinationMessageReceivedEventOutputs& outputs) override
   {
      handle("received", inputs, outputs);
   }
   void onResubmissionPreviewMessageReceived(CEEdestinationMessageReceivedEventInputs& inputs,
                                             CEEdestinationMessageReceivedEventOutputs& outputs) override
   {
      handle("preview", inputs, outputs);
   }
   void onDisconnected() override { ++Disconnects; }

   std::vector<std::string> Seen;
   int Disconnects = 0;
   unsigned ThrowOn = 0;
   bool ThrowNonError = false;
   bool Stop = false;

private:
   void handle(const char* Kind, CEEdestinationMessageReceivedEventInputs& inputs,
               CEEdestinationMessageReceivedEventOutputs& outputs)
   {
      Seen.push_back(std::string(Kind) + " " + text(inputs.messageLogId()) + " " + text(inputs.message()));
      outputs.addInfoLogMessage("info");
      outputs.setMessageProcessedFlag(true);
      outputs.setResendMessageDelay(250);
      if (Stop)
      {
         outputs.setStopChannelFlag(true);
         outputs.setStopChannelReason("bye");
      }
      if (Seen.size() == ThrowOn)
      {
         if (ThrowNonError)
            throw 7;
         outputs.setStopChannelFlag(false); // fails through the script
      }
   }
};

class TestSource : public CEEsource
{
public:
   explicit TestSource(CEEvqxDll& dll) : CEEsource(dll) {}

   void onMessageRequested(CEEsourceMessageRequestedEventInputs&,
                           CEEsourceMessageRequestedEventOutputs& outputs) override
   {
      ++Requests;
      if (Requests == Skip)
         return;
      outputs.setOutboundMessage(Requests == 1 ? COLstring() : COLstring("MSH|x\r"));
      outputs.setPluginMessageId(("ID_" + std::to_string(Requests)).c_str());
   }
   void onMessageRequestCompleted(CEEsourceMessageRequestCompletedEventInputs& inputs,
                                  CEEsourceMessageRequestCompletedEventOutputs&) override
   {
      Completed.push_back(text(inputs.pluginMessageId()) + " " + text(inputs.messageLogId()) + " " +
                          (inputs.messageProcessed() ? "True" : "False"));
   }
   unsigned Requests = 0;
   unsigned Skip = 0;
   std::vector<std::string> Completed;
};

class PluginTest : public StandinTest
{
protected:
   void SetUp() override
   {
      StandinTest::SetUp();
      Dll.loadVqxDll(CEE_STANDIN_LIBRARY);
   }

   // Runs one connection of Plugin to its end and gives the disconnect line.
   std::string run(CEEplugin& Plugin, unsigned short Port = 6123)
   {
      Plugin.connect("localhost", Port, "channel");
      Plugin.waitForDisconnect();
      return CEUformatDisconnectReason(Plugin.disconnectReason()).c_str();
   }

   CEEvqxDll Dll;
};

TEST_F(PluginTest, DestinationAnswersEveryMessageThroughItsWrappers)
{
   setenv("VQX_STANDIN_EVENTS", "3", 1);
   setenv("VQX_STANDIN_MESSAGE", "A\\rB%n\\r", 1);
   setenv("VQX_STANDIN_PREVIEW", "2", 1);
   setenv("VQX_STANDIN_DISCONNECT_TEXT", "shutdown", 1);
   TestDestination Destination(Dll);
   Destination.enableDebugLogging("");
   EXPECT_EQ(run(Destination, 65535), "Ostrel disconnected: shutdown");
   EXPECT_EQ(Destination.Seen, (std::vector<std::string>{"received LOG_ID_1 A\rB1\r", "preview LOG_ID_2 A\rB2\r",
                                                         "received LOG_ID_3 A\rB3\r"}));
   EXPECT_EQ(Destination.Disconnects, 1);
   // An empty debug-log name is passed as "".
   std::string Logging = calls("VQXdestinationEnableDebugLogging")[0];
   EXPECT_EQ(Logging.substr(Logging.size() - 3), " \"\"") << Logging;
   EXPECT_NE(lineWith(" \"localhost\" 65535 \"channel\""), -1);
   EXPECT_EQ(calls("VQXdestinationMessageReceivedEventOutputsSetMessageProcessedFlag").size(), 3u);
   EXPECT_NE(lineWith("SetMessageProcessedFlag destinationMessageReceivedEventOutputs#"), -1);
   EXPECT_NE(calls("VQXdestinationMessageReceivedEventOutputsSetMessageProcessedFlag")[0].find(" 1"),
             std::string::npos);
   EXPECT_NE(lineWith("SetResendMessageDelay destinationMessageReceivedEventOutputs#"), -1);
   std::vector<std::string> Results = calls("engine result");
   EXPECT_EQ(Results, (std::vector<std::string>{"engine result 1 null", "engine result 2 null",
                                                "engine result 3 null", "engine result 0 null"}));
}

TEST_F(PluginTest, WrappersHoldOneReferenceAndReleaseOutputsFirst)
{
   setenv("VQX_STANDIN_EVENTS", "1", 1);
   TestDestination Destination(Dll);
   run(Destination);
   int InAdd = lineWith("VQXdestinationMessageReceivedEventInputsAddRef");
   int OutAdd = lineWith("VQXdestinationMessageReceivedEventOutputsAddRef");
   int Getter = lineWith("VQXdestinationMessageReceivedEventInputsGetMessageLogId");
   int OutRelease = lineWith("VQXdestinationMessageReceivedEventOutputsRelease");
   int InRelease = lineWith("VQXdestinationMessageReceivedEventInputsRelease");
   ASSERT_NE(InAdd, -1);
   EXPECT_LT(InAdd, OutAdd);
   EXPECT_LT(OutAdd, Getter);
   EXPECT_LT(Getter, OutRelease);
   EXPECT_LT(OutRelease, InRelease);
   EXPECT_EQ(calls("VQXdestinationMessageReceivedEventInputsAddRef").size(), 1u);
   EXPECT_EQ(calls("VQXdestinationMessageReceivedEventInputsRelease").size(), 1u);
   EXPECT_NE(transcript()[InAdd].find("-> refs=2"), std::string::npos);
   EXPECT_NE(transcript()[InRelease].find("-> refs=1"), std::string::npos);
}

TEST_F(PluginTest, HandlerErrorIsHandedToTheLibraryAfterTheWrappersAreReleased)
{
   setenv("VQX_STANDIN_EVENTS", "2", 1);
   setenv("VQX_STANDIN_FAIL", "VQXdestinationMessageReceivedEventOutputsSetStopChannelFlag@1", 1);
   COLstring Console;
   COLcerr.setSink(&Console, false);
   TestDestination Destination(Dll);
   Destination.ThrowOn = 1;
   std::string Line = run(Destination);
   COLcerr.setSink(new COLsinkStandardErr, true);
   // The failing event ends its handler; the connection goes on.
   EXPECT_EQ(Destination.Seen.size(), 2u);
   EXPECT_EQ(Line, "Ostrel disconnected.");
   EXPECT_STREQ(Console.c_str(),
                "Simulated failure of VQXdestinationMessageReceivedEventOutputsSetStopChannelFlag\n");
   int Failed = lineWith("SetStopChannelFlag destinationMessageReceivedEventOutputs#");
   int OutRelease = lineWith("VQXdestinationMessageReceivedEventOutputsRelease");
   int InRelease = lineWith("VQXdestinationMessageReceivedEventInputsRelease");
   int Result = lineWith("engine result 1 ");
   EXPECT_LT(Failed, OutRelease);
   EXPECT_LT(OutRelease, InRelease);
   EXPECT_LT(InRelease, Result);
   EXPECT_EQ(transcript()[Result], "engine result 1 error \"Simulated failure of "
                                   "VQXdestinationMessageReceivedEventOutputsSetStopChannelFlag\"");
   EXPECT_EQ(calls("engine result 2 ")[0], "engine result 2 null");
}

TEST_F(PluginTest, OtherExceptionsInAHandlerAreReportedAsUnhandled)
{
   setenv("VQX_STANDIN_EVENTS", "1", 1);
   COLstring Console;
   COLcerr.setSink(&Console, false);
   TestDestination Destination(Dll);
   Destination.ThrowOn = 1;
   Destination.ThrowNonError = true;
   run(Destination);
   COLcerr.setSink(new COLsinkStandardErr, true);
   EXPECT_STREQ(Console.c_str(), "Unhandled Exception\n");
   EXPECT_EQ(calls("engine result 1 ")[0], "engine result 1 error \"Unhandled Exception\"");
}

TEST_F(PluginTest, SourceHandsOverMessagesAndHearsTheirOutcome)
{
   setenv("VQX_STANDIN_EVENTS", "3", 1);
   setenv("VQX_STANDIN_NOT_PROCESSED", "3", 1);
   TestSource Source(Dll);
   Source.Skip = 2; // no message: no completion follows
   run(Source);
   EXPECT_EQ(Source.Requests, 3u);
   EXPECT_EQ(Source.Completed, (std::vector<std::string>{"ID_1 LOG_ID_1 True", "ID_3 LOG_ID_3 False"}));
   // An empty message is passed as "", not as null.
   EXPECT_NE(
       lineWith("VQXsourceMessageRequestedEventOutputsSetOutboundMessage sourceMessageRequestedEventOutputs#"),
       -1);
   EXPECT_NE(calls("VQXsourceMessageRequestedEventOutputsSetOutboundMessage")[0].find(" \"\""), std::string::npos);
}

TEST_F(PluginTest, TimeoutsForwardToTheLibrary)
{
   TestSource Source(Dll);
   EXPECT_EQ(Source.connectTimeout(5), 30000u);
   Source.setConnectTimeout(1234);
   EXPECT_EQ(Source.connectTimeout(5), 1234u);

   setenv("VQX_STANDIN_EVENTS", "1", 1);
   setenv("VQX_STANDIN_EVENT_DELAY", "300", 1);
   Source.connect("localhost", 1, "channel");
   EXPECT_FALSE(Source.waitForDisconnectWithTimeout(1));
   EXPECT_TRUE(Source.waitForDisconnectWithTimeout(10000));
}

TEST_F(PluginTest, DisconnectEndsTheConnectionAsPluginRequested)
{
   setenv("VQX_STANDIN_EVENTS", "100000", 1);
   setenv("VQX_STANDIN_EVENT_DELAY", "1", 1);
   TestDestination Destination(Dll);
   Destination.connect("localhost", 1, "channel");
   Destination.disconnect();
   Destination.waitForDisconnect();
   EXPECT_EQ(CEUformatDisconnectReason(Destination.disconnectReason()),
             COLstring("Plugin requested disconnection."));
   EXPECT_LT(Destination.Seen.size(), 100000u);
}

TEST_F(PluginTest, StopChannelSettingsReachTheLibrary)
{
   TestDestination Destination(Dll);
   Destination.Stop = true;
   EXPECT_EQ(run(Destination), "Plugin requested disconnection: bye");
   EXPECT_EQ(Destination.Seen.size(), 1u);
}

TEST_F(PluginTest, ConstructionFailureGivesBackTheReference)
{
   setenv("VQX_STANDIN_FAIL", "VQXdestinationAddListener", 1);
   try
   {
      TestDestination Destination(Dll);
      ADD_FAILURE() << "no throw";
   }
   catch (COLerror& e)
   {
      EXPECT_STREQ(e.Description(), "Simulated failure of VQXdestinationAddListener");
      EXPECT_EQ(e.code(), 0x80000500u);
   }
   std::vector<std::string> Releases = calls("VQXdestinationRelease");
   ASSERT_EQ(Releases.size(), 1u);
   EXPECT_NE(Releases[0].find("-> refs=0"), std::string::npos);
}

TEST_F(PluginTest, ReleaseErrorInTheDestructorIsDropped)
{
   setenv("VQX_STANDIN_FAIL", "VQXsourceRelease", 1);
   {
      TestSource Source(Dll);
   }
   EXPECT_EQ(calls("VQXsourceRelease").size(), 1u);
   unsetenv("VQX_STANDIN_FAIL");
}

// Registration is process-wide and once per kind; each case runs in a fresh process.
TEST_F(PluginTest, CallbacksAreRegisteredOncePerKindDeathTest)
{
   GTEST_FLAG_SET(death_test_style, "threadsafe");
   EXPECT_EXIT(
       {
          {
             TestDestination First(Dll);
             TestDestination Second(Dll);
             TestSource Third(Dll);
          }
          bool Ok = calls("VQXdestinationSet").size() == 3 && calls("VQXsourceSet").size() == 3 &&
                    lineWith("VQXdestinationSetMessageReceivedCallback") <
                        lineWith("VQXdestinationSetResubmissionPreviewMessageReceivedCallback") &&
                    lineWith("VQXdestinationSetDisconnectedCallback") < lineWith("VQXdestinationCreate");
          exit(Ok ? 0 : 1);
       },
       ::testing::ExitedWithCode(0), "");
}

TEST_F(PluginTest, FailedRegistrationIsTriedAgainDeathTest)
{
   GTEST_FLAG_SET(death_test_style, "threadsafe");
   EXPECT_EXIT(
       {
          setenv("VQX_STANDIN_FAIL", "VQXsourceSetMessageRequestCompletedCallback", 1);
          bool Threw = false;
          try
          {
             TestSource First(Dll);
          }
          catch (COLerror&)
          {
             Threw = true;
          }
          unsetenv("VQX_STANDIN_FAIL");
          TestSource Second(Dll);
          exit(Threw && calls("VQXsourceSetMessageRequestedCallback").size() == 2 &&
                       calls("VQXsourceSetDisconnectedCallback").size() == 1
                   ? 0
                   : 1);
       },
       ::testing::ExitedWithCode(0), "");
}

} // namespace
