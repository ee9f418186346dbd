// Runs the built testplugin against the stand-in plugin client library and compares its
// console output, exit status, output file and the stand-in's transcript of library calls.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

extern char** environ;

namespace
{
const std::string Program = TESTPLUGIN_PROGRAM;
const std::string Library = TESTPLUGIN_STANDIN;
const std::string RunDir = TESTPLUGIN_STANDIN_RUN_DIR;

const std::string VersionBlock = "Version: 5.0.6-release\n"
                                 "Source DateTime: N/A\n"
                                 "Build_ID: solaris/2011-07-14_10-14.build_Ostrel_5_0_6\n";

std::string readFile(const std::string& path)
{
   std::ifstream in(path, std::ios::binary);
   std::ostringstream out;
   out << in.rdbuf();
   return out.str();
}

bool fileExists(const std::string& path)
{
   struct stat info;
   return ::stat(path.c_str(), &info) == 0;
}

struct Result
{
   int status;
   std::string out;
   std::string err;
};

class ProgramTest : public ::testing::Test
{
protected:
   void SetUp() override
   {
      char pattern[] = "/tmp/testpluginXXXXXX";
      ASSERT_NE(nullptr, ::mkdtemp(pattern));
      dir = pattern;
      transcript = dir + "/transcript";
   }
   void TearDown() override
   {
      const std::string command = "rm -rf '" + dir + "'";
      EXPECT_EQ(0, std::system(command.c_str()));
   }

   // Runs the program with these words after its name and these stand-in variables (every
   // other VQX_STANDIN_ variable of the test's own environment is left out).
   Result run(const std::vector<std::string>& words, const std::vector<std::string>& script = {},
              const std::string& workDir = "")
   {
      std::vector<std::string> env;
      for (char** p = environ; *p; ++p)
         if (std::strncmp(*p, "VQX_STANDIN_", 12) != 0)
            env.push_back(*p);
      env.push_back("VQX_STANDIN_TRANSCRIPT=" + transcript);
      for (const std::string& s : script)
         env.push_back("VQX_STANDIN_" + s);
      std::vector<char*> envp;
      for (std::string& s : env)
         envp.push_back(&s[0]);
      envp.push_back(nullptr);
      std::vector<std::string> args = words;
      args.insert(args.begin(), Program);
      std::vector<char*> argv;
      for (std::string& s : args)
         argv.push_back(&s[0]);
      argv.push_back(nullptr);

      const std::string outPath = dir + "/stdout";
      const std::string errPath = dir + "/stderr";
      const pid_t pid = ::fork();
      if (pid == 0)
      {
         const int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
         const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
         if (out < 0 || err < 0 || ::dup2(out, 1) < 0 || ::dup2(err, 2) < 0)
            ::_exit(126);
         if (!workDir.empty() && ::chdir(workDir.c_str()) != 0)
            ::_exit(126);
         ::execve(Program.c_str(), argv.data(), envp.data());
         ::_exit(127);
      }
      int status = 0;
      ::waitpid(pid, &status, 0);
      Result result;
      result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      result.out = readFile(outPath);
      result.err = readFile(errPath);
      return result;
   }

   std::vector<std::string> transcriptLines()
   {
      std::vector<std::string> lines;
      std::istringstream in(readFile(transcript));
      for (std::string line; std::getline(in, line);)
         lines.push_back(line);
      return lines;
   }

   // The transcript lines that start with prefix, in order.
   std::vector<std::string> calls(const std::string& prefix)
   {
      std::vector<std::string> found;
      for (const std::string& line : transcriptLines())
         if (line.compare(0, prefix.size(), prefix) == 0)
            found.push_back(line);
      return found;
   }

   std::string dir;
   std::string transcript;
};

// The settings echo of a run with nothing but the positional arguments.
std::string commonEcho(const std::string& component, const std::string& library = Library)
{
   return "vqx_dll=" + library + "\n" + "Loaded: " + library + "\n" +
          "encoding=UTF-8\n"
          "hostname=localhost\n"
          "port=6123\n"
          "channel=ch\n"
          "component=" +
          component +
          "\n"
          "debug_file=\n"
          "debug_message=\n"
          "info_message=\n"
          "warning_message=\n"
          "error_message=\n"
          "stop_channel=False\n"
          "stop_error_flag=False\n"
          "stop_reason=\n";
}

const std::string DestinationEcho = "message_processing_delay=0\n"
                                    "fail_message_processing=False\n"
                                    "resend_message=False\n"
                                    "resend_message_delay=0\n";

std::string receivedBlock(int n)
{
   const std::string k = std::to_string(n);
   return "*** Message Received ***\n"
          "Message Log Id: LOG_ID_" +
          k + "\nMSH|^~\\&|ENGINE|STANDIN|||||ADT^A01|MSG" + k + "|P|2.3.1\nPID|||" + k + "\n\n\n";
}

std::string transmittedBlock(int n, bool processed = true)
{
   const std::string k = std::to_string(n);
   return "*** Message Transmitted ***\n"
          "Plugin Message Id: MESSAGE_CONTROL_ID_" +
          k + "\nMessage Log Id:    LOG_ID_" + k + "\nMessage Processed: " + (processed ? "True" : "False") +
          "\n\n";
}

std::vector<std::string> positional(const std::string& component)
{
   return {"localhost", "6123", "ch", component};
}

std::vector<std::string> withLibrary(std::vector<std::string> flags, const std::string& component)
{
   flags.insert(flags.begin(), {"-vqx_dll", Library});
   for (const std::string& word : positional(component))
      flags.push_back(word);
   return flags;
}
} // namespace

TEST_F(ProgramTest, VersionOnly)
{
   const Result r = run({"-version"});
   EXPECT_EQ(0, r.status);
   EXPECT_EQ(VersionBlock, r.out);
   EXPECT_EQ("", r.err);

   // No file, no library, positional words not counted.
   const Result withFile = run({"--version", "-output_file", dir + "/out.txt", "a", "b", "c"});
   EXPECT_EQ(0, withFile.status);
   EXPECT_EQ(VersionBlock, withFile.out);
   EXPECT_FALSE(fileExists(dir + "/out.txt"));
   EXPECT_FALSE(fileExists(transcript));
}

TEST_F(ProgramTest, DestinationRun)
{
   const Result r = run(withLibrary({}, "destination"));
   EXPECT_EQ(0, r.status) << r.err;
   EXPECT_EQ(VersionBlock + commonEcho("destination") + DestinationEcho + receivedBlock(1) + receivedBlock(2) +
                receivedBlock(3) + "Ostrel disconnected.\n",
             r.out);
   EXPECT_EQ("", r.err);
   // Every reference taken was given back.
   EXPECT_EQ("engine exit live=0", transcriptLines().back());
}

TEST_F(ProgramTest, SourceRun)
{
   const Result r =
      run(withLibrary({"-message_generation_delay", "0"}, "source"), {"NOT_PROCESSED=2", "DISCONNECT_TEXT=done"});
   EXPECT_EQ(0, r.status) << r.err;
   EXPECT_EQ(VersionBlock + commonEcho("source") +
                "message_generation_delay=0\n"
                "no_message_generation=False\n" +
                transmittedBlock(1) + transmittedBlock(2, false) + transmittedBlock(3) +
                "Ostrel disconnected: done\n",
             r.out);
   EXPECT_EQ("", r.err);

   // The generated messages: the sample order with the control id in MSH-10 and as the
   // plugin message id, after the log messages and stop settings.
   const std::vector<std::string> outbound = calls("VQXsourceMessageRequestedEventOutputsSetOutboundMessage");
   ASSERT_EQ(3u, outbound.size());
   EXPECT_NE(std::string::npos, outbound[0].find("\"MSH|^~\\\\&|MESA_OF|XYZ_RADIOLOGY|MESA_IM|XYZ_IMAGE_MANAGER|||"
                                                 "ORM^O01|MESSAGE_CONTROL_ID_1|P|2.3.1||||||||\\rPID|||583220"));
   EXPECT_NE(std::string::npos, outbound[2].find("|MESSAGE_CONTROL_ID_3|"));
   EXPECT_NE(std::string::npos, outbound[0].find("ZDS|1.2.1^100^Application^DICOM\\r\""));
   EXPECT_EQ(std::vector<std::string>({"VQXsourceMessageRequestedEventOutputsSetPluginMessageId "
                                       "sourceMessageRequestedEventOutputs#1 \"MESSAGE_CONTROL_ID_1\"",
                                       "VQXsourceMessageRequestedEventOutputsSetPluginMessageId "
                                       "sourceMessageRequestedEventOutputs#2 \"MESSAGE_CONTROL_ID_2\"",
                                       "VQXsourceMessageRequestedEventOutputsSetPluginMessageId "
                                       "sourceMessageRequestedEventOutputs#3 \"MESSAGE_CONTROL_ID_3\""}),
             calls("VQXsourceMessageRequestedEventOutputsSetPluginMessageId"));
}

TEST_F(ProgramTest, ComponentIsCheckedAfterTheCommonSettings)
{
   const Result r = run(withLibrary({}, "Source"));
   EXPECT_EQ(1, r.status);
   EXPECT_EQ(VersionBlock + commonEcho("Source"), r.out);
   EXPECT_EQ("Component argument invalid (must be either 'source' or 'destination').\n", r.err);
   EXPECT_TRUE(calls("VQXsourceCreate").empty());
}

TEST_F(ProgramTest, LibraryLoadFailures)
{
   const std::string missing = dir + "/lib/other.so";
   const Result r = run({"-vqx_dll", missing, "localhost", "6123", "ch", "destination"});
   EXPECT_EQ(1, r.status);
   EXPECT_EQ(VersionBlock + "vqx_dll=" + missing + "\n", r.out);
   EXPECT_EQ(0u, r.err.find("Unable to load libVQX.so: ")) << r.err;
   EXPECT_NE(std::string::npos, r.err.find(missing));
   EXPECT_NE(std::string::npos, r.err.find("\nlibVQX.so resides.\n"));

   const std::string old = TESTPLUGIN_STANDIN_OLD;
   const Result r2 = run({"-vqx_dll", old, "localhost", "6123", "ch", "destination"});
   EXPECT_EQ(1, r2.status);
   EXPECT_EQ(VersionBlock + "vqx_dll=" + old + "\n", r2.out);
   EXPECT_NE(std::string::npos, r2.err.find("VQXsourceMessageRequestCompletedEventOutputsRelease")) << r2.err;
   EXPECT_NE(std::string::npos, r2.err.find("\nThis usually means that an old version of libVQX.so was loaded.\n"));
}

TEST_F(ProgramTest, DefaultLibraryPathIsRelativeToTheWorkingDirectory)
{
   for (const std::vector<std::string>& flags :
        {std::vector<std::string>(), std::vector<std::string>({"-vqx_dll", ""})})
   {
      std::vector<std::string> words = flags;
      for (const std::string& word : positional("destination"))
         words.push_back(word);
      const Result r = run(words, {"EVENTS=0"}, RunDir);
      EXPECT_EQ(0, r.status) << r.err;
      EXPECT_EQ(VersionBlock + commonEcho("destination", "../libVQX.so") + DestinationEcho + "Ostrel disconnected.\n",
                r.out);
   }
}

TEST_F(ProgramTest, PortKeepsTheLowSixteenBits)
{
   const std::pair<const char*, const char*> cases[] = {
      {"6123", "6123"}, {"70000", "4464"}, {"-1", "65535"}, {"abc", "0"}, {" 42x", "42"}, {"65535", "65535"},
      // Beyond the range of int the number is taken as the largest int.
      {"99999999999", "65535"}, {"-99999999999", "0"},
   };
   for (const auto& c : cases)
   {
      const Result r = run({"-vqx_dll", Library, "localhost", c.first, "ch", "destination"}, {"EVENTS=0"});
      EXPECT_EQ(0, r.status) << c.first;
      EXPECT_NE(std::string::npos, r.out.find(std::string("\nport=") + c.second + "\n")) << c.first;
      const std::vector<std::string> connect = calls("VQXdestinationConnect");
      ASSERT_FALSE(connect.empty());
      EXPECT_EQ(std::string("VQXdestinationConnect destination#1 \"localhost\" ") + c.second + " \"ch\"",
                connect.back())
         << c.first;
   }
}

TEST_F(ProgramTest, DelaySettings)
{
   struct DelayCase
   {
      std::vector<std::string> flags;
      const char* component;
      const char* echo;
   };
   const DelayCase cases[] = {
      {{}, "source", "message_generation_delay=1000\nno_message_generation=False\n"},
      {{"-message_generation_delay", "abc"}, "source", "message_generation_delay=0\n"},
      {{"-message_generation_delay", "-1"}, "source", "message_generation_delay=4294967295\n"},
      {{"-no_message_generation"}, "source", "message_generation_delay=1000\nno_message_generation=True\n"},
      {{}, "destination", DestinationEcho.c_str()},
      {{"-message_processing_delay", "250", "-resend_delay", "-5"}, "destination",
       "message_processing_delay=250\nfail_message_processing=False\nresend_message=False\n"
       "resend_message_delay=4294967291\n"},
   };
   for (const DelayCase& c : cases)
   {
      const Result r = run(withLibrary(c.flags, c.component), {"EVENTS=0"});
      EXPECT_EQ(0, r.status) << c.echo;
      EXPECT_NE(std::string::npos, r.out.find(std::string("\nstop_reason=\n") + c.echo)) << r.out;
   }
}

TEST_F(ProgramTest, EveryDestinationSettingReachesTheLibrary)
{
   const std::string debugFile = dir + "/debug.log";
   const Result r = run(withLibrary({"-debug_file", debugFile, "-debug_message", "d m", "-info_message", "i",
                                     "-warning_message", "w", "-error_message", "e", "-stop_channel",
                                     "-stop_error_flag", "-stop_reason", "halt", "-fail_message_processing",
                                     "-resend_message", "-resend_delay", "250"},
                                    "destination"));
   EXPECT_EQ(0, r.status) << r.err;
   EXPECT_NE(std::string::npos, r.out.find("component=destination\n"
                                           "debug_file=" +
                                           debugFile +
                                           "\n"
                                           "debug_message=d m\n"
                                           "info_message=i\n"
                                           "warning_message=w\n"
                                           "error_message=e\n"
                                           "stop_channel=True\n"
                                           "stop_error_flag=True\n"
                                           "stop_reason=halt\n"
                                           "message_processing_delay=0\n"
                                           "fail_message_processing=True\n"
                                           "resend_message=True\n"
                                           "resend_message_delay=250\n" +
                                           receivedBlock(1) + "Disconnected due to error: halt\n"))
      << r.out;
   EXPECT_EQ("debug logging enabled\n", readFile(debugFile));

   // The outputs of the one event (the stop flag ends the connection), in the order set.
   const std::string o = "VQXdestinationMessageReceivedEventOutputs";
   const std::string h = " destinationMessageReceivedEventOutputs#1 ";
   EXPECT_EQ(std::vector<std::string>({o + "AddRef" + h + "-> refs=2", o + "AddDebugLogMessage" + h + "\"d m\"",
                                       o + "AddInfoLogMessage" + h + "\"i\"", o + "AddWarningLogMessage" + h + "\"w\"",
                                       o + "AddErrorLogMessage" + h + "\"e\"", o + "SetStopChannelFlag" + h + "1",
                                       o + "SetStopChannelErrorFlag" + h + "1",
                                       o + "SetStopChannelReason" + h + "\"halt\"",
                                       o + "SetMessageProcessedFlag" + h + "0", o + "SetResendMessageFlag" + h + "1",
                                       o + "SetResendMessageDelay" + h + "250", o + "Release" + h + "-> refs=1"}),
             calls(o));
}

TEST_F(ProgramTest, DefaultDestinationAnswers)
{
   const Result r = run(withLibrary({}, "destination"), {"EVENTS=1"});
   EXPECT_EQ(0, r.status) << r.err;
   const std::string o = "VQXdestinationMessageReceivedEventOutputs";
   const std::string h = " destinationMessageReceivedEventOutputs#1 ";
   EXPECT_EQ(std::vector<std::string>({o + "AddRef" + h + "-> refs=2", o + "SetStopChannelFlag" + h + "0",
                                       o + "SetStopChannelErrorFlag" + h + "0", o + "SetStopChannelReason" + h + "\"\"",
                                       o + "SetMessageProcessedFlag" + h + "1", o + "SetResendMessageFlag" + h + "0",
                                       o + "SetResendMessageDelay" + h + "0", o + "Release" + h + "-> refs=1"}),
             calls(o));
   EXPECT_EQ(std::vector<std::string>({"VQXdestinationEnableDebugLogging destination#1 \"\""}),
             calls("VQXdestinationEnableDebugLogging"));
}

TEST_F(ProgramTest, ReceivedMessageForms)
{
   struct MessageCase
   {
      std::vector<std::string> script;
      std::string block;
   };
   const MessageCase cases[] = {
      {{"MESSAGE=A\\r\\nB"}, "*** Message Received ***\nMessage Log Id: LOG_ID_1\nA\n\nB\n\n"},
      {{"MESSAGE=A\\rB\\r"}, "*** Message Received ***\nMessage Log Id: LOG_ID_1\nA\nB\n\n\n"},
      {{"NULL_TEXTS=message,log_id"}, "*** Message Received ***\nMessage Log Id: \n\n\n"},
      {{"MESSAGE=\\xc3\\xa9\\r"}, "*** Message Received ***\nMessage Log Id: LOG_ID_1\n\xc3\xa9\n\n\n"},
   };
   for (const MessageCase& c : cases)
   {
      std::vector<std::string> script = c.script;
      script.push_back("EVENTS=1");
      const Result r = run(withLibrary({}, "destination"), script);
      EXPECT_EQ(0, r.status) << r.err;
      EXPECT_EQ(VersionBlock + commonEcho("destination") + DestinationEcho + c.block + "Ostrel disconnected.\n", r.out);
   }
}

TEST_F(ProgramTest, ResubmissionPreviewIsAnsweredLikeAMessage)
{
   const Result r = run(withLibrary({"-resend_message"}, "destination"), {"EVENTS=2", "PREVIEW=2"});
   EXPECT_EQ(0, r.status) << r.err;
   EXPECT_NE(std::string::npos, r.out.find(receivedBlock(1) + receivedBlock(2) + "Ostrel disconnected.\n"));
   EXPECT_EQ(std::vector<std::string>({"engine event 1 messageReceived", "engine event 2 resubmissionPreviewMessageReceived"}),
             calls("engine event"));
   EXPECT_EQ(2u, calls("VQXdestinationMessageReceivedEventOutputsSetResendMessageFlag").size());
   EXPECT_EQ("VQXdestinationMessageReceivedEventOutputsSetResendMessageFlag destinationMessageReceivedEventOutputs#2 1",
             calls("VQXdestinationMessageReceivedEventOutputsSetResendMessageFlag").back());
}

TEST_F(ProgramTest, SourceWithoutMessageGeneration)
{
   const Result r = run(withLibrary({"-no_message_generation", "-message_generation_delay", "0"}, "source"));
   EXPECT_EQ(0, r.status) << r.err;
   EXPECT_EQ(VersionBlock + commonEcho("source") + "message_generation_delay=0\nno_message_generation=True\n" +
                "Ostrel disconnected.\n",
             r.out);
   EXPECT_TRUE(calls("VQXsourceMessageRequestedEventOutputsSetOutboundMessage").empty());
   EXPECT_TRUE(calls("VQXsourceMessageRequestedEventOutputsSetPluginMessageId").empty());
   EXPECT_EQ(3u, calls("VQXsourceMessageRequestedEventOutputsSetStopChannelReason").size());
}

TEST_F(ProgramTest, ThrottleDelaysEachEvent)
{
   const auto timed = [&](const std::vector<std::string>& words) {
      const auto start = std::chrono::steady_clock::now();
      const Result r = run(words, {"EVENTS=3"});
      EXPECT_EQ(0, r.status) << r.err;
      return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
   };
   // The source sleeps also without generating a message.
   EXPECT_GE(timed(withLibrary({"-message_generation_delay", "100", "-no_message_generation"}, "source")), 295);
   EXPECT_GE(timed(withLibrary({"-message_processing_delay", "100"}, "destination")), 295);
   // Without the flag the source would sleep a second per request.
   EXPECT_LT(timed(withLibrary({"-message_generation_delay", "0"}, "source")), 2000);
}

TEST_F(ProgramTest, DisconnectLine)
{
   const std::pair<std::vector<std::string>, const char*> cases[] = {
      {{"DISCONNECT=null"}, "Disconnected."},
      {{"DISCONNECT=none", "DISCONNECT_TEXT="}, "Disconnected."},
      {{"DISCONNECT=none", "DISCONNECT_TEXT=gone"}, "Disconnected: gone"},
      {{"DISCONNECT=error+plugin", "DISCONNECT_TEXT=timeout"}, "Disconnected due to error: timeout"},
      {{"DISCONNECT=plugin+ostrel"}, "Plugin requested disconnection."},
      {{"DISCONNECT=ostrel", "DISCONNECT_TEXT=shutdown"}, "Ostrel disconnected: shutdown"},
   };
   for (const auto& c : cases)
   {
      std::vector<std::string> script = c.first;
      script.push_back("EVENTS=0");
      const Result r = run(withLibrary({}, "source"), script);
      EXPECT_EQ(0, r.status) << r.err;
      EXPECT_EQ(VersionBlock + commonEcho("source") + "message_generation_delay=1000\nno_message_generation=False\n" +
                   c.second + "\n",
                r.out);
   }
}

TEST_F(ProgramTest, LibraryErrorsOnTheMainThread)
{
   const std::string echo = VersionBlock + commonEcho("destination") + DestinationEcho;
   const std::pair<const char*, std::string> cases[] = {
      {"VQXcharacterEncodingGetCharacterEncoding",
       VersionBlock + "vqx_dll=" + Library + "\nLoaded: " + Library + "\nencoding="},
      {"VQXdestinationSetMessageReceivedCallback", echo},
      {"VQXdestinationCreate", echo},
      {"VQXdestinationEnableDebugLogging", echo},
      {"VQXdestinationConnect", echo},
      {"VQXdestinationGetDisconnectReason", echo + receivedBlock(1)},
   };
   for (const auto& c : cases)
   {
      const Result r = run(withLibrary({}, "destination"), {"EVENTS=1", std::string("FAIL=") + c.first});
      EXPECT_EQ(1, r.status) << c.first;
      EXPECT_EQ(c.second, r.out) << c.first;
      EXPECT_EQ(std::string("Simulated failure of ") + c.first + "\n", r.err);
   }

   // A failed wait: the connection is asked to end and waited for before the plugin goes.
   const Result r = run(withLibrary({}, "destination"), {"EVENTS=1", "FAIL=VQXdestinationWaitForDisconnect@1"});
   EXPECT_EQ(1, r.status);
   EXPECT_EQ(0u, r.out.find(echo));
   EXPECT_EQ(std::string::npos, r.out.find("disconnected"));
   EXPECT_EQ("Simulated failure of VQXdestinationWaitForDisconnect\n", r.err);
   // The calls on the destination object itself (the connection may have ended on its
   // own before the request to end it).
   std::vector<std::string> ending;
   for (const std::string& line : transcriptLines())
      if (line.find(" destination#1") != std::string::npos && line.compare(0, 6, "engine") != 0)
         ending.push_back(line);
   ASSERT_LE(4u, ending.size());
   EXPECT_EQ(0u, ending[ending.size() - 4].find("VQXdestinationWaitForDisconnect destination#1 -> error"));
   EXPECT_EQ(0u, ending[ending.size() - 3].find("VQXdestinationDisconnect destination#1"));
   EXPECT_EQ("VQXdestinationWaitForDisconnect destination#1", ending[ending.size() - 2]);
   EXPECT_EQ(0u, ending.back().find("VQXdestinationRelease destination#1"));
}

TEST_F(ProgramTest, OutputFileCopiesEverythingAfterTheVersionBlock)
{
   const std::string path = dir + "/logs/run/out.txt";
   const Result r = run(withLibrary({"-output_file", path}, "destination"), {"EVENTS=2"});
   EXPECT_EQ(0, r.status) << r.err;
   const std::string after = "output_file=" + path + "\n" + commonEcho("destination") + DestinationEcho +
                             receivedBlock(1) + receivedBlock(2) + "Ostrel disconnected.\n";
   EXPECT_EQ(VersionBlock + after, r.out);
   EXPECT_EQ("", r.err);
   EXPECT_EQ(after, readFile(path));
   // Received messages are kept for the owner alone.
   struct stat info;
   ASSERT_EQ(0, ::stat(path.c_str(), &info));
   EXPECT_EQ(0600u, info.st_mode & 0777u);

   // Errors go into the file and to standard output, not to standard error.
   const Result bad = run(withLibrary({"-output_file", path}, "Source"));
   EXPECT_EQ(1, bad.status);
   EXPECT_EQ("", bad.err);
   const std::string badAfter = "output_file=" + path + "\n" + commonEcho("Source") +
                                "Component argument invalid (must be either 'source' or 'destination').\n";
   EXPECT_EQ(VersionBlock + badAfter, bad.out);
   EXPECT_EQ(badAfter, readFile(path));
}

TEST_F(ProgramTest, OutputFileFailures)
{
   // A directory cannot be opened as the output file: nothing has been copied yet.
   const Result r = run(withLibrary({"-output_file", dir}, "destination"));
   EXPECT_EQ(1, r.status);
   EXPECT_EQ(VersionBlock, r.out);
   EXPECT_EQ(0u, r.err.find("Open file '" + dir + "' failed.")) << r.err;

   // A file whose writes fail is reported as a failure, not as success.
   const Result full = run(withLibrary({"-output_file", "/dev/full"}, "destination"));
   EXPECT_EQ(1, full.status);
   EXPECT_NE(std::string::npos, full.out.find("Ostrel disconnected.\n"));
   EXPECT_NE("", full.err);
}

TEST_F(ProgramTest, CommandLineProblems)
{
   std::string usage = readFile(std::string(TESTPLUGIN_FIXTURES) + "/usage.txt");
   usage.replace(usage.find("@PROGRAM@"), 9, Program);
   struct ProblemCase
   {
      std::vector<std::string> words;
      std::string out;
      std::string err;
   };
   const ProblemCase cases[] = {
      {{"--help"}, usage, "\n"},
      {{"-?", "localhost", "6123", "ch", "source"}, usage, "\n"},
      {{"-bogus", "-version"}, "Unknown flag bogus encountered.\n" + usage, "\n"},
      {{"-version", "--version"}, "Flag version used more than once.\n" + usage, "\n"},
      {{"localhost", "6123", "ch"}, "Missing one or more required arguments.\n" + usage, "\n"},
      {{"localhost", "6123", "ch", "source", "extra"}, "Missing one or more required arguments.\n" + usage, "\n"},
      {{}, "Missing one or more required arguments.\n" + usage, "\n"},
      // Flags end at the first other word: a flag after the positionals is one of them.
      {{"localhost", "6123", "ch", "source", "-version"}, "Missing one or more required arguments.\n" + usage, "\n"},
      {{"localhost", "6123", "ch", "source", "-vqx_dll"}, "Missing one or more required arguments.\n" + usage, "\n"},
      {{"-vqx_dll"}, "", "Argument missing\n"},
   };
   for (const ProblemCase& c : cases)
   {
      const Result r = run(c.words);
      const std::string first = c.words.empty() ? "(none)" : c.words[0];
      EXPECT_EQ(1, r.status) << first;
      EXPECT_EQ(c.out, r.out) << first;
      EXPECT_EQ(c.err, r.err) << first;
   }
   EXPECT_FALSE(fileExists(transcript));
}

TEST_F(ProgramTest, HandlerErrorsEndOnlyTheirEvent)
{
   // A failed hand-over still uses up its message number.
   const Result source = run(withLibrary({"-message_generation_delay", "0"}, "source"),
                             {"EVENTS=2", "FAIL=VQXsourceMessageRequestedEventOutputsSetPluginMessageId@1"});
   EXPECT_EQ(0, source.status);
   EXPECT_EQ(VersionBlock + commonEcho("source") + "message_generation_delay=0\nno_message_generation=False\n" +
                "*** Message Transmitted ***\nPlugin Message Id: \nMessage Log Id:    LOG_ID_1\n"
                "Message Processed: True\n\n" +
                transmittedBlock(2) + "Ostrel disconnected.\n",
             source.out);
   EXPECT_EQ("Simulated failure of VQXsourceMessageRequestedEventOutputsSetPluginMessageId\n", source.err);
   EXPECT_EQ("engine exit live=0", transcriptLines().back());

   // What a handler wrote before the failure stays written.
   const Result destination = run(withLibrary({}, "destination"),
                                  {"EVENTS=2", "FAIL=VQXdestinationMessageReceivedEventInputsGetMessageLogId@1"});
   EXPECT_EQ(0, destination.status);
   EXPECT_EQ(VersionBlock + commonEcho("destination") + DestinationEcho +
                "*** Message Received ***\nMessage Log Id: " + receivedBlock(2) + "Ostrel disconnected.\n",
             destination.out);
   EXPECT_EQ("Simulated failure of VQXdestinationMessageReceivedEventInputsGetMessageLogId\n", destination.err);
   EXPECT_EQ("engine exit live=0", transcriptLines().back());
}

TEST_F(ProgramTest, MainThreadLibraryCallsInTheirFixedOrder)
{
   for (const std::string kind : {"destination", "source"})
   {
      const std::string k = "VQX" + kind;
      const std::string h = " " + kind + "#1";
      const std::vector<std::string> registrations =
         kind == "destination"
            ? std::vector<std::string>({k + "SetMessageReceivedCallback callback",
                                        k + "SetResubmissionPreviewMessageReceivedCallback callback"})
            : std::vector<std::string>(
                 {k + "SetMessageRequestedCallback callback", k + "SetMessageRequestCompletedCallback callback"});
      std::vector<std::string> expected = {"VQXcharacterEncodingGetCharacterEncoding -> \"UTF-8\""};
      expected.insert(expected.end(), registrations.begin(), registrations.end());
      const std::vector<std::string> rest = {
         k + "SetDisconnectedCallback callback",
         k + "Create -> " + kind + "#1",
         k + "AddRef" + h + " -> refs=1",
         k + "AddListener" + h + " listener",
         k + "EnableDebugLogging" + h + " \"\"",
         k + "Connect" + h + " \"localhost\" 6123 \"ch\"",
         k + "WaitForDisconnect" + h,
         k + "GetDisconnectReason" + h + " -> disconnectReason#1",
         "VQXdisconnectReasonAddRef disconnectReason#1 -> refs=2",
         // The description is asked twice, then the causes in the order error, plugin, engine.
         "VQXdisconnectReasonGetDescription disconnectReason#1 -> \"bye\"",
         "VQXdisconnectReasonGetDescription disconnectReason#1 -> \"bye\"",
         "VQXdisconnectReasonGetDueToError disconnectReason#1 -> 0",
         "VQXdisconnectReasonGetDueToPlugin disconnectReason#1 -> 0",
         "VQXdisconnectReasonGetDueToOstrel disconnectReason#1 -> 1",
         // The reason goes before the plugin that produced it.
         "VQXdisconnectReasonRelease disconnectReason#1 -> refs=1",
         k + "Release" + h + " -> refs=0",
      };
      expected.insert(expected.end(), rest.begin(), rest.end());

      std::remove(transcript.c_str());
      const Result r = run(withLibrary({}, kind), {"EVENTS=0", "DISCONNECT_TEXT=bye"});
      EXPECT_EQ(0, r.status) << r.err;
      EXPECT_NE(std::string::npos, r.out.find("\nOstrel disconnected: bye\n")) << r.out;
      std::vector<std::string> mainThread;
      for (const std::string& line : transcriptLines())
         if (line.compare(0, 6, "engine") != 0)
            mainThread.push_back(line);
      EXPECT_EQ(expected, mainThread) << kind;
   }
}
