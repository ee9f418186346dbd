#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

#include "COL/COLerror.h"
#include "testplugin/CEUthrottle.h"

namespace
{
long long elapsedMs(void (CEUthrottleController::*call)(), CEUthrottleController& controller)
{
   const auto start = std::chrono::steady_clock::now();
   (controller.*call)();
   return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
}

typedef void (CEUthrottleController::*DelayCall)();
const DelayCall AllCalls[] = {&CEUthrottleController::delayStartup, &CEUthrottleController::delayShutdown,
                              &CEUthrottleController::delayMessageRequest,
                              &CEUthrottleController::delayMessageRequestCompleted,
                              &CEUthrottleController::delayMessageReceived};
} // namespace

TEST(Throttle, DefaultsAreZeroAndNotRandom)
{
   CEUthrottleConfig config;
   EXPECT_FALSE(config.randomizeDelays());
   EXPECT_EQ(0u, config.startupDelay());
   EXPECT_EQ(0u, config.shutdownDelay());
   EXPECT_EQ(0u, config.messageRequestDelay());
   EXPECT_EQ(0u, config.messageRequestCompletedDelay());
   EXPECT_EQ(0u, config.messageReceivedDelay());

   CEUthrottleController controller;
   for (DelayCall call : AllCalls)
      EXPECT_LT(elapsedMs(call, controller), 20);
}

TEST(Throttle, EachCallSleepsItsOwnDelay)
{
   // One delay set at a time: only its own call sleeps, the other four return at once.
   typedef void (CEUthrottleConfig::*Setter)(unsigned);
   const Setter setters[] = {&CEUthrottleConfig::setStartupDelay, &CEUthrottleConfig::setShutdownDelay,
                             &CEUthrottleConfig::setMessageRequestDelay,
                             &CEUthrottleConfig::setMessageRequestCompletedDelay,
                             &CEUthrottleConfig::setMessageReceivedDelay};
   for (int set = 0; set < 5; ++set)
   {
      CEUthrottleConfig config;
      (config.*setters[set])(100);
      CEUthrottleController controller(config);
      for (int call = 0; call < 5; ++call)
      {
         const long long ms = elapsedMs(AllCalls[call], controller);
         if (call == set)
            EXPECT_GE(ms, 98) << set;
         else
            EXPECT_LT(ms, 50) << set << " " << call;
      }
   }
}

TEST(Throttle, RandomDelays)
{
   CEUthrottleConfig config;
   config.setRandomizeDelays(true);
   config.setMessageRequestDelay(1); // a random number below 1 is always 0
   config.setMessageReceivedDelay(0);
   CEUthrottleController controller(config);
   for (int i = 0; i < 20; ++i)
      EXPECT_LT(elapsedMs(&CEUthrottleController::delayMessageRequest, controller), 20);

   // A delay of 0 never asks the generator: the sequence goes on where it was.
   std::srand(77);
   const int expected = std::rand();
   std::srand(77);
   controller.delayMessageReceived();
   EXPECT_EQ(expected, std::rand());

   // The random bound: 32766 ms draws a number below 32766 (seed 23311 makes glibc's first
   // draw 0, so nothing sleeps); 32767 ms or more cannot be drawn.
   CEUthrottleConfig longest;
   longest.setRandomizeDelays(true);
   longest.setMessageReceivedDelay(32766);
   CEUthrottleController atBound(longest);
   std::srand(23311);
   EXPECT_NO_THROW(atBound.delayMessageReceived());
   CEUthrottleConfig tooLong;
   tooLong.setRandomizeDelays(true);
   tooLong.setMessageReceivedDelay(32767);
   CEUthrottleController failing(tooLong);
   EXPECT_THROW(failing.delayMessageReceived(), COLerror);
}
