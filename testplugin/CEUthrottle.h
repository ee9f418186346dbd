#ifndef TESTPLUGIN_CEUTHROTTLE_H
#define TESTPLUGIN_CEUTHROTTLE_H

// Delays in milliseconds for five moments of a plugin's life; with randomizeDelays each
// delay n becomes a random number from 0 to n - 1 (n must then stay below 32767).
class CEUthrottleConfig
{
public:
   CEUthrottleConfig()
      : RandomizeDelays(false), StartupDelay(0), ShutdownDelay(0), MessageRequestDelay(0),
        MessageRequestCompletedDelay(0), MessageReceivedDelay(0)
   {
   }
   ~CEUthrottleConfig() {}

   bool randomizeDelays() const { return RandomizeDelays; }
   unsigned startupDelay() const { return StartupDelay; }
   unsigned shutdownDelay() const { return ShutdownDelay; }
   unsigned messageRequestDelay() const { return MessageRequestDelay; }
   unsigned messageRequestCompletedDelay() const { return MessageRequestCompletedDelay; }
   unsigned messageReceivedDelay() const { return MessageReceivedDelay; }

   void setRandomizeDelays(bool Value) { RandomizeDelays = Value; }
   void setStartupDelay(unsigned Value) { StartupDelay = Value; }
   void setShutdownDelay(unsigned Value) { ShutdownDelay = Value; }
   void setMessageRequestDelay(unsigned Value) { MessageRequestDelay = Value; }
   void setMessageRequestCompletedDelay(unsigned Value) { MessageRequestCompletedDelay = Value; }
   void setMessageReceivedDelay(unsigned Value) { MessageReceivedDelay = Value; }

private:
   bool RandomizeDelays;
   unsigned StartupDelay;
   unsigned ShutdownDelay;
   unsigned MessageRequestDelay;
   unsigned MessageRequestCompletedDelay;
   unsigned MessageReceivedDelay;
};

// Sleeps the calling thread for one of its record's delays. Holds no mutable state.
class CEUthrottleController
{
public:
   CEUthrottleController() {}
   explicit CEUthrottleController(const CEUthrottleConfig& Config) : config(Config) {}

   void delayStartup();
   void delayShutdown();
   void delayMessageRequest();
   void delayMessageRequestCompleted();
   void delayMessageReceived();

   const CEUthrottleConfig& configuration() const { return config; }

private:
   CEUthrottleConfig config;
};

#endif
