#ifndef COL_COLLITERAL_H
#define COL_COLLITERAL_H

// A string literal with its length known at compile time (terminator excluded).
struct COLliteral
{
   const char* text;
   unsigned length;
};

#define COL_LITERAL(Text) (COLliteral{ (Text), sizeof(Text) - 1 })

#endif
