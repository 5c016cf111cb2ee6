/*
 * Carries out the arranging commands on the selection of the chart shown. Each command first trims
 * the selection with KeepArrangeableSelection and measures the rectangles stored in ObjectRect,
 * which are in canvas pixels. It turns the offsets it needs into document units through the
 * chart's zoom, then moves nodes with Shift, which reads and writes positions through the chart's
 * rules. The caller's snapshot callback runs at most once per command and always before the first
 * change it makes, so a command that moves nothing leaves no undo step.
 */
#include "view/arrange_commands.h"

#include <algorithm>
#include <new>
#include <vector>

#include "charts/chart_modules.h"
#include "drawing/render_context.h"
#include "geometry/geometry.h"
#include "model/string_table.h"

namespace ravelo {

namespace {

// Every helper here works on the chart the header says is drawn, so rules, zoom and view sizes all
// come from that one index.
int Chart(const Diagram& diagram) { return DrawnChart(diagram.header); }

// Zoom is kept per chart, so the factor that turns the shown chart's pixels into document units is
// picked by the chart's index.
float Zoom(const Diagram& diagram) { return diagram.header.Zoom[Chart(diagram)]; }

// Moves the node's position in the chart shown along one axis (document units).
void Shift(Diagram& diagram, int index, Axis axis, int by) {
  // Reading and writing through the chart's rules keeps the change on the same coordinates a drag
  // moves; the other axis is written back unchanged.
  const int chart = Chart(diagram);
  const ChartRules& rules = RulesOf(chart);
  DiagramObject& node = diagram.object(index);
  Point position = rules.PositionOf(node, chart);
  (axis == Axis::Horizontal ? position.X : position.Y) += by;
  rules.SetPosition(node, chart, position);
}

// Canvas pixels in document units, truncated.
int InDocument(int pixels, float zoom) {
  // Truncation rather than rounding: at zoom 2, both 4 and 5 pixels give 2 units.
  return TruncToInt(static_cast<double>(pixels) / static_cast<double>(zoom));
}

// ObjectRect in document units: its left and top divided by the zoom, its right and bottom that
// left and top plus the width and height divided by the zoom, each quotient truncated on its own.
Rect DocumentRect(const Rect& r, float zoom) {
  // Width and height are divided separately, so the right edge depends only on left and width: at
  // zoom 2, a rect from 101 to 152 becomes 50 to 75, where dividing 152 directly would give 76.
  const int left = InDocument(r.left, zoom);
  const int top = InDocument(r.top, zoom);
  return {left, top, left + InDocument(r.right - r.left, zoom), top + InDocument(r.bottom - r.top, zoom)};
}

// Bottom is answered after the switch, so any value outside the four cases also yields the bottom
// edge.
int EdgeOf(const Rect& r, Edge edge) {
  switch (edge) {
    case Edge::Left:
      return r.left;
    case Edge::Right:
      return r.right;
    case Edge::Top:
      return r.top;
    case Edge::Bottom:
      break;
  }
  return r.bottom;
}

bool Horizontal(Edge edge) { return edge == Edge::Left || edge == Edge::Right; }

int StartOf(const Rect& r, Axis axis) { return axis == Axis::Horizontal ? r.left : r.top; }
int ExtentOf(const Rect& r, Axis axis) { return axis == Axis::Horizontal ? r.right - r.left : r.bottom - r.top; }

// Indexes come in ascending order; after KeepArrangeableSelection has run, these are only
// arrangeable objects.
std::vector<int> SelectedObjects(const Diagram& diagram) {
  std::vector<int> selected;
  for (int i = 0; i < diagram.count(); ++i)
    if (diagram.state(i).Selected != 0) selected.push_back(i);
  return selected;
}

}  // namespace

// Link arcs are never arranged; in the Box chart only end nodes move, and in the other charts
// every other object does.
bool IsArrangeable(const Diagram& diagram, int index) {
  const DiagramObject& object = diagram.object(index);
  if (IsLinkArc(object)) return false;
  return Chart(diagram) != BoxChart || object.IsEndNode != 0;
}

// Counts without touching the selection, unlike KeepArrangeableSelection.
int CountArrangeable(const Diagram& diagram) {
  int count = 0;
  for (int i = 0; i < diagram.count(); ++i)
    if (diagram.state(i).Selected != 0 && IsArrangeable(diagram, i)) ++count;
  return count;
}

bool KeepArrangeableSelection(Diagram& diagram) {
  DocumentHeader& header = diagram.header;
  // The highest selected index that stays selected, or -1, so a dropped main selection with
  // nothing left becomes -1 and the call returns false.
  int lastKept = -1;
  bool mainDropped = false;
  for (int i = 0; i < diagram.count(); ++i) {
    ObjectState& state = diagram.state(i);
    if (state.Selected == 0) continue;
    if (IsArrangeable(diagram, i)) {
      lastKept = i;
      continue;
    }
    state.Selected = 0;
    if (i == header.CurrentObject) mainDropped = true;
  }
  // A main index that was never selected is kept as it is; the result only checks that it lies in
  // range.
  if (mainDropped) header.CurrentObject = lastKept;
  return header.CurrentObject >= 0 && header.CurrentObject < diagram.count();
}

bool AlignEdges(Diagram& diagram, Edge edge, const std::function<void()>& takeSnapshot) {
  if (!KeepArrangeableSelection(diagram)) return false;
  // After a true trim the main index is in range, so reading its rectangle is valid.
  const int main = diagram.header.CurrentObject;
  const float zoom = Zoom(diagram);
  // Edges are compared in document units: at zoom 2, a main left edge at 100 px is 50 and another
  // left edge at 60 px is 30, so that object shifts by 20.
  const int reference = EdgeOf(DocumentRect(diagram.state(main).ObjectRect, zoom), edge);
  const Axis axis = Horizontal(edge) ? Axis::Horizontal : Axis::Vertical;
  bool snapshotTaken = false;
  for (int i : SelectedObjects(diagram)) {
    if (i == main) continue;
    const int by = reference - EdgeOf(DocumentRect(diagram.state(i).ObjectRect, zoom), edge);
    // Objects already on the reference are skipped, and the snapshot is taken only once, just
    // before the first real move.
    if (by == 0) continue;
    if (!snapshotTaken) takeSnapshot();
    snapshotTaken = true;
    Shift(diagram, i, axis, by);
  }
  return snapshotTaken;
}

bool CentreInView(Diagram& diagram, bool headlineSelected, Axis axis, const std::function<void()>& takeSnapshot) {
  DocumentHeader& header = diagram.header;
  const int chart = Chart(diagram);
  const int size = axis == Axis::Horizontal ? header.ViewWidth[chart] : header.ViewHeight[chart];
  if (headlineSelected) {
    HeadlineStyle& headline = header.Headline[chart];
    int& centre = axis == Axis::Horizontal ? headline.X : headline.Y;
    // Integer half of the view size: a width of 801 puts the headline at 400, and no snapshot is
    // taken on this path.
    const int middle = size / 2;
    if (centre == middle) return false;
    centre = middle;
    return true;
  }
  if (!KeepArrangeableSelection(diagram)) return false;
  const std::vector<int> selected = SelectedObjects(diagram);
  // Can still be empty when the main index is in range but nothing at all is selected.
  if (selected.empty()) return false;
  // The span on the axis in canvas pixels, from the smallest start to the largest end of any
  // selected rectangle.
  int low = INT32_MAX, high = INT32_MIN;
  for (int i : selected) {
    const Rect& r = diagram.state(i).ObjectRect;
    low = std::min(low, StartOf(r, axis));
    high = std::max(high, StartOf(r, axis) + ExtentOf(r, axis));
  }
  const float zoom = Zoom(diagram);
  // The view is scaled to pixels so the offset is found in pixels and converted once: size 1000 at
  // zoom 0.5 gives 500; a span from 100 to 300 gives (500 - 200) / 2 - 100 = 50 pixels, which
  // InDocument turns into 100 units.
  const int scaledSize = TruncToInt(static_cast<double>(static_cast<float>(size) * zoom));
  const int shift = InDocument((scaledSize + low - high) / 2 - low, zoom);
  if (shift == 0) return false;
  takeSnapshot();
  // All members move by the same amount, so their layout relative to each other is kept.
  for (int i : selected) Shift(diagram, i, axis, shift);
  return true;
}

bool SpaceEqually(Diagram& diagram, Messages& messages, Axis axis, const std::function<void()>& takeSnapshot) {
  if (!KeepArrangeableSelection(diagram)) return false;
  struct Member {
    int index;
    int start;
    int extent;
  };
  std::vector<Member> members;
  try {
    // Reserving room for every object means the push_back calls below cannot reallocate, and a
    // failure shows the memory message before anything changes.
    members.reserve(static_cast<std::size_t>(diagram.count()));
  } catch (const std::bad_alloc&) {
    ShowResourceMessage(messages, "", kMsgMemoryAllocationFailed, MessageIcon::Stop);
    return false;
  }
  int extents = 0;
  for (int i : SelectedObjects(diagram)) {
    const Rect& r = diagram.state(i).ObjectRect;
    members.push_back({i, StartOf(r, axis), ExtentOf(r, axis)});
    extents += ExtentOf(r, axis);
  }
  const int count = static_cast<int>(members.size());
  // The first and the last stay fixed, so with fewer than three there is nobody to place.
  if (count < 3) return false;
  // stable_sort keeps index order among equal starts, so ties are resolved the same way each time.
  std::stable_sort(members.begin(), members.end(), [](const Member& a, const Member& b) { return a.start < b.start; });
  const Member& first = members.front();
  const Member& last = members.back();
  // The free space from the first start to the last end, shared over count - 1 gaps and truncated:
  // starts 0, 15 and 50 with extents of 10 give (60 - 0 - 30) / 2 = 15.
  const int gap = (last.start + last.extent - first.start - extents) / (count - 1);

  const float zoom = Zoom(diagram);
  bool snapshotTaken = false;
  int previousEnd = first.start + first.extent;
  for (int k = 1; k + 1 < count; ++k) {
    const Member& m = members[static_cast<std::size_t>(k)];
    // Each start follows the previous computed end, not the old position: in the example the
    // middle one goes to 10 + 15 = 25 and moves by 10 pixels; only that offset is converted to
    // units.
    const int start = previousEnd + gap;
    previousEnd = start + m.extent;
    const int by = InDocument(start - m.start, zoom);
    if (by == 0) continue;
    if (!snapshotTaken) takeSnapshot();
    snapshotTaken = true;
    Shift(diagram, m.index, axis, by);
  }
  return snapshotTaken;
}

}  // namespace ravelo
