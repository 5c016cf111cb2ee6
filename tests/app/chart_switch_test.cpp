/*
 * Tests chart switching: SwitchChart stores the scroll position passed in for the chart being
 * left, makes the new chart current and returns the position stored for it, and NextChart and
 * PreviousChart step round the order Box, Star, Action, Flow.
 */
#include "app/chart_switch.h"

#include <gtest/gtest.h>

#include "tests/support/diagram_builder.h"

namespace ravelo {
namespace {

using testing::FourChartHeader;

TEST(ChartSwitch, KeepsEachChartsScrollPosition) {
  DocumentHeader h = FourChartHeader();
  h.CurrentChart = BoxChart;
  const Size client{800, 600};
  Point scroll{120, 80};
  // Three steps go Box, Star, Action, Flow. The first step stores {120, 80} for Box, and Flow is
  // expected to come back at the origin.
  for (int k = 0; k < 3; ++k) scroll = SwitchChart(h, NextChart(ShownChart(h)), scroll, client);
  EXPECT_EQ(h.CurrentChart, FlowChart);
  EXPECT_EQ(scroll, (Point{0, 0}));
  scroll = SwitchChart(h, NextChart(FlowChart), {5, 6}, client);
  EXPECT_EQ(h.CurrentChart, BoxChart) << "after Flow comes Box again";
  EXPECT_EQ(scroll, (Point{120, 80}));
  EXPECT_EQ(h.Scroll[FlowChart], (Point{5, 6}));
}

TEST(ChartSwitch, ToTheChartShownChangesNothing) {
  DocumentHeader h = FourChartHeader();
  h.CurrentChart = StarChart;
  h.Scroll[StarChart] = {1, 2};
  // Switching to the chart already shown hands back the position passed in and does not overwrite
  // the stored one.
  EXPECT_EQ(SwitchChart(h, StarChart, {30, 40}, {800, 600}), (Point{30, 40}));
  EXPECT_EQ(h.Scroll[StarChart], (Point{1, 2}));
}

TEST(ChartSwitch, GoesRoundInBothDirections) {
  EXPECT_EQ(NextChart(BoxChart), StarChart);
  EXPECT_EQ(NextChart(FlowChart), BoxChart);
  EXPECT_EQ(PreviousChart(BoxChart), FlowChart);
  EXPECT_EQ(PreviousChart(ActionChart), StarChart);
}

}  // namespace
}  // namespace ravelo
