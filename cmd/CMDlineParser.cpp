#include "cmd/CMDlineParser.h"

#include <cstring>

#include "COL/COLassert.h"
#include "COL/COLerror.h"
#include "COL/COLostream.h"
#include "cmd/CMDlineParserPrivate.h"

namespace
{
const unsigned UsageWidth = 70;
const unsigned NotFound = COLstring::npos;

// First line feed in [Start, End) of p; NotFound when none.
unsigned findLineFeed(const char* p, unsigned Start, unsigned End)
{
   const void* pFound = Start < End ? std::memchr(p + Start, '\n', End - Start) : nullptr;
   return pFound ? static_cast<unsigned>(static_cast<const char*>(pFound) - p) : NotFound;
}

// First of the characters c1 or c2 in [Start, End) of p; NotFound when none.
unsigned findFirstOf(const char* p, unsigned Start, unsigned End, char c1, char c2)
{
   for (unsigned i = Start; i < End; ++i)
   {
      if (p[i] == c1 || p[i] == c2)
         return i;
   }
   return NotFound;
}

// Last blank in [Start, Last]; NotFound when none.
unsigned findLastBlank(const char* p, unsigned Start, unsigned Last)
{
   for (unsigned i = Last + 1; i > Start; --i)
   {
      if (p[i - 1] == ' ')
         return i - 1;
   }
   return NotFound;
}

void writePart(COLostream& os, const char* p, unsigned Start, unsigned End)
{
   if (End > Start)
      os.write(p + Start, static_cast<int>(End - Start));
}

// Writes the head of one flag and its text wrapped at the usage width; continuation
// lines are indented by the head's width.
void writeFlagText(COLostream& os, const COLstring& Head, const COLstring& Text)
{
   const unsigned HeadLength = Head.size();
   const COLstring Indent(HeadLength, ' ');
   // A head that fills the width leaves no room: every word then stands on its own line.
   const unsigned Room = HeadLength < UsageWidth ? UsageWidth - HeadLength : 0;
   const char* p = Text.data();
   const unsigned Length = Text.size();
   unsigned Start = 0;

   os << Head;
   while (static_cast<unsigned long long>(HeadLength) + (Length - Start) > UsageWidth)
   {
      const unsigned Remaining = Length - Start;
      if (Remaining == 0)
         break;
      const unsigned LineFeed = findLineFeed(p, Start, Length);
      if (LineFeed != NotFound && LineFeed - Start < Room)
      {
         writePart(os, p, Start, LineFeed);
         Start = LineFeed + 1;
      }
      else
      {
         const unsigned Last = Start + (Room < Remaining ? Room : Remaining - 1);
         const unsigned Blank = findLastBlank(p, Start, Last);
         if (Blank != NotFound)
         {
            // The line keeps its trailing blank.
            writePart(os, p, Start, Blank + 1);
            Start = Blank + 1;
         }
         else
         {
            // A word longer than the room: it goes whole on its own line, so the wrap
            // always moves on and no character is lost.
            const unsigned End = findFirstOf(p, Start, Length, ' ', '\n');
            if (End == NotFound)
               break;
            writePart(os, p, Start, p[End] == ' ' ? End + 1 : End);
            Start = End + 1;
         }
      }
      os << newline << Indent;
   }

   // Only the first remaining line feed becomes an indented line break.
   const unsigned LineFeed = findLineFeed(p, Start, Length);
   if (LineFeed != NotFound)
   {
      writePart(os, p, Start, LineFeed);
      os << newline << Indent;
      Start = LineFeed + 1;
   }
   writePart(os, p, Start, Length);
   os << newline;
}

// Names compare exactly, byte for byte.
bool sameName(const COLstring& a, const COLstring& b)
{
   return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size()) == 0;
}

bool isListed(const CMDlineFlag& Flag)
{
   return Flag.Installed && !Flag.Hidden;
}
} // namespace

CMDlineFlag::CMDlineFlag(const COLstring& name)
   : Name(name), HasArgument(false), Present(false), Installed(false), Hidden(false), UsedMoreThanOnce(false)
{
}

CMDlineFlag::~CMDlineFlag() {}

CMDlineParserPrivate::FlagPtr CMDlineParserPrivate::createFlagIfNotInList(const COLstring& name)
{
   FlagPtr Found = flag(name);
   if (Found.get() != nullptr)
      return Found;
   FlagPtr Created(new CMDlineFlag(name));
   Flags.addItem(Created);
   return Created;
}

CMDlineParserPrivate::FlagPtr CMDlineParserPrivate::flag(const COLstring& name)
{
   for (COLlistNode* pNode = Flags.first(); pNode != nullptr; pNode = Flags.next(pNode))
   {
      FlagPtr& Candidate = Flags.value(pNode);
      if (sameName(Candidate->Name, name))
         return Candidate;
   }
   return FlagPtr(nullptr);
}

bool CMDlineParserPrivate::isFlagInList(const COLstring& name)
{
   return flag(name).get() != nullptr;
}

CMDlineParserPrivate::FlagPtr CMDlineParserPrivate::addPresentFlag(const COLstring& word)
{
   unsigned FirstOfName = 0;
   while (FirstOfName < word.size() && word[FirstOfName] == '-')
      ++FirstOfName;
   const COLstring Name(word, FirstOfName, COLstring::npos);

   FlagPtr Found = flag(Name);
   if (Found.get() != nullptr)
   {
      if (Found->Present)
         Found->UsedMoreThanOnce = true;
   }
   else
   {
      Found = FlagPtr(new CMDlineFlag(Name));
      Flags.addItem(Found);
   }
   Found->Present = true;
   return Found;
}

void CMDlineParserPrivate::addArgument(const COLstring& word)
{
   ExtraArguments.push_back(word);
}

bool CMDlineParserPrivate::isFlag(const COLstring& word)
{
   if (word.size() < 2 || word[0] != '-')
      return false;
   for (unsigned i = 1; i < word.size(); ++i)
   {
      if (word[i] != '-')
         return true;
   }
   return false;
}

bool CMDlineParserPrivate::isHelpArgument(const COLstring& word)
{
   static const char* const HelpWords[] = { "--help", "-help", "-?", "--?", "/?", "-h" };
   for (const char* HelpWord : HelpWords)
   {
      if (word == HelpWord)
         return true;
   }
   return false;
}

bool CMDlineParserPrivate::isHelpFlag(const COLstring& name)
{
   static const char* const HelpNames[] = { "help", "?", "/?", "h" };
   for (const char* HelpName : HelpNames)
   {
      if (name == HelpName)
         return true;
   }
   return false;
}

CMDlineParser::CMDlineParser() : pMember(new CMDlineParserPrivate) {}

CMDlineParser::~CMDlineParser()
{
   delete pMember;
}

void CMDlineParser::setDescription(const COLstring& description)
{
   pMember->Description = description;
}

void CMDlineParser::addFlagWithArgument(const COLstring& name, const COLstring& argumentName)
{
   CMDlineParserPrivate::FlagPtr Flag = pMember->createFlagIfNotInList(name);
   Flag->Installed = true;
   Flag->HasArgument = true;
   Flag->ArgumentName = argumentName;
}

void CMDlineParser::addFlagWithArgument(const COLstring& name, const COLstring& argumentName,
                                        const COLstring& description)
{
   CMDlineParserPrivate::FlagPtr Flag = pMember->createFlagIfNotInList(name);
   Flag->Installed = true;
   Flag->HasArgument = true;
   Flag->ArgumentName = argumentName;
   Flag->Description = description;
}

void CMDlineParser::addFlagWithoutArgument(const COLstring& name, const COLstring& description)
{
   CMDlineParserPrivate::FlagPtr Flag = pMember->createFlagIfNotInList(name);
   Flag->Installed = true;
   Flag->HasArgument = false;
   Flag->Description = description;
}

bool CMDlineParser::flagPresent(const COLstring& name, const COLstring& description)
{
   CMDlineParserPrivate::FlagPtr Flag = pMember->createFlagIfNotInList(name);
   Flag->Installed = true;
   Flag->Description = description;
   return Flag->Present;
}

void CMDlineParser::hideFlag(const COLstring& name)
{
   CMDlineParserPrivate::FlagPtr Flag = pMember->flag(name);
   if (Flag.get() != nullptr)
      Flag->Hidden = true;
}

void CMDlineParser::addExtraParamDescriptionRequired(const COLstring& name, const COLstring& description)
{
   pMember->ExtraParamDescriptions.push_back(CMDextraParamDescription(name, description, true));
}

void CMDlineParser::addExtraParamDescription(const COLstring& name, const COLstring& description)
{
   pMember->ExtraParamDescriptions.push_back(CMDextraParamDescription(name, description, false));
}

void CMDlineParser::setHasFileList(const bool hasFileList, const COLstring& description)
{
   pMember->HasFileList = hasFileList;
   addExtraParamDescription("Files to be processed", description);
}

void CMDlineParser::parseArgs(int argc, const char** argv)
{
   if (pMember->Parsed)
      throw COLerror("CMDlineParser::parseArgs() has been called more than once.", COL_ERROR_PRECONDITION);
   pMember->Parsed = true;
   COL_PRE(argc != 0, 245);

   pMember->ProgramName = argv[0];
   if (argc == 1)
      return;

   int i = 1;
   while (i < argc)
   {
      const COLstring Word(argv[i]);
      if (CMDlineParserPrivate::isHelpArgument(Word))
      {
         pMember->addPresentFlag(Word)->Installed = false;
         ++i;
      }
      else if (CMDlineParserPrivate::isFlag(Word))
      {
         CMDlineParserPrivate::FlagPtr Flag = pMember->addPresentFlag(Word);
         if (Flag->HasArgument)
         {
            ++i;
            if (i >= argc)
               COL_THROW("Argument missing", 287, COL_ERROR_RUNTIME);
            Flag->Value = argv[i];
         }
         ++i;
      }
      else
      {
         break;
      }
   }
   for (; i < argc; ++i)
      pMember->addArgument(argv[i]);
}

const COLstring& CMDlineParser::programName() const
{
   return pMember->ProgramName;
}

unsigned CMDlineParser::countOfExtraArgument() const
{
   return static_cast<unsigned>(pMember->ExtraArguments.size());
}

const COLstring& CMDlineParser::extraArgument(unsigned index) const
{
   return pMember->ExtraArguments[static_cast<int>(index)];
}

const COLstring& CMDlineParser::extraArgument(const COLstring& name) const
{
   unsigned Index;
   if (findExtraParam(name, Index))
      return extraArgument(Index);
   static const COLstring Empty;
   return Empty;
}

bool CMDlineParser::findExtraParam(const COLstring& name, unsigned& index) const
{
   const COLvector<CMDextraParamDescription>& Descriptions = pMember->ExtraParamDescriptions;
   for (int i = 0; i < Descriptions.size(); ++i)
   {
      if (sameName(pMember->ExtraParamDescriptions[i].Name, name))
      {
         index = static_cast<unsigned>(i);
         return true;
      }
   }
   return false;
}

bool CMDlineParser::isFlagPresent(const COLstring& name) const
{
   CMDlineParserPrivate::FlagPtr Flag = pMember->flag(name);
   if (Flag.get() == nullptr)
   {
      COL_THROW("EXCEPTION: isFlagPresent was asked to check for the presence of flag " + name +
                   " which was not installed. "
                   "A flag should be first installed using either addFlagWithArgument or "
                   "addFlagWithoutArgument before it is checked for.",
                403, COL_ERROR_PRECONDITION);
   }
   return Flag->Present;
}

const COLstring& CMDlineParser::flagArgument(const COLstring& name) const
{
   CMDlineParserPrivate::FlagPtr Flag = pMember->flag(name);
   if (Flag.get() == nullptr)
      COL_THROW(name + " not defined.", 640, COL_ERROR_PRECONDITION);
   // The list keeps the flag alive, so its value outlives this counted pointer.
   return Flag->HasArgument ? Flag->Value : pMember->EmptyValue;
}

void CMDlineParser::flagArgument(const COLstring& name, COLstring& value) const
{
   CMDlineParserPrivate::FlagPtr Flag = pMember->flag(name);
   if (Flag.get() == nullptr)
      COL_THROW(name + " not defined.", 654, COL_ERROR_PRECONDITION);
   value = Flag->HasArgument ? Flag->Value : pMember->EmptyValue;
}

unsigned CMDlineParser::countOfFile() const
{
   return static_cast<unsigned>(pMember->Files.size());
}

const COLstring& CMDlineParser::fileName(const unsigned index) const
{
   return pMember->Files[static_cast<int>(index)];
}

void CMDlineParser::showUsage(COLostream& os) const
{
   COLlist<CMDlineParserPrivate::FlagPtr>& Flags = pMember->Flags;

   if (pMember->isFlagInList("kissbook"))
   {
      os << "<table>\n"
         << "<tr><th>Flag</th><th>Operation</th></tr>\n";
      for (COLlistNode* pNode = Flags.first(); pNode != nullptr; pNode = Flags.next(pNode))
      {
         const CMDlineFlag& Flag = *Flags.value(pNode).get();
         if (isListed(Flag))
            os << "<tr><th>--" << Flag.Name << "</th><td>" << Flag.Description << "</td></tr>\n";
      }
      os << "</table>\n";
      return;
   }

   os << pMember->Description << newline << "Usage:" << newline;
   os << pMember->ProgramName;
   unsigned NameWidth = 0;
   for (COLlistNode* pNode = Flags.first(); pNode != nullptr; pNode = Flags.next(pNode))
   {
      const CMDlineFlag& Flag = *Flags.value(pNode).get();
      if (!isListed(Flag))
         continue;
      os << "  [--" << Flag.Name;
      if (Flag.HasArgument)
         os << ' ' << Flag.ArgumentName;
      os << ']';
      if (Flag.Name.size() > NameWidth)
         NameWidth = Flag.Name.size();
   }

   const COLvector<CMDextraParamDescription>& Parameters = pMember->ExtraParamDescriptions;
   for (int i = 0; i < Parameters.size(); ++i)
   {
      const CMDextraParamDescription& Parameter = pMember->ExtraParamDescriptions[i];
      if (Parameter.Required)
         os << ' ' << Parameter.Name;
      else
         os << " <" << Parameter.Name << '>';
   }
   os << newline;
   for (int i = 0; i < Parameters.size(); ++i)
   {
      const CMDextraParamDescription& Parameter = pMember->ExtraParamDescriptions[i];
      os << "   " << Parameter.Name << " - " << Parameter.Description << newline;
   }

   if (Flags.countOfItem() == 0)
      return;
   os << "Known flags:" << newline;
   for (COLlistNode* pNode = Flags.first(); pNode != nullptr; pNode = Flags.next(pNode))
   {
      const CMDlineFlag& Flag = *Flags.value(pNode).get();
      if (!isListed(Flag))
         continue;

      COLstring Head("  --");
      Head.append(Flag.Name);
      Head.append(COLstring(NameWidth - Flag.Name.size() + 2, ' '));

      COLstring Text(Flag.Description);
      if (Flag.HasArgument)
      {
         if (!Text.isEmpty())
            Text += ". ";
         Text += "Requires argument ";
         Text.append(Flag.ArgumentName);
         Text += ".";
      }
      writeFlagText(os, Head, Text);
   }
}

bool CMDlineParser::parsingErrorsPresent(COLostream& os) const
{
   COLlist<CMDlineParserPrivate::FlagPtr>& Flags = pMember->Flags;
   for (COLlistNode* pNode = Flags.first(); pNode != nullptr; pNode = Flags.next(pNode))
   {
      const CMDlineFlag& Flag = *Flags.value(pNode).get();
      if (!Flag.Installed)
      {
         // Help words make the answer true without a message of their own.
         if (!CMDlineParserPrivate::isHelpFlag(Flag.Name))
            os << "Unknown flag " << Flag.Name << " encountered." << newline;
         return true;
      }
      if (Flag.UsedMoreThanOnce)
      {
         os << "Flag " << Flag.Name << " used more than once." << newline;
         return true;
      }
   }
   return false;
}

bool CMDlineParser::unknownFlagPresent(COLostream& os) const
{
   return parsingErrorsPresent(os);
}
