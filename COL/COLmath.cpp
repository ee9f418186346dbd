#include "COL/COLmath.h"

#include <cctype>
#include <cstdlib>
#include <ctime>

#include "COL/COLassert.h"

void COLmath::resetRandomGenerator()
{
   std::srand(static_cast<unsigned>(std::time(nullptr)));
}

unsigned COLmath::randomNumber(unsigned Max)
{
   // The bound is the smallest generator range a C library may have, whatever this one's is.
   COL_PRE(Max > 0, 35);
   COL_PRE_AS(Max < 32767, "Max < RAND_MAX", 36);
   return static_cast<unsigned>(std::rand()) % Max;
}

char COLmath::toUpper(char c)
{
   return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}
