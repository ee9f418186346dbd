#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <string>

#include "COL/COLassert.h"
#include "COL/COLostream.h"
#include "COL/COLreference.h"
#include "COL/tests/CoreTestSupport.h"

namespace
{
std::string printed(const COLerror& Error, COLostream::ENumberBase Base = COLostream::Decimal)
{
   COLstring Out;
   COLostream Stream(Out);
   Stream.setNumberBase(Base);
   Stream << Error;
   EXPECT_EQ(Stream.numberBase(), COLostream::Decimal) << "printOn leaves the stream in decimal";
   return text(Out);
}

TEST(Error, PrintOnWritesFileAndLineOnlyWhenThereIsAFile)
{
   COLerror WithFile("Failed precondition: CharIndex < m_Str.length()", 345, "COLstring.cpp", 0x80000100u);
   EXPECT_EQ(printed(WithFile, COLostream::Hexadecimal),
             "Error Code: 0x80000100\nDescription: Failed precondition: CharIndex < m_Str.length()\n"
             "Line: 345\nFile: COLstring.cpp\n");
   COLerror Plain("boom", 0x1Fu);
   EXPECT_EQ(printed(Plain), "Error Code: 0x1F\nDescription: boom\n");
}

TEST(Error, CopiesAndComparison)
{
   COLerror a("text", 10, "a.cpp", 5);
   COLerror b("text", 20, "b.cpp", 5);
   EXPECT_TRUE(a == b) << "file and line are not compared";
   COLerror c(a, 6);
   EXPECT_EQ(c.code(), 6u);
   EXPECT_FALSE(a == c);
   EXPECT_EQ(text(c.file()), "a.cpp");
   EXPECT_EQ(c.line(), 10u);
   c = b;
   EXPECT_EQ(text(c.file()), "b.cpp");
   EXPECT_EQ(c.code(), 5u);
   c.setDescription("other");
   c.setCode(7);
   EXPECT_STREQ(c.Description(), "other");
   EXPECT_EQ(c.Code(), 7u);
   EXPECT_STREQ(COLerror("", 1u).Description(), "");
}

COLstring SeenByCallback;
void recordingCallback(COLostream& Stream)
{
   // The stream is laid over the message string, which already holds the whole text.
   SeenByCallback = *static_cast<COLstring*>(Stream.sink());
}

struct CallbackGuard
{
   CallbackGuard() { COLassertSettings::setCallback(recordingCallback); }
   ~CallbackGuard() { COLassertSettings::setCallback(COLassertDefaultCallback); }
};

TEST(Checks, CallbackSeesTheFullMessageBeforeTheThrow)
{
   CallbackGuard Guard;
   int Value = 3;
   const int* pValue = &Value;
   EXPECT_CHECK_FAILS(COL_PRE(pValue == NULL, 12), "Failed precondition: pValue == NULL", 12,
                      "ErrorAndCheckTest.cpp", 0x80000100u);
   EXPECT_EQ(text(SeenByCallback), "Failed precondition: pValue == NULL");
   EXPECT_CHECK_FAILS(COL_POST(Value > 4, 13), "Failed postcondition:Value > 4", 13, "ErrorAndCheckTest.cpp",
                      0x80000101u);
   EXPECT_CHECK_FAILS(COL_PRE_MSG(Value == 0, 73, "Out of memory."),
                      "Failed precondition: Value == 0, Out of memory.", 73, "ErrorAndCheckTest.cpp", 0x80000100u);
   EXPECT_CHECK_FAILS(COL_PRE_IN("..//COL/COLvector.h", Value < 0, 174), "Failed precondition: Value < 0", 174,
                      "..//COL/COLvector.h", 0x80000100u);
   EXPECT_NO_THROW(COL_PRE(Value == 3, 1));
}

TEST(ChecksDeathTest, AbortOnAssertEndsTheProcessBeforeTheCallback)
{
   EXPECT_DEATH(
      {
         COLassertSettings::setAbortOnAssert(true);
         COLassertSettings::setCallback([](COLostream&) { std::fputs("callback", stderr); });
         COL_PRE(1 == 2, 5);
      },
      "^$");
}

TEST(ChecksDeathTest, FatalAssertionWritesOneLineAndAborts)
{
   EXPECT_DEATH(COL_ASSERT_IN("..//COL/COLownerPtr.h", nullptr != nullptr, 117),
                "^\\.\\.//COL/COLownerPtr\\.h:117 Assertion failed: nullptr != nullptr\n$");
}

TEST(ChecksDeathTest, ExitConditionPromptsOnStandardOutputAndExitsWithOne)
{
   const std::string Path = ::testing::TempDir() + "exit_condition_" + std::to_string(::getpid()) + ".txt";
   EXPECT_EXIT(
      {
         // The prompt waits for one character: give it an empty input.
         std::freopen("/dev/null", "r", stdin);
         std::freopen(Path.c_str(), "w", stdout);
         COLexitCondition("Count > 0", "Queue.cpp", 42, "queue drained");
      },
      ::testing::ExitedWithCode(1), "");
   std::FILE* pFile = std::fopen(Path.c_str(), "r");
   ASSERT_NE(pFile, nullptr);
   char Buffer[256] = {};
   size_t n = std::fread(Buffer, 1, sizeof(Buffer) - 1, pFile);
   std::fclose(pFile);
   std::remove(Path.c_str());
   EXPECT_EQ(std::string(Buffer, n), "FATAL EXIT CONDITION: \nCount > 0 not true in Queue.cpp at 42\nqueue drained\n"
                                     "Enter to continue.\n");
}

struct Counted : COLreference
{
   explicit Counted(bool* pDeleted) : pDeleted(pDeleted) {}
   ~Counted() override { *pDeleted = true; }
   bool* pDeleted;
};

TEST(Reference, ReleaseDeletesAtZeroAndChecksMisuse)
{
   bool Deleted = false;
   Counted* p = new Counted(&Deleted);
   p->AddRef();
   p->AddRef();
   COLreference* pClone = p->clone();
   EXPECT_NE(pClone, p);
   EXPECT_EQ(pClone->countOfRef(), 2) << "a shared object clones into a copy that keeps the count";
   delete pClone;
   p->Release();
   EXPECT_EQ(p->clone(), p);
   p->Release();
   EXPECT_TRUE(Deleted);

   bool Unused = false;
   Counted Plain(&Unused);
   EXPECT_CHECK_FAILS(Plain.Release(), "Failed precondition: m_CountOfRef > 0", 77, "COLreference.cpp",
                      0x80000100u);
   EXPECT_CHECK_FAILS(Plain.clone(), "Failed precondition: m_CountOfRef > 0", 26, "COLreference.cpp",
                      0x80000100u);
}

TEST(Reference, DestroyingAHeldObjectRunsTheCheckAndCompletes)
{
   CallbackGuard Guard;
   SeenByCallback.clear();
   bool Deleted = false;
   {
      Counted Held(&Deleted);
      Held.AddRef();
      Held.AddRef();
   }
   EXPECT_TRUE(Deleted);
   EXPECT_EQ(text(SeenByCallback), "Failed precondition: 0 == m_CountOfRef");
}

void throwingCallback(COLostream&) { throw 42; }

TEST(Reference, DestructorPassesOnAnythingButACOLerror)
{
   COLassertSettings::setCallback(throwingCallback);
   bool Deleted = false;
   bool PassedOn = false;
   try
   {
      Counted Held(&Deleted);
      Held.AddRef();
   }
   catch (int)
   {
      PassedOn = true;
   }
   COLassertSettings::setCallback(COLassertDefaultCallback);
   EXPECT_TRUE(Deleted);
   EXPECT_TRUE(PassedOn);
}
}
