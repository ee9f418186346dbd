#ifndef COL_COLASSERT_H
#define COL_COLASSERT_H

// Condition checks, fatal assertions and direct throws.
//
// Every check names the source file that holds it and a fixed line number that is part
// of the error it raises. A library source file uses the macros without a file: the
// compiler's bare file name (__FILE_NAME__, e.g. "COLstring.cpp") is taken. Checks inside
// header templates use the *_IN forms with the header's include path as a literal
// (e.g. "..//COL/COLvector.h"), so the same text comes out of every unit.
//
//   COL_PRE(CharIndex < m_Str.length(), 345);        // "Failed precondition: CharIndex < m_Str.length()"
//   COL_POST(Count == 0, 12);                         // "Failed postcondition:Count == 0"
//   COL_PRE_AS(Max < 32767, "Max < RAND_MAX", 36);   // condition text differs from the code
//   COL_PRE_MSG(pNewBuffer, 73, "Out of memory.");    // "Failed precondition: pNewBuffer, Out of memory."
//   COL_ASSERT(pObject, 117);                          // fatal: "<file>:117 Assertion failed: pObject"
//   COL_THROW(Description, 95, 0x80000100);           // COLerror with file and line, no prefix

class COLostream;
class COLstring;

class COLassertSettings
{
public:
   typedef void (*CallbackType)(COLostream&);

   static void setAbortOnAssert(bool Abort) { AbortOnAssert = Abort; }
   static bool abortOnAssert() { return AbortOnAssert; }
   static void setCallback(CallbackType pCallback) { Callback = pCallback; }
   static CallbackType callback() { return Callback; }

   static bool AbortOnAssert;
   static CallbackType Callback;
};

void COLassertDefaultCallback(COLostream& Stream);

extern "C" void COLabort();
[[noreturn]] void COLabortWithMessage(const COLstring& Message);
bool COLisWindowsApplication();
[[noreturn]] void COLexitCondition(const char* Condition, const char* File, unsigned Line, const char* Message);
[[noreturn]] void COLconsoleExitCondition(const char* Condition, const char* File, unsigned Line,
                                          const char* Message);

// Builds the check message, consults COLassertSettings and throws the COLerror.
// Extra, when not null, is appended after ", ".
[[noreturn]] void COLfailCheck(bool Postcondition, const char* Condition, const char* Extra, const char* File,
                               unsigned Line);
// Writes "<file>:<line> Assertion failed: <condition>" and a line feed to COLcerr, then aborts.
[[noreturn]] void COLfailAssertion(const char* Condition, const char* File, unsigned Line);

#define COL_CHECK_IMPL_(Post, Cond, Text, Extra, File, Line)                                                  \
   do                                                                                                         \
   {                                                                                                          \
      if (!(Cond))                                                                                            \
         COLfailCheck((Post), (Text), (Extra), (File), (Line));                                               \
   } while (0)

#define COL_PRE(Cond, Line) COL_CHECK_IMPL_(false, Cond, #Cond, nullptr, __FILE_NAME__, Line)
#define COL_POST(Cond, Line) COL_CHECK_IMPL_(true, Cond, #Cond, nullptr, __FILE_NAME__, Line)
#define COL_PRE_AS(Cond, Text, Line) COL_CHECK_IMPL_(false, Cond, Text, nullptr, __FILE_NAME__, Line)
#define COL_PRE_MSG(Cond, Line, Extra) COL_CHECK_IMPL_(false, Cond, #Cond, Extra, __FILE_NAME__, Line)
#define COL_PRE_IN(File, Cond, Line) COL_CHECK_IMPL_(false, Cond, #Cond, nullptr, File, Line)
#define COL_POST_IN(File, Cond, Line) COL_CHECK_IMPL_(true, Cond, #Cond, nullptr, File, Line)
#define COL_PRE_AS_IN(File, Cond, Text, Line) COL_CHECK_IMPL_(false, Cond, Text, nullptr, File, Line)

#define COL_ASSERT_IMPL_(Cond, Text, File, Line)                                                              \
   do                                                                                                         \
   {                                                                                                          \
      if (!(Cond))                                                                                            \
         COLfailAssertion((Text), (File), (Line));                                                            \
   } while (0)
#define COL_ASSERT(Cond, Line) COL_ASSERT_IMPL_(Cond, #Cond, __FILE_NAME__, Line)
#define COL_ASSERT_IN(File, Cond, Line) COL_ASSERT_IMPL_(Cond, #Cond, File, Line)

// A direct throw: own description and code, no prefix, no settings consulted.
#define COL_THROW(Description, Line, Code) throw COLerror((Description), (Line), __FILE_NAME__, (Code))
#define COL_THROW_IN(File, Description, Line, Code) throw COLerror((Description), (Line), (File), (Code))

// Error codes.
enum : unsigned
{
   COL_ERROR_PRECONDITION = 0x80000100u,
   COL_ERROR_POSTCONDITION = 0x80000101u,
   COL_ERROR_INDEX = 0x80000201u,
   COL_ERROR_RUNTIME = 0x80000500u,
   COL_ERROR_DATE_FIELD = 0x80002000u
};

#endif
