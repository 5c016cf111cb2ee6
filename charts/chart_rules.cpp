/*
 * Gives the default resize step for charts: each placed node that is not a box is scaled to the
 * new view size.
 */
#include "charts/chart_rules.h"

#include "geometry/geometry.h"

namespace ravelo {

void ChartRules::ViewResized(Diagram& diagram, int chart, Size before, int autoMent) const {
  // Only automatic adjustment 1 scales. An old size below 1 is skipped, which keeps the division
  // from reaching zero.
  if (autoMent != 1 || before.width < 1 || before.height < 1) return;
  const DocumentHeader& header = diagram.header;
  // For example, a width going from 800 to 1000 gives scale 1.25, and X 101 becomes 126.25,
  // truncated to 126.
  const float scaleX = static_cast<float>(header.ViewWidth[chart]) / static_cast<float>(before.width);
  const float scaleY = static_cast<float>(header.ViewHeight[chart]) / static_cast<float>(before.height);
  for (int i = 0; i < diagram.count(); ++i) {
    DiagramObject& object = diagram.object(i);
    const Point position = PositionOf(object, chart);
    // The virtual PositionOf, SetPosition and IsBox are used, so a chart that overrides them has
    // its own positions scaled.
    if (IsLinkArc(object) || IsBox(object) || position == kUnsetPoint) continue;
    SetPosition(object, chart,
                {TruncToInt(static_cast<float>(position.X) * scaleX), TruncToInt(static_cast<float>(position.Y) * scaleY)});
  }
}

}  // namespace ravelo
