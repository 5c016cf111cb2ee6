/*
 * Computes the geometry of a link arc in the chart being shown. FindArcEnds resolves the two end
 * objects by serial. AttachPoints chooses, by arc type, where the arc leaves and meets their
 * rectangles. PathBetween turns those two points into polyline or Bezier points, drag handles, the
 * break and hop's extra segments, and the base points that the end decorations stand back from.
 * Everything is written into the arc's ObjectState, whose point arrays end at the first
 * kUnsetPoint. LayoutArcPath runs the whole chain; ComputeArcPath paths between points the caller
 * gives. Coordinates are zoomed canvas pixels, and 64-bit sums are clamped back to 32 bits.
 */
#include "arcs/arc_path.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include "arcs/arc_math.h"
#include "arcs/arc_types.h"
#include "geometry/geometry.h"

namespace ravelo {
namespace {

// SetHandles writes at most this many handles and drops the rest.
constexpr int kMaxHandles = 6;

// The edges of a rectangle in the order they are tested: top, right, bottom, left.
std::array<std::pair<Point, Point>, 4> Edges(const Rect& r) {
  const Point topLeft{r.left, r.top}, topRight{r.right, r.top};
  const Point bottomRight{r.right, r.bottom}, bottomLeft{r.left, r.bottom};
  return {{{topLeft, topRight}, {topRight, bottomRight}, {bottomRight, bottomLeft}, {bottomLeft, topLeft}}};
}

// The crossing of the line a-b with the rectangle's edges that the measure puts nearest; a later
// crossing replaces the kept one only when strictly nearer.
template <typename Measure>
std::optional<Point> NearestCrossing(bool unbounded, Point a, Point b, const Rect& r, Measure measure) {
  std::optional<Point> kept;
  for (const auto& [c, d] : Edges(r)) {
    const std::optional<Point> crossing = IntersectSegments(unbounded, a, b, c, d);
    if (crossing && (!kept || measure(*crossing) < measure(*kept))) kept = crossing;
  }
  return kept;
}

// A measure for NearestCrossing: the distance to target as a 64-bit integer.
auto NearestTo(Point target) {
  return [target](Point p) { return static_cast<int64_t>(Distance(p, target)); };
}

// Everything the attach operations read about two objects joined by a line.
struct EndsSetting {
  // The zoomed reference points of the from and to objects.
  ArcEndPoints centres;
  float zoom;
  int viewWidth;  // canvas pixels
  int viewHeight;
  // References into the diagram's object states, so a setting must not outlive the diagram it was
  // read from.
  const Rect& fromRect;
  const Rect& toRect;
};

// ... and about a link arc between them.
struct ArcSetting : EndsSetting {
  // A reference to the arc's style in the shown chart, the same chart the ends were read in.
  const ArcStyle& style;
};

// The reference points of the two end objects in the chart.
ArcEndPoints CentresOf(const Diagram& diagram, ArcEnds ends, int chart) {
  const float zoom = diagram.header.Zoom[chart];
  const auto zoomed = [zoom](Point p) { return Point{Zoomed(p.X, zoom), Zoomed(p.Y, zoom)}; };
  const auto centre = [&](int index) {
    const DiagramObject& o = diagram.object(index);
    switch (chart) {
      case BoxChart: {
        // An end node in the box chart uses its own zoomed position; every other object there uses
        // the centre of its ObjectRect, which is taken without zoom.
        if (o.IsEndNode != 0) return zoomed(o.Pos[BoxChart]);
        const Rect& r = diagram.state(index).ObjectRect;
        // The sums are done in 64 bits so two large edges cannot overflow before halving: left 10
        // and right 31 give 20.
        return Point{Clamp32((static_cast<int64_t>(r.left) + r.right) / 2),
                     Clamp32((static_cast<int64_t>(r.top) + r.bottom) / 2)};
      }
      case ActionChart:
        // The action chart reads the object's current action position instead of Pos.
        return zoomed(o.ActCurrent);
      default:
        return zoomed(o.Pos[chart]);
    }
  };
  return {centre(ends.from), centre(ends.to)};
}

// The view size is zoomed like the centres, so LineAcrossView spans the whole zoomed canvas.
EndsSetting EndsSettingOf(const Diagram& d, ArcEnds ends) {
  const int chart = ShownChart(d);
  const float zoom = d.header.Zoom[chart];
  return EndsSetting{CentresOf(d, ends, chart),
                     zoom,
                     Zoomed(d.header.ViewWidth[chart], zoom),
                     Zoomed(d.header.ViewHeight[chart], zoom),
                     d.state(ends.from).ObjectRect,
                     d.state(ends.to).ObjectRect};
}

ArcSetting SettingOf(const Diagram& d, int arc, ArcEnds ends) {
  return ArcSetting{EndsSettingOf(d, ends), d.object(arc).Arc[ShownChart(d)]};
}

// The segment through the reference point across the whole view in one direction.
std::pair<Point, Point> LineAcrossView(const EndsSetting& s, Point through, LineDirection direction) {
  if (direction == LineDirection::Vertical) return {{through.X, 0}, {through.X, s.viewHeight}};
  return {{0, through.Y}, {s.viewWidth, through.Y}};
}

// The decoded control offset of shape pair (p[pair], p[pair + 1]) in canvas pixels, added to base.
Point ControlPoint(const ArcStyle& style, float zoom, Point base, int pair) {
  // DecodeOffset unpacks each stored shape value before zooming; pairs 0, 2 and 4 give the first,
  // second and third controls.
  const auto offset = [&](int i) { return Zoomed(DecodeOffset(style.Shape[i]), zoom); };
  return Plus(base, {offset(pair), offset(pair + 1)});
}

// What the control points of a curve (the middle of the reference points) or of a wide arc (the
// from reference point) are placed relative to.
Point ControlBase(int type, const ArcEndPoints& centres) {
  return IsRailType(type) ? centres.from : Midpoint(centres.from, centres.to);
}

// The first and last control points of a curve or wide arc.
ArcEndPoints OuterControls(const ArcStyle& style, float zoom, const ArcEndPoints& centres) {
  const int type = style.ArcType;
  const Point base = ControlBase(type, centres);
  const Point first = ControlPoint(style, zoom, base, 0);
  // A single curve has only one control, so it serves as both the first and the last.
  if (type == kArcOneCurve) return {first, first};
  // Two curves end on pair 2; three curves and the wide arcs end on pair 4, which skips the middle
  // control.
  return {first, ControlPoint(style, zoom, base, type == kArcTwoCurves ? 2 : 4)};
}

// Collects the points of a path and closes it with the terminator.
class PathPoints {
 public:
  // Every slot starts unset, so ArcPointCount stops right after the last point added.
  explicit PathPoints(ObjectState& state) : state_(state) {
    std::fill(std::begin(state.ArcPoints), std::end(state.ArcPoints), kUnsetPoint);
  }
  void Add(Point p) {
    // Points past kMaxArcPoints are dropped without notice.
    if (count_ < kMaxArcPoints) state_.ArcPoints[count_++] = p;
  }
  void Add(std::initializer_list<Point> points) {
    for (Point p : points) Add(p);
  }
  // Every path has at least its two ends.
  Point Second() const { return state_.ArcPoints[1]; }
  // With fewer than two points, max keeps the index at 0.
  Point SecondToLast() const { return state_.ArcPoints[std::max(0, count_ - 2)]; }

 private:
  ObjectState& state_;
  int count_ = 0;
};

// Handles not given keep the unset value that PathBetween filled them with.
void SetHandles(ObjectState& state, std::initializer_list<Point> handles) {
  int i = 0;
  for (Point h : handles) {
    if (i < kMaxHandles) state.ArcHandles[i++] = h;
  }
}

// The point at pct percent of the way from f to t, in double precision, as the bends and the
// middle of the lightning, break and hop are placed.
Point AtPercent(Point f, Point t, int pct) {
  const double share = pct / 100.0;
  // The difference is taken in double so t minus f cannot overflow; the share is truncated and the
  // sum clamped: f.X 100, t.X 301 and 50 percent give 100 + trunc(100.5) = 200.
  return {Clamp32(f.X + static_cast<int64_t>(TruncToInt(share * (static_cast<double>(t.X) - f.X)))),
          Clamp32(f.Y + static_cast<int64_t>(TruncToInt(share * (static_cast<double>(t.Y) - f.Y))))};
}

// The midpoint along one axis, using Midpoint's rounding on the X coordinate.
int ScalarMid(int a, int b) { return Midpoint({a, 0}, {b, 0}).X; }

// The point at distance r from m in the direction of f, as the lightning and hop find it: the
// point straight above m turned onto the direction of f.
Point TowardOnCircle(bool reflectLeft, Point m, Point f, int r) {
  const double direction =
      std::atan2(static_cast<double>(f.Y) - m.Y, static_cast<double>(f.X) - m.X) + kHalfPi;
  // reflectLeft is passed straight to RotatePoint; the lightning passes true and the hop false.
  return RotatePoint(reflectLeft, m, {m.X, Clamp32(static_cast<int64_t>(m.Y) - r)}, direction);
}

void LightningPath(PathPoints& path, ObjectState& state, const ArcStyle& style, float zoom, Point f,
                   Point t) {
  // The bend's centre m lies Shape[0] percent of the way from f to t, and Shape[1] zoomed is its
  // radius.
  const Point m = AtPercent(f, t, style.Shape[0]);
  const Point p = TowardOnCircle(true, m, f, Zoomed(style.Shape[1], zoom));
  // z is p turned about m by the stored angle, and its reflection about m gives the other corner
  // of the zigzag.
  const Point z = RotatePoint(true, m, p, style.Rad);
  const Point mirrored = Reflect(m, z);
  path.Add({f, mirrored, z, t});
  SetHandles(state, {m, mirrored, z});
}

void BreakPath(PathPoints& path, ObjectState& state, const ArcStyle& style, float zoom, Point f, Point t) {
  const Point m = AtPercent(f, t, style.Shape[0]);
  const int halfGap = Zoomed(style.Shape[1], zoom);
  // The whole length of the break lines, twice their stored half, zoomed in single precision as
  // every stored length is: 2 × 70 at zoom 0.7 is 98 pixels.
  const int length = Zoomed(2 * style.Shape[2], zoom);
  // The break's rectangle at the origin, 2 × halfGap wide and length tall with inclusive corners
  // (hence the −1): halfGap 5 and length 98 reach (9, 97).
  std::array<Point, 4> c{{{0, 0}, {2 * halfGap - 1, 0}, {2 * halfGap - 1, length - 1}, {0, length - 1}}};
  // After turning by the stored angle, the shift and half the turned bounds centre the rectangle
  // on m.
  const RotatedBounds bounds = RotateRectangle(c, style.Rad);
  const Point move = Minus(Plus(m, bounds.shift), {bounds.width / 2, bounds.height / 2});
  for (Point& corner : c) corner = Plus(corner, move);
  // Where f-t crosses the rectangle's two long sides; a miss falls back to the middle of the top
  // or bottom side of the rectangle before turning.
  const Point x1 = IntersectSegments(false, f, t, c[0], c[3]).value_or(Midpoint(c[0], c[1]));
  const Point x2 = IntersectSegments(false, f, t, c[2], c[1]).value_or(Midpoint(c[2], c[3]));
  // Ordering the crossings by nearness to each end keeps the path running from f's side of the gap
  // to t's.
  const Point q1 = NearerPoint(f, x1, x2);
  const Point q2 = NearerPoint(t, x1, x2);
  path.Add({f, q1, q2, t});
  SetHandles(state, {m, q1, q2, Midpoint(c[0], c[1]), Midpoint(c[2], c[3])});
  // The two long sides, c[0]-c[3] and c[2]-c[1], are kept as the extra segments.
  state.ArcExtraSegments[0] = c[0];
  state.ArcExtraSegments[1] = c[3];
  state.ArcExtraSegments[2] = c[2];
  state.ArcExtraSegments[3] = c[1];
}

void HopPath(PathPoints& path, ObjectState& state, const ArcStyle& style, float zoom, Point f, Point t) {
  const Point m = AtPercent(f, t, style.Shape[0]);
  const Point x1 = TowardOnCircle(false, m, f, Zoomed(style.Shape[1], zoom));
  const Point x2 = Reflect(m, x1);
  // The low bit of Shape[2] picks the side: odd turns x1 by +π/2 about m, even by −π/2.
  const bool hopUp = (style.Shape[2] & 1) != 0;
  const Point apex = RotatePoint(false, m, x1, hopUp ? kHalfPi : -kHalfPi);
  path.Add({f, x1, x2, t});
  SetHandles(state, {m, x1, x2, apex});
  // apex fills two slots, so the four slots hold the two segments x2 to apex and apex to x1.
  state.ArcExtraSegments[0] = x2;
  state.ArcExtraSegments[1] = apex;
  state.ArcExtraSegments[2] = apex;
  state.ArcExtraSegments[3] = x1;
}

// One cubic segment from a to b whose inner points lie at k of the way to the control point c
// from each end, after the opening point a that the previous segment added.
void AddCubicTo(PathPoints& path, Point a, Point c, Point b, float k) {
  // With k 0.8, a at (0,0) and c at (100,0), the first inner point is (80,0).
  path.Add({Toward(a, c, k), Toward(b, c, k), b});
}

// The poly-Bezier of a curve or wide arc from f to t: each cubic segment's inner points lie at a
// share of the way to its control point, and the segments meet between the controls.
void ControlledPath(PathPoints& path, ObjectState& state, const ArcStyle& style, float zoom,
                    const ArcEndPoints& centres, Point f, Point t) {
  const int type = style.ArcType;
  // Wide arcs pull their inner points 0.7 of the way toward each control, curves 0.8.
  const float reach = IsRailType(type) ? 0.7f : 0.8f;
  const Point base = ControlBase(type, centres);
  const Point c1 = ControlPoint(style, zoom, base, 0);
  // f opens the path and each AddCubicTo adds three points, so one, two and three segments give 4,
  // 7 and 10 points, less any beyond kMaxArcPoints.
  path.Add(f);
  if (type == kArcOneCurve) {
    AddCubicTo(path, f, c1, t, reach);
    SetHandles(state, {c1});
    return;
  }
  const Point c2 = ControlPoint(style, zoom, base, 2);
  if (type == kArcTwoCurves) {
    // Two curves meet at the middle of f and t.
    const Point j = Midpoint(f, t);
    AddCubicTo(path, f, c1, j, reach);
    AddCubicTo(path, j, c2, t, reach);
    SetHandles(state, {c1, c2});
    return;
  }
  const Point c3 = ControlPoint(style, zoom, base, 4);
  // The three curves meet at a third and two thirds of the way; the wide arcs between the controls.
  const Point j = IsRailType(type) ? Midpoint(c1, c2) : Toward(f, t, 0.33f);
  const Point k = IsRailType(type) ? Midpoint(c2, c3) : Toward(f, t, 0.66f);
  AddCubicTo(path, f, c1, j, reach);
  AddCubicTo(path, j, c2, k, reach);
  AddCubicTo(path, k, c3, t, reach);
  SetHandles(state, {c1, c2, c3});
}

}  // namespace

// An out-of-range CurrentChart falls back to the box chart, so every array indexed by chart stays
// in bounds.
int ShownChart(const Diagram& diagram) {
  const int chart = diagram.header.CurrentChart;
  return chart >= 0 && chart < kChartCount ? chart : BoxChart;
}

// A single-precision product, truncated: 15 at zoom 1.5 gives 22.
int Zoomed(int value, float zoom) { return TruncToInt(static_cast<float>(value) * zoom); }

namespace {

template <typename Find>
std::optional<ArcEnds> ArcEndsBy(const Diagram& diagram, int arc, Find find) {
  const DiagramObject& o = diagram.object(arc);
  // Serial −1 marks an arc that joins nothing; an end whose serial is not found gives a negative
  // index, and that also yields no ends.
  if (o.Serial == -1) return std::nullopt;
  const int from = find(o.Serial);
  const int to = find(o.ToSerial);
  if (from < 0 || to < 0) return std::nullopt;
  return ArcEnds{from, to};
}

}  // namespace

std::optional<ArcEnds> FindArcEnds(const Diagram& diagram, int arc) {
  return ArcEndsBy(diagram, arc, [&diagram](int32_t serial) { return FindBySerial(diagram, serial); });
}

std::optional<ArcEnds> FindArcEnds(const ChildLists& nodes, const Diagram& diagram, int arc) {
  return ArcEndsBy(diagram, arc, [&nodes](int32_t serial) { return nodes.NodeOf(serial); });
}

// Unlike the attach functions, this reads the chart given by the caller, not the shown one.
std::optional<ArcEndPoints> ComputeCentres(const Diagram& diagram, int arc, int chart) {
  const std::optional<ArcEnds> ends = FindArcEnds(diagram, arc);
  if (!ends) return std::nullopt;
  return CentresOf(diagram, *ends, chart);
}

// Each end is the crossing of the centre-to-centre line with its own rectangle that lies nearest
// the other centre. If either rectangle is missed, both ends fall back to the centres.
ArcEndPoints AttachAlongCentres(const Diagram& diagram, ArcEnds ends) {
  const EndsSetting s = EndsSettingOf(diagram, ends);
  const Point rf = s.centres.from, rt = s.centres.to;
  const std::optional<Point> f = NearestCrossing(false, rf, rt, s.fromRect, NearestTo(rt));
  const std::optional<Point> t = NearestCrossing(false, rf, rt, s.toRect, NearestTo(rf));
  if (!f || !t) return s.centres;
  return ArcEndPoints{*f, *t};
}

std::optional<ArcEndPoints> AttachAlongCentres(const Diagram& diagram, int arc) {
  const std::optional<ArcEnds> ends = FindArcEnds(diagram, arc);
  if (!ends) return std::nullopt;
  return AttachAlongCentres(diagram, *ends);
}

// out is the direction of the line through the from centre, and in is the direction of the line
// through the to centre; each line runs across the whole view.
ArcEndPoints AttachOrthogonal(const Diagram& diagram, ArcEnds ends, LineDirection out, LineDirection in) {
  const EndsSetting s = EndsSettingOf(diagram, ends);
  // The crossing whose coordinate along the line lies closest to the other end's.
  const auto attach = [&](Point through, const Rect& r, LineDirection direction, Point other) {
    const auto [a, b] = LineAcrossView(s, through, direction);
    const bool vertical = direction == LineDirection::Vertical;
    return NearestCrossing(false, a, b, r, [&](Point p) {
      // On a vertical line the crossings differ in Y: with from at y 100, its edges at y 80 and
      // 120, and to at y 300, the crossing at 120 is chosen.
      return vertical ? std::llabs(static_cast<int64_t>(p.Y) - other.Y)
                      : std::llabs(static_cast<int64_t>(p.X) - other.X);
    });
  };
  const std::optional<Point> f = attach(s.centres.from, s.fromRect, out, s.centres.to);
  const std::optional<Point> t = attach(s.centres.to, s.toRect, in, s.centres.from);
  if (!f || !t) return s.centres;
  return ArcEndPoints{*f, *t};
}

std::optional<ArcEndPoints> AttachOrthogonal(const Diagram& diagram, int arc, LineDirection out,
                                             LineDirection in) {
  const std::optional<ArcEnds> ends = FindArcEnds(diagram, arc);
  if (!ends) return std::nullopt;
  return AttachOrthogonal(diagram, *ends, out, in);
}

namespace {

ArcEndPoints AttachBracket(const Diagram& diagram, int arc, ArcEnds ends, LineDirection lines) {
  const ArcSetting s = SettingOf(diagram, arc, ends);
  // An odd Shape[1] puts the bracket on the side of greater X or Y, and an even one on the lesser
  // side, the same test PathBetween uses for its reach.
  const bool positiveSide = s.style.Shape[1] % 2 == 1;
  const bool horizontal = lines == LineDirection::Horizontal;
  // Starting from the reference point, the crossing farthest out on the chosen side.
  const auto attach = [&](Point through, const Rect& r) {
    const auto [a, b] = LineAcrossView(s, through, lines);
    // Only a crossing beyond the reference point on the chosen side can replace it.
    Point kept = through;
    for (const auto& [c, d] : Edges(r)) {
      const std::optional<Point> crossing = IntersectSegments(false, a, b, c, d);
      if (!crossing) continue;
      const int value = horizontal ? crossing->X : crossing->Y;
      const int keptValue = horizontal ? kept.X : kept.Y;
      if (positiveSide ? value > keptValue : value < keptValue) kept = *crossing;
    }
    return kept;
  };
  const Point f = attach(s.centres.from, s.fromRect);
  const Point t = attach(s.centres.to, s.toRect);
  // If either end found no crossing beyond its centre, both ends fall back to the centres.
  if (f == s.centres.from || t == s.centres.to) return s.centres;
  return ArcEndPoints{f, t};
}

ArcEndPoints AttachToControl(const Diagram& diagram, int arc, ArcEnds ends) {
  const ArcSetting s = SettingOf(diagram, arc, ends);
  const ArcEndPoints controls = OuterControls(s.style, s.zoom, s.centres);
  // The crossing of the line from a toward the control with the rectangle nearest to the control,
  // tried again on the unbounded line when the segment misses.
  const auto attach = [&](Point a, Point b, const Rect& r, Point control) {
    std::optional<Point> crossing = NearestCrossing(false, a, b, r, NearestTo(control));
    if (!crossing) crossing = NearestCrossing(true, a, b, r, NearestTo(control));
    return crossing;
  };
  // The from end lies on the segment from its centre toward the first control, and the to end on
  // the segment from the last control to its centre. Unlike the other attach operations, each end
  // falls back to its own centre alone.
  const Point f =
      attach(s.centres.from, controls.from, s.fromRect, controls.from).value_or(s.centres.from);
  const Point t = attach(controls.to, s.centres.to, s.toRect, controls.to).value_or(s.centres.to);
  return ArcEndPoints{f, t};
}

ArcEndPoints AttachPoints(const Diagram& diagram, int arc, ArcEnds ends) {
  using enum LineDirection;
  switch (diagram.object(arc).Arc[ShownChart(diagram)].ArcType) {
    case kArcVerticalBracket:
      // A vertical bracket reaches sideways, so its attach lines are horizontal; elbows and
      // three-bend arcs leave along their direction and arrive across it, while two-bend arcs
      // leave and arrive the same way.
      return AttachBracket(diagram, arc, ends, Horizontal);
    case kArcHorizontalBracket:
      return AttachBracket(diagram, arc, ends, Vertical);
    case kArcVerticalElbow:
    case kArcVerticalThreeBends:
      return AttachOrthogonal(diagram, ends, Vertical, Horizontal);
    case kArcVerticalTwoBends:
      return AttachOrthogonal(diagram, ends, Vertical, Vertical);
    case kArcHorizontalElbow:
    case kArcHorizontalThreeBends:
      return AttachOrthogonal(diagram, ends, Horizontal, Vertical);
    case kArcHorizontalTwoBends:
      return AttachOrthogonal(diagram, ends, Horizontal, Horizontal);
    case kArcOneCurve:
    case kArcTwoCurves:
    case kArcThreeCurves:
    case kArcRail:
    case kArcBand:
    case kArcBeads:
      return AttachToControl(diagram, arc, ends);
    default:
      // Every other type attaches along the line between the centres.
      return AttachAlongCentres(diagram, ends);
  }
}

// ComputeArcPath with the ends already found; the curves and wide arcs take their control points
// from the ends' reference points (the attach points when an end is missing).
void PathBetween(Diagram& diagram, int arc, std::optional<ArcEnds> ends, Point f, Point t);

}  // namespace

// Each public wrapper returns nothing when the arc's ends cannot be found.
std::optional<ArcEndPoints> AttachBracket(const Diagram& diagram, int arc, LineDirection lines) {
  const std::optional<ArcEnds> ends = FindArcEnds(diagram, arc);
  if (!ends) return std::nullopt;
  return AttachBracket(diagram, arc, *ends, lines);
}

std::optional<ArcEndPoints> AttachToControl(const Diagram& diagram, int arc) {
  const std::optional<ArcEnds> ends = FindArcEnds(diagram, arc);
  if (!ends) return std::nullopt;
  return AttachToControl(diagram, arc, *ends);
}

std::optional<ArcEndPoints> AttachPoints(const Diagram& diagram, int arc) {
  const std::optional<ArcEnds> ends = FindArcEnds(diagram, arc);
  if (!ends) return std::nullopt;
  return AttachPoints(diagram, arc, *ends);
}

void ComputeArcPath(Diagram& diagram, int arc, Point f, Point t) {
  const int type = diagram.object(arc).Arc[ShownChart(diagram)].ArcType;
  // Only curves and wide arcs look up their ends, because only they read the reference points;
  // other types path from f and t alone.
  PathBetween(diagram, arc, IsCurveType(type) || IsRailType(type) ? FindArcEnds(diagram, arc) : std::nullopt, f, t);
}

namespace {

void PathBetween(Diagram& diagram, int arc, std::optional<ArcEnds> ends, Point f, Point t) {
  ObjectState& state = diagram.state(arc);
  // Handles are cleared even for an unknown type, which then returns before any other field is
  // touched.
  std::fill(std::begin(state.ArcHandles), std::end(state.ArcHandles), kUnsetPoint);
  const int chart = ShownChart(diagram);
  const ArcStyle& style = diagram.object(arc).Arc[chart];
  const int type = style.ArcType;
  if (!IsKnownArcType(type)) return;
  std::fill(std::begin(state.ArcExtraSegments), std::end(state.ArcExtraSegments), kUnsetPoint);
  // The base points start at the attach points and are moved back below only for the ends chosen
  // there.
  state.FromBase = f;
  state.ToBase = t;

  const float zoom = diagram.header.Zoom[chart];
  const auto p = [&style](int i) { return static_cast<int>(style.Shape[i]); };
  const bool positiveSide = p(1) % 2 == 1;
  PathPoints path(state);
  switch (type) {
    case kArcVerticalBracket: {
      // The bracket's bar stands Shape[0] zoomed pixels to one side of f and is clamped into the
      // zoomed view: f.X 50, reach 80 on the lesser side gives −30, which is clamped to 0.
      const int reach = Zoomed(p(0), zoom);
      const int x = std::clamp(Clamp32(static_cast<int64_t>(f.X) + (positiveSide ? reach : -reach)), 0,
                               std::max(0, Zoomed(diagram.header.ViewWidth[chart], zoom)));
      path.Add({f, {x, f.Y}, {x, t.Y}, t});
      SetHandles(state, {{x, ScalarMid(f.Y, t.Y)}});
      break;
    }
    case kArcHorizontalBracket: {
      const int reach = Zoomed(p(0), zoom);
      const int y = std::clamp(Clamp32(static_cast<int64_t>(f.Y) + (positiveSide ? reach : -reach)), 0,
                               std::max(0, Zoomed(diagram.header.ViewHeight[chart], zoom)));
      path.Add({f, {f.X, y}, {t.X, y}, t});
      SetHandles(state, {{ScalarMid(f.X, t.X), y}});
      break;
    }
    case kArcVerticalElbow:
      path.Add({f, {f.X, t.Y}, t});
      break;
    case kArcHorizontalElbow:
      path.Add({f, {t.X, f.Y}, t});
      break;
    case kArcVerticalTwoBends: {
      // The cross bar lies Shape[0] percent of the way from f to t: f.Y 0, t.Y 200 and 25 percent
      // give y 50.
      const int y = AtPercent(f, t, p(0)).Y;
      path.Add({f, {f.X, y}, {t.X, y}, t});
      SetHandles(state, {{ScalarMid(f.X, t.X), y}});
      break;
    }
    case kArcHorizontalTwoBends: {
      const int x = AtPercent(f, t, p(0)).X;
      path.Add({f, {x, f.Y}, {x, t.Y}, t});
      SetHandles(state, {{x, ScalarMid(f.Y, t.Y)}});
      break;
    }
    case kArcVerticalThreeBends: {
      // Shape[0] percent places the horizontal run and Shape[1] percent the vertical one.
      const int y = AtPercent(f, t, p(0)).Y;
      const int x = AtPercent(f, t, p(1)).X;
      path.Add({f, {f.X, y}, {x, y}, {x, t.Y}, t});
      SetHandles(state, {{ScalarMid(f.X, x), y}, {x, ScalarMid(y, t.Y)}});
      break;
    }
    case kArcHorizontalThreeBends: {
      const int y = AtPercent(f, t, p(0)).Y;
      const int x = AtPercent(f, t, p(1)).X;
      path.Add({f, {x, f.Y}, {x, y}, {t.X, y}, t});
      SetHandles(state, {{x, ScalarMid(f.Y, y)}, {ScalarMid(x, t.X), y}});
      break;
    }
    case kArcLightning:
      LightningPath(path, state, style, zoom, f, t);
      break;
    case kArcBreak:
      BreakPath(path, state, style, zoom, f, t);
      break;
    case kArcHop:
      HopPath(path, state, style, zoom, f, t);
      break;
    default:
      if (IsCurveType(type) || IsRailType(type)) {
        // Without ends, f and t are used as the reference points for the controls.
        const ArcEndPoints centres = ends ? CentresOf(diagram, *ends, chart) : ArcEndPoints{f, t};
        ControlledPath(path, state, style, zoom, centres, f, t);
      } else {
        // Any other known type gets the two-point line from f to t.
        path.Add({f, t});
      }
  }

  const ArcEnd& fromEnd = style.End[0];
  const ArcEnd& toEnd = style.End[1];
  const Point second = path.Second();
  const Point secondToLast = path.SecondToLast();
  // For straight lines, zigzags and the range of types tested here, only an arrow end moves its
  // base back along the first or last segment.
  if (type == kArcStraight || IsZigzagType(type) || (type >= 2 && type <= 10)) {
    if (fromEnd.EndStyle == kEndArrow) state.FromBase = EndBasePoint(diagram, arc, 0, f, second);
    if (toEnd.EndStyle == kEndArrow) state.ToBase = EndBasePoint(diagram, arc, 1, t, secondToLast);
  } else if (type == kArcBreak || type == kArcHop) {
    // Break and hop move the base back for every end style except none.
    if (fromEnd.EndStyle != kEndNone) state.FromBase = EndBasePoint(diagram, arc, 0, f, second);
    if (toEnd.EndStyle != kEndNone) state.ToBase = EndBasePoint(diagram, arc, 1, t, secondToLast);
  } else {
    // Curves and wide arcs always move both bases, measured toward the first and last control:
    // index 0, 1 or 2 for one, two or three controls.
    const int last = type == kArcOneCurve ? 0 : type == kArcTwoCurves ? 1 : 2;
    state.FromBase = EndBasePoint(diagram, arc, 0, f, state.ArcHandles[0]);
    state.ToBase = EndBasePoint(diagram, arc, 1, t, state.ArcHandles[last]);
  }
}

}  // namespace

Point EndBasePoint(const Diagram& diagram, int arc, int end, Point e, Point n) {
  const int chart = ShownChart(diagram);
  const ArcEnd& arcEnd = diagram.object(arc).Arc[chart].End[end];
  // The base stands back by twice the zoomed end length plus 8 pixels: EndLen 10 at zoom 1 gives
  // 28.
  const int64_t length = 2 * static_cast<int64_t>(Zoomed(arcEnd.EndLen, diagram.header.Zoom[chart])) + 8;
  const int d = Distance(e, n);
  // When e and n coincide, the division would be by zero, so e is kept.
  if (d == 0) return e;
  const double ratio = static_cast<double>(length) / d;
  const auto move = [ratio](int from, int toward) {
    const int64_t gap = static_cast<int64_t>(from) - toward;
    // Both axes move by the same ratio toward n: e (0,0), n (100,0) and length 28 give (28,0); a
    // length longer than d carries the point past n.
    if (from > toward)
      return Clamp32(from - static_cast<int64_t>(TruncToInt(static_cast<double>(gap) * ratio)));
    return Clamp32(from + static_cast<int64_t>(TruncToInt(static_cast<double>(-gap) * ratio)));
  };
  return {move(e.X, n.X), move(e.Y, n.Y)};
}

bool LayoutArcPath(Diagram& diagram, int arc) { return LayoutArcPath(diagram, arc, FindArcEnds(diagram, arc)); }

bool LayoutArcPath(Diagram& diagram, int arc, std::optional<ArcEnds> ends) {
  ObjectState& state = diagram.state(arc);
  const int type = diagram.object(arc).Arc[ShownChart(diagram)].ArcType;
  // With no ends or an unknown type, all geometry is cleared and false is returned, so callers
  // skip the title and the drawing.
  if (!ends || !IsKnownArcType(type)) {
    ClearArcGeometry(state);
    return false;
  }
  const ArcEndPoints attach = AttachPoints(diagram, arc, *ends);
  PathBetween(diagram, arc, ends, attach.from, attach.to);
  state.BodyRect = {};
  for (int i = 0; i < ArcPointCount(state); ++i) {
    const Point p = state.ArcPoints[i];
    // Each path point adds a box reaching 2 pixels to every side of it.
    state.BodyRect = UnionRect(state.BodyRect, InflateRect({p.X, p.Y, p.X, p.Y}, 2, 2));
  }
  return true;
}

// Also empties the object, image and memo rectangles, not only the path.
void ClearArcGeometry(ObjectState& state) {
  std::fill(std::begin(state.ArcPoints), std::end(state.ArcPoints), kUnsetPoint);
  std::fill(std::begin(state.ArcHandles), std::end(state.ArcHandles), kUnsetPoint);
  std::fill(std::begin(state.ArcExtraSegments), std::end(state.ArcExtraSegments), kUnsetPoint);
  state.FromBase = kUnsetPoint;
  state.ToBase = kUnsetPoint;
  state.ObjectRect = {};
  state.ImageRect = {};
  state.MemoRect = {};
  state.BodyRect = {};
}

int ArcPointCount(const ObjectState& state) {
  int n = 0;
  while (n < kMaxArcPoints && state.ArcPoints[n] != kUnsetPoint) ++n;
  return n;
}

Point ArcTitleAnchor(const Diagram& diagram, int arc) {
  const ObjectState& state = diagram.state(arc);
  const int n = ArcPointCount(state);
  const int chart = ShownChart(diagram);
  const Point offset = diagram.object(arc).Pos[chart];
  if (n == 0) return offset;
  const Point middle = Midpoint(state.ArcPoints[0], state.ArcPoints[n - 1]);
  const float zoom = diagram.header.Zoom[chart];
  // The middle of the path's first and last points is turned back into unzoomed units and added to
  // the arc's stored position; with no path, Pos is returned alone. Zoom 2, middle (200,100) and
  // Pos (10,5) give (110,55).
  return {Clamp32(static_cast<int64_t>(offset.X) + TruncToInt(static_cast<float>(middle.X) / zoom)),
          Clamp32(static_cast<int64_t>(offset.Y) + TruncToInt(static_cast<float>(middle.Y) / zoom))};
}

}  // namespace ravelo
