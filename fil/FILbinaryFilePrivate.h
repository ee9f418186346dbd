#ifndef FIL_FILBINARYFILEPRIVATE_H
#define FIL_FILBINARYFILEPRIVATE_H

// The two back ends of FILbinaryFile. Only the library and its tests include this header.

#include "COL/COLstring.h"
#include "fil/FILbinaryFile.h"

#include <cstdio>

class FILbinaryFilePrivate
{
public:
   enum : unsigned long long
   {
      UnknownSize = 0xFFFFFFFFFFFFFFFFull
   };

   FILbinaryFilePrivate() {}
   virtual ~FILbinaryFilePrivate() noexcept(false) {}
   FILbinaryFilePrivate(const FILbinaryFilePrivate&) = delete;
   FILbinaryFilePrivate& operator=(const FILbinaryFilePrivate&) = delete;

   virtual void open(const COLstring& name, FILbinaryFile::FILmode mode) = 0;
   virtual void close() = 0;
   virtual bool isOpen() const = 0;
   virtual unsigned long long position() const = 0;
   virtual void setPosition(unsigned long long position) = 0;
   virtual unsigned read(void* buffer, unsigned count) = 0;
   virtual unsigned write(const void* data, unsigned count) = 0;
   virtual unsigned long long size() const = 0;
   virtual void flush() = 0;
   virtual bool isEndOfSource() const = 0;

   // After a failed open in a writing mode: creates the missing parent directory and
   // answers whether one more attempt is worth it. errno is kept when it declines.
   bool tryToRecover(const COLstring& name, FILbinaryFile::FILmode mode);

   COLstring FileName;
};

class FILbinaryFilePrivateBuffered : public FILbinaryFilePrivate
{
public:
   enum : unsigned
   {
      OperationNone = 0,
      OperationRead = 1,
      OperationWrite = 2
   };

   FILbinaryFilePrivateBuffered() : FileHandle(NULL), CachedSize(UnknownSize), LastOperation(OperationNone) {}
   ~FILbinaryFilePrivateBuffered() noexcept(false) override;

   void open(const COLstring& name, FILbinaryFile::FILmode mode) override;
   void close() override;
   bool isOpen() const override { return FileHandle != NULL; }
   unsigned long long position() const override;
   void setPosition(unsigned long long position) override;
   unsigned read(void* buffer, unsigned count) override;
   unsigned write(const void* data, unsigned count) override;
   unsigned long long size() const override;
   void flush() override;
   bool isEndOfSource() const override;

   FILE* FileHandle;
   COLstring ModeText;
   mutable unsigned long long CachedSize;
   unsigned LastOperation;
};

class FILbinaryFilePrivateUnbuffered : public FILbinaryFilePrivate
{
public:
   FILbinaryFilePrivateUnbuffered() : FileHandle(-1), OpenFlags(-1), CachedSize(UnknownSize) {}
   ~FILbinaryFilePrivateUnbuffered() noexcept(false) override;

   void open(const COLstring& name, FILbinaryFile::FILmode mode) override;
   void close() override;
   bool isOpen() const override { return FileHandle != -1; }
   unsigned long long position() const override;
   void setPosition(unsigned long long position) override;
   unsigned read(void* buffer, unsigned count) override;
   unsigned write(const void* data, unsigned count) override;
   unsigned long long size() const override;
   void flush() override;
   bool isEndOfSource() const override;

   int FileHandle;
   int OpenFlags;
   mutable unsigned long long CachedSize;
};

#endif
