#include <gtest/gtest.h>

#include <type_traits>

#include "COL/COLownerPtr.h"
#include "COL/COLreferencePtr.h"
#include "COL/tests/CoreTestSupport.h"

namespace
{
int Deleted = 0;

struct Shared : COLreference
{
   ~Shared() override { ++Deleted; }
};

struct Held
{
   virtual ~Held() noexcept(false) { ++Deleted; }
};

// A held object whose destructor fails with a COLerror.
struct Failing : Held
{
   ~Failing() noexcept(false) override { throw COLerror("destructor failed", 1u); }
};

struct DeletedCount
{
   DeletedCount() { Deleted = 0; }
};

static_assert(!std::is_copy_constructible<COLownerPtr<Held>>::value, "two owners would delete twice");
static_assert(!std::is_copy_assignable<COLownerPtr<Held>>::value, "two owners would delete twice");

TEST(ReferencePtr, CountsOneReferencePerPointer)
{
   DeletedCount Count;
   Shared* p = new Shared;
   {
      COLreferencePtr<Shared> a(p);
      EXPECT_EQ(p->countOfRef(), 1);
      {
         COLreferencePtr<Shared> b(a);
         COLreferencePtr<Shared> c;
         c = b;
         EXPECT_EQ(p->countOfRef(), 3);
         EXPECT_EQ(c.get(), p);
         EXPECT_EQ(c.operator->(), p);
      }
      EXPECT_EQ(p->countOfRef(), 1);
      EXPECT_EQ(Deleted, 0);
   }
   EXPECT_EQ(Deleted, 1) << "the last pointer deletes the object";

   COLreferencePtr<Shared> Empty;
   EXPECT_EQ(Empty.get(), nullptr);
}

TEST(ReferencePtr, SelfAssignmentAtCountOneKeepsTheObject)
{
   DeletedCount Count;
   Shared* p = new Shared;
   COLreferencePtr<Shared> a(p);
   COLreferencePtr<Shared>& Alias = a;
   a = Alias;
   EXPECT_EQ(Deleted, 0);
   EXPECT_EQ(p->countOfRef(), 1);
   EXPECT_EQ(a = p, p);
   EXPECT_EQ(p->countOfRef(), 1);
   EXPECT_EQ(Deleted, 0);
}

TEST(ReferencePtr, AssigningNullReleases)
{
   DeletedCount Count;
   Shared* p = new Shared;
   COLreferencePtr<Shared> a(p);
   COLreferencePtr<Shared> b(p);
   a = nullptr;
   EXPECT_EQ(p->countOfRef(), 1);
   EXPECT_EQ(b = nullptr, nullptr);
   EXPECT_EQ(Deleted, 1);
   EXPECT_EQ(b.get(), nullptr);
}

TEST(OwnerPtr, AssignmentDeletesTheObjectHeldBefore)
{
   DeletedCount Count;
   {
      COLownerPtr<Held> o;
      o = new Held;
      EXPECT_EQ(Deleted, 0);
      o = new Held;
      EXPECT_EQ(Deleted, 1);
   }
   EXPECT_EQ(Deleted, 2);
}

TEST(OwnerPtr, AssigningTheHeldPointerAgainKeepsIt)
{
   DeletedCount Count;
   {
      COLownerPtr<Held> o;
      Held* p = new Held;
      o = p;
      o = p;
      EXPECT_EQ(Deleted, 0);
      EXPECT_EQ(o.operator->(), p);
   }
   EXPECT_EQ(Deleted, 1) << "deleted once, by the destructor";
}

TEST(OwnerPtr, ResetDeletesAndStaysUsableForANewObject)
{
   DeletedCount Count;
   COLownerPtr<Held> o;
   o.reset();
   o = new Held;
   o.reset();
   EXPECT_EQ(Deleted, 1);
   o.reset();
   EXPECT_EQ(Deleted, 1);
   o = new Held;
   EXPECT_EQ(Deleted, 1);
}

TEST(OwnerPtr, ADestructorThatThrowsIsNeverRunTwice)
{
   DeletedCount Count;
   {
      COLownerPtr<Held> o;
      o = new Failing;
      expectCOLerror([&] { o.reset(); });
      EXPECT_EQ(Deleted, 1);
      // The pointer was nulled before the delete, so neither this nor the destructor
      // touches the freed object.
      o.reset();
   }
   EXPECT_EQ(Deleted, 1);

   {
      COLownerPtr<Held> o;
      o = new Failing;
      Held* pNext = new Held;
      expectCOLerror([&] { o = pNext; });
      EXPECT_EQ(o.operator->(), pNext) << "the new object is held although the old one failed";
   }
   EXPECT_EQ(Deleted, 3);
}

TEST(OwnerPtr, DestructorDropsACOLerror)
{
   DeletedCount Count;
   EXPECT_NO_THROW({
      COLownerPtr<Held> o;
      o = new Failing;
   });
   EXPECT_EQ(Deleted, 1);
}

TEST(OwnerPtrDeathTest, ArrowOnAnEmptyPointerIsFatal)
{
   COLownerPtr<Held> o;
   EXPECT_DEATH(o.operator->(), "^\\.\\.//COL/COLownerPtr\\.h:117 Assertion failed: pObject\n$");
}
} // namespace
