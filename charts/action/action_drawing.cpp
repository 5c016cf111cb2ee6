#include "charts/action/action_drawing.h"

#include <algorithm>

#include "arcs/arc_path.h"
#include "charts/relation_arcs.h"
#include "drawing/node_drawing.h"
#include "drawing/node_layout.h"
#include "render/figure.h"

namespace ravelo {
namespace {

// More rings than any hierarchy of the table has levels is a damaged count.
constexpr int kMostRings = kMaxObjects;

void DrawRings(RenderContext& context) {
  const DocumentHeader& header = context.diagram.header;
  const Point centre = context.Zoomed(Point{header.ActCenterX, header.ActCenterY});
  const int sx = context.Zoomed(header.ActRingStepX), sy = context.Zoomed(header.ActRingStepY);
  context.random.Seed(1);  // the random-colour styles repeat on every redraw
  for (int i = 1; i <= std::min(header.ActRingCount, kMostRings); ++i) {
    Point box[] = {{centre.X - i * sx, centre.Y - i * sy}, {centre.X + i * sx, centre.Y + i * sy}};
    DrawFigure(context.Figures(), box, kFigureEllipse, kNoColour, header.CircleColor, header.CircleStyle,
               header.CircleWidth);
  }
}

// The relation arcs from each child (A) to its parent (B): the triangle with its base on the
// parent, or the other kinds bent toward the centre of the rings.
void DrawRelations(RenderContext& context) {
  const Diagram& diagram = context.diagram;
  const DocumentHeader& header = diagram.header;
  const RelationArcStyle& style = header.Relation[ActionChart];
  if (!IsRelationArcKind(style.Type)) return;
  const Point centre = context.Zoomed(Point{header.ActCenterX, header.ActCenterY});
  ForEachRelation(context, [&](int parent, int child) {
    const ArcEndPoints ends = AttachAlongCentres(diagram, ArcEnds{child, parent});
    if (style.Type == kRelationTriangle) {
      DrawRelationTriangle(context, style, ends.to, ends.from);
      return;
    }
    StrokeRelationArc(context, style,
                      RelationArcPointsTowardCentre(style.Type, ends.from, ends.to, centre, style.BendPercent));
  });
}

}  // namespace

void DrawActionChart(RenderContext& context) {
  Diagram& diagram = context.diagram;
  const DocumentHeader& header = diagram.header;
  if (header.CircleWidth > 0) DrawRings(context);
  for (int i = 0; i < diagram.count(); ++i) {
    if (IsNode(diagram.object(i))) LayoutEndNode(context, i);
  }
  const bool arcsShown = header.ShowArcs[ActionChart] != 0 && context.arcs != nullptr;
  if (arcsShown) {
    for (int i = 0; i < diagram.count(); ++i) {
      if (IsLinkArc(diagram.object(i))) context.arcs->Layout(context, i);
    }
  }
  if (header.Relation[ActionChart].Width >= 1) DrawRelations(context);
  for (int i = 0; i < diagram.count(); ++i) {
    if (IsNode(diagram.object(i)) || arcsShown) DrawNode(context, i);
  }
}

}  // namespace ravelo
