#include "COL/COLerror.h"

#include "COL/COLostream.h"
#include "COL/COLsortedList.h"

typedef COLsortedList<COLstring, COLstring, COLsortedListCompare<COLstring>> COLerrorParameterList;

class COLerrorPrivate
{
public:
   COLerrorPrivate() {}
   COLerrorPrivate(const COLerrorPrivate& Other)
      : Description(Other.Description), File(Other.File), Code(Other.Code), Line(Other.Line)
   {
      copyParameters(Other);
   }
   COLerrorPrivate& operator=(const COLerrorPrivate& Other)
   {
      if (&Other != this)
      {
         parameters.clear();
         copyParameters(Other);
         Description = Other.Description;
         Code = Other.Code;
         File = Other.File;
         Line = Other.Line;
      }
      return *this;
   }

   // Inserts copies of the other's parameters one by one in key order.
   void copyParameters(const COLerrorPrivate& Other)
   {
      const COLerrorParameterList& From = Other.parameters;
      for (COLavlTreeNode* Place = From.first(); Place; Place = From.next(Place))
         parameters.addItem(From.key(Place), From.value(Place));
   }

   COLstring Description;
   COLstring File;
   unsigned Code = 0;
   unsigned Line = 0;
   COLerrorParameterList parameters;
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
   const COLerrorParameterList& List = pMember->parameters;
   for (COLavlTreeNode* Place = List.first(); Place; Place = List.next(Place))
      Stream << List.key(Place) << COL_LITERAL(": ") << List.value(Place) << newline;
}

bool COLerror::operator==(const COLerror& Other) const
{
   if (pMember->Code != Other.pMember->Code || pMember->Description != Other.pMember->Description)
      return false;
   const COLerrorParameterList& Mine = pMember->parameters;
   const COLerrorParameterList& Theirs = Other.pMember->parameters;
   if (Mine.countOfItem() != Theirs.countOfItem())
      return false;
   COLavlTreeNode* a = Mine.first();
   COLavlTreeNode* b = Theirs.first();
   for (; a && b; a = Mine.next(a), b = Theirs.next(b))
   {
      if (Mine.key(a) != Theirs.key(b) || Mine.value(a) != Theirs.value(b))
         return false;
   }
   return true;
}

void COLerror::setParameter(const COLstring& Key, const COLstring& Value)
{
   COLerrorParameterList& List = pMember->parameters;
   COLavlTreeNode* Place = List.findItem(Key);
   if (Place)
      List.value(Place) = Value;
   else
      List.addItem(Key, Value);
}

void COLerror::setParameter(const COLstring& Key, unsigned Value)
{
   COLstring Text;
   COLostream Stream(Text);
   Stream << Value;
   setParameter(Key, Text);
}

bool COLerror::hasParameter(const COLstring& Key) const { return pMember->parameters.findItem(Key) != nullptr; }

const COLstring& COLerror::parameter(const COLstring& Key) const
{
   COLerrorParameterList& List = pMember->parameters;
   COLavlTreeNode* Place = List.findItem(Key);
   if (!Place)
      Place = List.addItem(Key, COLstring());
   return List.value(Place);
}

int COLerror::CountOfParameter() const { return pMember->parameters.countOfItem(); }

const COLstring& COLerror::key(int Index) const
{
   const COLerrorParameterList& List = pMember->parameters;
   int Count = List.countOfItem();
   if (Index < 0 || Index >= Count)
   {
      COLstring Description;
      COLostream Stream(Description);
      Stream << COL_LITERAL("Invalid parameter index ") << Index << COL_LITERAL(".  Should be no greater than ")
             << Count;
      throw COLerror(Description, COL_ERROR_PRECONDITION);
   }
   COLavlTreeNode* Place = List.first();
   for (int i = 0; i < Index; ++i)
      Place = List.next(Place);
   return List.key(Place);
}

COLerrorParameterPlace COLerror::firstParameter() const
{
   return reinterpret_cast<COLerrorParameterPlace>(pMember->parameters.first());
}

COLerrorParameterPlace COLerror::nextParameter(COLerrorParameterPlace Place) const
{
   return reinterpret_cast<COLerrorParameterPlace>(
      pMember->parameters.next(reinterpret_cast<COLavlTreeNode*>(Place)));
}

const COLstring& COLerror::keyInPlace(COLerrorParameterPlace Place) const
{
   return pMember->parameters.key(reinterpret_cast<COLavlTreeNode*>(Place));
}

const COLstring& COLerror::parameterInPlace(COLerrorParameterPlace Place) const
{
   return pMember->parameters.value(reinterpret_cast<COLavlTreeNode*>(Place));
}

COLostream& operator<<(COLostream& Stream, const COLerror& Error)
{
   Error.printOn(Stream);
   return Stream;
}
