#ifndef COL_COLATTACHEDSINK_H
#define COL_COLATTACHEDSINK_H

#include "COL/COLsink.h"

// Remembers the sink that data is pushed into. The sink is borrowed, never owned.
class COLattachedSink
{
public:
   explicit COLattachedSink(COLsink* next = nullptr) : pNext(next) {}
   virtual ~COLattachedSink() {}

   void setNext(COLsink* next) { pNext = next; }
   bool hasNext() const { return pNext != nullptr; }
   // The attached sink; a failed check when none is attached.
   COLsink& next() const;

private:
   COLsink* pNext;
};

#endif
