#include "fil/FILutils.h"

#include "COL/COLassert.h"
#include "COL/COLenvironment.h"
#include "COL/COLerror.h"
#include "COL/COLostream.h"
#include "COL/COLsource.h"
#include "COL/COLstrerror.h"
#include "fil/FILbinaryFile.h"
#include "fil/FILdirEnumerator.h"
#include "fil/FILfilePath.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

void FILthrowSystemError(const COLstring& Text, int ErrorNumber)
{
   COLstring Description(Text);
   Description += " ";
   Description.append(COLstrerror(ErrorNumber));
   Description += ".";
   throw COLerror(Description, static_cast<unsigned>(ErrorNumber));
}

// ---- Separator edits --------------------------------------------------------------------

void FILaddPathSeparator(COLstring& path)
{
   unsigned Length = path.size();
   if (Length == 0 || path[Length - 1] != '/')
      path.append('/');
}

void FILremovePathSeparator(COLstring& path)
{
   unsigned Length = path.size();
   if (Length >= 2 && path[Length - 1] == '/')
      path.setSize(Length - 1);
}

void FILremoveLeadingPathSeparator(COLstring& path)
{
   if (path.size() != 0 && path[0u] == '/')
      path = COLstring(path, 1, COLstring::npos);
}

void FILcorrectPathSeparators(COLstring& path)
{
   unsigned Length = path.size();
   if (Length == 0)
      return;
   char* p = path.data();
   for (unsigned i = 0; i < Length; ++i)
   {
      if (p[i] == '\\')
         p[i] = '/';
   }
}

void FILconvertToPosixPath(COLstring&)
{
   // Paths are POSIX paths already on this platform.
}

// ---- Tests ------------------------------------------------------------------------------

bool FILfileExists(const COLstring& path) { return ::access(path.c_str(), F_OK) == 0; }

bool FILisDirectory(const COLstring& path)
{
   COLstring Copy(path);
   FILcorrectPathSeparators(Copy);
   FILremovePathSeparator(Copy);
   struct stat Info;
   if (::stat(Copy.c_str(), &Info) != 0)
   {
      int ErrorNumber = errno;
      FILthrowSystemError("Failed to resolve if '" + path + "' is a directory.", ErrorNumber);
   }
   return S_ISDIR(Info.st_mode);
}

bool FILisSymbolicLink(const COLstring& path)
{
   struct stat Info;
   if (::lstat(path.c_str(), &Info) != 0)
   {
      int ErrorNumber = errno;
      FILthrowSystemError("Failed to resolve if  " + path + " is a symbolic link.", ErrorNumber);
   }
   return S_ISLNK(Info.st_mode);
}

bool FILhasPermission(const COLstring& path, unsigned mode)
{
   if (!FILfileExists(path))
      throw COLerror("File `" + path + "' does not exist.", COL_ERROR_INDEX);
   return ::access(path.c_str(), static_cast<int>(mode)) == 0;
}

unsigned long long FILfileSize(const char* path)
{
   struct stat Info;
   if (::stat(path, &Info) != 0)
   {
      int ErrorNumber = errno;
      FILthrowSystemError("Could not get file size for file '" + COLstring(path) + "'.", ErrorNumber);
   }
   return static_cast<unsigned long long>(Info.st_size);
}

// ---- Permissions and the working directory ----------------------------------------------

void FILsetPermission(const COLstring& path, unsigned mode)
{
   if (::chmod(path.c_str(), static_cast<mode_t>(mode)) != 0)
   {
      int ErrorNumber = errno;
      FILthrowSystemError("Attempt to change permissions on '" + path + "' failed.", ErrorNumber);
   }
}

void FILgetCurrentWorkingDir(COLstring& directory)
{
   char Buffer[2048];
   if (::getcwd(Buffer, sizeof(Buffer)) == NULL)
      throw COLerror("Unable to get the current working directory", COL_ERROR_PRECONDITION);
   directory = Buffer;
   FILaddPathSeparator(directory);
}

COLstring FILcurrentWorkingDir()
{
   COLstring Directory;
   FILgetCurrentWorkingDir(Directory);
   return Directory;
}

void FILsetCurrentWorkingDir(const COLstring& path)
{
   if (::chdir(path.c_str()) != 0)
   {
      int ErrorNumber = errno;
      FILthrowSystemError("Attempt to change the working directory to '" + path + "' failed.", ErrorNumber);
   }
}

// ---- Directory creation -----------------------------------------------------------------

namespace
{

void FILmakeOneDir(const COLstring& path, int mode)
{
   if (::mkdir(path.c_str(), static_cast<mode_t>(mode)) != 0)
   {
      int ErrorNumber = errno;
      FILthrowSystemError("Attempt to make new directory '" + path + "' failed.", ErrorNumber);
   }
}

void FILsetOwner(const COLstring& path, const char* owner)
{
   long Limit = ::sysconf(_SC_GETPW_R_SIZE_MAX);
   size_t Size = Limit > 0 ? static_cast<size_t>(Limit) : 16384;
   struct passwd Entry;
   struct passwd* pResult = NULL;
   std::unique_ptr<char[]> Buffer;
   int Result;
   for (;;)
   {
      Buffer.reset(new char[Size]);
      Result = ::getpwnam_r(owner, &Entry, Buffer.get(), Size, &pResult);
      // Very long entries need a larger buffer; stop growing at a sane bound.
      if (Result != ERANGE || Size >= (1u << 20))
         break;
      Size *= 2;
   }
   if (Result != 0 || pResult == NULL)
      throw COLerror("Invalid owner username `" + COLstring(owner) + "', or other error from ::getpwnam().",
                     COL_ERROR_PRECONDITION);
   if (::chown(path.c_str(), pResult->pw_uid, pResult->pw_gid) == -1)
      throw COLerror("The chown failed trying to change ownership of path `" + path + "' to user `" +
                         COLstring(owner) + "'.",
                     COL_ERROR_RUNTIME);
}

bool FILisExistingDirectory(const COLstring& path)
{
   struct stat Info;
   return ::stat(path.c_str(), &Info) == 0 && S_ISDIR(Info.st_mode);
}

} // namespace

void FILmakeDir(const COLstring& path, const int mode, const char* owner)
{
   FILmakeOneDir(path, mode);
   if (owner != NULL)
      FILsetOwner(path, owner);
}

void FILmakeFullDir(const COLstring& path, const int mode, const char* owner)
{
   COLstring Copy(path);
   FILaddPathSeparator(Copy);
   FILfilePath Parsed;
   Parsed.setFileName(Copy.c_str());

   COLstring Prefix(Parsed.volume());
   FILaddPathSeparator(Prefix);
   unsigned Count = Parsed.countOfDir();
   for (unsigned i = 0; i < Count; ++i)
   {
      Prefix += Parsed.directory(i);
      if (FILfileExists(Prefix))
      {
         if (!FILisDirectory(Prefix))
            throw COLerror("Error creating directory for '" + path + "', '" + Prefix + " is a file, not a directory.",
                           COL_ERROR_PRECONDITION);
         Prefix.append('/');
         continue;
      }
      Prefix.append('/');
      try
      {
         FILmakeOneDir(Prefix, mode);
      }
      catch (COLerror&)
      {
         // Someone else made it between the test and mkdir: that is what we wanted.
         if (FILisExistingDirectory(Prefix))
            continue;
         throw;
      }
      // Only the mkdir race is tolerated above; an owner failure must reach the caller.
      if (owner != NULL)
         FILsetOwner(Prefix, owner);
   }
}

// ---- Path texts -------------------------------------------------------------------------

namespace
{

inline bool FILisSeparator(char c) { return c == '/' || c == '\\'; }

inline bool FILisLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

// Position just after the last separator (0 when there is none).
unsigned FILfileNameStart(const COLstring& path)
{
   const char* p = path.c_str();
   unsigned Start = 0;
   for (unsigned i = 0, n = path.size(); i < n; ++i)
   {
      if (FILisSeparator(p[i]))
         Start = i + 1;
   }
   return Start;
}

// Position of the last '.' at or after Start, npos when there is none.
unsigned FILlastDot(const COLstring& path, unsigned Start)
{
   const char* p = path.c_str();
   unsigned Dot = COLstring::npos;
   for (unsigned i = Start, n = path.size(); i < n; ++i)
   {
      if (p[i] == '.')
         Dot = i;
   }
   return Dot;
}

// Write positions of the open components: a fixed array for ordinary depths, growing on
// the heap only for deeper paths.
class FILcomponentStack
{
public:
   ~FILcomponentStack() { delete[] pHeap; }
   void push(unsigned Position)
   {
      if (Count == Capacity)
         grow();
      pItems[Count++] = Position;
   }
   void pop() { --Count; }
   unsigned count() const { return Count; }
   unsigned top() const { return pItems[Count - 1]; }
   unsigned belowTop() const { return pItems[Count - 2]; }
   void setBottom(unsigned Position) { pItems[0] = Position; }

private:
   void grow()
   {
      unsigned NewCapacity = Capacity * 2;
      unsigned* pNew = new unsigned[NewCapacity];
      for (unsigned i = 0; i < Count; ++i)
         pNew[i] = pItems[i];
      delete[] pHeap;
      pHeap = pNew;
      pItems = pNew;
      Capacity = NewCapacity;
   }

   unsigned Fixed[256];
   unsigned* pItems = Fixed;
   unsigned* pHeap = nullptr;
   unsigned Count = 0;
   unsigned Capacity = 256;
};

} // namespace

COLstring FILpathSimplify(const COLstring& path)
{
   const unsigned Length = path.size();
   if (Length == 0)
      return COLstring();
   const char* In = path.c_str();
   COLstring Result(Length, ' ');
   char* Out = Result.data();
   unsigned Write = 0;
   unsigned i = 0;
   char Separator = '/';

   if (In[0] == '/')
   {
      Out[Write++] = '/';
      i = 1;
   }
   else if (Length >= 2 && In[0] == '\\' && In[1] == '\\')
   {
      Out[Write++] = '\\';
      Out[Write++] = '\\';
      i = 2;
      Separator = '\\';
   }
   else if (Length >= 3 && FILisLetter(In[0]) && In[1] == ':' && In[2] == '\\')
   {
      Out[Write++] = In[0];
      Out[Write++] = ':';
      Out[Write++] = '\\';
      i = 3;
      Separator = '\\';
   }

   FILcomponentStack Stack;
   Stack.push(Write);
   int State = 0; // 0 component start, 1 ordinary, 2 ".", 3 ".."
   for (; i < Length; ++i)
   {
      const bool AtSeparator = FILisSeparator(In[i]);
      const char c = AtSeparator ? Separator : In[i];
      Out[Write++] = c;
      switch (State)
      {
      case 0:
         if (AtSeparator)
            --Write; // repeated separators collapse
         else
            State = c == '.' ? 2 : 1;
         break;
      case 1:
         if (AtSeparator)
         {
            Stack.push(Write);
            State = 0;
         }
         break;
      case 2:
         if (AtSeparator)
         {
            Write = Stack.top();
            State = 0;
         }
         else
            State = c == '.' ? 3 : 1;
         break;
      default:
         if (AtSeparator)
         {
            if (Stack.count() >= 2)
            {
               Stack.pop();
               Write = Stack.top();
            }
            else
            {
               // A '..' with nothing to fold stays; later '..'s must not fold it away, or
               // the result would name another place.
               Stack.setBottom(Write);
            }
            State = 0;
         }
         else
            State = 1;
         break;
      }
   }
   if (State == 2)
      Write = Stack.top();
   else if (State == 3 && Stack.count() >= 2)
      Write = Stack.belowTop();

   Result.setSize(Write);
   return Result;
}

bool FILpathIsAbsolute(const COLstring& path)
{
   const unsigned Length = path.size();
   const char* p = path.c_str();
   if (Length == 0)
      return false;
   if (p[0] == '/')
      return true;
   if (Length >= 3 && FILisLetter(p[0]) && p[1] == ':' && p[2] == '\\')
      return true;
   return Length >= 3 && p[0] == '\\' && p[1] == '\\';
}

COLstring FILpathAppend(const COLstring& base, const COLstring& relative)
{
   if (base.isEmpty())
      return FILpathSimplify(relative);
   COLstring Joined(base);
   FILaddPathSeparator(Joined);
   Joined.append(relative);
   return FILpathSimplify(Joined);
}

COLstring FILpathResolve(const COLstring& path, COLstring base)
{
   if (FILpathIsAbsolute(path))
      return FILpathSimplify(path);
   if (base.isEmpty())
      FILgetCurrentWorkingDir(base);
   return FILpathAppend(base, path);
}

COLstring FILpathExtractFullFileName(const COLstring& path)
{
   return COLstring(path, FILfileNameStart(path), COLstring::npos);
}

COLstring FILpathExtractDirectory(const COLstring& path)
{
   const unsigned Start = FILfileNameStart(path);
   if (Start == 0)
      return COLstring();
   return FILpathSimplify(COLstring(path, 0, Start));
}

COLstring FILpathExtractFullDirectory(const COLstring& path, COLstring base)
{
   return FILpathExtractDirectory(FILpathResolve(path, base));
}

COLstring FILpathExtractVolume(const COLstring& path, COLstring base)
{
   const COLstring Resolved = FILpathResolve(path, base);
   const unsigned Length = Resolved.size();
   const char* p = Resolved.c_str();
   if (Length < 3)
      return COLstring();
   if (FILisLetter(p[0]) && p[1] == ':' && p[2] == '\\')
      return COLstring(Resolved, 0, 3);
   if (p[0] == '\\' && p[1] == '\\')
   {
      // "\\server\share\" is the volume of a share path.
      int Found = 0;
      for (unsigned i = 2; i < Length; ++i)
      {
         if (p[i] == '\\' && ++Found == 2)
            return COLstring(Resolved, 0, i + 1);
      }
   }
   return COLstring();
}

COLstring FILpathLastExtension(const COLstring& path, bool withDot)
{
   const unsigned Dot = FILlastDot(path, FILfileNameStart(path));
   if (Dot == COLstring::npos)
      return COLstring();
   return COLstring(path, withDot ? Dot : Dot + 1, COLstring::npos);
}

COLstring FILpathExtractExtension(const COLstring& path, bool withDot) { return FILpathLastExtension(path, withDot); }

COLstring FILpathFileNameWithoutLastExtension(const COLstring& path)
{
   const unsigned Start = FILfileNameStart(path);
   const unsigned Dot = FILlastDot(path, Start);
   return COLstring(path, Start, Dot == COLstring::npos ? COLstring::npos : Dot - Start);
}

COLstring FILpathExtractFileName(const COLstring& path) { return FILpathFileNameWithoutLastExtension(path); }

void FILpathSplitFileNameAndAllExtensions(const COLstring& path, COLstring* name, COLstring* extensions)
{
   const unsigned Start = FILfileNameStart(path);
   const unsigned Dot = path.find('.', Start);
   if (name)
      *name = COLstring(path, Start, Dot == COLstring::npos ? COLstring::npos : Dot - Start);
   if (extensions)
      *extensions = Dot == COLstring::npos ? COLstring() : COLstring(path, Dot, COLstring::npos);
}

COLstring FILpathRemoveSeparator(const COLstring& path)
{
   unsigned Length = path.size();
   const char* p = path.c_str();
   while (Length > 0 && FILisSeparator(p[Length - 1]))
      --Length;
   return COLstring(path, 0, Length);
}

COLstring FILpathAddSeparator(const COLstring& path)
{
   COLstring Result = FILpathRemoveSeparator(path);
   Result.append('/');
   return Result;
}

COLstring FILpathResolveEnvironment(const COLstring& path)
{
   if (path.isEmpty())
      return COLstring();
   COLstring Previous(path);
   COLstring Text = FILexpand(path);
   // A variable that refers to itself never settles: stop after a fixed number of passes
   // and take the text as it stands.
   const int MaxPasses = 32;
   for (int Pass = 0; Pass < MaxPasses && !(Text == Previous); ++Pass)
   {
      Previous = Text;
      Text = COLexpandEnvironmentVariables(Text);
   }
   return FILpathResolve(Text, COLstring());
}

// ---- The running program's directories, temporary places and name expansion -------------

namespace
{

// Set once at start-up by the program; built before the global streams' users.
COLstring s_ExecutableFileDirectory __attribute__((init_priority(170)));

} // namespace

void FILgetModuleDirectory(COLstring& directory, const char*) { directory = "./"; }

void FILsetExecutableFileDirectory(const COLstring& programName)
{
   char Buffer[4096];
   ssize_t Length = ::readlink("/proc/self/exe", Buffer, sizeof(Buffer));
   COLstring Program;
   // A failure, an empty answer or a cut one leaves the given program name.
   if (Length > 0 && static_cast<size_t>(Length) < sizeof(Buffer))
      Program = COLstring(Buffer, static_cast<int>(Length));
   else
      Program = programName;
   FILfilePath Parsed;
   Parsed.setFileName(Program.c_str());
   COLstring Directory;
   Parsed.fullDirectory(Directory);
   s_ExecutableFileDirectory = Directory;
}

void FILgetExecutableFileDirectory(COLstring& directory)
{
   if (s_ExecutableFileDirectory.isEmpty())
      COL_THROW("Error: Must call FILsetExecutableFileDirectory under POSIX first", 719, COL_ERROR_PRECONDITION);
   directory = s_ExecutableFileDirectory;
}

COLstring FILconvertLocalToAbsoluteFileName(const COLstring& name)
{
   COLstring Result;
   FILgetExecutableFileDirectory(Result);
   FILaddPathSeparator(Result);
   Result.append(name);
   return Result;
}

void FILgetTempDirectory(COLstring& directory)
{
   directory = COLstring();
   if (const char* TempDir = std::getenv("TMPDIR"))
      directory = TempDir;
   if (const char* Home = std::getenv("HOME"))
   {
      directory = Home;
      FILaddPathSeparator(directory);
      directory += "tmp";
   }
   FILaddPathSeparator(directory);
   if (!FILfileExists(directory))
      FILmakeFullDir(directory, 0700, NULL);
}

COLstring FILgetTempFileName()
{
   // The name is claimed with an exclusive create, so no other process can plant a file
   // or link under it between now and the caller's open.
   COLstring Name(P_tmpdir);
   FILaddPathSeparator(Name);
   Name += "XXXXXX";
   int Descriptor = ::mkstemp(Name.data());
   if (Descriptor == -1)
   {
      int ErrorNumber = errno;
      FILthrowSystemError("Unable to create a temporary file name.", ErrorNumber);
   }
   ::close(Descriptor);
   return Name;
}

COLstring FILexpand(const COLstring& path)
{
   COLstring Text = COLexpandEnvironmentVariables(path);
   const unsigned Length = Text.size();
   const char* p = Text.c_str();
   if (Length >= 1 && p[0] == '~' && (Length == 1 || FILisSeparator(p[1])))
   {
      const char* Home = std::getenv("HOME");
      if (Home && *Home)
      {
         COLstring Result(Home);
         Result.append(COLstring(Text, 1, COLstring::npos));
         return Result;
      }
   }
   return Text;
}

namespace
{

// The indexed form of a file name: 'report(3).txt', 'notes(3)', '.profile(3)'.
class FILindexedName
{
public:
   explicit FILindexedName(const COLstring& name)
   {
      // Only the last component is split, and a leading '.' belongs to the name, so the
      // result stays in the same directory and keeps a hidden name hidden.
      const unsigned Start = FILfileNameStart(name);
      const unsigned Dot = FILlastDot(name, Start);
      if (Dot == COLstring::npos || Dot == Start)
         Base = name;
      else
      {
         Base = COLstring(name, 0, Dot);
         Extension = COLstring(name, Dot + 1, COLstring::npos);
         HasExtension = true;
      }
   }

   COLstring operator()(unsigned long long Index) const
   {
      COLstring Result(Base);
      Result += "(";
      {
         COLostream Stream(Result);
         Stream << Index;
      }
      Result += ")";
      if (HasExtension)
      {
         Result.append('.');
         Result.append(Extension);
      }
      return Result;
   }

private:
   COLstring Base;
   COLstring Extension;
   bool HasExtension = false;
};

} // namespace

void FILaddIndexToFileName(COLstring& name)
{
   if (!FILfileExists(name))
      return;
   const FILindexedName Indexed(name);
   // Probe low+1, low+2, low+4, ... ; a gap after an existing probe restarts the probing
   // above it, so runs of existing copies cost a logarithmic number of tests.
   unsigned long long Low = 0;
   for (;;)
   {
      unsigned long long Step = 1;
      while (FILfileExists(Indexed(Low + Step)))
         Step *= 2;
      if (Step == 1)
      {
         name = Indexed(Low + 1);
         return;
      }
      Low += Step / 2;
   }
}

void FILsplitPath(const COLstring&, COLstring&, COLstring&, COLstring&, COLstring&) { COL_PRE(1==0, 270); }

// ---- Removing, cleaning, copying and resizing by name ------------------------------------

namespace
{

// The directory text as a glob prefix: its own wildcard characters match only themselves.
COLstring FILglobEscape(const COLstring& directory)
{
   COLstring Escaped;
   const char* p = directory.c_str();
   for (unsigned i = 0, n = directory.size(); i < n; ++i)
   {
      if (p[i] == '*' || p[i] == '?' || p[i] == '[' || p[i] == '\\')
         Escaped.append('\\');
      Escaped.append(p[i]);
   }
   return Escaped;
}

// The path without its trailing '/'s names the link itself, not what it points to.
bool FILisLinkItself(const COLstring& path, COLstring& Link)
{
   unsigned Length = path.size();
   while (Length > 1 && path[Length - 1] == '/')
      --Length;
   Link = COLstring(path, 0, Length);
   struct stat Info;
   return ::lstat(Link.c_str(), &Info) == 0 && S_ISLNK(Info.st_mode);
}

bool FILnamesDirectory(const COLstring& path)
{
   FILfilePath Parsed;
   Parsed.setFileName(path.c_str());
   return Parsed.isDirectory();
}

bool FILsameFile(const char* a, const char* b)
{
   struct stat InfoA, InfoB;
   return ::stat(a, &InfoA) == 0 && ::stat(b, &InfoB) == 0 && InfoA.st_dev == InfoB.st_dev &&
          InfoA.st_ino == InfoB.st_ino;
}

} // namespace

void FILremove(const COLstring& path)
{
   if (::remove(path.c_str()) == -1)
   {
      int ErrorNumber = errno;
      FILthrowSystemError("Attempt to remove '" + path + "' failed.", ErrorNumber);
   }
}

void FILremoveDir(const COLstring& path)
{
   if (::rmdir(path.c_str()) == -1)
   {
      int ErrorNumber = errno;
      FILthrowSystemError("Attempt to remove directory '" + path + "' failed.", ErrorNumber);
   }
}

void FILremoveDir(const COLstring& directory, FILdirEnumerator& entries)
{
   COLstring Name;
   while (entries.getFile(Name))
   {
      COLstring Path(directory);
      Path.append(Name);
      if (entries.isDirectory() && !FILisSymbolicLink(Path))
         FILremoveFullDir(Path);
      else
         FILremove(Path); // a link goes, never what it points to
   }
}

void FILremoveFullDir(const COLstring& path)
{
   // A link given as the tree is removed as a link: the tree it points to is not ours.
   COLstring Link;
   if (FILisLinkItself(path, Link))
   {
      FILremove(Link);
      return;
   }
   COLstring Directory(path);
   FILaddPathSeparator(Directory);
   const COLstring Pattern = FILglobEscape(Directory);
   {
      FILdirEnumerator Entries(Pattern + "*", false, true);
      FILremoveDir(Directory, Entries);
   }
   {
      FILdirEnumerator Entries(Pattern + ".*", false, true);
      FILremoveDir(Directory, Entries);
   }
   FILremoveDir(path);
}

void FILcleanDir(const COLstring& directory, FILdirEnumerator& entries, COLostream& log)
{
   COLstring Name;
   while (entries.getFile(Name))
   {
      COLstring Path(directory);
      Path.append(Name);
      if (entries.isDirectory() && !FILisSymbolicLink(Path))
      {
         FILcleanFullDir(Path, log);
         continue;
      }
      try
      {
         FILremove(Path);
      }
      catch (const COLerror& Error)
      {
         log << "Failed to delete " << Name << " because of " << Error.Description() << newline;
      }
   }
}

void FILcleanFullDir(const COLstring& path, COLostream& log)
{
   COLstring Link;
   const bool IsLink = FILisLinkItself(path, Link);
   if (!IsLink)
   {
      COLstring Directory(path);
      FILaddPathSeparator(Directory);
      const COLstring Pattern = FILglobEscape(Directory);
      {
         FILdirEnumerator Entries(Pattern + "*", false, true);
         FILcleanDir(Directory, Entries, log);
      }
      {
         FILdirEnumerator Entries(Pattern + ".*", false, true);
         FILcleanDir(Directory, Entries, log);
      }
   }
   try
   {
      if (IsLink)
         FILremove(Link);
      else
         FILremoveDir(path);
   }
   catch (const COLerror& Error)
   {
      log << "Unable to delete " << path << " because of " << Error.Description() << newline;
   }
}

void FILcopy(const COLstring& source, const COLstring& destination, bool overwrite, COLsink* success,
             COLsink* warnings)
{
   const bool SourceIsDirectory = FILnamesDirectory(source);
   const bool DestinationIsDirectory = FILnamesDirectory(destination);
   if (!SourceIsDirectory)
   {
      if (!DestinationIsDirectory)
      {
         FILcopyFile(source.c_str(), destination.c_str(), overwrite);
         return;
      }
      FILmakeFullDir(destination, 0700, NULL);
      throw COLerror("Cannot copy because source, " + source + ", is a file where destination, " + destination +
                        ", is a directory.",
                     COL_ERROR_PRECONDITION);
   }
   if (!DestinationIsDirectory)
      throw COLerror("Cannot copy because source, " + source + ", is a directory where destination, " +
                        destination + ", is a file.",
                     COL_ERROR_PRECONDITION);
   if (success == NULL || warnings == NULL)
      throw COLerror("Copying the directory " + source + " needs a success and a warning sink.",
                     COL_ERROR_PRECONDITION);

   FILdirEnumerator Entries(FILglobEscape(source) + "*", false, true);
   FILmakeFullDir(destination, 0700, NULL);
   COLstring Name;
   while (Entries.getFile(Name))
   {
      const COLstring From = source + Name;
      const COLstring To = destination + Name;
      try
      {
         if (Entries.isDirectory())
            FILcopy(From + "/", To + "/", overwrite, success, warnings);
         else
            FILcopy(From, To, overwrite, success, warnings);
         COLostream Log(*success);
         Log << "File/Directory successfully copied: " << From << " -> " << To << '.' << newline << flush;
      }
      catch (const COLerror& Error)
      {
         COLostream Log(*warnings);
         Log << "WARNING! File/Directory " << From << " could not be coppied to " << To << " because " << newline
             << "   " << Error.Description() << newline << flush;
      }
   }
}

void FILcopyFile(const char* source, const char* destination, bool overwrite)
{
   if (FILfileExists(destination))
   {
      if (!overwrite)
         throw COLerror("Destination file `" + COLstring(destination) + "' exists, but Ovewrite is unset.",
                        COL_ERROR_PRECONDITION);
      // Opening the destination for writing would empty the source before it is read.
      if (FILsameFile(source, destination))
         throw COLerror("Cannot copy '" + COLstring(source) + "' onto itself.", COL_ERROR_PRECONDITION);
   }
   FILbinaryFile From(FILbinaryFile::FILtypeBuffered);
   From.open(source, FILbinaryFile::FILmodeRead);
   FILbinaryFile To(FILbinaryFile::FILtypeBuffered);
   To.open(destination, FILbinaryFile::FILmodeCreate);
   From.setNext(&To);
   From.writeAll(COLsource::COL_SOURCE_DEFAULT_CHUNK_SIZE);
   // Closed here, not by the destructor, so that a failing close is reported.
   To.close();
}

void FILrenameFile(const char* from, const char* to)
{
   if (::rename(from, to) != 0)
   {
      int ErrorNumber = errno;
      FILthrowSystemError("Attempt to rename '" + COLstring(from) + "' to '" + COLstring(to) + "' failed.",
                          ErrorNumber);
   }
}

void FILchangeFileSize(const COLstring& path, unsigned long long size)
{
   if (::truncate(path.c_str(), static_cast<off_t>(size)) == -1)
   {
      int ErrorNumber = errno;
      FILthrowSystemError("Attempt to truncate " + path + " failed.", ErrorNumber);
   }
}
