// The few rules in which the charts differ for the view: hit testing, selection and the mouse ask
// the chart shown through this interface instead of switching on the chart themselves. Each chart
// answers for itself beside its own layout; a chart that keeps the plain rules needs nothing.
#pragma once

#include <string_view>

#include "model/diagram.h"
#include "render/surface.h"

namespace ravelo {

class ChartRules {
 public:
  virtual ~ChartRules() = default;

  // Whether the node is drawn as a box around its children: its ObjectRect is the title band, its
  // halves follow the band's side, and it has title bands, box handles and moves as a whole box.
  virtual bool IsBox(const DiagramObject&) const { return false; }

  // Whether a node, as the main selection, has a rotation ring and radius handle.
  virtual bool NodesHaveRing() const { return false; }

  // The position of a node in the chart, which a move changes (document units), and a new one.
  virtual Point PositionOf(const DiagramObject& node, int chart) const { return node.Pos[chart]; }
  virtual void SetPosition(DiagramObject& node, int chart, Point position) const { node.Pos[chart] = position; }

  // Why the node cannot be moved with the mouse (the guide text), or empty when it can.
  virtual std::string_view MoveRefusal(const Diagram&, int) const { return {}; }

  // Whether the chart keeps a dragged node in a place of its own instead of the view area, and the
  // canvas displacement the node then takes when the selection is dragged by displacement.
  virtual bool ConstrainsDrag() const { return false; }
  virtual Point DragOf(const Diagram&, int, Point displacement) const { return displacement; }

  // Whether a drag over another node shows what a drop there would do (cursor and guide text).
  virtual bool ShowsDropTargets() const { return true; }

  // The chart's view area was resized from before (document units; the header holds the new size).
  // With automatic adjustment (autoMent 1) every placed node that is not a box takes its position
  // scaled per axis by new size / old size, each ratio in single precision and each product
  // truncated; a node without a place in the chart keeps (-1, -1).
  virtual void ViewResized(Diagram& diagram, int chart, Size before, int autoMent) const;
};

}  // namespace ravelo
