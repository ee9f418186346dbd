#include "COL/COLsource.h"

#include "COL/COLassert.h"
#include "COL/COLerror.h"

void COLsource::writeAll(unsigned chunkSize)
{
   if (!hasNext())
      COL_THROW("This COLsource object has no next() value (ie. there is no COLsink to write to).", 95,
                COL_ERROR_PRECONDITION);
   // A chunk of 0 bytes never reaches the end of a source: the pump would not stop.
   COL_PRE(chunkSize > 0, 96);

   setEndOfSource(false);
   COLsink& Sink = next();
   if (!Sink.readAll(*this))
   {
      while (!isEndOfSource())
         writeChunk(chunkSize);
      Sink.flush();
   }
   Sink.onEndStream();
   resetSourcePosition();
}
