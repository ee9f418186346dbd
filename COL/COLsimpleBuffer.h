#ifndef COL_COLSIMPLEBUFFER_H
#define COL_COLSIMPLEBUFFER_H

#include "COL/COLreadable.h"
#include "COL/COLsink.h"
#include "COL/COLsourceBinary.h"

// A growable block of bytes that is at once a sink (written at the sink position), a
// binary source (pushed to the attached sink from the source position) and a readable
// (read at the read position). The three positions are independent.
class COLsimpleBuffer : public COLsink, public COLsourceBinary, public COLreadable
{
public:
   explicit COLsimpleBuffer(unsigned n = 0);
   // Copies the bytes; the attached sink is not copied.
   COLsimpleBuffer(const COLsimpleBuffer& other);
   ~COLsimpleBuffer() override;

   unsigned char* data() { return m_pData; }
   const unsigned char* data() const { return m_pData; }
   const unsigned char* end() const { return m_pEnd; }
   unsigned size() const { return m_Size; }
   // Capacity is kept while n lies in [capacity / 2, capacity]; otherwise the block
   // becomes exactly n bytes. New bytes are uninitialised.
   void resize(unsigned n);

   unsigned char& operator[](const unsigned PositionIndex);
   unsigned char operator[](const unsigned& PositionIndex) const;

   // The text with its terminating NUL; a null text counts as "".
   COLsimpleBuffer& operator=(const char* text);
   COLsimpleBuffer& operator=(const COLsimpleBuffer& other);

   // COLsink
   unsigned write(const void* p, unsigned n) override;
   void resetSinkPosition() { m_SinkPosition = 0; }

   // COLsourceBinary
   void writeChunk(unsigned n) override;
   void resetSourcePosition() override { m_SourcePosition = 0; }
   void setSourcePosition(unsigned position) override { m_SourcePosition = position; }
   void setSourceEndPosition(unsigned position) override { m_SourceEndPosition = position; }
   unsigned sourceEndPosition() const;

   // COLreadable
   unsigned read(void* p, unsigned n) override;
   unsigned readPosition() const override { return m_ReadPosition; }
   void setReadPosition(unsigned position) override { m_ReadPosition = position; }
   bool isEndOfReadable() const override { return m_ReadPosition >= m_Size; }

   unsigned capacity() const { return m_Capacity; }
   unsigned sinkPosition() const { return m_SinkPosition; }
   unsigned sourcePosition() const { return m_SourcePosition; }

private:
   unsigned char* m_pData;
   unsigned char* m_pEnd;
   unsigned m_SinkPosition;
   unsigned m_ReadPosition;
   unsigned m_SourcePosition;
   unsigned m_SourceEndPosition;
   unsigned m_Size;
   unsigned m_Capacity;
};

bool operator==(const COLsimpleBuffer& a, const COLsimpleBuffer& b);

#endif
