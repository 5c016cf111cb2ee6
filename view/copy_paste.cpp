/*
 * Copies the selected nodes into a buffer and appends them back to the diagram. The buffer holds
 * three parallel vectors (records, layouts, optional picture copies) and a reference point in the
 * chart drawn. CopySelection must fill the buffer before PasteCopies has anything to append. A
 * paste shifts the copies by the buffer's cascade offset, which grows after each such paste, or by
 * the distance from the reference to a given point.
 */
#include "view/copy_paste.h"

#include <memory>

#include "drawing/render_context.h"
#include "model/string_table.h"

namespace ravelo {
namespace {

// Each cascading paste grows the offset by this in both axes: the first paste moves the copies by
// (10, 10), the next by (20, 20).
constexpr int kCascadeStep = 10;

// A position still at kUnsetPoint stays unset, so a node never placed in a chart gets no position
// there from the move.
void MoveIfPlaced(Point& p, Point by) {
  if (p == kUnsetPoint) return;
  p.X += by.X;
  p.Y += by.Y;
}

}  // namespace

void CopyBuffer::Clear() {
  objects.clear();
  states.clear();
  pictures.clear();
}

bool CopySelection(const Diagram& diagram, const ChartRules& rules, CopyBuffer& buffer) {
  CopyBuffer copied;
  for (int i = 0; i < diagram.count(); ++i) {
    const DiagramObject& o = diagram.object(i);
    // Link arcs and unselected objects are skipped; index k of all three vectors describes the
    // same node.
    if (diagram.state(i).Selected == 0 || IsLinkArc(o)) continue;
    copied.objects.push_back(o);
    copied.states.push_back(diagram.state(i));
    const Picture* picture = diagram.table.pictures[static_cast<std::size_t>(i)].get();
    copied.pictures.push_back(picture != nullptr ? std::optional<Picture>(*picture) : std::nullopt);
  }
  // Filling a local buffer and assigning it only here leaves the caller's buffer as it was when
  // nothing was copied.
  if (copied.objects.empty()) return false;
  const int chart = DrawnChart(diagram.header);
  const int main = diagram.header.CurrentObject;
  DiagramObject reference = main >= 0 && main < diagram.count() && IsNode(diagram.object(main))
                                ? diagram.object(main)
                                : copied.objects.front();
  copied.reference = rules.PositionOf(reference, chart);
  buffer = std::move(copied);
  return true;
}

std::vector<int> PasteCopies(Diagram& diagram, CopyBuffer& buffer, std::optional<Point> here, Messages& messages) {
  std::vector<int> pasted;
  if (buffer.count() == 0) return pasted;
  // With a point, reference (100, 50) and here (130, 80) move every copy by (30, 30); without one,
  // the stored offset is used.
  const Point by = here ? Point{here->X - buffer.reference.X, here->Y - buffer.reference.Y} : buffer.offset;
  // Every existing object is deselected, so that only the copies end up selected.
  for (int i = 0; i < diagram.count(); ++i) diagram.state(i).Selected = 0;
  for (int k = 0; k < buffer.count(); ++k) {
    // The limit is checked before slot n is written; copies already appended stay.
    if (diagram.count() >= kMaxObjects) {
      ShowResourceMessage(messages, "", kMsgObjectLimit, MessageIcon::Stop);
      break;
    }
    const int n = diagram.count();
    DiagramObject& o = diagram.object(n);
    o = buffer.objects[static_cast<std::size_t>(k)];
    // ToSerial keeps the serial of the node the copy came from before a new serial replaces it.
    o.ToSerial = o.Serial;
    o.Serial = NewSerial(diagram);
    for (Point& p : o.Pos) MoveIfPlaced(p, by);
    for (Point* p : {&o.ActStart, &o.ActCurrent, &o.ActTarget}) MoveIfPlaced(*p, by);
    diagram.state(n) = buffer.states[static_cast<std::size_t>(k)];
    diagram.state(n).Selected = 1;
    ++diagram.header.ObjectCount;
    const std::optional<Picture>& picture = buffer.pictures[static_cast<std::size_t>(k)];
    SetPicture(diagram, n, picture ? std::make_unique<Picture>(*picture) : nullptr);
    pasted.push_back(n);
  }
  if (!pasted.empty()) diagram.header.CurrentObject = pasted.front();
  if (!here) buffer.offset = {buffer.offset.X + kCascadeStep, buffer.offset.Y + kCascadeStep};
  return pasted;
}

}  // namespace ravelo
