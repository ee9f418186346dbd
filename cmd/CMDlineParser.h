#ifndef CMD_CMDLINEPARSER_H
#define CMD_CMDLINEPARSER_H

class COLostream;
class COLstring;
class CMDlineParserPrivate;

// Command-line parser: a program declares its flags and positional parameters, hands
// argc/argv to parseArgs once, asks parsingErrorsPresent, then queries what was given.
//
// Syntax: flags (one or more leading '-') and help words are read from the second word on
// until the first word that is neither; that word and every later one are extra
// arguments. A flag declared with an argument takes the next word, whatever it is.
class CMDlineParser
{
public:
   CMDlineParser();
   virtual ~CMDlineParser();

   CMDlineParser(const CMDlineParser&) = delete;
   CMDlineParser& operator=(const CMDlineParser&) = delete;

   // Declarations: a flag that does not exist yet is created, an existing one (declared
   // or met on the command line) is updated in place.
   void setDescription(const COLstring& description);
   void addFlagWithArgument(const COLstring& name, const COLstring& argumentName);
   void addFlagWithArgument(const COLstring& name, const COLstring& argumentName, const COLstring& description);
   void addFlagWithoutArgument(const COLstring& name, const COLstring& description);
   bool flagPresent(const COLstring& name, const COLstring& description);
   void hideFlag(const COLstring& name);
   void addExtraParamDescriptionRequired(const COLstring& name, const COLstring& description);
   void addExtraParamDescription(const COLstring& name, const COLstring& description);
   void setHasFileList(const bool hasFileList, const COLstring& description);

   // Once per parser.
   void parseArgs(int argc, const char** argv);
   void parseArgs(int argc, char** argv) { parseArgs(argc, const_cast<const char**>(argv)); }

   // Queries. Returned references point into the parser.
   const COLstring& programName() const;
   unsigned countOfExtraArgument() const;
   const COLstring& extraArgument(unsigned index) const;
   const COLstring& extraArgument(const COLstring& name) const;
   bool findExtraParam(const COLstring& name, unsigned& index) const;
   bool isFlagPresent(const COLstring& name) const;
   const COLstring& flagArgument(const COLstring& name) const;
   void flagArgument(const COLstring& name, COLstring& value) const;
   unsigned countOfFile() const;
   const COLstring& fileName(const unsigned index) const;

   // Usage text (plain, or an HTML table when a flag "kissbook" is known).
   void showUsage(COLostream& os) const;
   // Writes the first command-line problem, if any; true when there was one (help words
   // count, without a message).
   bool parsingErrorsPresent(COLostream& os) const;
   bool unknownFlagPresent(COLostream& os) const;

private:
   CMDlineParserPrivate* pMember;
};

#endif
