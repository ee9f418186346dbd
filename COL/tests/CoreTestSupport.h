#ifndef COL_TESTS_CORETESTSUPPORT_H
#define COL_TESTS_CORETESTSUPPORT_H

#include <gtest/gtest.h>

#include <string>

#include "COL/COLerror.h"

// Runs Action, which must throw a COLerror, and returns it.
template <class F> COLerror expectCOLerror(F Action)
{
   try
   {
      Action();
   }
   catch (const COLerror& Error)
   {
      return Error;
   }
   ADD_FAILURE() << "no COLerror was thrown";
   return COLerror("", 0u);
}

inline std::string text(const COLstring& s) { return std::string(s.data(), s.size()); }

// Checks the description, line, file and code of a failed condition check.
#define EXPECT_CHECK_FAILS(Action, Text, Line, File, Code)                                             \
   do                                                                                                         \
   {                                                                                                          \
      COLerror Error_ = expectCOLerror([&] { Action; });                                                       \
      EXPECT_STREQ(Error_.Description(), Text);                                                        \
      EXPECT_EQ(Error_.line(), (unsigned)(Line));                                                             \
      EXPECT_EQ(text(Error_.file()), std::string(File));                                                      \
      EXPECT_EQ(Error_.code(), (unsigned)(Code));                                                             \
   } while (0)

#endif
