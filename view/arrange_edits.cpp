/*
 * Rearranges what is already in the diagram without drawing or asking anything: the table's
 * drawing order, node positions in the chart shown, box margins, link-arc end blocks, headlines
 * across charts and a bold flag. Drawing-order edits go through Reorder, which rebuilds the
 * table's objects, states and pictures together so that a record, its state and its picture keep
 * one index. Position edits read and write through the ChartRules passed in, for the chart
 * DrawnChart picks from the header. The selection is read from each object's state, and most edits
 * return whether they found something to act on.
 */
#include "view/arrange_edits.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "drawing/render_context.h"
#include "geometry/geometry.h"

namespace ravelo {
namespace {

// Upper bound for each inner margin when stepping; the lower bound is 0.
constexpr int kLargestMargin = 200;

bool Selected(const Diagram& diagram, int index) { return diagram.state(index).Selected != 0; }
bool SelectedNode(const Diagram& diagram, int index) {
  return Selected(diagram, index) && IsNode(diagram.object(index));
}
bool SelectedBox(const Diagram& diagram, int index) {
  // A box here is a selected node that is not an end node.
  return SelectedNode(diagram, index) && diagram.object(index).IsEndNode == 0;
}

// The first two indexes that pass the test, or none.
template <typename Test>
std::optional<std::pair<int, int>> FirstTwo(const Diagram& diagram, Test test) {
  int first = -1;
  for (int i = 0; i < diagram.count(); ++i) {
    if (!test(diagram, i)) continue;
    // Returns on the second hit, so the pair is the two lowest passing indexes in ascending order.
    if (first >= 0) return std::pair{first, i};
    first = i;
  }
  return std::nullopt;
}

// Moves each object (record, layout and picture) to its new index: order lists the old indexes in
// their new order.
void Reorder(Diagram& diagram, const std::vector<int>& order) {
  // Every slot from 0 is rewritten from the gathered copies, so order has to list each index
  // exactly once for the table to stay whole.
  ObjectTable& table = diagram.table;
  std::vector<DiagramObject> objects;
  std::vector<ObjectState> states;
  std::vector<std::unique_ptr<Picture>> pictures;
  for (int old : order) {
    const auto at = static_cast<std::size_t>(old);
    objects.push_back(table.objects[at]);
    states.push_back(table.states[at]);
    // Pictures are unique_ptr and can only be moved, which is why all of them are gathered in the
    // new order before any slot is overwritten.
    pictures.push_back(std::move(table.pictures[at]));
  }
  for (std::size_t i = 0; i < order.size(); ++i) {
    table.objects[i] = objects[i];
    table.states[i] = states[i];
    table.pictures[i] = std::move(pictures[i]);
  }
}

bool MoveSelection(Diagram& diagram, bool front) {
  std::vector<int> selected, others;
  // Both lists keep ascending index order, so each group keeps its own drawing order.
  for (int i = 0; i < diagram.count(); ++i) (Selected(diagram, i) ? selected : others).push_back(i);
  if (selected.empty()) return false;
  // With five objects and 1 and 3 selected, front gives 0, 2, 4, 1, 3 and back gives 1, 3, 0, 2,
  // 4.
  std::vector<int> order = front ? others : selected;
  const std::vector<int>& after = front ? selected : others;
  order.insert(order.end(), after.begin(), after.end());
  Reorder(diagram, order);
  // The main index is set to the last (front) or first (back) slot, which now holds a selected
  // object, though not necessarily the former main one.
  diagram.header.CurrentObject = front ? diagram.count() - 1 : 0;
  return true;
}

// kUnsetPoint marks a node that has no position in the chart.
bool Placed(Point p) { return p != kUnsetPoint; }

template <typename Change>
bool ChangeSelectedBoxes(Diagram& diagram, Change change) {
  bool changed = false;
  for (int i = 0; i < diagram.count(); ++i) {
    if (!SelectedBox(diagram, i)) continue;
    // Each entry of the box's WakuMa array goes through change.
    for (int32_t& margin : diagram.object(i).WakuMa) margin = change(i, margin);
    // Set for each selected box visited, even when change returns the old values, as when stepping
    // past 200 again.
    changed = true;
  }
  return changed;
}

// End 9 uses the second slot of the End array; any other value, such as 0, uses the first.
int EndIndex(int end) { return end == 9 ? 1 : 0; }

}  // namespace

bool BringSelectionToFront(Diagram& diagram) { return MoveSelection(diagram, true); }
bool SendSelectionToBack(Diagram& diagram) { return MoveSelection(diagram, false); }

bool ExchangeDrawingOrder(Diagram& diagram) {
  const auto two = FirstTwo(diagram, Selected);
  if (!two) return false;
  const auto [a, b] = *two;
  std::vector<int> order(static_cast<std::size_t>(diagram.count()));
  for (int i = 0; i < diagram.count(); ++i) order[static_cast<std::size_t>(i)] = i;
  // Swapping two entries of the identity order exchanges only those objects: with a = 2 and b = 5,
  // the objects at 2 and 5 trade places and the rest stay put.
  std::swap(order[static_cast<std::size_t>(a)], order[static_cast<std::size_t>(b)]);
  Reorder(diagram, order);
  int& main = diagram.header.CurrentObject;
  // The main index follows its object to the other slot.
  if (main == a) {
    main = b;
  } else if (main == b) {
    main = a;
  }
  return true;
}

bool SwapPlaces(Diagram& diagram, const ChartRules& rules) {
  const auto two = FirstTwo(diagram, SelectedNode);
  if (!two) return false;
  const int chart = DrawnChart(diagram.header);
  DiagramObject& first = diagram.object(two->first);
  DiagramObject& second = diagram.object(two->second);
  // The first position is saved before it is overwritten, so the second node can receive it.
  const Point firstPlace = rules.PositionOf(first, chart);
  rules.SetPosition(first, chart, rules.PositionOf(second, chart));
  rules.SetPosition(second, chart, firstPlace);
  return true;
}

std::optional<Point> SelectionCentre(Diagram& diagram, const ChartRules& rules) {
  const int chart = DrawnChart(diagram.header);
  std::optional<Rect> bounds;
  for (int i = 0; i < diagram.count(); ++i) {
    if (!SelectedNode(diagram, i)) continue;
    const Point p = rules.PositionOf(diagram.object(i), chart);
    if (!Placed(p)) continue;
    // The first placed point opens the box and the min and max calls widen it, so unplaced nodes
    // never count.
    if (!bounds) bounds = Rect{p.X, p.Y, p.X, p.Y};
    bounds = Rect{std::min(bounds->left, p.X), std::min(bounds->top, p.Y), std::max(bounds->right, p.X),
                  std::max(bounds->bottom, p.Y)};
  }
  if (!bounds) return std::nullopt;
  // Integer halves of the sums: a box from -3 to 4 gives 0.
  return Point{(bounds->left + bounds->right) / 2, (bounds->top + bounds->bottom) / 2};
}

void TurnNodes(Diagram& diagram, const ChartRules& rules, Turn turn, Point centre, bool all) {
  const int chart = DrawnChart(diagram.header);
  const double width = diagram.header.ViewWidth[chart];
  const double height = diagram.header.ViewHeight[chart];
  const bool quarter = turn == Turn::Right || turn == Turn::Left;
  // Stretch needs every node, a quarter turn and a view of positive size on both axes, so the
  // divisions below never divide by zero.
  const bool stretch = all && quarter && width > 0 && height > 0;
  // Right is a quarter turn, Half is pi, and any other case, which only Left reaches, is three
  // quarters; the mirrors never use the angle.
  const double angle = turn == Turn::Right ? kHalfPi : turn == Turn::Half ? kPi : kThreeHalvesPi;
  for (int i = 0; i < diagram.count(); ++i) {
    // Only nodes are turned; with all, every node is turned, selected or not.
    if (!IsNode(diagram.object(i)) || !(all || Selected(diagram, i))) continue;
    Point p = rules.PositionOf(diagram.object(i), chart);
    if (!Placed(p)) continue;
    switch (turn) {
      case Turn::MirrorLeftRight:
        // Reflection through the centre: with centre.X at 100, a node at 130 goes to 70.
        p.X = 2 * centre.X - p.X;
        break;
      case Turn::MirrorTopBottom:
        p.Y = 2 * centre.Y - p.Y;
        break;
      default:
        p = RotatePoint(false, centre, p, angle);
        // The turned coordinates themselves are scaled: for a view 800 wide and 400 high, X is
        // doubled and Y halved, then truncated.
        if (stretch) p = {TruncToInt(p.X * width / height), TruncToInt(p.Y * height / width)};
        break;
    }
    rules.SetPosition(diagram.object(i), chart, p);
  }
}

bool StepBoxMargins(Diagram& diagram, int step) {
  // Clamped to 0..kLargestMargin: 195 stepped by 10 gives 200, and 3 stepped by -10 gives 0.
  return ChangeSelectedBoxes(diagram, [step](int, int margin) { return std::clamp(margin + step, 0, kLargestMargin); });
}

bool ZeroBoxMargins(Diagram& diagram) {
  return ChangeSelectedBoxes(diagram, [](int, int) { return 0; });
}

bool BoxMarginsOfMain(Diagram& diagram) {
  const int main = diagram.header.CurrentObject;
  // The main selection must be a selected box in range, otherwise there is no source to copy.
  if (main < 0 || main >= diagram.count() || !SelectedBox(diagram, main)) return false;
  bool changed = false;
  for (int i = 0; i < diagram.count(); ++i) {
    if (i == main || !SelectedBox(diagram, i)) continue;
    // The whole margin array of the main box overwrites that of each other selected box.
    std::copy(std::begin(diagram.object(main).WakuMa), std::end(diagram.object(main).WakuMa),
              std::begin(diagram.object(i).WakuMa));
    changed = true;
  }
  return changed;
}

void CopyArcEnd(DiagramObject& arc, int chart, int fromEnd, int toEnd) {
  ArcStyle& style = arc.Arc[chart];
  // When both ends map to the same slot, the block is copied onto itself and nothing changes.
  style.End[EndIndex(toEnd)] = style.End[EndIndex(fromEnd)];
}

void ExchangeArcEnds(DiagramObject& arc, int chart) { std::swap(arc.Arc[chart].End[0], arc.Arc[chart].End[1]); }

bool ExchangeSelectedArcEnds(Diagram& diagram, int chart) {
  bool any = false;
  for (int i = 0; i < diagram.count(); ++i) {
    // Only selected link arcs are handled; nodes in the selection are passed over.
    if (!Selected(diagram, i) || !IsLinkArc(diagram.object(i))) continue;
    ExchangeArcEnds(diagram.object(i), chart);
    any = true;
  }
  return any;
}

void CopyHeadlineToAllCharts(DocumentHeader& header, int chart, bool whole) {
  const HeadlineStyle& source = header.Headline[chart];
  for (int other = 0; other < kChartCount; ++other) {
    if (other == chart) continue;
    if (whole) {
      header.Headline[other] = source;
    } else {
      // Text only: the other fields of each headline keep their values.
      std::copy(std::begin(source.Text), std::end(source.Text), std::begin(header.Headline[other].Text));
    }
  }
}

bool ToggleSelectionBold(Diagram& diagram, const ViewState& view) {
  const int main = diagram.header.CurrentObject;
  if (main < 0 || main >= diagram.count()) return false;
  // One flag is chosen for all objects, by whether the memo is the part worked on.
  const auto flag = [&view](DiagramObject& o) -> int32_t& { return view.memoSelected ? o.Memo.FontBold : o.FontBold; };
  // Read as a value before the loop, so flipping the main object's flag does not change the test
  // for later objects.
  const int32_t reference = flag(diagram.object(main));
  for (int i = 0; i < diagram.count(); ++i) {
    // The main object is included even when it is not selected.
    if (!Selected(diagram, i) && i != main) continue;
    int32_t& bold = flag(diagram.object(i));
    // Only objects matching the reference flip: with a reference of 0, objects at 0 become 1 and
    // those already at 1 stay, so the selection ends all bold.
    if (bold == reference) bold = reference != 0 ? 0 : 1;
  }
  return true;
}

}  // namespace ravelo
