/*
 * Builds and draws the arcs that join each parent node to its direct children. DrawRelationArcs
 * visits every pair through ForEachRelation and attaches the two ends to the nodes. It then either
 * fills a triangle or turns the ends into a point list from RelationArcPoints, which
 * StrokeRelationArc strokes as a polyline or a poly-Bezier. RelationArcPointsTowardCentre gives
 * the same point layouts, but bent toward a centre instead of along the axes.
 */
#include "charts/relation_arcs.h"

#include <cmath>
#include <utility>

#include "arcs/arc_math.h"
#include "arcs/arc_path.h"
#include "geometry/geometry.h"
#include "model/hierarchy.h"
#include "render/figure.h"

namespace ravelo {
namespace {

// The curved kinds are the even ones, 2, 4 and 6; kinds 1, 3 and 5 are angled.
bool IsCurved(int kind) { return kind % 2 == 0; }

}  // namespace

// (t, u) is the line's direction turned a quarter turn and scaled to half the base. Example: a (0,
// 0), b (10, 0), width 8 gives t = 0 and u = −4, so the corners are (0, 4), (10, 0) and (0, −4).
std::array<Point, 3> RelationTriangle(Point a, Point b, int baseWidth) {
  const double dx = static_cast<double>(b.X) - a.X, dy = static_cast<double>(b.Y) - a.Y;
  const double length = std::sqrt(dx * dx + dy * dy);
  // Where the two ends meet there is no direction to set the base across.
  const int t = length > 0 ? static_cast<int>(std::floor(dy / length * baseWidth / 2)) : 0;
  const int u = length > 0 ? static_cast<int>(std::floor(-dx / length * baseWidth / 2)) : 0;
  return {Minus(a, {t, u}), b, Plus(a, {t, u})};
}

// The lists hold 1 + 3×2 or 1 + 3×3 points, the counts a cubic poly-Bezier needs. Midpoints sit
// between the corners, so the same list also serves as a polyline.
std::vector<Point> RelationArcPoints(int kind, Point p, Point q, int bendPercent, bool vertical) {
  const auto at = [bendPercent](Point a, Point b) {
    return PointAtPercent(a, b, static_cast<float>(bendPercent));
  };
  switch (kind) {
    case kRelationOneBendAngled:
    case kRelationOneBendCurved: {
      // One bend: when vertical, t is the corner on p's row and q's column, so p (0, 0) and q
      // (100, 50) give t (100, 0). a and k lie on the two legs at bendPercent.
      const Point t = vertical ? Point{q.X, p.Y} : Point{p.X, q.Y};
      const Point a = at(p, t), k = at(q, t);
      return {p, Midpoint(p, a), a, Midpoint(a, k), k, Midpoint(k, q), q};
    }
    case kRelationTwoBendsAngled:
    case kRelationTwoBendsCurved: {
      // Two bends: u and v bring the bend point h onto p's and q's row (or column). Example,
      // horizontal, p (0, 0), q (100, 60), h (50, 30): u is (50, 0) and v is (50, 60).
      const Point h = at(p, q);
      const Point u = vertical ? Point{p.X, h.Y} : Point{h.X, p.Y};
      const Point v = vertical ? Point{q.X, h.Y} : Point{h.X, q.Y};
      return {p, Midpoint(p, u), u, h, v, Midpoint(v, q), q};
    }
    default: {
      // Three bends: unlike the other cases, h is taken from q toward p. The path steps through
      // the halves m1 and m2, with x as the middle corner.
      const Point h = at(q, p);
      const Point m1 = Midpoint(p, h), m2 = Midpoint(q, h);
      const Point u = vertical ? Point{m1.X, p.Y} : Point{p.X, m1.Y};
      const Point x = vertical ? Point{m1.X, m2.Y} : Point{m2.X, m1.Y};
      const Point v = vertical ? Point{q.X, m2.Y} : Point{m2.X, q.Y};
      return {p, Midpoint(p, u), u, m1, Midpoint(m1, x), Midpoint(m2, x), m2, v, Midpoint(q, v), q};
    }
  }
}

std::vector<Point> RelationArcPointsTowardCentre(int kind, Point a, Point b, Point o, int bendPercent) {
  const auto at = [bendPercent](Point from, Point to) {
    return PointAtPercent(from, to, static_cast<float>(bendPercent));
  };
  switch (kind) {
    case kRelationOneBendAngled:
    case kRelationOneBendCurved: {
      // Along the line from the centre through A as far as the foot of A-B's middle, then over.
      const Point g = FootOfPerpendicular(Midpoint(a, b), o, a);
      const Point l = at(a, g), m = at(b, g);
      return {a, Midpoint(a, l), l, Midpoint(l, m), m, Midpoint(m, b), b};
    }
    case kRelationTwoBendsAngled:
    case kRelationTwoBendsCurved: {
      // Across to the line from the centre through A, along it to the bend and over to B.
      const Point g = at(a, b);
      // i drops g onto the line o–a; j then drops b onto the line i–g.
      const Point i = FootOfPerpendicular(g, o, a);
      const Point j = FootOfPerpendicular(b, i, g);
      return {a, Midpoint(a, i), i, g, j, Midpoint(j, b), b};
    }
    default: {
      const Point g = at(a, b);
      const Point m1 = Midpoint(a, g), m2 = Midpoint(b, g);
      // lp is set off from the middle of a–g by a third of a–b's length. r1 and r2 lie beyond m1
      // and m2, twice as far from lp as those midpoints.
      const Point lp = PerpendicularAtMidpoint(a, g, Distance(a, b) / 3);
      const Point r1 = PointToward(lp, m1, 2 * Distance(lp, m1));
      const Point r2 = PointToward(lp, m2, 2 * Distance(lp, m2));
      return {a, Midpoint(a, r1), r1, m1, Midpoint(m1, lp), Midpoint(m2, lp), m2, r2, Midpoint(b, r2), b};
    }
  }
}

// The base width is zoomed with the view.
void DrawRelationTriangle(RenderContext& context, const RelationArcStyle& style, Point a, Point b) {
  std::array<Point, 3> corners = RelationTriangle(a, b, context.Zoomed(style.Width));
  context.surface.DrawPolygon(corners, kNullPen, Brush::Solid(style.FillColor));
  if (style.FrameColor == kNoColour) return;
  // The outline runs from the last point over the first two back to the last.
  DrawFigure(context.Figures(), corners, kFigureTriangle, kNoColour, style.FrameColor, style.FrameStyle, 1);
}

void StrokeRelationArc(RenderContext& context, const RelationArcStyle& style, std::vector<Point> points) {
  if (style.FrameColor == kNoColour) return;
  const int count = static_cast<int>(points.size());
  const int figure = IsCurved(style.Type) ? BezierFigure(count) : PolylineFigure(count);
  DrawFigure(context.Figures(), points, figure, kNoColour, style.FrameColor, style.FrameStyle, style.Width);
}

bool IsRelationArcKind(int kind) { return kind >= kRelationTriangle && kind <= kRelationThreeBendsCurved; }

// Seeding just before each call keeps a child's random colours independent of how many pairs were
// drawn before it.
void ForEachRelation(RenderContext& context, const std::function<void(int parent, int child)>& draw) {
  const Diagram& diagram = context.diagram;
  const ChildLists children(diagram);
  for (int parent = 0; parent < diagram.count(); ++parent) {
    const DiagramObject& object = diagram.object(parent);
    if (!IsNode(object)) continue;
    for (int child : children.ChildrenOf(object.Serial)) {
      context.random.Seed(static_cast<uint32_t>(diagram.object(child).Serial));
      draw(parent, child);
    }
  }
}

void DrawRelationArcs(RenderContext& context) {
  const Diagram& diagram = context.diagram;
  const RelationArcStyle& style = diagram.header.Relation[context.chart];
  if (!IsRelationArcKind(style.Type)) return;
  const bool topDown = diagram.header.SetDirection != 0;
  const bool vertical = style.Connect != 0;
  const LineDirection sides = vertical ? LineDirection::Vertical : LineDirection::Horizontal;
  ForEachRelation(context, [&](int parent, int child) {
    if (style.Type == kRelationTriangle) {
      // The triangle's ends are never swapped, so its base stays on the parent.
      const ArcEndPoints ends = AttachAlongCentres(diagram, {parent, child});
      DrawRelationTriangle(context, style, ends.from, ends.to);
      return;
    }
    ArcEndPoints ends = AttachOrthogonal(diagram, {parent, child}, sides, sides);
    // The comparison is strict, so equal coordinates keep the order AttachOrthogonal gave.
    const bool swap = topDown ? ends.to.Y < ends.from.Y : ends.to.X < ends.from.X;
    if (swap) std::swap(ends.from, ends.to);
    StrokeRelationArc(context, style, RelationArcPoints(style.Type, ends.from, ends.to, style.BendPercent, vertical));
  });
}

}  // namespace ravelo
