/*
 * Checks that each listed icon size gives a square RGBA PNG of exactly that size, and that other
 * sizes give no bytes.
 */
#include "resources/application_icon.h"

#include <gtest/gtest.h>

#include "tests/resources/png_header.h"

namespace ravelo {
namespace {

using testing::ReadPngHeader;

TEST(ApplicationIcon, EachSizeIsASquarePngOfThatSize) {
  for (int size : kApplicationIconSizes) {
    const testing::PngHeader header = ReadPngHeader(ApplicationIconPng(size));
    ASSERT_TRUE(header.valid) << size;
    EXPECT_EQ(header.width, static_cast<uint32_t>(size));
    EXPECT_EQ(header.height, static_cast<uint32_t>(size));
    // Colour type 6 is RGBA in the PNG header.
    EXPECT_EQ(header.colourType, 6) << size << ": the icon needs its alpha channel";
  }
  // None of these sizes may produce an icon.
  for (int other : {0, 20, 256, -16}) EXPECT_TRUE(ApplicationIconPng(other).empty()) << other;
}

}  // namespace
}  // namespace ravelo
