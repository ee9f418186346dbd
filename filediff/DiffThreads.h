#ifndef FILEDIFF_DIFFTHREADS_H
#define FILEDIFF_DIFFTHREADS_H

#include <climits>
#include <exception>

#include <omp.h>

// How the comparison spreads its work over threads. Small work stays on the calling
// thread: starting threads costs more than it saves there, and the machine may be busy.
class DiffThreads
{
public:
   // The threads that a comparison uses: OMP_NUM_THREADS when it is set, else the cores
   // that nothing else was running on when the program started, less one when there are
   // four or more.
   static int defaultThreads();
   // Tests choose a number of threads here; 0 goes back to the default. Answers the old
   // choice.
   static int setThreads(int threads);
   // Whether work of about this many steps of a search (lanes) is worth more than one
   // thread: the threads take some milliseconds to start.
   static bool worthThreads(long long lanes);
   // A round of a search with at least this many diagonals is split across threads, and
   // work of 16 times its square is spread. Tests lower it to reach the threaded paths
   // with small inputs. Answers the old value.
   static int setSplitRoundWidth(int width);
   static int splitRoundWidth();
   // How much longer than one thread alone a split round may take before it counts as
   // stalled. Tests set 0 to make every split round stall. Answers the old value.
   static double setStallSlack(double seconds);
   static double stallSlack();

   // Runs body(n, thread) for n = 0 .. count - 1 on up to threads threads; thread is the
   // number of the thread that runs it. The first failure in the order of n is rethrown
   // once every call has ended.
   template <class Body>
   static void forEach(int count, int threads, Body body);
};

template <class Body>
void DiffThreads::forEach(int count, int threads, Body body)
{
   if (threads <= 1 || count <= 1)
   {
      for (int n = 0; n < count; ++n)
         body(n, 0);
      return;
   }
   std::exception_ptr failure;
   int failedAt = INT_MAX;
#pragma omp parallel for schedule(dynamic, 1) num_threads(threads)
   for (int n = 0; n < count; ++n)
   {
      try
      {
         body(n, omp_get_thread_num());
      }
      catch (...)
      {
#pragma omp critical(DiffThreadsFailure)
         if (n < failedAt)
         {
            failedAt = n;
            failure = std::current_exception();
         }
      }
   }
   if (failure)
      std::rethrow_exception(failure);
}

#endif
