/*
 * Switches the shown chart and keeps each chart's own scroll position, and steps through the
 * charts forwards or backwards in a circle.
 */
#include "app/chart_switch.h"

namespace ravelo {

Point SwitchChart(DocumentHeader& header, int chart, Point currentScroll, Size client) {
  const int shown = ShownChart(header);
  if (chart == shown) return currentScroll;
  header.Scroll[shown] = currentScroll;
  header.CurrentChart = chart;
  return RestoredScroll(header, chart, client);
}

int NextChart(int chart) { return (chart + 1) % kChartCount; }

// Adding kChartCount first keeps the operand non-negative: chart 0 gives kChartCount - 1.
int PreviousChart(int chart) { return (chart + kChartCount - 1) % kChartCount; }

}  // namespace ravelo
