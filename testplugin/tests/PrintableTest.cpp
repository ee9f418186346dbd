#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "COL/COLerror.h"
#include "COL/COLostream.h"
#include "testplugin/FMTlineFeedConvert.h"

namespace
{
std::string printable(const std::string& message, const std::string& newLine, unsigned maxLength = 0xFFFFFFFFu)
{
   const COLstring result = FMTmakeMessagePrintable(COLstring(message.data(), static_cast<int>(message.size())),
                                                    COLstring(newLine.data(), static_cast<int>(newLine.size())),
                                                    maxLength);
   return std::string(result.c_str(), result.size());
}

struct Case
{
   const char* name;
   std::string message;
   std::string newLine;
   std::string expected;
};
} // namespace

TEST(Printable, LineBreaks)
{
   const Case cases[] = {
      {"no breaks", "MSH|^~\\&|A", "\n", "MSH|^~\\&|A"},
      {"empty", "", "\n", ""},
      {"segments", "A\rB\r", "\n", "A\nB\n"},
      {"crlf is two breaks", "A\r\nB", "\n", "A\n\nB"},
      {"crlf newline kept", "A\r\nB", "\r\n", "A\r\nB"},
      {"lone cr and lf with crlf newline", "A\rB\nC", "\r\n", "A\r\nB\r\nC"},
      {"lf cr with crlf newline", "A\n\rB", "\r\n", "A\r\n\r\nB"},
      {"empty newline removes", "A\r\nB\rC\n", "", "ABC"},
      {"other newline", "A\rB<br>C", "<br>", "A<br>B<br>C"},
      {"only breaks", "\r\r\n\n", "\n", "\n\n\n\n"},
      // Bytes from 0x80 to 0xFE are text, never breaks, and keep their order.
      {"high bytes", "\x80\x81\r\xfe", "\n", "\x80\x81\n\xfe"},
      {"single high byte", "\xc3", "\n", "\xc3"},
      {"high byte newline", "A\x81\x81" "B\r", "\x81\x81", "A\x81\x81" "B\x81\x81"},
   };
   for (const Case& c : cases)
      EXPECT_EQ(c.expected, printable(c.message, c.newLine)) << c.name;
}

TEST(Printable, EveryHighByteSurvives)
{
   // A message holding every byte from 1 to 255 keeps all of them but the two breaks.
   std::string message;
   std::string expected;
   for (int b = 1; b < 256; ++b)
   {
      message += static_cast<char>(b);
      expected += (b == '\r' || b == '\n') ? std::string("\n") : std::string(1, static_cast<char>(b));
   }
   for (int i = 0; i < 50; ++i)
      ASSERT_EQ(expected, printable(message, "\n"));
}

TEST(Printable, LeavesTheRandomGeneratorAlone)
{
   std::srand(5);
   const int expected = std::rand();
   std::srand(5);
   printable("A\rB", "\n");
   EXPECT_EQ(expected, std::rand());
}

TEST(Printable, Truncation)
{
   const std::string ten = "0123\r56789";
   EXPECT_EQ("012<message output is truncated to 3 bytes from original length of 10 bytes>\n",
             printable(ten, "\n", 3));
   EXPECT_EQ("0123\r\n<message output is truncated to 5 bytes from original length of 10 bytes>\r\n",
             printable(ten, "\r\n", 5));
   EXPECT_EQ("<message output is truncated to 0 bytes from original length of 10 bytes>\n", printable(ten, "\n", 0));
   EXPECT_EQ("0123\n56789", printable(ten, "\n", 10));
   EXPECT_EQ("0123\n56789", printable(ten, "\n", 11));
   EXPECT_EQ("", printable("", "\n", 0));
   // A cut through a CR LF pair leaves the CR, which becomes a break of its own.
   EXPECT_EQ("A\n<message output is truncated to 2 bytes from original length of 4 bytes>\n",
             printable("A\r\nB", "\n", 2));
}

TEST(Printable, StreamOutput)
{
   const char text[] = "A\rB";
   FMTlineFeedConvert convert(text, "\r\n");
   FMTlineFeedConvert copy(convert);
   COLstring out;
   COLostream os(out);
   os << copy << "|" << FMTlineFeedConvert(NULL, "\n");
   EXPECT_STREQ("A\r\nB|", out.c_str());
}
