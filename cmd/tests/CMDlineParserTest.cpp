#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "COL/COLerror.h"
#include "COL/COLostream.h"
#include "cmd/CMDlineParser.h"
#include "cmd/tests/CMDtestSupport.h"

namespace
{
// A program with a switch "a" and a flag "value" that takes an argument.
void declare(CMDlineParser& Parser)
{
   Parser.addFlagWithoutArgument("a", "A switch");
   Parser.addFlagWithArgument("value", "V", "A value");
}

std::vector<std::string> extras(const CMDlineParser& Parser)
{
   std::vector<std::string> Result;
   for (unsigned i = 0; i < Parser.countOfExtraArgument(); ++i)
      Result.push_back(text(Parser.extraArgument(i)));
   return Result;
}

struct ParseCase
{
   std::vector<const char*> Words; // after the program name
   std::vector<std::string> Extras;
   bool APresent;
   bool ValuePresent;
   const char* Value;
   bool Problem;
   const char* Report;
};

void PrintTo(const ParseCase& Case, std::ostream* Stream)
{
   *Stream << "prog";
   for (const char* Word : Case.Words)
      *Stream << ' ' << Word;
}

class ParseRules : public ::testing::TestWithParam<ParseCase>
{
};

TEST_P(ParseRules, FlagsValuesExtrasAndFirstProblem)
{
   const ParseCase& Case = GetParam();
   CMDlineParser Parser;
   declare(Parser);
   std::vector<const char*> Argv{ "prog" };
   Argv.insert(Argv.end(), Case.Words.begin(), Case.Words.end());
   Parser.parseArgs(static_cast<int>(Argv.size()), Argv.data());

   EXPECT_EQ(Case.Extras, extras(Parser));
   EXPECT_EQ(Case.APresent, Parser.isFlagPresent("a"));
   EXPECT_EQ(Case.ValuePresent, Parser.isFlagPresent("value"));
   EXPECT_EQ(std::string(Case.Value), text(Parser.flagArgument("value")));

   COLstring Report;
   COLostream Stream(Report);
   EXPECT_EQ(Case.Problem, Parser.parsingErrorsPresent(Stream));
   EXPECT_EQ(std::string(Case.Report), text(Report));
}

INSTANTIATE_TEST_SUITE_P(
   CMDlineParser, ParseRules,
   ::testing::Values(
      ParseCase{ {}, {}, false, false, "", false, "" },
      ParseCase{ { "-a", "x", "y" }, { "x", "y" }, true, false, "", false, "" },
      // One, two or three dashes name the same flag.
      ParseCase{ { "--a", "---value", "v" }, {}, true, true, "v", false, "" },
      // Scanning ends at the first other word; later flag words are extra arguments.
      ParseCase{ { "x", "-a" }, { "x", "-a" }, false, false, "", false, "" },
      // Dashes alone are no flag.
      ParseCase{ { "-", "-a" }, { "-", "-a" }, false, false, "", false, "" },
      ParseCase{ { "--", "x" }, { "--", "x" }, false, false, "", false, "" },
      // A negative number before the positional words is a flag named by its digits.
      ParseCase{ { "-5", "x" }, { "x" }, false, false, "", true, "Unknown flag 5 encountered.\n" },
      // No name=value form: the whole word is an undeclared flag.
      ParseCase{ { "--value=3" }, {}, false, false, "", true, "Unknown flag value=3 encountered.\n" },
      // A flag with argument takes the next word even when it looks like a flag.
      ParseCase{ { "-value", "-a", "x" }, { "x" }, false, true, "-a", false, "" },
      // A repeated flag keeps its last value.
      ParseCase{ { "-value", "1", "--value", "2" }, {}, false, true, "2", true, "Flag value used more than once.\n" },
      // An undeclared flag takes no value: the next word ends the flags.
      ParseCase{ { "-u", "plain", "-a" }, { "plain", "-a" }, false, false, "", true, "Unknown flag u encountered.\n" },
      // Help words: no message, answer true.
      ParseCase{ { "--help", "x" }, { "x" }, false, false, "", true, "" },
      ParseCase{ { "-help" }, {}, false, false, "", true, "" },
      ParseCase{ { "-?" }, {}, false, false, "", true, "" },
      ParseCase{ { "--?" }, {}, false, false, "", true, "" },
      ParseCase{ { "/?" }, {}, false, false, "", true, "" },
      ParseCase{ { "-h" }, {}, false, false, "", true, "" },
      // "/?" counts only as a whole word.
      ParseCase{ { "//?" }, { "//?" }, false, false, "", false, "" },
      // Three dashes make the flag "help", reported like a help word.
      ParseCase{ { "---help" }, {}, false, false, "", true, "" },
      // Only the first problem is reported, in flag-list order.
      ParseCase{ { "--help", "-u" }, {}, false, false, "", true, "" },
      ParseCase{ { "-u", "--help" }, {}, false, false, "", true, "Unknown flag u encountered.\n" },
      ParseCase{ { "-u", "-u" }, {}, false, false, "", true, "Unknown flag u encountered.\n" },
      ParseCase{ { "-u", "-a", "-a" }, {}, true, false, "", true, "Flag a used more than once.\n" }));

TEST(CMDlineParser, UnknownFlagPresentIsTheSameReport)
{
   CMDlineParser Parser;
   declare(Parser);
   parseWords(Parser, { "prog", "-zz" });
   COLstring Report;
   COLostream Stream(Report);
   EXPECT_TRUE(Parser.unknownFlagPresent(Stream));
   EXPECT_EQ("Unknown flag zz encountered.\n", text(Report));
}

TEST(CMDlineParser, HelpWordClearsADeclaredHelpFlag)
{
   CMDlineParser Parser;
   Parser.addFlagWithoutArgument("help", "Shows help");
   parseWords(Parser, { "prog", "--help" });
   EXPECT_TRUE(Parser.isFlagPresent("help"));
   COLstring Report;
   COLostream Stream(Report);
   EXPECT_TRUE(Parser.parsingErrorsPresent(Stream));
   EXPECT_EQ("", text(Report));
}

TEST(CMDlineParser, UndeclaredFlagsAreKnownToQueries)
{
   CMDlineParser Parser;
   parseWords(Parser, { "prog", "--zz", "file" });
   EXPECT_TRUE(Parser.isFlagPresent("zz"));
   EXPECT_EQ("", text(Parser.flagArgument("zz")));
   EXPECT_EQ("prog", text(Parser.programName()));
   EXPECT_EQ(std::vector<std::string>{ "file" }, extras(Parser));
}

TEST(CMDlineParser, DeclaredButAbsentFlags)
{
   CMDlineParser Parser;
   declare(Parser);
   parseWords(Parser, { "prog" });
   EXPECT_FALSE(Parser.isFlagPresent("a"));
   EXPECT_EQ("", text(Parser.flagArgument("value")));
   COLstring Copy("old");
   Parser.flagArgument("value", Copy);
   EXPECT_EQ("", text(Copy));
   EXPECT_EQ(0u, Parser.countOfExtraArgument());
}

TEST(CMDlineParser, SwitchReportsEmptyValueEvenWhenRepeatedWithWords)
{
   CMDlineParser Parser;
   declare(Parser);
   parseWords(Parser, { "prog", "-value", "v1", "-a" });
   EXPECT_EQ("", text(Parser.flagArgument("a")));
   COLstring Copy("old");
   Parser.flagArgument("a", Copy);
   EXPECT_EQ("", text(Copy));
   Parser.flagArgument("value", Copy);
   EXPECT_EQ("v1", text(Copy));
}

TEST(CMDlineParser, ExtraArgumentsByParameterName)
{
   CMDlineParser Parser;
   Parser.addExtraParamDescriptionRequired("host", "Host");
   Parser.addExtraParamDescriptionRequired("port", "Port");
   Parser.addExtraParamDescription("host", "A second description of the same name");
   parseWords(Parser, { "prog", "example", "6123" });

   EXPECT_EQ("example", text(Parser.extraArgument("host")));
   EXPECT_EQ("6123", text(Parser.extraArgument("port")));
   unsigned Index = 99;
   EXPECT_TRUE(Parser.findExtraParam("host", Index));
   EXPECT_EQ(0u, Index);
   EXPECT_TRUE(Parser.findExtraParam("port", Index));
   EXPECT_EQ(1u, Index);
   Index = 99;
   EXPECT_FALSE(Parser.findExtraParam("nothing", Index));
   EXPECT_EQ(99u, Index);
   // An undescribed name gives the empty text without error.
   EXPECT_EQ("", text(Parser.extraArgument("nothing")));
}

TEST(CMDlineParser, DescribedParameterNotGivenFailsTheIndexCheck)
{
   CMDlineParser Parser;
   Parser.addExtraParamDescriptionRequired("host", "Host");
   Parser.addExtraParamDescriptionRequired("port", "Port");
   parseWords(Parser, { "prog", "example" });
   try
   {
      Parser.extraArgument("port");
      FAIL() << "no error";
   }
   catch (const COLerror& Error)
   {
      EXPECT_EQ(0x80000100u, Error.code());
   }
}

TEST(CMDlineParser, ExtraArgumentPastTheEnd)
{
   CMDlineParser Parser;
   parseWords(Parser, { "prog", "one" });
   EXPECT_EQ("one", text(Parser.extraArgument(0u)));
   for (unsigned Index : { 1u, 0xFFFFFFFFu })
   {
      try
      {
         Parser.extraArgument(Index);
         FAIL() << "no error for " << Index;
      }
      catch (const COLerror& Error)
      {
         EXPECT_EQ(0x80000100u, Error.code());
      }
   }
}

TEST(CMDlineParser, FileListIsNeverFilled)
{
   CMDlineParser Parser;
   Parser.setHasFileList(true, "Input files");
   parseWords(Parser, { "prog", "a.txt" });
   EXPECT_EQ(0u, Parser.countOfFile());
   EXPECT_THROW(Parser.fileName(0), COLerror);
   unsigned Index = 99;
   EXPECT_TRUE(Parser.findExtraParam("Files to be processed", Index));
   EXPECT_EQ(0u, Index);
   EXPECT_EQ("a.txt", text(Parser.extraArgument("Files to be processed")));
}

TEST(CMDlineParser, FlagPresentDeclaresAndAnswers)
{
   CMDlineParser Parser;
   EXPECT_FALSE(Parser.flagPresent("v", "Verbose"));
   parseWords(Parser, { "prog", "-v" });
   EXPECT_TRUE(Parser.flagPresent("v", "Verbose"));
   COLstring Report;
   COLostream Stream(Report);
   EXPECT_FALSE(Parser.parsingErrorsPresent(Stream));
}

TEST(CMDlineParser, DeclaringAfterParsingInstallsTheMetFlag)
{
   CMDlineParser Parser;
   parseWords(Parser, { "prog", "-q", "x" });
   Parser.addFlagWithArgument("q", "Q");
   COLstring Report;
   COLostream Stream(Report);
   EXPECT_FALSE(Parser.parsingErrorsPresent(Stream));
   EXPECT_TRUE(Parser.isFlagPresent("q"));
   // It took no value at parsing time.
   EXPECT_EQ("", text(Parser.flagArgument("q")));
   EXPECT_EQ(std::vector<std::string>{ "x" }, extras(Parser));
}

TEST(CMDlineParser, HideFlagCreatesNoFlag)
{
   CMDlineParser Parser;
   Parser.hideFlag("ghost");
   EXPECT_THROW(Parser.isFlagPresent("ghost"), COLerror);
}

TEST(CMDlineParser, NamesCompareExactly)
{
   CMDlineParser Parser;
   Parser.addFlagWithoutArgument("Name", "");
   parseWords(Parser, { "prog", "-name" });
   EXPECT_FALSE(Parser.isFlagPresent("Name"));
   EXPECT_TRUE(Parser.isFlagPresent("name"));
}

void expectError(const COLerror& Error, const std::string& Description, unsigned Line, unsigned Code,
                 const std::string& File)
{
   EXPECT_EQ(Description, Error.Description());
   EXPECT_EQ(Line, Error.line());
   EXPECT_EQ(Code, Error.code());
   EXPECT_EQ(File, text(Error.file()));
}

TEST(CMDlineParser, SecondParseIsRefused)
{
   CMDlineParser Parser;
   declare(Parser);
   parseWords(Parser, { "prog", "-a" });
   try
   {
      parseWords(Parser, { "prog", "x" });
      FAIL() << "no error";
   }
   catch (const COLerror& Error)
   {
      expectError(Error, "CMDlineParser::parseArgs() has been called more than once.", 0, 0x80000100u, "");
   }
   EXPECT_EQ(0u, Parser.countOfExtraArgument());
}

TEST(CMDlineParser, EmptyArgvFailsAndCountsAsParsed)
{
   CMDlineParser Parser;
   try
   {
      Parser.parseArgs(0, static_cast<const char**>(nullptr));
      FAIL() << "no error";
   }
   catch (const COLerror& Error)
   {
      expectError(Error, "Failed precondition: argc != 0", 245, 0x80000100u, "CMDlineParser.cpp");
   }
   const char* Argv[] = { "prog" };
   try
   {
      Parser.parseArgs(1, Argv);
      FAIL() << "no error";
   }
   catch (const COLerror& Error)
   {
      EXPECT_STREQ("CMDlineParser::parseArgs() has been called more than once.", Error.Description());
   }
}

TEST(CMDlineParser, ArgumentMissingKeepsTheFlagsMetBefore)
{
   CMDlineParser Parser;
   declare(Parser);
   try
   {
      parseWords(Parser, { "prog", "-a", "-value" });
      FAIL() << "no error";
   }
   catch (const COLerror& Error)
   {
      expectError(Error, "Argument missing", 287, 0x80000500u, "CMDlineParser.cpp");
   }
   EXPECT_TRUE(Parser.isFlagPresent("a"));
   EXPECT_TRUE(Parser.isFlagPresent("value"));
   EXPECT_EQ(0u, Parser.countOfExtraArgument());
}

TEST(CMDlineParser, QueriesOfUnknownNamesThrow)
{
   CMDlineParser Parser;
   declare(Parser);
   parseWords(Parser, { "prog" });
   const std::string Installed =
      "EXCEPTION: isFlagPresent was asked to check for the presence of flag --a which was not installed. "
      "A flag should be first installed using either addFlagWithArgument or addFlagWithoutArgument before it is "
      "checked for.";
   try
   {
      Parser.isFlagPresent("--a");
      FAIL() << "no error";
   }
   catch (const COLerror& Error)
   {
      expectError(Error, Installed, 403, 0x80000100u, "CMDlineParser.cpp");
   }
   try
   {
      Parser.flagArgument("nope");
      FAIL() << "no error";
   }
   catch (const COLerror& Error)
   {
      expectError(Error, "nope not defined.", 640, 0x80000100u, "CMDlineParser.cpp");
   }
   COLstring Value("kept");
   try
   {
      Parser.flagArgument("nope", Value);
      FAIL() << "no error";
   }
   catch (const COLerror& Error)
   {
      expectError(Error, "nope not defined.", 654, 0x80000100u, "CMDlineParser.cpp");
   }
   EXPECT_EQ("kept", text(Value));
}

TEST(CMDlineParser, ValuesArePassedThroughAsTheyAre)
{
   CMDlineParser Parser;
   declare(Parser);
   parseWords(Parser, { "prog", "-value", "%s%n %d", "%x" });
   EXPECT_EQ("%s%n %d", text(Parser.flagArgument("value")));
   EXPECT_EQ("%x", text(Parser.extraArgument(0u)));
}
} // namespace
