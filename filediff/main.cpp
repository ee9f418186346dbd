// filediff: compares two files line by line and writes an HTML fragment of their
// differences to standard output.

#include <sys/stat.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "COL/COLerror.h"
#include "COL/COLostream.h"
#include "COL/COLstrerror.h"
#include "COL/COLstring.h"
#include "cmd/CMDlineParser.h"
#include "fil/FILbinaryFile.h"
#include "fil/FILutils.h"
#include "filediff/BIDbuildInfo.h"
#include "filediff/algo.h"

void runDiff(const COLstring& file1, const COLstring& file2);
bool readAsciiFile(const COLstring& fileName, COLstring* contents);
bool isBufferAscii(const char* buffer, int length);

namespace
{
// The largest file that a string can hold with its terminator.
const unsigned long long MaxFileSize = 0x7FFFFFFE;

[[noreturn]] void refuseOpen(const COLstring& fileName, int error)
{
   throw COLerror(COLstring("Open file '") + fileName + "' failed. " + COLstrerror(error) + ".",
                  static_cast<unsigned>(error));
}

// Refuses, before anything is opened, what the reading below would mishandle: a directory
// (it opens, but has no bytes), a FIFO or a socket (a FIFO's open blocks until a writer
// comes, a socket's fails with an unclear text) and a regular file too large for a string.
// Every other file, devices included, is opened and measured by seeking like a regular
// one: /dev/null is the usual empty side of a comparison, and a device that cannot be
// measured, such as a terminal, fails with the binary file's own text.
void checkReadable(const COLstring& fileName)
{
   struct stat info;
   if (::stat(fileName.c_str(), &info) != 0)
      return; // the open reports it
   if (S_ISDIR(info.st_mode))
      refuseOpen(fileName, EISDIR);
   if (S_ISFIFO(info.st_mode) || S_ISSOCK(info.st_mode))
      refuseOpen(fileName, ESPIPE);
   if (S_ISREG(info.st_mode) && static_cast<unsigned long long>(info.st_size) > MaxFileSize)
      refuseOpen(fileName, EOVERFLOW);
}
} // namespace

bool isBufferAscii(const char* buffer, int length)
{
   const unsigned char* p = reinterpret_cast<const unsigned char*>(buffer);
   int i = 0;
   // Eight bytes at a time while all of them are printable (32 to 126); a word holding a
   // byte below 32 or above 126 is looked at byte by byte.
   const uint64_t ones = 0x0101010101010101ull;
   const uint64_t highs = 0x8080808080808080ull;
   for (; i + 8 <= length; i += 8)
   {
      uint64_t word;
      std::memcpy(&word, p + i, 8);
      const uint64_t below32 = (word - ones * 32) & ~word & highs;
      const uint64_t above126 = ((word + ones * 1) | word) & highs;
      if ((below32 | above126) == 0)
         continue;
      for (int k = i; k < i + 8; ++k)
      {
         const unsigned char c = p[k];
         if (c < 9 || (c > 13 && c < 32) || c > 126)
            return false;
      }
   }
   for (; i < length; ++i)
   {
      const unsigned char c = p[i];
      if (c < 9 || (c > 13 && c < 32) || c > 126)
         return false;
   }
   return true;
}

bool readAsciiFile(const COLstring& fileName, COLstring* contents)
{
   checkReadable(fileName);
   FILbinaryFile file(fileName, FILbinaryFile::FILmodeRead, FILbinaryFile::FILtypeBuffered, NULL);
   const unsigned long long size = file.size();
   // The file may have grown since it was looked at.
   if (size > MaxFileSize)
      refuseOpen(fileName, EOVERFLOW);
   contents->setCapacity(static_cast<int>(size) + 1);
   diffAdviseHugePages(contents->data(), size);
   const unsigned got = file.read(contents->data(), static_cast<unsigned>(size));
   contents->setSize(got);
   return isBufferAscii(contents->data(), static_cast<int>(got));
}

void runDiff(const COLstring& file1, const COLstring& file2)
{
   if (!FILfileExists(file1))
   {
      COLcout << "File " << file1 << " does not exist.";
      return;
   }
   if (!FILfileExists(file2))
   {
      COLcout << "File " << file2 << " does not exist.";
      return;
   }
   COLstring text1;
   COLstring text2;
   const bool ascii1 = readAsciiFile(file1, &text1);
   const bool ascii2 = readAsciiFile(file2, &text2);
   if (!ascii1 || !ascii2)
   {
      htmlPrintDiffBinary(COLcout, text1, text2);
      return;
   }
   // Each text is cut into lines once; the comparison and both tables share them.
   COLvector<Diff::Line> lines1;
   COLvector<Diff::Line> lines2;
   Diff::sliceLines(text1, lines1);
   Diff::sliceLines(text2, lines2);
   const COLvector<Diff::Item> items = Diff::compareLines(lines1, lines2, false, true, false);
   if (items.size() == 0)
   {
      COLcout << "There are no differences.";
      return;
   }
   int linesAdded = 0;
   int linesDeleted = 0;
   int linesChanged = 0;
   htmlPrintDiffSideBySide(items, lines1, lines2, &linesAdded, &linesDeleted, &linesChanged);
   htmlPrintDiffCondensed(items, lines1, lines2);
   htmlPrintDiffSummary(linesAdded, linesDeleted, linesChanged);
}

int main(int argc, char** argv)
{
   // A closed pipe on standard output is reported below like any other write failure.
   std::signal(SIGPIPE, SIG_IGN);
   int status = 0;
   try
   {
      CMDlineParser parser;
      parser.parseArgs(argc, const_cast<const char**>(argv));
      if (parser.parsingErrorsPresent(COLcout))
      {
         parser.showUsage(COLcout);
         status = 1;
      }
      else if (parser.countOfExtraArgument() >= 2)
      {
         runDiff(parser.extraArgument(0u), parser.extraArgument(1u));
         status = 0;
      }
      else
      {
         COLcout << "DIFF " << 1 << "." << 0 << "." << 1 << newline;
         BIDwriteBuildInfo(COLcout, true);
         COLcout << "Needs two arguments: the two files to compare." << newline;
         status = 1;
      }
   }
   catch (COLerror& error)
   {
      COLcerr << error.Description() << newline;
      status = 1;
   }
   catch (...)
   {
      COLcerr << "Unhandled Exception" << newline;
      status = 1;
   }
   // A report that did not reach standard output is no success.
   if (status == 0 && (std::fflush(stdout) != 0 || std::ferror(stdout)))
   {
      const int error = errno;
      COLcerr << "Write to standard output failed. " << COLstrerror(error) << "." << newline;
      status = 1;
   }
   return status;
}
