#ifndef FIL_FILUTILS_H
#define FIL_FILUTILS_H

#include "COL/COLstring.h"

// Separator edits at the ends of a path text. Only '/' is looked at, except by
// FILcorrectPathSeparators, which turns every '\' into '/'.
void FILaddPathSeparator(COLstring& path);
void FILremovePathSeparator(COLstring& path);
void FILremoveLeadingPathSeparator(COLstring& path);
void FILcorrectPathSeparators(COLstring& path);
void FILconvertToPosixPath(COLstring& path);

// Tests on a path.
bool FILfileExists(const COLstring& path);
bool FILisDirectory(const COLstring& path);
bool FILisSymbolicLink(const COLstring& path);
bool FILhasPermission(const COLstring& path, unsigned mode);
unsigned long long FILfileSize(const char* path);

// Permission change and the working directory.
void FILsetPermission(const COLstring& path, unsigned mode);
void FILgetCurrentWorkingDir(COLstring& directory);
COLstring FILcurrentWorkingDir();
void FILsetCurrentWorkingDir(const COLstring& path);

// Directory creation. owner may be null; otherwise the new directory is handed to that user.
void FILmakeDir(const COLstring& path, const int mode, const char* owner);
void FILmakeFullDir(const COLstring& path, const int mode, const char* owner);

// Throws the file library's error for a failed system call: Text, a blank, the system's
// text for ErrorNumber and a full stop; the code is ErrorNumber and no source file is named.
[[noreturn]] void FILthrowSystemError(const COLstring& Text, int ErrorNumber);

#endif
