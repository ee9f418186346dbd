#ifndef COL_COLSLEEP_H
#define COL_COLSLEEP_H

// Blocks the calling thread for that many milliseconds; a signal may end it early.
void COLsleep(unsigned milliseconds);

#endif
