#include "COL/COLsinkComposite.h"

#include "COL/COLassert.h"
#include "COL/COLvector.h"

class COLsinkCompositePrivate
{
public:
   // A member that throws stops the loop; the error reaches the caller.
   void write(const void* p, unsigned n)
   {
      for (int i = 0; i < SinkVector.size(); ++i)
         SinkVector[i].sink->write(p, n);
   }
   void flush()
   {
      for (int i = 0; i < SinkVector.size(); ++i)
         SinkVector[i].sink->flush();
   }

   COLvector<COLsinkItem> SinkVector;
};

COLsinkComposite::COLsinkComposite() : pMember(new COLsinkCompositePrivate) {}

COLsinkComposite::~COLsinkComposite()
{
   pMember->SinkVector.clear();
   delete pMember;
}

void COLsinkComposite::addSink(COLsink* pSink, bool owned)
{
   COL_PRE(pSink != NULL, 99);
   // The item is filled in place: a temporary owning item would delete the sink.
   COLsinkItem& Item = pMember->SinkVector.push_back();
   Item.sink = pSink;
   Item.owned = owned;
}

unsigned COLsinkComposite::write(const void* p, unsigned n)
{
   pMember->write(p, n);
   return n;
}

void COLsinkComposite::flush() { pMember->flush(); }

void COLsinkComposite::clearSinkVector() { pMember->SinkVector.clear(); }
