#include "fil/FILutils.h"

#include "COL/COLerror.h"
#include "COL/COLstrerror.h"
#include "fil/FILfilePath.h"

#include <cerrno>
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
