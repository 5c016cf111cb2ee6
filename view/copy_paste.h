// Copying nodes and pasting them again: the copy buffer holds the records, layouts and pictures of
// the nodes last copied, where they stood and how far the next cascading paste moves them. The
// clipboard itself carries only the marker "[OBJ]" that says the buffer is meant.
#pragma once

#include <optional>
#include <vector>

#include "charts/chart_rules.h"
#include "model/diagram.h"
#include "platform/messages.h"

namespace ravelo {

// The clipboard text that stands for the copy buffer.
inline constexpr std::string_view kCopiedObjectsMarker = "[OBJ]";

struct CopyBuffer {
  std::vector<DiagramObject> objects;
  std::vector<ObjectState> states;
  std::vector<std::optional<Picture>> pictures;
  Point reference{};    // the position the copies are placed from, document units of the chart copied in
  Point offset{10, 10};  // how far the next cascading paste moves them

  int count() const { return static_cast<int>(objects.size()); }
  // Forgotten after a delete, an undo or redo and a chart switch: a paste then does nothing.
  void Clear();
};

// Copies the selected nodes (not link arcs), in table order, with their layouts and pictures. The
// reference is the main selection's position in the chart shown (the first copied node's when the
// main selection is a link arc); the offset starts again at (10, 10). False, with the buffer as it
// was, when no node is selected.
bool CopySelection(const Diagram& diagram, const ChartRules& rules, CopyBuffer& buffer);

// Appends a copy of every buffered node: its ToSerial names the node it was copied from, its serial
// is new, its picture its own. Every placed position (of all four charts) moves by the buffer's
// offset, which then grows by 10 (cascading), or by (here - reference) when a point is given. The
// copies become the selection, the first of them the main selection. At the object limit the
// message is shown and the copies made so far stay. Returns the indexes of the copies.
std::vector<int> PasteCopies(Diagram& diagram, CopyBuffer& buffer, std::optional<Point> here, Messages& messages);

}  // namespace ravelo
