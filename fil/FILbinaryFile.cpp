#include "fil/FILbinaryFile.h"

#include "COL/COLerror.h"
#include "COL/COLostream.h"
#include "COL/COLsimpleBuffer.h"
#include "fil/FILbinaryFilePrivate.h"
#include "fil/FILfilePath.h"
#include "fil/FILutils.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/types.h>
#include <unistd.h>

static_assert(sizeof(off_t) == 8, "file positions must be 64-bit");

namespace
{

constexpr unsigned long long COL_UINT_32_MAX = 0xFFFFFFFFull;

// Called after every successful open; nothing to do on this platform.
void FILonFileOpened(int, const COLstring&) {}

[[noreturn]] void FILthrowCallError(const char* Call, const COLstring& FileName, int ErrorNumber)
{
   FILthrowSystemError(Call + FileName + "'.", ErrorNumber);
}

[[noreturn]] void FILthrowSeekError(const char* Call, unsigned long long Position, const COLstring& FileName,
                                    int ErrorNumber)
{
   COLstring Text;
   COLostream Stream(Text);
   Stream << Call << " failed to move to " << Position << " on '" << FileName << "'.";
   FILthrowSystemError(Text, ErrorNumber);
}

} // namespace

// ---- Recovery of a failed open ----------------------------------------------------------

bool FILbinaryFilePrivate::tryToRecover(const COLstring& name, FILbinaryFile::FILmode mode)
{
   int SavedError = errno;
   if (mode == FILbinaryFile::FILmodeRead)
   {
      errno = SavedError;
      return false;
   }
   FILfilePath Path;
   Path.setFileName(name.c_str());
   COLstring Directory;
   Path.fullDirectory(Directory);
   if (!FILfileExists(Directory))
   {
      FILmakeFullDir(Directory, 0744, NULL);
      return true;
   }
   if (!FILisDirectory(Directory))
      throw COLerror("Could not create " + name + " because '" + Directory + "' is not a directory.",
                     COL_ERROR_PRECONDITION);
   errno = SavedError;
   return false;
}

// ---- Buffered back end ------------------------------------------------------------------

FILbinaryFilePrivateBuffered::~FILbinaryFilePrivateBuffered() noexcept(false)
{
   try
   {
      close();
   }
   catch (COLerror&)
   {
      // A failed final flush leaves the stream open: close it all the same.
      if (FileHandle != NULL)
      {
         ::fclose(FileHandle);
         FileHandle = NULL;
      }
   }
}

void FILbinaryFilePrivateBuffered::open(const COLstring& name, FILbinaryFile::FILmode mode)
{
   close();
   LastOperation = OperationNone;
   FileName = name;
   CachedSize = UnknownSize;
   switch (static_cast<unsigned>(mode))
   {
   case FILbinaryFile::FILmodeRead:
      ModeText = "rb";
      break;
   case FILbinaryFile::FILmodeReadWrite:
      ModeText = "rb+";
      break;
   case FILbinaryFile::FILmodeAppend:
      ModeText = "ab+";
      break;
   case FILbinaryFile::FILmodeCreate:
      ModeText = "wb+";
      break;
   default:
      COL_THROW("Unknown File Parameter", 263, COL_ERROR_PRECONDITION);
   }
   FileHandle = ::fopen(FileName.c_str(), ModeText.c_str());
   if (FileHandle == NULL && tryToRecover(FileName, mode))
      FileHandle = ::fopen(FileName.c_str(), ModeText.c_str());
   if (FileHandle == NULL)
   {
      int ErrorNumber = errno;
      FILthrowSystemError("Open file '" + FileName + "' failed.", ErrorNumber);
   }
   FILonFileOpened(::fileno(FileHandle), FileName);
}

void FILbinaryFilePrivateBuffered::close()
{
   if (FileHandle != NULL)
   {
      flush();
      if (::fclose(FileHandle) == -1)
      {
         int ErrorNumber = errno;
         FileHandle = NULL;
         CachedSize = UnknownSize;
         FILthrowSystemError("Closing file '" + FileName + "' failed.", ErrorNumber);
      }
   }
   FileHandle = NULL;
   CachedSize = UnknownSize;
}

unsigned long long FILbinaryFilePrivateBuffered::position() const
{
   COL_PRE(FileHandle != NULL, 305);
   off_t Position = ::ftello(FileHandle);
   if (Position == -1)
   {
      int ErrorNumber = errno;
      FILthrowCallError("ftell failed on '", FileName, ErrorNumber);
   }
   return static_cast<unsigned long long>(Position);
}

void FILbinaryFilePrivateBuffered::setPosition(unsigned long long position)
{
   COL_PRE(FileHandle != NULL, 316);
   // Positions beyond the signed range become negative and are refused by the system.
   if (::fseeko(FileHandle, static_cast<off_t>(position), SEEK_SET) != 0)
   {
      int ErrorNumber = errno;
      FILthrowSeekError("fseek", position, FileName, ErrorNumber);
   }
}

unsigned FILbinaryFilePrivateBuffered::read(void* buffer, unsigned count)
{
   COL_PRE(FileHandle != NULL, 326);
   if (LastOperation == OperationWrite)
      flush();
   LastOperation = OperationRead;
   size_t Got = ::fread(buffer, 1, count, FileHandle);
   if (Got < count && ::ferror(FileHandle))
   {
      int ErrorNumber = errno;
      FILthrowCallError("fread failed on '", FileName, ErrorNumber);
   }
   return static_cast<unsigned>(Got);
}

unsigned FILbinaryFilePrivateBuffered::write(const void* data, unsigned count)
{
   COL_PRE(FileHandle != NULL, 348);
   if (count == 0)
      return 0;
   if (LastOperation == OperationRead)
      flush();
   LastOperation = OperationWrite;
   CachedSize = UnknownSize;
   errno = 0;
   size_t Put = ::fwrite(data, 1, count, FileHandle);
   if (Put == count)
      return count;
   int ErrorNumber = errno;
   if (ErrorNumber == 0)
   {
      // A short write without a reason: try once more with the rest, where the first
      // attempt stopped (in append mode the stream puts it at the end by itself).
      Put += ::fwrite(static_cast<const char*>(data) + Put, 1, count - Put, FileHandle);
      if (Put == count)
         return count;
      ErrorNumber = errno;
   }
   FILthrowCallError("fwrite failed on '", FileName, ErrorNumber);
}

unsigned long long FILbinaryFilePrivateBuffered::size() const
{
   COL_PRE(FileHandle != NULL, 385);
   if (CachedSize != UnknownSize)
      return CachedSize;
   unsigned long long Here = position();
   if (::fseeko(FileHandle, 0, SEEK_END) != 0)
   {
      int ErrorNumber = errno;
      FILthrowCallError("fseek during size() call failed on '", FileName, ErrorNumber);
   }
   CachedSize = position();
   // Measuring does not count as a change of the file: the position goes back.
   const_cast<FILbinaryFilePrivateBuffered*>(this)->setPosition(Here);
   return CachedSize;
}

void FILbinaryFilePrivateBuffered::flush()
{
   COL_PRE(FileHandle != NULL, 403);
   if (ModeText == "rb")
      return;
   if (::fflush(FileHandle) != 0)
   {
      int ErrorNumber = errno;
      FILthrowCallError("fflush failed on '", FileName, ErrorNumber);
   }
   LastOperation = OperationNone;
}

bool FILbinaryFilePrivateBuffered::isEndOfSource() const
{
   COL_PRE(FileHandle != NULL, 233);
   return ::feof(FileHandle) != 0;
}

// ---- Unbuffered back end ----------------------------------------------------------------

FILbinaryFilePrivateUnbuffered::~FILbinaryFilePrivateUnbuffered() noexcept(false)
{
   try
   {
      close();
   }
   catch (COLerror&)
   {
      // Nothing can report it here; the descriptor is released either way.
   }
}

void FILbinaryFilePrivateUnbuffered::open(const COLstring& name, FILbinaryFile::FILmode mode)
{
   close();
   FileName = name;
   CachedSize = UnknownSize;
   switch (static_cast<unsigned>(mode))
   {
   case FILbinaryFile::FILmodeRead:
      OpenFlags = O_RDONLY;
      break;
   case FILbinaryFile::FILmodeReadWrite:
      OpenFlags = O_RDWR;
      break;
   case FILbinaryFile::FILmodeAppend:
      OpenFlags = O_RDWR | O_APPEND | O_CREAT;
      break;
   case FILbinaryFile::FILmodeCreate:
      OpenFlags = O_RDWR | O_CREAT | O_TRUNC;
      break;
   default:
      COL_THROW("Unknown File Parameter", 505, COL_ERROR_PRECONDITION);
   }
   if (OpenFlags != 0)
   {
      FileHandle = ::open(FileName.c_str(), OpenFlags, 0600);
      if (FileHandle == -1 && tryToRecover(FileName, mode))
         FileHandle = ::open(FileName.c_str(), OpenFlags, 0600);
   }
   else
   {
      FileHandle = ::open(FileName.c_str(), OpenFlags);
   }
   if (FileHandle == -1)
   {
      int ErrorNumber = errno;
      FILthrowSystemError("Open file '" + FileName + "' failed.", ErrorNumber);
   }
   FILonFileOpened(FileHandle, FileName);
}

void FILbinaryFilePrivateUnbuffered::close()
{
   if (FileHandle != -1 && ::close(FileHandle) == -1)
   {
      int ErrorNumber = errno;
      FileHandle = -1;
      CachedSize = UnknownSize;
      FILthrowSystemError("Closing file '" + FileName + "' failed.", ErrorNumber);
   }
   FileHandle = -1;
   CachedSize = UnknownSize;
}

unsigned long long FILbinaryFilePrivateUnbuffered::position() const
{
   COL_PRE(FileHandle != -1, 576);
   off_t Position = ::lseek(FileHandle, 0, SEEK_CUR);
   if (Position == -1)
   {
      int ErrorNumber = errno;
      FILthrowCallError("lseek failed on '", FileName, ErrorNumber);
   }
   return static_cast<unsigned long long>(Position);
}

void FILbinaryFilePrivateUnbuffered::setPosition(unsigned long long position)
{
   COL_PRE(FileHandle != -1, 588);
   if (::lseek(FileHandle, static_cast<off_t>(position), SEEK_SET) == -1)
   {
      int ErrorNumber = errno;
      FILthrowSeekError("lseek", position, FileName, ErrorNumber);
   }
}

unsigned FILbinaryFilePrivateUnbuffered::read(void* buffer, unsigned count)
{
   COL_PRE(FileHandle != -1, 598);
   ssize_t Got = ::read(FileHandle, buffer, count);
   if (Got == -1)
   {
      int ErrorNumber = errno;
      FILthrowCallError("read failed on '", FileName, ErrorNumber);
   }
   return static_cast<unsigned>(Got);
}

unsigned FILbinaryFilePrivateUnbuffered::write(const void* data, unsigned count)
{
   COL_PRE(FileHandle != -1, 610);
   // A short count sets no errno: clear it so the text does not show a stale one.
   errno = 0;
   ssize_t Put = ::write(FileHandle, data, count);
   if (Put == -1 || static_cast<size_t>(Put) < count)
   {
      int ErrorNumber = errno;
      FILthrowCallError("write failed on '", FileName, ErrorNumber);
   }
   CachedSize = UnknownSize;
   return count;
}

unsigned long long FILbinaryFilePrivateUnbuffered::size() const
{
   COL_PRE(FileHandle != -1, 624);
   if (CachedSize != UnknownSize)
      return CachedSize;
   unsigned long long Here = position();
   off_t End = ::lseek(FileHandle, 0, SEEK_END);
   if (End == -1)
   {
      int ErrorNumber = errno;
      FILthrowCallError("lseek during size() call failed on '", FileName, ErrorNumber);
   }
   CachedSize = static_cast<unsigned long long>(End);
   const_cast<FILbinaryFilePrivateUnbuffered*>(this)->setPosition(Here);
   return CachedSize;
}

void FILbinaryFilePrivateUnbuffered::flush()
{
   if (OpenFlags == 0)
      return;
   if (::fsync(FileHandle) == -1)
   {
      int ErrorNumber = errno;
      FILthrowCallError("commit flush called failed on '", FileName, ErrorNumber);
   }
}

bool FILbinaryFilePrivateUnbuffered::isEndOfSource() const
{
   COL_PRE(FileHandle != -1, 551);
   off_t Here = ::lseek(FileHandle, 0, SEEK_CUR);
   off_t End = ::lseek(FileHandle, 0, SEEK_END);
   ::lseek(FileHandle, Here, SEEK_SET);
   return Here == End;
}

// ---- FILbinaryFile ----------------------------------------------------------------------

namespace
{
FILbinaryFilePrivate* FILmakeBackEnd(FILbinaryFile::FILtype type)
{
   if (type == FILbinaryFile::FILtypeBuffered)
      return new FILbinaryFilePrivateBuffered;
   return new FILbinaryFilePrivateUnbuffered;
}
} // namespace

FILbinaryFile::FILbinaryFile(const COLstring& name, FILmode mode, FILtype type, COLsink* next)
   : COLsink(), COLsourceBinary(next), COLreadable(), pMember(FILmakeBackEnd(type))
{
   try
   {
      open(name, mode);
   }
   catch (...)
   {
      delete pMember;
      throw;
   }
}

FILbinaryFile::FILbinaryFile(FILtype type)
   : COLsink(), COLsourceBinary(NULL), COLreadable(), pMember(FILmakeBackEnd(type))
{
}

FILbinaryFile::~FILbinaryFile() { delete pMember; }

unsigned FILbinaryFile::write(const void* data, unsigned count) { return pMember->write(data, count); }

void FILbinaryFile::flush() { pMember->flush(); }

void FILbinaryFile::open(const COLstring& name, FILmode mode) { pMember->open(name, mode); }

void FILbinaryFile::close() { pMember->close(); }

unsigned FILbinaryFile::position() const
{
   COL_PRE(pMember->position() <= COL_UINT_32_MAX, 731);
   return static_cast<unsigned>(pMember->position());
}

void FILbinaryFile::setPosition(unsigned position) { pMember->setPosition(position); }

unsigned FILbinaryFile::read(void* buffer, unsigned count) { return pMember->read(buffer, count); }

unsigned FILbinaryFile::readPosition() const { return position(); }

void FILbinaryFile::setReadPosition(unsigned position) { setPosition(position); }

bool FILbinaryFile::isEndOfReadable() const { return pMember->isEndOfSource(); }

void FILbinaryFile::writeChunk(unsigned count)
{
   COLsimpleBuffer Buffer(count);
   unsigned Got = read(Buffer.data(), count);
   if (Got < count)
      setEndOfSource(true);
   next().write(Buffer.data(), Got);
}

void FILbinaryFile::resetSourcePosition() { setPosition(0); }

void FILbinaryFile::setSourcePosition(unsigned position) { setPosition(position); }

void FILbinaryFile::setSourceEndPosition(unsigned) {}

bool FILbinaryFile::isOpen() const { return pMember->isOpen(); }

unsigned long long FILbinaryFile::position64() const { return pMember->position(); }

void FILbinaryFile::setPosition64(unsigned long long position) { pMember->setPosition(position); }

unsigned long long FILbinaryFile::size() const { return pMember->size(); }

const COLstring& FILbinaryFile::name() const { return pMember->FileName; }

void FILbinaryFile::setName(const COLstring& name) { pMember->FileName = name; }
