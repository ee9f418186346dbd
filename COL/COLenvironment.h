#ifndef COL_COLENVIRONMENT_H
#define COL_COLENVIRONMENT_H

#include "COL/COLstring.h"

// A copy of text with every "${NAME}" replaced by the variable's value (nothing when
// it is not set). One pass: inserted values are not expanded again.
COLstring COLexpandEnvironmentVariables(const COLstring& text);

#endif
