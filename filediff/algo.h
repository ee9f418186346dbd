#ifndef FILEDIFF_ALGO_H
#define FILEDIFF_ALGO_H

#include "COL/COLlookupList.h"
#include "COL/COLostream.h"
#include "COL/COLsink.h"
#include "COL/COLstring.h"
#include "COL/COLvector.h"

// Line and character comparison: Myers' O(ND) middle-snake search with divide and
// conquer. Every operation is static; a comparison works on values made for it.
class Diff
{
public:
   // One difference: from start1, deleted entries of text 1 are replaced by inserted
   // entries of text 2 from start2.
   struct Item
   {
      int start1;
      int start2;
      int deleted;
      int inserted;
   };

   // One side under comparison: a code per entry and a changed mark per entry, plus two
   // marks past the end that are never set.
   struct Sequence
   {
      explicit Sequence(const COLvector<int>& LineCodes);
      explicit Sequence(const COLstring& Characters);

      int length;
      COLvector<int> codes;
      COLvector<bool> changed;
   };

   // A point of the edit graph: x in text 1, y in text 2.
   struct Position
   {
      int x;
      int y;
   };

   typedef COLlookupList<COLstring, int, COLlookupHash<COLstring>> LineTable;

   // A line of a text held elsewhere: where it starts and how long it is. The report and
   // the comparison share one such list per text, so each text is cut once and no line is
   // copied.
   struct Line
   {
      const char* data;
      int length;
   };

   // Cuts text into lines exactly as splitLines does; the lines point into text.
   static void sliceLines(const COLstring& text, COLvector<Line>& lines);

   // Cuts a text into the lines of sliceLines while it is read, piece by piece, and checks
   // on the way that it is text: bytes 9 to 13 and 32 to 126 only. Each piece is looked at
   // once, right after it was read. A text with any other byte keeps no lines.
   class TextCutter
   {
   public:
      // The text will be read to text, size bytes at most; lines receives its lines.
      TextCutter(const char* text, unsigned long long size, COLvector<Line>& lines);
      // The next count bytes, which follow those given before.
      void add(unsigned count);
      // Whether every byte was text; then the lines are complete.
      bool finish();

   private:
      const char* LineStart;
      const char* End;
      COLvector<Line>& Lines;
      bool Text;
   };

   static COLvector<Item> compareTexts(const COLstring& text1, const COLstring& text2, bool trimSpace,
                                       bool ignoreSpace, bool ignoreCase);
   // The same on texts already cut into lines, so a caller that needs the lines too
   // splits each text once.
   static COLvector<Item> compareLines(const COLvector<Line>& lines1, const COLvector<Line>& lines2, bool trimSpace,
                                       bool ignoreSpace, bool ignoreCase);
   static COLvector<Item> compareChars(const COLstring& line1, const COLstring& line2);

   static COLvector<int> lineCodes(const COLstring& text, LineTable& table, bool trimSpace, bool ignoreSpace,
                                   bool ignoreCase);
   static COLvector<int> lineCodes(const COLvector<COLstring>& lines, LineTable& table, bool trimSpace,
                                   bool ignoreSpace, bool ignoreCase);
   static void markChanges(Sequence& A, int lowerA, int upperA, Sequence& B, int lowerB, int upperB,
                           COLvector<int>& forward, COLvector<int>& reverse);
   static Position findMiddleSnake(const Sequence& A, int lowerA, int upperA, const Sequence& B, int lowerB,
                                   int upperB, COLvector<int>& forward, COLvector<int>& reverse);
   static void shiftChangeRuns(Sequence& S);
   static COLvector<Item> buildItems(const Sequence& A, const Sequence& B);

   // Entries of each search vector for sequences of these whole lengths; refuses a
   // size past INT_MAX with a run-time COLerror.
   static int searchVectorSize(int lengthA, int lengthB);
};

// A hint that a large buffer about to be filled should sit on huge pages: on big inputs
// that saves most page faults and address-translation misses. Small buffers are left
// alone; nothing changes when the system declines.
void diffAdviseHugePages(const void* data, unsigned long long bytes);

// Empties lines, then appends the lines of text, cut at line feeds.
void splitLines(const COLstring& text, COLvector<COLstring>& lines);

// HTML difference report.
void SFIhtmlEscapeNoNewline(const char* text, int length, COLsink& sink);
void NWBHtmlEscape(const COLstring& text, COLstring& out);
COLstring NWBhtmlEscapeCOLstring(const COLstring& text);
void htmlPrintLineNum(COLostream& os, int number);
void htmlPrintCode(COLostream& os, const COLstring& code, const COLstring& cls);
int htmlFindIndexAvoidingEscaped(const COLstring& escaped, int index);
void htmlInsertHightlightSpan(COLstring* line, int start, int count);
void htmlPrintDiffSideBySide(const COLvector<Diff::Item>& items, const COLstring& text1, const COLstring& text2,
                             int* pLinesAdded, int* pLinesDeleted, int* pLinesChanged);
void htmlPrintDiffSideBySide(const COLvector<Diff::Item>& items, const COLvector<Diff::Line>& lines1,
                             const COLvector<Diff::Line>& lines2, int* pLinesAdded, int* pLinesDeleted,
                             int* pLinesChanged);
void htmlPrintDiffCondensed(const COLvector<Diff::Item>& items, const COLstring& text1, const COLstring& text2);
void htmlPrintDiffCondensed(const COLvector<Diff::Item>& items, const COLvector<Diff::Line>& lines1,
                            const COLvector<Diff::Line>& lines2);
void htmlPrintDiffSummary(int added, int deleted, int changed);
void htmlPrintDiffBinary(COLostream& os, const COLstring& data1, const COLstring& data2);

#endif
