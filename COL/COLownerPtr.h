#ifndef COL_COLOWNERPTR_H
#define COL_COLOWNERPTR_H

#include "COL/COLassert.h"
#include "COL/COLerror.h"

// Owns one object and deletes it through its virtual destructor. Using it while empty is
// a fatal assertion. Not copyable: two owners would delete the object twice.
template <class T>
class COLownerPtr
{
public:
   COLownerPtr() : owner(false), pObject(nullptr) {}
   COLownerPtr(const COLownerPtr&) = delete;
   COLownerPtr& operator=(const COLownerPtr&) = delete;
   ~COLownerPtr() noexcept(false)
   {
      try
      {
         reset();
      }
      catch (const COLerror&)
      {
      }
   }

   // Deletes the object held before and takes p. Assigning the held pointer again keeps
   // it; p is stored before the old object goes, so a throwing destructor loses neither.
   COLownerPtr& operator=(T* p)
   {
      if (p != pObject)
      {
         T* pOld = owner ? pObject : nullptr;
         pObject = p;
         owner = true;
         delete pOld;
      }
      owner = true;
      return *this;
   }

   // Deletes the held object when owned. The pointer is nulled first, so a destructor that
   // throws cannot leave a freed address behind.
   void reset()
   {
      if (!owner)
         return;
      T* pOld = pObject;
      pObject = nullptr;
      delete pOld;
   }

   T* operator->() const
   {
      COL_ASSERT_IN("..//COL/COLownerPtr.h", pObject, 117);
      return pObject;
   }

private:
   bool owner;
   T* pObject;
};

#endif
