// The edits that rearrange what is there: the drawing order, the places of two nodes, turning and
// mirroring node positions, the inner margins of boxes, the attributes of link-arc ends, the
// headline across the charts and the bold flag. They change only the diagram; the caller asks its
// questions, takes the undo snapshot where one is due and redraws.
#pragma once

#include <optional>

#include "charts/chart_rules.h"
#include "drawing/view_state.h"
#include "model/diagram.h"

namespace ravelo {

// Rebuilds the table with the selected objects after (front) or before (back) the others, each
// group in its order; the main selection becomes the last (front) or the first (back) object.
// False when nothing is selected.
bool BringSelectionToFront(Diagram& diagram);
bool SendSelectionToBack(Diagram& diagram);

// The two selected objects of lowest index exchange their places in the table; the main selection
// stays on its object. False with fewer than two selected.
bool ExchangeDrawingOrder(Diagram& diagram);

// The two selected nodes of lowest index exchange their positions in the chart shown. False with
// fewer than two selected nodes.
bool SwapPlaces(Diagram& diagram, const ChartRules& rules);

enum class Turn { Right, Half, Left, MirrorLeftRight, MirrorTopBottom };

// The centre of the bounding box of the positions (document units, chart shown) of the selected
// nodes; none without one placed.
std::optional<Point> SelectionCentre(Diagram& diagram, const ChartRules& rules);

// Turns (about the centre, clockwise on the screen) or mirrors (through it) the positions in the
// chart shown of the selected nodes, or of every node with all; a node not placed in the chart
// stays unplaced. When all nodes turn by a quarter, the turned positions are stretched by the
// view's width / height across and height / width down, so that the turned picture takes the
// view's proportions again.
void TurnNodes(Diagram& diagram, const ChartRules& rules, Turn turn, Point centre, bool all);

// The inner margins of every selected box: changed by step within 0..200, set to 0, or made those
// of the main selection (when it is a box). False when no selected box changed.
bool StepBoxMargins(Diagram& diagram, int step);
bool ZeroBoxMargins(Diagram& diagram);
bool BoxMarginsOfMain(Diagram& diagram);

// The two end blocks (from end 0, to end 9) of a link arc in the chart shown: the block of one end
// copied to the other, or the two exchanged.
void CopyArcEnd(DiagramObject& arc, int chart, int fromEnd, int toEnd);
void ExchangeArcEnds(DiagramObject& arc, int chart);
// Exchanges the end blocks of every selected link arc; false when none is selected.
bool ExchangeSelectedArcEnds(Diagram& diagram, int chart);

// The headline of the chart given to the other three charts: the whole block, or its text only.
void CopyHeadlineToAllCharts(DocumentHeader& header, int chart, bool whole);

// Ctrl+B: the bold flag of the title (of the memo while it is the part worked on) of every selected
// object that has the main selection's flag, turned over. False without a main selection.
bool ToggleSelectionBold(Diagram& diagram, const ViewState& view);

}  // namespace ravelo
