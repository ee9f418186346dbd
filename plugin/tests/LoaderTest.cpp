#include "COL/COLerror.h"
#include "plugin/CEEcharacterEncodingDll.h"
#include "plugin/CEEexceptionDll.h"
#include "plugin/CEEsourceDll.h"
#include "plugin/CEEvqxDll.h"
#include "plugin/tests/CEEtestSupport.h"

#include <ostream>
#include <string>

namespace
{

class LoaderTest : public StandinTest
{
};

const std::string MANUAL_TAIL = "/manual/missing_vqx_dll.html";

bool endsWith(const std::string& s, const std::string& tail)
{
   return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

COLerror loadError(CEEvqxDll& Dll, const char* Path)
{
   try
   {
      Dll.loadVqxDll(Path);
   }
   catch (COLerror& e)
   {
      return e;
   }
   ADD_FAILURE() << "no error loading " << Path;
   return COLerror("", 0);
}

TEST_F(LoaderTest, LoadsTheLibraryAndAsksItsEncoding)
{
   CEEvqxDll Dll;
   EXPECT_EQ(std::string(CEEvqxDll::defaultVqxDllName()), "libVQX.so");
   EXPECT_TRUE(Dll.libraryName().isEmpty());
   Dll.loadVqxDll(CEE_STANDIN_LIBRARY);
   EXPECT_STREQ(Dll.libraryName().c_str(), CEE_STANDIN_LIBRARY);
   setenv("VQX_STANDIN_ENCODING", "ISO-8859-1", 1);
   EXPECT_STREQ(Dll.characterEncoding().characterEncoding(), "ISO-8859-1");
   // Loading again rebinds every table.
   Dll.loadVqxDll(CEE_STANDIN_LIBRARY);
   EXPECT_STREQ(Dll.characterEncoding().characterEncoding(), "ISO-8859-1");
}

TEST_F(LoaderTest, MissingFileGivesTheLoadHelpText)
{
   CEEvqxDll Dll;
   std::string Path = Dir + "/elsewhere/libOther.so";
   COLerror e = loadError(Dll, Path.c_str());
   std::string Text = e.Description();
   std::string First = "Unable to load libVQX.so: Unable to load library: " + Path + "\n";
   EXPECT_EQ(Text.compare(0, First.size(), First), 0) << Text;
   EXPECT_NE(Text.find("\nThis usually means that the system path does not include the directory in which\n"
                       "libVQX.so resides.\n"
                       "To resolve the issue, update the system path to include the directory in which\n"
                       "libVQX.so resides.\n"
                       "For further details please see the online manual page,\n"),
             std::string::npos)
       << Text;
   EXPECT_TRUE(endsWith(Text, MANUAL_TAIL)) << Text;
   EXPECT_EQ(e.line(), 149u);
   EXPECT_STREQ(e.file().c_str(), "CEEvqxDll.cpp");
   EXPECT_EQ(e.code(), 0x80000500u);
   // The loader is usable afterwards.
   Dll.loadVqxDll(CEE_STANDIN_LIBRARY);
   EXPECT_STREQ(Dll.characterEncoding().characterEncoding(), "UTF-8");
}

struct MissingCase
{
   const char* name;
   const char* path;
   const char* function;
   const char* fileName;
};

void PrintTo(const MissingCase& Case, std::ostream* Out) { *Out << Case.name; }

class MissingFunctionTest : public LoaderTest, public ::testing::WithParamInterface<MissingCase>
{
};

TEST_P(MissingFunctionTest, AbandonsTheWholeLoadWithTheLookupHelpText)
{
   const MissingCase& Case = GetParam();
   CEEvqxDll Dll;
   COLerror e = loadError(Dll, Case.path);
   std::string Text = e.Description();
   std::string First = std::string("Failed to load procedure: ") + Case.function + "\n";
   EXPECT_EQ(Text.compare(0, First.size(), First), 0) << Text;
   std::string F = Case.fileName;
   EXPECT_NE(Text.find("\nThis usually means that an old version of " + F +
                       " was loaded.\n"
                       "To resolve the issue, ensure that the correct version of " +
                       F +
                       " is loaded.\n"
                       "For further details please see the online manual page,\n"),
             std::string::npos)
       << Text;
   EXPECT_TRUE(endsWith(Text, MANUAL_TAIL)) << Text;
   EXPECT_EQ(e.line(), 193u);
   EXPECT_STREQ(e.file().c_str(), "CEEvqxDll.cpp");
   EXPECT_EQ(e.code(), 0x80000500u);
   // The library stays open under its name; a complete library loads afterwards.
   EXPECT_STREQ(Dll.libraryName().c_str(), Case.path);
   Dll.loadVqxDll(CEE_STANDIN_LIBRARY);
   EXPECT_STREQ(Dll.characterEncoding().characterEncoding(), "UTF-8");
}

INSTANTIATE_TEST_SUITE_P(Libraries, MissingFunctionTest,
                         ::testing::Values(MissingCase{"LastFunction", CEE_STANDIN_MISSING_LAST,
                                                       "VQXsourceMessageRequestCompletedEventOutputsRelease",
                                                       "libVQX.so"},
                                           MissingCase{"SourceConnect", CEE_STANDIN_MISSING_SOURCE_CONNECT,
                                                       "VQXsourceConnect", "libVQXnoconnect.so"}),
                         [](const ::testing::TestParamInfo<MissingCase>& Info) { return Info.param.name; });

TEST_F(LoaderTest, CheckCallOfNullCallsNothing)
{
   CEEvqxDll Dll;
   Dll.loadVqxDll(CEE_STANDIN_LIBRARY);
   Dll.checkCall(nullptr);
   EXPECT_TRUE(transcript().empty());
}

TEST_F(LoaderTest, CheckCallDescribesThenDestroysOnceAndThrows)
{
   CEEvqxDll Dll;
   Dll.loadVqxDll(CEE_STANDIN_LIBRARY);
   void* Error = Dll.exception().createWithDescription(nullptr, "engine unreachable");
   try
   {
      Dll.checkCall(Error);
      ADD_FAILURE() << "no throw";
   }
   catch (COLerror& e)
   {
      EXPECT_STREQ(e.Description(), "engine unreachable");
      EXPECT_EQ(e.code(), 0x80000500u);
      EXPECT_EQ(e.line(), 0u);
   }
   std::vector<std::string> Lines = transcript();
   ASSERT_EQ(Lines.size(), 3u);
   EXPECT_EQ(Lines[1].rfind("VQXexceptionGetDescription ", 0), 0u) << Lines[1];
   EXPECT_EQ(Lines[2].rfind("VQXexceptionDestroy ", 0), 0u) << Lines[2];
   EXPECT_EQ(Lines[2].find("error"), std::string::npos) << Lines[2];
}

// Every wrapper of the table fails its own condition check, each on its own line.
TEST_F(LoaderTest, RefusedExceptionCallIsAFailedCondition)
{
   struct Case
   {
      const char* function;
      void (*call)(const CEEexceptionDll&, void*);
      unsigned line;
   };
   const Case Cases[] = {
      {"VQXexceptionCreate", [](const CEEexceptionDll& X, void*) { X.create(nullptr); }, 72},
      {"VQXexceptionCreateWithDescription",
       [](const CEEexceptionDll& X, void*) { X.createWithDescription(nullptr, "new"); }, 80},
      {"VQXexceptionCopy", [](const CEEexceptionDll& X, void* H) { X.copy(nullptr, H); }, 88},
      {"VQXexceptionDestroy", [](const CEEexceptionDll& X, void* H) { X.destroy(H); }, 95},
      {"VQXexceptionAddRef", [](const CEEexceptionDll& X, void* H) { X.addRef(H); }, 101},
      {"VQXexceptionRelease", [](const CEEexceptionDll& X, void* H) { X.release(H); }, 107},
      {"VQXexceptionGetDescription", [](const CEEexceptionDll& X, void* H) { X.description(H); }, 114},
      {"VQXexceptionSetDescription", [](const CEEexceptionDll& X, void* H) { X.setDescription(H, "new"); }, 121},
      {"VQXexceptionGetStubHandle", [](const CEEexceptionDll& X, void* H) { X.stubHandle(H); }, 128},
   };
   CEEvqxDll Dll;
   Dll.loadVqxDll(CEE_STANDIN_LIBRARY);
   const CEEexceptionDll& Exception = Dll.exception();
   // A valid handle, so that only the scripted failure refuses the call.
   void* Handle = Exception.createWithDescription(nullptr, "kept");
   for (const Case& C : Cases)
   {
      SCOPED_TRACE(C.function);
      setenv("VQX_STANDIN_FAIL", C.function, 1);
      try
      {
         C.call(Exception, Handle);
         ADD_FAILURE() << "no throw";
      }
      catch (COLerror& e)
      {
         EXPECT_STREQ(e.Description(), "Failed precondition: pResult == 0");
         EXPECT_EQ(e.line(), C.line);
         EXPECT_STREQ(e.file().c_str(), "CEEexceptionDll.cpp");
         EXPECT_EQ(e.code(), 0x80000100u);
      }
   }
   unsetenv("VQX_STANDIN_FAIL");
   Exception.destroy(Handle);
}

TEST_F(LoaderTest, LibraryErrorsBecomeErrorsWithTheLibraryText)
{
   CEEvqxDll Dll;
   Dll.loadVqxDll(CEE_STANDIN_LIBRARY);
   setenv("VQX_STANDIN_FAIL", "VQXsourceConnect", 1);
   const CEEsourceDll& Source = Dll.source();
   void* Handle = Source.create();
   Source.addRef(Handle);
   // connectNoThrow hands the error over; connect throws it.
   void* Error = Source.connectNoThrow(Handle, "localhost", 6123, "channel");
   ASSERT_NE(Error, nullptr);
   EXPECT_STREQ(Dll.exception().description(Error), "Simulated failure of VQXsourceConnect");
   Dll.exception().destroy(Error);
   try
   {
      Source.connect(Handle, "localhost", 6123, "channel");
      ADD_FAILURE() << "no throw";
   }
   catch (COLerror& e)
   {
      EXPECT_STREQ(e.Description(), "Simulated failure of VQXsourceConnect");
      EXPECT_EQ(e.code(), 0x80000500u);
   }
   Source.release(Handle);
   EXPECT_EQ(lineWith("VQXsourceRelease source#"), static_cast<int>(transcript().size()) - 1);
   EXPECT_NE(transcript().back().find("-> refs=0"), std::string::npos);
}

TEST_F(LoaderTest, DestroyingTheLoaderLeavesTheLibraryMapped)
{
   void* (*pGetEncoding)(const char**) = nullptr;
   {
      CEEvqxDll Dll;
      Dll.loadVqxDll(CEE_STANDIN_LIBRARY);
      Dll.bindProc(pGetEncoding, "VQXcharacterEncodingGetCharacterEncoding");
   }
   const char* Encoding = nullptr;
   EXPECT_EQ(pGetEncoding(&Encoding), nullptr);
   EXPECT_STREQ(Encoding, "UTF-8");
}

} // namespace
