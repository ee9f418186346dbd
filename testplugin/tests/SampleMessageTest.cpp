#include <gtest/gtest.h>

#include <string>

#include "testplugin/CEEmyPlugins.h"

TEST(SampleMessage, SegmentsAndLength)
{
   const COLstring message = CEEmakeSampleMessage("MESSAGE_CONTROL_ID_1");
   const std::string text(message.c_str(), message.size());
   EXPECT_EQ(751u, text.size());
   EXPECT_EQ(std::string::npos, text.find('\n'));
   EXPECT_EQ('\r', text.back());
   EXPECT_EQ(0u, text.find("MSH|^~\\&|MESA_OF|XYZ_RADIOLOGY|MESA_IM|XYZ_IMAGE_MANAGER|||ORM^O01|MESSAGE_CONTROL_ID_1|"
                           "P|2.3.1||||||||\r"
                           "PID|||583220^^^ADT1||KIB^J2|||M||AI||||||||20-98-3210||||||||||||\rPV1||E|"));
   // One backslash only: the escape character of the encoding characters.
   EXPECT_EQ(text.find('\\'), text.rfind('\\'));

   // Six segments of the given lengths; only the control id varies.
   const unsigned expected[] = {67 + 20 + 16, 65, 105, 177, 264, 31};
   size_t start = 0;
   for (unsigned length : expected)
   {
      const size_t end = text.find('\r', start);
      ASSERT_NE(std::string::npos, end);
      EXPECT_EQ(length, end - start) << text.substr(start, 3);
      start = end + 1;
   }
   EXPECT_EQ(text.size(), start);
   EXPECT_EQ("ZDS|1.2.1^100^Application^DICOM\r", text.substr(text.size() - 32));

   const COLstring later = CEEmakeSampleMessage("MESSAGE_CONTROL_ID_4294967295");
   EXPECT_EQ(731u + 29u, later.size());
   EXPECT_EQ(text.substr(103), std::string(later.c_str() + 112, later.size() - 112));
}
