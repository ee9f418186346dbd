#ifndef COL_COLGLOBMATCH_H
#define COL_COLGLOBMATCH_H

// Matches text against a white-space separated list of wildcard patterns ('*' any run,
// '?' one character). A pattern starting with '-' excludes; the last pattern that
// matches the whole text decides, and no match gives false.
bool COLglobMatch(const char* patterns, const char* text);

#endif
