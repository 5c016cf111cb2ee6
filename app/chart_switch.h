// Switching the chart shown: the ribbon's chart buttons, Ctrl+Tab and Ctrl+Shift+Tab. Each chart
// keeps its own scroll position.
#pragma once

#include "view/chart_area.h"
#include "model/records.h"

namespace ravelo {

// Shows chart in the view: the scroll position of the chart shown so far is kept in its Scroll and
// the returned position is where the view now stands. Nothing changes when chart is already shown.
Point SwitchChart(DocumentHeader& header, int chart, Point currentScroll, Size client);

// The charts in the order Box, Star, Action, Flow, round in a circle.
int NextChart(int chart);
int PreviousChart(int chart);

}  // namespace ravelo
