/*
 * Checks DrawActionChart on a parent node and a child node placed by SetUp: the rings around the
 * chart centre, one text per node, and the relation arcs drawn as a triangle, a polyline or a
 * Bézier curve, all read back from the surface's recorded calls. It also checks that only the
 * action chart refuses drops, and that ActFitScreen resizes the view to the client area and moves
 * the centre and targets with it.
 */
#include "charts/action/action_drawing.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "charts/action/action_view.h"
#include "tests/charts/action/action_test_support.h"

namespace ravelo::testing {
namespace {

class ActionDrawingTest : public ActionChartTest {
 protected:
  // Two rings with steps of 250 × 200 around (505, 405). Tests that want relation arcs replace the
  // whole relation style set here.
  void SetUp() override {
    ActionChartTest::SetUp();
    parent = LevelNode(1, 0);
    child = LevelNode(2, 1, {1});
    DocumentHeader& h = diagram->header;
    h.ActCenterX = 505;
    h.ActCenterY = 405;
    h.ActRingCount = 2;
    h.ActRingStepX = 250;
    h.ActRingStepY = 200;
    h.CircleColor = Rgb(0, 80, 128);
    h.Relation[ActionChart].Width = 0;
    Object(parent).ActCurrent = {100, 100};
    Object(child).ActCurrent = {100, 300};
  }

  // Filters the recorded surface calls by operation, keeping their order.
  std::vector<SurfaceCall> CallsOf(SurfaceOp op) const {
    std::vector<SurfaceCall> found;
    std::copy_if(surface.calls.begin(), surface.calls.end(), std::back_inserter(found),
                 [op](const SurfaceCall& c) { return c.op == op; });
    return found;
  }

  void Draw() {
    RenderContext context = Context();
    DrawActionChart(context);
  }

  int parent = 0, child = 0;
};

// Ring n spans n steps each way from the centre. The first ring is (505 ± 250, 405 ± 200) = {255,
// 205, 755, 605}; the second is (505 ± 500, 405 ± 400) = {5, 5, 1005, 805}.
TEST_F(ActionDrawingTest, RingsAroundTheCentreThenTheNodes) {
  Draw();
  const std::vector<SurfaceCall> rings = CallsOf(SurfaceOp::Ellipse);
  ASSERT_EQ(rings.size(), 2u);
  EXPECT_EQ(rings[0].rect, (Rect{255, 205, 755, 605}));
  EXPECT_EQ(rings[1].rect, (Rect{5, 5, 1005, 805}));
  EXPECT_EQ(rings[1].pen, (Pen{Rgb(0, 80, 128), 1, DashStyle::Solid}));
  EXPECT_EQ(rings[1].brush, Brush::Hollow());
  EXPECT_EQ(CallsOf(SurfaceOp::Text).size() + CallsOf(SurfaceOp::TextInRect).size(), 2u);
  // The nodes are laid out at their current places.
  EXPECT_EQ(State(child).ChartPos, (Point{100, 300}));
}

// CircleWidth 0 removes every Ellipse call, but both texts remain.
TEST_F(ActionDrawingTest, CircleWidthZeroHidesTheRingsOnly) {
  diagram->header.CircleWidth = 0;
  Draw();
  EXPECT_TRUE(CallsOf(SurfaceOp::Ellipse).empty());
  EXPECT_EQ(CallsOf(SurfaceOp::Text).size() + CallsOf(SurfaceOp::TextInRect).size(), 2u);
}

TEST_F(ActionDrawingTest, TriangleFromTheParentToTheChild) {
  diagram->header.CircleWidth = 0;
  RelationArcStyle& style = diagram->header.Relation[ActionChart];
  // Width 5 gives a base whose end points are 4 pixels apart, both end pixels counted, with the
  // tip at the child's X of 100.
  style = {0, Rgb(165, 214, 239), kNoColour, 5, 0, 50, 1, {}};
  Draw();
  const std::vector<SurfaceCall> triangles = CallsOf(SurfaceOp::Polygon);
  ASSERT_EQ(triangles.size(), 1u);
  const std::vector<Point>& p = triangles[0].points;
  ASSERT_EQ(p.size(), 3u);
  EXPECT_EQ(triangles[0].brush, Brush::Solid(Rgb(165, 214, 239)));
  // The base, 5 pixels wide, on the parent's bottom edge; the tip on the child's top edge.
  EXPECT_EQ(p[0].Y, p[2].Y);
  EXPECT_EQ(p[2].X - p[0].X, 4);
  EXPECT_EQ(p[1].X, 100);
  EXPECT_NEAR(p[0].Y, State(parent).ObjectRect.bottom, 1);
  EXPECT_NEAR(p[1].Y, State(child).ObjectRect.top, 1);
}

TEST_F(ActionDrawingTest, AngledAndCurvedRelationArcs) {
  diagram->header.CircleWidth = 0;
  RelationArcStyle& style = diagram->header.Relation[ActionChart];
  style = {1, kNoColour, Rgb(10, 20, 30), 1, 0, 50, 1, {}};
  // Type 1 draws one polyline of 7 points.
  Draw();
  ASSERT_EQ(CallsOf(SurfaceOp::Polyline).size(), 1u);
  EXPECT_EQ(CallsOf(SurfaceOp::Polyline)[0].points.size(), 7u);
  // Clearing the record keeps the second count from including the first drawing.
  surface.calls.clear();
  style.Type = 6;
  Draw();
  // Type 6 draws one Bézier of 10 points: a start point and three points for each of three
  // segments.
  ASSERT_EQ(CallsOf(SurfaceOp::PolyBezier).size(), 1u);
  EXPECT_EQ(CallsOf(SurfaceOp::PolyBezier)[0].points.size(), 10u);
}

// With a false second argument the refusal carries an empty status text.
TEST(ActionDrop, OnlyTheActionChartRefuses) {
  EXPECT_TRUE(AnswerDrop(BoxChart, true).accepted);
  const DropAnswer refused = AnswerDrop(ActionChart, true);
  EXPECT_FALSE(refused.accepted);
  EXPECT_EQ(refused.statusText, "アクションチャートにはドラッグ＆ドロップできません");
  EXPECT_EQ(AnswerDrop(ActionChart, false).statusText, "");
}

TEST_F(ActionDrawingTest, FitScreenTakesTheClientSize) {
  diagram->header.Zoom[ActionChart] = 2.0f;
  diagram->header.ActCenterX = 505;
  diagram->header.ActCenterY = 405;
  Object(child).ActTarget = {505 + 100, 405};
  HeadlineStyle& headline = diagram->header.Headline[ActionChart];
  headline.X = 1000;  // beyond the new view
  headline.Y = 10;
  RenderContext context = Context();
  // At zoom 2 the 1620 × 820 client area is 810 × 410 in document units. The centre moves to 405,
  // half the new width. The child's target, 100 right of the old centre, moves with it to 80 right
  // of the new centre, and the headline beyond the new view is pulled inside.
  ActFitScreen(context, {1620, 820});
  const DocumentHeader& h = diagram->header;
  EXPECT_EQ(h.ViewWidth[ActionChart], 810);
  EXPECT_EQ(h.ViewHeight[ActionChart], 410);
  EXPECT_EQ(h.ActCenterX, 405);
  EXPECT_EQ(Object(child).ActTarget, (Point{405 + 80, 205}));
  EXPECT_LT(headline.X, 810);
}

}  // namespace
}  // namespace ravelo::testing
