// The Star chart's commands on the diagram: the reset to the first layout (ribbon 445, context menu
// 400) and the ring placement around the main selection (context menu 449, 451, 453). Each takes
// its undo snapshot before it changes anything; the caller redraws, marks the document modified
// and refreshes the status bar when one returns true.
#pragma once

#include <cstdint>
#include <functional>

#include "drawing/render_context.h"
#include "platform/messages.h"

namespace ravelo {

// The reset, in the Star chart, once the question (ConfirmPositionReset) is answered Yes: the
// snapshot, then StarLayout. False in any other chart, without objects, or when declined.
bool ResetStarChart(RenderContext& context, Messages& messages, const std::function<void()>& takeSnapshot,
                    uint32_t seed);

// Which nodes the ring placement takes around the main selection.
enum class RingNodes {
  Neighbours = 449,   // "直近のノードを外周に配置(&R)": its direct children and
                      // direct parents
  Selected = 451,     // "選択ノードを外周に配置(&S)": the selected nodes
  Descendants = 453,  // "すべての子ノードを外周に配置(&A)": all its descendants
};

// Puts the nodes taken, in table order, on a spiral around the main selection's position in the
// chart shown: it starts StarMinRadius out, straight above, and turns clockwise with StarFirstRing
// nodes on the first turn, the radius growing with every node. The main selection itself stays
// where it is. False, without a snapshot, when the main selection is not a node or there is no node
// to move.
bool PlaceOnRing(Diagram& diagram, RingNodes nodes, const std::function<void()>& takeSnapshot);

}  // namespace ravelo
