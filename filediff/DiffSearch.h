#ifndef FILEDIFF_DIFFSEARCH_H
#define FILEDIFF_DIFFSEARCH_H

#include "COL/COLvector.h"
#include "filediff/algo.h"

// Marks the entries of two code sequences that belong to their differences: divide and
// conquer over Myers' middle-snake search, exactly as Diff::markChanges describes it, on
// several threads where that pays. No thread count changes a mark:
// - a wide round of one search is split across threads: every diagonal of a round depends
//   only on the round before, and the first overlap in diagonal order is kept;
// - sub-ranges left by the middle snakes never share an entry, so once they are too small
//   for split rounds they are searched side by side, each thread with its own vectors.
// Code is int for line codes and signed char for characters.
template <class Code>
class DiffSearch
{
public:
   // The search vectors and the code set of one thread, kept from one comparison to the
   // next. The vectors hold the diagonals of each parity apart, so that the neighbours
   // that a round reads lie next to each other.
   class Workspace
   {
   public:
      Workspace();
      // Uses these vectors instead of its own.
      Workspace(COLvector<int>& forward, COLvector<int>& reverse);
      Workspace(const Workspace&) = delete;
      Workspace& operator=(const Workspace&) = delete;

   private:
      friend class DiffSearch;
      struct CodeSlot
      {
         int code;
         unsigned id;
      };

      // Room for searches of sub-ranges with up to count entries together.
      void prepare(long long count);
      // Whether the two ranges have no code in common; at most countOfCode codes differ.
      bool shareNoCode(const Code* a, int countA, const Code* b, int countB, int countOfCode);

      COLvector<int> OwnForward;
      COLvector<int> OwnReverse;
      COLvector<int>* pForward;
      COLvector<int>* pReverse;
      // Diagonal base + r of a search, with base its downK or upK, lives at index
      // (r + Offset) >> 1 of the array of its parity.
      int Offset;
      int* Forward[2];
      int* Reverse[2];
      // Open addressing over codes; a slot belongs to the test whose id it holds.
      COLvector<CodeSlot> Slots;
      unsigned SetId;
   };

   // a and b hold the codes and changedA and changedB the marks of the whole comparison;
   // at most countOfCode different codes occur; threads is the most threads it may use;
   // padded tells that three more codes after each of a and b may be read.
   DiffSearch(const Code* a, int lengthA, const Code* b, int lengthB, bool* changedA, bool* changedB,
              int countOfCode, Workspace& workspace, int threads, bool padded = false);
   ~DiffSearch();
   DiffSearch(const DiffSearch&) = delete;
   DiffSearch& operator=(const DiffSearch&) = delete;

   void markChanges(int lowerA, int upperA, int lowerB, int upperB);
   // Marks the whole sequences from their start and stops as soon as limit differences
   // are certain: answers true when it got to the end (the marks are then complete),
   // false when it stopped.
   bool markChangesUpTo(int limit);
   Diff::Position middleSnake(int lowerA, int upperA, int lowerB, int upperB);

private:
   struct Range
   {
      int lowerA;
      int upperA;
      int lowerB;
      int upperB;
      // About how many steps its search takes at most.
      long long work;
   };
   struct Snake;
   class ItemCounter;

   void mark(Workspace& workspace, int lowerA, int upperA, int lowerB, int upperB, int roundThreads,
             COLvector<Range>* pDeferred, ItemCounter* pCounter);
   Diff::Position search(Workspace& workspace, int lowerA, int upperA, int lowerB, int upperB, int roundThreads,
                         int* pRound);
   void markDeferred(COLvector<Range>& deferred);

   const Code* A;
   const Code* B;
   int LengthA;
   int LengthB;
   bool* ChangedA;
   bool* ChangedB;
   int CountOfCode;
   bool Padded;
   Workspace& Main;
   int Threads;
   // One workspace for each further thread that searches deferred sub-ranges.
   COLvector<Workspace*> Others;
   // Split rounds pay only while every thread keeps running: on a busy machine a thread
   // that waits for a core holds up the others at the end of every round. Team is how
   // many threads split the next stretch of rounds (see search). Only the speed depends
   // on it.
   int Team;
   int CleanStretches;
   // How long one thread takes for a lane of a round, from the last search that timed it.
   double SecondsPerLane;
};

#endif
