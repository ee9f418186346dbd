#ifndef FIL_TESTS_FILTESTSUPPORT_H
#define FIL_TESTS_FILTESTSUPPORT_H

#include "COL/COLerror.h"
#include "COL/COLstring.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

// A scratch directory per test, removed afterwards; the working directory and umask are
// restored, so tests may chdir into it freely.
class FILscratchTest : public ::testing::Test
{
protected:
   void SetUp() override
   {
      OldMask = ::umask(022);
      char Saved[4096];
      ASSERT_NE(::getcwd(Saved, sizeof(Saved)), nullptr);
      OldCwd = Saved;
      std::string Pattern = std::filesystem::temp_directory_path().string() + "/FILtest.XXXXXX";
      ASSERT_NE(::mkdtemp(&Pattern[0]), nullptr);
      Dir = Pattern;
   }
   void TearDown() override
   {
      if (::chdir(OldCwd.c_str()) != 0)
         ADD_FAILURE() << "cannot return to " << OldCwd;
      std::error_code Ignored;
      if (!Dir.empty())
         std::filesystem::remove_all(Dir, Ignored);
      ::umask(OldMask);
   }

   std::string path(const std::string& Name) const { return Dir + "/" + Name; }

   void writeFile(const std::string& Name, const std::string& Content) const
   {
      std::ofstream Out(path(Name), std::ios::binary);
      Out << Content;
   }
   std::string readFile(const std::string& Name) const
   {
      std::ifstream In(path(Name), std::ios::binary);
      return std::string(std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>());
   }
   static unsigned modeOf(const std::string& Path)
   {
      struct stat Info;
      if (::stat(Path.c_str(), &Info) != 0)
         return 0xFFFFFFFFu;
      return Info.st_mode & 07777;
   }
   static bool isDir(const std::string& Path)
   {
      struct stat Info;
      return ::stat(Path.c_str(), &Info) == 0 && S_ISDIR(Info.st_mode);
   }

   std::string Dir;
   std::string OldCwd;
   mode_t OldMask = 022;
};

// Runs Action and returns the COLerror it throws; fails the test when it throws none.
template <class Action> COLerror FILcatchError(Action&& Do)
{
   try
   {
      Do();
   }
   catch (const COLerror& Error)
   {
      return Error;
   }
   ADD_FAILURE() << "expected a COLerror";
   return COLerror("", 0u);
}

// The system-failure description for Text and ErrorNumber, as the system words it today.
inline std::string FILsystemText(const std::string& Text, int ErrorNumber)
{
   return Text + " " + std::strerror(ErrorNumber) + ".";
}

// Sets or unsets one environment variable for the life of the object.
class FILscopedEnvironment
{
public:
   FILscopedEnvironment(const char* Name, const char* Value) : Name(Name)
   {
      if (const char* Old = std::getenv(Name))
      {
         Saved = Old;
         HadValue = true;
      }
      if (Value)
         ::setenv(Name, Value, 1);
      else
         ::unsetenv(Name);
   }
   ~FILscopedEnvironment()
   {
      if (HadValue)
         ::setenv(Name, Saved.c_str(), 1);
      else
         ::unsetenv(Name);
   }

private:
   const char* Name;
   std::string Saved;
   bool HadValue = false;
};

#define FIL_EXPECT_ERROR(Error, ExpectedDescription, ExpectedCode)                                           \
   do                                                                                                         \
   {                                                                                                          \
      EXPECT_EQ(std::string((Error).Description()), std::string(ExpectedDescription));                       \
      EXPECT_EQ((Error).Code(), static_cast<unsigned>(ExpectedCode));                                         \
   } while (0)

#endif
