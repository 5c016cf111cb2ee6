/*
 * Checks that every built-in picture from 1 to kBuiltInPictureCount is an 85 x 85 PNG with a
 * caption, fixes the first and last captions, and expects nothing for numbers outside that range.
 */
#include "resources/builtin_pictures.h"

#include <gtest/gtest.h>

#include "tests/resources/png_header.h"

namespace ravelo {
namespace {

TEST(BuiltInPictures, SeventeenPngFilesOf85By85WithTheirCaptions) {
  for (int number = 1; number <= kBuiltInPictureCount; ++number) {
    const testing::PngHeader header = testing::ReadPngHeader(BuiltInPicturePng(number));
    ASSERT_TRUE(header.valid) << number;
    EXPECT_EQ(header.width, 85u) << number;
    EXPECT_EQ(header.height, 85u) << number;
    EXPECT_FALSE(BuiltInPictureCaption(number).empty());
  }
  EXPECT_EQ(BuiltInPictureCaption(1), "No. 1  男性");
  EXPECT_EQ(BuiltInPictureCaption(17), "No. 17  黒色ピン");
  // Numbering starts at 1, so 0 and negatives are outside, as is 18, just past the last.
  for (int outside : {0, 18, -3}) {
    EXPECT_TRUE(BuiltInPicturePng(outside).empty());
    EXPECT_TRUE(BuiltInPictureCaption(outside).empty());
  }
}

}  // namespace
}  // namespace ravelo
