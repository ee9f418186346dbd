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

// ---- Path texts: '/' and '\' both separate; no file system is read except where the
// working directory or the environment is asked for. --------------------------------------
COLstring FILpathSimplify(const COLstring& path);
bool FILpathIsAbsolute(const COLstring& path);
COLstring FILpathAppend(const COLstring& base, const COLstring& relative);
// An empty base stands for the working directory.
COLstring FILpathResolve(const COLstring& path, COLstring base);
COLstring FILpathExtractFullFileName(const COLstring& path);
COLstring FILpathExtractDirectory(const COLstring& path);
COLstring FILpathExtractFullDirectory(const COLstring& path, COLstring base);
COLstring FILpathExtractVolume(const COLstring& path, COLstring base);
COLstring FILpathLastExtension(const COLstring& path, bool withDot);
COLstring FILpathExtractExtension(const COLstring& path, bool withDot);
COLstring FILpathFileNameWithoutLastExtension(const COLstring& path);
COLstring FILpathExtractFileName(const COLstring& path);
// Cuts the file name at its first '.'; a null pointer is skipped.
void FILpathSplitFileNameAndAllExtensions(const COLstring& path, COLstring* name, COLstring* extensions);
COLstring FILpathRemoveSeparator(const COLstring& path);
COLstring FILpathAddSeparator(const COLstring& path);
COLstring FILpathResolveEnvironment(const COLstring& path);

// ---- Removing, cleaning, copying and resizing by name --------------------------------------
class COLostream;
class COLsink;
class FILdirEnumerator;

void FILremove(const COLstring& path);
void FILremoveDir(const COLstring& path);
// directory ends with a separator; entries yields the bare names below it.
void FILremoveDir(const COLstring& directory, FILdirEnumerator& entries);
void FILremoveFullDir(const COLstring& path);
void FILcleanDir(const COLstring& directory, FILdirEnumerator& entries, COLostream& log);
void FILcleanFullDir(const COLstring& path, COLostream& log);
// A path ending in a separator names a directory. The sinks receive one line per copied
// entry and two per failed one; they must be set when the source is a directory.
void FILcopy(const COLstring& source, const COLstring& destination, bool overwrite, COLsink* success,
             COLsink* warnings);
void FILcopyFile(const char* source, const char* destination, bool overwrite);
void FILrenameFile(const char* from, const char* to);
void FILchangeFileSize(const COLstring& path, unsigned long long size);

// ---- The running program's directories, temporary places and name expansion ----------------
void FILgetModuleDirectory(COLstring& directory, const char* module);
// Remembers the directory of the running executable; programName stands in when the
// platform cannot tell.
void FILsetExecutableFileDirectory(const COLstring& programName);
void FILgetExecutableFileDirectory(COLstring& directory);
COLstring FILconvertLocalToAbsoluteFileName(const COLstring& name);
void FILgetTempDirectory(COLstring& directory);
// Creates an empty private file with a fresh name in the system's temporary directory and
// returns that name, so nobody else can claim the name before the caller opens it.
COLstring FILgetTempFileName();
COLstring FILexpand(const COLstring& path);
// Turns name into a free indexed variant ('report(1).txt') when a file of that name exists.
void FILaddIndexToFileName(COLstring& name);
// Not available on this platform: always fails its check.
void FILsplitPath(const COLstring& path, COLstring& drive, COLstring& directory, COLstring& name,
                  COLstring& extension);

#endif
