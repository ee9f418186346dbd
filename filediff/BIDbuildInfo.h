#ifndef FILEDIFF_BIDBUILDINFO_H
#define FILEDIFF_BIDBUILDINFO_H

class COLostream;

// Identification of the build, set when the program is built; null when unknown.
extern const char* BID_SOURCE_TAG;
extern const char* BID_SOURCE_DATETIME;
extern const char* BID_BUILD_ID;

// The three build-information lines, and an empty line when extraLine is set.
void BIDwriteBuildInfo(COLostream& os, bool extraLine);

#endif
