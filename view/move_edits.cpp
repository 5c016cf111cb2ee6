/*
 * Applies the view's pixel drags and drops to the diagram: moving selected nodes or boxes, turning
 * the current object's relatives about it, and linking, relating or unrelating the selection with
 * a drop target. Pixel amounts become document steps through DocumentStep at the drawn chart's
 * zoom, and nodes move through the chart rules' PositionOf and SetPosition. The rectangles read
 * from object states are those of the last layout, so a move is judged by where objects were last
 * drawn and is held within the zoomed view area. RemoveObjects deletes rows from the parallel
 * object, state and picture tables.
 */
#include "view/move_edits.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "drawing/render_context.h"
#include "geometry/geometry.h"
#include "model/cp932.h"
#include "model/hierarchy.h"
#include "model/levels.h"

namespace ravelo {
namespace {

int Chart(const DocumentHeader& header) { return DrawnChart(header); }
int Chart(const Diagram& diagram) { return Chart(diagram.header); }

// Canvas pixels with the origin at 0,0: the chart's view width and height, each scaled by its
// zoom.
Rect ViewArea(const DocumentHeader& header, int chart) {
  return {0, 0, ZoomedLength(header.ViewWidth[chart], header.Zoom[chart]),
          ZoomedLength(header.ViewHeight[chart], header.Zoom[chart])};
}
Rect ViewArea(const DocumentHeader& header) { return ViewArea(header, Chart(header)); }

// The shift that brings r back inside area (nothing when it fits or is larger).
Point ShiftInside(const Rect& area, const Rect& r) {
  Point shift{0, 0};
  // Each axis is corrected on one side only, with the left or top side checked first. For example,
  // area 0..100 with r at -10..50 gives shift.X 10.
  if (r.left < area.left) {
    shift.X = area.left - r.left;
  } else if (r.right > area.right) {
    shift.X = area.right - r.right;
  }
  if (r.top < area.top) {
    shift.Y = area.top - r.top;
  } else if (r.bottom > area.bottom) {
    shift.Y = area.bottom - r.bottom;
  }
  return shift;
}

// Moves the node's position in the chart by a step in document units.
void Displace(const ChartRules& rules, DiagramObject& node, int chart, Point by) {
  const Point position = rules.PositionOf(node, chart);
  rules.SetPosition(node, chart, {position.X + by.X, position.Y + by.Y});
}

std::string TitleOf(const Diagram& diagram, int index) {
  std::string title = Cp932ToUtf8(FieldText(diagram.object(index).Title));
  std::erase(title, '\n');
  std::erase(title, '\r');
  return title;
}

}  // namespace

int DocumentStep(int pixels, float zoom) {
  // The division truncates toward zero, but a one-pixel move is kept as one unit. At zoom 2, one
  // pixel gives 0.5, which truncates to 0, so 1 is returned; three pixels give 1.
  const int step = TruncToInt(static_cast<double>(pixels) / static_cast<double>(zoom));
  return step == 0 && std::abs(pixels) == 1 ? pixels : step;
}

Rect SelectionBounds(const Diagram& diagram, bool boxMove) {
  // With nothing selected the loop never unites anything, and the all-zero rectangle is returned.
  Rect bounds{};
  for (int i = 0; i < diagram.count(); ++i) {
    if (diagram.state(i).Selected == 0 || IsLinkArc(diagram.object(i))) continue;
    bounds = UnionRect(bounds, boxMove ? diagram.state(i).BodyRect : diagram.state(i).ObjectRect);
  }
  return bounds;
}

Rect KeptInView(const DocumentHeader& header, const Rect& r) {
  const Point shift = ShiftIntoView(header, Chart(header), r);
  return OffsetRect(r, shift.X, shift.Y);
}

Point ShiftIntoView(const DocumentHeader& header, int chart, const Rect& r) {
  return ShiftInside(ViewArea(header, chart), r);
}

void MoveSelectedNodes(Diagram& diagram, const ChartRules& rules, Point displacement) {
  const int chart = Chart(diagram);
  const float zoom = diagram.header.Zoom[chart];
  const Point step{DocumentStep(displacement.X, zoom), DocumentStep(displacement.Y, zoom)};
  const ChildLists children(diagram);
  // moved marks end nodes already shifted, so an end node reached through two selected boxes still
  // moves only once.
  std::vector<char> moved(static_cast<std::size_t>(diagram.count()), 0);
  const Rect area = ViewArea(diagram.header);
  for (int i = 0; i < diagram.count(); ++i) {
    const DiagramObject& object = diagram.object(i);
    if (diagram.state(i).Selected == 0 || IsLinkArc(object)) continue;
    // A selected box is not displaced itself. Its unselected end-node descendants move by the
    // step, and a selected descendant is left to its own turn in the loop.
    if (rules.IsBox(object)) {
      for (int child : children.DescendantsOf(i)) {
        const DiagramObject& node = diagram.object(child);
        if (node.IsEndNode == 0 || diagram.state(child).Selected != 0 || moved[static_cast<std::size_t>(child)])
          continue;
        moved[static_cast<std::size_t>(child)] = 1;
        Displace(rules, diagram.object(child), chart, step);
      }
      continue;
    }
    // The chart may hold a node back from where the drag would take it.
    const Point drag = rules.ConstrainsDrag() ? rules.DragOf(diagram, i, displacement) : displacement;
    Displace(rules, diagram.object(i), chart, {DocumentStep(drag.X, zoom), DocumentStep(drag.Y, zoom)});
    // The body where the next layout puts it: pushed back inside the view, which ends the move.
    const Rect body = OffsetRect(diagram.state(i).BodyRect, drag.X, drag.Y);
    const Point back = ShiftInside(area, body);
    if (back.X != 0 || back.Y != 0) {
      Displace(rules, diagram.object(i), chart, {DocumentStep(back.X, zoom), DocumentStep(back.Y, zoom)});
      return;
    }
  }
}

void MoveSelectedBoxes(Diagram& diagram, const ChartRules& rules, Point displacement) {
  const int chart = Chart(diagram);
  const float zoom = diagram.header.Zoom[chart];
  const int main = diagram.header.CurrentObject;
  Point kept = displacement;
  // A CurrentObject outside the table, such as -1, leaves the displacement unclamped.
  if (main >= 0 && main < diagram.count()) {
    const Point back =
        ShiftInside(ViewArea(diagram.header), OffsetRect(diagram.state(main).BodyRect, displacement.X, displacement.Y));
    kept = {displacement.X + back.X, displacement.Y + back.Y};
  }
  // Selected end nodes outside a box use the plain step, while box descendants use the step
  // clamped by the current object's body. An end node met both ways takes the step of whichever
  // comes first in table order.
  const Point plain{DocumentStep(displacement.X, zoom), DocumentStep(displacement.Y, zoom)};
  const Point inside{DocumentStep(kept.X, zoom), DocumentStep(kept.Y, zoom)};
  const ChildLists children(diagram);
  std::vector<char> moved(static_cast<std::size_t>(diagram.count()), 0);
  for (int i = 0; i < diagram.count(); ++i) {
    const DiagramObject& object = diagram.object(i);
    if (diagram.state(i).Selected == 0 || IsLinkArc(object)) continue;
    if (!rules.IsBox(object)) {
      if (object.IsEndNode != 0 && !moved[static_cast<std::size_t>(i)]) {
        moved[static_cast<std::size_t>(i)] = 1;
        Displace(rules, diagram.object(i), chart, plain);
      }
      continue;
    }
    for (int child : children.DescendantsOf(i)) {
      if (diagram.object(child).IsEndNode == 0 || moved[static_cast<std::size_t>(child)]) continue;
      moved[static_cast<std::size_t>(child)] = 1;
      Displace(rules, diagram.object(child), chart, inside);
    }
  }
}

// Only objects passing IsNode qualify, main itself is excluded, and either direction of ancestry
// counts.
bool IsDirectRelative(const Diagram& diagram, int main, int node) {
  return node != main && IsNode(diagram.object(node)) &&
         (IsAncestor(diagram, node, main, true) || IsAncestor(diagram, main, node, true));
}

// Turns node's body about the centre of main's body by the angle the pointer swept from press to
// release. It then scales the node's distance from that centre by how far release lies beyond the
// ring of radius RoundR. With RoundR 100 and release 150 away, scale is 0.5, so a turned centre 80
// out moves to 120. A RoundR of 0 gives a pure turn.
Rect TurnedAboutRing(const Diagram& diagram, int main, int node, Point press, Point release) {
  const Rect& mainBody = diagram.state(main).BodyRect;
  const Point o{(mainBody.left + mainBody.right) / 2, (mainBody.top + mainBody.bottom) / 2};
  const int radius = diagram.object(main).RoundR;
  const auto angle = [o](Point p) {
    return std::atan2(static_cast<double>(p.Y) - o.Y, static_cast<double>(p.X) - o.X);
  };
  const double turn = angle(release) - angle(press);
  const double scale = radius != 0 ? static_cast<double>(Distance(o, release) - radius) / radius : 0;
  const Rect& body = diagram.state(node).BodyRect;
  const Point centre{(body.left + body.right) / 2, (body.top + body.bottom) / 2};
  const Point turned = RotatePoint(false, o, centre, turn);
  const Point pushed{turned.X + TruncToInt(scale * (turned.X - o.X)), turned.Y + TruncToInt(scale * (turned.Y - o.Y))};
  // The whole rectangle is shifted back into the view, so a node pushed past an edge stops at that
  // edge.
  return KeptInView(diagram.header, OffsetRect(body, pushed.X - centre.X, pushed.Y - centre.Y));
}

void TurnRelatedNodes(Diagram& diagram, const ChartRules& rules, Point press, Point release, bool onlySelected) {
  const int main = diagram.header.CurrentObject;
  // Without a valid current object there is no ring centre, so nothing turns.
  if (main < 0 || main >= diagram.count()) return;
  const int chart = Chart(diagram);
  const float zoom = diagram.header.Zoom[chart];
  for (int i = 0; i < diagram.count(); ++i) {
    if (!IsDirectRelative(diagram, main, i) || (onlySelected && diagram.state(i).Selected == 0)) continue;
    const Rect& before = diagram.state(i).BodyRect;
    const Rect after = TurnedAboutRing(diagram, main, i, press, release);
    // The node moves by the difference in left and top between its turned rectangle and its
    // laid-out body, converted to document units.
    Displace(rules, diagram.object(i), chart,
             {DocumentStep(after.left - before.left, zoom), DocumentStep(after.top - before.top, zoom)});
  }
}

DropAction DropActionOn(const Diagram& diagram, int dragged, int target, bool firstHalf) {
  // The first half of the target decides about arcs. With arcs hidden in the chart the drop is a
  // move; otherwise it links when no arc joins the pair and unlinks when one does.
  if (firstHalf) {
    if (diagram.header.ShowArcs[Chart(diagram)] == 0) return DropAction::Move;
    return ArcsBetween(diagram, dragged, target).empty() ? DropAction::Link : DropAction::Unlink;
  }
  // In the second half the hierarchy decides. The test with true gives Unrelate; an end node, or a
  // target not found by the test with false, gives Relate; anything else is a move.
  if (IsAncestor(diagram, dragged, target, true)) return DropAction::Unrelate;
  if (diagram.object(dragged).IsEndNode != 0 || !IsAncestor(diagram, target, dragged, false)) return DropAction::Relate;
  return DropAction::Move;
}

std::vector<int> ArcsBetween(const Diagram& diagram, int a, int b) {
  // Arcs are matched by Serial and ToSerial in either direction, so arcs a to b and b to a both
  // count.
  const int32_t sa = diagram.object(a).Serial, sb = diagram.object(b).Serial;
  std::vector<int> arcs;
  for (int i = 0; i < diagram.count(); ++i) {
    const DiagramObject& o = diagram.object(i);
    if (IsLinkArc(o) && ((o.Serial == sa && o.ToSerial == sb) || (o.Serial == sb && o.ToSerial == sa)))
      arcs.push_back(i);
  }
  return arcs;
}

std::vector<int> ArcsToSelection(const Diagram& diagram, int target) {
  // Every arc joining target to a selected non-arc object, each listed once even when reached from
  // two objects.
  std::vector<int> arcs;
  for (int i = 0; i < diagram.count(); ++i) {
    if (diagram.state(i).Selected == 0 || IsLinkArc(diagram.object(i)) || i == target) continue;
    for (int arc : ArcsBetween(diagram, i, target))
      if (std::find(arcs.begin(), arcs.end(), arc) == arcs.end()) arcs.push_back(arc);
  }
  return arcs;
}

void LinkSelectionTo(Diagram& diagram, int target, const ObjectServices& services) {
  // All sources are collected before any arc is created, and pairs already joined by an arc are
  // left out. The first CreateObject that fails stops the remaining links.
  std::vector<int> from;
  for (int i = 0; i < diagram.count(); ++i) {
    if (diagram.state(i).Selected != 0 && !IsLinkArc(diagram.object(i)) && i != target &&
        ArcsBetween(diagram, i, target).empty())
      from.push_back(i);
  }
  for (int i : from) {
    NewObject request;
    request.kind = LinkArc;
    request.fromIndex = i;
    request.toIndex = target;
    if (!CreateObject(diagram, request, services)) return;
  }
}

void RelateSelectionTo(Diagram& diagram, Messages& messages, int target) {
  for (int i = 0; i < diagram.count(); ++i) {
    if (diagram.state(i).Selected == 0 || IsLinkArc(diagram.object(i)) || i == target) continue;
    // Objects already related to target either way, by the test with false, are skipped.
    if (IsAncestor(diagram, i, target, false) || IsAncestor(diagram, target, i, false)) continue;
    // A node without room for another parent has been told so; the nodes after it are left alone.
    if (!AddParent(diagram, messages, i, target) && diagram.object(i).ParentCount >= kMaxParents) break;
  }
  // Levels are recomputed once, after every parent change.
  ComputeLevels(diagram);
}

void UnrelateSelectionFrom(Diagram& diagram, int target) {
  for (int i = 0; i < diagram.count(); ++i) {
    if (diagram.state(i).Selected == 0 || IsLinkArc(diagram.object(i))) continue;
    if (IsAncestor(diagram, i, target, true)) RemoveParent(diagram, i, target, false);
  }
  // A target left with no children becomes an end node. Its Box chart position is taken from the
  // centre of its laid-out ObjectRect divided by the zoom: a rect spanning 100..300 at zoom 2
  // gives X 100.
  if (CountChildren(diagram, target, true) == 0) {
    DiagramObject& t = diagram.object(target);
    const Rect& r = diagram.state(target).ObjectRect;
    const float zoom = diagram.header.Zoom[Chart(diagram)];
    t.IsEndNode = 1;
    t.Pos[BoxChart] = {TruncToInt((r.left + r.right) / 2 / static_cast<double>(zoom)),
                       TruncToInt((r.top + r.bottom) / 2 / static_cast<double>(zoom))};
  }
  ComputeLevels(diagram);
}

std::string UnlinkQuestion(const Diagram& diagram, int target, int other, int count) {
  std::string text = "『" + TitleOf(diagram, target) + "』\n『" + TitleOf(diagram, other) + "』\n間のリンク";
  // A count of 1 or less reads as a single link; a count of 3 also mentions the 2 links beyond the
  // named pair.
  text += count <= 1 ? "を" : "、他 " + std::to_string(count - 1) + "件のリンクを";
  return text + "解除してもよろしいですか";
}

void RemoveObjects(Diagram& diagram, std::vector<int> indexes) {
  // Sorting and dropping duplicates, then removing from the highest index down, keeps the lower
  // indexes naming the same rows. Without this, a duplicate would remove an extra row.
  std::sort(indexes.begin(), indexes.end());
  indexes.erase(std::unique(indexes.begin(), indexes.end()), indexes.end());
  ObjectTable& table = diagram.table;
  for (auto it = indexes.rbegin(); it != indexes.rend(); ++it) {
    const auto at = static_cast<std::ptrdiff_t>(*it);
    const auto end = static_cast<std::ptrdiff_t>(diagram.count());
    // Rotation moves the removed row to the end of the used part of each table and shifts the
    // later rows down one. Removing 1 of 4 rows moves rows 2 and 3 to 1 and 2.
    std::rotate(table.objects.begin() + at, table.objects.begin() + at + 1, table.objects.begin() + end);
    std::rotate(table.states.begin() + at, table.states.begin() + at + 1, table.states.begin() + end);
    std::rotate(table.pictures.begin() + at, table.pictures.begin() + at + 1, table.pictures.begin() + end);
    --diagram.header.ObjectCount;
    // last is read after ObjectCount is lowered, and names the slot the rotation left at the end;
    // it is reset so no stale object remains there.
    const auto last = static_cast<std::size_t>(diagram.count());
    table.objects[last] = DiagramObject{};
    table.states[last] = ObjectState{};
    table.pictures[last].reset();
  }
}

}  // namespace ravelo
