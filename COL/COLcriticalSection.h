#ifndef COL_COLCRITICALSECTION_H
#define COL_COLCRITICALSECTION_H

#include <pthread.h>

// A recursive mutex: the holding thread may lock again, and each lock needs one unlock.
class COLcriticalSection
{
public:
   COLcriticalSection();
   // Must not be locked when destroyed.
   ~COLcriticalSection();

   COLcriticalSection(const COLcriticalSection&) = delete;
   COLcriticalSection& operator=(const COLcriticalSection&) = delete;

   void lock();
   void unlock();
   // The pthread_mutex_t behind the lock.
   void* handle();

private:
   pthread_mutex_t* pMutex;
};

#endif
