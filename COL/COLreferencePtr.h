#ifndef COL_COLREFERENCEPTR_H
#define COL_COLREFERENCEPTR_H

#include "COL/COLerror.h"

// Counted pointer to a COLreference-derived object: every non-null pointer object holds
// exactly one reference.
template <class T>
class COLreferencePtr
{
public:
   COLreferencePtr(T* p = nullptr) : pObject(p)
   {
      if (pObject)
         pObject->AddRef();
   }
   COLreferencePtr(const COLreferencePtr& other) : pObject(other.pObject)
   {
      if (pObject)
         pObject->AddRef();
   }
   ~COLreferencePtr() noexcept(false)
   {
      if (pObject)
      {
         try
         {
            pObject->Release();
         }
         catch (const COLerror&)
         {
         }
         pObject = nullptr;
      }
   }

   // The new object is counted before the old one is released, so assigning a pointer to
   // itself keeps its object alive.
   COLreferencePtr& operator=(const COLreferencePtr& other)
   {
      *this = other.pObject;
      return *this;
   }
   T* operator=(T* p)
   {
      if (p)
         p->AddRef();
      if (pObject)
         pObject->Release();
      pObject = p;
      return p;
   }

   T* operator->() const { return pObject; }
   T* get() const { return pObject; }

private:
   T* pObject;
};

#endif
