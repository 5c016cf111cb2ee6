// The view controller driven as the window drives it, with client points, key flags and a fake
// host: presses classified in their order, the notifications after a selection change, the
// rubber band, the zoom console, the zoom and grid commands, Tab and the arc handles.
#include "view/view_controller.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/view/controller_fixture.h"
#include "view/chart_area.h"
#include "view/hit_test.h"
#include "view/zoom.h"
#include "view/wheel.h"
#include "view/zoom_console.h"

namespace ravelo::testing {
namespace {

// A press on B's title goes through Client into the chart. It makes B the current, selected object
// and starts a node move with mouse capture. The release ends the move and frees capture, and
// since nothing was dragged no snapshot is taken.
TEST_F(ControllerTest, AClickThroughTheScrolledViewSelectsAndTellsTheFrame) {
  const Point title = Centre(State(b).ObjectRect);
  controller.OnLeftDown(Client(title), kLeftButton);
  EXPECT_EQ(diagram->header.CurrentObject, b);
  EXPECT_EQ(State(b).Selected, 1);
  EXPECT_EQ(controller.mode(), DragMode::MoveNodes);
  EXPECT_TRUE(host.captured);
  // The guide line shown for a node move is compared word for word, so any change to its text must
  // be made here too.
  EXPECT_EQ(host.guide, "Ctrlキーを押しながら方向キーで、微移動ができます");
  ASSERT_FALSE(host.paneTypes.empty());
  EXPECT_EQ(host.paneTypes.back(), kPaneNode);
  EXPECT_GE(host.redraws, 1);
  controller.OnLeftUp(Client(title), 0);
  EXPECT_EQ(controller.mode(), DragMode::None);
  EXPECT_FALSE(host.captured);
  EXPECT_EQ(host.snapshots, 0) << "a click changes no document";
}

// At zoom 2 the same client-to-chart mapping must still land on E. Show follows SetZoom before the
// points are read from the layout.
TEST_F(ControllerTest, AClickAtZoomTwoFindsTheSameNode) {
  SetZoom(2.0f);
  Show();
  Click(Centre(State(e).ObjectRect));
  EXPECT_EQ(diagram->header.CurrentObject, e);
  // A press inside E's picture, not its title, tells the pane the image type.
  Click(Centre(State(e).ImageRect));
  EXPECT_EQ(host.paneTypes.back(), kPaneImage);
}

// P is the box around D and E. A press on its title band starts a box move, not a node move.
TEST_F(ControllerTest, TheTitleBandOfABoxStartsABoxMove) {
  controller.OnLeftDown(Client(Centre(State(p).ObjectRect)), kLeftButton);
  EXPECT_EQ(controller.mode(), DragMode::MoveBox);
}

// Ctrl adds B to A's selection and makes B current, but starts no drag, so the mode stays None.
TEST_F(ControllerTest, CtrlClickAddsWithoutAMove) {
  Click(Centre(State(a).ObjectRect));
  controller.OnLeftDown(Client(Centre(State(b).ObjectRect)), kLeftButton | kCtrlKey);
  EXPECT_EQ(controller.mode(), DragMode::None);
  EXPECT_EQ(State(a).Selected, 1);
  EXPECT_EQ(State(b).Selected, 1);
  EXPECT_EQ(diagram->header.CurrentObject, b);
}

// A press on the first point of arc ab picks its from-end. The arc becomes current and A is
// deselected, so an arc end is chosen with nothing else selected.
TEST_F(ControllerTest, AnArcEndIsChosenAloneAndShownAsAnArcEnd) {
  Click(Centre(State(a).ObjectRect));
  Click(State(ab).ArcPoints[0]);
  EXPECT_EQ(diagram->header.CurrentObject, ab);
  EXPECT_EQ(State(a).Selected, 0);
  EXPECT_EQ(controller.state().selectedArcEnd, kArcFromEnd);
  EXPECT_EQ(host.paneTypes.back(), kPaneArcEnd);
}

// With the child mark shown on the Box chart, a press on P's mark selects D and E inside P. The
// unrelated node A stays unselected.
TEST_F(ControllerTest, TheSelectionMarkSelectsTheNodeAndItsDescendants) {
  diagram->header.ShowChildMark[BoxChart] = 1;
  Show();
  Click(Centre(State(p).ChildMarkRect));
  EXPECT_EQ(diagram->header.CurrentObject, p);
  EXPECT_EQ(State(d).Selected, 1);
  EXPECT_EQ(State(e).Selected, 1);
  EXPECT_EQ(State(a).Selected, 0);
}

// Selecting the headline drops the object selection. A was selected first, and afterwards no
// object is current (-1).
TEST_F(ControllerTest, TheHeadlineIsSelectedInsteadOfObjects) {
  diagram->header.Headline[BoxChart].Show = 1;
  Show();
  Click(Centre(State(a).ObjectRect));
  Click(Centre(controller.state().headlineRect));
  EXPECT_TRUE(controller.state().headlineSelected);
  EXPECT_EQ(diagram->header.CurrentObject, -1);
  EXPECT_EQ(host.paneTypes.back(), kPaneHeadline);
}

// LeaveChart is checked twice: during a node move with the headline selected, and during an
// in-place text edit. Both times it must end what is under way without changing the document.
TEST_F(ControllerTest, LeavingTheChartEndsADragAndKeepsTheSelection) {
  diagram->header.Headline[BoxChart].Show = 1;
  Show();
  Click(Centre(controller.state().headlineRect));
  controller.OnLeftDown(Client(Centre(State(b).ObjectRect)), kLeftButton);
  ASSERT_TRUE(host.captured);
  const int snapshots = host.snapshots;
  // A pending icon kind is set by hand so the test can see LeaveChart reset it to 0.
  controller.state().pendingIconKind = 2100;
  controller.LeaveChart();
  EXPECT_EQ(controller.mode(), DragMode::None);
  EXPECT_EQ(controller.state().pendingIconKind, 0) << "no person icon is being inserted";
  EXPECT_FALSE(host.captured);
  EXPECT_FALSE(controller.state().headlineSelected);
  // LeaveChart sets the chosen arc part back to 99, which these tests call the arc's line, not an
  // end or a handle.
  EXPECT_EQ(controller.state().selectedArcEnd, 99) << "the arc's line";
  EXPECT_EQ(controller.state().headlineRect, (Rect{}));
  EXPECT_EQ(diagram->header.CurrentObject, b);
  EXPECT_EQ(State(b).Selected, 1);
  // The later release over A must not act on the ended drag, so the snapshot count stays where it
  // was.
  controller.OnLeftUp(Client(Centre(State(a).ObjectRect)), 0);
  EXPECT_EQ(host.snapshots, snapshots) << "the drag ended without its effect";

  // An in-place edit closes without storing what was typed.
  controller.OnDoubleClick(Client(Centre(State(a).ObjectRect)), kLeftButton);
  // The double click on A opens the host's text box, and text is typed before leaving. The
  // unchanged snapshot count shows that the text was not stored.
  ASSERT_TRUE(host.textBoxOpen);
  host.typed = "typed";
  controller.LeaveChart();
  EXPECT_FALSE(host.textBoxOpen);
  EXPECT_FALSE(controller.Editing());
  EXPECT_EQ(host.snapshots, snapshots);
}

// The band's corners lie 5 units outside the union of A's and C's body rectangles, so both nodes
// fall wholly inside it. B, to the right of them, is not selected.
TEST_F(ControllerTest, TheRubberBandClearsThenSelectsWhatItHolds) {
  Click(Centre(State(e).ObjectRect));
  const Rect& ra = State(a).BodyRect;
  const Rect& rc = State(c).BodyRect;
  const Point from{std::min(ra.left, rc.left) - 5, std::min(ra.top, rc.top) - 5};
  const Point to{std::max(ra.right, rc.right) + 5, std::max(ra.bottom, rc.bottom) + 5};
  controller.OnLeftDown(Client(from), kLeftButton);
  EXPECT_EQ(controller.mode(), DragMode::RubberBand);
  EXPECT_EQ(State(e).Selected, 0) << "the press clears the selection";
  EXPECT_EQ(host.paneTypes.back(), kPaneChart);
  controller.OnMouseMove(Client(to), kLeftButton);
  // Calls are cleared after the move, so the first recorded call comes from PaintFeedback. That
  // call is the band, compared in canvas pixels through BandBetween and drawn with a dotted
  // 1-pixel grey pen.
  surface.calls.clear();
  controller.PaintFeedback(surface);
  ASSERT_FALSE(surface.calls.empty());
  EXPECT_EQ(surface.calls[0].rect, BandBetween(from, to)) << "the band drawn in canvas pixels";
  EXPECT_EQ(surface.calls[0].pen, (Pen{Rgb(70, 70, 70), 1, DashStyle::Dot}));
  controller.OnLeftUp(Client(to), 0);
  EXPECT_EQ(State(a).Selected, 1);
  EXPECT_EQ(State(c).Selected, 1);
  EXPECT_EQ(State(b).Selected, 0);
  // C, which comes after A in the table, ends as the current object.
  EXPECT_EQ(diagram->header.CurrentObject, c);
}

// The band from (5,590) to (15,580) is only 10 client pixels each way and selects nothing. E,
// cleared by the press, stays unselected and no object is current.
TEST_F(ControllerTest, ATinyBandLeavesTheSelectionCleared) {
  Click(Centre(State(e).ObjectRect));
  controller.OnLeftDown({5, 590}, kLeftButton);
  controller.OnMouseMove({15, 580}, kLeftButton);
  controller.OnLeftUp({15, 580}, 0);
  EXPECT_EQ(diagram->header.CurrentObject, -1);
  EXPECT_EQ(State(e).Selected, 0);
}

// The console's centre starts at (700,500), so corner is its top-left. A press at (65,20) from the
// corner hits a button that raises the zoom from 1.0 to 1.01 and resets the scroll area. The same
// press starts a console move.
TEST_F(ControllerTest, TheConsoleButtonsZoomByOnePercentAndTheConsoleMoves) {
  const Point corner{700 - kConsoleRadius, 500 - kConsoleRadius};
  controller.OnLeftDown({corner.X + 65, corner.Y + 20}, kLeftButton);
  EXPECT_FLOAT_EQ(Zoom(), 1.01f);
  EXPECT_EQ(host.area, ScrollArea(diagram->header, BoxChart));
  EXPECT_EQ(controller.mode(), DragMode::ConsoleMove);
  controller.OnLeftUp({corner.X + 65, corner.Y + 20}, 0);
  EXPECT_EQ(diagram->header.ConsoleX, 700) << "no move below 4 pixels";
  // A press at (65,110) from the corner steps the zoom back down to 1.0.
  controller.OnLeftDown({corner.X + 65, corner.Y + 110}, kLeftButton);
  EXPECT_FLOAT_EQ(Zoom(), 1.0f);
  // Dragging by (-20,+30) from that press moves the console's centre from (700,500) to (680,530).
  controller.OnMouseMove({corner.X + 45, corner.Y + 140}, kLeftButton);
  controller.OnLeftUp({corner.X + 45, corner.Y + 140}, 0);
  EXPECT_EQ(diagram->header.ConsoleX, 680);
  EXPECT_EQ(diagram->header.ConsoleY, 530);
}

// A click on the console body activates it. A later press 70 right of the centre lands on the ring
// and starts a turn. Moving to (750,550) turns 45 degrees about the centre, and the zoom rises by
// that angle in radians, atan(1) ≈ 0.785.
TEST_F(ControllerTest, TheActivatedConsolesRingTurnsTheZoom) {
  controller.OnLeftDown({700, 500}, kLeftButton);  // the body activates it
  controller.OnLeftUp({700, 500}, 0);
  EXPECT_TRUE(controller.consoleActivated());
  controller.OnLeftDown({700 + 70, 500}, kLeftButton);
  EXPECT_EQ(controller.mode(), DragMode::ConsoleTurn);
  controller.OnMouseMove({700 + 50, 500 + 50}, kLeftButton);  // an eighth of a turn
  EXPECT_NEAR(Zoom(), 1.0f + std::atan(1.0), 1e-5);
}

// Hovering over the centre shows the console with a hand cursor, and over the plus button with a
// zoom-in cursor. A click away from it at (35,630) hides the console again.
TEST_F(ControllerTest, APressElsewhereHidesAConsoleShownByHover) {
  controller.OnMouseMove({700, 500}, 0);
  EXPECT_TRUE(controller.consoleShowing());
  EXPECT_EQ(host.cursor, ViewCursor::Hand);
  controller.OnMouseMove({700, 500 - 65 + 20}, 0);  // the plus button
  EXPECT_EQ(host.cursor, ViewCursor::ZoomIn);
  Click({5 + 30, 590 + 40});
  EXPECT_FALSE(controller.consoleShowing());
}

// A right click at (700,560), 60 below the centre, is on the console and opens the zoom menu at
// that point. At (100,100) the call returns false and opens no menu.
TEST_F(ControllerTest, ARightClickOnTheConsoleOpensTheZoomMenu) {
  EXPECT_TRUE(controller.OnContextMenu({700, 560}));
  ASSERT_EQ(host.zoomMenus.size(), 1u);
  EXPECT_EQ(host.zoomMenus[0], (Point{700, 560}));
  EXPECT_FALSE(controller.OnContextMenu({100, 100}));
}

// Painting pulls a console stored at (5,900) back inside the client area: its x rises to 70 and
// its y falls to 530.
TEST_F(ControllerTest, TheConsoleIsKeptInsideTheClientAreaWhenPainted) {
  diagram->header.ConsoleShown = 1;
  diagram->header.ConsoleX = 5;
  diagram->header.ConsoleY = 900;
  Show();
  EXPECT_EQ(diagram->header.ConsoleX, 70);
  EXPECT_EQ(diagram->header.ConsoleY, 530);
}

// The console is set to always show, yet PaintFeedback draws it only while no scroll bar is being
// dragged. The lambda counts any recorded call as the console being drawn.
TEST_F(ControllerTest, TheConsoleHidesWhileTheScrollBarsAreDragged) {
  diagram->header.ConsoleShown = 1;
  const auto consoleDrawn = [this] {
    surface.calls.clear();
    controller.PaintFeedback(surface);
    return !surface.calls.empty();
  };
  EXPECT_TRUE(consoleDrawn());
  controller.ScrollBarDrag(true);
  EXPECT_FALSE(consoleDrawn());
  controller.ScrollBarDrag(false);
  EXPECT_TRUE(consoleDrawn());
}

// The first select-all makes node A the main selection and tells the pane. A second one selects
// nothing new, so the pane is not told again. The later commands act on the current object: P's
// descendants, arc ab's end nodes, and nodes at D's level once D and E are both set to level 1.
TEST_F(ControllerTest, TheSelectionCommandsRedrawAndTellThePane) {
  controller.SelectByKindCommand(SelectKind::All);
  EXPECT_EQ(host.paneTypes.back(), kPaneNode) << "the lowest new object, node A";
  const std::size_t told = host.paneTypes.size();
  controller.SelectByKindCommand(SelectKind::All);
  EXPECT_EQ(host.paneTypes.size(), told) << "nothing new selected: no main selection to show";
  ClearSelection(*diagram, controller.state());
  diagram->header.CurrentObject = p;
  controller.SelectDescendantsCommand();
  EXPECT_EQ(State(d).Selected + State(e).Selected, 2);
  diagram->header.CurrentObject = ab;
  controller.SelectArcEndNodesCommand();
  EXPECT_EQ(State(a).Selected + State(b).Selected, 2);
  // ChooseArcEnd picks the to-end of the current arc ab and shows the arc-end pane.
  controller.ChooseArcEnd(kArcToEnd);
  EXPECT_EQ(controller.state().selectedArcEnd, kArcToEnd);
  EXPECT_EQ(host.paneTypes.back(), kPaneArcEnd);
  const int redraws = host.redraws;
  diagram->header.CurrentObject = d;
  State(d).Level = State(e).Level = 1;
  State(e).Selected = 0;
  controller.SelectSameLevelCommand();
  EXPECT_EQ(State(e).Selected, 1);
  EXPECT_GT(host.redraws, redraws);
}

// kZoom400 is clamped because the 1500-unit-wide chart may reach at most 5000 pixels: 5000/1500 ≈
// 3.333. Fit to window gives 600/1500 = 0.4. An unknown command id returns false.
TEST_F(ControllerTest, ZoomCommandsClampAndSetTheScrollArea) {
  EXPECT_TRUE(controller.ZoomCommand(zoom_command::kZoom400));
  EXPECT_FLOAT_EQ(Zoom(), 3.3333333f) << "1500 units at most 5000 pixels";
  EXPECT_EQ(host.area, ScrollArea(diagram->header, BoxChart));
  EXPECT_EQ(host.changes, 1);
  EXPECT_TRUE(controller.ZoomCommand(zoom_command::kFitToWindow));
  EXPECT_FLOAT_EQ(Zoom(), 0.4f) << "600 client pixels over 1500 units";
  EXPECT_TRUE(controller.ZoomCommand(zoom_command::kAlwaysShowConsole));
  EXPECT_EQ(diagram->header.ConsoleShown, 1);
  EXPECT_TRUE(controller.consoleShowing());
  EXPECT_FALSE(controller.ZoomCommand(12345));
}

// Forty Ctrl+wheel steps of 0.1 from 1.0 would reach 5.0 but stop at 4.0, above the 3.333 the zoom
// commands allow. A single call of -100 notches stops at 0.08.
TEST_F(ControllerTest, CtrlWheelStepsByATenthWithinTheWideLimitsOnly) {
  for (int i = 0; i < 40; ++i) controller.OnWheel({100, 100}, 1, kCtrlKey);
  EXPECT_FLOAT_EQ(Zoom(), 4.0f) << "beyond the size rules, as the wheel allows";
  controller.OnWheel({100, 100}, -100, kCtrlKey);
  EXPECT_FLOAT_EQ(Zoom(), 0.08f);
}

// On the ring, a notch towards the user (negative) zooms in by 0.1. Ctrl cuts the step to 0.01,
// and Shift or the right button reverse its sign. Off the ring, a plain notch scrolls 10 pixels
// vertically against its sign. Shift (to -10) or the right button (to +10) make the scroll
// horizontal. Ctrl zooms by 0.1 with the notch's sign and nudges the scroll by one pixel.
TEST(WheelAction, ZoomsOnTheConsoleRingAndElseScrollsWithCtrlZooming) {
  struct Case {
    const char* what;
    bool ring;
    int notches;
    unsigned flags;
    float zoom;
    Point scroll;
  } cases[] = {
      {"ring, towards the user", true, -1, 0, 0.1f, {}},
      {"ring, away", true, 2, 0, -0.2f, {}},
      {"ring with Ctrl", true, -1, kCtrlKey, 0.01f, {}},
      {"ring with Ctrl+Shift", true, -1, kCtrlKey | kShiftKey, -0.01f, {}},
      {"ring with the right button", true, -1, kRightButton, -0.1f, {}},
      {"plain, away", false, 1, 0, 0, {0, -10}},
      {"plain, towards", false, -2, 0, 0, {0, 20}},
      {"Shift", false, 1, kShiftKey, 0, {-10, 0}},
      {"Ctrl zooms out towards the user and nudges", false, -1, kCtrlKey, -0.1f, {0, 1}},
      {"Ctrl+Shift", false, 1, kCtrlKey | kShiftKey, 0.1f, {1, 0}},
      {"the right button", false, 1, kRightButton, 0, {10, 0}},
  };
  for (const Case& c : cases) {
    const WheelAction action = WheelActionFor(c.ring, c.notches, c.flags, true);
    EXPECT_FLOAT_EQ(action.zoomChange, c.zoom) << c.what;
    EXPECT_EQ(action.consoleZoom, c.ring) << c.what;
    EXPECT_EQ(action.scroll, c.scroll) << c.what;
  }
  // With the last argument false, which the message reads as no vertical scroll bar, a Shift notch
  // scrolls nowhere.
  EXPECT_EQ(WheelActionFor(false, 1, kShiftKey, false).scroll, (Point{0, 0})) << "no vertical scroll bar";
}

// The view is 3000 high and the scroll starts at (30,5). One notch away would reach y = -5 and is
// held at 0. Three notches towards move down 30, and one Shift notch moves x from 30 to 20.
TEST_F(ControllerTest, ThePlainWheelScrollsWithinTheScrollArea) {
  diagram->header.ViewHeight[BoxChart] = 3000;
  host.scroll = {30, 5};
  EXPECT_TRUE(controller.OnWheel({100, 100}, 1, 0));
  EXPECT_EQ(host.scroll, (Point{30, 0})) << "not above the top";
  controller.OnWheel({100, 100}, -3, 0);
  EXPECT_EQ(host.scroll, (Point{30, 30}));
  controller.OnWheel({100, 100}, 1, kShiftKey);
  EXPECT_EQ(host.scroll, (Point{20, 30}));
}

// Toggling the grid from -2 gives 2 and counts as one change. kInFront returns false here.
TEST_F(ControllerTest, GridCommandsChangeTheDocumentsMode) {
  diagram->header.GridMode = -2;
  EXPECT_TRUE(controller.GridCommand(grid_command::kToggle));
  EXPECT_EQ(diagram->header.GridMode, 2);
  EXPECT_EQ(host.changes, 1);
  EXPECT_FALSE(controller.GridCommand(grid_command::kInFront));
}

// With a 300×200 client, Tab moves the main selection from D to E. It scrolls so E's title centre
// sits mid-window, that is scroll = centre − (150,100). Shift+Tab goes back to D.
TEST_F(ControllerTest, TabScrollsTheNewMainSelectionIntoTheMiddle) {
  host.client = {300, 200};
  Click(Centre(State(d).ObjectRect));
  EXPECT_TRUE(controller.OnKey(ViewKey::Tab, 0));
  EXPECT_EQ(diagram->header.CurrentObject, e);
  const Point centre = Centre(State(e).ObjectRect);
  EXPECT_EQ(host.scroll, (Point{centre.X - 150, centre.Y - 100}));
  EXPECT_TRUE(controller.OnKey(ViewKey::Tab, kShiftKey));
  EXPECT_EQ(diagram->header.CurrentObject, d);
}

// The break arc de is selected by a click 2 units along its first extra segment, and Show then
// lays out its handles. A release within 2 pixels applies nothing. A 40-pixel drag leaves Shape[0]
// alone while held and writes it, with one snapshot and one change, only on release.
TEST_F(ControllerTest, AnArcHandleIsGrabbedAndAppliedOnRelease) {
  Click(PointToward(State(de).ArcExtraSegments[0], State(de).ArcExtraSegments[1], 2));
  ASSERT_EQ(diagram->header.CurrentObject, de);
  Show();
  const Point handle = State(de).ArcHandles[0];
  const uint16_t before = Object(de).Arc[BoxChart].Shape[0];
  controller.OnLeftDown(Client(handle), kLeftButton);
  EXPECT_EQ(controller.mode(), DragMode::ArcShape);
  // Grabbing handle 0 sets the chosen part to 1, so handle k is chosen as k+1.
  EXPECT_EQ(controller.state().selectedArcEnd, 1);
  controller.OnLeftUp(Client({handle.X + 2, handle.Y}), 0);
  EXPECT_EQ(host.snapshots, 0) << "released within 2 pixels";
  controller.OnLeftDown(Client(handle), kLeftButton);
  controller.OnMouseMove(Client({handle.X + 40, handle.Y}), kLeftButton);
  EXPECT_EQ(Object(de).Arc[BoxChart].Shape[0], before) << "the arc keeps its shape while held";
  EXPECT_EQ(host.cursor, ViewCursor::Move);
  EXPECT_EQ(host.guide, "↑ ↓　始点・終点間の位置　← →　中略線の隙間　を変更することができます");
  controller.OnLeftUp(Client({handle.X + 40, handle.Y}), 0);
  EXPECT_EQ(host.snapshots, 1);
  EXPECT_EQ(host.changes, 1);
  EXPECT_NE(Object(de).Arc[BoxChart].Shape[0], before);
}

// With part 2 (handle 1) chosen, Ctrl+Right widens the gap Shape[1] by one and counts a change.
// With 99, the line, a Right press changes nothing.
TEST_F(ControllerTest, ArrowKeysNudgeTheChosenArcHandle) {
  diagram->header.CurrentObject = de;
  State(de).Selected = 1;
  controller.state().selectedArcEnd = 2;  // handle 1: the gap
  const uint16_t gap = Object(de).Arc[BoxChart].Shape[1];
  EXPECT_TRUE(controller.OnKey(ViewKey::Right, kCtrlKey));
  EXPECT_EQ(Object(de).Arc[BoxChart].Shape[1], gap + 1);
  EXPECT_EQ(host.changes, 1);
  controller.state().selectedArcEnd = 99;
  controller.OnKey(ViewKey::Right, 0);
  EXPECT_EQ(host.changes, 1) << "the line is not a handle: nothing moves";
}

// Hovering 2 units right of the 1500-wide view's edge shows its width with its limits of 500 and
// 5000. Away from the edge, the tooltip is cleared.
TEST_F(ControllerTest, TheViewEdgesShowTheirSizeAsATooltip) {
  controller.OnMouseMove(Client({1500 + 2, 300}), 0);
  EXPECT_EQ(host.tooltip, "Width=1500\nmin:500  max:5000\n余白のみ変更");
  controller.OnMouseMove(Client({300, 300}), 0);
  EXPECT_EQ(host.tooltip, "");
}

}  // namespace
}  // namespace ravelo::testing
