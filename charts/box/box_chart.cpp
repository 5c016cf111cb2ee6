/*
 * Lays out and draws the Box chart. Layout goes in three stages: end nodes first, then boxes from
 * the deepest level outward, then link arcs when shown. While it runs, the caller's child lists
 * stand in context.hierarchy. Drawing then walks the table once and draws each object by its kind.
 */
#include "charts/box/box_chart.h"

#include <utility>
#include <vector>

#include "charts/box/box_drawing.h"
#include "charts/box/box_layout.h"
#include "drawing/node_drawing.h"
#include "drawing/node_layout.h"
#include "model/hierarchy.h"

namespace ravelo {

namespace {

// Arcs need both the chart's ShowArcs flag and an arc layer in the context.
bool ArcsShown(const RenderContext& context) {
  return context.diagram.header.ShowArcs[context.chart] != 0 && context.arcs != nullptr;
}

}  // namespace

std::vector<BoxTitleLayout> LayoutBoxChart(RenderContext& context, const ChildLists& children) {
  Diagram& diagram = context.diagram;
  // The caller's hierarchy is saved here and put back before the return, so the context never
  // keeps pointing at this call's child lists.
  const ChildLists* outside = std::exchange(context.hierarchy, &children);
  for (int i = 0; i < diagram.count(); ++i) {
    const DiagramObject& object = diagram.object(i);
    if (IsNode(object) && object.IsEndNode != 0) LayoutEndNode(context, i);
  }
  // Boxes from the innermost level outwards, twice, so that a box around boxes of another level,
  // or around another parent's box, sees their final rectangles.
  std::vector<BoxTitleLayout> boxes(static_cast<std::size_t>(diagram.count()));
  for (int pass = 0; pass < 2; ++pass) {
    for (int level = diagram.LevelCount - 1; level >= 0; --level) {
      for (int i = 0; i < diagram.count(); ++i) {
        const DiagramObject& object = diagram.object(i);
        if (IsNode(object) && object.IsEndNode == 0 && diagram.state(i).Level == level) {
          boxes[static_cast<std::size_t>(i)] = LayoutBox(context, i, children);
        }
      }
    }
  }
  if (ArcsShown(context)) {
    for (int i = 0; i < diagram.count(); ++i) {
      if (IsLinkArc(diagram.object(i))) context.arcs->Layout(context, i);
    }
  }
  context.hierarchy = outside;
  return boxes;
}

void DrawBoxChart(RenderContext& context) {
  Diagram& diagram = context.diagram;
  const ChildLists children(diagram);
  const bool arcsShown = ArcsShown(context);
  const std::vector<BoxTitleLayout> boxes = LayoutBoxChart(context, children);

  // There is one pass in table order. Link arcs are drawn only when shown, non-end nodes are drawn
  // as boxes with their title layout from the vector indexed by table position, and the rest are
  // drawn as plain nodes.
  for (int i = 0; i < diagram.count(); ++i) {
    const DiagramObject& object = diagram.object(i);
    if (IsLinkArc(object)) {
      if (arcsShown) DrawNode(context, i);
    } else if (object.IsEndNode == 0) {
      DrawBox(context, i, children, boxes[static_cast<std::size_t>(i)]);
    } else {
      DrawNode(context, i);
    }
  }
}

}  // namespace ravelo
