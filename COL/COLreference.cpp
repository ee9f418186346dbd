#include "COL/COLreference.h"

#include "COL/COLassert.h"
#include "COL/COLerror.h"

COLreference::~COLreference() noexcept(false)
{
   try
   {
      COL_PRE(0 == m_CountOfRef, 59);
   }
   catch (const COLerror&)
   {
      // A destructor must complete; the callback has seen the message.
   }
}

COLreference* COLreference::clone()
{
   COL_PRE(m_CountOfRef > 0, 26);
   if (m_CountOfRef == 1)
      return this;
   return new COLreference(*this);
}

void COLreference::Release()
{
   COL_PRE(m_CountOfRef > 0, 77);
   if (--m_CountOfRef == 0)
      delete this;
}
