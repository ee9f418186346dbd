#include "COL/COLglobMatch.h"

#include <cctype>
#include <cstring>

namespace
{
bool isBlank(char c)
{
   return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// A literal piece, where '?' stands for any one character.
bool pieceMatches(const char* pPiece, const char* pText, size_t Length)
{
   for (size_t k = 0; k < Length; ++k)
   {
      if (pPiece[k] != '?' && pPiece[k] != pText[k])
         return false;
   }
   return true;
}

// One forward pass: the head before the first '*' is fixed at the start, each middle
// piece goes at the first place it fits, and the last piece must end the text.
bool patternMatches(const char* p, size_t PatternLength, const char* t, size_t TextLength)
{
   size_t i = 0;
   size_t j = 0;
   while (i < PatternLength && p[i] != '*')
   {
      if (j >= TextLength || (p[i] != '?' && p[i] != t[j]))
         return false;
      ++i;
      ++j;
   }
   if (i == PatternLength)
      return j == TextLength;
   for (;;)
   {
      while (i < PatternLength && p[i] == '*')
         ++i;
      if (i == PatternLength)
         return true;
      size_t End = i;
      while (End < PatternLength && p[End] != '*')
         ++End;
      const size_t Length = End - i;
      if (End == PatternLength)
         return TextLength - j >= Length && pieceMatches(p + i, t + TextLength - Length, Length);
      size_t Start = j;
      while (Start + Length <= TextLength && !pieceMatches(p + i, t + Start, Length))
         ++Start;
      if (Start + Length > TextLength)
         return false;
      j = Start + Length;
      i = End;
   }
}
}

bool COLglobMatch(const char* patterns, const char* text)
{
   if (!patterns)
      return false;
   if (!text)
      text = "";
   const size_t TextLength = std::strlen(text);
   bool Result = false;
   const char* p = patterns;
   for (;;)
   {
      while (*p && isBlank(*p))
         ++p;
      if (!*p)
         break;
      const char* pStart = p;
      while (*p && !isBlank(*p))
         ++p;
      const bool Exclusion = *pStart == '-';
      if (Exclusion)
         ++pStart;
      if (patternMatches(pStart, static_cast<size_t>(p - pStart), text, TextLength))
         Result = !Exclusion;
   }
   return Result;
}
