#include "COL/COLsinkFileHandle.h"

void COLsetBinaryModeOnFileHandle(FILE*, bool) {}

unsigned COLsinkFileHandle::write(const void* p, unsigned n)
{
   if (n != 0)
      std::fwrite(p, 1, n, pFile);
   return n;
}

void COLsinkFileHandle::flush() { std::fflush(pFile); }
