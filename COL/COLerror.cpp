#include "COL/COLerror.h"

#include "COL/COLostream.h"

class COLerrorPrivate
{
public:
   COLstring Description;
   COLstring File;
   unsigned Code = 0;
   unsigned Line = 0;
};

COLerror::COLerror(const COLstring& Description, unsigned Line, const char* File, unsigned Code)
   : pMember(new COLerrorPrivate)
{
   pMember->Description = Description;
   pMember->Code = Code;
   pMember->File = File;
   pMember->Line = Line;
}

COLerror::COLerror(const COLstring& Description, unsigned Code) : pMember(new COLerrorPrivate)
{
   pMember->Description = Description;
   pMember->Code = Code;
}

COLerror::COLerror(const COLerror& Other) : COLreference(), pMember(new COLerrorPrivate(*Other.pMember)) {}

COLerror::COLerror(const COLerror& Other, unsigned Code) : COLreference(), pMember(new COLerrorPrivate(*Other.pMember))
{
   pMember->Code = Code;
}

COLerror::~COLerror() { delete pMember; }

COLerror& COLerror::operator=(const COLerror& Other)
{
   if (&Other != this)
      *pMember = *Other.pMember;
   return *this;
}

const unsigned& COLerror::Code() const { return pMember->Code; }
const unsigned& COLerror::line() const { return pMember->Line; }
COLstring COLerror::file() const { return pMember->File; }
const char* COLerror::Description() const { return pMember->Description.c_str(); }
void COLerror::setCode(unsigned Code) { pMember->Code = Code; }
void COLerror::setDescription(const COLstring& Description) { pMember->Description = Description; }

void COLerror::printOn(COLostream& Stream) const
{
   Stream << COL_LITERAL("Error Code: 0x");
   Stream.setNumberBase(COLostream::Hexadecimal);
   Stream << pMember->Code;
   Stream.setNumberBase(COLostream::Decimal);
   Stream << newline << COL_LITERAL("Description: ") << pMember->Description << newline;
   if (!pMember->File.isEmpty())
   {
      Stream << COL_LITERAL("Line: ") << pMember->Line << newline;
      Stream << COL_LITERAL("File: ") << pMember->File << newline;
   }
}

bool COLerror::operator==(const COLerror& Other) const
{
   return pMember->Code == Other.pMember->Code && pMember->Description == Other.pMember->Description;
}

COLostream& operator<<(COLostream& Stream, const COLerror& Error)
{
   Error.printOn(Stream);
   return Stream;
}
