#ifndef COL_COLDLL_H
#define COL_COLDLL_H

#include "COL/COLreference.h"
#include "COL/COLstring.h"

// Result of COLdll::tryLoadLibrary.
enum COLdllLoadResult : int
{
   COLdllLoadSucceeded = 1,
   COLdllLoadNoFileName = -2,
   COLdllLoadFailed = -3
};

// One shared library opened at run time, with symbols looked up by name. Every loader
// failure becomes a COLerror (code 0x80000500) carrying the loader's own text.
class COLdll : public COLreference
{
public:
   COLdll();
   COLdll(const COLstring& name, bool freeOnDestroy);
   // Closes the held library when FreeOnDestroy is set; a COLerror of that close is dropped.
   ~COLdll() noexcept(false) override;

   // A copy would let two objects close the same handle.
   COLdll(const COLdll&) = delete;
   COLdll& operator=(const COLdll&) = delete;

   void loadLibrary(const COLstring& name, bool freeOnDestroy);
   COLdllLoadResult tryLoadLibrary(const COLstring& name, bool freeOnDestroy);
   void* getProcAddress(const char* name);
   bool canLoadProcAddress(const char* name);
   void freeLibrary();
   const COLstring& libraryName() const { return LibraryName; }
   bool loaded() const { return DllHandle != nullptr; }

private:
   static void* openLibrary(const char* name, COLstring& ErrorText);

   void* DllHandle;
   bool FreeOnDestroy;
   COLstring LibraryName;
};

// True when access(path, mode) succeeds.
bool COLdllHasPermission(const COLstring& path, unsigned mode);

#endif
