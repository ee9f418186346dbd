#ifndef COL_COLERROR_H
#define COL_COLERROR_H

#include "COL/COLassert.h"
#include "COL/COLreference.h"
#include "COL/COLstring.h"

class COLostream;
class COLerrorPrivate;

// The exception of every check and failure: thrown by value, caught by reference.
class COLerror : public COLreference
{
public:
   COLerror(const COLstring& Description, unsigned Line, const char* File, unsigned Code);
   COLerror(const COLstring& Description, unsigned Code);
   COLerror(const COLerror& Other);
   COLerror(const COLerror& Other, unsigned Code);
   ~COLerror() override;

   virtual void printOn(COLostream& Stream) const;
   virtual COLerror& operator=(const COLerror& Other);

   const unsigned& Code() const;
   const unsigned& code() const { return Code(); }
   const unsigned& line() const;
   COLstring file() const;
   const char* Description() const;
   void setCode(unsigned Code);
   void setDescription(const COLstring& Description);

   bool operator==(const COLerror& Other) const;

private:
   COLerrorPrivate* pMember;
};

COLostream& operator<<(COLostream& Stream, const COLerror& Error);

#endif
