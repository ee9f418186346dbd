// The umbrella header must stand on its own and bring in every public header.
#include "COL/COL.h"

#include <gtest/gtest.h>

TEST(Umbrella, OneIncludeGivesTheWholeLibrary)
{
   COLvector<COLstring> Texts;
   Texts.push_back("a");
   COLsimpleBuffer Buffer;
   COLostream Stream(Buffer);
   Stream << Texts[0] << COLstrerror(0);
   EXPECT_GT(Buffer.size(), 1u);
}
