// Stand-in plugin client library for tests: exports every function the binding looks up and
// simulates an engine on a thread of its own. Its script comes from VQX_STANDIN_* environment
// variables; see README.md next to this file.
//
// Every exported function is noexcept: nothing may unwind into the caller's C frames.

#include <cctype>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_set>
#include <vector>

#define VQX_EXPORT extern "C" __attribute__((visibility("default")))

extern "C"
{
   typedef void* (*VQXmessageEventCallback)(void* listener, void* inputs, void* outputs);
   typedef void* (*VQXdisconnectedCallback)(void* listener);
}

namespace
{

enum Kind
{
   KDestination,
   KSource,
   KReason,
   KException,
   KDestinationInputs,
   KDestinationOutputs,
   KRequestedInputs,
   KRequestedOutputs,
   KCompletedInputs,
   KCompletedOutputs,
   KCount
};

const char* const KIND_NAME[KCount] = {"destination",
                                       "source",
                                       "disconnectReason",
                                       "exception",
                                       "destinationMessageReceivedEventInputs",
                                       "destinationMessageReceivedEventOutputs",
                                       "sourceMessageRequestedEventInputs",
                                       "sourceMessageRequestedEventOutputs",
                                       "sourceMessageRequestCompletedEventInputs",
                                       "sourceMessageRequestCompletedEventOutputs"};

struct Object
{
   Object(Kind k, unsigned r);
   virtual ~Object() = default;
   Kind kind;
   unsigned serial;
   unsigned refs;
};

// A text that may be null.
struct Text
{
   bool isNull = true;
   std::string value;
   const char* get() const { return isNull ? nullptr : value.c_str(); }
   void set(const char* p)
   {
      isNull = p == nullptr;
      value = p ? p : "";
   }
};

struct ReasonObject : Object
{
   ReasonObject() : Object(KReason, 1) {}
   bool error = false, plugin = false, ostrel = false;
   Text description;
};

struct ExceptionObject : Object
{
   ExceptionObject() : Object(KException, 1) {}
   std::string description;
   void* stub = nullptr;
};

struct InputsObject : Object
{
   explicit InputsObject(Kind k, unsigned r) : Object(k, r) {}
   Text message, logId, pluginMessageId;
   bool processed = false;
};

struct OutputsObject : Object
{
   explicit OutputsObject(Kind k, unsigned r) : Object(k, r) {}
   bool processed = false, resend = false, stop = false, stopError = false;
   unsigned resendDelay = 0;
   Text stopReason, outbound, pluginMessageId;
   std::vector<std::string> logMessages;
};

struct Script
{
   unsigned events = 3;
   std::string message = "MSH|^~\\&|ENGINE|STANDIN|||||ADT^A01|MSG%n|P|2.3.1\rPID|||%n\r";
   std::string logId = "LOG_ID_%n";
   std::unordered_set<unsigned> preview, notProcessed;
   bool nullMessage = false, nullLogId = false, nullPluginMessageId = false;
   bool nullReason = false, error = false, plugin = false, ostrel = true;
   Text description;
   unsigned eventDelay = 0;
};

struct PluginObject : Object
{
   explicit PluginObject(Kind k) : Object(k, 0) {}
   std::vector<void*> listeners;
   unsigned connectTimeout = 30000;
   std::thread engine;
   bool connected = false, stopRequested = false;
   ReasonObject* reason = nullptr;
};

// One lock for every object and the registry; the transcript has its own, taken inside it.
std::mutex Lock;
std::condition_variable Finished;
std::unordered_set<Object*> Live;
unsigned Serial[KCount];

VQXmessageEventCallback DestinationReceived, DestinationPreview, SourceRequested, SourceCompleted;
VQXdisconnectedCallback DestinationDisconnected, SourceDisconnected;
Text Encoding;
std::string EncodingAnswer;

Object::Object(Kind k, unsigned r) : kind(k), serial(++Serial[k]), refs(r) { Live.insert(this); }

// ---- transcript

std::mutex TranscriptLock;
std::string TranscriptPath;
FILE* TranscriptFile = nullptr;

bool recording()
{
   const char* Path = getenv("VQX_STANDIN_TRANSCRIPT");
   return Path && *Path;
}

void record(const std::string& Line)
{
   const char* Path = getenv("VQX_STANDIN_TRANSCRIPT");
   if (!Path || !*Path)
      return;
   std::lock_guard<std::mutex> Guard(TranscriptLock);
   if (!TranscriptFile || TranscriptPath != Path)
   {
      if (TranscriptFile)
         fclose(TranscriptFile);
      TranscriptPath = Path;
      TranscriptFile = fopen(Path, "a");
   }
   if (TranscriptFile)
   {
      fwrite(Line.data(), 1, Line.size(), TranscriptFile);
      fputc('\n', TranscriptFile);
      fflush(TranscriptFile);
   }
}

std::string quoted(const char* p)
{
   if (!p)
      return "null";
   std::string Out = "\"";
   for (; *p; ++p)
   {
      unsigned char c = static_cast<unsigned char>(*p);
      switch (c)
      {
      case '\\': Out += "\\\\"; break;
      case '"': Out += "\\\""; break;
      case '\r': Out += "\\r"; break;
      case '\n': Out += "\\n"; break;
      case '\t': Out += "\\t"; break;
      default:
         if (c < 0x20 || c >= 0x7F)
         {
            char Hex[8];
            snprintf(Hex, sizeof Hex, "\\x%02X", c);
            Out += Hex;
         }
         else
            Out += static_cast<char>(c);
      }
   }
   return Out + "\"";
}

std::string nameOf(const void* h)
{
   if (!h)
      return "null";
   Object* o = static_cast<Object*>(const_cast<void*>(h));
   if (!Live.count(o))
      return "invalid";
   return std::string(KIND_NAME[o->kind]) + "#" + std::to_string(o->serial);
}

// ---- scripted failures

struct FailRule
{
   std::string name;
   unsigned nth; // 0: every call
};
std::string FailScript;
std::vector<FailRule> FailRules;
std::map<std::string, unsigned> FailCounts;

std::vector<std::string> splitList(const std::string& s, char sep)
{
   std::vector<std::string> Out;
   size_t Start = 0;
   while (Start <= s.size())
   {
      size_t End = s.find(sep, Start);
      if (End == std::string::npos)
         End = s.size();
      if (End > Start)
         Out.push_back(s.substr(Start, End - Start));
      Start = End + 1;
   }
   return Out;
}

void readFailScript()
{
   const char* p = getenv("VQX_STANDIN_FAIL");
   std::string Script = p ? p : "";
   if (Script == FailScript)
      return;
   FailScript = Script;
   FailRules.clear();
   FailCounts.clear();
   for (const std::string& Item : splitList(Script, ','))
   {
      size_t At = Item.find('@');
      if (At == std::string::npos)
         FailRules.push_back({Item, 0});
      else
         FailRules.push_back(
             {Item.substr(0, At), static_cast<unsigned>(strtoul(Item.c_str() + At + 1, nullptr, 10))});
   }
}

bool scriptedFailure(const char* Function)
{
   readFailScript();
   if (FailRules.empty())
      return false;
   bool Listed = false;
   for (const FailRule& Rule : FailRules)
      Listed = Listed || Rule.name == Function;
   if (!Listed)
      return false;
   unsigned Count = ++FailCounts[Function];
   for (const FailRule& Rule : FailRules)
      if (Rule.name == Function && (Rule.nth == 0 || Rule.nth == Count))
         return true;
   return false;
}

std::string failText(const char* Function)
{
   const char* p = getenv("VQX_STANDIN_FAIL_TEXT");
   return p ? std::string(p) : std::string("Simulated failure of ") + Function;
}

// ---- object lifetime (Lock held)

void destroy(Object* o);

unsigned releaseRef(Object* o)
{
   if (o->refs > 0)
      --o->refs;
   unsigned Left = o->refs;
   if (Left == 0)
      destroy(o);
   return Left;
}

void destroy(Object* o)
{
   Live.erase(o);
   if (o->kind == KDestination || o->kind == KSource)
   {
      PluginObject* p = static_cast<PluginObject*>(o);
      if (p->reason)
         releaseRef(p->reason);
      // The engine holds a reference while it runs, so a thread left here has finished.
      if (p->engine.joinable())
      {
         if (p->engine.get_id() == std::this_thread::get_id())
            p->engine.detach();
         else
            p->engine.join();
      }
   }
   delete o;
}

// One library call: holds the lock, validates, records its line, returns its error handle.
class Call
{
public:
   explicit Call(const char* Function) : Guard(Lock), Function(Function), Recording(recording())
   {
      if (Recording)
         Line = Function;
   }

   Call& handle(const void* h) { return word(Recording ? nameOf(h) : std::string()); }
   Call& text(const char* p) { return word(Recording ? quoted(p) : std::string()); }
   Call& number(unsigned n) { return word(Recording ? std::to_string(n) : std::string()); }
   Call& word(const std::string& w)
   {
      if (Recording)
         Line += " " + w;
      return *this;
   }
   void result(const std::string& r)
   {
      if (Recording)
         Line += " -> " + r;
   }

   template <class T> T* object(void* h, Kind k)
   {
      Object* o = static_cast<Object*>(h);
      if (!o || !Live.count(o) || o->kind != k)
      {
         fail(std::string("Invalid handle passed to ") + Function);
         return nullptr;
      }
      return static_cast<T*>(o);
   }
   PluginObject* plugin(void* h, Kind k) { return object<PluginObject>(h, k); }
   bool out(const void* p)
   {
      if (!p)
         fail(std::string("Null result pointer passed to ") + Function);
      return p != nullptr;
   }
   // True when the call may go on: no error so far and none scripted.
   bool proceed()
   {
      if (Error.empty() && scriptedFailure(Function))
         fail(failText(Function));
      return Error.empty();
   }
   void fail(const std::string& Description)
   {
      if (Error.empty())
         Error = Description;
   }

   void* finish()
   {
      void* Handle = nullptr;
      if (!Error.empty())
      {
         ExceptionObject* e = new ExceptionObject;
         e->description = Error;
         Handle = e;
         result("error " + quoted(Error.c_str()));
      }
      if (Recording)
         record(Line);
      return Handle;
   }

private:
   std::unique_lock<std::mutex> Guard;
   const char* Function;
   bool Recording;
   std::string Line;
   std::string Error;
};

// ---- script

std::string decodeEscapes(const std::string& s)
{
   std::string Out;
   for (size_t i = 0; i < s.size(); ++i)
   {
      if (s[i] != '\\' || i + 1 >= s.size())
      {
         Out += s[i];
         continue;
      }
      char c = s[++i];
      if (c == 'r')
         Out += '\r';
      else if (c == 'n')
         Out += '\n';
      else if (c == 't')
         Out += '\t';
      else if (c == '\\')
         Out += '\\';
      else if (c == 'x' && i + 2 < s.size() && isxdigit(static_cast<unsigned char>(s[i + 1])) &&
               isxdigit(static_cast<unsigned char>(s[i + 2])))
      {
         Out += static_cast<char>(strtoul(s.substr(i + 1, 2).c_str(), nullptr, 16));
         i += 2;
      }
      else
      {
         Out += '\\';
         Out += c;
      }
   }
   return Out;
}

std::string expand(const std::string& Template, unsigned n)
{
   std::string Out;
   for (size_t i = 0; i < Template.size(); ++i)
   {
      if (Template[i] == '%' && i + 1 < Template.size() && Template[i + 1] == 'n')
      {
         Out += std::to_string(n);
         ++i;
      }
      else if (Template[i] == '%' && i + 1 < Template.size() && Template[i + 1] == '%')
      {
         Out += '%';
         ++i;
      }
      else
         Out += Template[i];
   }
   return Out;
}

std::unordered_set<unsigned> numberSet(const char* p)
{
   std::unordered_set<unsigned> Out;
   if (p)
      for (const std::string& Item : splitList(p, ','))
         Out.insert(static_cast<unsigned>(strtoul(Item.c_str(), nullptr, 10)));
   return Out;
}

Script readScript()
{
   Script s;
   if (const char* p = getenv("VQX_STANDIN_EVENTS"))
      s.events = static_cast<unsigned>(strtoul(p, nullptr, 10));
   if (const char* p = getenv("VQX_STANDIN_MESSAGE"))
      s.message = p;
   s.message = decodeEscapes(s.message);
   if (const char* p = getenv("VQX_STANDIN_LOG_ID"))
      s.logId = p;
   s.logId = decodeEscapes(s.logId);
   s.preview = numberSet(getenv("VQX_STANDIN_PREVIEW"));
   s.notProcessed = numberSet(getenv("VQX_STANDIN_NOT_PROCESSED"));
   if (const char* p = getenv("VQX_STANDIN_NULL_TEXTS"))
      for (const std::string& Item : splitList(p, ','))
      {
         s.nullMessage = s.nullMessage || Item == "message";
         s.nullLogId = s.nullLogId || Item == "log_id";
         s.nullPluginMessageId = s.nullPluginMessageId || Item == "plugin_message_id";
      }
   if (const char* p = getenv("VQX_STANDIN_DISCONNECT"))
   {
      s.ostrel = false;
      for (const std::string& Item : splitList(p, '+'))
      {
         s.nullReason = s.nullReason || Item == "null";
         s.error = s.error || Item == "error";
         s.plugin = s.plugin || Item == "plugin";
         s.ostrel = s.ostrel || Item == "ostrel";
      }
   }
   s.description.set(getenv("VQX_STANDIN_DISCONNECT_TEXT"));
   if (const char* p = getenv("VQX_STANDIN_EVENT_DELAY"))
      s.eventDelay = static_cast<unsigned>(strtoul(p, nullptr, 10));
   return s;
}

bool nullTextListed(const char* Name)
{
   const char* p = getenv("VQX_STANDIN_NULL_TEXTS");
   if (!p)
      return false;
   for (const std::string& Item : splitList(p, ','))
      if (Item == Name)
         return true;
   return false;
}

// ---- the engine thread

void engineLine(const std::string& Line)
{
   if (recording())
      record("engine " + Line);
}

// Calls a message callback for every listener; the callbacks run without the lock.
void dispatch(PluginObject* p, VQXmessageEventCallback Callback, const char* Name, unsigned n, Object* In,
              Object* Out)
{
   std::vector<void*> Listeners;
   {
      std::lock_guard<std::mutex> Guard(Lock);
      Listeners = p->listeners;
      engineLine("event " + std::to_string(n) + " " + Name + (Callback ? "" : " no callback"));
   }
   if (!Callback)
      return;
   for (void* Listener : Listeners)
   {
      void* Result = Callback(Listener, In, Out);
      std::lock_guard<std::mutex> Guard(Lock);
      if (!Result)
         engineLine("result " + std::to_string(n) + " null");
      else if (Live.count(static_cast<Object*>(Result)) && static_cast<Object*>(Result)->kind == KException)
      {
         engineLine("result " + std::to_string(n) + " error " +
                    quoted(static_cast<ExceptionObject*>(Result)->description.c_str()));
         destroy(static_cast<Object*>(Result));
      }
      else
         engineLine("result " + std::to_string(n) + " invalid");
   }
}

struct StopRequest
{
   bool plugin = false, error = false;
   Text description;
};

// Reads the stop settings an event's outputs carry (Lock held).
bool stopAsked(OutputsObject* Out, StopRequest& Reason)
{
   if (!Out->stop)
      return false;
   Reason.plugin = true;
   Reason.error = Out->stopError;
   Reason.description = Out->stopReason;
   return true;
}

void runEngine(PluginObject* p, Script s)
{
   bool Destination = p->kind == KDestination;
   StopRequest Stop;
   bool Stopped = false;
   for (unsigned n = 1; n <= s.events && !Stopped; ++n)
   {
      {
         std::lock_guard<std::mutex> Guard(Lock);
         if (p->stopRequested)
            break;
      }
      if (s.eventDelay)
         std::this_thread::sleep_for(std::chrono::milliseconds(s.eventDelay));
      InputsObject* In;
      OutputsObject* Out;
      VQXmessageEventCallback Callback;
      const char* Name;
      {
         std::lock_guard<std::mutex> Guard(Lock);
         In = new InputsObject(Destination ? KDestinationInputs : KRequestedInputs, 1);
         Out = new OutputsObject(Destination ? KDestinationOutputs : KRequestedOutputs, 1);
         if (Destination)
         {
            if (!s.nullMessage)
               In->message.set(expand(s.message, n).c_str());
            if (!s.nullLogId)
               In->logId.set(expand(s.logId, n).c_str());
         }
         bool Preview = Destination && s.preview.count(n);
         Callback = Destination ? (Preview ? DestinationPreview : DestinationReceived) : SourceRequested;
         Name = Destination ? (Preview ? "resubmissionPreviewMessageReceived" : "messageReceived")
                            : "messageRequested";
      }
      dispatch(p, Callback, Name, n, In, Out);
      Text PluginMessageId;
      bool Sent;
      {
         std::lock_guard<std::mutex> Guard(Lock);
         Stopped = stopAsked(Out, Stop);
         Sent = !Destination && !Out->outbound.isNull;
         PluginMessageId = Out->pluginMessageId;
         releaseRef(Out);
         releaseRef(In);
      }
      if (!Sent)
         continue;
      {
         std::lock_guard<std::mutex> Guard(Lock);
         In = new InputsObject(KCompletedInputs, 1);
         Out = new OutputsObject(KCompletedOutputs, 1);
         if (!s.nullPluginMessageId)
            In->pluginMessageId = PluginMessageId;
         if (!s.nullLogId)
            In->logId.set(expand(s.logId, n).c_str());
         In->processed = !s.notProcessed.count(n);
         Callback = SourceCompleted;
      }
      dispatch(p, Callback, "messageRequestCompleted", n, In, Out);
      {
         std::lock_guard<std::mutex> Guard(Lock);
         releaseRef(Out);
         releaseRef(In);
      }
   }

   std::vector<void*> Listeners;
   VQXdisconnectedCallback Disconnected;
   {
      std::lock_guard<std::mutex> Guard(Lock);
      ReasonObject* Reason = nullptr;
      if (p->stopRequested)
      {
         Reason = new ReasonObject;
         Reason->plugin = true;
      }
      else if (Stopped)
      {
         Reason = new ReasonObject;
         Reason->plugin = Stop.plugin;
         Reason->error = Stop.error;
         Reason->description = Stop.description;
      }
      else if (!s.nullReason)
      {
         Reason = new ReasonObject;
         Reason->error = s.error;
         Reason->plugin = s.plugin;
         Reason->ostrel = s.ostrel;
         Reason->description = s.description;
      }
      if (p->reason)
         releaseRef(p->reason);
      p->reason = Reason;
      engineLine("disconnected " + nameOf(p) +
                 (Reason ? " error=" + std::to_string(Reason->error) + " plugin=" +
                               std::to_string(Reason->plugin) + " ostrel=" + std::to_string(Reason->ostrel) +
                               " description=" + quoted(Reason->description.get())
                         : std::string(" reason=null")));
      Listeners = p->listeners;
      Disconnected = Destination ? DestinationDisconnected : SourceDisconnected;
   }
   for (void* Listener : Listeners)
      if (Disconnected)
      {
         void* Result = Disconnected(Listener);
         std::lock_guard<std::mutex> Guard(Lock);
         engineLine(std::string("result 0 ") + (Result ? "error" : "null"));
         if (Result && Live.count(static_cast<Object*>(Result)))
            destroy(static_cast<Object*>(Result));
      }
   std::lock_guard<std::mutex> Guard(Lock);
   p->connected = false;
   Finished.notify_all();
   releaseRef(p); // the engine's own reference; may be the last
}

// Written when the process ends.
struct ExitReport
{
   ~ExitReport()
   {
      std::lock_guard<std::mutex> Guard(Lock);
      engineLine("exit live=" + std::to_string(Live.size()));
      // The count above reports what callers leaked; the memory goes back unless an engine still runs.
      bool Running = false;
      for (Object* o : Live)
         Running = Running ||
                   ((o->kind == KDestination || o->kind == KSource) && static_cast<PluginObject*>(o)->connected);
      if (!Running)
      {
         for (Object* o : Live)
         {
            if (o->kind == KDestination || o->kind == KSource)
            {
               PluginObject* p = static_cast<PluginObject*>(o);
               if (p->engine.joinable())
                  p->engine.join();
            }
            delete o;
         }
         Live.clear();
      }
      std::lock_guard<std::mutex> TGuard(TranscriptLock);
      if (TranscriptFile)
         fclose(TranscriptFile);
      TranscriptFile = nullptr;
   }
} TheExitReport;

// ---- shared shapes of the exported functions

void* createObject(const char* Function, void** out, Kind k)
{
   Call c(Function);
   if (c.out(out) && c.proceed())
   {
      Object* o;
      if (k == KDestination || k == KSource)
      {
         o = new PluginObject(k);
         FailCounts.clear();
      }
      else if (k == KReason)
      {
         o = new ReasonObject;
         o->refs = 0;
      }
      else if (k == KDestinationInputs || k == KRequestedInputs || k == KCompletedInputs)
         o = new InputsObject(k, 0);
      else
         o = new OutputsObject(k, 0);
      *out = o;
      c.result(nameOf(o));
   }
   return c.finish();
}

void* addRef(const char* Function, void* h, Kind k)
{
   Call c(Function);
   c.handle(h);
   Object* o = c.object<Object>(h, k);
   if (o && c.proceed())
      c.result("refs=" + std::to_string(++o->refs));
   return c.finish();
}

void* release(const char* Function, void* h, Kind k)
{
   Call c(Function);
   c.handle(h);
   Object* o = c.object<Object>(h, k);
   if (o && o->refs == 0)
      c.fail(std::string("Release of an object without references passed to ") + Function);
   if (o && c.proceed())
      c.result("refs=" + std::to_string(releaseRef(o)));
   return c.finish();
}

std::string shown(bool b) { return std::to_string(static_cast<unsigned>(b)); }
std::string shown(unsigned n) { return std::to_string(n); }
std::string shown(void* p) { return p ? "stub" : "null"; }

template <class T, class V> void* getField(const char* Function, void* h, Kind k, V* out, V T::*Field)
{
   Call c(Function);
   c.handle(h);
   T* o = c.object<T>(h, k);
   if (o && c.out(out) && c.proceed())
   {
      *out = o->*Field;
      c.result(shown(*out));
   }
   return c.finish();
}

template <class T> void* getText(const char* Function, void* h, Kind k, const char** out, Text T::*Field)
{
   Call c(Function);
   c.handle(h);
   T* o = c.object<T>(h, k);
   if (o && c.out(out) && c.proceed())
   {
      *out = (o->*Field).get();
      c.result(quoted(*out));
   }
   return c.finish();
}

void* setFlag(const char* Function, void* h, Kind k, unsigned char value, bool OutputsObject::*Field)
{
   Call c(Function);
   c.handle(h).number(value);
   OutputsObject* o = c.object<OutputsObject>(h, k);
   if (o && c.proceed())
      o->*Field = value != 0;
   return c.finish();
}

void* setText(const char* Function, void* h, Kind k, const char* value, Text OutputsObject::*Field)
{
   Call c(Function);
   c.handle(h).text(value);
   OutputsObject* o = c.object<OutputsObject>(h, k);
   if (o && c.proceed())
      (o->*Field).set(value);
   return c.finish();
}

void* addLog(const char* Function, void* h, Kind k, const char* level, const char* text)
{
   Call c(Function);
   c.handle(h).text(text);
   OutputsObject* o = c.object<OutputsObject>(h, k);
   if (o && c.proceed())
      o->logMessages.push_back(std::string(level) + ": " + (text ? text : ""));
   return c.finish();
}

void* addListener(const char* Function, void* h, Kind k, void* listener, bool Add)
{
   Call c(Function);
   c.handle(h).word(listener ? "listener" : "null");
   PluginObject* p = c.plugin(h, k);
   if (p && c.proceed())
   {
      if (Add)
         p->listeners.push_back(listener);
      else
         for (size_t i = 0; i < p->listeners.size(); ++i)
            if (p->listeners[i] == listener)
            {
               p->listeners.erase(p->listeners.begin() + i);
               break;
            }
   }
   return c.finish();
}

void* disconnectReason(const char* Function, void* h, Kind k, void** out)
{
   Call c(Function);
   c.handle(h);
   PluginObject* p = c.plugin(h, k);
   if (p && c.out(out) && c.proceed())
   {
      *out = p->reason;
      c.result(nameOf(p->reason));
   }
   return c.finish();
}

void* connectTimeout(const char* Function, void* h, Kind k, unsigned* out)
{
   return getField<PluginObject, unsigned>(Function, h, k, out, &PluginObject::connectTimeout);
}

void* setConnectTimeout(const char* Function, void* h, Kind k, unsigned value)
{
   Call c(Function);
   c.handle(h).number(value);
   PluginObject* p = c.plugin(h, k);
   if (p && c.proceed())
      p->connectTimeout = value;
   return c.finish();
}

void* enableDebugLogging(const char* Function, void* h, Kind k, const char* file)
{
   Call c(Function);
   c.handle(h).text(file);
   PluginObject* p = c.plugin(h, k);
   if (p && c.proceed() && file && *file)
   {
      FILE* f = fopen(file, "a");
      if (!f)
         c.fail(std::string("Unable to open debug log file '") + file + "'");
      else
      {
         fputs("debug logging enabled\n", f);
         fclose(f);
      }
   }
   return c.finish();
}

void* connect(const char* Function, void* h, Kind k, const char* host, unsigned port, const char* channel)
{
   Call c(Function);
   c.handle(h).text(host).number(port).text(channel);
   PluginObject* p = c.plugin(h, k);
   if (p && (!host || !channel))
      c.fail(std::string("Null host or channel passed to ") + Function);
   if (p && p->connected)
      c.fail("Already connected");
   if (p && c.proceed())
   {
      // A finished earlier connection's thread is joined before a new one starts.
      if (p->engine.joinable())
         p->engine.join();
      p->connected = true;
      p->stopRequested = false;
      ++p->refs; // the engine's reference, dropped when its thread ends
      p->engine = std::thread(runEngine, p, readScript());
   }
   return c.finish();
}

void* disconnect(const char* Function, void* h, Kind k)
{
   Call c(Function);
   c.handle(h);
   PluginObject* p = c.plugin(h, k);
   if (p && !p->connected)
      c.fail("Not connected");
   if (p && c.proceed())
      p->stopRequested = true;
   return c.finish();
}

void* waitForDisconnect(const char* Function, void* h, Kind k, unsigned timeout, bool* out, bool Timed)
{
   PluginObject* p;
   {
      Call c(Function);
      c.handle(h);
      if (Timed)
         c.number(timeout);
      p = c.plugin(h, k);
      if (Timed && p)
         c.out(out);
      if (!p || !c.proceed())
         return c.finish();
      c.finish();
   }
   std::unique_lock<std::mutex> Guard(Lock);
   if (Timed)
   {
      *out = Finished.wait_for(Guard, std::chrono::milliseconds(timeout), [p] { return !p->connected; });
      engineLine(std::string("wait ") + (*out ? "ended" : "timed out"));
   }
   else
      Finished.wait(Guard, [p] { return !p->connected; });
   // The caller holds a reference, so the object is still there; its thread has finished.
   if (!p->connected && p->engine.joinable() && p->engine.get_id() != std::this_thread::get_id())
      p->engine.join();
   return nullptr;
}

} // namespace

// ---- the 103 exported functions

#define VQX_REFCOUNTED(Prefix, K)                                                                                 \
   VQX_EXPORT void* Prefix##Create(void** out) noexcept { return createObject(#Prefix "Create", out, K); }        \
   VQX_EXPORT void* Prefix##AddRef(void* h) noexcept { return addRef(#Prefix "AddRef", h, K); }                   \
   VQX_EXPORT void* Prefix##Release(void* h) noexcept { return release(#Prefix "Release", h, K); }

#define VQX_PLUGIN(Prefix, K)                                                                                     \
   VQX_REFCOUNTED(Prefix, K)                                                                                      \
   VQX_EXPORT void* Prefix##AddListener(void* h, void* l) noexcept                                                \
   {                                                                                                              \
      return addListener(#Prefix "AddListener", h, K, l, true);                                                   \
   }                                                                                                              \
   VQX_EXPORT void* Prefix##RemoveListener(void* h, void* l) noexcept                                             \
   {                                                                                                              \
      return addListener(#Prefix "RemoveListener", h, K, l, false);                                               \
   }                                                                                                              \
   VQX_EXPORT void* Prefix##GetDisconnectReason(void* h, void** out) noexcept                                     \
   {                                                                                                              \
      return disconnectReason(#Prefix "GetDisconnectReason", h, K, out);                                          \
   }                                                                                                              \
   VQX_EXPORT void* Prefix##GetConnectTimeout(void* h, unsigned* out) noexcept                                    \
   {                                                                                                              \
      return connectTimeout(#Prefix "GetConnectTimeout", h, K, out);                                              \
   }                                                                                                              \
   VQX_EXPORT void* Prefix##SetConnectTimeout(void* h, unsigned v) noexcept                                       \
   {                                                                                                              \
      return setConnectTimeout(#Prefix "SetConnectTimeout", h, K, v);                                             \
   }                                                                                                              \
   VQX_EXPORT void* Prefix##EnableDebugLogging(void* h, const char* f) noexcept                                   \
   {                                                                                                              \
      return enableDebugLogging(#Prefix "EnableDebugLogging", h, K, f);                                           \
   }                                                                                                              \
   VQX_EXPORT void* Prefix##Connect(void* h, const char* host, unsigned port, const char* channel) noexcept       \
   {                                                                                                              \
      return connect(#Prefix "Connect", h, K, host, port, channel);                                               \
   }                                                                                                              \
   VQX_EXPORT void* Prefix##Disconnect(void* h) noexcept { return disconnect(#Prefix "Disconnect", h, K); }       \
   VQX_EXPORT void* Prefix##WaitForDisconnect(void* h) noexcept                                                   \
   {                                                                                                              \
      return waitForDisconnect(#Prefix "WaitForDisconnect", h, K, 0, nullptr, false);                             \
   }                                                                                                              \
   VQX_EXPORT void* Prefix##WaitForDisconnectWithTimeout(void* h, unsigned t, bool* out) noexcept                 \
   {                                                                                                              \
      return waitForDisconnect(#Prefix "WaitForDisconnectWithTimeout", h, K, t, out, true);                       \
   }

#define VQX_SET_CALLBACK(Function, Type, Variable)                                                                \
   VQX_EXPORT void* Function(Type cb) noexcept                                                                    \
   {                                                                                                              \
      Call c(#Function);                                                                                          \
      c.word(cb ? "callback" : "null");                                                                           \
      if (c.proceed())                                                                                            \
         Variable = cb;                                                                                           \
      return c.finish();                                                                                          \
   }

#define VQX_OUTPUTS(Prefix, K)                                                                                    \
   VQX_EXPORT void* Prefix##GetStopChannelFlag(void* h, bool* out) noexcept                                       \
   {                                                                                                              \
      return getField<OutputsObject, bool>(#Prefix "GetStopChannelFlag", h, K, out, &OutputsObject::stop);        \
   }                                                                                                              \
   VQX_EXPORT void* Prefix##SetStopChannelFlag(void* h, unsigned char v) noexcept                                 \
   {                                                                                                              \
      return setFlag(#Prefix "SetStopChannelFlag", h, K, v, &OutputsObject::stop);                                \
   }                                                                                                              \
   VQX_EXPORT void* Prefix##GetStopChannelErrorFlag(void* h, bool* out) noexcept                                  \
   {                                                                                                              \
      return getField<OutputsObject, bool>(#Prefix "GetStopChannelErrorFlag", h, K, out,                          \
                                           &OutputsObject::stopError);                                            \
   }                                                                                                              \
   VQX_EXPORT void* Prefix##SetStopChannelErrorFlag(void* h, unsigned char v) noexcept                            \
   {                                                                                                              \
      return setFlag(#Prefix "SetStopChannelErrorFlag", h, K, v, &OutputsObject::stopError);                      \
   }                                                                                                              \
   VQX_EXPORT void* Prefix##GetStopChannelReason(void* h, const char** out) noexcept                              \
   {                                                                                                              \
      return getText<OutputsObject>(#Prefix "GetStopChannelReason", h, K, out, &OutputsObject::stopReason);       \
   }                                                                                                              \
   VQX_EXPORT void* Prefix##SetStopChannelReason(void* h, const char* v) noexcept                                 \
   {                                                                                                              \
      return setText(#Prefix "SetStopChannelReason", h, K, v, &OutputsObject::stopReason);                        \
   }                                                                                                              \
   VQX_EXPORT void* Prefix##AddErrorLogMessage(void* h, const char* v) noexcept                                   \
   {                                                                                                              \
      return addLog(#Prefix "AddErrorLogMessage", h, K, "error", v);                                              \
   }                                                                                                              \
   VQX_EXPORT void* Prefix##AddWarningLogMessage(void* h, const char* v) noexcept                                 \
   {                                                                                                              \
      return addLog(#Prefix "AddWarningLogMessage", h, K, "warning", v);                                          \
   }                                                                                                              \
   VQX_EXPORT void* Prefix##AddInfoLogMessage(void* h, const char* v) noexcept                                    \
   {                                                                                                              \
      return addLog(#Prefix "AddInfoLogMessage", h, K, "info", v);                                                \
   }                                                                                                              \
   VQX_EXPORT void* Prefix##AddDebugLogMessage(void* h, const char* v) noexcept                                   \
   {                                                                                                              \
      return addLog(#Prefix "AddDebugLogMessage", h, K, "debug", v);                                              \
   }

// Table 1: character encoding.
VQX_EXPORT void* VQXcharacterEncodingSetCharacterEncoding(const char* encoding) noexcept
{
   Call c("VQXcharacterEncodingSetCharacterEncoding");
   c.text(encoding);
   if (c.proceed())
      Encoding.set(encoding);
   return c.finish();
}

VQX_EXPORT void* VQXcharacterEncodingGetCharacterEncoding(const char** out) noexcept
{
   Call c("VQXcharacterEncodingGetCharacterEncoding");
   if (c.out(out) && c.proceed())
   {
      if (nullTextListed("encoding"))
         *out = nullptr;
      else
      {
         const char* Env = getenv("VQX_STANDIN_ENCODING");
         EncodingAnswer = !Encoding.isNull ? Encoding.value : Env ? Env : "UTF-8";
         *out = EncodingAnswer.c_str();
      }
      c.result(quoted(*out));
   }
   return c.finish();
}

// Table 2: destination.
VQX_PLUGIN(VQXdestination, KDestination)
VQX_SET_CALLBACK(VQXdestinationSetMessageReceivedCallback, VQXmessageEventCallback, DestinationReceived)
VQX_SET_CALLBACK(VQXdestinationSetResubmissionPreviewMessageReceivedCallback, VQXmessageEventCallback,
                 DestinationPreview)
VQX_SET_CALLBACK(VQXdestinationSetDisconnectedCallback, VQXdisconnectedCallback, DestinationDisconnected)

// Table 3: destination message-received inputs.
VQX_REFCOUNTED(VQXdestinationMessageReceivedEventInputs, KDestinationInputs)
VQX_EXPORT void* VQXdestinationMessageReceivedEventInputsGetMessage(void* h, const char** out) noexcept
{
   return getText<InputsObject>("VQXdestinationMessageReceivedEventInputsGetMessage", h, KDestinationInputs, out,
                                &InputsObject::message);
}
VQX_EXPORT void* VQXdestinationMessageReceivedEventInputsGetMessageLogId(void* h, const char** out) noexcept
{
   return getText<InputsObject>("VQXdestinationMessageReceivedEventInputsGetMessageLogId", h, KDestinationInputs,
                                out, &InputsObject::logId);
}

// Table 4: destination message-received outputs.
VQX_REFCOUNTED(VQXdestinationMessageReceivedEventOutputs, KDestinationOutputs)
VQX_OUTPUTS(VQXdestinationMessageReceivedEventOutputs, KDestinationOutputs)
VQX_EXPORT void* VQXdestinationMessageReceivedEventOutputsGetMessageProcessedFlag(void* h, bool* out) noexcept
{
   return getField<OutputsObject, bool>("VQXdestinationMessageReceivedEventOutputsGetMessageProcessedFlag", h,
                                        KDestinationOutputs, out, &OutputsObject::processed);
}
VQX_EXPORT void* VQXdestinationMessageReceivedEventOutputsSetMessageProcessedFlag(void* h,
                                                                                  unsigned char v) noexcept
{
   return setFlag("VQXdestinationMessageReceivedEventOutputsSetMessageProcessedFlag", h, KDestinationOutputs, v,
                  &OutputsObject::processed);
}
VQX_EXPORT void* VQXdestinationMessageReceivedEventOutputsGetResendMessageFlag(void* h, bool* out) noexcept
{
   return getField<OutputsObject, bool>("VQXdestinationMessageReceivedEventOutputsGetResendMessageFlag", h,
                                        KDestinationOutputs, out, &OutputsObject::resend);
}
VQX_EXPORT void* VQXdestinationMessageReceivedEventOutputsSetResendMessageFlag(void* h, unsigned char v) noexcept
{
   return setFlag("VQXdestinationMessageReceivedEventOutputsSetResendMessageFlag", h, KDestinationOutputs, v,
                  &OutputsObject::resend);
}
VQX_EXPORT void* VQXdestinationMessageReceivedEventOutputsGetResendMessageDelay(void* h, unsigned* out) noexcept
{
   return getField<OutputsObject, unsigned>("VQXdestinationMessageReceivedEventOutputsGetResendMessageDelay", h,
                                            KDestinationOutputs, out, &OutputsObject::resendDelay);
}
VQX_EXPORT void* VQXdestinationMessageReceivedEventOutputsSetResendMessageDelay(void* h, unsigned v) noexcept
{
   Call c("VQXdestinationMessageReceivedEventOutputsSetResendMessageDelay");
   c.handle(h).number(v);
   OutputsObject* o = c.object<OutputsObject>(h, KDestinationOutputs);
   if (o && c.proceed())
      o->resendDelay = v;
   return c.finish();
}

// Table 5: disconnect reason.
VQX_REFCOUNTED(VQXdisconnectReason, KReason)
VQX_EXPORT void* VQXdisconnectReasonGetDueToError(void* h, bool* out) noexcept
{
   return getField<ReasonObject, bool>("VQXdisconnectReasonGetDueToError", h, KReason, out, &ReasonObject::error);
}
VQX_EXPORT void* VQXdisconnectReasonGetDueToOstrel(void* h, bool* out) noexcept
{
   return getField<ReasonObject, bool>("VQXdisconnectReasonGetDueToOstrel", h, KReason, out,
                                       &ReasonObject::ostrel);
}
VQX_EXPORT void* VQXdisconnectReasonGetDueToPlugin(void* h, bool* out) noexcept
{
   return getField<ReasonObject, bool>("VQXdisconnectReasonGetDueToPlugin", h, KReason, out,
                                       &ReasonObject::plugin);
}
VQX_EXPORT void* VQXdisconnectReasonGetDescription(void* h, const char** out) noexcept
{
   return getText<ReasonObject>("VQXdisconnectReasonGetDescription", h, KReason, out, &ReasonObject::description);
}

// Table 6: exceptions. An exception object starts with one reference; Destroy frees it at once.
VQX_EXPORT void* VQXexceptionCreate(void* a, void** out) noexcept
{
   Call c("VQXexceptionCreate");
   if (c.out(out) && c.proceed())
   {
      ExceptionObject* e = new ExceptionObject;
      e->stub = a;
      *out = e;
      c.result(nameOf(e));
   }
   return c.finish();
}
VQX_EXPORT void* VQXexceptionCreateWithDescription(void* a, void** out, const char* description) noexcept
{
   Call c("VQXexceptionCreateWithDescription");
   c.text(description);
   if (c.out(out) && c.proceed())
   {
      ExceptionObject* e = new ExceptionObject;
      e->stub = a;
      e->description = description ? description : "";
      *out = e;
      c.result(nameOf(e));
   }
   return c.finish();
}
VQX_EXPORT void* VQXexceptionCopy(void* a, void* b, void** out) noexcept
{
   Call c("VQXexceptionCopy");
   c.handle(b);
   ExceptionObject* Orig = c.object<ExceptionObject>(b, KException);
   if (Orig && c.out(out) && c.proceed())
   {
      ExceptionObject* e = new ExceptionObject;
      e->stub = a;
      e->description = Orig->description;
      *out = e;
      c.result(nameOf(e));
   }
   return c.finish();
}
VQX_EXPORT void* VQXexceptionDestroy(void* h) noexcept
{
   Call c("VQXexceptionDestroy");
   c.handle(h);
   ExceptionObject* e = c.object<ExceptionObject>(h, KException);
   if (e && c.proceed())
      destroy(e);
   return c.finish();
}
VQX_EXPORT void* VQXexceptionSetDescription(void* h, const char* description) noexcept
{
   Call c("VQXexceptionSetDescription");
   c.handle(h).text(description);
   ExceptionObject* e = c.object<ExceptionObject>(h, KException);
   if (e && c.proceed())
      e->description = description ? description : "";
   return c.finish();
}
VQX_EXPORT void* VQXexceptionGetStubHandle(void* h, void** out) noexcept
{
   return getField<ExceptionObject, void*>("VQXexceptionGetStubHandle", h, KException, out,
                                           &ExceptionObject::stub);
}
VQX_EXPORT void* VQXexceptionAddRef(void* h) noexcept { return addRef("VQXexceptionAddRef", h, KException); }
VQX_EXPORT void* VQXexceptionRelease(void* h) noexcept { return release("VQXexceptionRelease", h, KException); }
VQX_EXPORT void* VQXexceptionGetDescription(void* h, const char** out) noexcept
{
   Call c("VQXexceptionGetDescription");
   c.handle(h);
   ExceptionObject* e = c.object<ExceptionObject>(h, KException);
   if (e && c.out(out) && c.proceed())
   {
      *out = e->description.c_str();
      c.result(quoted(*out));
   }
   return c.finish();
}

// Table 7: source.
VQX_PLUGIN(VQXsource, KSource)
VQX_SET_CALLBACK(VQXsourceSetMessageRequestedCallback, VQXmessageEventCallback, SourceRequested)
VQX_SET_CALLBACK(VQXsourceSetMessageRequestCompletedCallback, VQXmessageEventCallback, SourceCompleted)
VQX_SET_CALLBACK(VQXsourceSetDisconnectedCallback, VQXdisconnectedCallback, SourceDisconnected)

// Table 8: source message-requested inputs.
VQX_REFCOUNTED(VQXsourceMessageRequestedEventInputs, KRequestedInputs)

// Table 9: source message-requested outputs.
VQX_REFCOUNTED(VQXsourceMessageRequestedEventOutputs, KRequestedOutputs)
VQX_OUTPUTS(VQXsourceMessageRequestedEventOutputs, KRequestedOutputs)
VQX_EXPORT void* VQXsourceMessageRequestedEventOutputsGetOutboundMessage(void* h, const char** out) noexcept
{
   return getText<OutputsObject>("VQXsourceMessageRequestedEventOutputsGetOutboundMessage", h, KRequestedOutputs,
                                 out, &OutputsObject::outbound);
}
VQX_EXPORT void* VQXsourceMessageRequestedEventOutputsSetOutboundMessage(void* h, const char* v) noexcept
{
   return setText("VQXsourceMessageRequestedEventOutputsSetOutboundMessage", h, KRequestedOutputs, v,
                  &OutputsObject::outbound);
}
VQX_EXPORT void* VQXsourceMessageRequestedEventOutputsGetPluginMessageId(void* h, const char** out) noexcept
{
   return getText<OutputsObject>("VQXsourceMessageRequestedEventOutputsGetPluginMessageId", h, KRequestedOutputs,
                                 out, &OutputsObject::pluginMessageId);
}
VQX_EXPORT void* VQXsourceMessageRequestedEventOutputsSetPluginMessageId(void* h, const char* v) noexcept
{
   return setText("VQXsourceMessageRequestedEventOutputsSetPluginMessageId", h, KRequestedOutputs, v,
                  &OutputsObject::pluginMessageId);
}

// Table 10: source message-request-completed inputs.
VQX_REFCOUNTED(VQXsourceMessageRequestCompletedEventInputs, KCompletedInputs)
VQX_EXPORT void* VQXsourceMessageRequestCompletedEventInputsGetPluginMessageId(void* h, const char** out) noexcept
{
   return getText<InputsObject>("VQXsourceMessageRequestCompletedEventInputsGetPluginMessageId", h,
                                KCompletedInputs, out, &InputsObject::pluginMessageId);
}
VQX_EXPORT void* VQXsourceMessageRequestCompletedEventInputsGetMessageLogId(void* h, const char** out) noexcept
{
   return getText<InputsObject>("VQXsourceMessageRequestCompletedEventInputsGetMessageLogId", h, KCompletedInputs,
                                out, &InputsObject::logId);
}
VQX_EXPORT void* VQXsourceMessageRequestCompletedEventInputsGetMessageProcessed(void* h, bool* out) noexcept
{
   return getField<InputsObject, bool>("VQXsourceMessageRequestCompletedEventInputsGetMessageProcessed", h,
                                       KCompletedInputs, out, &InputsObject::processed);
}

// Table 11: source message-request-completed outputs.
VQX_REFCOUNTED(VQXsourceMessageRequestCompletedEventOutputs, KCompletedOutputs)
