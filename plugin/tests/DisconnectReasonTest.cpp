#include "plugin/CEEdestination.h"
#include "plugin/CEEdisconnectReason.h"
#include "plugin/CEEvqxDll.h"
#include "plugin/tests/CEEtestSupport.h"

#include <string>

namespace
{

class IdleDestination : public CEEdestination
{
public:
   explicit IdleDestination(CEEvqxDll& dll) : CEEdestination(dll) {}
   void onMessageReceived(CEEdestinationMessageReceivedEventInputs&,
                          CEEdestinationMessageReceivedEventOutputs&) override
   {
   }
   void onResubmissionPreviewMessageReceived(CEEdestinationMessageReceivedEventInputs&,
                                             CEEdestinationMessageReceivedEventOutputs&) override
   {
   }
};

class DisconnectReasonTest : public StandinTest
{
protected:
   void SetUp() override
   {
      StandinTest::SetUp();
      setenv("VQX_STANDIN_EVENTS", "0", 1);
      Dll.loadVqxDll(CEE_STANDIN_LIBRARY);
   }

   // A finished connection whose reason the script chose.
   CEEdisconnectReason reasonOf(const char* Flags, const char* Description)
   {
      setenv("VQX_STANDIN_DISCONNECT", Flags, 1);
      if (Description)
         setenv("VQX_STANDIN_DISCONNECT_TEXT", Description, 1);
      else
         unsetenv("VQX_STANDIN_DISCONNECT_TEXT");
      IdleDestination Destination(Dll);
      Destination.connect("localhost", 1, "channel");
      Destination.waitForDisconnect();
      return Destination.disconnectReason();
   }

   // The reference count after the last AddRef or Release of a reason object.
   std::string lastCount() const
   {
      std::string Last;
      for (const std::string& Line : transcript())
         if (Line.rfind("VQXdisconnectReasonAddRef", 0) == 0 || Line.rfind("VQXdisconnectReasonRelease", 0) == 0)
            Last = Line.substr(Line.find("-> ") + 3);
      return Last;
   }

   CEEvqxDll Dll;
};

struct FormatCase
{
   const char* flags;
   const char* description;
   const char* expected;
};

class FormatTest : public DisconnectReasonTest, public ::testing::WithParamInterface<FormatCase>
{
};

TEST_P(FormatTest, PhraseOfTheFirstCauseThenTheDetail)
{
   EXPECT_STREQ(CEUformatDisconnectReason(reasonOf(GetParam().flags, GetParam().description)).c_str(),
                GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Reasons, FormatTest,
                         ::testing::Values(FormatCase{"error", "timeout", "Disconnected due to error: timeout"},
                                           FormatCase{"error", "", "Disconnected due to error."},
                                           FormatCase{"error", nullptr, "Disconnected due to error."},
                                           FormatCase{"error+plugin+ostrel", "x", "Disconnected due to error: x"},
                                           FormatCase{"plugin+ostrel", nullptr, "Plugin requested disconnection."},
                                           FormatCase{"ostrel", "shutdown", "Ostrel disconnected: shutdown"},
                                           FormatCase{"none", nullptr, "Disconnected."},
                                           FormatCase{"none", "lost", "Disconnected: lost"},
                                           FormatCase{"null", "ignored", "Disconnected."}));

TEST_F(DisconnectReasonTest, EmptyValuesNeverCallTheLibrary)
{
   {
      CEEdisconnectReason Empty;
      CEEdisconnectReason Copy(Empty);
      CEEdisconnectReason Assigned;
      Assigned = Empty;
      EXPECT_FALSE(Copy.dueToError());
      EXPECT_FALSE(Copy.dueToOstrel());
      EXPECT_FALSE(Copy.dueToPlugin());
      EXPECT_EQ(Copy.description(), nullptr);
      EXPECT_STREQ(CEUformatDisconnectReason(Assigned).c_str(), "Disconnected.");
      CEEdisconnectReason FromNull(Dll, nullptr);
      EXPECT_FALSE(FromNull.dueToOstrel());
   }
   EXPECT_TRUE(transcript().empty());
}

TEST_F(DisconnectReasonTest, NoReasonObjectGivesAnEmptyValue)
{
   CEEdisconnectReason Reason = reasonOf("null", nullptr);
   EXPECT_FALSE(Reason.dueToOstrel());
   EXPECT_EQ(Reason.description(), nullptr);
   EXPECT_TRUE(calls("VQXdisconnectReasonAddRef").empty());
}

TEST_F(DisconnectReasonTest, CopiesAndAssignmentsCountReferences)
{
   // The value's reference is taken while the connection still holds its own; once the
   // destination is gone the value holds the only one.
   CEEdisconnectReason Reason = reasonOf("ostrel", "shutdown");
   EXPECT_EQ(lastCount(), "refs=2");
   EXPECT_EQ(calls("VQXdisconnectReasonAddRef").size(), 1u);
   {
      CEEdisconnectReason Copy(Reason);
      EXPECT_EQ(lastCount(), "refs=2");
      EXPECT_TRUE(Copy.dueToOstrel());
      EXPECT_STREQ(Copy.description(), "shutdown");
   }
   EXPECT_EQ(lastCount(), "refs=1");

   size_t Calls = transcript().size();
   Reason = Reason; // nothing happens
   EXPECT_EQ(transcript().size(), Calls);

   CEEdisconnectReason Other = reasonOf("error", "late");
   Reason = Other; // takes the new reference before dropping the old
   std::vector<std::string> Lines = transcript();
   ASSERT_GE(Lines.size(), 2u);
   EXPECT_EQ(Lines[Lines.size() - 2].rfind("VQXdisconnectReasonAddRef disconnectReason#", 0), 0u);
   EXPECT_EQ(Lines.back().rfind("VQXdisconnectReasonRelease disconnectReason#", 0), 0u);
   EXPECT_NE(Lines.back().find("-> refs=0"), std::string::npos);
   EXPECT_TRUE(Reason.dueToError());

   Reason = CEEdisconnectReason(); // releases and leaves the value empty
   EXPECT_EQ(lastCount(), "refs=1");
   EXPECT_FALSE(Reason.dueToError());
   EXPECT_EQ(Reason.description(), nullptr);
}

} // namespace
