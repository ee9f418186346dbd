#include "fil/FILbinaryFile.h"

#include "COL/COLostream.h"
#include "fil/FILbinaryFilePrivate.h"
#include "fil/FILutils.h"
#include "fil/tests/FILtestSupport.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace
{

typedef FILbinaryFile F;

// Records what a source pushes into it.
class RecordingSink : public COLsink
{
public:
   unsigned write(const void* data, unsigned count) override
   {
      Events.push_back("write:" + std::string(static_cast<const char*>(data), count));
      return count;
   }
   void flush() override { Events.push_back("flush"); }
   void onEndStream() override { Events.push_back("end"); }
   std::vector<std::string> Events;
};

std::string readSome(FILbinaryFile& File, unsigned Count)
{
   std::string Buffer(Count, '\0');
   unsigned Got = File.read(&Buffer[0], Count);
   Buffer.resize(Got);
   return Buffer;
}

void writeText(FILbinaryFile& File, const std::string& Text)
{
   EXPECT_EQ(File.write(Text.data(), static_cast<unsigned>(Text.size())), Text.size());
}

// The lowest free descriptor, which the next open will get.
int lowestFreeDescriptor()
{
   int Fd = ::open("/dev/null", O_RDONLY);
   ::close(Fd);
   return Fd;
}

bool isOpenDescriptor(int Fd) { return ::fcntl(Fd, F_GETFD) != -1; }

// ---- Behaviour shared by both back ends -------------------------------------------------

class FILbinaryFileBoth : public FILscratchTest, public ::testing::WithParamInterface<F::FILtype>
{
protected:
   bool buffered() const { return GetParam() == F::FILtypeBuffered; }
   const char* seekCall() const { return buffered() ? "fseek" : "lseek"; }
};

INSTANTIATE_TEST_SUITE_P(Types, FILbinaryFileBoth, ::testing::Values(F::FILtypeBuffered, F::FILtypeUnbuffered),
                         [](const ::testing::TestParamInfo<F::FILtype>& Info) {
                            return Info.param == F::FILtypeBuffered ? "Buffered" : "Unbuffered";
                         });

TEST_P(FILbinaryFileBoth, WriteReadPositionAndSize)
{
   F File(path("f").c_str(), F::FILmodeCreate, GetParam());
   EXPECT_TRUE(File.isOpen());
   EXPECT_STREQ(File.name().c_str(), path("f").c_str());
   EXPECT_EQ(File.size(), 0ull);
   writeText(File, "hello world");
   EXPECT_EQ(File.position(), 11u);
   EXPECT_EQ(File.size(), 11ull);
   EXPECT_EQ(File.position(), 11u);

   File.setPosition(0);
   EXPECT_EQ(readSome(File, 5), "hello");
   EXPECT_EQ(File.position64(), 5ull);
   EXPECT_EQ(File.readPosition(), 5u);
   EXPECT_EQ(readSome(File, 100), " world");
   EXPECT_EQ(readSome(File, 100), "");

   // Overwrite in the middle, then read the whole back.
   File.setReadPosition(6);
   writeText(File, "WORLD");
   File.setSourcePosition(0);
   EXPECT_EQ(readSome(File, 100), "hello WORLD");
   EXPECT_EQ(File.size(), 11ull);

   File.close();
   EXPECT_FALSE(File.isOpen());
   File.close(); // closing a closed file does nothing
   EXPECT_EQ(readFile("f"), "hello WORLD");
}

TEST_P(FILbinaryFileBoth, Modes)
{
   writeFile("f", "0123456789");
   {
      F File(path("f").c_str(), F::FILmodeRead, GetParam());
      EXPECT_EQ(readSome(File, 3), "012");
      EXPECT_EQ(File.size(), 10ull);
   }
   {
      F File(path("f").c_str(), F::FILmodeReadWrite, GetParam());
      EXPECT_EQ(File.position(), 0u);
      writeText(File, "ab");
   }
   EXPECT_EQ(readFile("f"), "ab23456789");
   {
      F File(path("f").c_str(), F::FILmodeAppend, GetParam());
      File.setPosition(0);
      writeText(File, "XY");
      // Reading is allowed in append mode too.
      File.setPosition(0);
      EXPECT_EQ(readSome(File, 2), "ab");
   }
   EXPECT_EQ(readFile("f"), "ab23456789XY");
   {
      F File(path("new").c_str(), F::FILmodeAppend, GetParam());
      writeText(File, "n");
   }
   EXPECT_EQ(readFile("new"), "n");
   {
      F File(path("f").c_str(), F::FILmodeCreate, GetParam());
      EXPECT_EQ(File.size(), 0ull);
      writeText(File, "c");
   }
   EXPECT_EQ(readFile("f"), "c");
}

TEST_P(FILbinaryFileBoth, OpenFailureInReadMode)
{
   std::string Missing = path("nodir/missing");
   COLerror Error = FILcatchError([&] { F File(Missing.c_str(), F::FILmodeRead, GetParam()); });
   FIL_EXPECT_ERROR(Error, FILsystemText("Open file '" + Missing + "' failed.", ENOENT), ENOENT);
   EXPECT_EQ(Error.line(), 0u);
   EXPECT_STREQ(Error.file().c_str(), "");
   // Reading never creates directories.
   EXPECT_FALSE(FILscratchTest::isDir(path("nodir")));
}

TEST_P(FILbinaryFileBoth, WritingModesCreateMissingParentDirectories)
{
   for (F::FILmode Mode : { F::FILmodeCreate, F::FILmodeAppend })
   {
      std::string Name = path(std::string(Mode == F::FILmodeCreate ? "c" : "a") + "/x/y/file");
      {
         F File(Name.c_str(), Mode, GetParam());
         writeText(File, "data");
      }
      std::string Top = path(Mode == F::FILmodeCreate ? "c" : "a");
      EXPECT_EQ(modeOf(Top), 0744u);
      EXPECT_EQ(modeOf(Top + "/x/y"), 0744u);
      std::ifstream In(Name);
      std::string Content;
      In >> Content;
      EXPECT_EQ(Content, "data");
   }

   // Relative names are placed below the working directory for the recovery too.
   ASSERT_EQ(::chdir(Dir.c_str()), 0);
   {
      F File("rel/dir/file", F::FILmodeCreate, GetParam());
   }
   EXPECT_TRUE(isDir(path("rel/dir")));
}

TEST_P(FILbinaryFileBoth, ReadWriteModeInAMissingDirectoryReportsTheSecondOpen)
{
   std::string Name = path("m/n/file");
   COLerror Error = FILcatchError([&] { F File(Name.c_str(), F::FILmodeReadWrite, GetParam()); });
   // The chain is made, but this mode never creates the file itself.
   EXPECT_TRUE(isDir(path("m/n")));
   FIL_EXPECT_ERROR(Error, FILsystemText("Open file '" + Name + "' failed.", ENOENT), ENOENT);
}

TEST_P(FILbinaryFileBoth, RecoveryStopsAtAFileInTheWay)
{
   writeFile("f", "plain");
   std::string Name = path("f/x");
   COLerror Error = FILcatchError([&] { F File(Name.c_str(), F::FILmodeCreate, GetParam()); });
   char Real[4096];
   ASSERT_NE(::realpath(Dir.c_str(), Real), nullptr);
   FIL_EXPECT_ERROR(Error,
                    "Error creating directory for '" + std::string(Real) + "/f/', '" + std::string(Real) +
                       "/f is a file, not a directory.",
                    0x80000100u);
   EXPECT_EQ(readFile("f"), "plain");
}

TEST_P(FILbinaryFileBoth, AnOpenFailureWithTheDirectoryPresentIsNotRetried)
{
   ASSERT_EQ(::mkdir(path("d").c_str(), 0755), 0);
   COLerror Error = FILcatchError([&] { F File(path("d").c_str(), F::FILmodeCreate, GetParam()); });
   FIL_EXPECT_ERROR(Error, FILsystemText("Open file '" + path("d") + "' failed.", EISDIR), EISDIR);
}

TEST_P(FILbinaryFileBoth, UnknownModeClosesTheOldFileAndKeepsTheNewName)
{
   const unsigned Line = buffered() ? 263u : 505u;
   for (int Mode : { 4, -1 })
   {
      F File(path("f").c_str(), F::FILmodeCreate, GetParam());
      COLerror Error = FILcatchError([&] { File.open("other", static_cast<F::FILmode>(Mode)); });
      FIL_EXPECT_ERROR(Error, "Unknown File Parameter", 0x80000100u);
      EXPECT_EQ(Error.line(), Line);
      EXPECT_STREQ(Error.file().c_str(), "FILbinaryFile.cpp");
      EXPECT_FALSE(File.isOpen());
      EXPECT_STREQ(File.name().c_str(), "other");
   }
}

TEST_P(FILbinaryFileBoth, OpenOnAnOpenObjectClosesTheOldFileFirst)
{
   writeFile("a", "AAA");
   writeFile("b", "BBB");
   int Fd = lowestFreeDescriptor();
   F File(GetParam());
   EXPECT_FALSE(File.isOpen());
   EXPECT_STREQ(File.name().c_str(), "");
   File.open(path("a").c_str(), F::FILmodeRead);
   EXPECT_TRUE(isOpenDescriptor(Fd));
   int Next = lowestFreeDescriptor();
   File.open(path("b").c_str(), F::FILmodeRead);
   // The second file reuses the descriptor the first one gave back.
   EXPECT_EQ(readSome(File, 3), "BBB");
   EXPECT_TRUE(isOpenDescriptor(Fd));
   EXPECT_EQ(lowestFreeDescriptor(), Next);
}

TEST_P(FILbinaryFileBoth, DestructionClosesTheFile)
{
   int Fd = lowestFreeDescriptor();
   {
      F File(path("f").c_str(), F::FILmodeCreate, GetParam());
      EXPECT_TRUE(isOpenDescriptor(Fd));
   }
   EXPECT_FALSE(isOpenDescriptor(Fd));
}

TEST_P(FILbinaryFileBoth, ClosedFileOperationsFailTheirChecks)
{
   const bool B = buffered();
   const std::string Condition = B ? "Failed precondition: FileHandle != NULL" : "Failed precondition: FileHandle != -1";
   F File(GetParam());
   char Byte = 0;
   struct
   {
      const char* What;
      std::function<void()> Call;
      unsigned Line;
   } Cases[] = {
      { "isEndOfReadable", [&] { File.isEndOfReadable(); }, B ? 233u : 551u },
      { "position64", [&] { File.position64(); }, B ? 305u : 576u },
      { "position", [&] { File.position(); }, B ? 305u : 576u },
      { "setPosition64", [&] { File.setPosition64(1); }, B ? 316u : 588u },
      { "read", [&] { File.read(&Byte, 1); }, B ? 326u : 598u },
      { "write", [&] { File.write(&Byte, 1); }, B ? 348u : 610u },
      { "size", [&] { File.size(); }, B ? 385u : 624u },
   };
   for (const auto& Case : Cases)
   {
      COLerror Error = FILcatchError(Case.Call);
      FIL_EXPECT_ERROR(Error, Condition, 0x80000100u);
      EXPECT_EQ(Error.line(), Case.Line) << Case.What;
      EXPECT_STREQ(Error.file().c_str(), "FILbinaryFile.cpp") << Case.What;
   }
}

TEST_P(FILbinaryFileBoth, PositionsPast32BitsAreKeptWhole)
{
   F File(path("f").c_str(), F::FILmodeCreate, GetParam());
   File.setPosition(5);
   EXPECT_EQ(File.position64(), 5ull);

   File.setPosition64(0xFFFFFFFFull);
   EXPECT_EQ(File.position(), 0xFFFFFFFFu);

   File.setPosition64(0x100000000ull);
   EXPECT_EQ(File.position64(), 0x100000000ull);
   for (int Read = 0; Read < 2; ++Read)
   {
      COLerror Error = FILcatchError([&] {
         if (Read)
            File.readPosition();
         else
            File.position();
      });
      FIL_EXPECT_ERROR(Error, "Failed precondition: pMember->position() <= COL_UINT_32_MAX", 0x80000100u);
      EXPECT_EQ(Error.line(), 731u);
      EXPECT_STREQ(Error.file().c_str(), "FILbinaryFile.cpp");
   }
   EXPECT_EQ(File.position64(), 0x100000000ull);

   // A write there really lands past 4 GiB (a sparse file), and the size says so.
   writeText(File, "z");
   EXPECT_EQ(File.size(), 0x100000001ull);
   File.setPosition64(0x100000000ull);
   EXPECT_EQ(readSome(File, 1), "z");

   // A position the system cannot take is refused whole, never truncated.
   COLerror Error = FILcatchError([&] { File.setPosition64(0x8000000000000000ull); });
   FIL_EXPECT_ERROR(Error,
                    FILsystemText(std::string(seekCall()) + " failed to move to 9223372036854775808 on '" +
                                     path("f") + "'.",
                                  EINVAL),
                    EINVAL);
   EXPECT_EQ(File.position64(), 0x100000001ull);
}

TEST_P(FILbinaryFileBoth, SetNameChangesOnlyTheNameInLaterTexts)
{
   F File(path("f").c_str(), F::FILmodeCreate, GetParam());
   File.setName("x");
   EXPECT_STREQ(File.name().c_str(), "x");
   writeText(File, "still here");
   COLerror Error = FILcatchError([&] { File.setPosition64(0x8000000000000000ull); });
   FIL_EXPECT_ERROR(Error, FILsystemText(std::string(seekCall()) + " failed to move to 9223372036854775808 on 'x'.", EINVAL),
                    EINVAL);
   File.close();
   EXPECT_EQ(readFile("f"), "still here");
   EXPECT_FALSE(FILfileExists("x"));
}

TEST_P(FILbinaryFileBoth, ReadAndWriteFailureTexts)
{
   // Reading a directory fails in the read call itself.
   ASSERT_EQ(::mkdir(path("d").c_str(), 0755), 0);
   {
      F File(path("d").c_str(), F::FILmodeRead, GetParam());
      char Buffer[4];
      COLerror Error = FILcatchError([&] { File.read(Buffer, sizeof(Buffer)); });
      FIL_EXPECT_ERROR(Error,
                       FILsystemText(std::string(buffered() ? "fread" : "read") + " failed on '" + path("d") + "'.",
                                     EISDIR),
                       EISDIR);
   }
   // Writing to a file opened for reading.
   writeFile("f", "abc");
   {
      F File(path("f").c_str(), F::FILmodeRead, GetParam());
      COLerror Error = FILcatchError([&] { writeText(File, "x"); });
      FIL_EXPECT_ERROR(Error,
                       FILsystemText(std::string(buffered() ? "fwrite" : "write") + " failed on '" + path("f") + "'.",
                                     EBADF),
                       EBADF);
   }
   EXPECT_EQ(readFile("f"), "abc");
}

TEST_P(FILbinaryFileBoth, WorksAsASink)
{
   {
      F File(path("f").c_str(), F::FILmodeCreate, GetParam());
      COLostream Stream(File);
      Stream << "line " << 42 << newline;
   }
   EXPECT_EQ(readFile("f"), "line 42\n");
}

// ---- The chunk pump ---------------------------------------------------------------------

TEST_P(FILbinaryFileBoth, WriteAllPushesTheRestOfTheFileInChunks)
{
   struct
   {
      const char* Content;
      unsigned Start;
      std::vector<std::string> Expected;
   } Cases[] = {
      { "0123456789", 0, { "write:0123", "write:4567", "write:89", "flush", "end" } },
      { "01234567", 0, { "write:0123", "write:4567", "write:", "flush", "end" } },
      { "0123456789", 3, { "write:3456", "write:789", "flush", "end" } },
      { "", 0, { "write:", "flush", "end" } },
   };
   for (const auto& Case : Cases)
   {
      writeFile("f", Case.Content);
      RecordingSink Sink;
      F File(path("f").c_str(), F::FILmodeRead, GetParam(), &Sink);
      File.setSourcePosition(Case.Start);
      // The end position is ignored: a file runs to its end.
      File.setSourceEndPosition(3);
      File.writeAll(4);
      EXPECT_EQ(Sink.Events, Case.Expected) << Case.Content;
      EXPECT_EQ(File.position(), 0u);
      EXPECT_TRUE(File.isEndOfSource());
   }
}

TEST_P(FILbinaryFileBoth, WriteAllWithTheDefaultChunkIntoAnotherFile)
{
   std::string Content;
   for (int i = 0; i < 3000; ++i)
      Content += static_cast<char>('a' + i % 26);
   writeFile("src", Content);
   {
      F Target(path("dst").c_str(), F::FILmodeCreate, GetParam());
      F Source(path("src").c_str(), F::FILmodeRead, GetParam(), &Target);
      Source.writeAll();
   }
   EXPECT_EQ(readFile("dst"), Content);
}

TEST_P(FILbinaryFileBoth, WriteChunkEdgeCases)
{
   writeFile("f", "abcdef");
   RecordingSink Sink;
   F File(path("f").c_str(), F::FILmodeRead, GetParam(), &Sink);

   // A chunk of 0 sends an empty write and never ends the source.
   File.writeChunk(0);
   EXPECT_FALSE(File.isEndOfSource());
   EXPECT_EQ(Sink.Events, std::vector<std::string>{ "write:" });

   // So writeAll refuses it rather than spinning for ever.
   COLerror Refused = FILcatchError([&] { File.writeAll(0); });
   EXPECT_EQ(Refused.Code(), 0x80000100u);
   EXPECT_EQ(Sink.Events.size(), 1u);

   // Without a sink the check fails only after the read: the position has moved.
   File.setNext(NULL);
   File.setPosition(0);
   COLerror Error = FILcatchError([&] { File.writeChunk(4); });
   FIL_EXPECT_ERROR(Error, "Failed precondition: pNext != NULL", 0x80000100u);
   EXPECT_EQ(File.position(), 4u);
}

TEST_P(FILbinaryFileBoth, IsEndOfReadable)
{
   writeFile("f", "abc");
   F File(path("f").c_str(), F::FILmodeRead, GetParam());
   EXPECT_FALSE(File.isEndOfReadable());
   EXPECT_EQ(readSome(File, 3), "abc");
   if (buffered())
   {
      // The stream's end indicator is set only by a read that runs into the end.
      EXPECT_FALSE(File.isEndOfReadable());
      EXPECT_EQ(readSome(File, 1), "");
      EXPECT_TRUE(File.isEndOfReadable());
   }
   else
   {
      EXPECT_TRUE(File.isEndOfReadable());
      EXPECT_EQ(File.position(), 3u);
   }
}

TEST(FILbinaryFile, AnyNonZeroTypeSelectsTheUnbufferedBackEnd)
{
   // Only the unbuffered flush has no handle check: it commits descriptor -1 and fails.
   F File(static_cast<F::FILtype>(2));
   COLerror Error = FILcatchError([&] { File.flush(); });
   FIL_EXPECT_ERROR(Error, FILsystemText("commit flush called failed on ''.", EBADF), EBADF);
}

// ---- Buffered back end ------------------------------------------------------------------

class FILbuffered : public FILscratchTest
{
};

TEST_F(FILbuffered, DirectionChangesFlushAndTrackTheLastOperation)
{
   FILbinaryFilePrivateBuffered File;
   File.open(path("f").c_str(), F::FILmodeCreate);
   EXPECT_STREQ(File.ModeText.c_str(), "wb+");
   EXPECT_EQ(File.LastOperation, 0u);

   File.write("abc", 3);
   EXPECT_EQ(File.LastOperation, 2u);
   File.setPosition(0);
   char Buffer[8];
   // The pending bytes are flushed before the read, so the read sees them.
   EXPECT_EQ(File.read(Buffer, 8), 3u);
   EXPECT_EQ(File.LastOperation, 1u);
   File.setPosition(1);
   File.write("X", 1);
   EXPECT_EQ(File.LastOperation, 2u);
   EXPECT_EQ(File.size(), 3ull);

   // An empty write changes nothing at all, not even the size cache.
   File.flush();
   EXPECT_EQ(File.LastOperation, 0u);
   EXPECT_EQ(File.size(), 3ull);
   EXPECT_EQ(File.write("", 0), 0u);
   EXPECT_EQ(File.LastOperation, 0u);
   EXPECT_EQ(File.CachedSize, 3ull);

   File.close();
   EXPECT_EQ(File.CachedSize, FILbinaryFilePrivate::UnknownSize);
   EXPECT_EQ(readFile("f"), "aXc");
}

TEST_F(FILbuffered, SizeIsCachedUntilTheNextWrite)
{
   writeFile("f", "abcd");
   F File(path("f").c_str(), F::FILmodeReadWrite);
   EXPECT_EQ(File.size(), 4ull);
   // Someone else appends: the cached size stays until this file writes.
   {
      std::ofstream Other(path("f"), std::ios::app);
      Other << "ef";
   }
   EXPECT_EQ(File.size(), 4ull);
   // Seeking past the end is allowed and does not change the size.
   File.setPosition(10);
   EXPECT_EQ(File.size(), 4ull);
   EXPECT_EQ(File.position(), 10u);
   File.setPosition(0);
   writeText(File, "A");
   EXPECT_EQ(File.size(), 6ull);
   EXPECT_EQ(File.position(), 1u);
}

TEST_F(FILbuffered, FlushOfAReadOnlyStreamDoesNothing)
{
   writeFile("f", "abc");
   FILbinaryFilePrivateBuffered File;
   File.open(path("f").c_str(), F::FILmodeRead);
   char Buffer[2];
   File.read(Buffer, 2);
   File.flush();
   EXPECT_EQ(File.LastOperation, 1u);
}

TEST_F(FILbuffered, FlushAfterCloseFailsTheCheck)
{
   F File(path("f").c_str(), F::FILmodeCreate);
   File.close();
   COLerror Error = FILcatchError([&] { File.flush(); });
   FIL_EXPECT_ERROR(Error, "Failed precondition: FileHandle != NULL", 0x80000100u);
   EXPECT_EQ(Error.line(), 403u);
}

TEST_F(FILbuffered, AFailingFinalFlushStillClosesTheStream)
{
   if (!FILfileExists("/dev/full"))
      GTEST_SKIP() << "no /dev/full";
   int Fd = lowestFreeDescriptor();
   {
      F File("/dev/full", F::FILmodeCreate);
      ASSERT_TRUE(isOpenDescriptor(Fd));
      writeText(File, "lost");
      // The destructor's flush fails: the error is dropped, the stream closed all the same.
   }
   EXPECT_FALSE(isOpenDescriptor(Fd));

   {
      F File("/dev/full", F::FILmodeCreate);
      writeText(File, "lost");
      // An explicit close reports the failed flush and keeps the stream open.
      COLerror Error = FILcatchError([&] { File.close(); });
      FIL_EXPECT_ERROR(Error, FILsystemText("fflush failed on '/dev/full'.", ENOSPC), ENOSPC);
      EXPECT_TRUE(File.isOpen());
      EXPECT_TRUE(isOpenDescriptor(Fd));
   }
   EXPECT_FALSE(isOpenDescriptor(Fd));
}

TEST_F(FILbuffered, CloseAndTellFailureTexts)
{
   FILbinaryFilePrivateBuffered File;
   File.open(path("f").c_str(), F::FILmodeCreate);
   // Pull the descriptor from under the stream.
   ASSERT_EQ(::close(::fileno(File.FileHandle)), 0);
   COLerror Error = FILcatchError([&] { File.position(); });
   FIL_EXPECT_ERROR(Error, FILsystemText("ftell failed on '" + path("f") + "'.", EBADF), EBADF);
   Error = FILcatchError([&] { File.close(); });
   FIL_EXPECT_ERROR(Error, FILsystemText("Closing file '" + path("f") + "' failed.", EBADF), EBADF);
   EXPECT_FALSE(File.isOpen());
}

// An in-memory file behind a stdio stream whose writes take only Limit bytes per call,
// as a device may do without reporting an error.
struct ShortWriteFile
{
   std::string Content;
   long long Position = 0;
   size_t Limit = 0;
   bool LimitEveryCall = false;
   bool FailSeekToEnd = false;

   static ssize_t write(void* Cookie, const char* Data, size_t Count)
   {
      ShortWriteFile& Self = *static_cast<ShortWriteFile*>(Cookie);
      if (Self.Limit != 0 && Count > Self.Limit)
      {
         Count = Self.Limit;
         if (!Self.LimitEveryCall)
            Self.Limit = 0;
      }
      if (Self.Content.size() < Self.Position + Count)
         Self.Content.resize(Self.Position + Count);
      Self.Content.replace(Self.Position, Count, Data, Count);
      Self.Position += Count;
      return static_cast<ssize_t>(Count);
   }
   static int seek(void* Cookie, off64_t* Offset, int Whence)
   {
      ShortWriteFile& Self = *static_cast<ShortWriteFile*>(Cookie);
      if (Whence == SEEK_END && Self.FailSeekToEnd)
      {
         errno = ESPIPE;
         return -1;
      }
      long long Base = Whence == SEEK_SET ? 0 : Whence == SEEK_CUR ? Self.Position : Self.Content.size();
      Self.Position = Base + *Offset;
      *Offset = Self.Position;
      return 0;
   }
   FILE* open()
   {
      cookie_io_functions_t Functions = { NULL, &ShortWriteFile::write, &ShortWriteFile::seek, NULL };
      FILE* Stream = ::fopencookie(this, "r+", Functions);
      ::setvbuf(Stream, NULL, _IONBF, 0);
      return Stream;
   }
};

class FILbufferedShortWrite : public ::testing::Test
{
protected:
   void SetUp() override
   {
      Memory.Content = "0123456789";
      Owned->FileHandle = Memory.open();
      Owned->ModeText = "rb+";
      Owned->FileName = "memory";
   }
   ShortWriteFile Memory;
   // Held by pointer: the back end's destructor may let errors other than COLerror pass.
   std::unique_ptr<FILbinaryFilePrivateBuffered> Owned{ new FILbinaryFilePrivateBuffered };
   FILbinaryFilePrivateBuffered& File = *Owned;
};

TEST_F(FILbufferedShortWrite, RetryWritesOnlyTheRestWhereTheFirstAttemptStopped)
{
   File.setPosition(2);
   Memory.Limit = 1;
   EXPECT_EQ(File.write("abcd", 4), 4u);
   EXPECT_EQ(Memory.Content, "01abcd6789");
   EXPECT_EQ(File.position(), 6ull);
}

TEST_F(FILbufferedShortWrite, ASecondShortWriteIsAFailure)
{
   Memory.Limit = 1;
   Memory.LimitEveryCall = true;
   COLerror Error = FILcatchError([&] { File.write("abcd", 4); });
   FIL_EXPECT_ERROR(Error, "fwrite failed on 'memory'. No error info. (errno may not have been set - it was 0).", 0u);
   EXPECT_EQ(Memory.Content, "ab23456789");
}

TEST_F(FILbufferedShortWrite, SizeFailureText)
{
   Memory.FailSeekToEnd = true;
   COLerror Error = FILcatchError([&] { File.size(); });
   FIL_EXPECT_ERROR(Error, FILsystemText("fseek during size() call failed on 'memory'.", ESPIPE), ESPIPE);
}

// ---- Unbuffered back end ----------------------------------------------------------------

class FILunbuffered : public FILscratchTest
{
};

TEST_F(FILunbuffered, CreatesFilesPrivateAndCommitsOnFlush)
{
   F File(path("f").c_str(), F::FILmodeCreate, F::FILtypeUnbuffered);
   EXPECT_EQ(modeOf(path("f")), 0600u);
   writeText(File, "abc");
   File.flush();
   // Without buffering the bytes are in the file at once.
   EXPECT_EQ(readFile("f"), "abc");
}

TEST_F(FILunbuffered, EmptyWriteForgetsTheSize)
{
   FILbinaryFilePrivateUnbuffered File;
   File.open(path("f").c_str(), F::FILmodeCreate);
   EXPECT_EQ(File.size(), 0ull);
   EXPECT_EQ(File.CachedSize, 0ull);
   EXPECT_EQ(File.write("", 0), 0u);
   EXPECT_EQ(File.CachedSize, FILbinaryFilePrivate::UnknownSize);
}

TEST_F(FILunbuffered, FlushOfAReadOnlyFileDoesNothingAndAfterCloseFails)
{
   writeFile("f", "abc");
   F Reader(path("f").c_str(), F::FILmodeRead, F::FILtypeUnbuffered);
   Reader.flush();
   Reader.close();
   Reader.flush(); // still read-only: nothing to commit

   F Writer(path("f").c_str(), F::FILmodeReadWrite, F::FILtypeUnbuffered);
   Writer.close();
   COLerror Error = FILcatchError([&] { Writer.flush(); });
   FIL_EXPECT_ERROR(Error, FILsystemText("commit flush called failed on '" + path("f") + "'.", EBADF), EBADF);
}

TEST_F(FILunbuffered, CloseAndSeekFailureTexts)
{
   FILbinaryFilePrivateUnbuffered File;
   File.open(path("f").c_str(), F::FILmodeCreate);
   ASSERT_EQ(::close(File.FileHandle), 0);
   COLerror Error = FILcatchError([&] { File.position(); });
   FIL_EXPECT_ERROR(Error, FILsystemText("lseek failed on '" + path("f") + "'.", EBADF), EBADF);
   Error = FILcatchError([&] { File.close(); });
   FIL_EXPECT_ERROR(Error, FILsystemText("Closing file '" + path("f") + "' failed.", EBADF), EBADF);
   EXPECT_FALSE(File.isOpen());
   EXPECT_EQ(File.OpenFlags, O_RDWR | O_CREAT | O_TRUNC);
}

TEST_F(FILunbuffered, AShortWriteIsAFailure)
{
   // A file size limit makes the system take only part of a write, without an error.
   struct rlimit Old;
   ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &Old), 0);
   void (*OldHandler)(int) = std::signal(SIGXFSZ, SIG_IGN);
   struct rlimit Small = Old;
   Small.rlim_cur = 5;
   ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &Small), 0);
   COLerror Error("", 0u);
   {
      F File(path("f").c_str(), F::FILmodeCreate, F::FILtypeUnbuffered);
      Error = FILcatchError([&] { writeText(File, "0123456789"); });
   }
   ::setrlimit(RLIMIT_FSIZE, &Old);
   std::signal(SIGXFSZ, OldHandler);
   FIL_EXPECT_ERROR(Error,
                    "write failed on '" + path("f") + "'. No error info. (errno may not have been set - it was 0).",
                    0u);
   EXPECT_EQ(readFile("f"), "01234");
}

} // namespace
