#ifndef FIL_FIL_H
#define FIL_FIL_H

// The file library: binary files, file paths, path tests and directory creation.
#include "fil/FILbinaryFile.h"
#include "fil/FILfilePath.h"
#include "fil/FILutils.h"

#endif
