// The Action chart's own rules for the view. A node stands at its current Action position, which a
// move sets as its target and start too, so that the next animation starts where the user left it
// (Pos entry 2 stays the copy the automatic layout made).
// A dragged node stays inside its ring band (ActConstrainDrag) and the centre node stays where it
// is; a drag shows no drop targets; a resized view maps every node onto the new size (ActRescale),
// whatever the automatic adjustment.
#pragma once

#include "charts/chart_rules.h"

namespace ravelo {

class ActionChartRules final : public ChartRules {
 public:
  Point PositionOf(const DiagramObject& node, int chart) const override;
  void SetPosition(DiagramObject& node, int chart, Point position) const override;
  bool ConstrainsDrag() const override { return true; }
  Point DragOf(const Diagram& diagram, int node, Point displacement) const override;
  bool ShowsDropTargets() const override { return false; }
  void ViewResized(Diagram& diagram, int chart, Size before, int autoMent) const override;
};

}  // namespace ravelo
