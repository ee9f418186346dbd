#include <gtest/gtest.h>

#include <string>

#include "COL/COLerror.h"
#include "COL/COLostream.h"
#include "COL/tests/CoreTestSupport.h"

namespace
{
std::string keys(const COLerror& Error)
{
   std::string Out;
   for (COLerrorParameterPlace Place = Error.firstParameter(); Place; Place = Error.nextParameter(Place))
      Out += text(Error.keyInPlace(Place)) + "=" + text(Error.parameterInPlace(Place)) + " ";
   return Out;
}

TEST(ErrorParameters, KeptInByteOrderOfTheirKeys)
{
   COLerror Error("text", 1u);
   Error.setParameter("b", "2");
   Error.setParameter("a", "1");
   Error.setParameter("B", "3");
   EXPECT_EQ(keys(Error), "B=3 a=1 b=2 ");
   Error.setParameter("a", "replaced");
   EXPECT_EQ(Error.CountOfParameter(), 3);
   EXPECT_EQ(keys(Error), "B=3 a=replaced b=2 ");
   EXPECT_EQ(text(Error.key(0)), "B");
   EXPECT_EQ(text(Error.key(2)), "b");
   EXPECT_TRUE(Error.hasParameter("B"));
   EXPECT_FALSE(Error.hasParameter("c"));
}

TEST(ErrorParameters, UnsignedValuesAreWrittenInDecimal)
{
   COLerror Error("text", 1u);
   Error.setParameter("n", 42u);
   Error.setParameter("max", 0xFFFFFFFFu);
   EXPECT_EQ(text(Error.parameter("n")), "42");
   EXPECT_EQ(text(Error.parameter("max")), "4294967295");
}

TEST(ErrorParameters, ReadingAnAbsentKeyAddsIt)
{
   COLerror Error("text", 1u);
   Error.setParameter("a", "1");
   EXPECT_TRUE(Error.parameter("z").isEmpty());
   EXPECT_EQ(Error.CountOfParameter(), 2);
   EXPECT_TRUE(Error.hasParameter("z"));
}

TEST(ErrorParameters, KeyIndexOutOfRangeIsADirectThrow)
{
   COLerror Two("text", 1u);
   Two.setParameter("a", "1");
   Two.setParameter("b", "2");
   COLerror None("text", 1u);
   struct Case
   {
      const COLerror* pError;
      int index;
      const char* description;
   } Cases[] = {
      { &Two, -1, "Invalid parameter index -1.  Should be no greater than 2" },
      { &Two, 2, "Invalid parameter index 2.  Should be no greater than 2" },
      { &Two, 5, "Invalid parameter index 5.  Should be no greater than 2" },
      { &None, 0, "Invalid parameter index 0.  Should be no greater than 0" },
   };
   for (const Case& c : Cases)
      EXPECT_CHECK_FAILS(c.pError->key(c.index), c.description, 0, "", 0x80000100u);
}

TEST(ErrorParameters, PlaceZeroFailsTheSortedListCheck)
{
   COLerror Error("text", 1u);
   EXPECT_EQ(Error.firstParameter(), 0u);
   EXPECT_CHECK_FAILS(Error.keyInPlace(0), "Failed precondition: Place != NULL", 169, "COLsortedList.h",
                      0x80000100u);
   EXPECT_CHECK_FAILS(Error.parameterInPlace(0), "Failed precondition: Place != NULL", 157, "COLsortedList.h",
                      0x80000100u);
   Error.setParameter("only", "1");
   EXPECT_EQ(Error.nextParameter(Error.firstParameter()), 0u);
}

TEST(ErrorParameters, PrintedAfterTheFixedLines)
{
   COLerror Error("boom", 12, "COLthing.cpp", 0x80000100u);
   Error.setParameter("path", "/tmp/x");
   Error.setParameter("Count", 3u);
   COLstring Out;
   COLostream Stream(Out);
   Stream.indent();
   Stream << Error;
   EXPECT_EQ(text(Out), "Error Code: 0x80000100\n   Description: boom\n   Line: 12\n   File: COLthing.cpp\n"
                        "   Count: 3\n   path: /tmp/x\n   ");
}

TEST(ErrorParameters, TakePartInEquality)
{
   COLerror a("text", 5u);
   COLerror b("text", 5u);
   a.setParameter("x", "1");
   a.setParameter("y", "2");
   b.setParameter("y", "2");
   b.setParameter("x", "1");
   EXPECT_TRUE(a == b) << "the same parameters set in another order";
   b.setParameter("y", "3");
   EXPECT_FALSE(a == b);
   b.setParameter("y", "2");
   b.setParameter("z", "");
   EXPECT_FALSE(a == b) << "one more parameter";
   EXPECT_FALSE(COLerror("text", 5u) == a);
}

TEST(ErrorParameters, CopiedWithTheErrorAndReplacedByAssignment)
{
   COLerror Original("text", 10, "a.cpp", 5);
   Original.setParameter("k", "v");
   Original.setParameter("a", "b");
   COLerror Copy(Original);
   EXPECT_EQ(keys(Copy), "a=b k=v ");
   COLerror Recoded(Original, 6);
   EXPECT_EQ(keys(Recoded), "a=b k=v ");
   Copy.setParameter("k", "changed");
   EXPECT_EQ(text(Original.parameter("k")), "v") << "copies hold their own parameters";

   COLerror Target("other", 1u);
   Target.setParameter("gone", "1");
   Target = Original;
   EXPECT_EQ(keys(Target), "a=b k=v ");
   EXPECT_TRUE(Target == Original);
   COLerror& Alias = Target;
   Target = Alias;
   EXPECT_EQ(keys(Target), "a=b k=v ") << "assigning an error to itself keeps its parameters";

   try
   {
      throw Original;
   }
   catch (const COLerror& Caught)
   {
      EXPECT_EQ(keys(Caught), "a=b k=v ");
   }
}
} // namespace
