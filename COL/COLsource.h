#ifndef COL_COLSOURCE_H
#define COL_COLSOURCE_H

#include "COL/COLattachedSink.h"

// A source pushes its whole content into the attached sink, chunk by chunk.
class COLsource : public COLattachedSink
{
public:
   static constexpr unsigned COL_SOURCE_DEFAULT_CHUNK_SIZE = 1024;

   explicit COLsource(COLsink* next = nullptr) : COLattachedSink(next), EndOfSource(false) {}
   ~COLsource() override {}

   virtual bool isEndOfSource() const { return EndOfSource; }
   // Writes up to size bytes from the source position into next(), advances, and sets
   // the end-of-source flag once the data is exhausted.
   virtual void writeChunk(unsigned size) = 0;
   virtual void resetSourcePosition() = 0;

   void setEndOfSource(bool End) { EndOfSource = End; }

   // Pumps the whole source into next(): chunks, flush, onEndStream, then back to the start.
   void writeAll(unsigned chunkSize = COL_SOURCE_DEFAULT_CHUNK_SIZE);

private:
   bool EndOfSource;
};

#endif
