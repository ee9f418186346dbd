#include "COL/COLdll.h"

#include <dlfcn.h>
#include <unistd.h>

#include "COL/COLassert.h"
#include "COL/COLerror.h"
#include "COL/COLostream.h"

namespace
{

// Message, the stream's newline, then the loader's text (none for null).
[[noreturn]] void throwDllError(const COLstring& Message, const char* LoaderText)
{
   COLstring Description;
   {
      COLostream Stream(Description);
      Stream << Message << newline;
      if (LoaderText)
         Stream << LoaderText;
   }
   throw COLerror(Description, COL_ERROR_RUNTIME);
}

} // namespace

COLdll::COLdll() : DllHandle(nullptr), FreeOnDestroy(false) {}

COLdll::COLdll(const COLstring& name, bool freeOnDestroy) : DllHandle(nullptr), FreeOnDestroy(false)
{
   loadLibrary(name, freeOnDestroy);
}

COLdll::~COLdll() noexcept(false)
{
   if (FreeOnDestroy)
   {
      try
      {
         freeLibrary();
      }
      catch (const COLerror&)
      {
         // Destruction completes; the library simply stays mapped.
      }
   }
}

void* COLdll::openLibrary(const char* name, COLstring& ErrorText)
{
   dlerror();
   void* Handle = dlopen(name, RTLD_LAZY);
   if (!Handle)
   {
      const char* Text = dlerror();
      ErrorText = Text ? Text : "";
   }
   return Handle;
}

void COLdll::loadLibrary(const COLstring& name, bool freeOnDestroy)
{
   if (FreeOnDestroy)
      freeLibrary();
   FreeOnDestroy = freeOnDestroy;
   if (name.isEmpty())
      throwDllError("Unable to load library, NULL file name.", "");
   COLstring ErrorText;
   DllHandle = openLibrary(name.c_str(), ErrorText);
   if (!DllHandle)
   {
      COLstring Message("Unable to load library: ");
      Message.append(name);
      throwDllError(Message, ErrorText.c_str());
   }
   LibraryName = name;
}

COLdllLoadResult COLdll::tryLoadLibrary(const COLstring& name, bool freeOnDestroy)
{
   if (FreeOnDestroy)
      freeLibrary();
   FreeOnDestroy = freeOnDestroy;
   if (name.isEmpty())
      return COLdllLoadNoFileName;
   COLstring ErrorText;
   DllHandle = openLibrary(name.c_str(), ErrorText);
   if (!DllHandle)
   {
      LibraryName = COLstring();
      return COLdllLoadFailed;
   }
   LibraryName = name;
   return COLdllLoadSucceeded;
}

void* COLdll::getProcAddress(const char* name)
{
   COL_PRE(DllHandle != NULL, 237);
   dlerror();
   void* Address = dlsym(DllHandle, name);
   if (!Address)
   {
      // Copy the loader's text before anything else can call the loader.
      const char* Text = dlerror();
      COLstring LoaderText(Text ? Text : "");
      COLstring Message("Failed to load procedure: ");
      Message += name;
      throwDllError(Message, LoaderText.c_str());
   }
   return Address;
}

bool COLdll::canLoadProcAddress(const char* name)
{
   COL_PRE(DllHandle != NULL, 257);
   dlerror();
   return dlsym(DllHandle, name) != nullptr;
}

void COLdll::freeLibrary()
{
   if (!DllHandle)
      return;
   dlerror();
   if (dlclose(DllHandle) != 0)
   {
      const char* Text = dlerror();
      COLstring LoaderText(Text ? Text : "");
      throwDllError("Failed to free library.", LoaderText.c_str());
   }
   DllHandle = nullptr;
}

bool COLdllHasPermission(const COLstring& path, unsigned mode)
{
   return access(path.c_str(), static_cast<int>(mode)) == 0;
}
