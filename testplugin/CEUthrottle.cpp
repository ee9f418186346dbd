#include "testplugin/CEUthrottle.h"

#include "COL/COLmath.h"
#include "COL/COLsleep.h"

namespace
{
// The generator is seeded elsewhere, if at all.
void CEUthrottleDelay(bool Random, unsigned Milliseconds)
{
   if (Random && Milliseconds > 0)
      Milliseconds = COLmath::randomNumber(Milliseconds);
   if (Milliseconds > 0)
      COLsleep(Milliseconds);
}
} // namespace

void CEUthrottleController::delayStartup()
{
   CEUthrottleDelay(config.randomizeDelays(), config.startupDelay());
}

void CEUthrottleController::delayShutdown()
{
   CEUthrottleDelay(config.randomizeDelays(), config.shutdownDelay());
}

void CEUthrottleController::delayMessageRequest()
{
   CEUthrottleDelay(config.randomizeDelays(), config.messageRequestDelay());
}

void CEUthrottleController::delayMessageRequestCompleted()
{
   CEUthrottleDelay(config.randomizeDelays(), config.messageRequestCompletedDelay());
}

void CEUthrottleController::delayMessageReceived()
{
   CEUthrottleDelay(config.randomizeDelays(), config.messageReceivedDelay());
}
