/*
 * Gives an arc the default shape of its type in one chart. ResetShapeParams takes the reference
 * points of the two ends, or the last layout's end path points, and writes the type's default row.
 * For the curve and wide arc types it then places control points beside the line between the ends
 * and stores each through StoreControlOffset. That function keeps the point inside the zoomed view
 * and within a limit of its base, then stores the offset from the base in document units.
 */
#include "arcs/shape_defaults.h"

#include <algorithm>
#include <optional>

#include "arcs/arc_path.h"
#include "arcs/arc_types.h"
#include "geometry/geometry.h"
#include "model/object_defaults.h"

namespace ravelo {
namespace {

constexpr int kControlDistance = 100;  // pixels between a default control and the line of the ends
// The farthest, in canvas pixels, that a default control may stand from its base point.
constexpr int kDefaultLimit = 500;

}  // namespace

void StoreControlOffset(Diagram& diagram, int arc, int chart, int pair, Point p, Point base, int limit) {
  const float zoom = diagram.header.Zoom[chart];
  // The max with 0 keeps the upper bound of the clamp from falling below its lower bound when the
  // zoomed view size is negative.
  p.X = std::clamp(p.X, 0, std::max(0, Zoomed(diagram.header.ViewWidth[chart], zoom)));
  p.Y = std::clamp(p.Y, 0, std::max(0, Zoomed(diagram.header.ViewHeight[chart], zoom)));
  // A limit of 0 puts p on base itself, so the stored offset is zero.
  if (Distance(base, p) > limit) p = limit == 0 ? base : PointToward(base, p, limit);
  const auto document = [zoom](int from, int to) {
    // The pixel offset is divided by the zoom in double and truncated: base.X 100, p.X 250 and
    // zoom 0.5 give 300.
    return TruncToInt((static_cast<double>(to) - from) / static_cast<double>(zoom));
  };
  uint16_t* shape = diagram.object(arc).Arc[chart].Shape;
  shape[pair] = EncodeOffset(document(base.X, p.X));
  shape[pair + 1] = EncodeOffset(document(base.Y, p.Y));
}

void ResetShapeParams(Diagram& diagram, int arc, bool skipWhenUnconnected, int chart, float spread) {
  std::optional<ArcEndPoints> centres = ComputeCentres(diagram, arc, chart);
  if (!centres) {
    if (skipWhenUnconnected) return;
    const ObjectState& state = diagram.state(arc);
    const int n = ArcPointCount(state);
    centres = ArcEndPoints{state.ArcPoints[0], state.ArcPoints[std::max(0, n - 1)]};
  }
  ArcStyle& style = diagram.object(arc).Arc[chart];
  // The row is written before the switch, so types without controls keep only it and the cases
  // below overwrite just their pairs.
  WriteDefaultShapeRow(style);
  const Point rf = centres->from, rt = centres->to;
  const Point m = Midpoint(rf, rt);
  // A spread of 0.5 gives d = 50 pixels.
  const int d = static_cast<int>(static_cast<float>(kControlDistance) * spread);
  const auto store = [&](int pair, Point control, Point base) {
    StoreControlOffset(diagram, arc, chart, pair, control, base, kDefaultLimit);
  };
  switch (style.ArcType) {
    case kArcOneCurve:
      store(0, PerpendicularAtMidpoint(rf, rt, d), m);
      break;
    case kArcTwoCurves:
      // Each control stands beside its half of the line; seen from each end, on opposite sides.
      store(0, PerpendicularAtMidpoint(rf, m, d), m);
      store(2, PerpendicularAtMidpoint(rt, m, d), m);
      break;
    case kArcThreeCurves: {
      const Point p1 = PointAtPercent(rf, rt, 33);
      const Point p2 = PointAtPercent(rt, rf, 33);
      store(0, PerpendicularAtMidpoint(rf, p1, d), m);
      store(2, PerpendicularAtMidpoint(rt, rf, d), m);
      store(4, PerpendicularAtMidpoint(p2, rt, d), m);
      break;
    }
    case kArcRail:
    case kArcBand:
    case kArcBeads: {
      // h is half the distance between the ends, scaled by spread: ends 300 apart at spread 1 give
      // 150.
      const int h = static_cast<int>(static_cast<float>(Distance(rf, rt) / 2) * spread);
      // All three controls are measured from rf, and the side flag alternates between them.
      store(0, PerpendicularAt(rf, PointAtPercent(rf, rt, 25), h, true), rf);
      store(2, PerpendicularAt(rf, PointAtPercent(rf, rt, 50), h, false), rf);
      store(4, PerpendicularAt(rf, PointAtPercent(rf, rt, 75), h, true), rf);
      break;
    }
    // Any other type keeps the default row alone.
    default:
      break;
  }
}

}  // namespace ravelo
