// Mouse editing in the Star, Flow and Action charts through the view controller, with each chart's
// own rules: what a drag moves (the position of the chart shown only), the drops that link and
// relate as in the Box chart, the Star chart's ring around its main node, the Action chart's ring
// bands and its centre node, and what a dragged view edge does to each chart's positions.
#include <gtest/gtest.h>

#include <cmath>

#include "charts/action/action_layout.h"
#include "model/hierarchy.h"
#include "model/levels.h"
#include "tests/view/controller_fixture.h"
#include "view/move_edits.h"

namespace ravelo::testing {
namespace {

// The fixture's nodes shown in another chart, each at the same place as in the Box chart; the box
// P, which has no place of its own there, stands above its children D and E.
class ChartEditTest : public ControllerTest {
 protected:
  void ShowChart(int chart) {
    DocumentHeader& h = diagram->header;
    h.CurrentChart = chart;
    h.ViewWidth[chart] = 1010;
    h.ViewHeight[chart] = 810;
    h.Headline[chart].Show = 0;
    h.ShowChildMark[chart] = 0;
    Object(p).Pos[chart] = {250, 200};
    controller.SetOtherCharts(ChartDrawings(1));
    ComputeLevels(*diagram);
    Show();
  }
  Point PosIn(int index) { return Object(index).Pos[diagram->header.CurrentChart]; }
  int ArcsBetweenNodes(int x, int y) { return static_cast<int>(ArcsBetween(*diagram, x, y).size()); }
};

// What the Star and Flow charts share with the Box chart: a drag moves the chart's own position of
// the node, and the two halves of another node link and relate.
class StarAndFlowEditTest : public ChartEditTest, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    ChartEditTest::SetUp();
    ShowChart(GetParam());
  }
};

TEST_P(StarAndFlowEditTest, ADragMovesOnlyThePositionInTheChartShown) {
  const Point before = PosIn(b);
  const Point box = Object(b).Pos[BoxChart];
  const Point start = Centre(State(b).ObjectRect);
  controller.OnLeftDown(Client(start), kLeftButton);
  controller.OnMouseMove(Client({start.X + 60, start.Y + 200}), kLeftButton);
  EXPECT_EQ(host.cursor, ViewCursor::Move);
  controller.OnLeftUp(Client({start.X + 60, start.Y + 200}), 0);
  EXPECT_EQ(PosIn(b), (Point{before.X + 60, before.Y + 200}));
  EXPECT_EQ(Object(b).Pos[BoxChart], box);
  EXPECT_EQ(host.snapshots, 1);
}

TEST_P(StarAndFlowEditTest, TheLeftHalfLinksTheRightHalfRelatesAndAgainUnrelates) {
  controller.OnLeftDown(Client(Centre(State(d).ObjectRect)), kLeftButton);
  controller.OnMouseMove(Client(Half(b, true)), kLeftButton);
  EXPECT_EQ(host.cursor, ViewCursor::Link);
  EXPECT_EQ(host.guide, "『BBBB』『DDDD』間にリンクアークを設定します");
  controller.OnLeftUp(Client(Half(b, true)), 0);
  EXPECT_EQ(ArcsBetweenNodes(b, d), 1);

  Show();
  controller.OnLeftDown(Client(Centre(State(d).ObjectRect)), kLeftButton);
  controller.OnMouseMove(Client(Half(b, false)), kLeftButton);
  EXPECT_EQ(host.cursor, ViewCursor::Relate);
  controller.OnLeftUp(Client(Half(b, false)), 0);
  EXPECT_TRUE(IsAncestor(*diagram, d, b, true));
  EXPECT_TRUE(IsAncestor(*diagram, d, p, true)) << "the new parent comes beside the old one";
  EXPECT_EQ(State(d).Level, 1) << "the levels follow the new relation";

  Show();
  controller.OnLeftDown(Client(Centre(State(d).ObjectRect)), kLeftButton);
  controller.OnMouseMove(Client(Half(b, false)), kLeftButton);
  EXPECT_EQ(host.cursor, ViewCursor::Unrelate);
  controller.OnLeftUp(Client(Half(b, false)), 0);
  EXPECT_FALSE(IsAncestor(*diagram, d, b, true));
  EXPECT_EQ(Object(b).IsEndNode, 1);
  EXPECT_EQ(host.snapshots, 3);
}

TEST_P(StarAndFlowEditTest, TheViewEdgeScalesPlacedNodesOnlyWithAutomaticAdjustment) {
  const Point before = PosIn(b);
  Drag({1010, 300}, {1510, 300});
  EXPECT_EQ(diagram->header.ViewWidth[GetParam()], 1510);
  EXPECT_EQ(PosIn(b), before);
  system.AutoMent = 1;
  Object(c).Pos[GetParam()] = kUnsetPoint;
  Show();
  Drag({1510, 300}, {755, 300});
  EXPECT_EQ(diagram->header.ViewWidth[GetParam()], 755);
  EXPECT_EQ(PosIn(b), (Point{before.X / 2, before.Y}));
  EXPECT_EQ(PosIn(c), kUnsetPoint) << "a node without a place keeps none";
}

INSTANTIATE_TEST_SUITE_P(Charts, StarAndFlowEditTest, ::testing::Values(StarChart, FlowChart),
                         [](const auto& info) { return info.param == StarChart ? "Star" : "Flow"; });

// The box P as the main selection, its ring 40 pixels around the middle of its body.
class RingEditTest : public ChartEditTest {
 protected:
  void SelectRingOwner(int chart) {
    ShowChart(chart);
    Click(Centre(State(p).ObjectRect));
    Show();
    o = Centre(State(p).BodyRect);
    host.snapshots = 0;
  }
  Point o;
};

TEST_F(RingEditTest, TheStarChartsRingTurnsTheRelativesAndItsHandleSetsTheRadius) {
  SelectRingOwner(StarChart);
  const Point top{o.X, o.Y - 40}, right{o.X + 40, o.Y};
  const Rect turned = TurnedAboutRing(*diagram, p, d, top, right);
  const Rect body = State(d).BodyRect;
  const Point d0 = PosIn(d);
  controller.OnLeftDown(Client(top), kLeftButton);
  EXPECT_EQ(controller.mode(), DragMode::NodeRing);
  controller.OnMouseMove(Client(right), kLeftButton);
  controller.OnLeftUp(Client(right), 0);
  EXPECT_EQ(PosIn(d), (Point{d0.X + turned.left - body.left, d0.Y + turned.top - body.top}));
  EXPECT_NE(PosIn(d), d0);
  EXPECT_EQ(host.snapshots, 1);

  Show();
  Drag({o.X + 40, o.Y}, {o.X + 100, o.Y + 30});
  EXPECT_EQ(Object(p).RoundR, 100);
}

TEST_F(RingEditTest, TheFlowChartHasNoRing) {
  SelectRingOwner(FlowChart);
  controller.OnLeftDown(Client({o.X, o.Y - 40}), kLeftButton);
  EXPECT_EQ(controller.mode(), DragMode::RubberBand);
}

// The Action chart around A, five rings 100 units apart across and 80 down: B, D and P on the first
// band, C and E on the second, none of them under an arc.
class ActionEditTest : public ChartEditTest {
 protected:
  void SetUp() override {
    ChartEditTest::SetUp();
    DocumentHeader& h = diagram->header;
    h.ActCenterObject = a;
    h.ActCenterX = 505;
    h.ActCenterY = 405;
    h.ActRingCount = 5;
    h.ActRingStepX = 100;
    h.ActRingStepY = 80;
    Place(a, {505, 405}, 0);
    Place(b, {655, 455}, 1);
    Place(d, {355, 355}, 1);
    Place(p, {505, 255}, 1);
    Place(c, {505, 585}, 2);
    Place(e, {705, 335}, 2);
    ShowChart(ActionChart);
  }
  void Place(int node, Point at, int distance) {
    DiagramObject& o = Object(node);
    o.ActCurrent = o.ActTarget = o.ActStart = o.Pos[ActionChart] = at;
    o.ActDistance = distance;
  }
  // Where a point lies between the rings: 1 on the first, 2 on the second (x stretched by the steps).
  double Band(Point at) const {
    const DocumentHeader& h = diagram->header;
    return std::hypot(static_cast<double>(at.X - h.ActCenterX) / h.ActRingStepX,
                      static_cast<double>(at.Y - h.ActCenterY) / h.ActRingStepY);
  }
};

TEST_F(ActionEditTest, ADraggedNodeStaysInItsRingBandAndLandsThereForGood) {
  const Point start = Centre(State(b).ObjectRect);
  const Point far{start.X + 300, start.Y + 10};
  controller.OnLeftDown(Client(start), kLeftButton);
  controller.OnMouseMove(Client(far), kLeftButton);
  controller.OnLeftUp(Client(far), 0);
  const DiagramObject& moved = Object(b);
  EXPECT_GT(moved.ActCurrent.X, 655) << "it went the way it was dragged";
  EXPECT_GT(Band(moved.ActCurrent), 1.0);
  EXPECT_LT(Band(moved.ActCurrent), 2.05) << "but no further than its band";
  EXPECT_EQ(moved.ActTarget, moved.ActCurrent);
  EXPECT_EQ(moved.ActStart, moved.ActCurrent) << "the next animation starts where it was left";
  EXPECT_EQ(moved.Pos[ActionChart], (Point{655, 455})) << "the copy the layout made stays";
  EXPECT_EQ(host.snapshots, 1);

  // Dragged into the middle, a node on the second band is pushed back out to it.
  Show();
  Drag(Centre(State(c).ObjectRect), {540, 430});
  EXPECT_GE(Band(Object(c).ActCurrent), 1.95);
}

TEST_F(ActionEditTest, TheCentreNodeStaysAndADragShowsNoDropTarget) {
  const Point centre = Object(a).ActCurrent;
  Drag(Centre(State(a).ObjectRect), {300, 700});
  EXPECT_EQ(Object(a).ActCurrent, centre);
  EXPECT_EQ(host.snapshots, 0);

  // Over another node's left half the cursor stays the move cursor, yet the drop links.
  Show();
  controller.OnLeftDown(Client(Centre(State(d).ObjectRect)), kLeftButton);
  controller.OnMouseMove(Client(Half(p, true)), kLeftButton);
  EXPECT_EQ(host.cursor, ViewCursor::Move);
  EXPECT_EQ(host.guide, "Ctrlキーを押しながら方向キーで、微移動ができます");
  controller.OnLeftUp(Client(Half(p, true)), 0);
  EXPECT_EQ(ArcsBetweenNodes(d, p), 1);
}

TEST_F(ActionEditTest, TheViewEdgeMapsTheRingsOntoTheNewSizeWhateverTheAdjustment) {
  system.AutoMent = 0;
  Drag({1010, 300}, {1510, 300});
  const DocumentHeader& h = diagram->header;
  EXPECT_EQ(h.ViewWidth[ActionChart], 1510);
  EXPECT_EQ(h.ActCenterX, 5 + 1500 / 2);
  EXPECT_EQ(h.ActRingStepX, 1500 / 2 / 5);
  EXPECT_EQ(Object(b).ActTarget, (Point{755 + 225, 455})) << "150 units out at 1.5 times the width";
  EXPECT_EQ(Object(b).ActCurrent, Object(b).ActTarget);
  EXPECT_EQ(host.snapshots, 1);
}

}  // namespace
}  // namespace ravelo::testing
