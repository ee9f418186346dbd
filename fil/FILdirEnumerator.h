#ifndef FIL_FILDIRENUMERATOR_H
#define FIL_FILDIRENUMERATOR_H

#include "COL/COLstring.h"

class COLdateTime;
class FILdirEnumeratorPrivate;

// Lists the entries that match a wildcard pattern ('dir/*', 'dir/.*'). The matching names
// are taken once, at construction; getFile then walks that snapshot and the queries
// describe the entry it returned last (links followed).
class FILdirEnumerator
{
public:
   // Throws when the pattern cannot be listed; a missing directory lists nothing.
   FILdirEnumerator(const COLstring& pattern, bool directoriesOnly, bool sorted);
   ~FILdirEnumerator();
   FILdirEnumerator(const FILdirEnumerator&) = delete;
   FILdirEnumerator& operator=(const FILdirEnumerator&) = delete;

   void moveToFirst();
   // The bare name of the next entry ("." and ".." never); false at the end, with name
   // left as it was.
   bool getFile(COLstring& name);

   bool isDirectory() const;
   bool isReadOnly() const;
   bool isHidden() const;
   const COLdateTime& creationTime() const;
   const COLdateTime& lastWriteTime() const;
   unsigned long long fileSize() const;

private:
   FILdirEnumeratorPrivate* pMember;
};

#endif
