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
   // Every delay differs, so a call that reads the wrong field shows.
   CEUthrottleConfig config;
   config.setStartupDelay(60);
   config.setShutdownDelay(90);
   config.setMessageRequestDelay(120);
   config.setMessageRequestCompletedDelay(150);
   config.setMessageReceivedDelay(180);
   CEUthrottleController controller(config);
   const long long expected[] = {60, 90, 120, 150, 180};
   for (int i = 0; i < 5; ++i)
   {
      const long long ms = elapsedMs(AllCalls[i], controller);
      EXPECT_GE(ms, expected[i] - 2) << i;
      EXPECT_LT(ms, expected[i] + 25) << i;
   }
}

TEST(Throttle, OnlyTheRequestDelayIsSet)
{
   CEUthrottleConfig config;
   config.setMessageRequestDelay(100);
   CEUthrottleController controller(config);
   EXPECT_GE(elapsedMs(&CEUthrottleController::delayMessageRequest, controller), 98);
   EXPECT_LT(elapsedMs(&CEUthrottleController::delayMessageReceived, controller), 20);
   EXPECT_LT(elapsedMs(&CEUthrottleController::delayStartup, controller), 20);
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

   // The random bound: 32767 ms or more cannot be drawn.
   CEUthrottleConfig tooLong;
   tooLong.setRandomizeDelays(true);
   tooLong.setMessageReceivedDelay(32767);
   CEUthrottleController failing(tooLong);
   EXPECT_THROW(failing.delayMessageReceived(), COLerror);
}
