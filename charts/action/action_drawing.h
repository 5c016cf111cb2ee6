// The drawing of the Action chart: the rings around the centre, the nodes at their current
// positions, the link arcs and the relation arcs from each child to its parent, bent toward the
// centre of the rings.
#pragma once

#include "drawing/render_context.h"

namespace ravelo {

// ActDraw: rings (when CircleWidth is above 0), node and link-arc layout, relation arcs (when the
// chart's relation Width is at least 1), then every node and, when shown, every link arc.
void DrawActionChart(RenderContext& context);

}  // namespace ravelo
