// End-to-end tests: run the built program on small files and compare its whole standard
// output, standard error and exit status.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace
{
struct Result
{
   std::string out;
   std::string err;
   int status;
};

std::string readFile(const std::string& path)
{
   std::ifstream in(path, std::ios::binary);
   std::ostringstream text;
   text << in.rdbuf();
   return text.str();
}

void writeFile(const std::string& path, const std::string& contents)
{
   std::ofstream out(path, std::ios::binary);
   out << contents;
}

// How the child's standard output is set up.
enum class Output
{
   File,       // a file that the test reads afterwards
   DeviceFull, // /dev/full: every write fails with ENOSPC
   ClosedPipe  // a pipe whose reading end is closed: every write fails with EPIPE
};

class FilediffProgram : public ::testing::Test
{
protected:
   void SetUp() override
   {
      std::string pattern = (std::filesystem::temp_directory_path() / "filediffXXXXXX").string();
      ASSERT_NE(nullptr, ::mkdtemp(pattern.data()));
      Dir = pattern;
   }
   void TearDown() override { std::filesystem::remove_all(Dir); }

   std::string path(const std::string& name) const { return Dir + "/" + name; }
   void write(const std::string& name, const std::string& contents) const { writeFile(path(name), contents); }

   // Runs the program in the temporary directory as "filediff" with the given arguments;
   // threads, when not 0, is the number of threads that it may use.
   Result run(const std::vector<std::string>& args, Output output = Output::File,
              rlim_t addressSpaceLimit = 0, int threads = 0) const
   {
      const std::string outPath = path(".out");
      const std::string errPath = path(".err");
      int pipeEnds[2] = {-1, -1};
      if (output == Output::ClosedPipe)
      {
         if (::pipe(pipeEnds) != 0)
            ADD_FAILURE() << "pipe";
         ::close(pipeEnds[0]);
      }
      const pid_t child = ::fork();
      if (child == 0)
      {
         if (::chdir(Dir.c_str()) != 0)
            ::_exit(120);
         int out = -1;
         if (output == Output::File)
            out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
         else if (output == Output::DeviceFull)
            out = ::open("/dev/full", O_WRONLY);
         else
            out = pipeEnds[1];
         const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
         if (out < 0 || err < 0 || ::dup2(out, 1) < 0 || ::dup2(err, 2) < 0)
            ::_exit(121);
         if (threads != 0)
            ::setenv("OMP_NUM_THREADS", std::to_string(threads).c_str(), 1);
         if (addressSpaceLimit != 0)
         {
            const struct rlimit limit = {addressSpaceLimit, addressSpaceLimit};
            ::setrlimit(RLIMIT_AS, &limit);
         }
         std::vector<char*> argv;
         argv.push_back(const_cast<char*>("filediff"));
         for (const std::string& arg : args)
            argv.push_back(const_cast<char*>(arg.c_str()));
         argv.push_back(nullptr);
         ::execv(FILEDIFF_PROGRAM, argv.data());
         ::_exit(122);
      }
      if (output == Output::ClosedPipe)
         ::close(pipeEnds[1]);
      int status = 0;
      ::waitpid(child, &status, 0);
      Result result;
      result.out = output == Output::File ? readFile(outPath) : "";
      result.err = readFile(errPath);
      result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 1000 + WTERMSIG(status);
      return result;
   }

   std::string Dir;
};

const char* const VersionBlock = "DIFF 1.0.1\n"
                                 "Source Tag      : Ostrel_5_0_6\n"
                                 "Source DateTime : n/a\n"
                                 "Build ID        : solaris/2011-07-14_10-14.build_Ostrel_5_0_6\n"
                                 "\n"
                                 "Needs two arguments: the two files to compare.\n";

const char* const Different = "<span id='summary'>Binary diff: There are differences.</span>\n";
const char* const Same = "<span id='summary'>Binary diff: There are no differences.</span>\n";

// Reports kept as fixture files: 1.txt against 2.txt gives expected.html.
TEST_F(FilediffProgram, ReportsOfFixtureFiles)
{
   const char* const cases[] = {
      "change-then-adds", // unchanged, changed, two added rows; legend 2, 0, 1
      "char-items",       // changed lines with 1, 2, 3 and 4 character items, entities, CR
      "runs",             // removed and added runs; a one-for-one change split by the shift
      "uneven-item",      // 2 removed against 1 added: a changed row and a removed row
      "last-line-open",   // a last line without line feed is compared and shown
      "empty-vs-newline", // the empty text against one empty line
      "whitespace-only",  // white space at the ends and in inner runs only: no differences
   };
   for (const char* name : cases)
   {
      const std::string fixture = std::string(FILEDIFF_FIXTURES) + "/" + name;
      const Result result = run({fixture + "/1.txt", fixture + "/2.txt"});
      EXPECT_EQ(readFile(fixture + "/expected.html"), result.out) << name;
      EXPECT_EQ("", result.err) << name;
      EXPECT_EQ(0, result.status) << name;
   }
}

// The sample pair that the README runs.
TEST_F(FilediffProgram, SampleFilesOfTheReadme)
{
   const std::string sample = std::string(FILEDIFF_FIXTURES) + "/../../sample";
   const Result result = run({sample + "/old.txt", sample + "/new.txt"});
   EXPECT_NE(std::string::npos, result.out.find("apples &amp; p<span class='highlight'>ear</span>s"));
   EXPECT_NE(std::string::npos, result.out.find("<td class='de'>eggs</td>"));
   EXPECT_NE(std::string::npos, result.out.find("<td class='in'>coffee &lt;strong&gt;</td>"));
   EXPECT_NE(std::string::npos,
             result.out.find("Lines added: 2</td><td class='de'>Lines deleted: 1</td><td class='ch'>Lines changed: 2"));
   EXPECT_EQ("", result.err);
   EXPECT_EQ(0, result.status);
}

TEST_F(FilediffProgram, EqualTextsAndBinaryVerdicts)
{
   struct Case
   {
      std::string data1;
      std::string data2;
      std::string out;
   };
   std::vector<Case> cases = {
      {"a\nb\n", "a\nb\n", "There are no differences."},
      {"", "", "There are no differences."},
      {"a\n", "a", "There are no differences."},
      // One file that is not text is enough for the verdict.
      {"text\n", std::string(1, '\0'), Different},
      {std::string("a\0b", 3), std::string("a\0b", 3), Same},
      // Bytes after a NUL count too.
      {std::string("a\0b", 3), std::string("a\0c", 3), Different},
      {"caf\xc3\xa9\n", "caf\xc3\xa9\n", Same},
      {"cafe\n", "caf\xc3\xa9\n", Different},
      {"\x7f", "\x7f", Same},
      {"\x1b[0m\n", "x\n", Different},
      // Tab, vertical tab, form feed and carriage return are text.
      {"\t\v\f\r\n", "\t\v\f\r\n", "There are no differences."},
   };
   // The bytes at the edges of the text ranges, and the two that are negative as signed
   // chars, each checked at the first, a middle and the last byte of a 64-byte block, at
   // the first byte of the next, and in the tail after the last block.
   const struct
   {
      char byte;
      bool text;
   } edges[] = {{8, false},  {9, true},    {13, true},    {14, false},     {31, false},
                {32, true},  {126, true},  {127, false},  {'\x80', false}, {'\xff', false}};
   for (const auto& edge : edges)
      for (const std::size_t at : {0, 30, 63, 64, 140})
      {
         std::string data(150, 'x');
         data[100] = '\n';
         data[at] = edge.byte;
         data += '\n';
         cases.push_back({data, data, edge.text ? "There are no differences." : Same});
      }
   for (const Case& c : cases)
   {
      write("1", c.data1);
      write("2", c.data2);
      const Result result = run({"1", "2"});
      EXPECT_EQ(c.out, result.out) << ::testing::PrintToString(c.data1) << " | "
                                   << ::testing::PrintToString(c.data2);
      EXPECT_EQ("", result.err);
      EXPECT_EQ(0, result.status);
   }
}

TEST_F(FilediffProgram, CommandLine)
{
   write("a", "x\n");
   write("b", "y\n");
   struct Case
   {
      std::vector<std::string> args;
      std::string out;
      int status;
   };
   const std::string noDifferences = "There are no differences.";
   const Case cases[] = {
      {{}, VersionBlock, 1},
      {{"a"}, VersionBlock, 1},
      // Further names are ignored.
      {{"a", "a", "missing"}, noDifferences, 0},
      // Missing files: only the first is named, and the status stays 0.
      {{"missing1", "a"}, "File missing1 does not exist.", 0},
      {{"a", "missing2"}, "File missing2 does not exist.", 0},
      {{"missing1", "missing2"}, "File missing1 does not exist.", 0},
      // Dashes alone are file names; a flag after the first name is a name.
      {{"-", "a"}, "File - does not exist.", 0},
      {{"--", "a"}, "File -- does not exist.", 0},
      {{"a", "-x"}, "File -x does not exist.", 0},
      // The program declares no flag: every flag is unknown, a help word shows the usage.
      {{"-x", "a", "b"}, "Unknown flag x encountered.\n\nUsage:\nfilediff\nKnown flags:\n", 1},
      {{"--help", "a", "b"}, "\nUsage:\nfilediff\nKnown flags:\n", 1},
      {{"-?"}, "\nUsage:\nfilediff\nKnown flags:\n", 1},
      {{"--kissbook", "a", "b"},
       "Unknown flag kissbook encountered.\n<table>\n<tr><th>Flag</th><th>Operation</th></tr>\n</table>\n", 1},
   };
   for (const Case& c : cases)
   {
      const Result result = run(c.args);
      std::string line;
      for (const std::string& arg : c.args)
         line += arg + " ";
      EXPECT_EQ(c.out, result.out) << line;
      EXPECT_EQ("", result.err) << line;
      EXPECT_EQ(c.status, result.status) << line;
   }
}

// A directory, a FIFO, a socket and a file too large for a string are refused before
// anything is read; a device is opened and measured like a file.
TEST_F(FilediffProgram, InputsOtherThanSmallRegularFiles)
{
   write("a", "x\n");
   std::filesystem::create_directory(path("dir"));
   ASSERT_EQ(0, ::mkfifo(path("fifo").c_str(), 0600));
   const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
   ASSERT_GE(sock, 0);
   struct sockaddr_un address = {};
   address.sun_family = AF_UNIX;
   ASSERT_LT(path("sock").size(), sizeof(address.sun_path));
   std::strcpy(address.sun_path, path("sock").c_str());
   ASSERT_EQ(0, ::bind(sock, reinterpret_cast<const struct sockaddr*>(&address), sizeof(address)));
   ::close(sock); // the socket file stays
   // A terminal opens, but cannot be measured by seeking.
   const int terminal = ::posix_openpt(O_RDWR | O_NOCTTY);
   ASSERT_GE(terminal, 0);
   ASSERT_EQ(0, ::grantpt(terminal));
   ASSERT_EQ(0, ::unlockpt(terminal));
   const std::string tty = ::ptsname(terminal);
   // Sparse: one byte past the largest file that a string can hold.
   const int big = ::open(path("big").c_str(), O_WRONLY | O_CREAT, 0600);
   ASSERT_GE(big, 0);
   ASSERT_EQ(0, ::ftruncate(big, 0x7FFFFFFF));
   ::close(big);
   const std::string added =
      "<table class='diffTable' id='sideBySide' border='0' cellpadding='0' cellspacing='0' width='100%'>\n"
      "<tr id='diff_header_row'></tr><tr><td class='ln'> </td><td class='di'> </td>"
      "<td class='ln'>1</td><td class='in'>x</td></tr></table>\n"
      "<table class='diffTable' id='condensed' border='0' cellpadding='0' cellspacing='0' width='80%'>"
      "<tr id='diff_header_row'></tr><tr><td class='ln'> </td><td class='ln'>1</td><td class='in'>x</td></tr>\n"
      "</table>\n"
      "<table class='legendTable'><tr><td class='in'>Lines added: 1</td><td class='de'>Lines deleted: 0</td>"
      "<td class='ch'>Lines changed: 0</td></tr></table><span id='toggleButton'/>\n";
   const std::string deleted =
      "<table class='diffTable' id='sideBySide' border='0' cellpadding='0' cellspacing='0' width='100%'>\n"
      "<tr id='diff_header_row'></tr><tr><td class='ln'>1</td><td class='de'>x</td>"
      "<td class='ln'> </td><td class='di'> </td></tr></table>\n"
      "<table class='diffTable' id='condensed' border='0' cellpadding='0' cellspacing='0' width='80%'>"
      "<tr id='diff_header_row'></tr><tr><td class='ln'>1</td><td class='ln'> </td><td class='de'>x</td></tr>\n"
      "</table>\n"
      "<table class='legendTable'><tr><td class='in'>Lines added: 0</td><td class='de'>Lines deleted: 1</td>"
      "<td class='ch'>Lines changed: 0</td></tr></table><span id='toggleButton'/>\n";
   struct Case
   {
      std::vector<std::string> args;
      std::string out;
      std::string err;
      int status;
   };
   const Case cases[] = {
      {{"dir", "a"}, "", "Open file 'dir' failed. Is a directory.\n", 1},
      {{"a", "dir"}, "", "Open file 'dir' failed. Is a directory.\n", 1},
      {{"fifo", "a"}, "", "Open file 'fifo' failed. Illegal seek.\n", 1},
      {{"sock", "a"}, "", "Open file 'sock' failed. Illegal seek.\n", 1},
      {{"big", "a"}, "", "Open file 'big' failed. Value too large for defined data type.\n", 1},
      {{"a", "big"}, "", "Open file 'big' failed. Value too large for defined data type.\n", 1},
      // /dev/null is the empty side: the whole other file is added or deleted.
      {{"/dev/null", "a"}, added, "", 0},
      {{"a", "/dev/null"}, deleted, "", 0},
      {{"/dev/null", "/dev/null"}, "There are no differences.", "", 0},
      // Any device is measured by seeking to its end, not known by its name.
      {{"/dev/zero", "/dev/null"}, "There are no differences.", "", 0},
      {{tty, "a"}, "", "ftell failed on '" + tty + "'. Illegal seek.\n", 1},
   };
   for (const Case& c : cases)
   {
      const Result result = run(c.args);
      const std::string line = c.args[0] + " " + c.args[1];
      EXPECT_EQ(c.out, result.out) << line;
      EXPECT_EQ(c.err, result.err) << line;
      EXPECT_EQ(c.status, result.status) << line;
   }
   ::close(terminal);
}

TEST_F(FilediffProgram, LostOutputIsAFailure)
{
   write("a", "x\n");
   write("b", "y\n");
   // The report itself, and the short texts that stay in the stdio buffer until the end.
   const std::vector<std::vector<std::string>> argLists = {{"a", "b"}, {"a", "a"}, {"missing", "a"}};
   for (const std::vector<std::string>& args : argLists)
   {
      const Result full = run(args, Output::DeviceFull);
      EXPECT_EQ("Write to standard output failed. No space left on device.\n", full.err) << args[1];
      EXPECT_EQ(1, full.status) << args[1];
      const Result pipe = run(args, Output::ClosedPipe);
      EXPECT_EQ("Write to standard output failed. Broken pipe.\n", pipe.err) << args[1];
      EXPECT_EQ(1, pipe.status) << args[1];
   }
}

// GCC names the sanitizers with macros, clang through __has_feature.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define FILEDIFF_SANITIZER_SHADOW 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define FILEDIFF_SANITIZER_SHADOW 1
#endif
#endif

TEST_F(FilediffProgram, ExhaustedMemoryIsAnUnhandledException)
{
#if defined(FILEDIFF_SANITIZER_SHADOW)
   GTEST_SKIP() << "the sanitizer's shadow memory needs more address space than the limit leaves";
#else
   // Growing the string for a 200 MB file fails under a 100 MB address-space limit.
   const int big = ::open(path("big").c_str(), O_WRONLY | O_CREAT, 0600);
   ASSERT_GE(big, 0);
   ASSERT_EQ(0, ::ftruncate(big, 200 * 1024 * 1024));
   ::close(big);
   const Result result = run({"big", "big"}, Output::File, 100 * 1024 * 1024);
   EXPECT_EQ("", result.out);
   EXPECT_EQ("Unhandled Exception\n", result.err);
   EXPECT_EQ(1, result.status);
#endif
}

std::string numberedLines(int count, int changedLine)
{
   std::string text;
   for (int n = 1; n <= count; ++n)
      text += (n == changedLine ? "CHANGED " : "line ") + std::to_string(n) + "\n";
   return text;
}

TEST_F(FilediffProgram, MoreThan2000LinesShowOnlyDifferingRows)
{
   // 2001 lines in text 1: the notice, and unchanged rows left out.
   write("1", numberedLines(2001, 0));
   write("2", numberedLines(2001, 1000));
   Result result = run({"1", "2"});
   EXPECT_EQ("Due to the size of the file, only differing lines will be shown.<br/>"
             "<table class='diffTable' id='sideBySide' border='0' cellpadding='0' cellspacing='0' width='100%'>\n"
             "<tr id='diff_header_row'></tr>"
             "<tr><td class='ln'>1000</td><td class='ch'><span class='highlight'>line</span> 1000</td>"
             "<td class='ln'>1000</td><td class='ch'><span class='highlight'>CHANGED</span> 1000</td></tr>"
             "</table>\n"
             "<table class='diffTable' id='condensed' border='0' cellpadding='0' cellspacing='0' width='80%'>"
             "<tr id='diff_header_row'></tr>"
             "<tr><td class='ln'>1000</td><td class='ln'> </td><td class='de'>line 1000</td></tr>\n"
             "<tr><td class='ln'> </td><td class='ln'>1000</td><td class='in'>CHANGED 1000</td></tr>\n"
             "</table>\n"
             "<table class='legendTable'><tr><td class='in'>Lines added: 0</td><td class='de'>Lines deleted: 0</td>"
             "<td class='ch'>Lines changed: 1</td></tr></table><span id='toggleButton'/>\n",
             result.out);
   EXPECT_EQ(0, result.status);

   // Only text 1 counts: a short text 2 does not bring the unchanged rows back.
   write("2", "line 1\n");
   result = run({"1", "2"});
   EXPECT_EQ(0u, result.out.find("Due to the size of the file"));
   EXPECT_EQ(std::string::npos, result.out.find("<tr class='uc'>"));
   EXPECT_NE(std::string::npos, result.out.find("Lines deleted: 2000<"));

   // Exactly 2000 lines in text 1: every row, no notice, also when text 2 is longer.
   write("1", numberedLines(2000, 0));
   write("2", numberedLines(2500, 1000));
   result = run({"1", "2"});
   EXPECT_EQ(0u, result.out.find("<table class='diffTable' id='sideBySide'"));
   size_t unchanged = 0;
   for (size_t at = result.out.find("<tr class='uc'>"); at != std::string::npos;
        at = result.out.find("<tr class='uc'>", at + 1))
      ++unchanged;
   EXPECT_EQ(1999u, unchanged);
   EXPECT_NE(std::string::npos, result.out.find("Lines added: 500</td><td class='de'>Lines deleted: 0</td>"
                                                "<td class='ch'>Lines changed: 1</td>"));
   EXPECT_EQ(0, result.status);
}
// Inputs large enough for the comparison to split its work across threads: the report
// must not depend on how many there are.
TEST_F(FilediffProgram, SameReportWithOneThreadAndWithMany)
{
   std::mt19937 random(31);
   const char* const words[] = {"alpha", "beta", "gamma", "delta", "if", "else", "return", "value", "(", ");"};
   std::string text1;
   std::string text2;
   for (int n = 0; n < 20000; ++n)
   {
      std::string line;
      for (int w = 1 + static_cast<int>(random() % 6); w > 0; --w)
         line += std::string(words[random() % 10]) + " ";
      text1 += line + "\n";
      const unsigned change = random() % 10;
      if (change == 0)
         text2 += line + words[random() % 10] + "\n";
      else if (change == 1)
         text2 += "new " + line + "\n" + line + "\n";
      else if (change != 2)
         text2 += line + "\n";
   }
   write("1", text1);
   write("2", text2);
   // One long line over two letters with every tenth letter flipped.
   std::string line1;
   std::string line2;
   for (int n = 0; n < 40000; ++n)
   {
      const char c = random() % 2 ? 'a' : 'b';
      line1 += c;
      line2 += random() % 10 == 0 ? static_cast<char>('a' + 'b' - c) : c;
   }
   write("3", line1);
   write("4", line2);
   for (const std::vector<std::string>& args : {std::vector<std::string>{"1", "2"}, std::vector<std::string>{"3", "4"}})
   {
      const Result one = run(args, Output::File, 0, 1);
      ASSERT_EQ(0, one.status) << one.err;
      for (int threads : {2, 3})
      {
         const Result many = run(args, Output::File, 0, threads);
         EXPECT_EQ(0, many.status) << many.err;
         EXPECT_TRUE(one.out == many.out) << args[0] << " " << args[1] << " on " << threads << " threads";
      }
   }
}
} // namespace
