#include "filediff/DiffThreads.h"

namespace
{
// Narrower rounds cost less than the threads' meeting at the end of each round.
int SplitRoundWidth = 4096;
// A thread that waits for a core stalls a round for a slice of the scheduler's time,
// milliseconds; a round that is merely uneven is late by microseconds.
double StallSlack = 200e-6;
} // namespace

int DiffThreads::defaultThreads()
{
   return omp_get_max_threads();
}

bool DiffThreads::worthThreads(long long entries)
{
   return entries >= 2LL * SplitRoundWidth;
}

int DiffThreads::setSplitRoundWidth(int width)
{
   const int old = SplitRoundWidth;
   SplitRoundWidth = width < 1 ? 1 : width;
   return old;
}

int DiffThreads::splitRoundWidth()
{
   return SplitRoundWidth;
}

double DiffThreads::setStallSlack(double seconds)
{
   const double old = StallSlack;
   StallSlack = seconds;
   return old;
}

double DiffThreads::stallSlack()
{
   return StallSlack;
}
