#ifndef COL_COLSTRERROR_H
#define COL_COLSTRERROR_H

#include "COL/COLstring.h"

// The C library's text for a system error number; safe from any thread, at any time
// during the process, exit included.
COLstring COLstrerror(int errorNumber);

#endif
