#include "filediff/DiffSearch.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdint>
#include <cstring>

#include <omp.h>

#include "filediff/DiffThreads.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define FILEDIFF_VECTOR_LANES 1
#else
#define FILEDIFF_VECTOR_LANES 0
#endif

namespace
{
#if FILEDIFF_VECTOR_LANES
const int VectorLanes = 8;
// Steps that the lanes of a vector take together along their snakes before the rest of
// each goes alone: snakes of characters are mostly short, those of lines long.
const int SnakeStepsOfCharacters = 2;
const bool HasAvx2 = __builtin_cpu_supports("avx2");
#endif

void markRange(bool* changed, int lower, int upper)
{
   if (upper > lower)
      std::memset(changed + lower, 1, static_cast<size_t>(upper - lower));
}
} // namespace

// ---------------------------------------------------------------------------------------
// Workspace
// ---------------------------------------------------------------------------------------

template <class Code>
DiffSearch<Code>::Workspace::Workspace() : pForward(&OwnForward), pReverse(&OwnReverse), Offset(-1), SetId(0)
{
   Forward[0] = Forward[1] = Reverse[0] = Reverse[1] = nullptr;
}

template <class Code>
DiffSearch<Code>::Workspace::Workspace(COLvector<int>& forward, COLvector<int>& reverse)
   : pForward(&forward), pReverse(&reverse), Offset(-1), SetId(0)
{
   Forward[0] = Forward[1] = Reverse[0] = Reverse[1] = nullptr;
}

template <class Code>
void DiffSearch<Code>::Workspace::prepare(long long count)
{
   // A search of count entries reaches at most diagonal maxD + 1 on either side of its
   // base. The vectors are reserved, not filled: a search reads only entries that it
   // wrote itself, and pages that it never touches cost no memory.
   const long long maxD = count / 2 + 1;
   if (Offset >= 0 && maxD + 1 <= Offset)
      return;
   // Refused where the plain search vectors would be: past INT_MAX entries.
   Diff::searchVectorSize(static_cast<int>(std::min<long long>(count, INT_MAX)), 0);
   const long long offset = (maxD + 2) & ~1LL;
   const long long half = ((offset + maxD + 1) >> 1) + 1;
   const long long size = 2 * half;
   pForward->reserve(static_cast<int>(size));
   pReverse->reserve(static_cast<int>(size));
   Offset = static_cast<int>(offset);
   Forward[0] = pForward->begin();
   Forward[1] = pForward->begin() + half;
   Reverse[0] = pReverse->begin();
   Reverse[1] = pReverse->begin() + half;
}

template <class Code>
bool DiffSearch<Code>::Workspace::shareNoCode(const Code* a, int countA, const Code* b, int countB, int countOfCode)
{
   // Ranges that share a code mostly do so near their starts, just past what the trimming
   // took away: a few codes of each are compared first.
   const int nearA = countA < 8 ? countA : 8;
   const int nearB = countB < 8 ? countB : 8;
   for (int i = 0; i < nearA; ++i)
   {
      for (int k = 0; k < nearB; ++k)
      {
         if (a[i] == b[k])
            return false;
      }
   }
   // The shorter range goes into the set, the longer one is looked up in it.
   if (countA > countB)
   {
      std::swap(a, b);
      std::swap(countA, countB);
   }
   const int distinct = countA < countOfCode ? countA : countOfCode;
   int bits = 4;
   while ((1LL << bits) < 2LL * distinct)
      ++bits;
   // Past a billion slots the search is left to find out.
   if (bits > 30)
      return false;
   if (Slots.size() < (1 << bits))
      Slots.resize(1 << bits);
   if (++SetId == 0)
   {
      // The ids wrapped: forget every old one.
      std::memset(static_cast<void*>(Slots.begin()), 0, sizeof(CodeSlot) * static_cast<size_t>(Slots.size()));
      SetId = 1;
   }
   const unsigned id = SetId;
   const unsigned mask = (1u << bits) - 1;
   const int shift = 32 - bits;
   CodeSlot* slots = Slots.begin();
   for (int i = 0; i < countA; ++i)
   {
      const int code = a[i];
      unsigned at = (static_cast<unsigned>(code) * 0x9E3779B1u) >> shift;
      while (slots[at].id == id && slots[at].code != code)
         at = (at + 1) & mask;
      slots[at].code = code;
      slots[at].id = id;
   }
   for (int i = 0; i < countB; ++i)
   {
      const int code = b[i];
      for (unsigned at = (static_cast<unsigned>(code) * 0x9E3779B1u) >> shift; slots[at].id == id;
           at = (at + 1) & mask)
      {
         if (slots[at].code == code)
            return false;
      }
   }
   return true;
}

namespace
{
typedef std::chrono::steady_clock Clock;

// Wide rounds go in stretches of this many, between which the number of threads may
// change.
const int StretchRounds = 1024;

inline double secondsSince(Clock::time_point start)
{
   return std::chrono::duration<double>(Clock::now() - start).count();
}

inline long long lanesOf(int firstRound, int lastRound)
{
   // Each round D has D + 1 lanes in each of its two passes.
   const long long rounds = lastRound - firstRound + 1;
   return rounds * (static_cast<long long>(firstRound) + lastRound + 2);
}

// Where a run of rounds ended: the last round computed, and the round and lane of the
// overlap found, or -1.
struct RoundsDone
{
   int last;
   int round;
   int lane;
};

// The share of the lanes of a round that thread t of count takes: equal runs, cut where
// a cache line of the array out that they are written to begins, so that no two threads
// write one line.
inline int shareStart(const int* out, int lanes, int t, int count)
{
   if (t == 0)
      return 0;
   if (t == count)
      return lanes;
   const int line = 64 / sizeof(int);
   const int misaligned = static_cast<int>((reinterpret_cast<uintptr_t>(out) / sizeof(int)) % line);
   const int cut = static_cast<int>(static_cast<long long>(lanes) * t / count);
   const int aligned = (cut + misaligned + line - 1) / line * line - misaligned;
   return aligned < lanes ? aligned : lanes;
}
} // namespace

// ---------------------------------------------------------------------------------------
// One middle-snake search
// ---------------------------------------------------------------------------------------

// The values that stay fixed through one search, and the steps of its rounds over a run
// of lanes: lane j of round D is diagonal base - D + 2j, with base downK for the forward
// pass and upK for the reverse pass. A run of lanes reads only the round before and
// writes only its own lanes, so runs of one round may go on side by side.
template <class Code>
struct DiffSearch<Code>::Snake
{
   const Code* a;
   const Code* b;
   int lowerA;
   int upperA;
   int lowerB;
   int upperB;
   int downK;
   int upK;
   bool odd;
   int maxD;
   int offset;
   int* forward[2];
   int* reverse[2];
   // Whether three more bytes after each sequence may be read.
   bool padded;

   // Where diagonal base + r lives in the array of its parity.
   int at(int r) const { return (r + offset) >> 1; }

   int follow(int x, int k) const
   {
      const int y = x - k;
      if (x < upperA && y < upperB && a[x] == b[y])
      {
         const int room = upperA - x < upperB - y ? upperA - x : upperB - y;
         const Code* pa = a + x;
         const Code* pb = b + y;
         int run = 1;
         while (run < room && pa[run] == pb[run])
            ++run;
         return x + run;
      }
      return x;
   }

   int followBack(int x, int k) const
   {
      const int y = x - k;
      if (x > lowerA && y > lowerB && a[x - 1] == b[y - 1])
      {
         const int room = x - lowerA < y - lowerB ? x - lowerA : y - lowerB;
         const Code* pa = a + x - 1;
         const Code* pb = b + y - 1;
         int run = 1;
         while (run < room && pa[-run] == pb[-run])
            ++run;
         return x - run;
      }
      return x;
   }

   // Forward lanes first .. last - 1 of round D. When odd, answers the first lane whose
   // end reaches the reverse path of round D - 1, else -1.
   int forwardLanes(int D, int first, int last) const
   {
#if FILEDIFF_VECTOR_LANES
      if (last - first >= 2 * VectorLanes && vectorLanesUsable())
         return forwardLanesVector(D, first, last);
#endif
      return forwardLanesPlain(D, first, last);
   }

   void reverseLanes(int D, int first, int last) const
   {
#if FILEDIFF_VECTOR_LANES
      if (last - first >= 2 * VectorLanes && vectorLanesUsable())
      {
         reverseLanesVector(D, first, last);
         return;
      }
#endif
      reverseLanesPlain(D, first, last);
   }

   int forwardLanesPlain(int D, int first, int last) const
   {
      int* out = forward[D & 1] + at(-D);
      // in[j] is diagonal k - 1 of lane j, in[j + 1] diagonal k + 1.
      const int* in = forward[(D + 1) & 1] + at(-D - 1);
      const int* opposite = reverse[(D + 1) & 1];
      const int oppositeBase = (downK - D - upK + offset) >> 1;
      const int k0 = downK - D;
      for (int j = first; j < last; ++j)
      {
         int x;
         if (j == 0)
            x = in[1];
         else
         {
            x = in[j] + 1;
            if (j < D && in[j + 1] >= x)
               x = in[j + 1];
         }
         const int k = k0 + 2 * j;
         x = follow(x, k);
         out[j] = x;
         if (odd)
         {
            const int r = k - upK;
            if (r > -D && r < D && opposite[oppositeBase + j] <= x)
               return j;
         }
      }
      return -1;
   }

   void reverseLanesPlain(int D, int first, int last) const
   {
      int* out = reverse[D & 1] + at(-D);
      const int* in = reverse[(D + 1) & 1] + at(-D - 1);
      const int k0 = upK - D;
      for (int j = first; j < last; ++j)
      {
         int x;
         if (j == D)
            x = in[j];
         else
         {
            x = in[j + 1] - 1;
            if (j > 0 && in[j] < x)
               x = in[j];
         }
         out[j] = followBack(x, k0 + 2 * j);
      }
   }

#if FILEDIFF_VECTOR_LANES
   // Eight lanes at a time. Most lanes end where they start, their first codes differing:
   // the next position of all eight is the larger (forward) or smaller (reverse)
   // neighbour, their first codes are fetched and compared together, and only lanes whose
   // codes are equal follow their snake one by one. The first and last lane of a round
   // take one neighbour only and go the plain way.
   bool vectorLanesUsable() const { return HasAvx2 && (sizeof(Code) == sizeof(int) || padded); }

   static int snakeSteps() { return sizeof(Code) == 1 ? SnakeStepsOfCharacters : 0; }

   // The codes at the positions of the lanes in mask; characters are fetched as the four
   // bytes from their position on, which the padding keeps inside the sequence.
   __attribute__((target("avx2"))) static __m256i codesAt(const Code* codes, __m256i positions, __m256i mask)
   {
      if (sizeof(Code) == sizeof(int))
         return _mm256_mask_i32gather_epi32(_mm256_setzero_si256(), reinterpret_cast<const int*>(codes), positions,
                                            mask, 4);
      const __m256i words = _mm256_mask_i32gather_epi32(_mm256_setzero_si256(), reinterpret_cast<const int*>(codes),
                                                        positions, mask, 1);
      return _mm256_and_si256(words, _mm256_set1_epi32(0xFF));
   }

   __attribute__((target("avx2"))) int forwardLanesVector(int D, int first, int last) const
   {
      int* out = forward[D & 1] + at(-D);
      const int* in = forward[(D + 1) & 1] + at(-D - 1);
      const int* opposite = reverse[(D + 1) & 1];
      const int oppositeBase = (downK - D - upK + offset) >> 1;
      const int k0 = downK - D;
      // Lanes 1 .. D - 1 take both neighbours.
      const int begin = first > 1 ? first : 1;
      const int end = last < D ? last : D;
      if (first < begin)
      {
         const int found = forwardLanesPlain(D, first, begin);
         if (found >= 0)
            return found;
      }
      const __m256i one = _mm256_set1_epi32(1);
      const __m256i limitA = _mm256_set1_epi32(upperA);
      const __m256i limitB = _mm256_set1_epi32(upperB);
      const __m256i checkLow = _mm256_set1_epi32(-D);
      const __m256i checkHigh = _mm256_set1_epi32(D);
      const __m256i step = _mm256_set1_epi32(2 * VectorLanes);
      __m256i k = _mm256_add_epi32(_mm256_set1_epi32(k0 + 2 * begin), _mm256_setr_epi32(0, 2, 4, 6, 8, 10, 12, 14));
      const __m256i upBase = _mm256_set1_epi32(upK);
      int j = begin;
      for (; j + VectorLanes <= end; j += VectorLanes, k = _mm256_add_epi32(k, step))
      {
         const __m256i left = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + j));
         const __m256i right = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + j + 1));
         __m256i x = _mm256_max_epi32(_mm256_add_epi32(left, one), right);
         const __m256i y = _mm256_sub_epi32(x, k);
         const __m256i inside = _mm256_and_si256(_mm256_cmpgt_epi32(limitA, x), _mm256_cmpgt_epi32(limitB, y));
         if (!_mm256_testz_si256(inside, inside))
         {
            // Short snakes step together; what is left of long ones goes one by one.
            __m256i equal =
               _mm256_and_si256(inside, _mm256_cmpeq_epi32(codesAt(a, x, inside), codesAt(b, y, inside)));
            for (int steps = 0; steps < snakeSteps() && !_mm256_testz_si256(equal, equal); ++steps)
            {
               x = _mm256_sub_epi32(x, equal);
               const __m256i nextY = _mm256_sub_epi32(x, k);
               const __m256i still = _mm256_and_si256(
                  equal, _mm256_and_si256(_mm256_cmpgt_epi32(limitA, x), _mm256_cmpgt_epi32(limitB, nextY)));
               equal = _mm256_and_si256(still, _mm256_cmpeq_epi32(codesAt(a, x, still), codesAt(b, nextY, still)));
            }
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + j), x);
            for (unsigned snakes = static_cast<unsigned>(_mm256_movemask_ps(_mm256_castsi256_ps(equal)));
                 snakes != 0; snakes &= snakes - 1)
            {
               const int lane = j + __builtin_ctz(snakes);
               out[lane] = follow(out[lane], k0 + 2 * lane);
            }
            x = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(out + j));
         }
         else
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + j), x);
         if (odd)
         {
            const __m256i r = _mm256_sub_epi32(k, upBase);
            const __m256i checked = _mm256_and_si256(_mm256_cmpgt_epi32(r, checkLow), _mm256_cmpgt_epi32(checkHigh, r));
            if (!_mm256_testz_si256(checked, checked))
            {
               const __m256i ends = _mm256_maskload_epi32(opposite + oppositeBase + j, checked);
               const __m256i reached = _mm256_andnot_si256(_mm256_cmpgt_epi32(ends, x), checked);
               const unsigned hits = static_cast<unsigned>(_mm256_movemask_ps(_mm256_castsi256_ps(reached)));
               if (hits != 0)
                  return j + __builtin_ctz(hits);
            }
         }
      }
      return j < last ? forwardLanesPlain(D, j, last) : -1;
   }

   __attribute__((target("avx2"))) void reverseLanesVector(int D, int first, int last) const
   {
      int* out = reverse[D & 1] + at(-D);
      const int* in = reverse[(D + 1) & 1] + at(-D - 1);
      const int k0 = upK - D;
      const int begin = first > 1 ? first : 1;
      const int end = last < D ? last : D;
      if (first < begin)
         reverseLanesPlain(D, first, begin);
      const __m256i one = _mm256_set1_epi32(1);
      const __m256i floorA = _mm256_set1_epi32(lowerA);
      const __m256i floorB = _mm256_set1_epi32(lowerB);
      const __m256i step = _mm256_set1_epi32(2 * VectorLanes);
      __m256i k = _mm256_add_epi32(_mm256_set1_epi32(k0 + 2 * begin), _mm256_setr_epi32(0, 2, 4, 6, 8, 10, 12, 14));
      int j = begin;
      for (; j + VectorLanes <= end; j += VectorLanes, k = _mm256_add_epi32(k, step))
      {
         const __m256i below = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + j));
         const __m256i above = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + j + 1));
         const __m256i x = _mm256_min_epi32(_mm256_sub_epi32(above, one), below);
         const __m256i y = _mm256_sub_epi32(x, k);
         const __m256i inside = _mm256_and_si256(_mm256_cmpgt_epi32(x, floorA), _mm256_cmpgt_epi32(y, floorB));
         if (!_mm256_testz_si256(inside, inside))
         {
            __m256i x1 = _mm256_sub_epi32(x, one);
            __m256i equal = _mm256_and_si256(
               inside, _mm256_cmpeq_epi32(codesAt(a, x1, inside), codesAt(b, _mm256_sub_epi32(x1, k), inside)));
            for (int steps = 0; steps < snakeSteps() && !_mm256_testz_si256(equal, equal); ++steps)
            {
               // x1 is one before the lane's position: a lane that steps back moves both.
               x1 = _mm256_add_epi32(x1, equal);
               const __m256i nextY1 = _mm256_sub_epi32(x1, k);
               const __m256i still = _mm256_and_si256(
                  equal, _mm256_and_si256(_mm256_cmpgt_epi32(_mm256_add_epi32(x1, one), floorA),
                                          _mm256_cmpgt_epi32(_mm256_add_epi32(nextY1, one), floorB)));
               equal = _mm256_and_si256(still, _mm256_cmpeq_epi32(codesAt(a, x1, still), codesAt(b, nextY1, still)));
            }
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + j), _mm256_add_epi32(x1, one));
            for (unsigned snakes = static_cast<unsigned>(_mm256_movemask_ps(_mm256_castsi256_ps(equal)));
                 snakes != 0; snakes &= snakes - 1)
            {
               const int lane = j + __builtin_ctz(snakes);
               out[lane] = followBack(out[lane], k0 + 2 * lane);
            }
         }
         else
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + j), x);
      }
      if (j < last)
         reverseLanesPlain(D, j, last);
   }
#endif

   // When not odd: the first of the reverse lanes first .. last - 1 of round D whose end
   // reaches the forward path of the same round, else -1.
   int reverseOverlap(int D, int first, int last) const
   {
      const int* own = reverse[D & 1] + at(-D);
      const int* opposite = forward[D & 1];
      const int oppositeBase = (upK - D - downK + offset) >> 1;
      for (int j = first; j < last; ++j)
      {
         const int r = upK - D + 2 * j - downK;
         if (r >= -D && r <= D && own[j] <= opposite[oppositeBase + j])
            return j;
      }
      return -1;
   }

   // Rounds first .. last one after the other, the overlap tested in the plain order.
   // Rounds first .. last one after the other, the overlap tested in the plain order.
   RoundsDone plainRounds(int first, int last) const
   {
      for (int D = first; D <= last; ++D)
      {
         int j = forwardLanes(D, 0, D + 1);
         if (j >= 0)
            return RoundsDone{D, D, j};
         reverseLanes(D, 0, D + 1);
         if (!odd && (j = reverseOverlap(D, 0, D + 1)) >= 0)
            return RoundsDone{D, D, j};
      }
      return RoundsDone{last, -1, -1};
   }

   // Rounds firstRound .. last split across threads. Each thread takes the same share of
   // the forward and of the reverse lanes. When the overlap is tested in the reverse pass,
   // it is tested one round late, beside the next round, which writes neither of the
   // arrays that the test reads, and once more after the last round. The first lane in
   // diagonal order wins, as in the plain order. A round that stalls ends the split after
   // the next one: slower than twice what one thread takes alone, at secondsPerLane, and
   // by more than the stall slack, which is what a thread that waits for a core causes.
   RoundsDone splitRounds(int firstRound, int last, int threads, double secondsPerLane) const
   {
      COLvector<int> hits;
      hits.resize(2 * threads);
      bool stop[2] = {false, false};
      RoundsDone done = {last, -1, -1};
#pragma omp parallel num_threads(threads)
      {
         const int t = omp_get_thread_num();
         const int count = omp_get_num_threads();
         int* hit = hits.begin();
         int end = last;
         Clock::time_point roundStart = Clock::now();
         for (int round = firstRound;; ++round)
         {
            // A round past the end only tests the overlap of the one before.
            int found = -1;
            if (round <= end)
            {
               const int lanes = round + 1;
               const int* out = forward[round & 1] + at(-round);
               found = forwardLanes(round, shareStart(out, lanes, t, count), shareStart(out, lanes, t + 1, count));
               out = reverse[round & 1] + at(-round);
               reverseLanes(round, shareStart(out, lanes, t, count), shareStart(out, lanes, t + 1, count));
            }
            if (!odd && round > firstRound)
               found = reverseOverlap(round - 1, shareStart(nullptr, round, t, count),
                                      shareStart(nullptr, round, t + 1, count));
            hit[(round & 1) * count + t] = found;
#pragma omp barrier
            // The first lane in diagonal order wins.
            int winner = -1;
            for (int u = 0; u < count; ++u)
            {
               const int lane = hit[(round & 1) * count + u];
               if (lane >= 0 && (winner < 0 || lane < winner))
                  winner = lane;
            }
            if (winner >= 0)
            {
               if (t == 0)
               {
                  done.round = odd ? round : round - 1;
                  done.lane = winner;
               }
               break;
            }
            if (stop[round & 1] && round < end)
               end = round;
            if (round >= end && (odd || round > end))
            {
               if (t == 0)
                  done.last = end;
               break;
            }
            // Told to all after the next round's meeting. The first rounds may wait for
            // threads that are only starting.
            if (t == 0 && round >= firstRound + 2)
            {
               stop[(round + 1) & 1] =
                  secondsSince(roundStart) > DiffThreads::stallSlack() + 4 * secondsPerLane * (round + 1);
               roundStart = Clock::now();
            }
         }
      }
      return done;
   }

   Diff::Position forwardEnd(int D, int j) const
   {
      const int k = downK - D + 2 * j;
      const int x = forward[D & 1][at(-D) + j];
      return Diff::Position{x, x - k};
   }

   // The end of the forward path on the diagonal of reverse lane j of round D.
   Diff::Position forwardEndAtReverseLane(int D, int j) const
   {
      const int k = upK - D + 2 * j;
      const int x = forward[D & 1][at(k - downK)];
      return Diff::Position{x, x - k};
   }
};

template <class Code>
Diff::Position DiffSearch<Code>::search(Workspace& workspace, int lowerA, int upperA, int lowerB, int upperB,
                                        int roundThreads, int* pRound)
{
   workspace.prepare(static_cast<long long>(upperA - lowerA) + (upperB - lowerB));
   Snake s;
   s.a = A;
   s.b = B;
   s.lowerA = lowerA;
   s.upperA = upperA;
   s.lowerB = lowerB;
   s.upperB = upperB;
   s.downK = lowerA - lowerB;
   s.upK = upperA - upperB;
   s.odd = (((upperA - lowerA) - (upperB - lowerB)) & 1) != 0;
   s.maxD = ((upperA - lowerA) + (upperB - lowerB)) / 2 + 1;
   s.offset = workspace.Offset;
   s.forward[0] = workspace.Forward[0];
   s.forward[1] = workspace.Forward[1];
   s.reverse[0] = workspace.Reverse[0];
   s.reverse[1] = workspace.Reverse[1];
   s.padded = Padded;

   s.forward[1][s.at(1)] = lowerA;
   s.reverse[1][s.at(-1)] = upperA;

   // Rounds narrower than split ones go alone; the widest of them tell how fast one
   // thread is, so that a split round can tell when it stalls.
   const int width = DiffThreads::splitRoundWidth();
   const bool mayShare = roundThreads > 1;
   const int splitFrom = mayShare && s.maxD >= width - 1 ? width - 1 : s.maxD + 1;
   const int timedFrom = mayShare ? splitFrom / 2 : splitFrom;
   RoundsDone done = s.plainRounds(0, std::min(timedFrom, s.maxD + 1) - 1);
   if (done.round < 0 && timedFrom < splitFrom)
   {
      const Clock::time_point start = Clock::now();
      done = s.plainRounds(timedFrom, splitFrom - 1);
      if (done.round < 0)
         SecondsPerLane = secondsSince(start) / lanesOf(timedFrom, splitFrom - 1);
   }
   // The wide rounds go in stretches. A stretch that stalls halves the team; one thread
   // alone does a stretch before two try again; four stretches in a row without a stall
   // add a thread.
   for (int D = splitFrom; done.round < 0 && D <= s.maxD; D = done.last + 1)
   {
      const int last = D + StretchRounds - 1 < s.maxD ? D + StretchRounds - 1 : s.maxD;
      const int team = Team;
      if (team < 2)
      {
         done = s.plainRounds(D, last);
         Team = 2;
         continue;
      }
      done = s.splitRounds(D, last, team, SecondsPerLane);
      if (done.round < 0 && done.last < last)
      {
         Team = team / 2;
         CleanStretches = 0;
      }
      else if (++CleanStretches >= 4 && Team < Threads)
      {
         ++Team;
         CleanStretches = 0;
      }
   }
   if (done.round >= 0)
   {
      *pRound = done.round;
      return s.odd ? s.forwardEnd(done.round, done.lane) : s.forwardEndAtReverseLane(done.round, done.lane);
   }
   throw 0; // cannot happen for valid bounds; only main's catch-all sees it
}

// ---------------------------------------------------------------------------------------
// Divide and conquer
// ---------------------------------------------------------------------------------------

// Counts the items that Diff::buildItems will make of the marks, as far as the marks are
// final: the recursion finishes the left part of every split before the right one, so
// when a range is done, every mark before its upper ends is final.
template <class Code>
class DiffSearch<Code>::ItemCounter
{
public:
   ItemCounter(const bool* changedA, int lengthA, const bool* changedB, int lengthB, int limit)
      : ChangedA(changedA), ChangedB(changedB), LengthA(lengthA), LengthB(lengthB), Limit(limit), Count(0), AtA(0),
        AtB(0), Step(BetweenItems)
   {
   }

   bool reached() const { return Count >= Limit; }

   // Goes on with the walk of buildItems over the marks before finalA and finalB.
   void advance(int finalA, int finalB)
   {
      while (Count < Limit)
      {
         if (Step == BetweenItems)
         {
            if (AtA >= LengthA && AtB >= LengthB)
               return;
            if (AtA < LengthA && AtB < LengthB)
            {
               if (AtA >= finalA || AtB >= finalB)
                  return;
               if (!ChangedA[AtA] && !ChangedB[AtB])
               {
                  ++AtA;
                  ++AtB;
                  continue;
               }
            }
            ++Count;
            Step = OverA;
         }
         else if (Step == OverA)
         {
            if (!passRun(AtA, LengthA, ChangedA, AtB >= LengthB, finalA))
               return;
            Step = OverB;
         }
         else
         {
            if (!passRun(AtB, LengthB, ChangedB, AtA >= LengthA, finalB))
               return;
            Step = BetweenItems;
         }
      }
   }

private:
   // Moves at over the run of changed entries (over all that are left once the other
   // sequence has ended); answers false where it has to wait for marks before final.
   static bool passRun(int& at, int length, const bool* changed, bool otherEnded, int final)
   {
      if (otherEnded)
      {
         at = length;
         return true;
      }
      for (; at < length; ++at)
      {
         if (at >= final)
            return false;
         if (!changed[at])
            break;
      }
      return true;
   }

   enum StepType
   {
      BetweenItems,
      OverA,
      OverB
   };

   const bool* ChangedA;
   const bool* ChangedB;
   int LengthA;
   int LengthB;
   int Limit;
   int Count;
   int AtA;
   int AtB;
   StepType Step;
};

template <class Code>
DiffSearch<Code>::DiffSearch(const Code* a, int lengthA, const Code* b, int lengthB, bool* changedA, bool* changedB,
                             int countOfCode, Workspace& workspace, int threads, bool padded)
   : A(a), B(b), LengthA(lengthA), LengthB(lengthB), ChangedA(changedA), ChangedB(changedB),
     CountOfCode(countOfCode), Padded(padded), Main(workspace), Threads(threads < 1 ? 1 : threads), Team(Threads),
     CleanStretches(0), SecondsPerLane(0)
{
}

template <class Code>
DiffSearch<Code>::~DiffSearch()
{
   for (int n = 0; n < Others.size(); ++n)
      delete Others[n];
}

template <class Code>
void DiffSearch<Code>::mark(Workspace& workspace, int lowerA, int upperA, int lowerB, int upperB, int roundThreads,
                            COLvector<Range>* pDeferred, ItemCounter* pCounter)
{
   if (pCounter != nullptr && pCounter->reached())
      return;
   const int endA = upperA;
   const int endB = upperB;
   while (lowerA < upperA && lowerB < upperB && A[lowerA] == B[lowerB])
   {
      ++lowerA;
      ++lowerB;
   }
   while (lowerA < upperA && lowerB < upperB && A[upperA - 1] == B[upperB - 1])
   {
      --upperA;
      --upperB;
   }
   if (lowerA == upperA)
      markRange(ChangedB, lowerB, upperB);
   else if (lowerB == upperB)
      markRange(ChangedA, lowerA, upperA);
   else if (pDeferred != nullptr && ((upperA - lowerA) + (upperB - lowerB)) / 2 + 2 < DiffThreads::splitRoundWidth())
   {
      const long long half = ((upperA - lowerA) + (upperB - lowerB)) / 2 + 1;
      pDeferred->push_back(Range{lowerA, upperA, lowerB, upperB, half * half});
   }
   else if (workspace.shareNoCode(A + lowerA, upperA - lowerA, B + lowerB, upperB - lowerB, CountOfCode))
   {
      // Only entries with equal codes are ever left unmarked: the search would mark all.
      markRange(ChangedA, lowerA, upperA);
      markRange(ChangedB, lowerB, upperB);
   }
   else
   {
      int round = 0;
      const Diff::Position middle = search(workspace, lowerA, upperA, lowerB, upperB, roundThreads, &round);
      // The two parts share a difference of about 2 x round steps: when their rounds will
      // likely be too narrow to split, they wait to be searched side by side.
      if (pDeferred != nullptr && round < 2 * DiffThreads::splitRoundWidth())
      {
         const long long work = 2LL * round * round;
         pDeferred->push_back(Range{lowerA, middle.x, lowerB, middle.y, work});
         pDeferred->push_back(Range{middle.x, upperA, middle.y, upperB, work});
      }
      else
      {
         mark(workspace, lowerA, middle.x, lowerB, middle.y, roundThreads, pDeferred, pCounter);
         mark(workspace, middle.x, upperA, middle.y, upperB, roundThreads, pDeferred, pCounter);
      }
   }
   if (pCounter != nullptr)
      pCounter->advance(endA, endB);
}

template <class Code>
void DiffSearch<Code>::markDeferred(COLvector<Range>& deferred)
{
   // The largest first, so that no thread is left with a large one at the end.
   std::sort(deferred.begin(), deferred.end(),
             [](const Range& left, const Range& right) { return left.work > right.work; });
   const Range* ranges = deferred.begin();
   long long work = 0;
   for (int n = 0; n < deferred.size(); ++n)
      work += deferred[n].work;
   const int threads = DiffThreads::worthThreads(work) ? Threads : 1;
   while (Others.size() < threads - 1)
      Others.push_back(new Workspace);
   DiffThreads::forEach(deferred.size(), threads, [&](int n, int thread) {
      Workspace& workspace = thread == 0 ? Main : *Others[thread - 1];
      const Range& range = ranges[n];
      mark(workspace, range.lowerA, range.upperA, range.lowerB, range.upperB, 1, nullptr, nullptr);
   });
}

template <class Code>
void DiffSearch<Code>::markChanges(int lowerA, int upperA, int lowerB, int upperB)
{
   Main.prepare(static_cast<long long>(LengthA) + LengthB);
   if (Threads == 1)
   {
      mark(Main, lowerA, upperA, lowerB, upperB, 1, nullptr, nullptr);
      return;
   }
   COLvector<Range> deferred;
   mark(Main, lowerA, upperA, lowerB, upperB, Threads, &deferred, nullptr);
   markDeferred(deferred);
}

template <class Code>
bool DiffSearch<Code>::markChangesUpTo(int limit)
{
   Main.prepare(static_cast<long long>(LengthA) + LengthB);
   ItemCounter counter(ChangedA, LengthA, ChangedB, LengthB, limit);
   mark(Main, 0, LengthA, 0, LengthB, Threads, nullptr, &counter);
   counter.advance(LengthA, LengthB);
   return !counter.reached();
}

template <class Code>
Diff::Position DiffSearch<Code>::middleSnake(int lowerA, int upperA, int lowerB, int upperB)
{
   Main.prepare(static_cast<long long>(LengthA) + LengthB);
   int round = 0;
   return search(Main, lowerA, upperA, lowerB, upperB, Threads, &round);
}

template class DiffSearch<int>;
template class DiffSearch<signed char>;
