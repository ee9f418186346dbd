#ifndef FIL_FILFILEPATH_H
#define FIL_FILFILEPATH_H

#include "COL/COLstring.h"

class FILfilePathPrivate;

// A file name parsed into volume, directories, file name and extension, always absolute.
// A '\' counts as a separator; a relative name is placed below the object's base directory
// (the working directory when first needed); '.' and empty components are dropped and '..'
// removes the directory before it. The accessors hand out texts inside the parse buffer:
// they stay valid until the next setFileName.
class FILfilePath
{
public:
   // Component indices of subFilePath. The four large ones count from the end.
   static constexpr int VolumeIndex = -2;
   static constexpr int AbsoluteIndex = -1;
   static constexpr int RootIndex = 0;
   static constexpr int LastIndex = 0x7FFFFFFC;
   static constexpr int NameIndex = 0x7FFFFFFD;
   static constexpr int DelimiterIndex = 0x7FFFFFFE;
   static constexpr int ExtensionIndex = 0x7FFFFFFF;
   static constexpr int AddName = 1;
   static constexpr int AddDelimiter = 2;
   static constexpr int AddExtension = 3;

   FILfilePath();
   ~FILfilePath();
   FILfilePath(const FILfilePath&) = delete;
   FILfilePath& operator=(const FILfilePath&) = delete;

   void setFileName(const char* name);
   // Base directory of later relative names; null takes the working directory now.
   void setCurrentDirectory(const char* directory);
   void setRelativeReferencePath(const char* path);

   const char* volume() const;
   unsigned countOfDir() const;
   const char* directory(unsigned index) const;
   const char* directory() const;
   const char* filename() const;
   const char* extension() const;

   void fullDirectory(COLstring& out) const;
   // Appends to out.
   void fullFilename(COLstring& out) const;
   void completeFilePath(COLstring& out) const;
   void shortFilePath(COLstring& out) const;
   bool isDirectory() const;

   void defaultExtension(const COLstring& ext);
   void forceExtension(const COLstring& ext);
   void relativePath(COLstring& out) const;

   const COLstring subFilePath(int start, int end) const;
   const COLstring subFilePath(int index) const;
   const COLstring subFilePath() const;

private:
   FILfilePathPrivate* pMember;
};

#endif
