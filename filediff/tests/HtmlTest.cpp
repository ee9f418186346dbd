#include <gtest/gtest.h>

#include <string>

#include "COL/COLostream.h"
#include "COL/COLstring.h"
#include "filediff/algo.h"

namespace
{
std::string str(const COLstring& s)
{
   return std::string(s.data(), s.size());
}

// Counts the writes it receives, to see the escape buffer handed on in pieces.
class CountingSink : public COLsink
{
public:
   unsigned write(const void* data, unsigned count) override
   {
      Text.append(static_cast<const char*>(data), count);
      ++Writes;
      return count;
   }
   std::string Text;
   int Writes = 0;
};

TEST(HtmlEscape, FiveCharactersBecomeEntities)
{
   EXPECT_EQ("&quot;&amp;&#59;&lt;&gt;'\r\n\t x", str(NWBhtmlEscapeCOLstring("\"&;<>'\r\n\t x")));
   COLstring out("kept:");
   NWBHtmlEscape("a<b", out);
   EXPECT_EQ("kept:a&lt;b", str(out));
}

TEST(HtmlEscape, LongTextGoesOutInPiecesWithoutLoss)
{
   const std::string ampersands(300, '&');
   CountingSink sink;
   SFIhtmlEscapeNoNewline(ampersands.data(), static_cast<int>(ampersands.size()), sink);
   ASSERT_EQ(1500u, sink.Text.size());
   EXPECT_EQ(std::string::npos, sink.Text.find("&amp&"));
   EXPECT_EQ(0u, sink.Text.rfind("&amp;", 0));
   // 50 entities fill the buffer to 250 characters before each hand-over.
   EXPECT_EQ(6, sink.Writes);
   CountingSink none;
   SFIhtmlEscapeNoNewline("", 0, none);
   EXPECT_EQ(0, none.Writes);
}

TEST(HtmlHighlight, PositionsCountEntitiesAsOneCharacter)
{
   const COLstring escaped = NWBhtmlEscapeCOLstring("a<b;c");
   ASSERT_EQ("a&lt;b&#59;c", str(escaped));
   EXPECT_EQ(0, htmlFindIndexAvoidingEscaped(escaped, 0));
   EXPECT_EQ(1, htmlFindIndexAvoidingEscaped(escaped, 1));
   EXPECT_EQ(5, htmlFindIndexAvoidingEscaped(escaped, 2));
   EXPECT_EQ(6, htmlFindIndexAvoidingEscaped(escaped, 3));
   EXPECT_EQ(11, htmlFindIndexAvoidingEscaped(escaped, 4));
   EXPECT_EQ(12, htmlFindIndexAvoidingEscaped(escaped, 5));

   struct SpanCase
   {
      int start;
      int count;
      const char* result;
   };
   const SpanCase cases[] = {
      {1, 2, "a<span class='highlight'>&lt;b</span>&#59;c"},
      {3, 2, "a&lt;b<span class='highlight'>&#59;c</span>"},
      {0, 5, "<span class='highlight'>a&lt;b&#59;c</span>"},
      {2, 0, "a&lt;b&#59;c"},
   };
   for (const SpanCase& c : cases)
   {
      COLstring line = escaped;
      htmlInsertHightlightSpan(&line, c.start, c.count);
      EXPECT_EQ(c.result, str(line)) << c.start << "," << c.count;
   }
}

TEST(HtmlCells, NumberAndCodeCells)
{
   COLstring text;
   COLostream os(text);
   htmlPrintLineNum(os, 12);
   htmlPrintLineNum(os, 0);
   htmlPrintCode(os, "a&amp;b", "");
   htmlPrintCode(os, "x", "ch");
   EXPECT_EQ("<td class='ln'>12</td><td class='ln'> </td><td>a&amp;b</td><td class='ch'>x</td>", str(text));
}

TEST(HtmlBinary, VerdictComparesLengthAndEveryByte)
{
   struct BinaryCase
   {
      COLstring data1;
      COLstring data2;
      bool same;
   };
   const BinaryCase cases[] = {
      {COLstring("a\0b", 3), COLstring("a\0b", 3), true},
      {COLstring("a\0b", 3), COLstring("a\0c", 3), false},
      {COLstring("a\0", 2), COLstring("a", 1), false},
      {COLstring(), COLstring(), true},
   };
   for (const BinaryCase& c : cases)
   {
      COLstring text;
      COLostream os(text);
      htmlPrintDiffBinary(os, c.data1, c.data2);
      EXPECT_EQ(std::string("<span id='summary'>Binary diff: ") +
                   (c.same ? "There are no differences." : "There are differences.") + "</span>\n",
                str(text));
   }
}
} // namespace

namespace
{
// A null counter ends the process with the file, line and parameter name on standard error.
TEST(HtmlSideBySideDeathTest, NullCounterIsAFatalAssertion)
{
   COLvector<Diff::Item> items;
   items.push_back(Diff::Item{0, 0, 1, 1});
   int added = 0;
   int deleted = 0;
   int changed = 0;
   EXPECT_DEATH(htmlPrintDiffSideBySide(items, "a\n", "b\n", nullptr, &deleted, &changed),
                "^algo\\.cpp:855 Assertion failed: pLinesAdded\n$");
   EXPECT_DEATH(htmlPrintDiffSideBySide(items, "a\n", "b\n", &added, nullptr, &changed),
                "^algo\\.cpp:856 Assertion failed: pLinesDeleted\n$");
   EXPECT_DEATH(htmlPrintDiffSideBySide(items, "a\n", "b\n", &added, &deleted, nullptr),
                "^algo\\.cpp:857 Assertion failed: pLinesChanged\n$");
}
} // namespace
