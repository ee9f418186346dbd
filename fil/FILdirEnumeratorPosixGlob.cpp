#include "fil/FILdirEnumerator.h"

#include "COL/COLassert.h"
#include "COL/COLdateTime.h"
#include "COL/COLerror.h"
#include "COL/COLstrerror.h"

#include <cerrno>
#include <cstring>
#include <glob.h>
#include <sys/stat.h>

class FILdirEnumeratorPrivate
{
public:
   FILdirEnumeratorPrivate(bool directoriesOnly, bool sorted) : DirectoriesOnly(directoriesOnly), Sorted(sorted)
   {
      std::memset(&GlobResult, 0, sizeof(GlobResult));
      std::memset(&FileInfo, 0, sizeof(FileInfo));
   }
   ~FILdirEnumeratorPrivate() { globfree(&GlobResult); }

   COLdateTime CreationTime;
   COLdateTime LastWriteTime;
   glob_t GlobResult;
   unsigned Index = 0;
   bool DirectoriesOnly;
   bool Sorted;
   struct stat FileInfo;
};

namespace
{

// A time the calendar cannot hold (a crafted 64-bit one) is marked invalid instead of
// making getFile throw.
void FILsetTime(COLdateTime& Time, time_t Value)
{
   try
   {
      Time = static_cast<long>(Value);
   }
   catch (const COLerror&)
   {
      Time.setStatus(COLdateTime::invalid);
   }
}

} // namespace

FILdirEnumerator::FILdirEnumerator(const COLstring& pattern, bool directoriesOnly, bool sorted)
   : pMember(new FILdirEnumeratorPrivate(directoriesOnly, sorted))
{
   int Flags = GLOB_ERR;
   if (!sorted)
      Flags |= GLOB_NOSORT;
   errno = 0;
   int Result = glob(pattern.c_str(), Flags, NULL, &pMember->GlobResult);
   int ErrorNumber = errno;
   if (Result != 0 && Result != GLOB_NOMATCH && Result != GLOB_ABORTED)
   {
      delete pMember;
      pMember = nullptr;
      COLstring Description("glob on ");
      Description.append(pattern);
      Description += " failed. ";
      Description.append(COLstrerror(ErrorNumber));
      Description += ".";
      COL_THROW(Description, 85, static_cast<unsigned>(ErrorNumber));
   }
   moveToFirst();
}

FILdirEnumerator::~FILdirEnumerator() { delete pMember; }

void FILdirEnumerator::moveToFirst() { pMember->Index = 0; }

bool FILdirEnumerator::getFile(COLstring& name)
{
   FILdirEnumeratorPrivate& Member = *pMember;
   const size_t Count = Member.GlobResult.gl_pathc;
   while (Member.Index < Count)
   {
      const char* Path = Member.GlobResult.gl_pathv[Member.Index++];
      const char* Slash = std::strrchr(Path, '/');
      const char* Name = Slash ? Slash + 1 : Path;
      // Checked before anything is stored, so a list ending in ".." leaves name alone.
      if (std::strcmp(Name, ".") == 0 || std::strcmp(Name, "..") == 0)
         continue;
      struct stat Info;
      // A link whose target is missing is still an entry (the tree functions must be able
      // to remove it); only a path that is gone since the list was taken is passed over.
      if (::stat(Path, &Info) != 0 && (::lstat(Path, &Info) != 0 || !S_ISLNK(Info.st_mode)))
         continue;
      if (Member.DirectoriesOnly && !S_ISDIR(Info.st_mode))
         continue;
      Member.FileInfo = Info;
      FILsetTime(Member.LastWriteTime, Info.st_mtime);
      FILsetTime(Member.CreationTime, Info.st_ctime);
      name = Name;
      return true;
   }
   return false;
}

bool FILdirEnumerator::isDirectory() const { return S_ISDIR(pMember->FileInfo.st_mode); }

bool FILdirEnumerator::isReadOnly() const
{
   const mode_t Mode = pMember->FileInfo.st_mode;
   return (Mode & 0200) == 0 && (Mode & 0400) != 0;
}

bool FILdirEnumerator::isHidden() const { return false; }

const COLdateTime& FILdirEnumerator::creationTime() const { return pMember->CreationTime; }

const COLdateTime& FILdirEnumerator::lastWriteTime() const { return pMember->LastWriteTime; }

unsigned long long FILdirEnumerator::fileSize() const
{
   return static_cast<unsigned long long>(pMember->FileInfo.st_size);
}
