#include "fil/FILfilePath.h"

#include "COL/COLerror.h"
#include "COL/COLostream.h"
#include "COL/COLsimpleBuffer.h"
#include "COL/COLvector.h"
#include "fil/FILutils.h"

#include <cstring>

namespace
{
// The file name before the first parse; never written through.
char FILemptyText[1] = { '\0' };
} // namespace

class FILfilePathPrivate
{
public:
   FILfilePathPrivate()
      : FileNameBuffer(0), pScan(FILemptyText), pVolume(FILemptyText), pFileName(FILemptyText),
        pExtension(FILemptyText), pRelativeDir(NULL), pCurrentDirExtractor(NULL)
   {
   }
   ~FILfilePathPrivate()
   {
      delete pRelativeDir;
      delete pCurrentDirExtractor;
   }

   void scanFileName(const char* name);
   void checkForBadStuff();
   void findVolume();
   void findDirs();
   void findFileAndExtension();
   void constructDirectory();
   void setCurrentDirectory(const char* directory);
   // Leaves an empty parse after a failure, so no pointer refers to a stale buffer.
   void reset();

   char* text() { return reinterpret_cast<char*>(FileNameBuffer.data()); }

   COLsimpleBuffer FileNameBuffer;
   COLstring DirectoryCache;
   COLstring ExtensionOverride;
   COLvector<const char*> Directories;
   char* pScan;
   const char* pVolume;
   char* pFileName;
   const char* pExtension;
   FILfilePath* pRelativeDir;
   FILfilePath* pCurrentDirExtractor;
};

void FILfilePathPrivate::reset()
{
   FileNameBuffer = "";
   Directories.clear();
   DirectoryCache.clear();
   pScan = text();
   pVolume = FILemptyText;
   pFileName = text();
   pExtension = FILemptyText;
}

void FILfilePathPrivate::scanFileName(const char* name)
{
   if (name == NULL)
      name = "";
   try
   {
      COLstring Text(name);
      FILcorrectPathSeparators(Text);
      FileNameBuffer = Text.c_str();
      checkForBadStuff();
      findVolume();
      findDirs();
      DirectoryCache.clear();
      findFileAndExtension();
   }
   catch (COLerror& Error)
   {
      reset();
      COLstring Description(Error.Description());
      Description += " '";
      Description += name;
      Description += "'";
      throw COLerror(Description, COL_ERROR_PRECONDITION);
   }
}

void FILfilePathPrivate::checkForBadStuff() { pScan = text(); }

void FILfilePathPrivate::findVolume()
{
   pVolume = FILemptyText;
   if (*pScan == '/')
      return;
   if (pCurrentDirExtractor == NULL)
      setCurrentDirectory(NULL);
   COLstring Full(pCurrentDirExtractor->directory());
   Full += pScan;
   FileNameBuffer = Full.c_str();
   pScan = text();
}

void FILfilePathPrivate::findDirs()
{
   Directories.clear();
   for (char* p = pScan; *p != '\0'; ++p)
   {
      if (*p == '/')
      {
         *p = '\0';
         Directories.push_back(p + 1);
      }
   }
   // The text begins with '/', so there is at least the file part.
   pScan = const_cast<char*>(Directories.back());
   Directories.pop_back();

   // Fold "", "." and "..", keeping the survivors in place.
   int Kept = 0;
   int Count = Directories.size();
   for (int i = 0; i < Count; ++i)
   {
      const char* Entry = Directories[i];
      if (Entry[0] == '\0' || std::strcmp(Entry, ".") == 0)
         continue;
      if (std::strcmp(Entry, "..") == 0)
      {
         if (Kept == 0)
            throw COLerror("Unable to resolve", COL_ERROR_PRECONDITION);
         --Kept;
         continue;
      }
      Directories[Kept++] = Entry;
   }
   while (Directories.size() > Kept)
      Directories.pop_back();
}

void FILfilePathPrivate::findFileAndExtension()
{
   pFileName = pScan;
   pExtension = FILemptyText;
   // A leading dot never starts an extension; ".." is a name, not "." with an empty extension.
   if (*pScan == '\0' || std::strcmp(pScan, "..") == 0)
      return;
   char* pDot = std::strrchr(pScan + 1, '.');
   if (pDot != NULL)
   {
      *pDot = '\0';
      pExtension = pDot + 1;
   }
}

void FILfilePathPrivate::constructDirectory()
{
   DirectoryCache = "/";
   int Count = Directories.size();
   for (int i = 0; i < Count; ++i)
   {
      DirectoryCache += Directories[i];
      DirectoryCache.append('/');
   }
}

void FILfilePathPrivate::setCurrentDirectory(const char* directory)
{
   COLstring Text;
   if (directory != NULL)
   {
      Text = directory;
      FILaddPathSeparator(Text);
      FILcorrectPathSeparators(Text);
   }
   else
   {
      FILgetCurrentWorkingDir(Text);
   }
   if (pCurrentDirExtractor == NULL)
      pCurrentDirExtractor = new FILfilePath;
   try
   {
      pCurrentDirExtractor->setFileName(Text.c_str());
   }
   catch (...)
   {
      // Without a valid base, the next relative name tries again.
      delete pCurrentDirExtractor;
      pCurrentDirExtractor = NULL;
      throw;
   }
}

// ---- FILfilePath ------------------------------------------------------------------------

FILfilePath::FILfilePath() : pMember(new FILfilePathPrivate) {}

FILfilePath::~FILfilePath() { delete pMember; }

void FILfilePath::setFileName(const char* name) { pMember->scanFileName(name); }

void FILfilePath::setCurrentDirectory(const char* directory) { pMember->setCurrentDirectory(directory); }

void FILfilePath::setRelativeReferencePath(const char* path)
{
   if (pMember->pRelativeDir == NULL)
      pMember->pRelativeDir = new FILfilePath;
   pMember->pRelativeDir->setFileName(path);
}

const char* FILfilePath::volume() const
{
   COL_PRE(pMember->FileNameBuffer.size() > 0, 403);
   return pMember->pVolume;
}

unsigned FILfilePath::countOfDir() const { return static_cast<unsigned>(pMember->Directories.size()); }

const char* FILfilePath::directory(unsigned index) const
{
   const COLvector<const char*>& Directories = pMember->Directories;
   return Directories[static_cast<int>(index)];
}

const char* FILfilePath::directory() const
{
   if (pMember->DirectoryCache.isEmpty())
      pMember->constructDirectory();
   return pMember->DirectoryCache.c_str();
}

const char* FILfilePath::filename() const { return pMember->pFileName; }

const char* FILfilePath::extension() const
{
   COL_PRE(pMember->FileNameBuffer.size() > 0, 378);
   return pMember->pExtension;
}

void FILfilePath::fullDirectory(COLstring& out) const
{
   out = pMember->pVolume;
   out += directory();
}

void FILfilePath::fullFilename(COLstring& out) const
{
   out += pMember->pFileName;
   if (*pMember->pExtension != '\0')
   {
      out.append('.');
      out += pMember->pExtension;
   }
}

void FILfilePath::completeFilePath(COLstring& out) const
{
   fullDirectory(out);
   fullFilename(out);
}

void FILfilePath::shortFilePath(COLstring& out) const { completeFilePath(out); }

bool FILfilePath::isDirectory() const { return *pMember->pFileName == '\0' && *pMember->pExtension == '\0'; }

void FILfilePath::defaultExtension(const COLstring& ext)
{
   COL_PRE(pMember->FileNameBuffer.size() > 0, 384);
   COL_PRE(!isDirectory(), 385);
   if (*pMember->pExtension != '\0')
      return;
   pMember->ExtensionOverride = ext;
   pMember->pExtension = pMember->ExtensionOverride.c_str();
}

void FILfilePath::forceExtension(const COLstring& ext)
{
   COL_PRE(pMember->FileNameBuffer.size() > 0, 395);
   COL_PRE(!isDirectory(), 396);
   pMember->ExtensionOverride = ext;
   pMember->pExtension = pMember->ExtensionOverride.c_str();
}

void FILfilePath::relativePath(COLstring& out) const
{
   COL_PRE(pMember->pRelativeDir != NULL, 449);
   const FILfilePath& Reference = *pMember->pRelativeDir;

   COLstring Name;
   fullFilename(Name);
   if (std::strcmp(pMember->pVolume, Reference.pMember->pVolume) != 0)
   {
      out = pMember->pVolume;
      out += directory();
      out.append(Name);
      return;
   }

   unsigned Own = countOfDir();
   unsigned Other = Reference.countOfDir();
   unsigned Common = 0;
   while (Common < Own && Common < Other && std::strcmp(directory(Common), Reference.directory(Common)) == 0)
      ++Common;

   out.clear();
   if (Common == Other)
   {
      // The same directory, or below the reference.
      out += "./";
   }
   else
   {
      for (unsigned i = Common; i < Other; ++i)
         out += "../";
   }
   for (unsigned i = Common; i < Own; ++i)
   {
      out += directory(i);
      out.append('/');
   }
   out.append(Name);
}

namespace
{

// Maps an index counted from the end (the large constants) to a plain index and checks
// that it lies within -2 .. N+2.
int FILmapIndex(int index, unsigned CountOfDir, const char* Which)
{
   long long Upper = static_cast<long long>(CountOfDir) + 3;
   if (index < -2 || index > Upper)
      index = static_cast<int>(static_cast<unsigned>(index) - 0x7FFFFFFFu + CountOfDir + 2u);
   // N+3 names no component, so it is refused along with everything beyond.
   if (index < -2 || index >= Upper)
   {
      COLstring Description;
      COLostream Stream(Description);
      Stream << Which << index << " not within bounds of [-1, " << static_cast<unsigned>(CountOfDir + 3) << "].";
      throw COLerror(Description, COL_ERROR_INDEX);
   }
   return index;
}

} // namespace

const COLstring FILfilePath::subFilePath(int start, int end) const
{
   unsigned N = countOfDir();
   start = FILmapIndex(start, N, "Start index of ");
   end = FILmapIndex(end, N, "End index of ");
   if (start > end)
   {
      COLstring Description;
      COLostream Stream(Description);
      Stream << "Start index of " << start << " is greater than end index of " << end << ".";
      throw COLerror(Description, COL_ERROR_INDEX);
   }

   int Count = static_cast<int>(N);
   COLstring Result;
   for (int i = start; i <= end; ++i)
   {
      if (i == VolumeIndex)
         Result += pMember->pVolume;
      else if (i == AbsoluteIndex)
         FILaddPathSeparator(Result);
      else if (i < Count)
      {
         Result += directory(static_cast<unsigned>(i));
         FILaddPathSeparator(Result);
      }
      else if (i == Count)
         Result += pMember->pFileName;
      else if (i == Count + 1)
      {
         if (*pMember->pExtension != '\0')
            Result.append('.');
      }
      else
         Result += pMember->pExtension;
   }
   return Result;
}

const COLstring FILfilePath::subFilePath(int index) const { return subFilePath(index, index); }

const COLstring FILfilePath::subFilePath() const { return subFilePath(VolumeIndex, ExtensionIndex); }
