#include "view/hover.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "drawing/render_context.h"
#include "geometry/geometry.h"
#include "model/cp932.h"
#include "view/chart_area.h"

namespace ravelo {
namespace {

constexpr int kLargestArea = 100;  // an object larger than this both ways is circled about its middle
constexpr int kQuarterSteps = 16;
constexpr int kTrail = 8;  // dots drawn behind each element
constexpr int kDarkening = 8;
constexpr Colour kGreyDot = Rgb(128, 128, 128);

constexpr std::array<Colour, kMostHoverElements> kElementColours{
    Rgb(255, 192, 192), Rgb(247, 192, 255), Rgb(123, 192, 247), Rgb(255, 165, 165), Rgb(247, 192, 192),
    Rgb(128, 165, 247), Rgb(255, 123, 123), Rgb(247, 192, 123), Rgb(128, 243, 247), Rgb(255, 173, 243)};

std::string Named(const DiagramObject& object) {
  const std::string_view title = FieldText(object.Title);
  if (title.empty()) return IsLinkArc(object) ? "このアーク" : "このノード";
  return "『" + Cp932ToUtf8(title) + "』";
}

Point Centre(const Rect& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

// The colour of the dot after one of this colour in a trail.
Colour Darker(Colour c) {
  if (c == 0 || c == kNoColour) return kGreyDot;
  const auto down = [](int channel) { return channel < kDarkening ? 0 : channel - kDarkening; };
  return Rgb(down(RedOf(c)), down(GreenOf(c)), down(BlueOf(c)));
}

bool Hidden(const HoverOrbit& orbit, Point p) {
  if (!RectContains(orbit.area, p)) return false;
  return orbit.hiding == HidingSide::Below ? p.Y >= orbit.centre.Y : p.X >= orbit.centre.X;
}

}  // namespace

std::string ObjectGuideText(const Diagram& diagram, const HitResult& hit) {
  if (hit.Index < 0 || hit.Index >= diagram.count()) return {};
  const DiagramObject& object = diagram.object(hit.Index);
  const bool selected = diagram.state(hit.Index).Selected != 0;
  const std::string t = Named(object);
  if (hit.OnImage) return "クリックすると" + t + "のイメージのプロパティを表示します";
  if (hit.OnMemo) return "クリックすると" + t + "の記事のプロパティを表示します";
  if (hit.OnChildMark) {
    return selected ? t + "の子ノードをまとめて移動できます" : "クリックすると" + t + "の子ノードをすべて選択できます";
  }
  if (!selected) return "クリックすると" + t + "を選択できます";
  return IsLinkArc(object) ? std::string() : t + "を移動できます";
}

HoverOrbit HoverOrbitOf(const Diagram& diagram, const ChartRules& rules, const HitResult& hit, Point client,
                        Point scroll) {
  const DiagramObject& object = diagram.object(hit.Index);
  const Rect& r = diagram.state(hit.Index).ObjectRect;
  HoverOrbit orbit;
  orbit.area = OffsetRect(r, -scroll.X, -scroll.Y);
  const Point middle = Centre(orbit.area);
  if (orbit.area.right - orbit.area.left > kLargestArea && orbit.area.bottom - orbit.area.top > kLargestArea) {
    orbit.area = {middle.X - kLargestArea / 2, middle.Y - kLargestArea / 2, middle.X + kLargestArea / 2,
                  middle.Y + kLargestArea / 2};
  }
  orbit.centre = client;
  orbit.hiding = HidingSide::Right;
  if (IsLinkArc(object) || hit.OnMemo || hit.OnChildMark) return orbit;
  const int chart = ShownChart(diagram.header);
  if (chart == BoxChart && rules.IsBox(object)) {
    if (object.TitlePos % 2 == 1) orbit.hiding = HidingSide::Below;
  } else if (object.FontTate[chart] != 0) {
    orbit.centre = {middle.X, client.Y};
    orbit.hiding = HidingSide::Below;
  } else {
    orbit.centre = {client.X, middle.Y};
  }
  return orbit;
}

std::vector<Point> HoverPath(const HoverOrbit& orbit, int a, int b, double angle) {
  if (a <= 1 || b <= 1) return {};
  // The four quarters of the ellipse at once, by the stepwise rotation of (H, T) that keeps the
  // points close to an ellipse without a sine or cosine per point.
  std::array<Point, kQuarterSteps> upperLeft, upperRight, lowerRight, lowerLeft;
  const Point c = orbit.centre;
  double h = 1, t = 0;
  for (int i = 0; i < kQuarterSteps; ++i) {
    const int dx = TruncToInt(a * h), dy = TruncToInt(b * t);
    upperLeft[i] = {c.X - dx, c.Y - dy};
    upperRight[i] = {c.X + dx, c.Y - dy};
    lowerRight[i] = {c.X + dx, c.Y + dy};
    lowerLeft[i] = {c.X - dx, c.Y + dy};
    t += h / 10;
    h -= t / 10;
  }
  // Clockwise on the screen from the left end: each quarter gives 15 points, those from an end of
  // the horizontal axis towards the vertical one and those back from the vertical axis, so that
  // no point is taken twice.
  std::vector<Point> path;
  path.reserve(kHoverPathPoints);
  for (int i = 0; i < kQuarterSteps - 1; ++i) path.push_back(upperLeft[i]);
  for (int i = kQuarterSteps - 1; i > 0; --i) path.push_back(upperRight[i]);
  for (int i = 0; i < kQuarterSteps - 1; ++i) path.push_back(lowerRight[i]);
  for (int i = kQuarterSteps - 1; i > 0; --i) path.push_back(lowerLeft[i]);
  const double turn = angle * kPi / 180;
  for (Point& p : path) {
    p = RotatePoint(false, c, p, turn);
    if (Hidden(orbit, p)) p = kUnsetPoint;
  }
  return path;
}

bool HoverAnimation::Start(const HoverOrbit& orbit, int count, float zoom, RandomSource& random) {
  Stop();
  shown_ = false;
  count = std::min(count, kMostHoverElements);
  const int zx = TruncToInt(10.0 * zoom), zy = TruncToInt(50.0 * zoom);
  if (count <= 0 || zx <= 0 || zy <= 0) return false;
  const int d = std::min(orbit.area.right - orbit.area.left, orbit.area.bottom - orbit.area.top) / 2;
  const int first = random.Next() % 359;
  std::vector<Element> built;
  for (int k = 0; k < count; ++k) {
    const int a = d + random.Next() % zx;
    const int b = d + random.Next() % zy;
    // The elements start spread evenly, a third of a turn apart.
    Element element{HoverPath(orbit, a, b, (first + 120 * k) % 360), 0, kElementColours[k]};
    if (element.path.empty()) return false;
    built.push_back(std::move(element));
  }
  dotWidth_ = std::max(2, TruncToInt(4.0 * zoom));
  Rect bounds{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
  for (const Element& element : built) {
    for (Point p : element.path) {
      if (p == kUnsetPoint) continue;
      bounds = {std::min(bounds.left, p.X), std::min(bounds.top, p.Y), std::max(bounds.right, p.X + 1),
                std::max(bounds.bottom, p.Y + 1)};
    }
  }
  if (bounds.left > bounds.right) return false;
  // Wide enough for the dots themselves at any zoom, so that a frame covers the last one whole.
  const int grow = std::max(TruncToInt(4.0 * zoom), dotWidth_) + 1;
  area_ = InflateRect(bounds, grow, grow);
  elements_ = std::move(built);
  return true;
}

void HoverAnimation::Tick() {
  if (!shown_) {
    shown_ = true;
    return;
  }
  for (std::size_t k = 0; k < elements_.size(); ++k) {
    Element& e = elements_[k];
    e.position = (e.position + (k % 2 == 0 ? 1 : kHoverPathPoints - 1)) % kHoverPathPoints;
  }
}

void HoverAnimation::Draw(Surface& surface, Point offset) const {
  if (!shown_) return;
  for (const Element& e : elements_) {
    Colour colour = e.colour;
    for (int j = 0; j < kTrail; ++j) {
      const int at = (e.position - (kTrail - 1) + j + kHoverPathPoints) % kHoverPathPoints;
      const Point p = e.path[static_cast<std::size_t>(at)];
      if (p != kUnsetPoint) {
        const int left = p.X + offset.X - dotWidth_ / 2, top = p.Y + offset.Y - dotWidth_ / 2;
        surface.DrawEllipse({left, top, left + dotWidth_, top + dotWidth_}, kNullPen, Brush::Solid(colour));
      }
      colour = Darker(colour);
    }
  }
}

}  // namespace ravelo
