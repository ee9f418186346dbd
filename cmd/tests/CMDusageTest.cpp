#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "COL/COLostream.h"
#include "cmd/CMDlineParser.h"
#include "cmd/tests/CMDtestSupport.h"

namespace
{
// The test plugin's command line: four required parameters and seventeen flags.
void declareTestPlugin(CMDlineParser& Parser)
{
   Parser.addExtraParamDescriptionRequired("hostname", "Ostrel server hostname (typically: 'localhost').");
   Parser.addExtraParamDescriptionRequired("port",
                                           "Ostrel Plugin Communication Server port number (typically: '6123').");
   Parser.addExtraParamDescriptionRequired("channel", "Ostrel channel name.");
   Parser.addExtraParamDescriptionRequired("component", "Ostrel channel component ('source' or 'destination').");

   Parser.addFlagWithoutArgument("version", "Display version and exit.");
   Parser.addFlagWithArgument("vqx_dll", "PATH",
                              "Override the default name or path used to locate the VQX dynamic library "
                              "(default: '../libVQX.so')");
   Parser.addFlagWithArgument("output_file", "PATH", "Log command-line output to file specified");
   Parser.addFlagWithArgument("debug_file", "PATH", "Log diagnostic output to file specified");
   Parser.addFlagWithArgument("debug_message", "MESSAGE", "Send debug level log message");
   Parser.addFlagWithArgument("info_message", "MESSAGE", "Send info level log message");
   Parser.addFlagWithArgument("warning_message", "MESSAGE", "Send warning level log message");
   Parser.addFlagWithArgument("error_message", "MESSAGE", "Send error level log message");
   Parser.addFlagWithoutArgument("stop_channel", "Request channel stop");
   Parser.addFlagWithoutArgument("stop_error_flag", "Set channel stop with error flag");
   Parser.addFlagWithArgument("stop_reason", "REASON", "Set stop channel reason");
   Parser.addFlagWithArgument("message_generation_delay", "duration",
                              "Time in milliseconds for source message generation.  Controls the rate at which "
                              "messages are sent to Ostrel (default: 1000 milliseconds)");
   Parser.addFlagWithoutArgument("no_message_generation", "Suppresses message generation for source message requests");
   Parser.addFlagWithArgument("message_processing_delay", "duration",
                              "Time in milliseconds for destination message processing.  Controls the rate at "
                              "which messages sent from Ostrel are processed by the plugin (default: 0 milliseconds)");
   Parser.addFlagWithoutArgument("fail_message_processing",
                                 "Set message processed flag to false for destination message processing");
   Parser.addFlagWithoutArgument("resend_message", "Request resend of destination messages.");
   Parser.addFlagWithArgument("resend_delay", "DELAY", "Delay time in milliseconds for resend_message.");
}

const char* const TestPluginUsage =
   "\n"
   "Usage:\n"
   "testplugin  [--version]  [--vqx_dll PATH]  [--output_file PATH]  [--debug_file PATH]  [--debug_message "
   "MESSAGE]  [--info_message MESSAGE]  [--warning_message MESSAGE]  [--error_message MESSAGE]  [--stop_channel]  "
   "[--stop_error_flag]  [--stop_reason REASON]  [--message_generation_delay duration]  [--no_message_generation]  "
   "[--message_processing_delay duration]  [--fail_message_processing]  [--resend_message]  [--resend_delay DELAY] "
   "hostname port channel component\n"
   "   hostname - Ostrel server hostname (typically: 'localhost').\n"
   "   port - Ostrel Plugin Communication Server port number (typically: '6123').\n"
   "   channel - Ostrel channel name.\n"
   "   component - Ostrel channel component ('source' or 'destination').\n"
   "Known flags:\n"
   "  --version                   Display version and exit.\n"
   "  --vqx_dll                   Override the default name or path used \n"
   "                              to locate the VQX dynamic library \n"
   "                              (default: '../libVQX.so'). Requires \n"
   "                              argument PATH.\n"
   "  --output_file               Log command-line output to file \n"
   "                              specified. Requires argument PATH.\n"
   "  --debug_file                Log diagnostic output to file specified. \n"
   "                              Requires argument PATH.\n"
   "  --debug_message             Send debug level log message. Requires \n"
   "                              argument MESSAGE.\n"
   "  --info_message              Send info level log message. Requires \n"
   "                              argument MESSAGE.\n"
   "  --warning_message           Send warning level log message. Requires \n"
   "                              argument MESSAGE.\n"
   "  --error_message             Send error level log message. Requires \n"
   "                              argument MESSAGE.\n"
   "  --stop_channel              Request channel stop\n"
   "  --stop_error_flag           Set channel stop with error flag\n"
   "  --stop_reason               Set stop channel reason. Requires \n"
   "                              argument REASON.\n"
   "  --message_generation_delay  Time in milliseconds for source message \n"
   "                              generation.  Controls the rate at which \n"
   "                              messages are sent to Ostrel (default: \n"
   "                              1000 milliseconds). Requires argument \n"
   "                              duration.\n"
   "  --no_message_generation     Suppresses message generation for source \n"
   "                              message requests\n"
   "  --message_processing_delay  Time in milliseconds for destination \n"
   "                              message processing.  Controls the rate \n"
   "                              at which messages sent from Ostrel are \n"
   "                              processed by the plugin (default: 0 \n"
   "                              milliseconds). Requires argument \n"
   "                              duration.\n"
   "  --fail_message_processing   Set message processed flag to false for \n"
   "                              destination message processing\n"
   "  --resend_message            Request resend of destination messages.\n"
   "  --resend_delay              Delay time in milliseconds for \n"
   "                              resend_message.. Requires argument \n"
   "                              DELAY.\n";

TEST(CMDusage, TestPluginTextForm)
{
   CMDlineParser Parser;
   declareTestPlugin(Parser);
   parseWords(Parser, { "testplugin", "--help" });
   EXPECT_EQ(TestPluginUsage, usageOf(Parser));
}

TEST(CMDusage, TestPluginHtmlForm)
{
   CMDlineParser Parser;
   declareTestPlugin(Parser);
   parseWords(Parser, { "testplugin", "-kissbook" });
   const std::string Expected =
      "<table>\n"
      "<tr><th>Flag</th><th>Operation</th></tr>\n"
      "<tr><th>--version</th><td>Display version and exit.</td></tr>\n"
      "<tr><th>--vqx_dll</th><td>Override the default name or path used to locate the VQX dynamic library "
      "(default: '../libVQX.so')</td></tr>\n"
      "<tr><th>--output_file</th><td>Log command-line output to file specified</td></tr>\n"
      "<tr><th>--debug_file</th><td>Log diagnostic output to file specified</td></tr>\n"
      "<tr><th>--debug_message</th><td>Send debug level log message</td></tr>\n"
      "<tr><th>--info_message</th><td>Send info level log message</td></tr>\n"
      "<tr><th>--warning_message</th><td>Send warning level log message</td></tr>\n"
      "<tr><th>--error_message</th><td>Send error level log message</td></tr>\n"
      "<tr><th>--stop_channel</th><td>Request channel stop</td></tr>\n"
      "<tr><th>--stop_error_flag</th><td>Set channel stop with error flag</td></tr>\n"
      "<tr><th>--stop_reason</th><td>Set stop channel reason</td></tr>\n"
      "<tr><th>--message_generation_delay</th><td>Time in milliseconds for source message generation.  Controls "
      "the rate at which messages are sent to Ostrel (default: 1000 milliseconds)</td></tr>\n"
      "<tr><th>--no_message_generation</th><td>Suppresses message generation for source message "
      "requests</td></tr>\n"
      "<tr><th>--message_processing_delay</th><td>Time in milliseconds for destination message processing.  "
      "Controls the rate at which messages sent from Ostrel are processed by the plugin (default: 0 "
      "milliseconds)</td></tr>\n"
      "<tr><th>--fail_message_processing</th><td>Set message processed flag to false for destination message "
      "processing</td></tr>\n"
      "<tr><th>--resend_message</th><td>Request resend of destination messages.</td></tr>\n"
      "<tr><th>--resend_delay</th><td>Delay time in milliseconds for resend_message.</td></tr>\n"
      "</table>\n";
   EXPECT_EQ(Expected, usageOf(Parser));

   COLstring Report;
   COLostream Stream(Report);
   EXPECT_TRUE(Parser.parsingErrorsPresent(Stream));
   EXPECT_EQ("Unknown flag kissbook encountered.\n", text(Report));
}

TEST(CMDusage, HtmlFormWithoutListedFlags)
{
   CMDlineParser Parser;
   Parser.addFlagWithoutArgument("secret", "Hidden");
   Parser.hideFlag("secret");
   parseWords(Parser, { "prog", "--kissbook" });
   EXPECT_EQ("<table>\n<tr><th>Flag</th><th>Operation</th></tr>\n</table>\n", usageOf(Parser));
}

TEST(CMDusage, ProgramWithoutDeclarations)
{
   {
      CMDlineParser Parser;
      parseWords(Parser, { "filediff", "a", "b" });
      EXPECT_EQ("\nUsage:\nfilediff\n", usageOf(Parser));
   }
   {
      // A met flag makes "Known flags:" appear with nothing under it.
      CMDlineParser Parser;
      parseWords(Parser, { "filediff", "--help" });
      EXPECT_EQ("\nUsage:\nfilediff\nKnown flags:\n", usageOf(Parser));
   }
   {
      CMDlineParser Parser;
      parseWords(Parser, { "filediff", "-x", "a", "b" });
      EXPECT_EQ("\nUsage:\nfilediff\nKnown flags:\n", usageOf(Parser));
   }
}

TEST(CMDusage, DescriptionOptionalParametersAndHiddenFlags)
{
   CMDlineParser Parser;
   Parser.setDescription("Copies things.");
   Parser.addExtraParamDescriptionRequired("from", "Source");
   Parser.setHasFileList(true, "More files");
   Parser.addFlagWithoutArgument("a_very_long_hidden_name", "Not shown");
   Parser.hideFlag("a_very_long_hidden_name");
   Parser.addFlagWithArgument("out", "PATH", "");
   Parser.addFlagWithArgument("level", "N");
   Parser.addFlagWithoutArgument("quiet", "Say nothing");
   parseWords(Parser, { "copy" });
   // Hidden flags take no part in the width; the longest listed name gets two blanks.
   EXPECT_EQ("Copies things.\n"
             "Usage:\n"
             "copy  [--out PATH]  [--level N]  [--quiet] from <Files to be processed>\n"
             "   from - Source\n"
             "   Files to be processed - More files\n"
             "Known flags:\n"
             "  --out    Requires argument PATH.\n"
             "  --level  Requires argument N.\n"
             "  --quiet  Say nothing\n",
             usageOf(Parser));
}

TEST(CMDusage, LinesEndWithTheStreamsNewline)
{
   CMDlineParser Parser;
   Parser.addFlagWithoutArgument("f", "ab\ncd");
   parseWords(Parser, { "p" });
   COLstring Out;
   COLostream Stream(Out);
   Stream.setNewLine("\r\n");
   Parser.showUsage(Stream);
   EXPECT_EQ("\r\nUsage:\r\np  [--f]\r\nKnown flags:\r\n  --f  ab\r\n       cd\r\n", text(Out));

   CMDlineParser Repeated;
   Repeated.addFlagWithoutArgument("f", "");
   parseWords(Repeated, { "p", "-f", "-f" });
   COLstring Report;
   COLostream ReportStream(Report);
   ReportStream.setNewLine("\r\n");
   EXPECT_TRUE(Repeated.parsingErrorsPresent(ReportStream));
   EXPECT_EQ("Flag f used more than once.\r\n", text(Report));
}

// The listing of one flag (after "Known flags:") for a program that declares only it.
std::string listingOf(const std::string& Name, const std::string& Description, const char* ArgumentName = nullptr)
{
   CMDlineParser Parser;
   if (ArgumentName)
      Parser.addFlagWithArgument(Name.c_str(), ArgumentName, Description.c_str());
   else
      Parser.addFlagWithoutArgument(Name.c_str(), Description.c_str());
   parseWords(Parser, { "p" });
   const std::string Usage = usageOf(Parser);
   const std::string Marker = "Known flags:\n";
   const std::string::size_type At = Usage.find(Marker);
   return At == std::string::npos ? "" : Usage.substr(At + Marker.size());
}

struct WrapCase
{
   std::string Description;
   std::string Listing;
};

// Keeps test names short in the test listing.
void PrintTo(const WrapCase& Case, std::ostream* Stream)
{
   *Stream << "description of " << Case.Description.size() << " characters";
}

class Wrap : public ::testing::TestWithParam<WrapCase>
{
};

TEST_P(Wrap, ExactLayout)
{
   EXPECT_EQ(GetParam().Listing, listingOf("f", GetParam().Description));
}

const std::string X63(63, 'x');
const std::string Indent7(7, ' ');

INSTANTIATE_TEST_SUITE_P(
   CMDusage, Wrap,
   ::testing::Values(
      // Exactly 70 columns: not broken.
      WrapCase{ X63, "  --f  " + X63 + "\n" },
      WrapCase{ std::string(30, 'x') + " " + std::string(32, 'x'),
                "  --f  " + std::string(30, 'x') + " " + std::string(32, 'x') + "\n" },
      // A blank exactly at the room ends a 71-character line, trailing blank kept.
      WrapCase{ X63 + " yy", "  --f  " + X63 + " \n" + Indent7 + "yy\n" },
      // In a text that fits, the first line feed is an indented break, later ones stay.
      WrapCase{ "ab\ncd", "  --f  ab\n" + Indent7 + "cd\n" },
      WrapCase{ "ab\ncd\nef", "  --f  ab\n" + Indent7 + "cd\nef\n" },
      // A line feed within the room breaks there.
      WrapCase{ "ab\nword word word word word word word word word word word word word word end",
                "  --f  ab\n" + Indent7 + "word word word word word word word word word word word word \n" + Indent7 +
                   "word word end\n" },
      // A line feed at the room itself is not within it: the last blank decides.
      WrapCase{ std::string(10, 'x') + " " + std::string(52, 'x') + "\ntail tail tail ",
                "  --f  " + std::string(10, 'x') + " \n" + Indent7 + std::string(52, 'x') + "\n" + Indent7 +
                   "tail tail tail \n" },
      // A word longer than the room stands whole on its own line.
      WrapCase{ "short " + std::string(70, 'x') + " tail",
                "  --f  short \n" + Indent7 + std::string(70, 'x') + " \n" + Indent7 + "tail\n" },
      WrapCase{ std::string(80, 'x') + "\nnext", "  --f  " + std::string(80, 'x') + "\n" + Indent7 + "next\n" },
      WrapCase{ std::string(100, 'y'), "  --f  " + std::string(100, 'y') + "\n" }));

TEST(CMDusage, HeadOfSeventyColumnsOrMore)
{
   const std::string N64(64, 'n');
   EXPECT_EQ("  --" + N64 + "  alpha \n" + std::string(70, ' ') + "beta\n", listingOf(N64, "alpha beta"));
   EXPECT_EQ("  --" + N64 + "  \n", listingOf(N64, ""));

   const std::string N80(80, 'n');
   const std::string Indent86(86, ' ');
   EXPECT_EQ("  --" + N80 + "  \n", listingOf(N80, ""));
   EXPECT_EQ("  --" + N80 + "  Requires \n" + Indent86 + "argument \n" + Indent86 + "X.\n", listingOf(N80, "", "X"));
}

// Whatever the layout, the wrap ends and every character of the text comes out in order.
TEST(CMDusage, WrapLosesNoCharacter)
{
   const std::vector<std::string> Texts = {
      std::string(200, 'z'),
      std::string(150, ' '),
      "   leading blanks then " + std::string(90, 'w'),
      "a " + std::string(68, 'b') + " " + std::string(69, 'c') + " d",
      std::string(63, 'e') + "  " + std::string(64, 'f'),
      "x",
      "",
   };
   for (unsigned NameLength : { 1u, 40u, 63u, 64u, 65u, 100u })
   {
      const std::string Name(NameLength, 'n');
      const std::string Head = "  --" + Name + "  ";
      const std::string Break = "\n" + std::string(Head.size(), ' ');
      for (const std::string& Description : Texts)
      {
         std::string Listing = listingOf(Name, Description);
         ASSERT_FALSE(Listing.empty());
         ASSERT_EQ('\n', Listing.back());
         Listing.pop_back();
         std::string::size_type At;
         while ((At = Listing.find(Break)) != std::string::npos)
            Listing.erase(At, Break.size());
         EXPECT_EQ(Head + Description, Listing) << "name length " << NameLength;
      }
   }
}

TEST(CMDusage, OutsideTextIsNeverAFormat)
{
   CMDlineParser Parser;
   Parser.setDescription("%s%n%d");
   Parser.addExtraParamDescriptionRequired("%p", "%n%n");
   Parser.addFlagWithArgument("%s", "%d", "%x%n");
   parseWords(Parser, { "%n", "-%n" });
   EXPECT_EQ("%s%n%d\n"
             "Usage:\n"
             "%n  [--%s %d] %p\n"
             "   %p - %n%n\n"
             "Known flags:\n"
             "  --%s  %x%n. Requires argument %d.\n",
             usageOf(Parser));
   COLstring Report;
   COLostream Stream(Report);
   EXPECT_TRUE(Parser.parsingErrorsPresent(Stream));
   EXPECT_EQ("Unknown flag %n encountered.\n", text(Report));
}
} // namespace
