#include "COL/COLenvironment.h"

#include <cstdlib>
#include <cstring>

COLstring COLexpandEnvironmentVariables(const COLstring& text)
{
   COLstring Result;
   const unsigned Length = text.size();
   Result.setCapacity(static_cast<int>(Length < 0x7FFFFFFEu ? Length + 1 : 0x7FFFFFFEu));
   const char* const p = text.c_str();
   unsigned i = 0;
   while (i < Length)
   {
      // Copy the plain run up to the next '$' in one go.
      const void* pDollar = std::memchr(p + i, '$', Length - i);
      const unsigned Dollar = pDollar ? static_cast<unsigned>(static_cast<const char*>(pDollar) - p) : Length;
      if (Dollar > i)
         Result.append(p, i, Dollar - i);
      if (Dollar >= Length)
         break;
      i = Dollar;
      const void* pClose = (i + 1 < Length && p[i + 1] == '{') ? std::memchr(p + i + 2, '}', Length - i - 2) : nullptr;
      if (!pClose)
      {
         // Not a reference: the '$' stands for itself.
         Result.append('$');
         ++i;
         continue;
      }
      const unsigned Close = static_cast<unsigned>(static_cast<const char*>(pClose) - p);
      const COLstring Name(p + i + 2, static_cast<int>(Close - i - 2));
      // A name holding a NUL byte names no variable.
      if (std::strlen(Name.c_str()) == Name.size())
      {
         if (const char* pValue = std::getenv(Name.c_str()))
            Result.append(pValue, 0, COLstring::npos);
      }
      i = Close + 1;
   }
   return Result;
}
