#ifndef COL_COLSINKFILEHANDLE_H
#define COL_COLSINKFILEHANDLE_H

#include <cstdio>

#include "COL/COLsink.h"

void COLsetBinaryModeOnFileHandle(FILE* pFile, bool Binary);

// Sink on an open stdio stream, which it does not close.
class COLsinkFileHandle : public COLsink
{
public:
   explicit COLsinkFileHandle(FILE* pFile) : pFile(pFile) {}
   unsigned write(const void* p, unsigned n) override;
   void flush() override;
   void setBinaryMode(bool Binary) { COLsetBinaryModeOnFileHandle(pFile, Binary); }
   FILE* file() const { return pFile; }

private:
   FILE* pFile;
};

class COLsinkStandardOut : public COLsinkFileHandle
{
public:
   COLsinkStandardOut() : COLsinkFileHandle(stdout) {}
   static void setBinaryMode(bool Binary) { COLsetBinaryModeOnFileHandle(stdout, Binary); }
};

class COLsinkStandardErr : public COLsinkFileHandle
{
public:
   COLsinkStandardErr() : COLsinkFileHandle(stderr) {}
   static void setBinaryMode(bool Binary) { COLsetBinaryModeOnFileHandle(stderr, Binary); }
};

#endif
