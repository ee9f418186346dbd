#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <thread>
#include <vector>

#include "COL/COLcriticalSection.h"
#include "COL/COLenvironment.h"
#include "COL/COLglobMatch.h"
#include "COL/COLmath.h"
#include "COL/COLsleep.h"
#include "COL/COLstrerror.h"
#include "COL/tests/CoreTestSupport.h"

namespace
{
TEST(Strerror, TextsOfTheCLibrary)
{
   EXPECT_EQ(text(COLstrerror(0)), "No error info. (errno may not have been set - it was 0)");
   for (int Number : {ENOENT, EACCES, EINVAL, 99999})
      EXPECT_EQ(text(COLstrerror(Number)), std::string(std::strerror(Number))) << Number;
}

TEST(Strerror, SafeFromManyThreads)
{
   const std::string Expected[2] = {std::strerror(ENOENT), std::strerror(EEXIST)};
   std::vector<std::thread> Threads;
   std::vector<int> Bad(8, 0);
   for (int t = 0; t < 8; ++t)
      Threads.emplace_back([&, t] {
         for (int i = 0; i < 2000; ++i)
         {
            const int k = (t + i) % 2;
            if (text(COLstrerror(k ? EEXIST : ENOENT)) != Expected[k])
               ++Bad[t];
         }
      });
   for (std::thread& t : Threads)
      t.join();
   EXPECT_EQ(Bad, std::vector<int>(8, 0));
}

void writeNoEntryText()
{
   const std::string Text = text(COLstrerror(ENOENT));
   std::fprintf(stderr, "at exit: %s\n", Text.c_str());
}

TEST(StrerrorDeathTest, UsableWhileTheProcessExits)
{
   // Exit handlers and static destructors (the output file's close) may still need it.
   EXPECT_EXIT(
      {
         COLstrerror(EACCES);
         std::atexit(writeNoEntryText);
         std::exit(3);
      },
      testing::ExitedWithCode(3), std::string("at exit: ") + std::strerror(ENOENT));
}

TEST(Sleep, WaitsTheGivenMilliseconds)
{
   typedef std::chrono::steady_clock Clock;
   Clock::time_point Start = Clock::now();
   COLsleep(0);
   EXPECT_LT(Clock::now() - Start, std::chrono::milliseconds(100));
   Start = Clock::now();
   COLsleep(250);
   const Clock::duration Slept = Clock::now() - Start;
   EXPECT_GE(Slept, std::chrono::milliseconds(250));
   EXPECT_LT(Slept, std::chrono::milliseconds(5000));
   Start = Clock::now();
   COLsleep(1010); // whole seconds and the rest
   EXPECT_GE(Clock::now() - Start, std::chrono::milliseconds(1010));
}

TEST(Math, RandomNumberBounds)
{
   for (int i = 0; i < 100; ++i)
      EXPECT_EQ(COLmath::randomNumber(1), 0u);
   for (int i = 0; i < 1000; ++i)
   {
      EXPECT_LT(COLmath::randomNumber(32766), 32766u);
      EXPECT_LT(COLmath::randomNumber(127), 127u);
   }
   // The bound is 32767 whatever this C library's RAND_MAX is.
   for (unsigned Max : {32767u, 32768u, 0xFFFFFFFFu})
      EXPECT_CHECK_FAILS(COLmath::randomNumber(Max), "Failed precondition: Max < RAND_MAX", 36, "COLmath.cpp",
                         0x80000100u);
   // No remainder by zero.
   EXPECT_CHECK_FAILS(COLmath::randomNumber(0), "Failed precondition: Max > 0", 35, "COLmath.cpp", 0x80000100u);
}

TEST(Math, TheSequenceFollowsTheSeed)
{
   auto draw = [] {
      std::vector<unsigned> v;
      for (int i = 0; i < 20; ++i)
         v.push_back(COLmath::randomNumber(32766));
      return v;
   };
   std::srand(17);
   std::vector<unsigned> First = draw();
   std::srand(17);
   EXPECT_EQ(draw(), First);

   for (int Attempt = 0; Attempt < 3; ++Attempt)
   {
      const std::time_t Before = std::time(nullptr);
      COLmath::resetRandomGenerator();
      std::vector<unsigned> a = draw();
      COLmath::resetRandomGenerator();
      std::vector<unsigned> b = draw();
      if (std::time(nullptr) != Before)
         continue; // a second passed in between
      EXPECT_EQ(a, b) << "seeded with the same second";
      std::srand(static_cast<unsigned>(Before));
      EXPECT_EQ(draw(), a) << "seeded with time(0)";
      break;
   }
}

TEST(Math, ToUpper)
{
   const struct
   {
      char In, Out;
   } Cases[] = {{'a', 'A'}, {'z', 'Z'}, {'Q', 'Q'}, {'1', '1'}, {' ', ' '}, {'\xE9', '\xE9'}, {'\xFF', '\xFF'}};
   for (auto c : Cases)
      EXPECT_EQ(COLmath::toUpper(c.In), c.Out) << int(static_cast<unsigned char>(c.In));
}

struct Environment : testing::Test
{
   void SetUp() override
   {
      setenv("COLB2_HOME", "/h", 1);
      setenv("COLB2_SELF", "${COLB2_SELF}", 1);
      setenv("COLB2_A${B", "odd", 1);
      setenv("COLB2_LONG", std::string(300, 'v').c_str(), 1);
      setenv("COLB2_EMPTY", "", 1);
      unsetenv("COLB2_UNSET");
   }
   void TearDown() override
   {
      for (const char* Name : {"COLB2_HOME", "COLB2_SELF", "COLB2_A${B", "COLB2_LONG", "COLB2_EMPTY"})
         unsetenv(Name);
   }
   static std::string expand(const std::string& In)
   {
      return text(COLexpandEnvironmentVariables(COLstring(In.data(), static_cast<int>(In.size()))));
   }
};

TEST_F(Environment, ExpandsBracedReferencesInOnePass)
{
   const struct
   {
      const char* In;
      std::string Out;
   } Cases[] = {
      {"", ""},
      {"plain text", "plain text"},
      {"${COLB2_HOME}/a${COLB2_UNSET}b", "/h/ab"},
      {"$COLB2_HOME", "$COLB2_HOME"},         // no braces, no reference
      {"${}", ""},                            // an empty name finds nothing
      {"a${COLB2_UNSET}b", "ab"},
      {"${COLB2_EMPTY}x", "x"},
      {"${COLB2_SELF}", "${COLB2_SELF}"},     // values are not expanded again
      {"${COLB2_HOME", "${COLB2_HOME"},       // unterminated: copied as it is
      {"x$", "x$"},
      {"$${COLB2_HOME}$", "$/h$"},
      {"${COLB2_A${B}}", "odd}"},             // the name runs to the first '}'
      {"[${COLB2_LONG}]", "[" + std::string(300, 'v') + "]"},
   };
   for (const auto& c : Cases)
      EXPECT_EQ(expand(c.In), c.Out) << c.In;
   EXPECT_EQ(expand(std::string("a\0b${COLB2_HOME}", 16)), std::string("a\0b/h", 5)) << "bytes are kept";
}

TEST(GlobMatch, LastMatchingPatternDecides)
{
   const struct
   {
      const char* Patterns;
      const char* Text;
      bool Match;
   } Cases[] = {
      {"*.c *.h -test*", "main.c", true},
      {"*.c *.h -test*", "a.h", true},
      {"*.c *.h -test*", "test1.c", false},
      {"*.c *.h -test*", "main.o", false},
      {"-x", "x", false},
      {"*", "", true},
      {"*", "anything", true},
      {"?", "", false},
      {"?", "a", true},
      {"*.txt", "a.txt.txt", true},
      {"a*b*c", "abxbc", true},
      {"a*b*c", "abxbcd", false},
      {"a?c", "ac", false},
      {"a?c", "abc", true},
      {"a*ab", "ab", false},          // the last piece may not reuse what the head took
      {"a*ab", "aab", true},
      {"*a?c*", "xxabcxx", true},
      {"**a", "ba", true},
      {"", "x", false},
      {"   ", "x", false},
      {"* -*", "x", false},
      {"-* *", "x", true},
      {"abc", "ABC", false},          // case counts
      {"abc", "abcd", false},         // the whole text
      {"x\t\n\v\f\ry", "y", true},    // every blank separates
      {"-", "", false},               // an exclusion of the empty text
      {"* -", "", false},
      {"\xE9*", "\xE9t\xE9", true},   // bytes above 127 are characters like any other
   };
   for (const auto& c : Cases)
      EXPECT_EQ(COLglobMatch(c.Patterns, c.Text), c.Match) << "'" << c.Patterns << "' on '" << c.Text << "'";
   EXPECT_FALSE(COLglobMatch(nullptr, "x"));
   EXPECT_TRUE(COLglobMatch("*", nullptr));
}

TEST(CriticalSection, IsRecursive)
{
   COLcriticalSection Lock;
   pthread_mutex_t* pMutex = static_cast<pthread_mutex_t*>(Lock.handle());
   ASSERT_NE(pMutex, nullptr);
   auto otherThreadGetsIt = [pMutex] {
      bool Got = false;
      std::thread Other([&] {
         Got = pthread_mutex_trylock(pMutex) == 0;
         if (Got)
            pthread_mutex_unlock(pMutex);
      });
      Other.join();
      return Got;
   };
   Lock.lock();
   Lock.lock();
   EXPECT_FALSE(otherThreadGetsIt());
   Lock.unlock();
   EXPECT_FALSE(otherThreadGetsIt()) << "one unlock per lock";
   Lock.unlock();
   EXPECT_TRUE(otherThreadGetsIt());
}

TEST(CriticalSection, SerialisesThreads)
{
   COLcriticalSection Lock;
   long Counter = 0;
   std::vector<std::thread> Threads;
   for (int t = 0; t < 4; ++t)
      Threads.emplace_back([&] {
         for (int i = 0; i < 20000; ++i)
         {
            Lock.lock();
            ++Counter;
            Lock.unlock();
         }
      });
   for (std::thread& t : Threads)
      t.join();
   EXPECT_EQ(Counter, 80000);
}
}
