/*
 * Lays out and draws link arcs. LayoutArc finds the two end objects, through the hierarchy's child
 * lists when the context has one and otherwise by serial, builds the path, and places the title at
 * the path's anchor.
 */
#include "arcs/arc_painter.h"

#include "arcs/arc_drawing.h"
#include "arcs/arc_path.h"
#include "geometry/geometry.h"
#include "drawing/node_drawing.h"
#include "drawing/node_layout.h"
#include "drawing/text_layout.h"

namespace ravelo {

void LayoutArc(RenderContext& context, int arc) {
  Diagram& diagram = context.diagram;
  const std::optional<ArcEnds> ends =
      context.hierarchy != nullptr ? FindArcEnds(*context.hierarchy, diagram, arc) : FindArcEnds(diagram, arc);
  // When there are no ends or the type is unknown, the geometry is cleared and no title is laid
  // out.
  if (!LayoutArcPath(diagram, arc, ends)) return;
  ObjectState& state = diagram.state(arc);
  // Copied before the title is laid out, so that the union at the end covers both the path and
  // whatever LayoutTitle leaves in BodyRect.
  const Rect path = state.BodyRect;
  const Point anchor = ArcTitleAnchor(diagram, arc);
  state.ChartPos = anchor;
  const DiagramObject& object = diagram.object(arc);
  context.surface.SetFont(TitleFont(context, object, object.FontTate[context.chart] != 0));
  LayoutTitle(context, arc, anchor);
  state.BodyRect = UnionRect(path, state.BodyRect);
}

void LinkArcPainter::Layout(RenderContext& context, int index) { LayoutArc(context, index); }

bool LinkArcPainter::DrawLine(RenderContext& context, int index) {
  // A cleared path draws nothing and reports false.
  if (ArcPointCount(context.diagram.state(index)) == 0) return false;
  const ArcDrawing drawing{context.surface, context.random, context.view.selectedArcEnd,
                           [&context](int arc) { DrawRotationRing(context, arc); }};
  DrawArc(context.diagram, index, drawing);
  return true;
}

}  // namespace ravelo
