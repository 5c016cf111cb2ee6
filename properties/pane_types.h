// The eleven types of the properties pane: the part of the selection it shows (link arc, node, arc
// end, memo, headline, picture) or, with nothing selected, the chart shown (kPaneChart +
// ChartKind); 0 shows nothing. Each type has its window title.
#pragma once

#include <string_view>

namespace ravelo {

enum PaneType : int {
  kPaneNone = 0,
  kPaneLinkArc = 1,
  kPaneNode = 2,
  kPaneArcEnd = 3,
  kPaneMemo = 4,
  kPaneHeadline = 5,
  kPaneImage = 6,
  kPaneChart = 7,  // the Box chart; 8 to 10 the Star, Action and Flow charts
};
constexpr int kPaneTypeCount = 11;

// The type that shows a chart (ChartKind).
constexpr int ChartPaneType(int chart) { return kPaneChart + chart; }

// The window title of a type ("プロパティ[ノード]", ...); that of type 0 for one out of range.
std::string_view PaneTitle(int type);

}  // namespace ravelo
