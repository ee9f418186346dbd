#include "COL/COLassert.h"

#include <cstdio>
#include <cstdlib>

#include "COL/COLerror.h"
#include "COL/COLostream.h"

bool COLassertSettings::AbortOnAssert = false;
COLassertSettings::CallbackType COLassertSettings::Callback = COLassertDefaultCallback;

void COLassertDefaultCallback(COLostream&) {}

extern "C" void COLabort() { std::abort(); }

void COLabortWithMessage(const COLstring&) { std::abort(); }

bool COLisWindowsApplication() { return false; }

void COLexitCondition(const char* Condition, const char* File, unsigned Line, const char* Message)
{
   COLconsoleExitCondition(Condition, File, Line, Message);
}

void COLconsoleExitCondition(const char* Condition, const char* File, unsigned Line, const char* Message)
{
   COLclog << "FATAL EXIT CONDITION: " << newline;
   COLclog << Condition << " not true in " << File << " at " << Line << newline;
   if (Message)
      COLclog << Message << newline;
   COLclog << "Enter to continue." << newline;
   std::getchar();
   std::exit(1);
}

void COLfailCheck(bool Postcondition, const char* Condition, const char* Extra, const char* File, unsigned Line)
{
   COLstring Message;
   COLostream Stream(Message);
   if (Postcondition)
      Stream << COL_LITERAL("Failed postcondition:");
   else
      Stream << COL_LITERAL("Failed precondition: ");
   Stream << Condition;
   if (Extra)
      Stream << COL_LITERAL(", ") << Extra;
   if (COLassertSettings::abortOnAssert())
      COLabort();
   if (COLassertSettings::callback())
      COLassertSettings::callback()(Stream);
   throw COLerror(Message, Line, File, Postcondition ? COL_ERROR_POSTCONDITION : COL_ERROR_PRECONDITION);
}

void COLfailAssertion(const char* Condition, const char* File, unsigned Line)
{
   COLstring Message;
   COLostream Stream(Message);
   Stream << File << ':' << Line << COL_LITERAL(" Assertion failed: ") << Condition;
   COLcerr << Message;
   COLcerr.write("\n", 1);
   COLcerr.flush();
   COLabortWithMessage(Message);
}
