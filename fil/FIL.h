#ifndef FIL_FIL_H
#define FIL_FIL_H

// The file library: binary files, file paths, path tests and texts, directory creation,
// enumeration and tree utilities, and the program's own directories.
#include "fil/FILbinaryFile.h"
#include "fil/FILdirEnumerator.h"
#include "fil/FILfilePath.h"
#include "fil/FILutils.h"

#endif
