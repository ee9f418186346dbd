#ifndef PLUGIN_TESTS_CEETESTSUPPORT_H
#define PLUGIN_TESTS_CEETESTSUPPORT_H

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

// Clears the stand-in's script, gives every test its own transcript file, and reads it back.
class StandinTest : public ::testing::Test
{
protected:
   void SetUp() override
   {
      for (const char* Name : {"VQX_STANDIN_EVENTS", "VQX_STANDIN_MESSAGE", "VQX_STANDIN_LOG_ID",
                               "VQX_STANDIN_PREVIEW", "VQX_STANDIN_NOT_PROCESSED", "VQX_STANDIN_NULL_TEXTS",
                               "VQX_STANDIN_FAIL", "VQX_STANDIN_FAIL_TEXT", "VQX_STANDIN_DISCONNECT",
                               "VQX_STANDIN_DISCONNECT_TEXT", "VQX_STANDIN_ENCODING", "VQX_STANDIN_EVENT_DELAY"})
         unsetenv(Name);
      char Template[] = "/tmp/CEEtestXXXXXX";
      ASSERT_NE(mkdtemp(Template), nullptr);
      Dir = Template;
      TranscriptPath = Dir + "/transcript";
      setenv("VQX_STANDIN_TRANSCRIPT", TranscriptPath.c_str(), 1);
   }

   void TearDown() override
   {
      unsetenv("VQX_STANDIN_TRANSCRIPT");
      unlink(TranscriptPath.c_str());
      unlink((Dir + "/debug.log").c_str());
      rmdir(Dir.c_str());
   }

   std::vector<std::string> transcript() const
   {
      std::vector<std::string> Lines;
      std::ifstream In(TranscriptPath);
      for (std::string Line; std::getline(In, Line);)
         Lines.push_back(Line);
      return Lines;
   }

   // The transcript lines that begin with Prefix.
   std::vector<std::string> calls(const std::string& Prefix) const
   {
      std::vector<std::string> Out;
      for (const std::string& Line : transcript())
         if (Line.compare(0, Prefix.size(), Prefix) == 0)
            Out.push_back(Line);
      return Out;
   }

   // Index of the first transcript line that contains Text, or -1.
   int lineWith(const std::string& Text) const
   {
      std::vector<std::string> Lines = transcript();
      for (size_t i = 0; i < Lines.size(); ++i)
         if (Lines[i].find(Text) != std::string::npos)
            return static_cast<int>(i);
      return -1;
   }

   std::string Dir;
   std::string TranscriptPath;
};

#endif
