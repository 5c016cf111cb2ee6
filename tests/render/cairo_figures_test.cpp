// Figures and texts drawn again are written from what Cairo covered the first time: the picture must
// be the one Cairo draws, for every kind of figure, pen, text and position.
#include <cairo.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "model/random.h"
#include "platform/cairo/cairo_surface.h"

namespace ravelo {
namespace {

constexpr int kSize = 200;
constexpr Colour kPaper = Rgb(250, 250, 240);

// Every pixel of an image, for comparing two drawings.
std::vector<Colour> PixelsOf(CairoSurface& surface) {
  std::vector<Colour> pixels;
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) pixels.push_back(surface.PixelAt({x, y}));
  }
  return pixels;
}

std::unique_ptr<CairoSurface> Paper() {
  auto surface = CairoSurface::CreateImage(kSize, kSize);
  surface->FillRect({0, 0, kSize, kSize}, kPaper);
  return surface;
}

using Figure = std::function<void(Surface&, Colour)>;

// Points well inside the image: a figure that leaves the image is drawn by Cairo with stray pixels
// along the image's last column, which the kept figure, drawn whole and cut at the edge, has not.
Point Anywhere(RandomSource& random) { return {30 + random.Next() % 140, 30 + random.Next() % 140}; }

std::vector<Point> PointsOf(RandomSource& random, int count) {
  std::vector<Point> points;
  for (int i = 0; i < count; ++i) points.push_back(Anywhere(random));
  return points;
}

Pen PenOf(RandomSource& random, Colour colour) {
  return {colour, 1 + random.Next() % 4 * (random.Next() % 3 == 0 ? 2 : 1),
          static_cast<DashStyle>(random.Next() % 5)};
}

// A figure of each kind the surface strokes or fills through Cairo's paths, its shape drawn at random.
Figure RandomFigure(RandomSource& random, int kind) {
  const std::vector<Point> points = PointsOf(random, 2 + random.Next() % 6);
  const int penSeed = random.Next();
  const auto pen = [penSeed](Colour colour) {
    RandomSource r(static_cast<uint32_t>(penSeed));
    return PenOf(r, colour);
  };
  switch (kind) {
    case 0:
      return [=](Surface& s, Colour c) { s.DrawPolyline(points, pen(c)); };
    case 1:
      return [=](Surface& s, Colour c) { s.DrawPolygon(points, pen(c), Brush::Solid(Rgb(0, 128, 0))); };
    case 2:
      return [=](Surface& s, Colour c) { s.DrawPolygon(points, kNullPen, Brush::Solid(c)); };
    case 3: {
      const std::vector<Point> curve = PointsOf(random, 7);
      return [=](Surface& s, Colour c) { s.DrawPolyBezier(curve, pen(c)); };
    }
    case 4: {
      const Point a = Anywhere(random), b = Anywhere(random), from = Anywhere(random), to = Anywhere(random);
      return [=](Surface& s, Colour c) { s.DrawArc({a.X, a.Y, b.X, b.Y}, from, to, pen(c)); };
    }
    case 5: {
      const Point a = Anywhere(random), b = Anywhere(random);
      const int corner = random.Next() % 40;
      return [=](Surface& s, Colour c) {
        s.DrawRoundRect({a.X, a.Y, b.X, b.Y}, corner, corner, Pen{c, 1 + corner % 3, DashStyle::Dash},
                        Brush::Hollow());
      };
    }
    case 6: {
      // Written row by row without Cairo, and kept all the same.
      const Point a = Anywhere(random), b = Anywhere(random);
      const int corner = random.Next() % 40, width = random.Next() % 6;
      return [=](Surface& s, Colour c) {
        s.DrawRoundRect({a.X, a.Y, b.X, b.Y}, corner, corner, width > 0 ? Pen{c, width} : kNullPen,
                        corner % 2 == 0 ? Brush::Checker(c, Rgb(255, 255, 255)) : Brush::Solid(Rgb(9, 99, 9)));
      };
    }
    default: {
      const Point a = Anywhere(random), b = Anywhere(random);
      return [=](Surface& s, Colour c) { s.DrawEllipse({a.X, a.Y, b.X, b.Y}, Pen{c, 1}, Brush::Solid(c)); };
    }
  }
}

TEST(CairoFiguresTest, AFigureDrawnAgainCoversExactlyWhatCairoCovers) {
  RandomSource random(25);
  const auto kept = Paper();
  for (int i = 0; i < 300; ++i) {
    const Figure figure = RandomFigure(random, i % 8);
    SCOPED_TRACE(::testing::Message() << "figure " << i << " of kind " << i % 8);
    // Cairo alone, on an image that has never seen the figure.
    const auto once = Paper();
    figure(*once, Rgb(200, 0, 0));
    // The same figure three times: drawn by Cairo, kept when it comes back, then written from what
    // was kept; each time in another colour, so that only the last drawing shows.
    const auto thrice = Paper();
    figure(*thrice, Rgb(0, 0, 200));
    figure(*thrice, Rgb(0, 200, 0));
    figure(*thrice, Rgb(200, 0, 0));
    ASSERT_EQ(PixelsOf(*thrice), PixelsOf(*once));
    figure(*kept, Rgb(i % 250, 100, 200));
  }
}

TEST(CairoFiguresTest, KeptFiguresFollowTheTranslationOfTheContext) {
  // A figure kept while the view was not scrolled, drawn again once it is scrolled by whole pixels,
  // lands where Cairo puts it.
  const std::vector<Point> zigzag{{60, 40}, {90, 70}, {100, 20}, {140, 90}};
  const Pen pen{Rgb(0, 0, 160), 3};
  const auto kept = Paper();
  cairo_t* cr = cairo_create(kept->Target());
  {
    CairoSurface view(cr, DeviceCaps{});
    view.DrawPolyline(zigzag, pen);
    view.DrawPolyline(zigzag, pen);
    kept->FillRect({0, 0, kSize, kSize}, kPaper);
    cairo_translate(cr, -37, 23);
    view.DrawPolyline(zigzag, pen);
  }
  cairo_destroy(cr);

  const auto direct = Paper();
  cr = cairo_create(direct->Target());
  cairo_translate(cr, -37, 23);
  {
    CairoSurface once(cr, DeviceCaps{});
    once.DrawPolyline(zigzag, pen);
  }
  cairo_destroy(cr);
  EXPECT_EQ(PixelsOf(*kept), PixelsOf(*direct));
  EXPECT_EQ(kept->PixelAt({60 - 37, 40 + 23}), Rgb(0, 0, 160));
}

TEST(CairoFiguresTest, FiguresOutOfSightLeaveTheImageAsItIs) {
  const auto surface = Paper();
  const std::vector<Point> far{{-500, -400}, {-300, -350}, {-420, -100}};
  Picture picture{2, 2, std::vector<uint8_t>(16, 0), {}};
  for (int i = 0; i < 3; ++i) {
    surface->DrawPolyline(far, Pen{Rgb(0, 0, 0), 5});
    surface->DrawPolygon(far, Pen{Rgb(0, 0, 0), 1}, Brush::Solid(Rgb(0, 0, 0)));
    surface->StretchPicture(picture, {0, 0, 2, 2}, {-300, 20, -200, 120});
    surface->KeyedPicture(picture, {0, 0, 2, 2}, {20, kSize, 120, kSize + 100}, Rgb(1, 2, 3));
    surface->SetTransparentBackground(true);
    surface->DrawTextInRect({kSize, 0, kSize + 100, 40}, "見えない", {});
  }
  EXPECT_EQ(PixelsOf(*surface), PixelsOf(*Paper()));
}

// A background of stripes in several colours, so that the smoothing of glyphs blends with each.
void Stripes(Surface& surface) {
  const Colour colours[] = {kPaper, Rgb(30, 30, 30), Rgb(255, 200, 0), Rgb(0, 120, 255)};
  for (int x = 0; x < kSize; x += 10) surface.FillRect({x, 0, x + 10, kSize}, colours[x / 10 % 4]);
}

TEST(CairoFiguresTest, ATextDrawnAgainBlendsAsCairoDrawsIt) {
  struct Case {
    const char* text;
    int size;  // pixels
    bool bold, italic;
    TextFormat format;
  };
  const Case cases[] = {
      {"担当者12", 12, false, false, {TextAlign::Left, TextLines::WordBreak, false}},
      {"記事\n二行目の長い記事", 9, false, false, {TextAlign::Centre, TextLines::WordBreak, false}},
      {"Wavy fiji AVA 関係", 16, true, true, {TextAlign::Right, TextLines::SingleLine, true}},
      {"とても長い題名が枠の幅で折り返される", 11, false, false, {TextAlign::Left, TextLines::WordBreak, false}},
      {"x", 5, false, false, {TextAlign::Centre, TextLines::SingleLine, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const Font font{"Meiryo UI", -c.size, c.bold, c.italic, 0};
    const Rect rect{23, 31, 150, 90};
    const auto draw = [&](CairoSurface& surface, Colour colour) {
      surface.SetFont(font);
      surface.SetTransparentBackground(true);
      surface.SetTextColour(colour);
      surface.DrawTextInRect(rect, c.text, c.format);
      surface.DrawText({40, 120}, c.text);
    };
    const auto once = Paper();
    Stripes(*once);
    draw(*once, Rgb(90, 0, 40));
    const auto again = Paper();
    draw(*again, Rgb(0, 0, 0));
    draw(*again, Rgb(0, 0, 0));
    Stripes(*again);
    draw(*again, Rgb(90, 0, 40));
    EXPECT_EQ(PixelsOf(*again), PixelsOf(*once));
  }
}

}  // namespace
}  // namespace ravelo
