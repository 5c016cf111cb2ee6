// The pictures of the picture lists drawn on a real Cairo image: every picture is there, each
// differs from the others of its strip, and a few show what their entry stands for.
#include "properties/picture_strips.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "platform/cairo/cairo_surface.h"

namespace ravelo {
namespace {

constexpr Colour kWhite = Rgb(255, 255, 255);

struct StripImage {
  std::unique_ptr<CairoSurface> surface;
  int length = 0;
  Colour At(int picture, int x, int y) { return surface->PixelAt({picture * kStripPictureWidth + x, y}); }
  // The picture's pixels, row by row.
  std::vector<Colour> Picture(int picture) {
    std::vector<Colour> pixels;
    for (int y = 0; y < kStripPictureHeight; ++y)
      for (int x = 0; x < kStripPictureWidth; ++x) pixels.push_back(At(picture, x, y));
    return pixels;
  }
};

StripImage Draw(PictureStrip strip) {
  StripImage image;
  image.length = StripLength(strip);
  image.surface = CairoSurface::CreateImage(image.length * kStripPictureWidth, kStripPictureHeight);
  DrawPictureStrip(*image.surface, strip);
  return image;
}

TEST(PictureStripTest, EveryPictureIsDrawnAndDiffersFromTheOthers) {
  const std::pair<PictureStrip, int> strips[] = {{PictureStrip::ArcTypes, 22},
                                                 {PictureStrip::LineStyles, 40},
                                                 {PictureStrip::EndStyles, 4},
                                                 {PictureStrip::RelationKinds, 7}};
  for (const auto& [strip, length] : strips) {
    StripImage image = Draw(strip);
    ASSERT_EQ(image.length, length);
    std::set<std::vector<Colour>> seen;
    for (int k = 0; k < length; ++k) {
      const std::vector<Colour> pixels = image.Picture(k);
      EXPECT_TRUE(std::any_of(pixels.begin(), pixels.end(), [](Colour c) { return c != kWhite; }))
          << "strip " << static_cast<int>(strip) << " picture " << k << " is empty";
      EXPECT_TRUE(seen.insert(pixels).second) << "strip " << static_cast<int>(strip) << " picture " << k
                                              << " looks like an earlier one";
    }
  }
}

TEST(PictureStripTest, TheMultipleLinesShowEachOfTheirLines) {
  StripImage image = Draw(PictureStrip::LineStyles);
  // Down the middle of a picture: how many separate runs of ink it crosses.
  const auto runs = [&image](int style) {
    int count = 0;
    bool inInk = false;
    for (int y = 0; y < kStripPictureHeight; ++y) {
      const bool ink = image.At(style, kStripPictureWidth / 2, y) != kWhite;
      if (ink && !inInk) ++count;
      inInk = ink;
    }
    return count;
  };
  EXPECT_EQ(runs(0), 1) << "実線";
  EXPECT_EQ(runs(5), 2) << "2重線";
  EXPECT_EQ(runs(14), 3) << "3重線";
  EXPECT_EQ(runs(18), 7) << "7重線";
}

}  // namespace
}  // namespace ravelo
