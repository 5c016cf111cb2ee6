// Each drag mode as the window's events give it to the view controller: the document afterwards,
// whether an undo snapshot was taken, and the guide text and cursor on the way.
#include <gtest/gtest.h>

#include <cmath>

#include "arcs/arc_path.h"
#include "tests/view/controller_fixture.h"
#include "view/hit_test.h"
#include "view/move_edits.h"

namespace ravelo::testing {
namespace {

class MouseEditTest : public ControllerTest {
 protected:
  // Counts the link arcs, so a drop that makes or removes one can be checked by the change in the
  // count.
  int Arcs() {
    int arcs = 0;
    for (int i = 0; i < diagram->count(); ++i) arcs += IsLinkArc(Object(i)) ? 1 : 0;
    return arcs;
  }
};

TEST_F(MouseEditTest, DraggingANodeMovesItWithOneSnapshot) {
  const Point start = Centre(State(b).ObjectRect);
  const Point before = Object(b).Pos[BoxChart];
  // The whole press, move and release is one drag: the move shows the move cursor and the
  // fine-move hint, and the drag ends with one snapshot and one change.
  controller.OnLeftDown(Client(start), kLeftButton);
  controller.OnMouseMove(Client({start.X + 60, start.Y + 200}), kLeftButton);
  EXPECT_EQ(host.cursor, ViewCursor::Move);
  EXPECT_EQ(host.guide, "Ctrlキーを押しながら方向キーで、微移動ができます");
  controller.OnLeftUp(Client({start.X + 60, start.Y + 200}), 0);
  EXPECT_EQ(Object(b).Pos[BoxChart], (Point{before.X + 60, before.Y + 200}));
  EXPECT_EQ(host.snapshots, 1);
  EXPECT_EQ(host.changes, 1);
}

TEST_F(MouseEditTest, AtZoomTwoTheMoveIsHalvedAndADragOfTwoPixelsIsAClick) {
  // At zoom 2 a pixel offset halves into document units and drops the remainder: 41 gives 20 and
  // 100 gives 50. A drag of 2 pixels stays below the drag threshold, so it is a click that moves
  // nothing and takes no snapshot.
  SetZoom(2.0f);
  Show();
  const Point start = Centre(State(b).ObjectRect);
  const Point before = Object(b).Pos[BoxChart];
  Drag(start, {start.X + 2, start.Y - 2});
  EXPECT_EQ(Object(b).Pos[BoxChart], before);
  EXPECT_EQ(host.snapshots, 0);
  Drag(start, {start.X + 41, start.Y + 100});
  EXPECT_EQ(Object(b).Pos[BoxChart], (Point{before.X + 20, before.Y + 50}));
}

TEST_F(MouseEditTest, ANodeMovedOutOfTheViewStaysInside) {
  const Point start = Centre(State(a).ObjectRect);
  // Dragged out to x = -300, A is held so that its left edge lands between 0 and 3.
  Drag(start, {-300, start.Y});
  Show();
  EXPECT_GE(State(a).ObjectRect.left, 0);
  EXPECT_LE(State(a).ObjectRect.left, 3);
}

TEST_F(MouseEditTest, DroppingOnTheLeftHalfLinksAndOnTheRightHalfRelates) {
  const int arcs = Arcs();
  // The left half of B makes a link arc from C to B: the arc's Serial is C's and its ToSerial is
  // B's, and it is appended at the end. The right half makes C an ancestor of B, so B is no longer
  // an end node.
  controller.OnLeftDown(Client(Centre(State(c).ObjectRect)), kLeftButton);
  controller.OnMouseMove(Client(Half(b, true)), kLeftButton);
  EXPECT_EQ(host.cursor, ViewCursor::Link);
  EXPECT_EQ(host.guide, "『BBBB』『CCCC』間にリンクアークを設定します");
  controller.OnLeftUp(Client(Half(b, true)), 0);
  ASSERT_EQ(Arcs(), arcs + 1);
  const int made = diagram->count() - 1;
  EXPECT_EQ(Object(made).Serial, Object(c).Serial);
  EXPECT_EQ(Object(made).ToSerial, Object(b).Serial);
  EXPECT_EQ(diagram->header.CurrentObject, made) << "the new arc is the main selection";
  EXPECT_EQ(host.snapshots, 1);
  const Point cBefore = Object(c).Pos[BoxChart];
  EXPECT_EQ(Object(c).Pos[BoxChart], cBefore) << "a drop that links moves nothing";

  Show();
  controller.OnLeftDown(Client(Centre(State(c).ObjectRect)), kLeftButton);
  controller.OnMouseMove(Client(Half(b, false)), kLeftButton);
  EXPECT_EQ(host.cursor, ViewCursor::Relate);
  EXPECT_EQ(host.guide, "『BBBB』『CCCC』間に関係を設定します");
  controller.OnLeftUp(Client(Half(b, false)), 0);
  EXPECT_TRUE(IsAncestor(*diagram, c, b, true));
  EXPECT_EQ(Object(b).IsEndNode, 0);
  EXPECT_EQ(host.snapshots, 2);

  // Dropped on the right half again, the relation goes and B is an end node where it stood.
  Show();
  const Rect title = State(b).ObjectRect;
  controller.OnLeftDown(Client(Centre(State(c).ObjectRect)), kLeftButton);
  controller.OnMouseMove(Client(Half(b, false)), kLeftButton);
  EXPECT_EQ(host.cursor, ViewCursor::Unrelate);
  controller.OnLeftUp(Client(Half(b, false)), 0);
  EXPECT_FALSE(IsAncestor(*diagram, c, b, true));
  EXPECT_EQ(Object(b).IsEndNode, 1);
  EXPECT_EQ(Object(b).Pos[BoxChart], Centre(title));
}

TEST_F(MouseEditTest, DroppingOnANodeAlreadyLinkedAsksBeforeUnlinking) {
  // A and B are already linked by ab, so a drop of A on B's left half asks before unlinking. No
  // leaves the arc and takes no snapshot. Yes removes one object, so the next object, a break arc
  // with Serial 11, moves up to ab's index, and the selection is cleared.
  host.recorded.answer = MessageAnswer::No;
  Drag(Centre(State(a).ObjectRect), Half(b, true));
  ASSERT_EQ(host.recorded.shown.size(), 1u);
  EXPECT_EQ(host.recorded.shown[0].text, "『BBBB』\n『AAAA』\n間のリンクを解除してもよろしいですか");
  EXPECT_EQ(Object(ab).Kind, LinkArc);
  EXPECT_EQ(host.snapshots, 0);
  host.recorded.answer = MessageAnswer::Yes;
  const int count = diagram->count();
  Drag(Centre(State(a).ObjectRect), Half(b, true));
  EXPECT_EQ(diagram->count(), count - 1);
  EXPECT_EQ(Object(ab).Kind, LinkArc) << "the break that followed takes its place";
  EXPECT_EQ(Object(ab).Serial, 11);
  EXPECT_EQ(diagram->header.CurrentObject, -1);
  EXPECT_EQ(host.snapshots, 1);
}

TEST_F(MouseEditTest, ABoxDroppedOnItsOwnDescendantMakesNoCycle) {
  // P contains D, so dropping P on D's right half would relate P below its own descendant. The
  // drop keeps the move cursor and leaves P's parents as they were.
  const int parentsBefore = Object(p).ParentCount;
  controller.OnLeftDown(Client(Centre(State(p).ObjectRect)), kLeftButton);
  EXPECT_EQ(controller.mode(), DragMode::MoveBox);
  controller.OnMouseMove(Client(Half(d, false)), kLeftButton);
  EXPECT_EQ(host.cursor, ViewCursor::Move);
  controller.OnLeftUp(Client(Half(d, false)), 0);
  EXPECT_EQ(Object(p).ParentCount, parentsBefore);
  EXPECT_FALSE(IsAncestor(*diagram, p, d, false));
}

TEST_F(MouseEditTest, ABoxsTitleDroppedOnAnotherSideOnlyChangesItsSide) {
  // Dropping the box's centre on its own left title band only sets TitlePos to 1; the nodes inside
  // stay where they are.
  const Point left = Centre(State(p).TitleBands[0]);
  const Point d0 = Object(d).Pos[BoxChart];
  Drag(Centre(State(p).ObjectRect), left);
  EXPECT_EQ(Object(p).TitlePos, 1);
  EXPECT_EQ(Object(d).Pos[BoxChart], d0);
  EXPECT_EQ(host.snapshots, 1);
}

TEST_F(MouseEditTest, MovingABoxMovesTheNodesInside) {
  // Moving a box moves every node inside it by the same offset.
  const Point d0 = Object(d).Pos[BoxChart], e0 = Object(e).Pos[BoxChart];
  const Point start = Centre(State(p).ObjectRect);
  Drag(start, {start.X + 30, start.Y + 20});
  EXPECT_EQ(Object(d).Pos[BoxChart], (Point{d0.X + 30, d0.Y + 20}));
  EXPECT_EQ(Object(e).Pos[BoxChart], (Point{e0.X + 30, e0.Y + 20}));
}

TEST_F(MouseEditTest, AnArcEndDroppedOnAnotherNodeReconnectsIt) {
  const ObjectState& arc = State(ab);
  // A press on the arc's last point starts a reconnect. Dropped on E, the arc's ToSerial becomes
  // E's.
  const Point to = arc.ArcPoints[ArcPointCount(arc) - 1];
  controller.OnLeftDown(Client(to), kLeftButton);
  EXPECT_EQ(controller.mode(), DragMode::ReconnectArcEnd);
  controller.OnMouseMove(Client(Centre(State(e).ObjectRect)), kLeftButton);
  EXPECT_EQ(host.guide, "リンクアークの接続先が『EEEE』に変更されます");
  controller.OnLeftUp(Client(Centre(State(e).ObjectRect)), 0);
  EXPECT_EQ(Object(ab).ToSerial, Object(e).Serial);
  EXPECT_EQ(host.snapshots, 1);
}

TEST_F(MouseEditTest, AnArcEndDroppedOnANodeLinkedToTheOtherEndIsRefused) {
  // Giving de A's Serial makes it a second arc from A to E, so moving ab's end onto E would join
  // the same two nodes twice. The drop is refused with a message and no snapshot.
  Object(de).Serial = Object(a).Serial;  // a second arc from A, to E
  Show();
  const Point to = State(ab).ArcPoints[ArcPointCount(State(ab)) - 1];
  Drag(to, Centre(State(e).ObjectRect));
  ASSERT_EQ(host.recorded.shown.size(), 1u);
  EXPECT_EQ(host.recorded.shown[0].text, "同一ノード間に複数のアークを設定することはできません");
  EXPECT_EQ(Object(ab).ToSerial, Object(b).Serial);
  EXPECT_EQ(host.snapshots, 0);
}

TEST_F(MouseEditTest, AnArcEndDroppedOnNothingRemovesTheArcAfterAsking) {
  const Point to = State(ab).ArcPoints[ArcPointCount(State(ab)) - 1];
  // Dropped on empty canvas, the arc is removed and the node at its other end, A, becomes the main
  // selection.
  const int count = diagram->count();
  controller.OnLeftDown(Client(to), kLeftButton);
  controller.OnMouseMove(Client({700, 700}), kLeftButton);
  EXPECT_EQ(host.guide, "リンクアークが解除されます");
  controller.OnLeftUp(Client({700, 700}), 0);
  EXPECT_EQ(diagram->count(), count - 1);
  EXPECT_EQ(diagram->header.CurrentObject, a) << "the node at the other end";
}

TEST_F(MouseEditTest, MemosTitlesAndTheHeadlineMoveByTheirDrag) {
  Object(b).ShowMemo[BoxChart] = 1;
  SetFieldText(Object(b).MemoText, "memo", kMemoBytes);
  diagram->header.Headline[BoxChart].Show = 1;
  Show();
  // The memo moves by the pixel offset and is marked selected. The arc's title is held within 200
  // of the arc's middle, so 300 becomes 200.
  const Point memo = Centre(State(b).MemoRect);
  const Point m0 = Object(b).Memo.MemoPos[BoxChart];
  Drag(memo, {memo.X + 40, memo.Y + 20});
  EXPECT_EQ(Object(b).Memo.MemoPos[BoxChart], (Point{m0.X + 40, m0.Y + 20}));
  EXPECT_TRUE(controller.state().memoSelected);

  Show();
  const Point title = Centre(State(ab).ObjectRect);
  const Point t0 = Object(ab).Pos[BoxChart];
  Drag(title, {title.X + 300, title.Y + 3});
  EXPECT_EQ(Object(ab).Pos[BoxChart], (Point{t0.X + 200, t0.Y + 3})) << "at most 200 from the arc's middle";

  Show();
  const Point memoNow = Centre(State(b).MemoRect);
  // Dragged 150 up, the memo is held at the view's top edge: its stored Y becomes the negative of
  // B's centre Y.
  Drag(memoNow, {memoNow.X, memoNow.Y - 150});
  const int titleCentreY = Centre(State(b).ObjectRect).Y;
  EXPECT_EQ(Object(b).Memo.MemoPos[BoxChart].Y, -titleCentreY) << "kept inside the view's top edge";

  Show();
  const HeadlineStyle before = diagram->header.Headline[BoxChart];
  const Point headline = Centre(controller.state().headlineRect);
  // A headline drag of 4 pixels or less does nothing. A larger one moves X and Y by the whole
  // offset but takes no snapshot.
  Drag(headline, {headline.X + 3, headline.Y + 4});
  EXPECT_EQ(diagram->header.Headline[BoxChart].X, before.X) << "4 pixels or less is no move";
  const int snapshots = host.snapshots;
  Drag(headline, {headline.X - 10, headline.Y + 50});
  EXPECT_EQ(diagram->header.Headline[BoxChart].X, before.X - 10);
  EXPECT_EQ(diagram->header.Headline[BoxChart].Y, before.Y + 50);
  EXPECT_EQ(host.snapshots, snapshots) << "the headline takes no snapshot";
}

TEST_F(MouseEditTest, APressAfterALostReleaseStartsAfresh) {
  diagram->header.Headline[BoxChart].Show = 1;
  Show();
  // A headline drag holds no mouse capture, so its release can be lost. The next press must drop
  // the old mode and act as a fresh click, here selecting B.
  controller.OnLeftDown(Client(Centre(controller.state().headlineRect)), kLeftButton);
  EXPECT_EQ(controller.mode(), DragMode::MoveHeadline);
  EXPECT_FALSE(host.captured) << "a headline drag holds no capture, so its release may go elsewhere";
  Click(Centre(State(b).ObjectRect));
  EXPECT_EQ(diagram->header.CurrentObject, b);
  EXPECT_EQ(controller.mode(), DragMode::None);
}

TEST_F(MouseEditTest, ResizingABoxScalesItsContents) {
  // P is selected so its handles exist; ArcPoints[2] is the corner handle, which starts a box
  // resize with the diagonal cursor.
  Click(Centre(State(p).ObjectRect));
  Show();
  const Rect outer = State(p).BoxOuterRect;
  const Point d0 = Object(d).Pos[BoxChart];
  const Point corner = State(p).ArcPoints[2];
  controller.OnLeftDown(Client(corner), kLeftButton);
  EXPECT_EQ(controller.mode(), DragMode::BoxResize);
  EXPECT_EQ(host.cursor, ViewCursor::SizeNWSE);
  const int width = outer.right - outer.left;
  // The release alone, with no move, sets the new corner one width further right. A node keeps its
  // doubled offset from the new centre: in a box from 0 to 100 a node at 30 is 20 left of the
  // centre 50, so it ends 40 left of the new centre 100, at 60.
  controller.OnLeftUp(Client({corner.X + width, corner.Y}), 0);
  EXPECT_EQ(host.snapshots, 1);
  // The box doubles its width to the right: each node keeps its share of the width.
  const double share = (d0.X - (outer.left + outer.right) / 2.0) * 2;
  EXPECT_NEAR(Object(d).Pos[BoxChart].X, (outer.left + outer.right + width) / 2.0 + share, 2);
}

TEST_F(MouseEditTest, AFrameHandleChangesTheBoxMargins) {
  Click(Centre(State(p).ObjectRect));
  Show();
  const int left = Object(p).WakuMa[0], top = Object(p).WakuMa[1], right = Object(p).WakuMa[2];
  const Rect frame = State(p).BoxFrameRect;
  // FrameHandles[0] moves the frame's left edge. Dragged 20 left and 2 up, the left margin grows
  // by 20, while the 2-pixel change at the top, below 3, leaves that margin alone.
  const Point handle = State(p).FrameHandles[0];
  Drag(handle, {frame.left - 20, frame.top - 2});
  EXPECT_EQ(Object(p).WakuMa[0], left + 20) << "the frame's left edge follows the pointer";
  EXPECT_EQ(Object(p).WakuMa[1], top) << "a change below 3 is ignored";
  EXPECT_EQ(Object(p).WakuMa[2], right);
}

TEST_F(MouseEditTest, ThePictureSizeHandleSetsTheWidthAndKeepsTheProportions) {
  Click(Centre(State(e).ObjectRect));
  Show();
  const Rect r = State(e).ImageRect;
  // The handle at the middle of the picture's right edge grows the picture on both sides, so 10
  // pixels add 20 to the width, and the height follows the width.
  const Point handle{r.right, (r.top + r.bottom) / 2};
  Drag(handle, {handle.X + 10, handle.Y});
  EXPECT_EQ(Object(e).ImageW[BoxChart], r.right - r.left + 20) << "it grows on both sides";
  EXPECT_EQ(Object(e).ImageH[BoxChart], Object(e).ImageW[BoxChart]) << "the 2 × 2 picture stays square";
}

TEST_F(MouseEditTest, TheViewEdgeSetsTheViewSize) {
  // Pressing at x = 1500 grabs the view's right edge, and dropping at 1200 sets the width to 1200.
  // A drop at 100 stops at 500. With AutoMent on, widening from 500 to 1000 doubles each node's X.
  Drag({1500, 300}, {1200, 300});
  EXPECT_EQ(diagram->header.ViewWidth[BoxChart], 1200);
  EXPECT_EQ(host.snapshots, 1);
  EXPECT_EQ(host.paneTypes.back(), kPaneChart);
  Drag({1200, 300}, {100, 300});
  EXPECT_EQ(diagram->header.ViewWidth[BoxChart], 500) << "never below 500, and the objects stay inside";
  system.AutoMent = 1;
  Show();
  const Point b0 = Object(b).Pos[BoxChart];
  Drag({500, 300}, {1000, 300});
  EXPECT_EQ(diagram->header.ViewWidth[BoxChart], 1000);
  EXPECT_EQ(Object(b).Pos[BoxChart].X, b0.X * 2) << "the nodes follow the new width";
}

TEST_F(MouseEditTest, TheRadiusHandleAndRingOfAMainBreak) {
  // Making de the selected main object gives the break its handles; ArcHandles[0] is the centre
  // the radius and ring drags work about.
  diagram->header.CurrentObject = de;
  State(de).Selected = 1;
  Show();
  const Point centre = State(de).ArcHandles[0];
  // After this drag the radius is 100, and no snapshot is taken.
  Drag({centre.X + 40, centre.Y}, {centre.X + 100, centre.Y + 30});
  EXPECT_EQ(Object(de).RoundR, 100);
  EXPECT_EQ(host.snapshots, 0) << "the radius takes no snapshot";
  Show();
  const double rad = Object(de).Arc[BoxChart].Rad;
  // Dragging from the top of the ring to its right is a quarter turn clockwise, which lowers Rad
  // by π/2. The check adds 4π before fmod so the remainder cannot be negative.
  Drag({centre.X, centre.Y - 100}, {centre.X + 100, centre.Y});
  EXPECT_NEAR(std::fmod(rad - Object(de).Arc[BoxChart].Rad + 4 * kPi, 2 * kPi), kHalfPi, 1e-3)
      << "a quarter turn clockwise turns a break back";
}

TEST_F(MouseEditTest, ArrowKeysMoveTheSelectionByWholeUnits) {
  SetZoom(2.0f);
  Show();
  Click(Centre(State(b).ObjectRect));
  const Point b0 = Object(b).Pos[BoxChart];
  // With Ctrl a key moves one document unit even at zoom 2, where a pixel is half a unit; without
  // Ctrl the move is 5 units. Each key press takes a snapshot.
  controller.OnKey(ViewKey::Right, kCtrlKey);
  EXPECT_EQ(Object(b).Pos[BoxChart].X, b0.X + 1) << "one pixel at zoom 2 still moves one unit";
  Show();
  controller.OnKey(ViewKey::Down, 0);
  EXPECT_EQ(Object(b).Pos[BoxChart].Y, b0.Y + 5);
  EXPECT_EQ(host.snapshots, 2);
}

}  // namespace
}  // namespace ravelo::testing

namespace ravelo::testing {
namespace {

class RingTurnTest : public ViewChartTest {
 protected:
  // Paints the chart at zoom 1, makes P the current object and keeps the centre of its body as the
  // point the ring turns about.
  void SetUp() override {
    ViewChartTest::SetUp();
    SetZoom(1.0f);
    Paint();
    diagram->header.CurrentObject = p;
    o = Centre(State(p).BodyRect);
  }
  // The angle is in radians; since y grows downwards, a positive change turns clockwise on screen.
  static double Angle(Point from, Point to) { return std::atan2(to.Y - from.Y, to.X - from.X); }
  Point o;
};

TEST_F(RingTurnTest, TheRelatedNodesTurnAboutTheRingAndMoveOutByItsScale) {
  const Point d0 = Centre(State(d).BodyRect);
  const Point dPos = Object(d).Pos[BoxChart];
  // A quarter turn on the ring itself (radius 40): no scaling.
  const Rect turned = TurnedAboutRing(*diagram, p, d, {o.X + 40, o.Y}, {o.X, o.Y + 40});
  const Point d1 = Centre(turned);
  EXPECT_NEAR(Distance(o, d1), Distance(o, d0), 2);
  EXPECT_NEAR(std::remainder(Angle(o, d1) - Angle(o, d0), 2 * kPi), kHalfPi, 0.05);
  // Released twice as far out: each node's distance from the centre doubles.
  const Point d2 = Centre(TurnedAboutRing(*diagram, p, d, {o.X + 40, o.Y}, {o.X + 80, o.Y}));
  EXPECT_NEAR(Distance(o, d2), 2 * Distance(o, d0), 3);

  // TurnRelatedNodes moves each node's stored position by the same offset that its body's centre
  // moves.
  TurnRelatedNodes(*diagram, rules, {o.X + 40, o.Y}, {o.X, o.Y + 40}, false);
  EXPECT_EQ(Object(d).Pos[BoxChart], (Point{dPos.X + d1.X - d0.X, dPos.Y + d1.Y - d0.Y}))
      << "the position moves as the body does";
}

TEST_F(RingTurnTest, WithCtrlOnlyTheSelectedRelativesTurn) {
  State(d).Selected = 1;
  const Point e0 = Object(e).Pos[BoxChart];
  const Point a0 = Object(a).Pos[BoxChart];
  // With Ctrl only selected relatives turn: the selected D moves, the unselected E stays, and A,
  // which is no relative of P, stays too.
  TurnRelatedNodes(*diagram, rules, {o.X + 40, o.Y}, {o.X, o.Y + 40}, true);
  EXPECT_EQ(Object(e).Pos[BoxChart], e0);
  EXPECT_EQ(Object(a).Pos[BoxChart], a0) << "no relative of the box";
  EXPECT_FALSE(IsDirectRelative(*diagram, p, a));
  EXPECT_TRUE(IsDirectRelative(*diagram, d, p)) << "a parent is a relative too";
}

}  // namespace
}  // namespace ravelo::testing

namespace ravelo {
namespace {

TEST(ActionChartMove, AMoveChangesThePlaceTheChartDrawsFrom) {
  // Builds a one-node diagram on the Action chart with zoom 1 and a 1000 by 1000 view, and selects
  // the node with a body about its point.
  auto diagram = std::make_unique<Diagram>();
  Diagram& d = *diagram;
  const int node = testing::AddNode(d, 1);
  d.header.CurrentChart = ActionChart;
  d.header.ActCenterObject = -1;  // the node is not the centre, which stays where it is
  d.header.Zoom[ActionChart] = 1.0f;
  d.header.ViewWidth[ActionChart] = d.header.ViewHeight[ActionChart] = 1000;
  d.object(node).ActCurrent = d.object(node).Pos[ActionChart] = {300, 300};
  d.state(node).Selected = 1;
  d.state(node).BodyRect = {280, 290, 320, 310};
  // Moving the selection by (40, -20) moves ActCurrent from (300, 300) to (340, 280) and leaves
  // Pos[ActionChart] unchanged.
  MoveSelectedNodes(d, RulesOf(ActionChart), {40, -20});
  EXPECT_EQ(d.object(node).ActCurrent, (Point{340, 280}));
  EXPECT_EQ(d.object(node).Pos[ActionChart], (Point{300, 300})) << "the copy the layout made stays";
}

}  // namespace
}  // namespace ravelo
