#include "COL/COLcriticalSection.h"

COLcriticalSection::COLcriticalSection() : pMutex(new pthread_mutex_t)
{
   pthread_mutexattr_t Attributes;
   pthread_mutexattr_init(&Attributes);
   pthread_mutexattr_settype(&Attributes, PTHREAD_MUTEX_RECURSIVE);
   pthread_mutex_init(pMutex, &Attributes);
   pthread_mutexattr_destroy(&Attributes);
}

COLcriticalSection::~COLcriticalSection()
{
   if (pMutex)
   {
      pthread_mutex_destroy(pMutex);
      delete pMutex;
   }
}

void COLcriticalSection::lock()
{
   pthread_mutex_lock(pMutex);
}

void COLcriticalSection::unlock()
{
   pthread_mutex_unlock(pMutex);
}

void* COLcriticalSection::handle()
{
   return pMutex;
}
