#include <gtest/gtest.h>

#include <clocale>
#include <cstring>
#include <string>

#include "COL/COLsimpleBuffer.h"
#include "COL/COLstring.h"
#include "COL/tests/CoreTestSupport.h"

namespace
{
const unsigned Pre = 0x80000100u;
const unsigned Runtime = 0x80000500u;
const unsigned npos = COLstring::npos;

TEST(StringSearch, ForwardAndBackward)
{
   COLstring s("abcabc");
   COLstring bc("bc");
   EXPECT_EQ(s.find(bc, 0), 1u);
   EXPECT_EQ(s.find(bc, 2), 4u);
   EXPECT_EQ(s.find(bc, 5), npos);
   EXPECT_EQ(s.find(bc, 7), npos);
   EXPECT_EQ(s.rfind(bc, 3), 1u);
   EXPECT_EQ(s.rfind(bc), 4u);
   EXPECT_EQ(s.rfind(bc, 0), npos);
   // The match may begin at start and reach past it.
   EXPECT_EQ(s.rfind(bc, 4), 4u);
   EXPECT_EQ(s.rfind(COLstring("abcabcabc")), npos);
   EXPECT_EQ(COLstring().rfind(bc), npos);
}

TEST(StringSearch, EmptyNeedlesAndStartsPastTheEnd)
{
   COLstring s("abcabc");
   EXPECT_EQ(s.find(COLstring(), 0), npos);
   EXPECT_EQ(s.rfind(COLstring(), 3), npos);
   EXPECT_EQ(s.find_index("", 3), 3u);
   EXPECT_EQ(s.find_index("", 6), 6u);
   EXPECT_EQ(s.find_index("", 7), npos);
   EXPECT_EQ(s.rfind_index("", 3), npos);
}

TEST(StringSearch, Characters)
{
   COLstring s("a.b.c");
   EXPECT_EQ(s.find('.', 0), 1u);
   EXPECT_EQ(s.find_index('.', 2), 3u);
   EXPECT_EQ(s.find_index('x', 0), npos);
   EXPECT_EQ(s.find_index('\0', 0), 5u); // the terminator
   EXPECT_EQ(s.find_index('a', 6), npos);
}

TEST(StringSearch, FindLastOfExaminesPositionZeroButNeverTheTerminator)
{
   COLstring s("a-b_c");
   COLstring Set("-_");
   struct Case
   {
      const char* Text;
      const char* Set;
      unsigned Start;
      unsigned Expected;
   } Cases[] = {
      { "a-b_c", "-_", npos, 3 },  // from the last character
      { "a-b_c", "-_", 5, 3 },     // start at the length: the terminator is not examined
      { "a-b_c", "-_", 2, 1 },
      { "a-b_c", "a", 4, 0 },      // position 0 is examined
      { "a-b_c", "a", 0, 0 },      // even as the start
      { "a-b_c", "xyz", npos, npos },
      { "a-b_c", "", 5, npos },
      { "", "-", 0, npos },
   };
   for (const Case& c : Cases)
      EXPECT_EQ(COLstring(c.Text).find_last_of(COLstring(c.Set), c.Start), c.Expected)
         << c.Text << " / " << c.Set << " from " << c.Start;
}

TEST(StringSearch, IsWhitespace)
{
   EXPECT_TRUE(COLstring().isWhitespace());
   EXPECT_TRUE(COLstring(" \t\r\n").isWhitespace());
   EXPECT_FALSE(COLstring(" x ").isWhitespace());
   EXPECT_FALSE(COLstring("\v").isWhitespace());
}

TEST(StringEdit, ReplaceAndRemove)
{
   COLstring XYZ("XYZ");
   struct Case
   {
      unsigned Pos, Count, SourceStart, SourceCount;
      const char* Expected;
   } Cases[] = {
      { 1, 2, 0, npos, "aXYZd" },
      { 1, npos, 0, npos, "aXYZ" },
      { 5, 1, 0, npos, "abcd" },  // pos past the length
      { 4, 0, 0, npos, "abcdXYZ" },
      { 1, 0, 1, 1, "aYbcd" },    // count 0 inserts
      { 1, 1, 2, 99, "aZcd" },    // source part clamped to the source
      { 1, 1, 3, 1, "acd" },      // source start at its end: nothing from it
      { 0, 99, 0, 2, "XY" },
   };
   for (const Case& c : Cases)
   {
      COLstring s("abcd");
      s.replace(c.Pos, c.Count, XYZ, c.SourceStart, c.SourceCount);
      EXPECT_EQ(text(s), c.Expected) << c.Pos << "," << c.Count << "," << c.SourceStart << "," << c.SourceCount;
   }

   COLstring Self("abcd");
   Self.replace(1, 1, Self, 0, npos);
   EXPECT_EQ(text(Self), "aabcdcd");

   COLstring r("abcd");
   EXPECT_EQ(text(r.remove(1, 2)), "ad");
   EXPECT_EQ(text(COLstring("abcd").remove(2, npos)), "ab");
   EXPECT_EQ(text(COLstring("abcd").remove(2, 9)), "ab");
   EXPECT_EQ(text(COLstring("abcd").remove(4, 1)), "abcd");
   EXPECT_EQ(text(COLstring("abcd").remove(5, 1)), "abcd");
   EXPECT_EQ(text(COLstring("abcd").remove(0, 0)), "abcd");
}

TEST(StringEdit, InsertAndPrependNeverReadPastTheSourceText)
{
   // The source holds "xy", then its terminator, then bytes that must not be taken.
   const char Source[] = { 'x', 'y', '\0', 'Q', 'Q', '\0' };
   struct Case
   {
      unsigned Pos, Start, Count;
      const char* Expected;
   } Cases[] = {
      { 1, 0, npos, "axybc" },
      { 1, 0, 1, "axbc" },
      { 1, 0, 5, "axybc" },   // count clamped at the terminator
      { 1, 1, 5, "aybc" },
      { 1, 4, 1, "abc" },     // start past the terminator: nothing
      { 1, npos, 1, "abc" },  // npos as a start lies past it too
      { 9, 0, npos, "abcxy" }, // pos past the length inserts at the end
      { 0, 0, npos, "xyabc" },
   };
   for (const Case& c : Cases)
   {
      COLstring s("abc");
      s.insert(c.Pos, Source, c.Start, c.Count);
      EXPECT_EQ(text(s), c.Expected) << c.Pos << "," << c.Start << "," << c.Count;
   }
   COLstring s("abc");
   EXPECT_EQ(text(s.insert(1, nullptr, 0, 1)), "abc");

   // An empty string becomes the sub-string, with its start check.
   COLstring Empty;
   EXPECT_EQ(text(Empty.insert(3, "hello", 1, 2)), "el");
   COLstring Empty2;
   EXPECT_CHECK_FAILS(Empty2.insert(0, "hello", 6, 1), "Failed precondition: StartIndex <= SourceLength", 477,
                      "COLstring.cpp", Pre);

   struct PrependCase
   {
      unsigned Start, Count;
      const char* Expected;
   } Prepends[] = {
      { npos, 1, "xyabc" }, // start npos: the whole text
      { 0, npos, "xyabc" },
      { 1, npos, "yabc" },
      { 0, 1, "xabc" },
      { 0, 9, "xyabc" },
      { 4, 1, "abc" },
   };
   for (const PrependCase& c : Prepends)
   {
      COLstring p("abc");
      p.prepend(Source, c.Start, c.Count);
      EXPECT_EQ(text(p), c.Expected) << c.Start << "," << c.Count;
   }
   COLstring p("abc");
   EXPECT_EQ(text(p.prepend(nullptr, 0, 1)), "abc");
}

TEST(StringEdit, CharacterEdits)
{
   COLstring s("a.b.c");
   EXPECT_EQ(text(s.subChar('.', '/')), "a/b/c");
   COLstring Banana("banana");
   EXPECT_EQ(text(Banana.stripAll('a')), "bnn");
   EXPECT_EQ(Banana.size(), 3u);

   COLstring Mixed("Ab1\xE9z");
   EXPECT_EQ(text(COLupperCase(Mixed)), "AB1\xE9Z");
   EXPECT_EQ(text(COLlowerCase(Mixed)), "ab1\xE9z");
   EXPECT_EQ(text(Mixed), "Ab1\xE9z"); // the free forms copy
   Mixed.toUpperCase();
   EXPECT_EQ(text(Mixed), "AB1\xE9Z");
}

TEST(StringEdit, Strip)
{
   struct Case
   {
      const char* Text;
      COLstring::StripType Type;
      char c;
      const char* Expected;
   } Cases[] = {
      { "--name", COLstring::STRIP_LEADING, '-', "name" },
      { "---", COLstring::STRIP_LEADING, '-', "" },
      { "---", COLstring::STRIP_TRAILING, '-', "" },
      { "  a b  ", COLstring::STRIP_BOTH, ' ', "a b" },
      { "xax", COLstring::STRIP_TRAILING, 'x', "xa" },
      { "xax", COLstring::STRIP_LEADING, 'x', "ax" },
      { "", COLstring::STRIP_BOTH, 'x', "" },
   };
   for (const Case& c : Cases)
      EXPECT_EQ(text(COLstring(c.Text).strip(c.Type, c.c)), c.Expected) << c.Text << " " << c.Type;
   EXPECT_EQ(COLstring::STRIP_LEADING, 1);
   EXPECT_EQ(COLstring::STRIP_TRAILING, 2);
   EXPECT_EQ(COLstring::STRIP_BOTH, 3);
}

TEST(StringEdit, Substrreplace)
{
   struct Case
   {
      const char* Text;
      const char* From;
      const char* To;
      unsigned Count;
      const char* Expected;
   } Cases[] = {
      { "aaaa", "aa", "b", 2, "bb" },
      { "aaa", "aa", "b", 1, "ba" },
      { "a\nb\nc\n", "\n", "\r\n", 3, "a\r\nb\r\nc\r\n" },
      { "abc", "", "x", 0, "abc" },
      { "abc", "x", "y", 0, "abc" },
      { "a&b&", "&", "&amp;", 2, "a&amp;b&amp;" },
      { "xaxbx", "x", "", 3, "ab" },
   };
   for (const Case& c : Cases)
   {
      COLstring s(c.Text);
      EXPECT_EQ(s.substrreplace(COLstring(c.From), COLstring(c.To)), c.Count) << c.Text;
      EXPECT_EQ(text(s), c.Expected) << c.Text;
   }
}

TEST(StringSplit, SplitRsplitAndSplitAtIndex)
{
   COLstring Left("old"), Right("old");
   EXPECT_TRUE(COLstring("key=value").split(Left, Right, "="));
   EXPECT_EQ(text(Left), "key");
   EXPECT_EQ(text(Right), "value");
   EXPECT_FALSE(COLstring("novalue").split(Left, Right, "="));
   EXPECT_EQ(text(Left), "novalue");
   EXPECT_EQ(text(Right), "");
   EXPECT_TRUE(COLstring("a::b::c").split(Left, Right, "::"));
   EXPECT_EQ(text(Right), "b::c");

   EXPECT_TRUE(COLstring("a.b.c").rsplit(Left, Right, "."));
   EXPECT_EQ(text(Left), "a.b");
   EXPECT_EQ(text(Right), "c");
   EXPECT_FALSE(COLstring("abc").rsplit(Left, Right, "."));
   EXPECT_EQ(text(Left), "");
   EXPECT_EQ(text(Right), "abc");
   EXPECT_TRUE(COLstring("report.").rsplit(Left, Right, "."));
   EXPECT_EQ(text(Left), "report");
   EXPECT_EQ(text(Right), "");

   struct Case
   {
      unsigned i;
      const char* Left;
      const char* Right;
   } Cases[] = { { 5, "hello", "" }, { 6, "hello", "" }, { 0, "", "hello" }, { 2, "he", "llo" } };
   for (const Case& c : Cases)
   {
      COLstring("hello").splitAtIndex(Left, Right, c.i);
      EXPECT_EQ(text(Left), c.Left) << c.i;
      EXPECT_EQ(text(Right), c.Right) << c.i;
   }
}

TEST(StringSplit, EmptyDelimiterCountsAsNoOccurrence)
{
   COLstring Left, Right;
   EXPECT_FALSE(COLstring("abc").rsplit(Left, Right, ""));
   EXPECT_EQ(text(Left), "");
   EXPECT_EQ(text(Right), "abc");
   EXPECT_FALSE(COLstring("abc").split(Left, Right, ""));
   EXPECT_EQ(text(Left), "abc");
   EXPECT_EQ(text(Right), "");
}

TEST(StringSplit, ResultsMayBeTheStringItself)
{
   COLstring s("key=value"), Right;
   EXPECT_TRUE(s.split(s, Right, "="));
   EXPECT_EQ(text(s), "key");
   EXPECT_EQ(text(Right), "value");

   COLstring t("a.b.c"), Left;
   EXPECT_TRUE(t.rsplit(Left, t, "."));
   EXPECT_EQ(text(Left), "a.b");
   EXPECT_EQ(text(t), "c");
}

TEST(StringNumbers, NumberTexts)
{
   EXPECT_EQ(text(COLintToString(-5)), "-5");
   EXPECT_EQ(text(COLintToString(-2147483647 - 1)), "-2147483648");
   EXPECT_EQ(text(COLint32ToString(2147483647)), "2147483647");
   EXPECT_EQ(text(COLuint32ToString(0xFFFFFFFFu)), "4294967295");
   EXPECT_EQ(text(COLint64ToString(-9223372036854775807LL - 1)), "-9223372036854775808");
   EXPECT_EQ(text(COLuint64ToString(18446744073709551615ULL)), "18446744073709551615");
}

TEST(StringFree, StripWhiteSpace)
{
   COLstring s("\tx ");
   EXPECT_EQ(text(COLstripWhiteSpace(s, true, true)), "x");
   EXPECT_EQ(text(COLstripWhiteSpace(s, true, false)), "x ");
   EXPECT_EQ(text(COLstripWhiteSpace(s, false, true)), "\tx");
   EXPECT_EQ(text(COLstripWhiteSpace(COLstring(" \v\f\r\n"), true, true)), "");
   // Bytes from 0x80 on are not white space (and are safe to test).
   EXPECT_EQ(text(COLstripWhiteSpace(COLstring("\xA0x\xA0"), true, true)), "\xA0x\xA0");
}

TEST(StringFree, Prefixes)
{
   EXPECT_TRUE(COLstringHasPrefix(COLstring("abc"), COLstring("ab")));
   EXPECT_TRUE(COLstringHasPrefix(COLstring("abc"), COLstring()));
   EXPECT_FALSE(COLstringHasPrefix(COLstring("abc"), COLstring("b")));
   EXPECT_FALSE(COLstringHasPrefix(COLstring("ab"), COLstring("abc")));

   EXPECT_EQ(text(COLstringCutPrefix(COLstring("abc"), COLstring("ab"))), "c");
   EXPECT_EQ(text(COLstringCutPrefix(COLstring("abc"), COLstring("abc"))), "");
   const char* Expected =
      "Failed precondition: String.size() >= Prefix.size() && String.substr(0, Prefix.size()) == Prefix";
   EXPECT_CHECK_FAILS(COLstringCutPrefix(COLstring("abc"), COLstring("b")), Expected, 1356, "COLstring.cpp", Pre);
   EXPECT_CHECK_FAILS(COLstringCutPrefix(COLstring("ab"), COLstring("abc")), Expected, 1356, "COLstring.cpp", Pre);
}

// Runs a test body in a locale and restores the previous one.
class LocaleScope
{
public:
   explicit LocaleScope(const char* Name) : Saved(std::setlocale(LC_ALL, nullptr)), Ok(std::setlocale(LC_ALL, Name)) {}
   ~LocaleScope() { std::setlocale(LC_ALL, Saved.c_str()); }
   bool ok() const { return Ok; }

private:
   std::string Saved;
   bool Ok;
};

TEST(StringWide, ConvertsBothWays)
{
   LocaleScope Utf8("C.UTF-8");
   if (!Utf8.ok())
      GTEST_SKIP() << "no UTF-8 locale";

   COLstring s(L"ab\u00e9");
   EXPECT_EQ(text(s), "ab\xC3\xA9");
   COLstring t("old text");
   t = L"x\u00e9";
   EXPECT_EQ(text(t), "x\xC3\xA9");
   EXPECT_EQ(t.c_str()[t.size()], '\0');

   COLsimpleBuffer Out(3);
   EXPECT_EQ(COLstring::toWideCharacter("ab\xC3\xA9", Out), 3);
   ASSERT_EQ(Out.size(), 4 * sizeof(wchar_t));
   const wchar_t* pWide = reinterpret_cast<const wchar_t*>(Out.data());
   EXPECT_EQ(std::wstring(pWide), L"ab\u00e9");
   EXPECT_EQ(pWide[3], L'\0');
}

TEST(StringWide, NullsAndEmptyTexts)
{
   EXPECT_TRUE(COLstring(static_cast<const wchar_t*>(nullptr)).isEmpty());
   EXPECT_TRUE(COLstring(L"").isEmpty());
   COLstring s("abc");
   s = static_cast<const wchar_t*>(nullptr);
   EXPECT_TRUE(s.isEmpty());
   COLstring n(nullptr);
   EXPECT_TRUE(n.isEmpty());

   COLsimpleBuffer Out(5);
   EXPECT_EQ(COLstring::toWideCharacter(nullptr, Out), 0);
   EXPECT_EQ(Out.size(), 5u); // left alone
   EXPECT_EQ(COLstring::toWideCharacter("", Out), 0);
   EXPECT_EQ(Out.size(), sizeof(wchar_t));
}

TEST(StringWide, FailedConversionsInTheCLocale)
{
   LocaleScope Plain("C");
   // Characters from 0x80 on have no form in the C locale.
   EXPECT_CHECK_FAILS(COLstring(L"ab\u00e9"), "Failed precondition: newCount < m_Str.getCapacity()", 528,
                      "COLstring.cpp", Pre);

   COLstring s("kept");
   EXPECT_CHECK_FAILS(s = L"ab\u00e9",
                      "Unable to convert wide char string to multibyte string, locale may be incorrect.", 549,
                      "COLstring.cpp", Runtime);
   EXPECT_EQ(text(s), "kept");

   COLsimpleBuffer Out(2);
   EXPECT_CHECK_FAILS(COLstring::toWideCharacter("ab\xE9", Out),
                      "Unable to convert multibyte string to wide character, locale may be incorrect: ab\xE9", 578,
                      "COLstring.cpp", Runtime);
   EXPECT_EQ(Out.size(), 2u);
}
} // namespace
