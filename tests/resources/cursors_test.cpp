/*
 * Reads the PNG header of each of the six cursor drawings and checks that it is a 32 x 32 RGBA
 * picture with its hot spot inside, then checks that no two cursors share the same bytes.
 */
#include "resources/cursors.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "tests/resources/png_header.h"

namespace ravelo {
namespace {

TEST(Cursors, EachIsAPictureOf32By32WithAlphaAndItsHotSpotInside) {
  // Identical PNGs collapse into one entry, so a size of 6 shows that all six differ.
  std::set<std::vector<uint8_t>> pictures;
  for (const CursorDrawing drawing : {CursorDrawing::Link, CursorDrawing::Unlink, CursorDrawing::Relate,
                                      CursorDrawing::Unrelate, CursorDrawing::ZoomIn, CursorDrawing::ZoomOut}) {
    const CursorPicture cursor = CursorPictureOf(drawing);
    const testing::PngHeader header = testing::ReadPngHeader(cursor.png);
    ASSERT_TRUE(header.valid) << static_cast<int>(drawing);
    EXPECT_EQ(header.width, 32u);
    EXPECT_EQ(header.height, 32u);
    EXPECT_EQ(header.colourType, 6) << "a cursor needs its alpha channel";
    // Each hot spot coordinate must lie between 0 and 31 inclusive.
    EXPECT_TRUE(cursor.hotX >= 0 && cursor.hotX < 32 && cursor.hotY >= 0 && cursor.hotY < 32);
    pictures.emplace(cursor.png.begin(), cursor.png.end());
  }
  EXPECT_EQ(pictures.size(), 6u) << "every cursor is a drawing of its own";
}

}  // namespace
}  // namespace ravelo
