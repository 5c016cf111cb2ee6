/*
 * Creates and deletes nodes: a new end node at a canvas point, a new parent over the selected
 * nodes, and the deletion of the selection along with the link arcs that touch its nodes. New
 * titles come from FreeTitle, which numbers a cp932 prefix past every title already in use. After
 * a new node is laid out, KeepNewNodeInView measures the shift it needs in the chart shown and
 * applies that same shift to all three charts that share its position. Each edit that creates or
 * deletes recomputes the levels, because the hierarchy has changed.
 */
#include "view/node_edits.h"

#include <algorithm>
#include <array>
#include <unordered_set>
#include <vector>

#include "drawing/node_layout.h"
#include "drawing/render_context.h"
#include "geometry/geometry.h"
#include "model/cp932.h"
#include "model/levels.h"
#include "view/move_edits.h"

namespace ravelo {
namespace {

// FreeTitle tries the numbers below this one. This number itself is only the fallback and is never
// checked.
constexpr int kLargestTitleNumber = 2000;
constexpr int kMarginAroundNested = 20;
constexpr int kLargestMargin = 200;
constexpr int kMarginWhenTooWide = 10;

// The range check comes before object(), so a main selection of -1 (none) answers false without
// indexing.
bool IsMainNode(const Diagram& diagram, int main) {
  return main >= 0 && main < diagram.count() && IsNode(diagram.object(main));
}

// Rounds toward the smaller value: Halfway(7, 2) = 2 + 5 / 2 = 4.
int Halfway(int a, int b) { return std::min(a, b) + std::abs(a - b) / 2; }

// The new parent's inner margins, from the nodes that received it: a received node j inside an
// older box (not j itself) that holds every other received node gives its margins, the largest
// per side; when any is above 0 each side becomes that maximum plus 20 (10 beyond 200).
void WidenAroundNested(Diagram& diagram, int parent, const std::vector<int>& received) {
  std::array<int, 4> widest{0, 0, 0, 0};
  // Only objects before parent in the table count as older boxes. Because parent was just
  // appended, that means every other object.
  for (int i = 0; i < parent; ++i) {
    const DiagramObject& box = diagram.object(i);
    if (!IsNode(box) || box.IsEndNode != 0) continue;
    for (int j : received) {
      // j must lie inside box i. The all_of below then requires every other received node (apart
      // from i) to lie inside j, so j is the nested box that holds the rest.
      if (j == i || !IsAncestor(diagram, j, i, false)) continue;
      const bool holdsOthers = std::all_of(received.begin(), received.end(), [&](int k) {
        return k == j || k == i || IsAncestor(diagram, k, j, false);
      });
      if (!holdsOthers) continue;
      for (std::size_t side = 0; side < widest.size(); ++side)
        widest[side] = std::max(widest[side], diagram.object(j).WakuMa[side]);
    }
  }
  // When no side of any such j is above 0, the parent keeps the margins it was created with.
  if (*std::max_element(widest.begin(), widest.end()) <= 0) return;
  for (std::size_t side = 0; side < widest.size(); ++side) {
    // All four sides are set once any side is positive: a side at 0 becomes 20, 50 becomes 70, and
    // 185 gives 205, which is over 200 and so becomes 10.
    const int margin = widest[side] + kMarginAroundNested;
    diagram.object(parent).WakuMa[side] = margin > kLargestMargin ? kMarginWhenTooWide : margin;
  }
}

}  // namespace

// Converted once from UTF-8, because FreeTitle compares titles as raw cp932 bytes.
const std::string kNewNodeTitle = Utf8ToCp932("新規ノード").text;
const std::string kNewParentTitle = Utf8ToCp932("新規親ノード").text;
const std::string kNewPictureNodeTitle = Utf8ToCp932("新規 ノード").text;

std::string FreeTitle(const Diagram& diagram, std::string_view prefixCp932) {
  // The views point into the diagram's own title fields, so the set is only valid while nothing is
  // edited, which holds inside this function.
  std::unordered_set<std::string_view> taken;
  for (int i = 0; i < diagram.count(); ++i)
    if (IsNode(diagram.object(i))) taken.insert(FieldText(diagram.object(i).Title));
  for (int number = 1; number < kLargestTitleNumber; ++number) {
    std::string title = std::string(prefixCp932) + std::to_string(number);
    if (!taken.contains(title)) return title;
  }
  // Reached only when 1 to 1999 are all taken; 2000 is returned even if a node already has that
  // title.
  return std::string(prefixCp932) + std::to_string(kLargestTitleNumber);
}

bool CreateNodeAt(Diagram& diagram, Point canvas, std::string_view titleCp932, const ObjectServices& services,
                  bool ownPicture) {
  const DocumentHeader& header = diagram.header;
  const int chart = DrawnChart(header);
  const double zoom = header.Zoom[chart];
  // Canvas pixels are divided by the zoom, truncated and clamped to the view area: (300, 150) at
  // zoom 1.5 gives (200, 100).
  const Point at{std::clamp(TruncToInt(canvas.X / zoom), 0, header.ViewWidth[chart]),
                 std::clamp(TruncToInt(canvas.Y / zoom), 0, header.ViewHeight[chart])};
  NewObject request;
  request.title = titleCp932;
  for (const int c : {BoxChart, StarChart, FlowChart}) request.positions[c] = at;
  // Set only for ownPicture; otherwise the request keeps its default picture.
  if (ownPicture) request.builtInPicture = -1;
  if (!CreateObject(diagram, request, services)) return false;
  ComputeLevels(diagram);
  return true;
}

Point KeepNodeInView(RenderContext& context, int node) {
  LayoutEndNode(context, node);
  // The layout has to run first so that BodyRect matches the node's current position. The shift
  // comes back in canvas pixels and DocumentStep turns it into document units, so a one-pixel
  // shift still moves the node by one unit.
  const Point shift = ShiftIntoView(context.diagram.header, context.chart, context.diagram.state(node).BodyRect);
  const Point move{DocumentStep(shift.X, context.zoom), DocumentStep(shift.Y, context.zoom)};
  Point& position = context.diagram.object(node).Pos[context.chart];
  position.X += move.X;
  position.Y += move.Y;
  return move;
}

void KeepNewNodeInView(RenderContext& context, int node) {
  const Point move = KeepNodeInView(context, node);
  for (const int chart : {BoxChart, StarChart, FlowChart}) {
    // The chart shown was already moved by KeepNodeInView; moving it again here would double the
    // shift.
    if (chart == context.chart) continue;
    Point& position = context.diagram.object(node).Pos[chart];
    position.X += move.X;
    position.Y += move.Y;
  }
}

Point NewParentPosition(const Diagram& diagram, int main, int chart) {
  const Point m = diagram.object(main).Pos[chart];
  // The fallback point, used when no parent qualifies: 100 left of and 50 above M.
  Point p{m.X - 100, m.Y - 50};
  for (int i = 0; i < diagram.count(); ++i) {
    const DiagramObject& o = diagram.object(i);
    if (IsNode(o) && o.IsEndNode == 0 && IsAncestor(diagram, main, i, true)) {
      // The loop stops at the first matching parent even when that parent stands at (0, 0), so the
      // fallback is kept rather than trying a later parent.
      if (o.Pos[chart] != Point{0, 0}) p = o.Pos[chart];
      break;
    }
  }
  // With M at (300, 200) and no parent, p is (200, 150) and the result is (250, 175).
  return {Halfway(m.X, p.X), Halfway(m.Y, p.Y)};
}

bool CreateParentOfSelection(Diagram& diagram, const ObjectServices& services) {
  const int main = diagram.header.CurrentObject;
  if (!IsMainNode(diagram, main)) return false;
  std::vector<int> children;
  // The children are gathered before CreateObject, so the new object is never counted among them.
  for (int i = 0; i < diagram.count(); ++i)
    if (diagram.state(i).Selected != 0 && IsNode(diagram.object(i))) children.push_back(i);
  const std::string title = FreeTitle(diagram, kNewParentTitle);
  NewObject request;
  request.title = title;
  request.isEndNode = false;
  // The Box chart position is left to the request's default.
  request.positions[StarChart] = NewParentPosition(diagram, main, StarChart);
  request.positions[FlowChart] = NewParentPosition(diagram, main, FlowChart);
  if (!CreateObject(diagram, request, services)) return false;
  // CreateObject appends, so the new node is the last index.
  const int parent = diagram.count() - 1;
  std::vector<int> received;
  for (int child : children)
    if (AddParent(diagram, services.messages, child, parent)) received.push_back(child);
  ComputeLevels(diagram);
  if (!received.empty()) WidenAroundNested(diagram, parent, received);
  return true;
}

void DeleteSelection(Diagram& diagram) {
  std::unordered_set<int32_t> serials;
  for (int i = 0; i < diagram.count(); ++i)
    if (diagram.state(i).Selected != 0 && IsNode(diagram.object(i))) serials.insert(diagram.object(i).Serial);
  for (int i = 0; i < diagram.count(); ++i) {
    const DiagramObject& o = diagram.object(i);
    // An arc with either end among the selected nodes is selected too, so it is deleted together
    // with them.
    if (IsLinkArc(o) && (serials.contains(o.Serial) || serials.contains(o.ToSerial))) diagram.state(i).Selected = 1;
  }
  std::vector<int> deleted;
  for (int i = 0; i < diagram.count(); ++i) {
    if (diagram.state(i).Selected == 0) continue;
    // Every object is detached while the indexes are still valid. RemoveObjects then removes them
    // all at once, so no index shifts partway through.
    DetachObject(diagram, i);
    deleted.push_back(i);
  }
  RemoveObjects(diagram, std::move(deleted));
  // Cleared because the old main index may now point past the table or at a different object.
  diagram.header.CurrentObject = -1;
  ComputeLevels(diagram);
}

}  // namespace ravelo
