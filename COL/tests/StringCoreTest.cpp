#include <gtest/gtest.h>

#include "COL/COLstring.h"
#include "COL/tests/CoreTestSupport.h"

namespace
{
const unsigned Pre = 0x80000100u;

TEST(StringCore, CapacityGrowsByDoublingFromTheInlineStore)
{
   COLstring s;
   for (int i = 1; i <= 33; ++i)
   {
      s.append('x');
      int Expected = i < 16 ? 16 : (i < 32 ? 32 : 64);
      EXPECT_EQ(s.getCapacity(), Expected) << "after " << i << " characters";
   }
   EXPECT_EQ(s.size(), 33u);
}

TEST(StringCore, CopiesSizeHeapBlocksToTheText)
{
   COLstring Forty(std::string(40, 'a').c_str());
   EXPECT_EQ(Forty.getCapacity(), 41);
   COLstring Copy(Forty);
   EXPECT_EQ(Copy.getCapacity(), 41);

   COLstring Twenty(std::string(20, 'b').c_str());
   COLstring Fresh;
   Fresh = Twenty;
   EXPECT_EQ(Fresh.getCapacity(), 32);
   EXPECT_EQ(text(Fresh), std::string(20, 'b'));
}

TEST(StringCore, AppendingAndAssigningFromItself)
{
   COLstring s("abcdef");
   s.append(s.c_str(), 1, 3);
   EXPECT_EQ(text(s), "abcdefbcd");

   // The same when the block has to move.
   COLstring Long("abcdefghijklmno");
   Long.append(Long.c_str(), 1, 3);
   EXPECT_EQ(text(Long), "abcdefghijklmnobcd");

   COLstring t("abcdef");
   t = t.c_str() + 2;
   EXPECT_EQ(text(t), "cdef");
}

TEST(StringCore, FillAndCharacterConstructorsCountTheNulCharacter)
{
   EXPECT_EQ(COLstring(0u, 'x').size(), 0u);
   COLstring Zeros(3u, '\0');
   EXPECT_EQ(Zeros.size(), 3u);
   EXPECT_STREQ(Zeros.c_str(), "");
   EXPECT_EQ(COLstring('\0').size(), 0u);
   COLstring ab("ab");
   ab.append('\0');
   EXPECT_EQ(ab.size(), 3u);
   EXPECT_EQ(text(COLstring(4u, 'z')), "zzzz");
}

TEST(StringCore, SubStrings)
{
   COLstring Hello("hello");
   struct Case
   {
      unsigned Start, Count;
      const char* Expected;
   } Cases[] = {
      { 2, 0xFFFFFFFFu, "llo" }, { 5, 1, "" },  { 9, 1, "" },
      { 0, 99, "hello" },        { 1, 2, "el" }, { 2, 0xFFFFFFFEu, "llo" }, // a huge count must not wrap
   };
   for (const Case& c : Cases)
   {
      EXPECT_EQ(text(COLstring(Hello, c.Start, c.Count)), c.Expected) << c.Start << "," << c.Count;
   }
   struct CCase
   {
      unsigned Start, Count;
      const char* Expected;
   } CCases[] = { { 5, 1, "" }, { 1, 2, "el" }, { 2, 0xFFFFFFFFu, "llo" }, { 2, 0xFFFFFFFEu, "llo" } };
   for (const CCase& c : CCases)
   {
      EXPECT_EQ(text(COLstring("hello", c.Start, c.Count)), c.Expected) << c.Start << "," << c.Count;
   }
   EXPECT_TRUE(COLstring(static_cast<const char*>(nullptr), 0u, 3u).isEmpty());
   EXPECT_TRUE(COLstring(COLstring(), 0u, 3u).isEmpty());
}

TEST(StringCore, FailedChecksNameTheStringUnit)
{
   COLstring Hello("hello");
   const char* Null = nullptr;
   EXPECT_CHECK_FAILS((void)COLstring("hello", 6u, 1u), "Failed precondition: StartIndex <= SourceLength", 477,
                      "COLstring.cpp", Pre);
   EXPECT_CHECK_FAILS(Hello[5], "Failed precondition: CharIndex < m_Str.length()", 345, "COLstring.cpp", Pre);
   EXPECT_CHECK_FAILS(Hello += Null, "Failed precondition: SourceString != NULL", 595, "COLstring.cpp", Pre);
   EXPECT_CHECK_FAILS(Hello + Null, "Failed precondition: SourceString != NULL", 595, "COLstring.cpp", Pre);
   EXPECT_CHECK_FAILS(Hello.compare(Null), "Failed precondition: NULL != ComparisonString", 842, "COLstring.cpp",
                      Pre);
   EXPECT_CHECK_FAILS((void)(Hello == Null), "Failed precondition: NULL != ComparisonString", 842,
                      "COLstring.cpp", Pre);
   EXPECT_CHECK_FAILS(Hello.setSize(static_cast<unsigned>(Hello.getCapacity())),
                      "Failed precondition: NewSize < m_Str.getCapacity()", 634, "COLstring.cpp", Pre);
   EXPECT_CHECK_FAILS((void)COLstring(0x7FFFFFFFu, 'a'), "Failed precondition: m_Str.getCapacity() >= InitialSize", 494,
                      "COLstring.cpp", Pre);
   EXPECT_EQ(text(Hello), "hello") << "a failed check leaves the string unchanged";
   EXPECT_EQ(text(Null + Hello), "hello");
}

TEST(StringCore, SetSizeAndConcatenation)
{
   COLstring s("abc");
   int Capacity = s.getCapacity();
   s.setSize(0);
   EXPECT_TRUE(s.isEmpty());
   EXPECT_EQ(s.getCapacity(), Capacity);

   EXPECT_EQ(text(COLstring("ab") + 'c'), "abc");
   EXPECT_EQ(text('c' + COLstring("ab")), "cab");
   EXPECT_EQ(text('\0' + COLstring("ab")), "ab");
   EXPECT_EQ(text(COLstring("ab") + COLstring("cd")), "abcd");
   COLstring WithNul("ab");
   WithNul += COL_LITERAL("c\0d");
   EXPECT_EQ(WithNul.size(), 5u);
}

TEST(StringCore, WriteKeepsNulBytesAndRefusesTextsPastTheLengthLimit)
{
   COLstring s;
   EXPECT_EQ(s.write("a\0b", 3), 3u);
   EXPECT_EQ(text(s), std::string("a\0b", 3));

   COLerror Error = expectCOLerror([&] { s.write("x", 0x80000000u); });
   EXPECT_EQ(Error.code(), 0x80000500u);
   EXPECT_EQ(text(s), std::string("a\0b", 3));
}

TEST(StrStore, NumberTextStripAndSubstr)
{
   EXPECT_STREQ((Str("x") + 3.0).c_str(), "x3");
   EXPECT_STREQ((Str("x") + 0.5).c_str(), "x0.500000");
   EXPECT_STREQ((Str("x") + 1e12).c_str(), "x1000000000000.000000");
   EXPECT_STREQ((Str("x") + -7).c_str(), "x-7");
   EXPECT_STREQ((2.5 + Str("x")).c_str(), "2.500000x");

   Str Banana("banana");
   Banana.strip('a');
   EXPECT_STREQ(Banana.c_str(), "bnn");
   EXPECT_EQ(Banana.length(), 3);

   Str Hello("hello");
   EXPECT_STREQ(Hello.substr(-2, 3).c_str(), "hel");
   EXPECT_STREQ(Hello.substr(3, 9).c_str(), "lo");
   EXPECT_STREQ(Hello.substr(5).c_str(), "");
   EXPECT_STREQ(Hello.substr(1, 0x7FFFFFFF).c_str(), "ello");
}

TEST(StrStore, HeapHandOverKeepsATerminator)
{
   Str s("abc");
   char* pBlock = new char[32];
   std::memcpy(pBlock, "0123456789", 10);
   EXPECT_TRUE(s.setHeap(pBlock, 32, 5));
   EXPECT_STREQ(s.c_str(), "01234");
   char* pBack = s.releaseHeap();
   EXPECT_EQ(pBack, pBlock);
   EXPECT_TRUE(s.isSmall());
   delete[] pBack;

   char Small[8] = { 'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h' };
   EXPECT_FALSE(s.setHeap(Small, 8, 20));
   EXPECT_EQ(s.length(), 7);
   EXPECT_STREQ(s.c_str(), "abcdefg");
}

TEST(StrStore, SwapExchangesInlineAndHeapStores)
{
   Str a("short");
   Str b("a text that lives on the heap");
   a.swap(b);
   EXPECT_STREQ(a.c_str(), "a text that lives on the heap");
   EXPECT_STREQ(b.c_str(), "short");
   a.swap(a);
   EXPECT_STREQ(a.c_str(), "a text that lives on the heap");
}
}
