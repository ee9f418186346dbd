#ifndef COL_COL_H
#define COL_COL_H

#include "COL/COLassert.h"
#include "COL/COLattachedSink.h"
#include "COL/COLcriticalSection.h"
#include "COL/COLenvironment.h"
#include "COL/COLerror.h"
#include "COL/COLglobMatch.h"
#include "COL/COLlist.h"
#include "COL/COLliteral.h"
#include "COL/COLlookupList.h"
#include "COL/COLmath.h"
#include "COL/COLostream.h"
#include "COL/COLreadable.h"
#include "COL/COLreference.h"
#include "COL/COLsimpleBuffer.h"
#include "COL/COLsink.h"
#include "COL/COLsinkFileHandle.h"
#include "COL/COLsleep.h"
#include "COL/COLsource.h"
#include "COL/COLsourceBinary.h"
#include "COL/COLstrerror.h"
#include "COL/COLstring.h"
#include "COL/Str.h"

#endif
