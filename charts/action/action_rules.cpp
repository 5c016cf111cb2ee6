/*
 * Holds the Action chart's answers to the view. A node's position is its ActCurrent, and setting
 * it writes current, target and start together. A drag is clamped in canvas pixels by
 * ActConstrainDrag, and a resize always goes to ActRescale.
 */
#include "charts/action/action_rules.h"

#include "charts/action/action_layout.h"
#include "drawing/render_context.h"

namespace ravelo {

Point ActionChartRules::PositionOf(const DiagramObject& node, int) const { return node.ActCurrent; }

void ActionChartRules::SetPosition(DiagramObject& node, int, Point position) const {
  node.ActCurrent = node.ActTarget = node.ActStart = position;
}

Point ActionChartRules::DragOf(const Diagram& diagram, int node, Point displacement) const {
  const DocumentHeader& header = diagram.header;
  // The centre node never moves: any drag of it gives a zero displacement.
  if (node == header.ActCenterObject) return {0, 0};
  // Without rings (no layout yet) there is no band to keep to.
  if (header.ActRingStepX <= 0 || header.ActRingStepY <= 0) return displacement;
  const DiagramObject& object = diagram.object(node);
  const float zoom = header.Zoom[ActionChart];
  // The clamp works in canvas pixels, so the result is the difference from the zoomed start. For
  // example, from (100, 50) with (30, 0), clamped to (120, 50), this returns (20, 0).
  const Point from{ZoomedLength(object.ActCurrent.X, zoom), ZoomedLength(object.ActCurrent.Y, zoom)};
  Point to{from.X + displacement.X, from.Y + displacement.Y};
  ActConstrainDrag(header, object.ActDistance, to);
  return {to.X - from.X, to.Y - from.Y};
}

// autoMent is ignored: every resize maps the nodes from the old size.
void ActionChartRules::ViewResized(Diagram& diagram, int, Size before, int) const {
  ActRescale(diagram, before.width, before.height);
}

}  // namespace ravelo
