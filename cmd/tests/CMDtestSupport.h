#ifndef CMD_TESTS_CMDTESTSUPPORT_H
#define CMD_TESTS_CMDTESTSUPPORT_H

#include <initializer_list>
#include <string>
#include <vector>

#include "COL/COLostream.h"
#include "COL/COLstring.h"
#include "cmd/CMD.h"

// Parses a command line given as words; the program name comes first.
inline void parseWords(CMDlineParser& Parser, std::initializer_list<const char*> Words)
{
   std::vector<const char*> Argv(Words);
   Parser.parseArgs(static_cast<int>(Argv.size()), Argv.data());
}

inline std::string text(const COLstring& s)
{
   return std::string(s.c_str(), s.size());
}

inline std::string usageOf(const CMDlineParser& Parser)
{
   COLstring Out;
   COLostream Stream(Out);
   Parser.showUsage(Stream);
   return text(Out);
}

#endif
