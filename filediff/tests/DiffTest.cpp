#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <random>
#include <string>
#include <vector>


#include "COL/COLerror.h"
#include "filediff/DiffSearch.h"
#include "filediff/DiffThreads.h"
#include "filediff/algo.h"

namespace
{
std::string itemsText(const COLvector<Diff::Item>& items)
{
   std::string text;
   for (int i = 0; i < items.size(); ++i)
   {
      const Diff::Item& item = items[i];
      text += "(" + std::to_string(item.start1) + "," + std::to_string(item.start2) + "," +
              std::to_string(item.deleted) + "," + std::to_string(item.inserted) + ")";
   }
   return text;
}

std::string lineDiff(const char* text1, const char* text2)
{
   return itemsText(Diff::compareTexts(text1, text2, false, true, false));
}

std::string charDiff(const char* line1, const char* line2)
{
   return itemsText(Diff::compareChars(line1, line2));
}

// Cases where several equally short answers exist: only this search, with its
// tie-breaking and the shift of runs on lines, gives these items.
struct Case
{
   const char* text1;
   const char* text2;
   const char* items;
};

TEST(DiffCompareTexts, ItemsOfTheMiddleSnakeSearch)
{
   const Case cases[] = {
      {"", "", ""},
      {"a\nb\n", "a\nb\n", ""},
      {"", "a\nb\nc\n", "(0,0,0,3)"},
      {"a\nb\n", "", "(0,0,2,0)"},
      {"a\nb\nc\n", "c\nb\na\n", "(0,0,0,2)(1,3,2,0)"},
      {"a\nb\n", "b\na\n", "(0,0,0,1)(1,2,1,0)"},
      {"a\n", "b\na\nb\na\nb\n", "(0,0,0,1)(1,2,0,3)"},
      {"x\na\na\na\ny\n", "x\na\na\ny\n", "(3,3,1,0)"},
      {"a\nx\nb\n", "a\ny\nz\nw\nb\n", "(1,1,1,3)"},
      // The shift of each sequence by itself splits a one-for-one change.
      {"p\nq\nq\n", "p\nr\nq\n", "(1,1,0,1)(2,3,1,0)"},
      // A final line feed makes no line; the empty text against one empty line differs.
      {"a\nb", "a\nb\n", ""},
      {"", "\n", "(0,0,0,1)"},
      {"a\nb\nc\n", "a\nB\nc\n", "(1,1,1,1)"},
   };
   for (const Case& c : cases)
      EXPECT_EQ(c.items, lineDiff(c.text1, c.text2)) << c.text1 << " | " << c.text2;
}

TEST(DiffCompareTexts, WhiteSpaceRules)
{
   const Case cases[] = {
      // Ends trimmed, inner runs of blank, tab and carriage return collapsed to one blank.
      {"  a b\t\n", "a  b\n", ""},
      {"a\t \tb\n", "a b\n", ""},
      {"a\r\n", "a\n", ""},
      {"a\r b\n", "a b\n", ""},
      // Runs at and across the edges of eight-byte words and 16-byte windows.
      {"abcdefg  h\n", "abcdefg h\n", ""},
      {"abcdefg  hijklmnop\n", "abcdefg hijklmnop\n", ""},
      {"abcdefgh  ijklmnopq\n", "abcdefgh ijklmnopq\n", ""},
      {"abcdefghijklmno  pqrstuvwx\n", "abcdefghijklmno pqrstuvwx\n", ""},
      {"abcdefg\th\n", "abcdefg h\n", ""},
      {"abcdefg h\n", "abcdefgh\n", "(0,0,1,1)"},
      // A missing blank, a vertical tab or form feed inside a line, and case all count.
      {"a b\n", "ab\n", "(0,0,1,1)"},
      {"a\vb\n", "a b\n", "(0,0,1,1)"},
      {"a\fb\n", "a b\n", "(0,0,1,1)"},
      {"Ab\n", "ab\n", "(0,0,1,1)"},
      // Leading vertical tab and form feed are trimmed.
      {"\v\fa\n", "a\n", ""},
   };
   for (const Case& c : cases)
      EXPECT_EQ(c.items, lineDiff(c.text1, c.text2)) << c.text1 << " | " << c.text2;
}

// A run of white space at every place of lines that span one to four of the 16-byte
// windows in which lines are scanned, and indentation and trailing runs of up to 33 bytes:
// each line equals the one with a single blank there, and differs from the one without.
TEST(DiffCompareTexts, WhiteSpaceAtEveryPlaceOfLongLines)
{
   for (const int length : {15, 16, 17, 31, 32, 33, 48, 63})
   {
      const std::string letters(static_cast<std::size_t>(length), 'x');
      for (int at = 0; at <= length; ++at)
      {
         std::string line = letters;
         line.insert(static_cast<std::size_t>(at), " ");
         for (const char* run : {"  ", "\t", " \t ", "\r", "\r\r"})
         {
            std::string same = letters;
            same.insert(static_cast<std::size_t>(at), run);
            EXPECT_EQ("", lineDiff((line + "\n").c_str(), (same + "\n").c_str())) << same;
         }
         if (at > 0 && at < length)
         {
            EXPECT_EQ("(0,0,1,1)", lineDiff((line + "\n").c_str(), (letters + "\n").c_str())) << line;
         }
      }
      for (const int run : {15, 16, 17, 33})
         for (const char space : {' ', '\t', '\v'})
         {
            const std::string spaces(static_cast<std::size_t>(run), space);
            EXPECT_EQ("", lineDiff((spaces + letters + "\n").c_str(), (letters + "\n").c_str())) << run;
            EXPECT_EQ("", lineDiff((letters + spaces + "\n").c_str(), (letters + "\n").c_str())) << run;
         }
   }
}

TEST(DiffCompareTexts, OptionsChangeTheNormalisation)
{
   EXPECT_EQ("(0,0,1,1)", itemsText(Diff::compareTexts(" a\n", "a\n", false, false, false)));
   EXPECT_EQ("", itemsText(Diff::compareTexts(" a\n", "a\n", true, false, false)));
   EXPECT_EQ("(0,0,1,1)", itemsText(Diff::compareTexts("a  b\n", "a b\n", true, false, false)));
   EXPECT_EQ("", itemsText(Diff::compareTexts("A\n", "a\n", false, false, true)));
}

TEST(DiffCompareChars, ItemsWithoutShift)
{
   const Case cases[] = {
      {"abc", "abd", "(2,2,1,1)"},
      {"", "x", "(0,0,0,1)"},
      {"x", "", "(0,0,1,0)"},
      {"same", "same", ""},
      // No shift for characters: the first q is the changed one.
      {"qq", "zq", "(0,0,1,1)"},
      {"ab", "ba", "(0,0,0,1)(1,2,1,0)"},
      {"a", "babab", "(0,0,0,1)(1,2,0,3)"},
      {"abc", "cba", "(0,0,0,2)(1,3,2,0)"},
      // Case counts; a carriage return is an ordinary character.
      {"a", "A", "(0,0,1,1)"},
      {"a\r", "a", "(1,1,1,0)"},
      // Bytes above 127 are codes like any other.
      {"\xe9t\xe9", "\xe9t\xe8", "(2,2,1,1)"},
   };
   for (const Case& c : cases)
      EXPECT_EQ(c.items, charDiff(c.text1, c.text2)) << c.text1 << " | " << c.text2;
}

// The comparison's own line table against the steps the interface names, one after the
// other: lineCodes over one table, sequences, markChanges, the shifts, buildItems. Lines
// of blanks, tabs, carriage returns and letters, long enough to span up to three of the
// 16-byte windows of the white-space scan, under every combination of options.
TEST(DiffCompareTexts, SameItemsAsTheStepsOneByOne)
{
   std::mt19937 random(99);
   const char pieces[] = {'a', 'b', 'A', ' ', ' ', '\t', '\r', '\v'};
   for (int round = 0; round < 2000; ++round)
   {
      std::string texts[2];
      for (std::string& text : texts)
      {
         const int lines = static_cast<int>(random() % 6);
         for (int n = 0; n < lines; ++n)
         {
            const int length = static_cast<int>(random() % 40);
            // Every other round only letters and blanks, so that lines are often left
            // as they are and runs of blanks straddle the windows.
            const size_t choices = round % 16 < 8 ? sizeof(pieces) : 5;
            for (int i = 0; i < length; ++i)
               text += pieces[random() % choices];
            text += '\n';
         }
      }
      const bool trimSpace = (round & 1) != 0;
      const bool ignoreSpace = (round & 2) != 0;
      const bool ignoreCase = (round & 4) != 0;
      Diff::LineTable table;
      Diff::Sequence A(Diff::lineCodes(texts[0].c_str(), table, trimSpace, ignoreSpace, ignoreCase));
      Diff::Sequence B(Diff::lineCodes(texts[1].c_str(), table, trimSpace, ignoreSpace, ignoreCase));
      COLvector<int> forward;
      COLvector<int> reverse;
      forward.resize(Diff::searchVectorSize(A.length, B.length));
      reverse.resize(Diff::searchVectorSize(A.length, B.length));
      Diff::markChanges(A, 0, A.length, B, 0, B.length, forward, reverse);
      Diff::shiftChangeRuns(A);
      Diff::shiftChangeRuns(B);
      ASSERT_EQ(itemsText(Diff::buildItems(A, B)),
                itemsText(Diff::compareTexts(texts[0].c_str(), texts[1].c_str(), trimSpace, ignoreSpace, ignoreCase)))
         << round;
   }
}

TEST(DiffLineCodes, CodesByFirstAppearanceInOneTable)
{
   Diff::LineTable table;
   COLvector<int> codes1 = Diff::lineCodes("b\na\nb\n", table, false, true, false);
   COLvector<int> codes2 = Diff::lineCodes("c\n a\nd\nc\n", table, false, true, false);
   ASSERT_EQ(3, codes1.size());
   EXPECT_EQ(1, codes1[0]);
   EXPECT_EQ(2, codes1[1]);
   EXPECT_EQ(1, codes1[2]);
   ASSERT_EQ(4, codes2.size());
   EXPECT_EQ(3, codes2[0]);
   EXPECT_EQ(2, codes2[1]);
   EXPECT_EQ(4, codes2[2]);
   EXPECT_EQ(3, codes2[3]);
}

TEST(DiffSplitLines, CutAtLineFeedsOnly)
{
   struct SplitCase
   {
      std::string text;
      std::vector<std::string> lines;
   };
   const SplitCase cases[] = {
      {"", {}},
      {"\n", {""}},
      {"a", {"a"}},
      {"a\n", {"a"}},
      {"a\r\nb", {"a\r", "b"}},
      {"\n\nx\n", {"", "", "x"}},
      {std::string("a\0b\nc", 5), {std::string("a\0b", 3), "c"}},
   };
   for (const SplitCase& c : cases)
   {
      COLvector<COLstring> lines;
      lines.push_back("left over");
      splitLines(COLstring(c.text.data(), static_cast<int>(c.text.size())), lines);
      ASSERT_EQ(static_cast<int>(c.lines.size()), lines.size()) << c.text;
      for (int i = 0; i < lines.size(); ++i)
         EXPECT_EQ(c.lines[i], std::string(lines[i].data(), lines[i].size()));
   }
}

// Read in pieces of any size, a text gives the same lines, also those that run over pieces
// and over the 64-byte blocks in which it is looked at; one byte that is not text anywhere
// leaves no lines.
TEST(DiffTextCutter, PiecesOfAnySizeGiveTheSameLines)
{
   const std::vector<std::string> expected = {std::string(63, 'a'), "", std::string(130, 'b') + "\r", "\tc",
                                              std::string(70, 'd')};
   std::string text;
   for (const std::string& line : expected)
      text += line + "\n";
   text.pop_back(); // no line feed after the last line
   for (const std::size_t piece : {1, 7, 64, 65, 200, 1000})
      for (const int nonText : {-1, 0, 63, 64, 65, 200, static_cast<int>(text.size()) - 1})
      {
         std::string data = text;
         if (nonText >= 0)
            data[nonText] = '\0';
         COLvector<Diff::Line> lines;
         lines.push_back(Diff::Line{"left over", 9});
         Diff::TextCutter cutter(data.data(), data.size(), lines);
         for (std::size_t at = 0; at < data.size(); at += piece)
            cutter.add(static_cast<unsigned>(std::min(piece, data.size() - at)));
         const std::string where = "piece " + std::to_string(piece) + ", byte 0 at " + std::to_string(nonText);
         if (nonText >= 0)
         {
            EXPECT_FALSE(cutter.finish()) << where;
            EXPECT_EQ(0, lines.size()) << where;
            continue;
         }
         ASSERT_TRUE(cutter.finish()) << where;
         ASSERT_EQ(static_cast<int>(expected.size()), lines.size()) << where;
         for (int i = 0; i < lines.size(); ++i)
            EXPECT_EQ(expected[i], std::string(lines[i].data, lines[i].length)) << where << ", line " << i;
      }
}

TEST(DiffSearchVectors, SizeComputedIn64BitsAndRefusedPastIntMax)
{
   EXPECT_EQ(4, Diff::searchVectorSize(0, 0));
   EXPECT_EQ(2 * (3 + 5 + 1) + 2, Diff::searchVectorSize(3, 5));
   // 2 x (n + 1) + 2 <= INT_MAX holds up to n = 1073741821.
   EXPECT_EQ(INT_MAX - 1, Diff::searchVectorSize(1073741821, 0));
   for (int lengthA : {1073741822, INT_MAX})
   {
      try
      {
         Diff::searchVectorSize(lengthA, 0);
         FAIL() << "accepted " << lengthA;
      }
      catch (const COLerror& error)
      {
         EXPECT_EQ(0x80000500u, error.code());
      }
   }
   EXPECT_THROW(Diff::searchVectorSize(INT_MAX, INT_MAX), COLerror);
}

// ---------------------------------------------------------------------------------------
// The comparison against a plain transcription of the algorithm: checked indexing, the
// search vectors filled, no test for ranges without common codes, the shift step by step.
// Random inputs over small alphabets give many equally short answers, so any departure
// in tie-breaking, trimming, shifting or the shortcuts shows.
// ---------------------------------------------------------------------------------------

struct PlainSequence
{
   int length;
   COLvector<int> codes;
   COLvector<bool> changed;
};

void plainMark(PlainSequence& A, int lowerA, int upperA, PlainSequence& B, int lowerB, int upperB,
               COLvector<int>& forward, COLvector<int>& reverse)
{
   while (lowerA < upperA && lowerB < upperB && A.codes[lowerA] == B.codes[lowerB])
   {
      ++lowerA;
      ++lowerB;
   }
   while (lowerA < upperA && lowerB < upperB && A.codes[upperA - 1] == B.codes[upperB - 1])
   {
      --upperA;
      --upperB;
   }
   if (lowerA == upperA)
   {
      for (int i = lowerB; i < upperB; ++i)
         B.changed[i] = true;
      return;
   }
   if (lowerB == upperB)
   {
      for (int i = lowerA; i < upperA; ++i)
         A.changed[i] = true;
      return;
   }
   const int max = A.length + B.length + 1;
   const int downK = lowerA - lowerB;
   const int upK = upperA - upperB;
   const int downOffset = max - downK;
   const int upOffset = max - upK;
   const bool odd = ((upperA - lowerA) - (upperB - lowerB)) % 2 != 0;
   const int maxD = ((upperA - lowerA) + (upperB - lowerB)) / 2 + 1;
   forward[downOffset + downK + 1] = lowerA;
   reverse[upOffset + upK - 1] = upperA;
   int midX = -1;
   int midY = -1;
   for (int D = 0; D <= maxD && midX < 0; ++D)
   {
      for (int k = downK - D; k <= downK + D && midX < 0; k += 2)
      {
         int x;
         if (k == downK - D)
            x = forward[downOffset + k + 1];
         else
         {
            x = forward[downOffset + k - 1] + 1;
            if (k < downK + D && forward[downOffset + k + 1] >= x)
               x = forward[downOffset + k + 1];
         }
         int y = x - k;
         while (x < upperA && y < upperB && A.codes[x] == B.codes[y])
         {
            ++x;
            ++y;
         }
         forward[downOffset + k] = x;
         if (odd && upK - D < k && k < upK + D && reverse[upOffset + k] <= forward[downOffset + k])
         {
            midX = forward[downOffset + k];
            midY = forward[downOffset + k] - k;
         }
      }
      for (int k = upK - D; k <= upK + D && midX < 0; k += 2)
      {
         int x;
         if (k == upK + D)
            x = reverse[upOffset + k - 1];
         else
         {
            x = reverse[upOffset + k + 1] - 1;
            if (k > upK - D && reverse[upOffset + k - 1] < x)
               x = reverse[upOffset + k - 1];
         }
         int y = x - k;
         while (x > lowerA && y > lowerB && A.codes[x - 1] == B.codes[y - 1])
         {
            --x;
            --y;
         }
         reverse[upOffset + k] = x;
         if (!odd && downK - D <= k && k <= downK + D && reverse[upOffset + k] <= forward[downOffset + k])
         {
            midX = forward[downOffset + k];
            midY = forward[downOffset + k] - k;
         }
      }
   }
   ASSERT_GE(midX, 0) << "no middle snake";
   plainMark(A, lowerA, midX, B, lowerB, midY, forward, reverse);
   plainMark(A, midX, upperA, B, midY, upperB, forward, reverse);
}

void plainShift(PlainSequence& S)
{
   int i = 0;
   while (i < S.length)
   {
      while (i < S.length && !S.changed[i])
         ++i;
      int j = i;
      while (j < S.length && S.changed[j])
         ++j;
      if (j < S.length && S.codes[i] == S.codes[j])
      {
         S.changed[i] = false;
         S.changed[j] = true;
      }
      else
         i = j;
   }
}

std::string plainCompare(const std::vector<int>& a, const std::vector<int>& b, bool shift)
{
   PlainSequence A;
   PlainSequence B;
   A.length = static_cast<int>(a.size());
   B.length = static_cast<int>(b.size());
   for (int code : a)
      A.codes.push_back(code);
   for (int code : b)
      B.codes.push_back(code);
   A.changed.resize(A.length + 2);
   B.changed.resize(B.length + 2);
   COLvector<int> forward;
   COLvector<int> reverse;
   forward.resize(2 * (A.length + B.length + 1) + 2);
   reverse.resize(2 * (A.length + B.length + 1) + 2);
   plainMark(A, 0, A.length, B, 0, B.length, forward, reverse);
   if (shift)
   {
      plainShift(A);
      plainShift(B);
   }
   std::string text;
   int x = 0;
   int y = 0;
   while (x < A.length || y < B.length)
   {
      if (x < A.length && y < B.length && !A.changed[x] && !B.changed[y])
      {
         ++x;
         ++y;
         continue;
      }
      const int startA = x;
      const int startB = y;
      while (x < A.length && (y >= B.length || A.changed[x]))
         ++x;
      while (y < B.length && (x >= A.length || B.changed[y]))
         ++y;
      if (startA < x || startB < y)
         text += "(" + std::to_string(startA) + "," + std::to_string(startB) + "," + std::to_string(x - startA) +
                 "," + std::to_string(y - startB) + ")";
   }
   return text;
}

// How a comparison may use threads: the shipped thresholds (small inputs stay on one
// thread), or rounds split and sub-ranges spread from the smallest sizes on.
struct ThreadingMode
{
   const char* name;
   int splitRoundWidth; // 0: as shipped
   int threads;
   bool stalling; // every split round counts as stalled
};

void PrintTo(const ThreadingMode& mode, std::ostream* os)
{
   *os << mode.name;
}

const ThreadingMode ThreadingModes[] = {
   {"AsShipped", 0, 0, false},
   {"OneThread", 1, 1, false},
   {"EverythingOnTwoThreads", 1, 2, false},
   {"RoundsOfThreeOnTwoThreads", 3, 2, false},
   {"StallingOnTwoThreads", 1, 2, true},
};

class DiffAgainstPlainTranscription : public ::testing::TestWithParam<ThreadingMode>
{
protected:
   void SetUp() override
   {
      OldWidth = DiffThreads::splitRoundWidth();
      OldSlack = DiffThreads::stallSlack();
      OldThreads = DiffThreads::setThreads(0);
      if (GetParam().stalling)
         DiffThreads::setStallSlack(0);
      if (GetParam().splitRoundWidth > 0)
         DiffThreads::setSplitRoundWidth(GetParam().splitRoundWidth);
      DiffThreads::setThreads(GetParam().threads);
   }
   void TearDown() override
   {
      DiffThreads::setSplitRoundWidth(OldWidth);
      DiffThreads::setStallSlack(OldSlack);
      DiffThreads::setThreads(OldThreads);
   }

   int OldWidth = 0;
   double OldSlack = 0;
   int OldThreads = 0;
};

INSTANTIATE_TEST_SUITE_P(Threading, DiffAgainstPlainTranscription, ::testing::ValuesIn(ThreadingModes),
                         [](const ::testing::TestParamInfo<ThreadingMode>& info) { return info.param.name; });

// Compares two lines character by character, and the same letters as lines of two texts
// with codes by first appearance, against the transcription.
void checkLettersAgainstTranscription(const std::string& line1, const std::string& line2)
{
   std::string text1;
   std::string text2;
   std::vector<int> codeOf(256, 0);
   std::vector<int> a;
   std::vector<int> b;
   int next = 0;
   for (unsigned char c : line1)
   {
      text1 += std::string(1, static_cast<char>(c)) + "\n";
      a.push_back(codeOf[c] != 0 ? codeOf[c] : (codeOf[c] = ++next));
   }
   for (unsigned char c : line2)
   {
      text2 += std::string(1, static_cast<char>(c)) + "\n";
      b.push_back(codeOf[c] != 0 ? codeOf[c] : (codeOf[c] = ++next));
   }
   ASSERT_EQ(plainCompare(a, b, true), lineDiff(text1.c_str(), text2.c_str())) << line1 << " | " << line2;
   const std::vector<int> chars1(line1.begin(), line1.end());
   const std::vector<int> chars2(line2.begin(), line2.end());
   ASSERT_EQ(plainCompare(chars1, chars2, false), charDiff(line1.c_str(), line2.c_str()))
      << line1 << " | " << line2;
}

TEST_P(DiffAgainstPlainTranscription, RandomLinesAndCharacters)
{
   std::mt19937 random(20240611);
   for (int round = 0; round < 3000; ++round)
   {
      const int alphabet = 1 + static_cast<int>(random() % 6);
      const int lengthA = static_cast<int>(random() % 14);
      const int lengthB = static_cast<int>(random() % 14);
      // Sometimes a second, disjoint alphabet for text 2, so whole ranges share nothing.
      const int offsetB = random() % 4 == 0 ? alphabet : 0;
      std::string line1;
      std::string line2;
      for (int i = 0; i < lengthA; ++i)
         line1 += static_cast<char>('a' + random() % alphabet);
      for (int i = 0; i < lengthB; ++i)
         line2 += static_cast<char>('a' + offsetB + random() % alphabet);
      checkLettersAgainstTranscription(line1, line2);
      if (HasFatalFailure())
         return;
   }
}

// Longer texts and lines, so that rounds are wide enough to be taken eight lanes at a
// time (and split, in the threaded modes), over alphabets small enough for snakes to
// start on many lanes at once.
TEST_P(DiffAgainstPlainTranscription, LongerLinesAndTexts)
{
   std::mt19937 random(777);
   for (int round = 0; round < 150; ++round)
   {
      const int alphabet = 2 + static_cast<int>(random() % 5);
      std::string lines[2];
      for (std::string& line : lines)
      {
         const int length = 40 + static_cast<int>(random() % 400);
         for (int i = 0; i < length; ++i)
            line += static_cast<char>('a' + random() % alphabet);
      }
      // Now and then a line is the other with a few letters changed.
      if (round % 3 == 0)
      {
         lines[1] = lines[0];
         for (int n = static_cast<int>(random() % 12); n >= 0; --n)
            lines[1][random() % lines[1].size()] = static_cast<char>('a' + random() % alphabet);
      }
      checkLettersAgainstTranscription(lines[0], lines[1]);
      if (HasFatalFailure())
         return;
   }
}

TEST_P(DiffAgainstPlainTranscription, LongRunsThatSlide)
{
   // Runs of equal lines make the shift slide runs far and merge them.
   std::mt19937 random(7);
   for (int round = 0; round < 300; ++round)
   {
      std::string text1;
      std::string text2;
      std::vector<int> a;
      std::vector<int> b;
      for (int part = 0; part < 6; ++part)
      {
         const int value = static_cast<int>(random() % 3);
         const int count1 = static_cast<int>(random() % 8);
         const int count2 = static_cast<int>(random() % 8);
         for (int i = 0; i < count1; ++i)
         {
            text1 += std::string(1, static_cast<char>('a' + value)) + "\n";
            a.push_back(value);
         }
         for (int i = 0; i < count2; ++i)
         {
            text2 += std::string(1, static_cast<char>('a' + value)) + "\n";
            b.push_back(value);
         }
      }
      std::vector<int> codeOf(3, 0);
      int next = 0;
      for (int& v : a)
      {
         if (codeOf[v] == 0)
            codeOf[v] = ++next;
         v = codeOf[v];
      }
      for (int& v : b)
      {
         if (codeOf[v] == 0)
            codeOf[v] = ++next;
         v = codeOf[v];
      }
      ASSERT_EQ(plainCompare(a, b, true), lineDiff(text1.c_str(), text2.c_str())) << text1 << "|" << text2;
   }
}

// Marking up to a number of items must stop only when that many are certain: compared
// with the whole marking over random lines with many equally short answers.
TEST_P(DiffAgainstPlainTranscription, MarkingUpToALimitOfItems)
{
   std::mt19937 random(4242);
   for (int round = 0; round < 3000; ++round)
   {
      const int alphabet = 1 + static_cast<int>(random() % 4);
      std::string lines[2];
      for (std::string& line : lines)
      {
         const int length = static_cast<int>(random() % 24);
         for (int i = 0; i < length; ++i)
            line += static_cast<char>('a' + random() % alphabet);
      }
      const COLvector<Diff::Item> all = Diff::compareChars(lines[0].c_str(), lines[1].c_str());
      const int lengthA = static_cast<int>(lines[0].size());
      const int lengthB = static_cast<int>(lines[1].size());
      for (int limit = 1; limit <= 5; ++limit)
      {
         std::unique_ptr<bool[]> changedA(new bool[lengthA + 2]());
         std::unique_ptr<bool[]> changedB(new bool[lengthB + 2]());
         DiffSearch<signed char>::Workspace workspace;
         DiffSearch<signed char> search(reinterpret_cast<const signed char*>(lines[0].data()), lengthA,
                                        reinterpret_cast<const signed char*>(lines[1].data()), lengthB,
                                        changedA.get(), changedB.get(), 256, workspace,
                                        DiffThreads::defaultThreads());
         const bool complete = search.markChangesUpTo(limit);
         ASSERT_EQ(all.size() < limit, complete) << lines[0] << " | " << lines[1] << " limit " << limit;
         if (complete)
         {
            Diff::Sequence A(lines[0].c_str());
            Diff::Sequence B(lines[1].c_str());
            for (int i = 0; i < lengthA; ++i)
               A.changed[i] = changedA[i];
            for (int i = 0; i < lengthB; ++i)
               B.changed[i] = changedB[i];
            ASSERT_EQ(itemsText(all), itemsText(Diff::buildItems(A, B))) << lines[0] << " | " << lines[1];
         }
      }
   }
}
} // namespace
