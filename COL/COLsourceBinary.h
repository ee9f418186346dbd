#ifndef COL_COLSOURCEBINARY_H
#define COL_COLSOURCEBINARY_H

#include "COL/COLsource.h"

// A source that can be positioned: where writeChunk starts and where it stops.
class COLsourceBinary : public COLsource
{
public:
   explicit COLsourceBinary(COLsink* next = nullptr) : COLsource(next) {}
   ~COLsourceBinary() override {}

   virtual void setSourcePosition(unsigned position) = 0;
   virtual void setSourceEndPosition(unsigned position) = 0;
};

#endif
