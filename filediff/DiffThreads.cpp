#include "filediff/DiffThreads.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace
{
// Narrower rounds cost less than the threads' meeting at the end of each round.
int SplitRoundWidth = 1024;
// A thread that waits for a core stalls a round for a slice of the scheduler's time,
// milliseconds; a round that is merely uneven is late by microseconds.
double StallSlack = 200e-6;
int ChosenThreads = 0;

// The cores that no other task is ready to run on now, from the kernel's count of
// runnable tasks (this one among them); all of them where that count is not to be had.
// Of four or more, one is left to the rest of the system, whose short tasks would
// otherwise keep stopping one of the threads.
int idleCores()
{
   const int cores = omp_get_num_procs();
   FILE* stat = std::fopen("/proc/stat", "r");
   if (stat == nullptr)
      return cores >= 4 ? cores - 1 : cores;
   int running = 0;
   char line[256];
   while (std::fgets(line, sizeof(line), stat) != nullptr)
   {
      if (std::strncmp(line, "procs_running ", 14) == 0)
         running = std::atoi(line + 14);
   }
   std::fclose(stat);
   const int idle = cores - (running > 1 ? running - 1 : 0);
   return idle >= 4 ? idle - 1 : idle < 1 ? 1 : idle;
}
} // namespace

int DiffThreads::defaultThreads()
{
   if (ChosenThreads > 0)
      return ChosenThreads;
   // Threads that all meet at the end of every round of a search lose most when one of
   // them waits for a core that another program holds.
   static const int Idle = std::getenv("OMP_NUM_THREADS") != nullptr ? omp_get_max_threads() : idleCores();
   const int most = omp_get_max_threads();
   return Idle < most ? Idle : most;
}

int DiffThreads::setThreads(int threads)
{
   const int old = ChosenThreads;
   ChosenThreads = threads < 0 ? 0 : threads;
   return old;
}

bool DiffThreads::worthThreads(long long lanes)
{
   return lanes >= 16LL * SplitRoundWidth * SplitRoundWidth;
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
