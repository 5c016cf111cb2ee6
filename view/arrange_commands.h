// The frame's arranging commands on the selection of the chart shown: aligning edges to the main
// selection, centring in the view area and spacing equally. They measure the rectangles the last
// paint left in ObjectRect (canvas pixels) and move the positions a drag moves in the chart shown, in
// document units.
#pragma once

#include <functional>

#include "model/diagram.h"
#include "platform/messages.h"

namespace ravelo {

// What the arranging commands count and move: the selected end nodes in the Box chart (its boxes
// follow their children), the selected nodes in the other charts.
bool IsArrangeable(const Diagram& diagram, int index);
int CountArrangeable(const Diagram& diagram);

// Deselects what the commands do not move. A main selection so deselected gives its place to the
// last selected object that remains. False when no main selection remains.
bool KeepArrangeableSelection(Diagram& diagram);

enum class Edge { Left, Right, Top, Bottom };
enum class Axis { Horizontal, Vertical };

// 左揃え, 右揃え, 上揃え, 下揃え: every other selected object moves so that its edge, measured in
// document units, meets the same edge of the main selection. False when nothing moved; the snapshot
// is taken only before a move.
bool AlignEdges(Diagram& diagram, Edge edge, const std::function<void()>& takeSnapshot);

// 垂直中央揃え (Vertical) and 水平中央揃え (Horizontal). With the headline selected, its centre goes to
// the middle of the view area on that axis, without a snapshot. Otherwise the selection moves as
// one so that its bounding span is centred in the view area. False when nothing changed.
bool CentreInView(Diagram& diagram, bool headlineSelected, Axis axis, const std::function<void()>& takeSnapshot);

// 水平均等揃え and 垂直均等揃え: with at least three objects selected, the first and the last (by
// their starts on the axis) stay and the others are placed between them with equal gaps, in the
// order of their starts. When the working list cannot be made, the memory message and no change.
// False when nothing changed.
bool SpaceEqually(Diagram& diagram, Messages& messages, Axis axis, const std::function<void()>& takeSnapshot);

}  // namespace ravelo
