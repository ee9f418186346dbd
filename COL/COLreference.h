#ifndef COL_COLREFERENCE_H
#define COL_COLREFERENCE_H

// Intrusive, non-atomic reference count. A shared object deletes itself when the last
// reference is released; a plain value keeps the count at 0.
class COLreference
{
public:
   COLreference() : m_CountOfRef(0) {}
   COLreference(const COLreference& other) : m_CountOfRef(other.m_CountOfRef) {}
   // Drops the COLerror of its own check; anything else (from a check callback) passes on.
   virtual ~COLreference() noexcept(false);
   virtual COLreference* clone();

   void AddRef() { ++m_CountOfRef; }
   void Release();
   int countOfRef() const { return m_CountOfRef; }

private:
   COLreference& operator=(const COLreference&) = delete;
   int m_CountOfRef;
};

#endif
