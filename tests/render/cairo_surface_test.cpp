/*
 * Tests that pin down the pixels a CairoSurface produces. They cover line styles drawn through
 * DrawFigure at different zooms, exact coverage of rectangles and rounded rectangles, checker
 * alignment, dashes, caps and joins, and arc direction. They also cover crisp versus smoothed
 * edges, pixel reads through a translated context and outside the image, device capabilities, and
 * the stretching, colour keying and reduction of pictures. The fixture starts each test on a 120 x
 * 80 image filled with one colour, and Make replaces it when a test needs another size, colour or
 * edge mode. Column, Ink and Pixels read the result back through PixelAt.
 */
#include "platform/cairo/cairo_surface.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "render/figure.h"
#include "render/line_styles.h"

namespace ravelo {
namespace {

constexpr Colour kWhite = Rgb(255, 255, 255);
constexpr Colour kBlack = Rgb(0, 0, 0);
constexpr Colour kGrey = Rgb(128, 128, 128);
constexpr Colour kGreen = Rgb(180, 230, 180);
constexpr Colour kLine = Rgb(0, 0, 160);

class CairoSurfaceTest : public ::testing::Test {
 protected:
  // Every TEST_F starts on this light green image, so kGreen in an expected column means a pixel
  // the drawing left alone.
  void SetUp() override { Make(120, 80, kGreen); }

  // The fill covers the whole image, so every pixel starts as the background, and background_ must
  // change with it because Ink compares against it.
  void Make(int width, int height, Colour background, ShapeEdges edges = ShapeEdges::Crisp) {
    surface_ = CairoSurface::CreateImage(width, height, edges);
    ASSERT_NE(surface_, nullptr);
    surface_->FillRect({0, 0, width, height}, background);
    background_ = background;
  }

  // Passes the figure code, style and width on to DrawFigure together with the surface, the zoom
  // and the fixture's random source; in these tests style 5 gives a double line and 14 a triple
  // one.
  void Draw(std::vector<Point> points, int figure, Colour fill, Colour line, int style, int width,
            float zoom) {
    DrawFigure({*surface_, zoom, random_}, points, figure, fill, line, style, width);
  }

  // The colours down one column, from top to bottom.
  std::vector<Colour> Column(int x, int top, int bottom) {
    // Returns bottom - top colours, so Column(50, 37, 44) reads rows 37 to 43, seven pixels.
    std::vector<Colour> colours;
    for (int y = top; y < bottom; ++y) colours.push_back(surface_->PixelAt({x, y}));
    return colours;
  }

  // The smallest rectangle holding every pixel that differs from the background.
  Rect Ink() {
    cairo_surface_t* image = surface_->Target();
    const int width = cairo_image_surface_get_width(image), height = cairo_image_surface_get_height(image);
    // Starts inverted so that the first differing pixel sets all four sides; with no ink the
    // result stays {width, height, 0, 0}.
    Rect ink{width, height, 0, 0};
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        if (surface_->PixelAt({x, y}) == background_) continue;
        // Right and bottom are exclusive: a single pixel at (10, 10) gives {10, 10, 11, 11}.
        ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x + 1),
               std::max(ink.bottom, y + 1)};
      }
    }
    return ink;
  }

  // Every pixel of the image, for comparing two drawings.
  std::vector<Colour> Pixels() {
    cairo_surface_t* image = surface_->Target();
    // Row by row, the same order for any two images, so comparing the vectors compares pixel for
    // pixel.
    std::vector<Colour> pixels;
    for (int y = 0; y < cairo_image_surface_get_height(image); ++y) {
      for (int x = 0; x < cairo_image_surface_get_width(image); ++x)
        pixels.push_back(surface_->PixelAt({x, y}));
    }
    return pixels;
  }

  // Replaced by each call to Make.
  std::unique_ptr<CairoSurface> surface_;
  Colour background_ = kWhite;
  // Default-constructed and handed to every DrawFigure call.
  RandomSource random_;
};

TEST_F(CairoSurfaceTest, DoubleLineAtZoomOneIsThreePixelsWithAWhiteCentre) {
  // A horizontal segment along row 40; column 50 shows the line on rows 39 and 41 and white on row
  // 40, even though the background is green.
  Draw({{10, 40}, {100, 40}}, kFigureSegment, kNoColour, kLine, 5, 1, 1.0f);
  EXPECT_EQ(Column(50, 37, 44), (std::vector<Colour>{kGreen, kGreen, kLine, kWhite, kLine, kGreen, kGreen}));
}

TEST_F(CairoSurfaceTest, DoubleLineAtHalfZoomIsOnePlainPixel) {
  // At half zoom the same style collapses to one line-coloured pixel on row 40.
  Draw({{10, 40}, {100, 40}}, kFigureSegment, kNoColour, kLine, 5, 1, 0.5f);
  EXPECT_EQ(Column(50, 38, 43), (std::vector<Colour>{kGreen, kGreen, kLine, kGreen, kGreen}));
}

TEST_F(CairoSurfaceTest, TripleLineOfWidthFourAlternatesSinglePixels) {
  // Five rows centred on row 40: line, white, line, white, line.
  Draw({{10, 40}, {100, 40}}, kFigureSegment, kNoColour, kLine, 14, 4, 1.0f);
  EXPECT_EQ(Column(50, 37, 44), (std::vector<Colour>{kGreen, kLine, kWhite, kLine, kWhite, kLine, kGreen}));
}

TEST_F(CairoSurfaceTest, WhiteDoubleLineOnGreyHasAGreyCentreAndABlackOneAWhiteCentre) {
  Make(120, 80, kGrey);
  Draw({{10, 20}, {100, 20}}, kFigureSegment, kNoColour, kWhite, 5, 1, 1.0f);
  Draw({{10, 60}, {100, 60}}, kFigureSegment, kNoColour, kBlack, 5, 1, 1.0f);
  // The centre colour depends on the line colour: a white line keeps the grey background in its
  // centre, and a black one gets white.
  EXPECT_EQ(Column(50, 18, 23), (std::vector<Colour>{kGrey, kWhite, kGrey, kWhite, kGrey}));
  EXPECT_EQ(Column(50, 58, 63), (std::vector<Colour>{kGrey, kBlack, kWhite, kBlack, kGrey}));
}

TEST_F(CairoSurfaceTest, DoubleFrameOfARectangleRunsAlongItsOutermostPixels) {
  // The top frame covers rows 9 to 11, centred on row 10; the bottom frame covers rows 48 to 50,
  // centred on row 49, the last row before the exclusive bottom 50.
  Draw({{20, 10}, {60, 50}}, kFigureRectangle, kNoColour, kLine, 5, 1, 1.0f);
  // The frame is centred on the rectangle's first and last rows, inside its bottom edge.
  EXPECT_EQ(Column(40, 8, 13), (std::vector<Colour>{kGreen, kLine, kWhite, kLine, kGreen}));
  EXPECT_EQ(Column(40, 47, 52), (std::vector<Colour>{kGreen, kLine, kWhite, kLine, kGreen}));
}

TEST_F(CairoSurfaceTest, PenAndNullPenFillsCoverExactlyTheRectangle) {
  // The right and bottom edges are exclusive: column 19 holds the pen and column 20 stays green.
  surface_->DrawRectangle({10, 10, 20, 15}, Pen{kLine, 1}, Brush::Solid(kWhite));
  EXPECT_EQ(Ink(), (Rect{10, 10, 20, 15}));
  EXPECT_EQ(surface_->PixelAt({10, 12}), kLine);
  EXPECT_EQ(surface_->PixelAt({19, 12}), kLine);
  EXPECT_EQ(surface_->PixelAt({15, 12}), kWhite);

  Make(120, 80, kGreen);
  // With zero corners and no pen, the fill alone still covers exactly the rectangle.
  surface_->DrawRoundRect({30, 30, 50, 42}, 0, 0, kNullPen, Brush::Solid(kLine));
  EXPECT_EQ(Ink(), (Rect{30, 30, 50, 42}));
}

TEST_F(CairoSurfaceTest, RoundedCornersLeaveTheCornerPixelsOut) {
  // With a corner size of 20, (11, 11) lies outside the curve, while the straight edges still
  // reach every side of the rectangle.
  surface_->DrawRoundRect({10, 10, 60, 50}, 20, 20, Pen{kLine, 1}, Brush::Solid(kWhite));
  EXPECT_EQ(surface_->PixelAt({11, 11}), kGreen);
  EXPECT_EQ(surface_->PixelAt({35, 10}), kLine);
  EXPECT_EQ(surface_->PixelAt({35, 30}), kWhite);
  EXPECT_EQ(Ink(), (Rect{10, 10, 60, 50}));
}

TEST_F(CairoSurfaceTest, CheckerBrushIsAlignedToTheSurfaceOrigin) {
  // Cells with an even x + y get the first colour.
  surface_->DrawRectangle({3, 4, 13, 10}, kNullPen, Brush::Checker(kWhite, kLine));
  EXPECT_EQ(surface_->PixelAt({4, 4}), kWhite);
  EXPECT_EQ(surface_->PixelAt({5, 4}), kLine);
  EXPECT_EQ(surface_->PixelAt({4, 5}), kLine);
  EXPECT_EQ(surface_->PixelAt({5, 5}), kWhite);
  // (3, 4) has an odd sum and so gets the second colour, although it is the rectangle's top-left
  // corner.
  EXPECT_EQ(surface_->PixelAt({3, 4}), kLine) << "the pattern starts at the origin, not at the corner";
}

TEST_F(CairoSurfaceTest, PixelsAreReadWhereATranslatedContextDrewThem) {
  cairo_t* cr = cairo_create(surface_->Target());
  // Moves drawing 30 left and 20 up, so logical (40, 30) lands on image pixel (10, 10).
  cairo_translate(cr, -30, -20);
  {
    // The surface lives in its own block, so it is gone before cr is destroyed.
    CairoSurface scrolled(cr, DeviceCaps{});
    scrolled.FillRect({40, 30, 41, 31}, kLine);  // the image's pixel (10, 10)
    EXPECT_EQ(scrolled.PixelAt({40, 30}), kLine);
    // PixelAt goes through the same translation: logical (10, 10) is image (-20, -10).
    EXPECT_EQ(scrolled.PixelAt({10, 10}), kNoColour) << "left of and above the image";
  }
  cairo_destroy(cr);
  EXPECT_EQ(surface_->PixelAt({10, 10}), kLine);
}

TEST_F(CairoSurfaceTest, DottedPensLeaveGaps) {
  surface_->DrawPolyline(std::vector<Point>{{10, 30}, {60, 30}}, Pen{kLine, 1, DashStyle::Dot});
  int drawn = 0;
  for (int x = 10; x < 60; ++x) drawn += surface_->PixelAt({x, 30}) == kLine ? 1 : 0;
  // Fifty pixels from x = 10 to 59, alternating drawn and skipped, give 25.
  EXPECT_EQ(drawn, 25) << "one-pixel dots a pixel apart";
}

TEST_F(CairoSurfaceTest, DashedAndDottedPensHaveRoundCapsAndJoinsLikeSolidOnes) {
  // A wide pen's round cap reaches half its width beyond the end of the line, at the line's height
  // only; a square end would stop at the end, and a mitred corner would fill the corner's tip.
  for (DashStyle dash : {DashStyle::Solid, DashStyle::Dash, DashStyle::Dot, DashStyle::DashDot}) {
    SCOPED_TRACE(static_cast<int>(dash));
    Make(120, 80, kGreen);
    // The pen has width 10, so its radius is 5.
    surface_->DrawPolyline(std::vector<Point>{{20, 40}, {20, 20}, {80, 20}}, Pen{kLine, 10, dash});
    // Row 43 lies 3 below the start point (20, 40), within the cap's radius.
    EXPECT_EQ(surface_->PixelAt({20, 43}), kLine) << "the start runs on past its end point";
    EXPECT_EQ(surface_->PixelAt({19, 44}), kLine);
    // (19, 44) lies about 4.1 from the start point, inside the cap; (16, 44) lies about 5.7,
    // outside it.
    EXPECT_EQ(surface_->PixelAt({16, 44}), background_) << "but rounded";
    // (16, 16) lies about 5.7 from the corner (20, 20), outside a round join; a mitred join would
    // reach (15, 15).
    EXPECT_EQ(surface_->PixelAt({16, 16}), background_) << "the corner is round";
  }
}

TEST_F(CairoSurfaceTest, ArcsRunCounterClockwiseFromStartToEnd) {
  // From the rightmost point up to the top: the upper right quarter.
  surface_->DrawArc({10, 10, 71, 71}, {70, 40}, {40, 10}, Pen{kLine, 3});
  EXPECT_EQ(surface_->PixelAt({61, 19}), kLine);
  EXPECT_EQ(surface_->PixelAt({19, 61}), kGreen);
  EXPECT_EQ(surface_->PixelAt({19, 19}), kGreen);
  Make(120, 80, kGreen);
  // With start and end swapped, the arc takes the long way round, through the lower left.
  surface_->DrawArc({10, 10, 71, 71}, {40, 10}, {70, 40}, Pen{kLine, 3});
  EXPECT_EQ(surface_->PixelAt({61, 19}), kGreen);
  EXPECT_EQ(surface_->PixelAt({19, 61}), kLine);
}

TEST_F(CairoSurfaceTest, CrispShapesHoldOnlyTheColoursDrawnAndSmoothOnesBlend) {
  // Style 0 with width 3 on a diagonal, where smoothing would show.
  Draw({{5, 5}, {110, 70}}, kFigureSegment, kNoColour, kLine, 0, 3, 1.0f);
  // ASSERT stops at the first pixel in a third colour and prints it.
  for (Colour c : Pixels()) ASSERT_TRUE(c == kGreen || c == kLine) << c;

  Make(120, 80, kGreen, ShapeEdges::Smooth);
  Draw({{5, 5}, {110, 70}}, kFigureSegment, kNoColour, kLine, 0, 3, 1.0f);
  int blended = 0;
  for (Colour c : Pixels()) blended += c != kGreen && c != kLine ? 1 : 0;
  // A smoothed diagonal of about 127 pixels should leave well over 50 mixed pixels.
  EXPECT_GT(blended, 50);
}

TEST_F(CairoSurfaceTest, PixelsOutsideTheImageHaveNoColour) {
  // Valid coordinates are 0 to 119 across and 0 to 79 down; one past either end has no colour.
  EXPECT_EQ(surface_->PixelAt({-1, 0}), kNoColour);
  EXPECT_EQ(surface_->PixelAt({120, 0}), kNoColour);
  EXPECT_EQ(surface_->PixelAt({0, 80}), kNoColour);
  EXPECT_EQ(surface_->PixelAt({119, 79}), kGreen);
}

TEST(CairoSurfaceImage, IsADisplayAt96DpiAndRefusesImpossibleSizes) {
  const auto surface = CairoSurface::CreateImage(10, 10);
  ASSERT_NE(surface, nullptr);
  EXPECT_FALSE(surface->Caps().printer);
  EXPECT_EQ(surface->Caps().dpiX, 96);
  EXPECT_EQ(surface->Caps().dpiY, 96);
  // Both a negative width and 100000 x 100000 are expected to give no surface.
  EXPECT_EQ(CairoSurface::CreateImage(-5, 10), nullptr);
  EXPECT_EQ(CairoSurface::CreateImage(100000, 100000), nullptr);
}

TEST(CairoSurfaceContext, DrawsThroughACallersContextAndRestoresIt) {
  cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 20, 20);
  cairo_t* cr = cairo_create(image);
  {
    // Capabilities given by the caller (printer, 600 dpi) are reported as given.
    CairoSurface surface(cr, DeviceCaps{true, 600, 600});
    EXPECT_TRUE(surface.Caps().printer);
    EXPECT_EQ(surface.Caps().dpiY, 600);
    surface.FillRect({2, 2, 5, 5}, kWhite);
    EXPECT_EQ(surface.PixelAt({3, 3}), kWhite);
  }
  // Once the surface is gone, the caller's context must be back at Cairo's default antialiasing;
  // the caller still owns cr and image and destroys them afterwards.
  EXPECT_EQ(cairo_get_antialias(cr), CAIRO_ANTIALIAS_DEFAULT);
  cairo_destroy(cr);
  cairo_surface_destroy(image);
}

TEST_F(CairoSurfaceTest, StretchesAndKeysPictures) {
  Picture picture;
  picture.width = 2;
  picture.height = 1;
  // Bytes are blue, green, red, alpha, so the first pixel is opaque red.
  picture.bgra = {0, 0, 255, 255, /* red */ 255, 0, 255, 0 /* magenta, alpha 0 */};
  // Each source pixel becomes 10 x 10, so the right half, which is the key, spans x 20 to 29 and
  // is left alone.
  surface_->KeyedPicture(picture, {0, 0, 2, 1}, {10, 10, 30, 20}, Rgb(255, 0, 255));
  EXPECT_EQ(surface_->PixelAt({12, 15}), Rgb(255, 0, 0));
  EXPECT_EQ(surface_->PixelAt({28, 15}), kGreen) << "the key colour leaves the surface as it was";
  EXPECT_EQ(Ink(), (Rect{10, 10, 20, 20}));

  surface_->StretchPicture(picture, {0, 0, 2, 1}, {40, 10, 80, 20});
  EXPECT_EQ(surface_->PixelAt({41, 15}), Rgb(255, 0, 0));
  // The second pixel is drawn as magenta even though its alpha byte is 0.
  EXPECT_EQ(surface_->PixelAt({78, 15}), Rgb(255, 0, 255)) << "alpha is ignored";
  EXPECT_EQ(surface_->PixelAt({40, 9}), kGreen);
  // x = 80 is the exclusive right edge.
  EXPECT_EQ(surface_->PixelAt({80, 15}), kGreen);
}

TEST_F(CairoSurfaceTest, AKeyedPictureReducedAveragesWhatIsNotKey) {
  // 8 x 4: the left half red, the right half the key, its top-right 4 x 2 a checker of blue and key.
  Picture picture;
  picture.width = 8;
  picture.height = 4;
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 8; ++x) {
      const bool blue = x >= 4 && y < 2 && (x + y) % 2 == 0;
      const Colour c = x < 4 ? Rgb(255, 0, 0) : blue ? Rgb(0, 0, 255) : kWhite;
      // Pushed in the blue, green, red, alpha order of bgra, fully opaque.
      picture.bgra.insert(picture.bgra.end(), {static_cast<uint8_t>(BlueOf(c)), static_cast<uint8_t>(GreenOf(c)),
                                               static_cast<uint8_t>(RedOf(c)), 255});
    }
  // 8 x 4 into 4 x 2, so each destination pixel averages a 2 x 2 block.
  surface_->KeyedPicture(picture, {0, 0, 8, 4}, {10, 10, 14, 12}, kWhite);
  EXPECT_EQ(surface_->PixelAt({10, 10}), Rgb(255, 0, 0));
  EXPECT_EQ(surface_->PixelAt({11, 11}), Rgb(255, 0, 0));
  // (13, 11) covers source columns 6 and 7 on rows 2 and 3, all key.
  EXPECT_EQ(surface_->PixelAt({13, 11}), kGreen) << "all key: the surface as it was";
  // Half of the 2 x 2 block is blue: half blue over the green.
  const Colour half = surface_->PixelAt({12, 10});
  // (12, 10) covers source (4..5, 0..1), whose blue pixels are (4, 0) and (5, 1); the green
  // background is (180, 230, 180), so the expected red is (0 + 180) / 2 = 90 and green (0 + 230) /
  // 2 = 115.
  EXPECT_NEAR(RedOf(half), 90, 2);
  EXPECT_NEAR(GreenOf(half), 115, 2);
  // Blue is (255 + 180) / 2 = 217.5.
  EXPECT_NEAR(BlueOf(half), 217, 2);
  EXPECT_EQ(Ink(), (Rect{10, 10, 14, 12}));

  // A mild reduction keeps a single dark pixel that sampling would skip: 3 x 3 to 2 x 2.
  Picture dot;
  dot.width = 3;
  dot.height = 3;
  dot.bgra.assign(36, 255);
  // Byte 16 starts pixel 4, the centre (1, 1); its three colour bytes become 0 and its alpha stays
  // 255, and every other pixel is white, the key.
  std::fill(dot.bgra.begin() + 16, dot.bgra.begin() + 19, 0);  // the centre pixel, black
  surface_->KeyedPicture(dot, {0, 0, 3, 3}, {50, 50, 52, 52}, kWhite);
  EXPECT_EQ(surface_->PixelAt({50, 50}), kGreen);
  const Colour quarter = surface_->PixelAt({51, 51});
  EXPECT_NE(quarter, kGreen);
  // 172: the green keeps three quarters of 230, so the black pixel counts for a quarter of that
  // destination pixel.
  EXPECT_NEAR(GreenOf(quarter), 230 * 3 / 4, 2);
}

TEST_F(CairoSurfaceTest, PicturesWithoutAllTheirPixelsDrawNothingAndHarmNothing) {
  Picture shortOfBytes;
  shortOfBytes.width = 4;
  shortOfBytes.height = 4;
  // A 4 x 4 picture needs 64 bytes and has only 10.
  shortOfBytes.bgra.assign(10, 0);
  Picture tooWide;
  tooWide.width = 40000;
  tooWide.height = 1;
  // 40000 x 4 = 160000 bytes, so every pixel is there, yet this picture must draw nothing too.
  tooWide.bgra.assign(160000, 0);
  for (const Picture* picture : {&shortOfBytes, &tooWide}) {
    surface_->StretchPicture(*picture, {0, 0, 4, 1}, {0, 0, 40, 40});
    surface_->KeyedPicture(*picture, {0, 0, 4, 1}, {0, 0, 40, 40}, kWhite);
  }
  // {120, 80, 0, 0} is Ink's starting value, left when no pixel differs.
  EXPECT_EQ(Ink(), (Rect{120, 80, 0, 0})) << "nothing drawn";
  surface_->FillRect({1, 1, 2, 2}, kBlack);
  EXPECT_EQ(surface_->PixelAt({1, 1}), kBlack) << "the surface still draws";
}

}  // namespace
}  // namespace ravelo
