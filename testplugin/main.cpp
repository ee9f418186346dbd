// testplugin: runs one example source or destination plugin against the integration
// engine through the plugin client library, and prints every setting and every event.

#include <sys/stat.h>

#include <climits>
#include <cstdio>
#include <cstdlib>

#include "COL/COLassert.h"
#include "COL/COLerror.h"
#include "COL/COLostream.h"
#include "COL/COLownerPtr.h"
#include "COL/COLsinkComposite.h"
#include "COL/COLsinkFileHandle.h"
#include "COL/COLstring.h"
#include "cmd/CMDlineParser.h"
#include "fil/FILbinaryFile.h"
#include "fil/FILutils.h"
#include "plugin/CEEcharacterEncodingDll.h"
#include "plugin/CEEdisconnectReason.h"
#include "plugin/CEEplugin.h"
#include "plugin/CEEvqxDll.h"
#include "testplugin/CEEbuildValues.h"
#include "testplugin/CEEmyPlugins.h"
#include "testplugin/CEUthrottle.h"

void CEEdisableOutputBuffering();
void CEEmain(int argc, const char** argv);
void CEEparseCommandLine(CMDlineParser& parser, int argc, const char** argv);
COLstring CEEversion();
COLstring CEEversionString();
bool CEEversionOk();
void CEEsendOutputToFile(const COLstring& path);
COLstring CEEdefaultVqxDll();

namespace
{
// Built before the global streams and destroyed after them, so that the streams may
// write through it until the very end; deleting its members closes the output file.
COLsinkComposite CEEoutputSink __attribute__((init_priority(150)));

const char* DBD_BUILD_ID = CEE_BUILD_ID_VALUE;
const char* DBD_SOURCE_DATETIME = CEE_SOURCE_DATETIME_VALUE;
[[maybe_unused]] const char* DBD_SOURCE_TAG = CEE_SOURCE_TAG_VALUE;

const char* TrueFalse(bool Value) { return Value ? "True" : "False"; }

// The C library's atoi, with a defined result for every text: leading white space, an
// optional sign, the digits up to the first other character ("" and "abc" give 0),
// clamped to the range of int.
int CEEatoi(const COLstring& Text)
{
   const char* p = Text.c_str();
   while (*p == ' ' || (*p >= '\t' && *p <= '\r'))
      ++p;
   bool negative = false;
   if (*p == '+' || *p == '-')
      negative = *p++ == '-';
   long long value = 0;
   for (; *p >= '0' && *p <= '9'; ++p)
   {
      value = value * 10 + (*p - '0');
      if (value > static_cast<long long>(INT_MAX) + 1)
         value = static_cast<long long>(INT_MAX) + 1;
   }
   if (negative)
      value = -value;
   if (value > INT_MAX)
      value = INT_MAX;
   return static_cast<int>(value);
}
} // namespace

void CEEdisableOutputBuffering()
{
   std::setvbuf(stdout, NULL, _IONBF, 0);
   std::setvbuf(stderr, NULL, _IONBF, 0);
}

COLstring CEEdefaultVqxDll()
{
   COLstring path("..");
   FILaddPathSeparator(path);
   path += CEEvqxDll::defaultVqxDllName();
   return path;
}

COLstring CEEversionString()
{
   COLstring text;
   COLostream os(text);
   os << 5 << '.' << 0 << '.' << 6 << "-release";
   return text;
}

bool CEEversionOk() { return DBD_BUILD_ID != NULL; }

COLstring CEEversion()
{
   COLstring text;
   COLostream os(text);
   os << "Version: " << CEEversionString() << newline;
   os << "Source DateTime: " << (DBD_SOURCE_DATETIME ? DBD_SOURCE_DATETIME : "N/A") << newline;
   os << "Build_ID: " << (DBD_BUILD_ID ? DBD_BUILD_ID : "N/A") << newline;
   if (!CEEversionOk())
      os << "Internal build." << newline;
   return text;
}

void CEEsendOutputToFile(const COLstring& path)
{
   // The file receives every message the plugin sees: a file made here is for its owner
   // alone (an existing file keeps its permissions).
   const mode_t oldMask = umask(S_IRWXG | S_IRWXO);
   FILbinaryFile* pFile;
   try
   {
      pFile = new FILbinaryFile(path, FILbinaryFile::FILmodeCreate, FILbinaryFile::FILtypeBuffered, NULL);
   }
   catch (...)
   {
      umask(oldMask);
      throw;
   }
   umask(oldMask);
   CEEoutputSink.addSink(pFile, true);
   COLsinkStandardOut* pStandardOut = new COLsinkStandardOut;
   COLsinkStandardOut::setBinaryMode(true);
   CEEoutputSink.addSink(pStandardOut, true);
   COLcout.setSink(&CEEoutputSink, false);
   COLcerr.setSink(&CEEoutputSink, false);
}

void CEEparseCommandLine(CMDlineParser& parser, int argc, const char** argv)
{
   parser.addExtraParamDescriptionRequired("hostname", "Ostrel server hostname (typically: 'localhost').");
   parser.addExtraParamDescriptionRequired("port",
                                           "Ostrel Plugin Communication Server port number (typically: '6123').");
   parser.addExtraParamDescriptionRequired("channel", "Ostrel channel name.");
   parser.addExtraParamDescriptionRequired("component", "Ostrel channel component ('source' or 'destination').");

   parser.addFlagWithoutArgument("version", "Display version and exit.");
   parser.addFlagWithArgument("vqx_dll", "PATH",
                              "Override the default name or path used to locate the VQX dynamic library (default: '" +
                                 CEEdefaultVqxDll() + "')");
   parser.addFlagWithArgument("output_file", "PATH", "Log command-line output to file specified");
   parser.addFlagWithArgument("debug_file", "PATH", "Log diagnostic output to file specified");
   parser.addFlagWithArgument("debug_message", "MESSAGE", "Send debug level log message");
   parser.addFlagWithArgument("info_message", "MESSAGE", "Send info level log message");
   parser.addFlagWithArgument("warning_message", "MESSAGE", "Send warning level log message");
   parser.addFlagWithArgument("error_message", "MESSAGE", "Send error level log message");
   parser.addFlagWithoutArgument("stop_channel", "Request channel stop");
   parser.addFlagWithoutArgument("stop_error_flag", "Set channel stop with error flag");
   parser.addFlagWithArgument("stop_reason", "REASON", "Set stop channel reason");
   parser.addFlagWithArgument("message_generation_delay", "duration",
                              "Time in milliseconds for source message generation.  Controls the rate at which "
                              "messages are sent to Ostrel (default: " +
                                 COLuint32ToString(1000) + " milliseconds)");
   parser.addFlagWithoutArgument("no_message_generation", "Suppresses message generation for source message requests");
   parser.addFlagWithArgument("message_processing_delay", "duration",
                              "Time in milliseconds for destination message processing.  Controls the rate at which "
                              "messages sent from Ostrel are processed by the plugin (default: " +
                                 COLuint32ToString(0) + " milliseconds)");
   parser.addFlagWithoutArgument("fail_message_processing",
                                 "Set message processed flag to false for destination message processing");
   parser.addFlagWithoutArgument("resend_message", "Request resend of destination messages.");
   parser.addFlagWithArgument("resend_delay", "DELAY", "Delay time in milliseconds for resend_message.");

   parser.parseArgs(argc, argv);
   if (parser.parsingErrorsPresent(COLcout))
   {
      parser.showUsage(COLcout);
      COL_THROW("", 261, 0);
   }
   if (!parser.isFlagPresent("version") && parser.countOfExtraArgument() != 4)
   {
      COLcout << "Missing one or more required arguments." << newline;
      parser.showUsage(COLcout);
      COL_THROW("", 268, 0);
   }
}

void CEEmain(int argc, const char** argv)
{
   CMDlineParser parser;
   CEEparseCommandLine(parser, argc, argv);
   COLcout << CEEversion();
   if (parser.isFlagPresent("version"))
      return;

   const COLstring outputFile = parser.flagArgument("output_file");
   if (!outputFile.isEmpty())
   {
      CEEsendOutputToFile(outputFile);
      COLcout << "output_file=" << outputFile << newline;
   }

   COLstring vqxDll = parser.flagArgument("vqx_dll");
   if (vqxDll.isEmpty())
      vqxDll = CEEdefaultVqxDll();
   COLcout << "vqx_dll=" << vqxDll << newline;
   CEEvqxDll dll;
   dll.loadVqxDll(COLstring(vqxDll));
   COLcout << "Loaded: " << dll.libraryName() << newline;
   COLcout << "encoding=";
   COLcout << dll.characterEncoding().characterEncoding() << newline;

   const COLstring host = parser.extraArgument("hostname");
   COLcout << "hostname=" << host << newline;
   // Only the low 16 bits of the number are kept.
   const unsigned short port = static_cast<unsigned short>(static_cast<unsigned>(CEEatoi(parser.extraArgument("port"))));
   COLcout << "port=" << port << newline;
   const COLstring channel = parser.extraArgument("channel");
   COLcout << "channel=" << channel << newline;
   const COLstring component = parser.extraArgument("component");
   COLcout << "component=" << component << newline;
   const COLstring debugFile = parser.flagArgument("debug_file");
   COLcout << "debug_file=" << debugFile << newline;

   CEEmyPluginOptions options;
   options.debugMessage = parser.flagArgument("debug_message");
   COLcout << "debug_message=" << options.debugMessage << newline;
   options.infoMessage = parser.flagArgument("info_message");
   COLcout << "info_message=" << options.infoMessage << newline;
   options.warningMessage = parser.flagArgument("warning_message");
   COLcout << "warning_message=" << options.warningMessage << newline;
   options.errorMessage = parser.flagArgument("error_message");
   COLcout << "error_message=" << options.errorMessage << newline;
   options.stopChannel = parser.isFlagPresent("stop_channel");
   COLcout << "stop_channel=" << TrueFalse(options.stopChannel) << newline;
   options.stopChannelErrorFlag = parser.isFlagPresent("stop_error_flag");
   COLcout << "stop_error_flag=" << TrueFalse(options.stopChannelErrorFlag) << newline;
   options.stopChannelReason = parser.flagArgument("stop_reason");
   COLcout << "stop_reason=" << options.stopChannelReason << newline;

   COLownerPtr<CEEplugin> plugin;
   if (component == "source")
   {
      CEUthrottleConfig config;
      // A negative text becomes a large unsigned delay.
      config.setMessageRequestDelay(parser.isFlagPresent("message_generation_delay")
                                       ? static_cast<unsigned>(CEEatoi(parser.flagArgument("message_generation_delay")))
                                       : 1000u);
      COLcout << "message_generation_delay=" << config.messageRequestDelay() << newline;
      options.noMessageGeneration = parser.isFlagPresent("no_message_generation");
      COLcout << "no_message_generation=" << TrueFalse(options.noMessageGeneration) << newline;
      plugin = new CEEmySource(dll, debugFile, config, options);
   }
   else if (component == "destination")
   {
      CEUthrottleConfig config;
      config.setMessageReceivedDelay(parser.isFlagPresent("message_processing_delay")
                                        ? static_cast<unsigned>(CEEatoi(parser.flagArgument("message_processing_delay")))
                                        : 0u);
      COLcout << "message_processing_delay=" << config.messageReceivedDelay() << newline;
      options.failMessageProcessing = parser.isFlagPresent("fail_message_processing");
      COLcout << "fail_message_processing=" << TrueFalse(options.failMessageProcessing) << newline;
      options.resendMessage = parser.isFlagPresent("resend_message");
      COLcout << "resend_message=" << TrueFalse(options.resendMessage) << newline;
      options.resendMessageDelay = static_cast<unsigned>(CEEatoi(parser.flagArgument("resend_delay")));
      COLcout << "resend_message_delay=" << options.resendMessageDelay << newline;
      plugin = new CEEmyDestination(dll, debugFile, config, options);
   }
   else
   {
      COL_THROW("Component argument invalid (must be either 'source' or 'destination').", 420, 0);
   }

   plugin->connect(COLstring(host), port, COLstring(channel));
   try
   {
      plugin->waitForDisconnect();
   }
   catch (...)
   {
      // The library may still call back the plugin, which is about to be deleted: ask
      // the connection to end (it may have ended already) and wait for it once more
      // before the error goes on.
      try
      {
         plugin->disconnect();
      }
      catch (...)
      {
      }
      try
      {
         plugin->waitForDisconnect();
      }
      catch (...)
      {
      }
      throw;
   }
   const CEEdisconnectReason reason = plugin->disconnectReason();
   COLcout << CEUformatDisconnectReason(reason) << newline;
   // A failure to write the output file shows now, as an error, not silently at exit.
   COLcout.flush();
}

int main(int argc, char** argv)
{
   CEEdisableOutputBuffering();
   int status = 0;
   try
   {
      CEEmain(argc, const_cast<const char**>(argv));
   }
   catch (const COLerror& error)
   {
      status = 1;
      // With an output file the error goes there too; when that write fails the text
      // still reaches standard error.
      try
      {
         COLcerr << error.Description() << newline;
         COLcerr.flush();
      }
      catch (...)
      {
         std::fputs(error.Description(), stderr);
         std::fputs("\n", stderr);
      }
   }
   catch (...)
   {
      status = 1;
      try
      {
         COLcerr << "Unhandled Exception" << newline;
         COLcerr.flush();
      }
      catch (...)
      {
         std::fputs("Unhandled Exception\n", stderr);
      }
   }
   return status;
}
