#ifndef COL_COLSINKCOMPOSITE_H
#define COL_COLSINKCOMPOSITE_H

#include "COL/COLsink.h"

// One member of a composite sink. Deletes its sink when it owns it. Move-only: a copy
// would delete the sink a second time.
class COLsinkItem
{
public:
   COLsinkItem() : owned(false), sink(nullptr) {}
   COLsinkItem(const COLsinkItem&) = delete;
   COLsinkItem& operator=(const COLsinkItem&) = delete;
   COLsinkItem(COLsinkItem&& other) noexcept : owned(other.owned), sink(other.sink)
   {
      other.owned = false;
      other.sink = nullptr;
   }
   COLsinkItem& operator=(COLsinkItem&& other)
   {
      if (&other != this)
      {
         COLsink* pOld = owned ? sink : nullptr;
         owned = other.owned;
         sink = other.sink;
         other.owned = false;
         other.sink = nullptr;
         delete pOld;
      }
      return *this;
   }
   ~COLsinkItem()
   {
      if (owned)
         delete sink;
   }

   bool owned;
   COLsink* sink;
};

class COLsinkCompositePrivate;

// Fan-out sink: every write and flush goes to each member in the order added. Owned
// members are deleted with the composite, last added first. Not copyable.
class COLsinkComposite : public COLsink
{
public:
   COLsinkComposite();
   ~COLsinkComposite() override;
   COLsinkComposite(const COLsinkComposite&) = delete;
   COLsinkComposite& operator=(const COLsinkComposite&) = delete;

   void addSink(COLsink* pSink, bool owned);
   unsigned write(const void* p, unsigned n) override;
   void flush() override;
   void clearSinkVector();

private:
   COLsinkCompositePrivate* pMember;
};

#endif
