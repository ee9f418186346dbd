#ifndef COL_COLMATH_H
#define COL_COLMATH_H

// Random numbers from the C library's generator, and character upper-casing.
class COLmath
{
public:
   // Seeds the generator with the current time.
   static void resetRandomGenerator();
   // A number from 0 to Max - 1; Max must lie between 1 and 32766.
   static unsigned randomNumber(unsigned Max);
   static char toUpper(char c);
};

#endif
