#ifndef COL_COLSINK_H
#define COL_COLSINK_H

class COLsource;

// A byte sink: every output target of the system implements it.
class COLsink
{
public:
   virtual ~COLsink() {}
   // Takes all count bytes; returns count.
   virtual unsigned write(const void* data, unsigned count) = 0;
   virtual void flush() {}
   // Called by COLsource::writeAll after the last chunk.
   virtual void onEndStream() {}
   // True when the sink pulled the whole source itself; false asks the source to push chunks.
   virtual bool readAll(COLsource&) { return false; }
};

#endif
