#ifndef COL_COLREADABLE_H
#define COL_COLREADABLE_H

// Something read like a file, at a read position.
class COLreadable
{
public:
   COLreadable() {}
   virtual ~COLreadable() {}

   // Copies up to size bytes from the read position, advances it, returns the count.
   virtual unsigned read(void* buffer, unsigned size) = 0;
   virtual unsigned readPosition() const = 0;
   virtual void setReadPosition(unsigned position) = 0;
   virtual bool isEndOfReadable() const = 0;
};

#endif
