// filediff: compares two files line by line and writes an HTML fragment of their
// differences to standard output.

#include <sys/stat.h>

#include <cerrno>
#include <csignal>
#include <cstdio>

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
// Reads a file whole into contents. Given lines, also tells whether the file is text and
// then cuts it into lines; a file that is not text keeps none. Without lines, says false.
bool readTextFile(const COLstring& fileName, COLstring* contents, COLvector<Diff::Line>* lines);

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

bool readTextFile(const COLstring& fileName, COLstring* contents, COLvector<Diff::Line>* lines)
{
   checkReadable(fileName);
   FILbinaryFile file(fileName, FILbinaryFile::FILmodeRead, FILbinaryFile::FILtypeBuffered, NULL);
   const unsigned long long size = file.size();
   // The file may have grown since it was looked at.
   if (size > MaxFileSize)
      refuseOpen(fileName, EOVERFLOW);
   contents->setCapacity(static_cast<int>(size) + 1);
   diffAdviseHugePages(contents->data(), size);
   char* data = contents->data();
   unsigned got = 0;
   bool text = false;
   if (lines == NULL)
      got = file.read(data, static_cast<unsigned>(size));
   else
   {
      // Read in pieces that fit the cache, each cut right after it arrived.
      const unsigned Piece = 256 * 1024;
      Diff::TextCutter cutter(data, size, *lines);
      while (got < size)
      {
         const unsigned want = size - got < Piece ? static_cast<unsigned>(size - got) : Piece;
         const unsigned count = file.read(data + got, want);
         cutter.add(count);
         got += count;
         if (count < want)
            break; // the file ended early
      }
      text = cutter.finish();
   }
   contents->setSize(got);
   return text;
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
   // Each text is cut into lines once, as it is read; the comparison and both tables share
   // them. Once text 1 is not text, the verdict only compares bytes.
   COLstring text1;
   COLstring text2;
   COLvector<Diff::Line> lines1;
   COLvector<Diff::Line> lines2;
   const bool ascii1 = readTextFile(file1, &text1, &lines1);
   const bool ascii2 = readTextFile(file2, &text2, ascii1 ? &lines2 : NULL);
   if (!ascii1 || !ascii2)
   {
      htmlPrintDiffBinary(COLcout, text1, text2);
      return;
   }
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
