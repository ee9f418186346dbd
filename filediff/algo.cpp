#include "filediff/algo.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <utility>

#include <sys/mman.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "COL/COLassert.h"
#include "COL/COLerror.h"
#include "COL/COLstrerror.h"
#include "filediff/DiffSearch.h"
#include "filediff/DiffThreads.h"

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

// Writes the normalised text of the trimmed text [p, p + n) to out: with ignoreSpace inner
// runs of white space collapsed to one blank, with ignoreCase letters in lower case.
// Returns its length, at most n.
int normaliseLine(const char* p, int n, bool ignoreSpace, bool ignoreCase, char* out)
{
   int used = 0;
   if (ignoreSpace)
   {
      bool lastWasSpace = true;
      for (int k = 0; k < n; ++k)
      {
         const unsigned char c = static_cast<unsigned char>(p[k]);
         if (!isCollapseSpace(c))
         {
            out[used++] = static_cast<char>(c);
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
      if (n > 0)
         std::memcpy(out, p, static_cast<size_t>(n));
      used = n;
   }
   if (ignoreCase)
   {
      for (int k = 0; k < used; ++k)
         out[k] = static_cast<char>(std::tolower(static_cast<unsigned char>(out[k])));
   }
   return used;
}

// Reserves room for count elements of a vector about to be filled, on huge pages when large.
template <class T>
void reserveLarge(COLvector<T>& vector, int count)
{
   vector.reserve(count);
   diffAdviseHugePages(vector.begin(), static_cast<unsigned long long>(count) * sizeof(T));
}

void shiftRuns(const int* code, bool* changed, int n)
{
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

COLvector<Diff::Item> itemsOf(const bool* changedA, int lengthA, const bool* changedB, int lengthB)
{
   COLvector<Diff::Item> items;
   int a = 0;
   int b = 0;
   while (a < lengthA || b < lengthB)
   {
      while (a < lengthA && b < lengthB && !changedA[a] && !changedB[b])
      {
         ++a;
         ++b;
      }
      if (a >= lengthA && b >= lengthB)
         break;
      const int startA = a;
      const int startB = b;
      while (a < lengthA && (b >= lengthB || changedA[a]))
         ++a;
      while (b < lengthB && (a >= lengthA || changedB[b]))
         ++b;
      if (startA < a || startB < b)
         items.push_back(Diff::Item{startA, startB, a - startA, b - startB});
   }
   return items;
}

// Character comparison with its vectors kept from one pair of lines to the next.
class CharComparison
{
public:
   // The items of the two lines; with a limit, only whether there are that many or more
   // (*pComplete false, no items) once that is certain.
   COLvector<Diff::Item> compare(const char* line1, int length1, const char* line2, int length2, int threads,
                                 int limit = INT_MAX, bool* pComplete = nullptr)
   {
      ChangedA.resize(length1 + 2);
      ChangedB.resize(length2 + 2);
      std::memset(ChangedA.begin(), 0, static_cast<size_t>(length1) + 2);
      std::memset(ChangedB.begin(), 0, static_cast<size_t>(length2) + 2);
      // A character's code is its byte taken as a signed 8-bit value. The lines are copied
      // with room after them, so that the search may fetch four bytes at a time.
      DiffSearch<signed char> search(padded(line1, length1, CopyA), length1, padded(line2, length2, CopyB),
                                     length2, ChangedA.begin(), ChangedB.begin(), 256, Work, threads, true);
      if (pComplete != nullptr)
      {
         *pComplete = search.markChangesUpTo(limit);
         if (!*pComplete)
            return COLvector<Diff::Item>();
      }
      else
         search.markChanges(0, length1, 0, length2);
      return itemsOf(ChangedA.begin(), length1, ChangedB.begin(), length2);
   }

private:
   static const signed char* padded(const char* line, int length, COLvector<signed char>& copy)
   {
      copy.reserve(length + 4);
      if (length > 0)
         std::memcpy(copy.begin(), line, static_cast<size_t>(length));
      std::memset(copy.begin() + length, 0, 4);
      return copy.begin();
   }

   COLvector<signed char> CopyA;
   COLvector<signed char> CopyB;
   COLvector<bool> ChangedA;
   COLvector<bool> ChangedB;
   DiffSearch<signed char>::Workspace Work;
};

#if defined(__SSE2__)
// Whether each byte of v lies in [low, high]: unsigned, as a signed comparison of the
// bytes moved by -128 - low.
inline __m128i bytesInRange(__m128i v, int low, int high)
{
   return _mm_cmplt_epi8(_mm_add_epi8(v, _mm_set1_epi8(static_cast<char>(-128 - low))),
                         _mm_set1_epi8(static_cast<char>(-128 + high - low + 1)));
}

inline unsigned bitsOf(__m128i mask)
{
   return static_cast<unsigned>(_mm_movemask_epi8(mask));
}
#endif

// The white space among the 16 bytes at p, bit k for byte k: blanks, the other bytes that
// collapse with them (tab, carriage return, line feed), and all that trimming removes.
struct SpaceBits
{
   unsigned blanks;
   unsigned others;
   unsigned trimmed;
};

inline SpaceBits spaceBits(const char* p)
{
   SpaceBits bits = {0, 0, 0};
#if defined(__SSE2__)
   const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
   bits.blanks = bitsOf(_mm_cmpeq_epi8(v, _mm_set1_epi8(' ')));
   const __m128i tabs = _mm_cmpeq_epi8(v, _mm_set1_epi8('\t'));
   const __m128i returns = _mm_cmpeq_epi8(v, _mm_set1_epi8('\r'));
   const __m128i feeds = _mm_cmpeq_epi8(v, _mm_set1_epi8('\n'));
   bits.others = bitsOf(_mm_or_si128(_mm_or_si128(tabs, returns), feeds));
   bits.trimmed = bits.blanks | bitsOf(bytesInRange(v, '\t', '\r'));
#else
   for (int k = 0; k < 16; ++k)
   {
      const unsigned char c = static_cast<unsigned char>(p[k]);
      bits.blanks |= (c == ' ' ? 1u : 0u) << k;
      bits.others |= (isCollapseSpace(c) && c != ' ' ? 1u : 0u) << k;
      bits.trimmed |= (isTrimSpace(c) ? 1u : 0u) << k;
   }
#endif
   return bits;
}

// The line-code table of one comparison: normalised line texts to codes 1, 2, ... in
// order of first appearance over both texts. Open addressing over hashes of the
// normalised bytes; the slots hold codes, and code n's text is entry n - 1. A key is the
// line itself when normalising left it as it was, else a copy kept in blocks that never
// move.
class LineCoder
{
public:
   LineCoder(bool trimSpace, bool ignoreSpace, bool ignoreCase)
      : TrimSpace(trimSpace || ignoreSpace), IgnoreSpace(ignoreSpace), IgnoreCase(ignoreCase), Mask(0),
        BlockUsed(0), BlockSize(0)
   {
   }
   ~LineCoder()
   {
      for (int i = 0; i < Blocks.size(); ++i)
         delete[] Blocks[i];
   }
   LineCoder(const LineCoder&) = delete;
   LineCoder& operator=(const LineCoder&) = delete;

   int countOfCode() const { return Entries.size(); }

   // Room for this many more different lines without growing.
   void expect(long long count) { reserveFor(static_cast<long long>(Entries.size()) + count); }

   void code(const COLvector<Diff::Line>& lines, COLvector<int>& codes)
   {
      const int count = lines.size();
      // Room for every line of this text to be new, so the slots grow at most once here.
      reserveFor(static_cast<long long>(Entries.size()) + count);
      reserveLarge(codes, count);
      codes.resize(count);
      // The keys of a block of lines are made first, then looked up in line order, so codes
      // follow the order of first appearance. The slot of a key a little ahead is fetched
      // early, so that the memory waits overlap.
      if (Keys.size() < KeyBlock && Keys.size() < count)
         Keys.resize(count < KeyBlock ? count : KeyBlock);
      int* code = codes.begin();
      const Diff::Line* line = lines.begin();
      Key* keys = Keys.begin();
      const int* slots = Slots.begin();
      for (int first = 0; first < count; first += KeyBlock)
      {
         const int inBlock = count - first < KeyBlock ? count - first : KeyBlock;
         for (int k = 0; k < inBlock; ++k)
            makeKey(line[first + k], keys[k]);
         for (int k = 0; k < inBlock; ++k)
         {
            if (k + Ahead < inBlock)
               __builtin_prefetch(slots + (keys[k + Ahead].hash & Mask));
            code[first + k] = resolve(keys[k]);
         }
      }
   }

private:
   enum
   {
      // Lines whose keys are made in one go; their keys stay in the cache until looked up.
      KeyBlock = 4096,
      // How far ahead of the lookup a slot is fetched.
      Ahead = 16
   };

   struct Entry
   {
      const char* key;
      int length;
      unsigned hash;
   };

   // A line trimmed as the options say, and the hash of its normalised text. That text is
   // the trimmed line itself when the length is not negative; else normalise makes it from
   // the -length bytes at text.
   struct Key
   {
      const char* text;
      int length;
      unsigned hash;
   };

   static uint64_t load64(const char* p)
   {
      uint64_t word;
      std::memcpy(&word, p, 8);
      return word;
   }

   static uint64_t mix(uint64_t h, uint64_t word)
   {
      h = (h ^ word) * 0xFF51AFD7ED558CCDull;
      return h ^ (h >> 32);
   }

   // Fewer than 16 bytes, mixed from loads that overlap: a word put together byte by byte
   // in memory would wait for each byte's store before it is read back.
   static uint64_t mixShort(uint64_t h, const char* p, int n)
   {
      if (n >= 8)
         return mix(mix(h, load64(p)), load64(p + n - 8));
      const unsigned char* u = reinterpret_cast<const unsigned char*>(p);
      uint64_t word = 0;
      if (n >= 4)
      {
         uint32_t low;
         uint32_t high;
         std::memcpy(&low, u, 4);
         std::memcpy(&high, u + n - 4, 4);
         word = low | static_cast<uint64_t>(high) << 32;
      }
      else if (n > 0)
         word = u[0] | static_cast<uint64_t>(u[n / 2]) << 8 | static_cast<uint64_t>(u[n - 1]) << 16;
      return mix(h, word);
   }

   // The hash of the n bytes at p, seeded with n and mixed 16 bytes at a time, the last 16
   // overlapping those before. With CheckCollapsed, false instead when collapsing inner
   // white space would change the bytes: a tab, carriage return or line feed, or two blanks
   // in a row.
   template <bool CheckCollapsed>
   static bool hashWindows(const char* p, int n, unsigned& hash)
   {
      uint64_t h = 0x9E3779B97F4A7C15ull ^ static_cast<uint64_t>(n);
      if (n < 16)
      {
         for (int k = 0; CheckCollapsed && k < n; ++k)
            if (p[k] == '\t' || p[k] == '\r' || p[k] == '\n' || (p[k] == ' ' && k > 0 && p[k - 1] == ' '))
               return false;
         h = mixShort(h, p, n);
      }
      else
         for (int at = 0;; at += 16)
         {
            if (at > n - 16)
               at = n - 16;
            if (CheckCollapsed)
            {
               const SpaceBits bits = spaceBits(p + at);
               // Two blanks in a row: side by side here, or the byte before and the first.
               if (bits.others != 0 || (bits.blanks & (bits.blanks >> 1)) != 0 ||
                   (at > 0 && (bits.blanks & 1) != 0 && p[at - 1] == ' '))
                  return false;
            }
            h = mix(mix(h, load64(p + at)), load64(p + at + 8));
            if (at + 16 >= n)
               break;
         }
      h *= 0xC4CEB9FE1A85EC53ull;
      h ^= h >> 29;
      hash = static_cast<unsigned>(h ^ (h >> 32));
      return true;
   }

   static unsigned hashOf(const char* p, int n)
   {
      unsigned hash;
      hashWindows<false>(p, n, hash);
      return hash;
   }

   // Slots for count codes at a load of at most one half.
   void reserveFor(long long count)
   {
      long long size = static_cast<long long>(Mask) + 1;
      if (Slots.size() > 0 && count * 2 <= size)
         return;
      if (size < 1024)
         size = 1024;
      while (count * 2 > size)
         size *= 2;
      if (size > INT_MAX)
         throw COLerror("Too many different lines to compare.", COL_ERROR_RUNTIME);
      reserveLarge(Entries, static_cast<int>(count));
      Slots.clear();
      reserveLarge(Slots, static_cast<int>(size));
      Slots.resize(static_cast<int>(size));
      Mask = static_cast<unsigned>(size - 1);
      int* slots = Slots.begin();
      for (int n = 0; n < Entries.size(); ++n)
      {
         unsigned at = Entries[n].hash & Mask;
         while (slots[at] != 0)
            at = (at + 1) & Mask;
         slots[at] = n + 1;
      }
   }

   // Makes the key of a line. A normalised text that differs from the line is hashed in
   // Scratch and made again when the key is looked up, which keeps keys small.
   void makeKey(const Diff::Line& line, Key& key)
   {
      const char* p = line.data;
      const char* end = p + line.length;
      if (TrimSpace)
      {
         // Indentation 16 bytes at a time, as long as 16 are left.
         for (; end - p >= 16; p += 16)
         {
            const unsigned trimmed = spaceBits(p).trimmed;
            if (trimmed != 0xFFFF)
            {
               p += __builtin_ctz(~trimmed);
               break;
            }
         }
         while (p != end && isTrimSpace(static_cast<unsigned char>(*p)))
            ++p;
         while (end != p && isTrimSpace(static_cast<unsigned char>(end[-1])))
            --end;
      }
      key.text = p;
      key.length = static_cast<int>(end - p);
      if (!IgnoreSpace && !IgnoreCase)
         key.hash = hashOf(key.text, key.length);
      else if (IgnoreCase || !hashWindows<true>(key.text, key.length, key.hash))
      {
         Scratch.setCapacity(key.length + 1);
         const int used = normalise(key.text, key.length, Scratch.data());
         key.hash = hashOf(Scratch.data(), used);
         if (used != key.length || std::memcmp(Scratch.data(), key.text, static_cast<size_t>(used)) != 0)
            key.length = -key.length;
      }
   }

   int normalise(const char* p, int n, char* out) const { return normaliseLine(p, n, IgnoreSpace, IgnoreCase, out); }

   // The code of a key, a new one when its text was not seen before.
   int resolve(const Key& key)
   {
      const bool plain = key.length >= 0;
      const char* text = key.text;
      int length = key.length;
      if (!plain)
      {
         Scratch.setCapacity(-length + 1);
         length = normalise(text, -length, Scratch.data());
         text = Scratch.data();
      }
      int* slots = Slots.begin();
      const Entry* entries = Entries.begin();
      unsigned at = key.hash & Mask;
      for (int code = slots[at]; code != 0; code = slots[at])
      {
         const Entry& entry = entries[code - 1];
         if (entry.hash == key.hash && entry.length == length &&
             (length == 0 || std::memcmp(entry.key, text, static_cast<size_t>(length)) == 0))
            return code;
         at = (at + 1) & Mask;
      }
      // A new text: keep the key where it stays valid for the whole comparison.
      Entries.push_back(Entry{plain ? text : keep(text, length), length, key.hash});
      slots[at] = Entries.size();
      return Entries.size();
   }

   const char* keep(const char* key, int length)
   {
      if (length == 0)
         return "";
      if (BlockUsed + length > BlockSize)
      {
         BlockSize = length > 65536 ? length : 65536;
         Blocks.push_back(new char[static_cast<size_t>(BlockSize)]);
         BlockUsed = 0;
      }
      char* copy = Blocks[Blocks.size() - 1] + BlockUsed;
      std::memcpy(copy, key, static_cast<size_t>(length));
      BlockUsed += length;
      return copy;
   }

   const bool TrimSpace;
   const bool IgnoreSpace;
   const bool IgnoreCase;
   unsigned Mask;
   COLvector<int> Slots;
   COLvector<Entry> Entries;
   COLvector<Key> Keys;
   COLstring Scratch;
   COLvector<char*> Blocks;
   int BlockUsed;
   int BlockSize;
};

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

void diffAdviseHugePages(const void* data, unsigned long long bytes)
{
   const uintptr_t HugePage = 2u << 20;
   if (data == nullptr || bytes < 2 * HugePage)
      return;
   const uintptr_t begin = (reinterpret_cast<uintptr_t>(data) + HugePage - 1) & ~(HugePage - 1);
   const uintptr_t end = (reinterpret_cast<uintptr_t>(data) + bytes) & ~(HugePage - 1);
   if (end > begin)
      ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
}

Diff::Sequence::Sequence(const COLvector<int>& LineCodes) : length(LineCodes.size()), codes(LineCodes)
{
   changed.resize(length + 2);
}

Diff::Sequence::Sequence(const COLstring& Characters) : length(static_cast<int>(Characters.size()))
{
   codes.resize(length);
   const char* p = Characters.data();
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

namespace
{
// Appends the lines that a line feed in [from, end) ends; the current line starts at
// lineStart, which moves past each of them. With CheckText, a byte other than 9 to 13 and
// 32 to 126 stops the cut early and makes the result false.
template <bool CheckText>
bool cutLines(const char*& lineStart, const char* from, const char* end, COLvector<Diff::Line>& lines)
{
   const char* p = from;
#if defined(__SSE2__)
   const __m128i feed = _mm_set1_epi8('\n');
   // 64 bytes at a time: one mask of their line feeds, and one test for the whole block.
   for (; end - p >= 64; p += 64)
   {
      uint64_t feeds = 0;
      __m128i text = _mm_set1_epi8(-1);
      for (int k = 0; k < 4; ++k)
      {
         const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * k));
         feeds |= static_cast<uint64_t>(bitsOf(_mm_cmpeq_epi8(v, feed))) << (16 * k);
         if (CheckText)
            text = _mm_and_si128(text, _mm_or_si128(bytesInRange(v, 9, 13), bytesInRange(v, 32, 126)));
      }
      if (CheckText && bitsOf(text) != 0xFFFF)
         return false;
      for (; feeds != 0; feeds &= feeds - 1)
      {
         const char* lf = p + __builtin_ctzll(feeds);
         lines.push_back(Diff::Line{lineStart, static_cast<int>(lf - lineStart)});
         lineStart = lf + 1;
      }
   }
#endif
   for (; p != end; ++p)
   {
      const unsigned char c = static_cast<unsigned char>(*p);
      if (CheckText && (c < 9 || (c > 13 && c < 32) || c > 126))
         return false;
      if (c == '\n')
      {
         lines.push_back(Diff::Line{lineStart, static_cast<int>(p - lineStart)});
         lineStart = p + 1;
      }
   }
   return true;
}

// Room for a first guess at the number of lines of a text of size bytes; the vector grows
// when it is short.
void reserveLines(COLvector<Diff::Line>& lines, unsigned long long size)
{
   const unsigned long long guess = size / 32 + 16;
   reserveLarge(lines, guess < INT_MAX ? static_cast<int>(guess) : INT_MAX);
}
} // namespace

void Diff::sliceLines(const COLstring& text, COLvector<Line>& lines)
{
   lines.clear();
   reserveLines(lines, text.size());
   const char* start = text.data();
   const char* end = start + text.size();
   cutLines<false>(start, start, end, lines);
   if (start != end)
      lines.push_back(Line{start, static_cast<int>(end - start)});
}

Diff::TextCutter::TextCutter(const char* text, unsigned long long size, COLvector<Line>& lines)
   : LineStart(text), End(text), Lines(lines), Text(true)
{
   Lines.clear();
   reserveLines(Lines, size);
}

void Diff::TextCutter::add(unsigned count)
{
   const char* from = End;
   End += count;
   if (Text)
      Text = cutLines<true>(LineStart, from, End, Lines);
}

bool Diff::TextCutter::finish()
{
   if (!Text)
      Lines.clear();
   else if (LineStart != End)
      Lines.push_back(Line{LineStart, static_cast<int>(End - LineStart)});
   return Text;
}

void splitLines(const COLstring& text, COLvector<COLstring>& lines)
{
   COLvector<Diff::Line> slices;
   Diff::sliceLines(text, slices);
   lines.clear();
   lines.reserve(slices.size());
   for (const Diff::Line* line = slices.begin(); line != slices.end(); ++line)
   {
      COLstring& copy = lines.push_back();
      if (line->length > 0)
         copy.append(line->data, 0, static_cast<unsigned>(line->length));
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
      const int used = normaliseLine(reinterpret_cast<const char*>(p), length, ignoreSpace, ignoreCase, key.data());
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
   COLvector<Line> lines1;
   COLvector<Line> lines2;
   sliceLines(text1, lines1);
   sliceLines(text2, lines2);
   return compareLines(lines1, lines2, trimSpace, ignoreSpace, ignoreCase);
}

COLvector<Diff::Item> Diff::compareLines(const COLvector<Line>& lines1, const COLvector<Line>& lines2, bool trimSpace,
                                         bool ignoreSpace, bool ignoreCase)
{
   COLvector<int> codes1;
   COLvector<int> codes2;
   int countOfCode;
   {
      LineCoder coder(trimSpace, ignoreSpace, ignoreCase);
      coder.expect(static_cast<long long>(lines1.size()) + lines2.size());
      coder.code(lines1, codes1);
      coder.code(lines2, codes2);
      countOfCode = coder.countOfCode();
   }
   const int lengthA = codes1.size();
   const int lengthB = codes2.size();
   COLvector<bool> changedA;
   COLvector<bool> changedB;
   changedA.resize(lengthA + 2);
   changedB.resize(lengthB + 2);
   {
      DiffSearch<int>::Workspace workspace;
      DiffSearch<int> search(codes1.begin(), lengthA, codes2.begin(), lengthB, changedA.begin(), changedB.begin(),
                             countOfCode, workspace, DiffThreads::defaultThreads());
      search.markChanges(0, lengthA, 0, lengthB);
   }
   shiftRuns(codes1.begin(), changedA.begin(), lengthA);
   shiftRuns(codes2.begin(), changedB.begin(), lengthB);
   return itemsOf(changedA.begin(), lengthA, changedB.begin(), lengthB);
}

COLvector<Diff::Item> Diff::compareChars(const COLstring& line1, const COLstring& line2)
{
   CharComparison comparison;
   return comparison.compare(line1.data(), static_cast<int>(line1.size()), line2.data(),
                             static_cast<int>(line2.size()), DiffThreads::defaultThreads());
}

void Diff::markChanges(Sequence& A, int lowerA, int upperA, Sequence& B, int lowerB, int upperB,
                       COLvector<int>& forward, COLvector<int>& reverse)
{
   DiffSearch<int>::Workspace workspace(forward, reverse);
   DiffSearch<int> search(A.codes.begin(), A.length, B.codes.begin(), B.length, A.changed.begin(),
                          B.changed.begin(), INT_MAX, workspace, DiffThreads::defaultThreads());
   search.markChanges(lowerA, upperA, lowerB, upperB);
}

Diff::Position Diff::findMiddleSnake(const Sequence& A, int lowerA, int upperA, const Sequence& B, int lowerB,
                                     int upperB, COLvector<int>& forward, COLvector<int>& reverse)
{
   DiffSearch<int>::Workspace workspace(forward, reverse);
   DiffSearch<int> search(A.codes.begin(), A.length, B.codes.begin(), B.length, nullptr, nullptr, INT_MAX,
                          workspace, DiffThreads::defaultThreads());
   return search.middleSnake(lowerA, upperA, lowerB, upperB);
}

void Diff::shiftChangeRuns(Sequence& S)
{
   shiftRuns(S.codes.begin(), S.changed.begin(), S.length);
}

COLvector<Diff::Item> Diff::buildItems(const Sequence& A, const Sequence& B)
{
   return itemsOf(A.changed.begin(), A.length, B.changed.begin(), B.length);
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

enum RowKind
{
   ChangedRow,
   AddedRow,
   RemovedRow,
   UnchangedRow
};

// A row of the side-by-side table and the lines that it shows.
struct Row
{
   RowKind kind;
   int i1;
   int i2;
};

// What a changed pair highlights: countOfSpan (start, count) pairs on each side.
struct Highlight
{
   int countOfSpan;
   int spans1[6];
   int spans2[6];
};

// The character comparisons of changed pairs, each thread with its own vectors. Only
// whether there are four items or more matters once there are, so a comparison stops
// there.
class PairHighlighter
{
public:
   PairHighlighter() : Threads(DiffThreads::defaultThreads())
   {
      for (int t = 0; t < Threads; ++t)
         Chars.push_back(new CharComparison);
   }
   ~PairHighlighter()
   {
      for (int t = 0; t < Chars.size(); ++t)
         delete Chars[t];
   }
   PairHighlighter(const PairHighlighter&) = delete;
   PairHighlighter& operator=(const PairHighlighter&) = delete;

   // Fills the highlight of each changed row. Pairs long enough for a comparison to use
   // every thread itself go one after the other, the rest side by side.
   void highlight(const COLvector<Row>& rows, const Diff::Line* line1, const Diff::Line* line2, Highlight* out)
   {
      Short.clear();
      long long shortWork = 0;
      for (int n = 0; n < rows.size(); ++n)
      {
         if (rows[n].kind != ChangedRow)
            continue;
         const Diff::Line& left = line1[rows[n].i1];
         const Diff::Line& right = line2[rows[n].i2];
         // A comparison of n characters takes at most about n x n / 2 steps.
         const long long entries = static_cast<long long>(left.length) + right.length;
         const long long work = entries * entries / 2;
         if (Threads > 1 && DiffThreads::worthThreads(work))
            highlightPair(*Chars[0], left, right, Threads, out[n]);
         else
         {
            Short.push_back(n);
            shortWork += work;
         }
      }
      const int* pending = Short.begin();
      DiffThreads::forEach(Short.size(), DiffThreads::worthThreads(shortWork) ? Threads : 1, [&](int k, int thread) {
         const Row& row = rows[pending[k]];
         highlightPair(*Chars[thread], line1[row.i1], line2[row.i2], 1, out[pending[k]]);
      });
   }

private:
   static void highlightPair(CharComparison& chars, const Diff::Line& left, const Diff::Line& right, int threads,
                             Highlight& out)
   {
      bool complete = true;
      const COLvector<Diff::Item> found =
         chars.compare(left.data, left.length, right.data, right.length, threads, 4, &complete);
      if (!complete)
      {
         // Four items or more highlight each whole line.
         out.countOfSpan = 1;
         out.spans1[0] = 0;
         out.spans1[1] = left.length;
         out.spans2[0] = 0;
         out.spans2[1] = right.length;
         return;
      }
      out.countOfSpan = found.size();
      for (int n = 0; n < found.size(); ++n)
      {
         out.spans1[2 * n] = found[n].start1;
         out.spans1[2 * n + 1] = found[n].deleted;
         out.spans2[2 * n] = found[n].start2;
         out.spans2[2 * n + 1] = found[n].inserted;
      }
   }

   int Threads;
   COLvector<CharComparison*> Chars;
   COLvector<int> Short;
};

void writeEscapedCell(COLostream& os, COLsink& sink, const COLliteral& openTag, const Diff::Line& line)
{
   os << openTag;
   SFIhtmlEscapeNoNewline(line.data, line.length, sink);
   os << COL_LITERAL("</td>");
}

// The escaped line with the highlight spans that htmlInsertHightlightSpan would insert for
// these (start, count) pairs, built in one pass: the pairs are in increasing order and do
// not overlap, and escaping byte by byte lets the pieces be escaped one after the other.
void writeHighlighted(COLostream& os, COLsink& sink, const Diff::Line& line, const int* spans, int countOfSpan)
{
   int at = 0;
   for (int n = 0; n < countOfSpan; ++n)
   {
      const int start = spans[2 * n];
      const int count = spans[2 * n + 1];
      if (count == 0)
         continue;
      SFIhtmlEscapeNoNewline(line.data + at, start - at, sink);
      os << COL_LITERAL("<span class='highlight'>");
      SFIhtmlEscapeNoNewline(line.data + start, count, sink);
      os << COL_LITERAL("</span>");
      at = start + count;
   }
   SFIhtmlEscapeNoNewline(line.data + at, line.length - at, sink);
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
   {
      os << COL_LITERAL("<td class='ln'> </td>");
      return;
   }
   // The decimal digits, as the stream would print them, without a format call per cell.
   char digits[16];
   int at = sizeof(digits);
   unsigned value = number < 0 ? 0u - static_cast<unsigned>(number) : static_cast<unsigned>(number);
   do
   {
      digits[--at] = static_cast<char>('0' + value % 10);
      value /= 10;
   } while (value != 0);
   if (number < 0)
      digits[--at] = '-';
   os << COL_LITERAL("<td class='ln'>");
   os.write(digits + at, static_cast<int>(sizeof(digits)) - at);
   os << COL_LITERAL("</td>");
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
   COLvector<Diff::Line> lines1;
   COLvector<Diff::Line> lines2;
   Diff::sliceLines(text1, lines1);
   Diff::sliceLines(text2, lines2);
   htmlPrintDiffSideBySide(items, lines1, lines2, pLinesAdded, pLinesDeleted, pLinesChanged);
}

void htmlPrintDiffSideBySide(const COLvector<Diff::Item>& items, const COLvector<Diff::Line>& lines1,
                             const COLvector<Diff::Line>& lines2, int* pLinesAdded, int* pLinesDeleted,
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
   const Diff::Line* line1 = lines1.begin();
   const Diff::Line* line2 = lines2.begin();
   const Diff::Line Empty = {"", 0};
   // The rows go in blocks: first the kind of each row of a block, then the character
   // comparisons of its changed pairs on every thread, then the rows in order.
   enum
   {
      BlockRows = 32768
   };
   COLvector<Row> rows;
   rows.reserve(BlockRows);
   COLvector<Highlight> highlights;
   highlights.resize(BlockRows);
   PairHighlighter highlighter;
   int i1 = 0;
   int i2 = 0;
   long long row = 0;
   while (row < rowBound && (i1 < count1 || i2 < count2))
   {
      rows.clear();
      rows.reserve(BlockRows);
      for (; row < rowBound && rows.size() < BlockRows && (i1 < count1 || i2 < count2); ++row)
      {
         const bool del = i1 < count1 && (f1[i1] & 1) != 0;
         const bool ins = i2 < count2 && (f2[i2] & 2) != 0;
         const RowKind kind = del && ins ? ChangedRow : ins ? AddedRow : del ? RemovedRow : UnchangedRow;
         rows.push_back(Row{kind, i1, i2});
         if (kind != AddedRow)
            ++i1;
         if (kind != RemovedRow)
            ++i2;
      }
      highlighter.highlight(rows, line1, line2, highlights.begin());
      for (int n = 0; n < rows.size(); ++n)
      {
         const Row& r = rows[n];
         const Diff::Line& left = r.i1 < count1 ? line1[r.i1] : Empty;
         const Diff::Line& right = r.i2 < count2 ? line2[r.i2] : Empty;
         switch (r.kind)
         {
         case ChangedRow:
         {
            const Highlight& h = highlights[n];
            os << COL_LITERAL("<tr>");
            htmlPrintLineNum(os, r.i1 + 1);
            os << COL_LITERAL("<td class='ch'>");
            writeHighlighted(os, sink, left, h.spans1, h.countOfSpan);
            os << COL_LITERAL("</td>");
            htmlPrintLineNum(os, r.i2 + 1);
            os << COL_LITERAL("<td class='ch'>");
            writeHighlighted(os, sink, right, h.spans2, h.countOfSpan);
            os << COL_LITERAL("</td></tr>");
            ++*pLinesChanged;
            break;
         }
         case AddedRow:
            os << COL_LITERAL("<tr><td class='ln'> </td><td class='di'> </td>");
            htmlPrintLineNum(os, r.i2 + 1);
            writeEscapedCell(os, sink, COL_LITERAL("<td class='in'>"), right);
            os << COL_LITERAL("</tr>");
            ++*pLinesAdded;
            break;
         case RemovedRow:
            os << COL_LITERAL("<tr>");
            htmlPrintLineNum(os, r.i1 + 1);
            writeEscapedCell(os, sink, COL_LITERAL("<td class='de'>"), left);
            os << COL_LITERAL("<td class='ln'> </td><td class='di'> </td></tr>");
            ++*pLinesDeleted;
            break;
         case UnchangedRow:
            if (!large)
            {
               os << COL_LITERAL("<tr class='uc'>");
               htmlPrintLineNum(os, r.i1 + 1);
               writeEscapedCell(os, sink, COL_LITERAL("<td>"), left);
               htmlPrintLineNum(os, r.i2 + 1);
               writeEscapedCell(os, sink, COL_LITERAL("<td>"), right);
               os << COL_LITERAL("</tr>");
            }
            break;
         }
         out.emitWhenFull();
      }
   }
   os << "</table>" << newline;
   out.emit();
}

void htmlPrintDiffCondensed(const COLvector<Diff::Item>& items, const COLstring& text1, const COLstring& text2)
{
   COLvector<Diff::Line> lines1;
   COLvector<Diff::Line> lines2;
   Diff::sliceLines(text1, lines1);
   Diff::sliceLines(text2, lines2);
   htmlPrintDiffCondensed(items, lines1, lines2);
}

void htmlPrintDiffCondensed(const COLvector<Diff::Item>& items, const COLvector<Diff::Line>& lines1,
                            const COLvector<Diff::Line>& lines2)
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
         const Diff::Line& line = lines1[k];
         os << COL_LITERAL("<tr>");
         htmlPrintLineNum(os, k + 1);
         os << COL_LITERAL("<td class='ln'> </td>");
         writeEscapedCell(os, sink, COL_LITERAL("<td class='de'>"), line);
         os << COL_LITERAL("</tr>") << newline;
         out.emitWhenFull();
      }
      for (int k = item.start2; k < item.start2 + item.inserted; ++k)
      {
         const Diff::Line& line = lines2[k];
         os << COL_LITERAL("<tr><td class='ln'> </td>");
         htmlPrintLineNum(os, k + 1);
         writeEscapedCell(os, sink, COL_LITERAL("<td class='in'>"), line);
         os << COL_LITERAL("</tr>") << newline;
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
