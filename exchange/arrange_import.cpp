/*
 * Lays out the boxes an import made in the Box chart. Levels are computed and the end nodes laid
 * out first. Then the end nodes are scattered inside each top-level box, and every box is laid out
 * from the deepest level up. Last, the top-level boxes are shifted into rows below the headline.
 * Boxes have no Pos of their own, so every move is made on the Pos of their end nodes.
 */
#include "exchange/arrange_import.h"

#include <algorithm>
#include <vector>

#include "charts/box/box_layout.h"
#include "charts/box/scatter_placement.h"
#include "charts/flow/fit_view.h"
#include "charts/scene.h"
#include "drawing/node_layout.h"
#include "model/cp932.h"
#include "model/hierarchy.h"
#include "model/levels.h"

namespace ravelo {

namespace {

constexpr int kScatterFactor = 5;

// Nodes are split by the IsEndNode flag; an object that is not a node is neither kind.
bool IsEndNode(const DiagramObject& object) { return IsNode(object) && object.IsEndNode != 0; }
bool IsParentNode(const DiagramObject& object) { return IsNode(object) && object.IsEndNode == 0; }

void ScatterInsideBoxes(RenderContext& context, const ChildLists& children, const Clock& clock) {
  Diagram& diagram = context.diagram;
  for (int box = 0; box < diagram.count(); ++box) {
    if (!IsParentNode(diagram.object(box)) || diagram.state(box).Level != 0) continue;
    const Rect body = diagram.state(box).BodyRect;
    const Point centre{(body.left + body.right) / 2, (body.top + body.bottom) / 2};
    // A laid-out body centred exactly on the origin, e.g. (-10,-10,10,10), is also taken as never
    // laid out.
    const bool laidOut = centre.X != 0 || centre.Y != 0;  // else the box was never laid out
    // Every box in one call gets the same seed, the clock's Now cut to 32 bits.
    ScatterBoxContents(context, children, box, laidOut ? std::optional(centre) : std::nullopt, kScatterFactor,
                       static_cast<uint32_t>(clock.Now()));
  }
}

void LayoutBoxes(RenderContext& context, const ChildLists& children) {
  Diagram& diagram = context.diagram;
  // Levels run from LevelCount-1 down to 0, so each level is laid out before the one above it.
  for (int level = diagram.LevelCount - 1; level >= 0; --level)
    for (int i = 0; i < diagram.count(); ++i)
      if (IsParentNode(diagram.object(i)) && diagram.state(i).Level == level) LayoutBox(context, i, children);
}

// Sets the top-level boxes in rows from (x0, y0), gap pixels apart.
void SetBoxesInRows(RenderContext& context, const ChildLists& children, int x0, int y0, int gap) {
  Diagram& diagram = context.diagram;
  const DocumentHeader& header = diagram.header;
  const int width = context.Zoomed(header.ViewWidth[BoxChart]);
  const int height = context.Zoomed(header.ViewHeight[BoxChart]);
  int x = x0, y = y0, rowBottom = 0;
  for (int box = 0; box < diagram.count(); ++box) {
    if (!IsParentNode(diagram.object(box)) || diagram.state(box).Level != 0) continue;
    const Rect body = diagram.state(box).BodyRect;
    const int w = body.right - body.left;
    const int h = body.bottom - body.top;
    // Example: width 800, x0 50, gap 100 and boxes 300 wide: the boxes go at 50 and 450, x becomes
    // 850, and the third box starts a new row.
    if (x + w > width) {
      y = rowBottom + gap;
      if (y > height) y = y0;  // back to the first row, over what is there
      rowBottom = 0;
      x = x0;
    }
    // A box has no position of its own: its end nodes move.
    const Point shift{context.Unzoomed(x - body.left), context.Unzoomed(y - body.top)};
    for (int node : EndNodesBelow(diagram, children, box)) {
      Point& p = diagram.object(node).Pos[BoxChart];
      p.X += shift.X;
      p.Y += shift.Y;
    }
    x += w + gap;
    // rowBottom is the lowest bottom in the current row; the next row starts a gap below it.
    rowBottom = std::max(rowBottom, y + h);
  }
}

}  // namespace

bool ArrangeImportedBoxes(RenderContext& context, std::string_view baseName, const Clock& clock) {
  Diagram& diagram = context.diagram;
  for (HeadlineStyle& headline : diagram.header.Headline) SetFieldText(headline.Text, baseName, kTitleBytes);
  // Where the headline stands tells where the first row of boxes begins.
  context.view.headlineRect = {};
  if (diagram.header.Headline[BoxChart].Show != 0) DrawHeadline(context);
  ComputeLevels(diagram);
  for (int i = 0; i < diagram.count(); ++i)
    if (IsEndNode(diagram.object(i))) LayoutEndNode(context, i);
  const ChildLists children(diagram);
  ScatterInsideBoxes(context, children, clock);
  LayoutBoxes(context, children);
  // 100 and 50 are document units; at zoom 0.5 they give a gap of 50 pixels and x0 of 25.
  const int gap = context.Zoomed(100);
  const int x0 = context.Zoomed(50);
  const int y0 = context.view.headlineRect.bottom + gap;
  // Afterwards the view is fitted with x0 and y0 turned back into document units as its left and
  // top margins.
  SetBoxesInRows(context, children, x0, y0, gap);
  // The content keeps the first row's margins, in document units.
  return FitViewToContent(context, {.left = context.Unzoomed(x0), .top = context.Unzoomed(y0)});
}

}  // namespace ravelo
