#ifndef COL_COLERROR_H
#define COL_COLERROR_H

#include <cstdint>

#include "COL/COLassert.h"
#include "COL/COLreference.h"
#include "COL/COLstring.h"

class COLostream;
class COLerrorPrivate;

// Opaque handle of one named parameter of an error: the address of its node; 0 is none.
typedef uintptr_t COLerrorParameterPlace;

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

   // Named string parameters, kept in ascending strcmp order of their keys.
   void setParameter(const COLstring& Key, const COLstring& Value);
   void setParameter(const COLstring& Key, unsigned Value);
   bool hasParameter(const COLstring& Key) const;
   // An absent key is added with an empty value.
   const COLstring& parameter(const COLstring& Key) const;
   int CountOfParameter() const;
   const COLstring& key(int Index) const;
   COLerrorParameterPlace firstParameter() const;
   COLerrorParameterPlace nextParameter(COLerrorParameterPlace Place) const;
   const COLstring& keyInPlace(COLerrorParameterPlace Place) const;
   const COLstring& parameterInPlace(COLerrorParameterPlace Place) const;

private:
   COLerrorPrivate* pMember;
};

COLostream& operator<<(COLostream& Stream, const COLerror& Error);

#endif
