/*
 * Draws the Flow chart and runs its automatic layout on entry or on reset. Drawing lays out every
 * node, then the link arcs when shown, then the relation arcs, and only then draws the objects.
 */
#include "charts/flow/flow_chart.h"

#include "charts/flow/flow_layout.h"
#include "charts/position_reset.h"
#include "charts/relation_arcs.h"
#include "drawing/node_drawing.h"
#include "drawing/node_layout.h"

namespace ravelo {

void FlowDraw(RenderContext& context) {
  Diagram& diagram = context.diagram;
  const bool arcsShown = diagram.header.ShowArcs[context.chart] != 0 && context.arcs != nullptr;
  for (int i = 0; i < diagram.count(); ++i) {
    if (IsNode(diagram.object(i))) LayoutEndNode(context, i);
  }
  if (arcsShown) {
    for (int i = 0; i < diagram.count(); ++i) {
      if (IsLinkArc(diagram.object(i))) context.arcs->Layout(context, i);
    }
  }
  if (diagram.header.Relation[context.chart].Width >= 1) DrawRelationArcs(context);
  for (int i = 0; i < diagram.count(); ++i) {
    // With arcs hidden only nodes are drawn; with arcs shown every object in the table is drawn.
    if (IsNode(diagram.object(i)) || arcsShown) DrawNode(context, i);
  }
}

FlowLayoutOutcome FlowAutoLayout(RenderContext& context, uint32_t seed) {
  const Diagram& diagram = context.diagram;
  for (int i = 0; i < diagram.count(); ++i) {
    const DiagramObject& object = diagram.object(i);
    // A single node with a Flow position means the chart was laid out already; nothing happens and
    // both flags stay false.
    if (IsNode(object) && object.Pos[FlowChart] != kUnsetPoint) return {};
  }
  return {true, FlowLayout(context, seed)};
}

FlowLayoutOutcome FlowResetCommand(RenderContext& context, Messages& messages,
                                   const std::function<void()>& takeSnapshot, uint32_t seed) {
  DocumentHeader& header = context.diagram.header;
  // With an empty diagram or an answer other than Yes, nothing changes and no snapshot is taken.
  if (header.ObjectCount < 1 || !ConfirmPositionReset(messages)) return {};
  // The snapshot is taken before the header and the positions change.
  takeSnapshot();
  // The relation direction goes back to the header's SetDirection before the layout runs.
  header.Relation[FlowChart].Connect = header.SetDirection;
  return {true, FlowLayout(context, seed)};
}

}  // namespace ravelo
