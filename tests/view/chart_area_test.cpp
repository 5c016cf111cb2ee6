/*
 * These tests cover the chart geometry helpers on a header built by FourChartHeader. They check
 * the scroll area as the view area plus its margin times the zoom, and how a damaged zoom, size or
 * chart index is handled. They also check which saved scroll axes survive a given client size, and
 * the cursor position text in document units.
 */
#include "view/chart_area.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/support/diagram_builder.h"

namespace ravelo {
namespace {

using testing::FourChartHeader;

TEST(ChartArea, IsTheViewAreaWithItsMarginTimesTheZoomTruncated) {
  DocumentHeader h = FourChartHeader();
  EXPECT_EQ(ScrollArea(h, BoxChart), (Size{1550, 1550}));
  h.ViewWidth[StarChart] = 1000;
  h.ViewHeight[StarChart] = 700;
  h.Zoom[StarChart] = 0.33f;
  // (1000 + 50) × 0.33 = 346.5 and (700 + 50) × 0.33 = 247.5, both truncated.
  EXPECT_EQ(ScrollArea(h, StarChart), (Size{346, 247}));  // 346.5 and 247.5 truncated
}

TEST(ChartArea, ADamagedHeaderGivesAnEmptyOrBoundedAreaAndTheBoxChart) {
  DocumentHeader h = FourChartHeader();
  h.Zoom[BoxChart] = std::numeric_limits<float>::quiet_NaN();
  EXPECT_EQ(ScrollArea(h, BoxChart), (Size{0, 0}));
  h.Zoom[BoxChart] = -2.0f;
  EXPECT_EQ(ScrollArea(h, BoxChart), (Size{0, 0}));
  h.Zoom[BoxChart] = std::numeric_limits<float>::infinity();
  h.ViewWidth[BoxChart] = std::numeric_limits<int32_t>::max();
  // An infinite zoom on the largest width is capped at 1 << 20 rather than overflowing.
  EXPECT_EQ(ScrollArea(h, BoxChart).width, 1 << 20);
  h.CurrentChart = 9;
  EXPECT_EQ(ShownChart(h), BoxChart);
  h.CurrentChart = -1;
  EXPECT_EQ(ShownChart(h), BoxChart);
}

TEST(ChartArea, RestoredScrollKeepsOnlyTheAxesThatCanScroll) {
  DocumentHeader h = FourChartHeader();
  h.Scroll[BoxChart] = {300, 400};
  // The scroll area is 1550 on each side. A client 1600 wide sees all of it across, so X returns
  // to 0; one 1550 high sees all of it down, so Y does.
  EXPECT_EQ(RestoredScroll(h, BoxChart, {800, 600}), (Point{300, 400}));
  EXPECT_EQ(RestoredScroll(h, BoxChart, {1600, 600}), (Point{0, 400}));
  EXPECT_EQ(RestoredScroll(h, BoxChart, {800, 1550}), (Point{300, 0}));
}

TEST(CursorPosition, IsShownInDocumentUnitsInsideTheViewAreaOnly) {
  DocumentHeader h = FourChartHeader();
  h.Zoom[BoxChart] = 2.0f;
  EXPECT_EQ(CursorPositionText(h, BoxChart, {0, 0}), "0, 0");
  // At zoom 2 the pixels are halved and truncated: 301 gives 150 and 2999 gives 1499.
  EXPECT_EQ(CursorPositionText(h, BoxChart, {301, 2999}), "150, 1499");
  EXPECT_EQ(CursorPositionText(h, BoxChart, {3000, 10}), "") << "the margin beyond the view area";
  EXPECT_EQ(CursorPositionText(h, BoxChart, {-1, 10}), "");
  h.Zoom[BoxChart] = 0.0f;
  EXPECT_EQ(CursorPositionText(h, BoxChart, {0, 0}), "") << "a chart without size has no inside";
}

}  // namespace
}  // namespace ravelo
