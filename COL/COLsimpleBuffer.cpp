#include "COL/COLsimpleBuffer.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>

#include "COL/COLassert.h"
#include "COL/COLerror.h"

namespace
{
const uint64_t MaxBufferSize = 0xFFFFFFFFu;

[[noreturn]] void bufferTooLarge()
{
   throw COLerror("Buffer too large: a buffer may hold at most 4294967295 bytes.", COL_ERROR_RUNTIME);
}
}

COLsimpleBuffer::COLsimpleBuffer(unsigned n)
   : COLsink(), COLsourceBinary(nullptr), COLreadable(), m_pData(nullptr), m_pEnd(nullptr), m_SinkPosition(0),
     m_ReadPosition(0), m_SourcePosition(0), m_SourceEndPosition(0), m_Size(0), m_Capacity(0)
{
   if (n != 0)
      resize(n);
}

COLsimpleBuffer::COLsimpleBuffer(const COLsimpleBuffer& other)
   : COLsink(), COLsourceBinary(nullptr), COLreadable(), m_pData(nullptr), m_pEnd(nullptr), m_SinkPosition(0),
     m_ReadPosition(0), m_SourcePosition(0), m_SourceEndPosition(0), m_Size(0), m_Capacity(0)
{
   operator=(other);
}

COLsimpleBuffer::~COLsimpleBuffer()
{
   std::free(m_pData);
}

void COLsimpleBuffer::resize(unsigned n)
{
   if (n == 0)
   {
      std::free(m_pData);
      m_pData = nullptr;
      m_pEnd = nullptr;
      m_Capacity = 0;
      m_Size = 0;
      m_SinkPosition = 0;
      m_ReadPosition = 0;
      m_SourcePosition = 0;
      m_SourceEndPosition = 0;
      return;
   }
   if (n < m_Capacity / 2 || n > m_Capacity)
   {
      unsigned char* pNewBuffer = static_cast<unsigned char*>(std::realloc(m_pData, n));
      COL_PRE_MSG(pNewBuffer, 73, "Out of memory.");
      m_pData = pNewBuffer;
      m_Capacity = n;
   }
   m_Size = n;
   if (m_SinkPosition > n)
      m_SinkPosition = n;
   m_pEnd = m_pData + n;
}

unsigned char& COLsimpleBuffer::operator[](const unsigned PositionIndex)
{
   COL_PRE(PositionIndex < size(), 92);
   return m_pData[PositionIndex];
}

unsigned char COLsimpleBuffer::operator[](const unsigned& PositionIndex) const
{
   COL_PRE(PositionIndex < size(), 98);
   return m_pData[PositionIndex];
}

COLsimpleBuffer& COLsimpleBuffer::operator=(const char* text)
{
   if (!text)
      text = "";
   uint64_t Needed = static_cast<uint64_t>(std::strlen(text)) + 1;
   if (Needed > MaxBufferSize)
      bufferTooLarge();
   std::unique_ptr<char[]> pCopy;
   std::less_equal<const void*> NotAfter;
   if (m_pData && NotAfter(m_pData, text) && std::less<const void*>()(text, m_pData + m_Capacity))
   {
      // The text lies in this very block, which resize may move or free.
      pCopy.reset(new char[Needed]);
      std::memcpy(pCopy.get(), text, Needed);
      text = pCopy.get();
   }
   resize(static_cast<unsigned>(Needed));
   std::memcpy(m_pData, text, Needed);
   return *this;
}

COLsimpleBuffer& COLsimpleBuffer::operator=(const COLsimpleBuffer& other)
{
   if (&other == this)
      return *this;
   resize(other.size());
   if (m_Size != 0)
      std::memcpy(m_pData, other.m_pData, m_Size);
   return *this;
}

bool operator==(const COLsimpleBuffer& a, const COLsimpleBuffer& b)
{
   if (a.size() != b.size())
      return false;
   return a.size() == 0 || std::memcmp(a.data(), b.data(), a.size()) == 0;
}

unsigned COLsimpleBuffer::write(const void* p, unsigned n)
{
   uint64_t Needed = static_cast<uint64_t>(m_SinkPosition) + n;
   if (Needed > MaxBufferSize)
      bufferTooLarge();
   if (Needed > m_Capacity)
   {
      // Bytes of this very block (a buffer pumped into itself) move with it.
      const unsigned char* pSource = static_cast<const unsigned char*>(p);
      bool Inside = m_pData && std::less_equal<const void*>()(m_pData, pSource) &&
                    std::less<const void*>()(pSource, m_pData + m_Capacity);
      size_t Offset = Inside ? static_cast<size_t>(pSource - m_pData) : 0;
      uint64_t Doubled = 2 * Needed;
      resize(static_cast<unsigned>(Doubled > MaxBufferSize ? MaxBufferSize : Doubled));
      resize(static_cast<unsigned>(Needed));
      if (Inside)
         p = m_pData + Offset;
   }
   if (n != 0)
      std::memmove(m_pData + m_SinkPosition, p, n);
   m_SinkPosition += n;
   if (m_SinkPosition > m_Size)
   {
      m_Size = m_SinkPosition;
      m_pEnd = m_pData + m_Size;
   }
   return n;
}

void COLsimpleBuffer::writeChunk(unsigned n)
{
   unsigned E = sourceEndPosition();
   if (m_SourcePosition >= E)
   {
      setEndOfSource(true);
      return;
   }
   // Compared as a distance, so a huge n cannot wrap past the end.
   if (n >= E - m_SourcePosition)
   {
      setEndOfSource(true);
      n = E - m_SourcePosition;
   }
   next().write(m_pData + m_SourcePosition, n);
   m_SourcePosition += n;
}

unsigned COLsimpleBuffer::sourceEndPosition() const
{
   if (m_SourceEndPosition != 0 && m_SourceEndPosition < m_Size)
      return m_SourceEndPosition;
   return m_Size;
}

unsigned COLsimpleBuffer::read(void* p, unsigned n)
{
   if (m_ReadPosition >= m_Size)
      return 0;
   unsigned Count = m_Size - m_ReadPosition;
   if (n < Count)
      Count = n;
   if (Count != 0)
      std::memcpy(p, m_pData + m_ReadPosition, Count);
   m_ReadPosition += Count;
   return Count;
}
