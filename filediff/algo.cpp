#include "filediff/algo.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <cctype>
#include <utility>

#include "COL/COLassert.h"
#include "COL/COLerror.h"
#include "COL/COLstrerror.h"

// ---------------------------------------------------------------------------------------
// Line comparison
// ---------------------------------------------------------------------------------------

namespace
{
// White space as the C library's isspace sees it in the "C" locale.
inline bool isTrimSpace(unsigned char c)
{
   return c == ' ' || (c >= '\t' && c <= '\r');
}

// The four characters whose inner runs collapse to one blank.
inline bool isCollapseSpace(unsigned char c)
{
   return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Everything one comparison shares across the levels of its recursion, as raw pointers:
// the bounds are those of the sequences and of the search vectors, fixed for the whole
// comparison.
struct Search
{
   const int* a;
   const int* b;
   bool* changedA;
   bool* changedB;
   int lengthA;
   int lengthB;
   int* forward;
   int* reverse;
   // One slot per code value (code - minCode), for the test whether two sub-ranges have
   // any code in common; a slot holds the id of the last test that saw the code in A.
   unsigned* stamp;
   int countOfStamp;
   int minCode;
   unsigned stampId;
};

Diff::Position middleSnake(const Search& s, int lowerA, int upperA, int lowerB, int upperB)
{
   const int* a = s.a;
   const int* b = s.b;
   const int max = s.lengthA + s.lengthB + 1;
   const int downK = lowerA - lowerB;
   const int upK = upperA - upperB;
   const int downOffset = max - downK;
   const int upOffset = max - upK;
   const bool odd = (((upperA - lowerA) - (upperB - lowerB)) & 1) != 0;
   const int maxD = ((upperA - lowerA) + (upperB - lowerB)) / 2 + 1;
   // Indexed by diagonal k; every index used stays within max - maxD - 1 .. max + maxD + 1.
   int* fv = s.forward + downOffset;
   int* rv = s.reverse + upOffset;

   fv[downK + 1] = lowerA;
   rv[upK - 1] = upperA;

   for (int D = 0; D <= maxD; ++D)
   {
      for (int k = downK - D; k <= downK + D; k += 2)
      {
         int x;
         if (k == downK - D)
         {
            x = fv[k + 1];
         }
         else
         {
            x = fv[k - 1] + 1;
            if (k < downK + D && fv[k + 1] >= x)
               x = fv[k + 1];
         }
         int y = x - k;
         while (x < upperA && y < upperB && a[x] == b[y])
         {
            ++x;
            ++y;
         }
         fv[k] = x;
         if (odd && upK - D < k && k < upK + D && rv[k] <= fv[k])
            return Diff::Position{fv[k], fv[k] - k};
      }
      for (int k = upK - D; k <= upK + D; k += 2)
      {
         int x;
         if (k == upK + D)
         {
            x = rv[k - 1];
         }
         else
         {
            x = rv[k + 1] - 1;
            if (k > upK - D && rv[k - 1] < x)
               x = rv[k - 1];
         }
         int y = x - k;
         while (x > lowerA && y > lowerB && a[x - 1] == b[y - 1])
         {
            --x;
            --y;
         }
         rv[k] = x;
         if (!odd && downK - D <= k && k <= downK + D && rv[k] <= fv[k])
            return Diff::Position{fv[k], fv[k] - k};
      }
   }
   // Cannot happen for valid bounds; only main's catch-all sees it.
   throw 0;
}

void markRange(bool* changed, int lower, int upper)
{
   if (upper > lower)
      std::memset(changed + lower, 1, static_cast<size_t>(upper - lower));
}

// Whether the two sub-ranges have no code in common. Then every entry of both is part of
// the difference whatever the search would do, since only entries with equal codes are
// ever left unmarked.
bool shareNoCode(Search& s, int lowerA, int upperA, int lowerB, int upperB)
{
   if (s.stamp == nullptr)
      return false;
   if (++s.stampId == 0)
   {
      // The ids wrapped: forget every old one.
      std::memset(s.stamp, 0, sizeof(unsigned) * static_cast<size_t>(s.countOfStamp));
      s.stampId = 1;
   }
   const unsigned id = s.stampId;
   unsigned* stamp = s.stamp - s.minCode;
   // Stamp the shorter range, probe the longer one.
   const int* stamped = s.a + lowerA;
   const int* stampedEnd = s.a + upperA;
   const int* probed = s.b + lowerB;
   const int* probedEnd = s.b + upperB;
   if (upperA - lowerA > upperB - lowerB)
   {
      std::swap(stamped, probed);
      std::swap(stampedEnd, probedEnd);
   }
   for (const int* p = stamped; p != stampedEnd; ++p)
      stamp[*p] = id;
   for (const int* p = probed; p != probedEnd; ++p)
   {
      if (stamp[*p] == id)
         return false;
   }
   return true;
}

void markChangesIn(Search& s, int lowerA, int upperA, int lowerB, int upperB)
{
   const int* a = s.a;
   const int* b = s.b;
   while (lowerA < upperA && lowerB < upperB && a[lowerA] == b[lowerB])
   {
      ++lowerA;
      ++lowerB;
   }
   while (lowerA < upperA && lowerB < upperB && a[upperA - 1] == b[upperB - 1])
   {
      --upperA;
      --upperB;
   }
   if (lowerA == upperA)
   {
      markRange(s.changedB, lowerB, upperB);
      return;
   }
   if (lowerB == upperB)
   {
      markRange(s.changedA, lowerA, upperA);
      return;
   }
   if (shareNoCode(s, lowerA, upperA, lowerB, upperB))
   {
      markRange(s.changedA, lowerA, upperA);
      markRange(s.changedB, lowerB, upperB);
      return;
   }
   const Diff::Position middle = middleSnake(s, lowerA, upperA, lowerB, upperB);
   markChangesIn(s, lowerA, middle.x, lowerB, middle.y);
   markChangesIn(s, middle.x, upperA, middle.y, upperB);
}

Search makeSearch(const Diff::Sequence& A, const Diff::Sequence& B, COLvector<int>& forward,
                  COLvector<int>& reverse)
{
   const int size = Diff::searchVectorSize(A.length, B.length);
   // The search vectors are reserved, not filled: a search reads only entries it wrote
   // itself, and pages it never touches cost no memory.
   forward.reserve(size);
   reverse.reserve(size);
   Search s;
   s.a = A.codes.begin();
   s.b = B.codes.begin();
   s.changedA = nullptr;
   s.changedB = nullptr;
   s.lengthA = A.length;
   s.lengthB = B.length;
   s.forward = forward.begin();
   s.reverse = reverse.begin();
   s.stamp = nullptr;
   s.countOfStamp = 0;
   s.minCode = 0;
   s.stampId = 0;
   return s;
}

// Runs the marking over the whole sequences, with the common-code test when the codes
// lie in minCode .. minCode + 255 (characters) or 0 .. countOfCode (line codes).
void markWhole(Diff::Sequence& A, Diff::Sequence& B, int minCode, int countOfCode)
{
   COLvector<int> forward;
   COLvector<int> reverse;
   Search s = makeSearch(A, B, forward, reverse);
   s.changedA = A.changed.begin();
   s.changedB = B.changed.begin();
   COLvector<unsigned> stamp;
   stamp.resize(countOfCode);
   s.stamp = stamp.begin();
   s.countOfStamp = countOfCode;
   s.minCode = minCode;
   markChangesIn(s, 0, A.length, 0, B.length);
}

void checkStandardOutput()
{
   if (std::ferror(stdout))
   {
      const int error = errno;
      throw COLerror(COLstring("Write to standard output failed. ") + COLstrerror(error) + ".",
                     static_cast<unsigned>(error));
   }
}
} // namespace

Diff::Sequence::Sequence(const COLvector<int>& LineCodes) : length(LineCodes.size()), codes(LineCodes)
{
   changed.resize(length + 2);
}

Diff::Sequence::Sequence(const COLstring& Line) : length(static_cast<int>(Line.size()))
{
   codes.resize(length);
   const char* p = Line.data();
   int* code = codes.begin();
   for (int i = 0; i < length; ++i)
      code[i] = static_cast<signed char>(p[i]);
   changed.resize(length + 2);
}

int Diff::searchVectorSize(int lengthA, int lengthB)
{
   const long long size = 2LL * (static_cast<long long>(lengthA) + lengthB + 1) + 2;
   if (size > INT_MAX)
      throw COLerror("Texts too large to compare: the search needs more than 2147483647 entries.",
                     COL_ERROR_RUNTIME);
   return static_cast<int>(size);
}

void splitLines(const COLstring& text, COLvector<COLstring>& lines)
{
   lines.clear();
   const char* p = text.data();
   const size_t n = text.size();
   size_t count = 0;
   for (const char* q = p; (q = static_cast<const char*>(std::memchr(q, '\n', n - (q - p)))) != nullptr; ++q)
      ++count;
   if (count < n)
      ++count;
   lines.reserve(count < INT_MAX ? static_cast<int>(count) : INT_MAX);
   size_t start = 0;
   while (start < n)
   {
      const char* lf = static_cast<const char*>(std::memchr(p + start, '\n', n - start));
      const size_t end = lf ? static_cast<size_t>(lf - p) : n;
      COLstring& line = lines.push_back();
      if (end > start)
         line.append(p, static_cast<unsigned>(start), static_cast<unsigned>(end - start));
      start = end + 1;
   }
}

COLvector<int> Diff::lineCodes(const COLstring& text, LineTable& table, bool trimSpace, bool ignoreSpace,
                               bool ignoreCase)
{
   COLvector<COLstring> lines;
   splitLines(text, lines);
   return lineCodes(lines, table, trimSpace, ignoreSpace, ignoreCase);
}

COLvector<int> Diff::lineCodes(const COLvector<COLstring>& lines, LineTable& table, bool trimSpace,
                               bool ignoreSpace, bool ignoreCase)
{
   int next = static_cast<int>(table.countOfItem());
   const int count = lines.size();
   COLvector<int> codes;
   codes.resize(count);
   int* code = codes.begin();
   const COLstring* line = lines.begin();
   COLstring key;
   for (int i = 0; i < count; ++i)
   {
      const unsigned char* p = reinterpret_cast<const unsigned char*>(line[i].data());
      const unsigned char* end = p + line[i].size();
      if (trimSpace || ignoreSpace)
      {
         while (p != end && isTrimSpace(*p))
            ++p;
         while (end != p && isTrimSpace(end[-1]))
            --end;
      }
      const int length = static_cast<int>(end - p);
      key.clear();
      key.setCapacity(length + 1);
      char* out = key.data();
      int used = 0;
      if (ignoreSpace)
      {
         bool lastWasSpace = true;
         for (; p != end; ++p)
         {
            if (!isCollapseSpace(*p))
            {
               out[used++] = static_cast<char>(*p);
               lastWasSpace = false;
            }
            else if (!lastWasSpace)
            {
               out[used++] = ' ';
               lastWasSpace = true;
            }
         }
      }
      else
      {
         if (length > 0)
            std::memcpy(out, p, static_cast<size_t>(length));
         used = length;
      }
      if (ignoreCase)
      {
         for (int k = 0; k < used; ++k)
            out[k] = static_cast<char>(std::tolower(static_cast<unsigned char>(out[k])));
      }
      key.setSize(static_cast<unsigned>(used));
      int& value = table[key];
      if (value == 0)
         value = ++next;
      code[i] = value;
   }
   return codes;
}

COLvector<Diff::Item> Diff::compareTexts(const COLstring& text1, const COLstring& text2, bool trimSpace,
                                         bool ignoreSpace, bool ignoreCase)
{
   COLvector<COLstring> lines1;
   COLvector<COLstring> lines2;
   splitLines(text1, lines1);
   splitLines(text2, lines2);
   return compareLines(lines1, lines2, trimSpace, ignoreSpace, ignoreCase);
}

COLvector<Diff::Item> Diff::compareLines(const COLvector<COLstring>& lines1, const COLvector<COLstring>& lines2,
                                         bool trimSpace, bool ignoreSpace, bool ignoreCase)
{
   LineTable table;
   Sequence A(lineCodes(lines1, table, trimSpace, ignoreSpace, ignoreCase));
   Sequence B(lineCodes(lines2, table, trimSpace, ignoreSpace, ignoreCase));
   markWhole(A, B, 0, static_cast<int>(table.countOfItem()) + 1);
   shiftChangeRuns(A);
   shiftChangeRuns(B);
   return buildItems(A, B);
}

COLvector<Diff::Item> Diff::compareChars(const COLstring& line1, const COLstring& line2)
{
   Sequence A(line1);
   Sequence B(line2);
   markWhole(A, B, -128, 256);
   return buildItems(A, B);
}

void Diff::markChanges(Sequence& A, int lowerA, int upperA, Sequence& B, int lowerB, int upperB,
                       COLvector<int>& forward, COLvector<int>& reverse)
{
   Search s = makeSearch(A, B, forward, reverse);
   s.changedA = A.changed.begin();
   s.changedB = B.changed.begin();
   markChangesIn(s, lowerA, upperA, lowerB, upperB);
}

Diff::Position Diff::findMiddleSnake(const Sequence& A, int lowerA, int upperA, const Sequence& B, int lowerB,
                                     int upperB, COLvector<int>& forward, COLvector<int>& reverse)
{
   const Search s = makeSearch(A, B, forward, reverse);
   return middleSnake(s, lowerA, upperA, lowerB, upperB);
}

void Diff::shiftChangeRuns(Sequence& S)
{
   const int n = S.length;
   const int* code = S.codes.begin();
   bool* changed = S.changed.begin();
   int i = 0;
   while (i < n)
   {
      while (i < n && !changed[i])
         ++i;
      int j = i;
      while (j < n && changed[j])
         ++j;
      // Slide the run i .. j - 1 one place toward the end while its first entry equals the
      // entry after it; the run then starts at i + 1 and reaches past the old j.
      while (j < n && code[i] == code[j])
      {
         changed[i] = false;
         changed[j] = true;
         ++i;
         ++j;
         while (j < n && changed[j])
            ++j;
      }
      i = j;
   }
}

COLvector<Diff::Item> Diff::buildItems(const Sequence& A, const Sequence& B)
{
   COLvector<Item> items;
   const int lengthA = A.length;
   const int lengthB = B.length;
   const bool* changedA = A.changed.begin();
   const bool* changedB = B.changed.begin();
   int a = 0;
   int b = 0;
   while (a < lengthA || b < lengthB)
   {
      if (a < lengthA && b < lengthB && !changedA[a] && !changedB[b])
      {
         ++a;
         ++b;
         continue;
      }
      const int startA = a;
      const int startB = b;
      while (a < lengthA && (b >= lengthB || changedA[a]))
         ++a;
      while (b < lengthB && (a >= lengthA || changedB[b]))
         ++b;
      if (startA < a || startB < b)
         items.push_back(Item{startA, startB, a - startA, b - startB});
   }
   return items;
}

// ---------------------------------------------------------------------------------------
// HTML difference report
// ---------------------------------------------------------------------------------------

namespace
{
// Gathers the report text and hands it to COLcout in large blocks, so that a row costs
// appends to a string rather than a stdio call per piece.
class ReportBuffer
{
public:
   enum
   {
      BlockSize = 64 * 1024
   };

   ReportBuffer() : Stream(Text)
   {
      Stream.setNewLine(COLcout.getNewLine());
      Stream.setIndentContent(COLcout.indentContent());
      Stream.setCountOfIndent(COLcout.countOfIndent());
      Text.setCapacity(BlockSize + 4096);
   }
   // Whatever is left goes out also when an error ends the report early.
   ~ReportBuffer()
   {
      if (!Text.isEmpty())
         COLcout.write(Text.data(), static_cast<int>(Text.size()));
   }

   COLostream& os() { return Stream; }
   COLsink& sink() { return Text; }
   void emitWhenFull()
   {
      if (Text.size() >= BlockSize)
         emit();
   }
   void emit()
   {
      if (!Text.isEmpty())
      {
         COLcout.write(Text.data(), static_cast<int>(Text.size()));
         Text.clear();
      }
      checkStandardOutput();
   }

private:
   COLstring Text;
   COLostream Stream;
};

void writeEscapedCell(COLostream& os, COLsink& sink, const char* openTag, const COLstring& line)
{
   os << openTag;
   SFIhtmlEscapeNoNewline(line.data(), static_cast<int>(line.size()), sink);
   os << "</td>";
}
} // namespace

void SFIhtmlEscapeNoNewline(const char* text, int length, COLsink& sink)
{
   char buffer[256];
   int used = 0;
   for (int i = 0; i < length; ++i)
   {
      const char c = text[i];
      switch (c)
      {
      case '"':
         std::memcpy(buffer + used, "&quot;", 6);
         used += 6;
         break;
      case '&':
         std::memcpy(buffer + used, "&amp;", 5);
         used += 5;
         break;
      case ';':
         std::memcpy(buffer + used, "&#59;", 5);
         used += 5;
         break;
      case '<':
         std::memcpy(buffer + used, "&lt;", 4);
         used += 4;
         break;
      case '>':
         std::memcpy(buffer + used, "&gt;", 4);
         used += 4;
         break;
      default:
         buffer[used++] = c;
         break;
      }
      if (used >= 249)
      {
         sink.write(buffer, static_cast<unsigned>(used));
         used = 0;
      }
   }
   if (used > 0)
      sink.write(buffer, static_cast<unsigned>(used));
}

void NWBHtmlEscape(const COLstring& text, COLstring& out)
{
   SFIhtmlEscapeNoNewline(text.data(), static_cast<int>(text.size()), out);
}

COLstring NWBhtmlEscapeCOLstring(const COLstring& text)
{
   COLstring out;
   out.setCapacity(static_cast<int>(text.size()) + 1);
   NWBHtmlEscape(text, out);
   return out;
}

void htmlPrintLineNum(COLostream& os, int number)
{
   if (number == 0)
      os << "<td class='ln'> </td>";
   else
      os << "<td class='ln'>" << number << "</td>";
}

void htmlPrintCode(COLostream& os, const COLstring& code, const COLstring& cls)
{
   if (cls.isEmpty())
      os << "<td>" << code << "</td>";
   else
      os << "<td class='" << cls << "'>" << code << "</td>";
}

int htmlFindIndexAvoidingEscaped(const COLstring& escaped, int index)
{
   const char* text = escaped.data();
   const int length = static_cast<int>(escaped.size());
   int p = 0;
   for (int i = 0; i < index && p < length; ++i)
   {
      if (text[p] == '&')
      {
         const void* semicolon = std::memchr(text + p, ';', static_cast<size_t>(length - p));
         p = semicolon ? static_cast<int>(static_cast<const char*>(semicolon) - text) : length;
      }
      ++p;
   }
   return p < length ? p : length;
}

void htmlInsertHightlightSpan(COLstring* line, int start, int count)
{
   if (count == 0)
      return;
   const int s = htmlFindIndexAvoidingEscaped(*line, start);
   const int e = htmlFindIndexAvoidingEscaped(*line, start + count);
   static const char Open[] = "<span class='highlight'>";
   static const char Close[] = "</span>";
   const char* text = line->data();
   COLstring result;
   result.setCapacity(static_cast<int>(line->size() + sizeof(Open) + sizeof(Close)));
   result.append(text, 0, static_cast<unsigned>(s));
   result += Open;
   result.append(text, static_cast<unsigned>(s), static_cast<unsigned>(e - s));
   result += Close;
   result.append(text, static_cast<unsigned>(e), line->size() - static_cast<unsigned>(e));
   *line = result;
}

void htmlPrintDiffSideBySide(const COLvector<Diff::Item>& items, const COLstring& text1, const COLstring& text2,
                             int* pLinesAdded, int* pLinesDeleted, int* pLinesChanged)
{
   COL_ASSERT(pLinesAdded, 855);
   COL_ASSERT(pLinesDeleted, 856);
   COL_ASSERT(pLinesChanged, 857);
   COLvector<COLstring> lines1;
   COLvector<COLstring> lines2;
   splitLines(text1, lines1);
   splitLines(text2, lines2);
   htmlPrintDiffSideBySide(items, lines1, lines2, pLinesAdded, pLinesDeleted, pLinesChanged);
}

void htmlPrintDiffSideBySide(const COLvector<Diff::Item>& items, const COLvector<COLstring>& lines1,
                             const COLvector<COLstring>& lines2, int* pLinesAdded, int* pLinesDeleted,
                             int* pLinesChanged)
{
   COL_ASSERT(pLinesAdded, 855);
   COL_ASSERT(pLinesDeleted, 856);
   COL_ASSERT(pLinesChanged, 857);

   ReportBuffer out;
   COLostream& os = out.os();
   COLsink& sink = out.sink();
   const int count1 = lines1.size();
   const int count2 = lines2.size();
   const bool large = count1 > 2000;
   if (large)
      os << "Due to the size of the file, only differing lines will be shown.<br/>";
   os << "<table class='diffTable' id='sideBySide' border='0' cellpadding='0' cellspacing='0' width='100%'>"
      << newline << "<tr id='diff_header_row'></tr>";

   COLvector<int> flags1;
   COLvector<int> flags2;
   flags1.resize(count1);
   flags2.resize(count2);
   long long rowBound = count1;
   for (int n = 0; n < items.size(); ++n)
   {
      const Diff::Item& item = items[n];
      for (int k = item.start1; k < item.start1 + item.deleted; ++k)
         flags1[k] |= 1;
      for (int k = item.start2; k < item.start2 + item.inserted; ++k)
         flags2[k] |= 2;
      if (item.deleted > 0 && item.inserted > 0)
         rowBound += item.deleted > item.inserted ? item.deleted : item.inserted;
      else
         rowBound += item.deleted + item.inserted;
   }

   const int* f1 = flags1.begin();
   const int* f2 = flags2.begin();
   const COLstring Empty;
   int i1 = 0;
   int i2 = 0;
   for (long long row = 0; row < rowBound; ++row)
   {
      if (i1 >= count1 && i2 >= count2)
         break;
      const bool del = i1 < count1 && (f1[i1] & 1) != 0;
      const bool ins = i2 < count2 && (f2[i2] & 2) != 0;
      const COLstring& line1 = i1 < count1 ? lines1[i1] : Empty;
      const COLstring& line2 = i2 < count2 ? lines2[i2] : Empty;
      if (del && ins)
      {
         const COLvector<Diff::Item> chars = Diff::compareChars(line1, line2);
         COLstring left = NWBhtmlEscapeCOLstring(line1);
         COLstring right = NWBhtmlEscapeCOLstring(line2);
         if (chars.size() >= 4)
         {
            htmlInsertHightlightSpan(&left, 0, static_cast<int>(line1.size()));
            htmlInsertHightlightSpan(&right, 0, static_cast<int>(line2.size()));
         }
         else
         {
            for (int n = chars.size() - 1; n >= 0; --n)
            {
               htmlInsertHightlightSpan(&left, chars[n].start1, chars[n].deleted);
               htmlInsertHightlightSpan(&right, chars[n].start2, chars[n].inserted);
            }
         }
         os << "<tr>";
         htmlPrintLineNum(os, i1 + 1);
         os << "<td class='ch'>" << left << "</td>";
         htmlPrintLineNum(os, i2 + 1);
         os << "<td class='ch'>" << right << "</td>";
         os << "</tr>";
         ++*pLinesChanged;
         ++i1;
         ++i2;
      }
      else if (ins)
      {
         os << "<tr>";
         htmlPrintLineNum(os, 0);
         os << "<td class='di'> </td>";
         htmlPrintLineNum(os, i2 + 1);
         writeEscapedCell(os, sink, "<td class='in'>", line2);
         os << "</tr>";
         ++*pLinesAdded;
         ++i2;
      }
      else if (del)
      {
         os << "<tr>";
         htmlPrintLineNum(os, i1 + 1);
         writeEscapedCell(os, sink, "<td class='de'>", line1);
         htmlPrintLineNum(os, 0);
         os << "<td class='di'> </td>";
         os << "</tr>";
         ++*pLinesDeleted;
         ++i1;
      }
      else
      {
         if (!large)
         {
            os << "<tr class='uc'>";
            htmlPrintLineNum(os, i1 + 1);
            writeEscapedCell(os, sink, "<td>", line1);
            htmlPrintLineNum(os, i2 + 1);
            writeEscapedCell(os, sink, "<td>", line2);
            os << "</tr>";
         }
         ++i1;
         ++i2;
      }
      out.emitWhenFull();
   }
   os << "</table>" << newline;
   out.emit();
}

void htmlPrintDiffCondensed(const COLvector<Diff::Item>& items, const COLstring& text1, const COLstring& text2)
{
   COLvector<COLstring> lines1;
   COLvector<COLstring> lines2;
   splitLines(text1, lines1);
   splitLines(text2, lines2);
   htmlPrintDiffCondensed(items, lines1, lines2);
}

void htmlPrintDiffCondensed(const COLvector<Diff::Item>& items, const COLvector<COLstring>& lines1,
                            const COLvector<COLstring>& lines2)
{
   ReportBuffer out;
   COLostream& os = out.os();
   COLsink& sink = out.sink();
   os << "<table class='diffTable' id='condensed' border='0' cellpadding='0' cellspacing='0' width='80%'>"
      << "<tr id='diff_header_row'></tr>";
   const int count = items.size();
   for (int n = 0; n < count; ++n)
   {
      const Diff::Item& item = items[n];
      for (int k = item.start1; k < item.start1 + item.deleted; ++k)
      {
         const COLstring& line = lines1[k];
         os << "<tr>";
         htmlPrintLineNum(os, k + 1);
         htmlPrintLineNum(os, 0);
         writeEscapedCell(os, sink, "<td class='de'>", line);
         os << "</tr>" << newline;
         out.emitWhenFull();
      }
      for (int k = item.start2; k < item.start2 + item.inserted; ++k)
      {
         const COLstring& line = lines2[k];
         os << "<tr>";
         htmlPrintLineNum(os, 0);
         htmlPrintLineNum(os, k + 1);
         writeEscapedCell(os, sink, "<td class='in'>", line);
         os << "</tr>" << newline;
         out.emitWhenFull();
      }
      if (n + 1 < count)
         os << "<tr>" << "<td><pre>" << "..." << "</pre></td>" << "<td>" << " " << "</td><td></td>" << "</tr>"
            << newline;
   }
   os << "</table>" << newline;
   out.emit();
}

void htmlPrintDiffSummary(int added, int deleted, int changed)
{
   COLcout << "<table class='legendTable'><tr>" << "<td class='in'>Lines added: " << added
           << "</td><td class='de'>Lines deleted: " << deleted << "</td><td class='ch'>Lines changed: " << changed
           << "</td>" << "</tr></table><span id='toggleButton'/>" << newline;
}

void htmlPrintDiffBinary(COLostream& os, const COLstring& data1, const COLstring& data2)
{
   const bool same = data1.size() == data2.size() &&
                     (data1.size() == 0 || std::memcmp(data1.data(), data2.data(), data1.size()) == 0);
   os << "<span id='summary'>Binary diff: " << (same ? "There are no differences." : "There are differences.")
      << "</span>" << newline;
}
