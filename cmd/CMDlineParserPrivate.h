#ifndef CMD_CMDLINEPARSERPRIVATE_H
#define CMD_CMDLINEPARSERPRIVATE_H

#include "COL/COLlist.h"
#include "COL/COLreferencePtr.h"
#include "COL/COLstring.h"
#include "COL/COLvector.h"
#include "cmd/CMDextraParamDescription.h"
#include "cmd/CMDlineFlag.h"

// The data of a CMDlineParser.
class CMDlineParserPrivate
{
public:
   typedef COLreferencePtr<CMDlineFlag> FlagPtr;

   CMDlineParserPrivate() : Parsed(false), HasFileList(false) {}

   // The flag of that name, created and appended when there is none.
   FlagPtr createFlagIfNotInList(const COLstring& name);
   // The first flag of that name, or a null pointer.
   FlagPtr flag(const COLstring& name);
   bool isFlagInList(const COLstring& name);
   // Records a flag word met on the command line (leading dashes removed).
   FlagPtr addPresentFlag(const COLstring& word);
   void addArgument(const COLstring& word);

   static bool isFlag(const COLstring& word);
   static bool isHelpArgument(const COLstring& word);
   static bool isHelpFlag(const COLstring& name);

   COLstring Description;
   COLstring ProgramName;
   bool Parsed;
   bool HasFileList;
   COLvector<COLstring> ExtraArguments;
   COLvector<CMDextraParamDescription> ExtraParamDescriptions;
   COLvector<COLstring> Files;
   COLlist<FlagPtr> Flags;
   COLstring EmptyValue;
};

#endif
