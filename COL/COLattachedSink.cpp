#include "COL/COLattachedSink.h"

#include "COL/COLassert.h"
#include "COL/COLerror.h"

COLsink& COLattachedSink::next() const
{
   COL_PRE(pNext != NULL, 56);
   return *pNext;
}
