#include <gtest/gtest.h>

#include <dlfcn.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <string>

#include "COL/COLdll.h"
#include "COL/COLassert.h"
#include "CoreTestSupport.h"

namespace
{

const char* const LibraryA = COL_DLL_TEST_LIBRARY_41;
const char* const LibraryB = COL_DLL_TEST_LIBRARY_42;

// Whether the library is still mapped in the process (the probe's own reference is dropped).
bool isMapped(const char* Path)
{
   void* Handle = dlopen(Path, RTLD_LAZY | RTLD_NOLOAD);
   if (!Handle)
      return false;
   dlclose(Handle);
   return true;
}

typedef int (*AnswerFunction)();

int answerOf(COLdll& Dll) { return reinterpret_cast<AnswerFunction>(Dll.getProcAddress("COLdllTestAnswer"))(); }

std::string description(const COLerror& Error) { return Error.Description(); }

} // namespace

TEST(DllTest, EmptyNameIsRefusedWithoutTouchingTheObject)
{
   COLdll Dll;
   COLerror Error = expectCOLerror([&] { Dll.loadLibrary("", true); });
   EXPECT_EQ(description(Error), "Unable to load library, NULL file name.\n");
   EXPECT_EQ(Error.code(), 0x80000500u);
   EXPECT_EQ(Error.line(), 0u);
   EXPECT_EQ(text(Error.file()), "");
   EXPECT_FALSE(Dll.loaded());
   EXPECT_TRUE(Dll.libraryName().isEmpty());
   EXPECT_EQ(Dll.tryLoadLibrary("", false), COLdllLoadNoFileName);

   // A held library survives an empty name when closing was not asked for.
   Dll.loadLibrary(LibraryA, false);
   expectCOLerror([&] { Dll.loadLibrary("", false); });
   EXPECT_TRUE(Dll.loaded());
   EXPECT_EQ(text(Dll.libraryName()), LibraryA);
   Dll.freeLibrary();
   EXPECT_FALSE(isMapped(LibraryA));
}

TEST(DllTest, MissingFileReportsNameAndLoaderText)
{
   const std::string Missing = "./no-such-library-here.so";
   COLdll Dll(LibraryA, true);

   COLerror Error = expectCOLerror([&] { Dll.loadLibrary(Missing.c_str(), true); });
   const std::string Expected = "Unable to load library: " + Missing + "\n";
   const std::string Got = description(Error);
   ASSERT_GT(Got.size(), Expected.size()) << "the loader's text follows the line feed";
   EXPECT_EQ(Got.substr(0, Expected.size()), Expected);
   // The rest is the loader's own explanation, word for word.
   dlerror();
   ASSERT_EQ(dlopen(Missing.c_str(), RTLD_LAZY), nullptr);
   EXPECT_EQ(Got.substr(Expected.size()), dlerror());
   EXPECT_EQ(Error.code(), 0x80000500u);
   EXPECT_EQ(Error.line(), 0u);
   EXPECT_FALSE(Dll.loaded());
   // The refused open keeps the previous name; the non-throwing form clears it.
   EXPECT_EQ(text(Dll.libraryName()), LibraryA);
   EXPECT_FALSE(isMapped(LibraryA));

   EXPECT_EQ(Dll.tryLoadLibrary(Missing.c_str(), true), COLdllLoadFailed);
   EXPECT_FALSE(Dll.loaded());
   EXPECT_TRUE(Dll.libraryName().isEmpty());

   EXPECT_EQ(Dll.tryLoadLibrary(LibraryB, true), COLdllLoadSucceeded);
   EXPECT_EQ(text(Dll.libraryName()), LibraryB);
   EXPECT_EQ(answerOf(Dll), 42);
}

TEST(DllTest, SymbolLookup)
{
   COLdll Dll(LibraryA, true);
   EXPECT_EQ(answerOf(Dll), 41);
   EXPECT_TRUE(Dll.canLoadProcAddress("COLdllTestAnswer"));
   EXPECT_FALSE(Dll.canLoadProcAddress("COLdllNoSuchSymbol"));

   COLerror Error = expectCOLerror([&] { Dll.getProcAddress("COLdllNoSuchSymbol"); });
   const std::string Expected = "Failed to load procedure: COLdllNoSuchSymbol\n";
   const std::string Got = description(Error);
   ASSERT_GT(Got.size(), Expected.size());
   EXPECT_EQ(Got.substr(0, Expected.size()), Expected);
   dlerror();
   void* Own = dlopen(LibraryA, RTLD_LAZY);
   ASSERT_NE(Own, nullptr);
   EXPECT_EQ(dlsym(Own, "COLdllNoSuchSymbol"), nullptr);
   EXPECT_EQ(Got.substr(Expected.size()), dlerror());
   dlclose(Own);
   EXPECT_EQ(Error.code(), 0x80000500u);
   EXPECT_TRUE(Dll.loaded()) << "a failed lookup leaves the library held";
}

TEST(DllTest, LookupWithoutLibraryFailsItsPrecondition)
{
   COLdll Dll;
   EXPECT_CHECK_FAILS(Dll.getProcAddress("COLdllTestAnswer"), "Failed precondition: DllHandle != NULL", 237,
                      "COLdllPosix.cpp", 0x80000100u);
   EXPECT_CHECK_FAILS(Dll.canLoadProcAddress("COLdllTestAnswer"), "Failed precondition: DllHandle != NULL", 257,
                      "COLdllPosix.cpp", 0x80000100u);
}

TEST(DllTest, FreeLibraryClosesAndKeepsTheName)
{
   COLdll Dll;
   Dll.freeLibrary(); // nothing held: nothing happens
   Dll.loadLibrary(LibraryA, false);
   EXPECT_TRUE(isMapped(LibraryA));
   Dll.freeLibrary();
   EXPECT_FALSE(Dll.loaded());
   EXPECT_EQ(text(Dll.libraryName()), LibraryA);
   EXPECT_FALSE(isMapped(LibraryA));
   Dll.freeLibrary();
}

TEST(DllTest, ReopenClosesTheFirstLibraryOnlyWhenAsked)
{
   {
      COLdll Dll(LibraryA, false);
      Dll.loadLibrary(LibraryB, true);
      EXPECT_TRUE(isMapped(LibraryA)) << "the first handle is replaced, not closed";
      EXPECT_EQ(answerOf(Dll), 42);
   }
   EXPECT_FALSE(isMapped(LibraryB));
   ASSERT_TRUE(isMapped(LibraryA));
   // Leaves A held once more; release both references the first object left behind.
   void* Leaked = dlopen(LibraryA, RTLD_LAZY | RTLD_NOLOAD);
   dlclose(Leaked);
   dlclose(Leaked);
   ASSERT_FALSE(isMapped(LibraryA));

   COLdll Dll(LibraryA, true);
   Dll.loadLibrary(LibraryB, true);
   EXPECT_FALSE(isMapped(LibraryA));
   EXPECT_TRUE(isMapped(LibraryB));
}

TEST(DllTest, DestructionClosesOnlyWhenAsked)
{
   AnswerFunction Answer = nullptr;
   {
      COLdll Dll(LibraryB, false);
      Answer = reinterpret_cast<AnswerFunction>(Dll.getProcAddress("COLdllTestAnswer"));
   }
   ASSERT_TRUE(isMapped(LibraryB));
   EXPECT_EQ(Answer(), 42) << "addresses stay usable after the object is gone";
   void* Leaked = dlopen(LibraryB, RTLD_LAZY | RTLD_NOLOAD);
   dlclose(Leaked);
   dlclose(Leaked);

   {
      COLdll Dll(LibraryB, true);
      EXPECT_TRUE(isMapped(LibraryB));
   }
   EXPECT_FALSE(isMapped(LibraryB));
}

TEST(DllTest, HasPermission)
{
   char Directory[] = "/tmp/COLdllTestXXXXXX";
   ASSERT_NE(mkdtemp(Directory), nullptr);
   const std::string File = std::string(Directory) + "/readable";
   int Fd = open(File.c_str(), O_CREAT | O_WRONLY, 0644);
   ASSERT_GE(Fd, 0);
   close(Fd);

   EXPECT_TRUE(COLdllHasPermission(File.c_str(), R_OK));
   EXPECT_TRUE(COLdllHasPermission(File.c_str(), F_OK));
   EXPECT_FALSE(COLdllHasPermission((File + ".missing").c_str(), R_OK));
   EXPECT_FALSE(COLdllHasPermission("", F_OK));

   unlink(File.c_str());
   rmdir(Directory);
}
