#ifndef FIL_FILBINARYFILE_H
#define FIL_FILBINARYFILE_H

#include "COL/COLreadable.h"
#include "COL/COLsink.h"
#include "COL/COLsourceBinary.h"
#include "COL/COLstring.h"

#include <cstddef>

class FILbinaryFilePrivate;

// A file opened by name: at once a sink (writes go into the file), a binary source (pushes
// the file's bytes into the attached sink) and a readable. The three roles share the one
// position of the open file. Positions are 64-bit; the 32-bit views check that they fit.
class FILbinaryFile : public COLsink, public COLsourceBinary, public COLreadable
{
public:
   enum FILmode : int
   {
      FILmodeRead = 0,      // existing file, no writing
      FILmodeReadWrite = 1, // existing file, from its start, not truncated
      FILmodeAppend = 2,    // every write at the end; created when missing
      FILmodeCreate = 3     // created when missing, emptied when present
   };
   enum FILtype : int
   {
      FILtypeBuffered = 0,  // stdio stream
      FILtypeUnbuffered = 1 // file descriptor; any value other than 0 selects it
   };

   FILbinaryFile(const COLstring& name, FILmode mode, FILtype type = FILtypeBuffered, COLsink* next = NULL);
   explicit FILbinaryFile(FILtype type = FILtypeBuffered);
   ~FILbinaryFile() override;
   FILbinaryFile(const FILbinaryFile&) = delete;
   FILbinaryFile& operator=(const FILbinaryFile&) = delete;

   unsigned write(const void* data, unsigned count) override;
   void flush() override;
   virtual void open(const COLstring& name, FILmode mode);
   virtual void close();
   virtual unsigned position() const;
   virtual void setPosition(unsigned position);
   unsigned read(void* buffer, unsigned count) override;
   unsigned readPosition() const override;
   void setReadPosition(unsigned position) override;
   bool isEndOfReadable() const override;
   void writeChunk(unsigned count) override;
   void resetSourcePosition() override;
   void setSourcePosition(unsigned position) override;
   // A file source always runs to the end of the file.
   void setSourceEndPosition(unsigned position) override;

   bool isOpen() const;
   unsigned long long position64() const;
   void setPosition64(unsigned long long position);
   unsigned long long size() const;
   const COLstring& name() const;
   // Changes the name used in later failure texts only; the file is not touched.
   void setName(const COLstring& name);

private:
   FILbinaryFilePrivate* pMember;
};

#endif
