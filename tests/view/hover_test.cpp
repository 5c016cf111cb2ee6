// The feedback while no button is down: the guide texts over objects, the hover animation's
// geometry (the orbit, the paths, the area, the trails of dots) as computed values, and the view
// controller starting and stopping it on its timer.
#include "view/hover.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "geometry/geometry.h"
#include "model/cp932.h"
#include "tests/view/controller_fixture.h"

namespace ravelo::testing {
namespace {

// HitAt tests a canvas point with the fixture's rules; Hover sends a move with no button held,
// turning the canvas point into client coordinates.
class HoverTest : public ControllerTest {
 protected:
  HitResult HitAt(Point canvas) { return HitTestObjects(*diagram, rules, canvas); }
  void Hover(Point canvas) { controller.OnMouseMove(Client(canvas), 0); }
};

TEST_F(HoverTest, TheGuideSaysWhatAClickOnTheObjectDoes) {
  // Child marks and A's memo are switched on so that Show() gives them rectangles the cases can
  // aim at.
  diagram->header.ShowChildMark[BoxChart] = 1;
  SetFieldText(Object(a).MemoText, "note", kMemoBytes);
  Object(a).ShowMemo[BoxChart] = 1;
  Show();
  struct Case {
    const char* what;
    Point at;
    bool selected;
    std::string guide;
  } cases[] = {
      {"a node", Centre(State(b).ObjectRect), false, "クリックすると『BBBB』を選択できます"},
      {"a selected node", Centre(State(b).ObjectRect), true, "『BBBB』を移動できます"},
      {"a picture", Centre(State(e).ImageRect), false, "クリックすると『EEEE』のイメージのプロパティを表示します"},
      {"a memo", Centre(State(a).MemoRect), true, "クリックすると『AAAA』の記事のプロパティを表示します"},
      {"a selection mark", Centre(State(p).ChildMarkRect), false,
       "クリックすると『PPPP』の子ノードをすべて選択できます"},
      {"the selection mark of a selected node", Centre(State(p).ChildMarkRect), true,
       "『PPPP』の子ノードをまとめて移動できます"},
      {"an arc", Centre(State(ab).ObjectRect), false, "クリックすると『ab』を選択できます"},
      {"a selected arc", Centre(State(ab).ObjectRect), true, ""},
  };
  // Each case sets the hit object's selection as it needs, checks the text, and clears it again so
  // the next case starts unselected. The assert stops a case whose point hit nothing from checking
  // a text for index -1.
  for (const Case& c : cases) {
    const HitResult hit = HitAt(c.at);
    ASSERT_GE(hit.Index, 0) << c.what;
    State(hit.Index).Selected = c.selected ? 1 : 0;
    EXPECT_EQ(ObjectGuideText(*diagram, hit), c.guide) << c.what;
    State(hit.Index).Selected = 0;
  }
  // With an empty title the guide falls back to a text that names only the kind, node or arc; a
  // HitResult with only its index set is enough for ObjectGuideText.
  SetFieldText(Object(b).Title, "", kTitleBytes);
  EXPECT_EQ(ObjectGuideText(*diagram, HitResult{.Index = b}), "クリックするとこのノードを選択できます");
  SetFieldText(Object(ab).Title, "", kTitleBytes);
  EXPECT_EQ(ObjectGuideText(*diagram, HitResult{.Index = ab}), "クリックするとこのアークを選択できます");
}

TEST_F(HoverTest, TheOrbitFollowsTheObjectsKind) {
  // The scroll offset is taken off each canvas point to get client coordinates, so the orbit's
  // area is the object's rectangle moved by the same offset.
  const Point scroll = host.scroll;
  const auto client = [&](Point canvas) { return Point{canvas.X - scroll.X, canvas.Y - scroll.Y}; };
  // A node written across: on its horizontal centre line at the pointer's x, hidden on the right.
  Point at{State(b).ObjectRect.right - 3, State(b).ObjectRect.bottom - 2};
  HoverOrbit orbit = HoverOrbitOf(*diagram, rules, HitAt(at), client(at), scroll);
  EXPECT_EQ(orbit.area, OffsetRect(State(b).ObjectRect, -scroll.X, -scroll.Y));
  EXPECT_EQ(orbit.centre, (Point{client(at).X, (orbit.area.top + orbit.area.bottom) / 2}));
  EXPECT_EQ(orbit.hiding, HidingSide::Right);
  // Written down: on its vertical centre line at the pointer's y, hidden below.
  Object(b).FontTate[BoxChart] = 1;
  Show();
  at = {State(b).ObjectRect.right - 3, State(b).ObjectRect.bottom - 5};
  orbit = HoverOrbitOf(*diagram, rules, HitAt(at), client(at), scroll);
  EXPECT_EQ(orbit.centre, (Point{(orbit.area.left + orbit.area.right) / 2, client(at).Y}));
  EXPECT_EQ(orbit.hiding, HidingSide::Below);
  // A box: about the pointer, hidden below when its title band stands on a left or right side.
  Object(p).TitlePos = 3;
  // Show() lays the box out again so the point below is taken from its rectangle with the title
  // band moved.
  Show();
  at = Centre(State(p).ObjectRect);
  orbit = HoverOrbitOf(*diagram, rules, HitAt(at), client(at), scroll);
  EXPECT_EQ(orbit.centre, client(at));
  EXPECT_EQ(orbit.hiding, HidingSide::Below);
  // A link arc: about the pointer, hidden on the right.
  at = Centre(State(ab).ObjectRect);
  orbit = HoverOrbitOf(*diagram, rules, HitAt(at), client(at), scroll);
  EXPECT_EQ(orbit.centre, client(at));
  EXPECT_EQ(orbit.hiding, HidingSide::Right);
}

TEST_F(HoverTest, AnObjectLargerThanAHundredPixelsIsCircledAboutItsMiddle) {
  // At zoom 6 with a view 800 wide, B is laid out more than 100 pixels each way. The area becomes
  // the 100 by 100 square about the pointer: at (x, y) it runs from (x-50, y-50) to (x+50, y+50).
  // With no scroll, client and canvas points are the same.
  SetZoom(6.0f);
  diagram->header.ViewWidth[BoxChart] = 800;
  Show();
  const Rect r = State(b).ObjectRect;
  ASSERT_GT(r.right - r.left, 100);
  ASSERT_GT(r.bottom - r.top, 100);
  const Point at = Centre(r);
  const HoverOrbit orbit = HoverOrbitOf(*diagram, rules, HitAt(at), at, {0, 0});
  EXPECT_EQ(orbit.area, (Rect{at.X - 50, at.Y - 50, at.X + 50, at.Y + 50}));
}

TEST(HoverPath, SixtyPointsClockwiseFromTheLeftHiddenBehindTheObject) {
  // HoverPath is given a horizontal radius of 40 and a vertical one of 20, as the checks below
  // show by dividing by them; path[0] lies at 100 - 40 = 60 and path[30] at 100 + 40 = 140. A
  // point hidden behind the object comes back as kUnsetPoint.
  HoverOrbit orbit{{90, 90, 110, 110}, {100, 100}, HidingSide::Right};
  std::vector<Point> path = HoverPath(orbit, 40, 20, 0);
  ASSERT_EQ(path.size(), 60u);
  EXPECT_EQ(path[0], (Point{60, 100})) << "the left end of the horizontal axis";
  // Each step turns (H, T) = (1, 0) on by T += H / 10, then H -= T / 10; every point is then turned
  // about the centre through its polar angle, as the geometry helpers turn points.
  EXPECT_EQ(path[1], RotatePoint(false, {100, 100}, {100 - 39, 100 - 2}, 0)) << "H 0.99, T 0.1";
  EXPECT_EQ(path[2], RotatePoint(false, {100, 100}, {100 - 38, 100 - 3}, 0)) << "H 0.9701, T 0.199";
  EXPECT_LT(path[14].Y, 100) << "over the top";
  EXPECT_GT(path[20].X, 100);
  EXPECT_EQ(path[30], (Point{140, 100})) << "the right end";
  EXPECT_GT(path[45].Y, 100) << "back over the bottom";
  // The stepping only keeps each point near the ellipse: after one step H² + T² is 0.99² + 0.1² =
  // 0.9901. So every point is checked with a tolerance of 0.25.
  for (Point p : path) {
    const double x = (p.X - 100) / 40.0, y = (p.Y - 100) / 20.0;
    EXPECT_NEAR(x * x + y * y, 1.0, 0.25) << "near the ellipse: " << p.X << ", " << p.Y;
  }
  // Turned by 90 degrees the left end comes to the top (y grows downwards); the object area, 20
  // pixels either way of the centre, hides nothing of an ellipse outside it.
  path = HoverPath(orbit, 40, 20, 90);
  EXPECT_EQ(path[0], (Point{100, 60}));
  EXPECT_EQ(std::count(path.begin(), path.end(), kUnsetPoint), 0);
  // An ellipse through the object: the points inside it right of the centre are hidden.
  orbit.area = {50, 80, 150, 120};
  path = HoverPath(orbit, 40, 20, 0);
  EXPECT_EQ(path[30], kUnsetPoint);
  EXPECT_EQ(path[0], (Point{60, 100})) << "left of the centre it passes in front";
  // Hidden below, a point on the horizontal axis counts as below, while a point over the top, such
  // as path[14], is still drawn.
  orbit.hiding = HidingSide::Below;
  path = HoverPath(orbit, 40, 20, 0);
  EXPECT_EQ(path[30], kUnsetPoint) << "on the axis counts as below";
  EXPECT_NE(path[14], kUnsetPoint);
  // A horizontal radius of 1 gives no path at all.
  EXPECT_TRUE(HoverPath(orbit, 1, 20, 0).empty());
}

TEST(HoverAnimation, StartsOnlyWithElementsAndAZoomOfATenth) {
  const HoverOrbit orbit{{90, 90, 110, 110}, {100, 100}, HidingSide::Right};
  // A fixed seed makes the random choices repeat from run to run.
  RandomSource random(7);
  HoverAnimation animation;
  // Start refuses when there are no elements, and at zoom 0.09, where ten times the zoom is below
  // one; asked for 12, it makes only ten.
  EXPECT_FALSE(animation.Start(orbit, 0, 1.0f, random));
  EXPECT_FALSE(animation.Start(orbit, 3, 0.09f, random)) << "10 × 0.09 gives no room";
  EXPECT_FALSE(animation.Running());
  ASSERT_TRUE(animation.Start(orbit, 12, 1.0f, random));
  EXPECT_EQ(animation.elements().size(), 10u) << "at most ten";
  // The area holds every point with room for the dots (4 pixels at 100 %).
  Rect bounds = animation.Area();
  for (const auto& element : animation.elements()) {
    for (Point p : element.path) {
      if (p == kUnsetPoint) continue;
      EXPECT_TRUE(RectContains(InflateRect(bounds, -4, -4), p));
    }
  }
}

TEST(HoverAnimation, TrailsOfEightDotsGrowDarkerAndTurnBothWays) {
  // The area is a single pixel at the origin, well away from the centre (100, 100), so the orbit
  // about that centre is not hidden behind it.
  const HoverOrbit orbit{{0, 0, 1, 1}, {100, 100}, HidingSide::Right};
  RandomSource random(3);
  HoverAnimation animation;
  ASSERT_TRUE(animation.Start(orbit, 2, 2.0f, random));
  RecordingSurface surface;
  animation.Draw(surface, {0, 0});
  // Nothing is drawn until the first Tick sets a position.
  EXPECT_TRUE(surface.calls.empty()) << "nothing before the first tick";
  animation.Tick();
  EXPECT_EQ(animation.elements()[0].position, 0);
  // The offset {30, 40} is added to every dot. The 16 calls are 2 elements with 8 dots each, and
  // each element's dots run from oldest to newest.
  animation.Draw(surface, {30, 40});
  ASSERT_EQ(surface.calls.size(), 16u);
  const SurfaceCall& first = surface.calls[0];
  // At position 0 the dot seven behind wraps round the 60 points: 0 - 7 + 60 = 53.
  const Point oldest = animation.elements()[0].path[53];  // 7 behind point 0
  EXPECT_EQ(first.op, SurfaceOp::Ellipse);
  EXPECT_EQ(first.rect, (Rect{oldest.X + 30 - 4, oldest.Y + 40 - 4, oldest.X + 30 + 4, oldest.Y + 40 + 4}))
      << "a dot 4 × zoom wide";
  EXPECT_EQ(first.brush.colours[0], Rgb(255, 192, 192));
  // Each newer dot is 8 darker than the one before it, so the eighth dot is 7 × 8 = 56 darker than
  // the first.
  EXPECT_EQ(surface.calls[7].brush.colours[0], Rgb(255 - 56, 192 - 56, 192 - 56)) << "the newest, 7 × 8 darker";
  EXPECT_EQ(surface.calls[8].brush.colours[0], Rgb(247, 192, 255)) << "the second element's colour";
  // On the next tick element 0 moves forward to 1 and element 1 moves back from 0 to 59, so the
  // two elements turn opposite ways.
  animation.Tick();
  EXPECT_EQ(animation.elements()[0].position, 1);
  EXPECT_EQ(animation.elements()[1].position, 59);
}

TEST_F(HoverTest, RestingOnAnUnselectedObjectStartsTheAnimationUntilThePointerLeavesIt) {
  // With PlayAnime 3 the controller starts three elements, and with SpeedAnime 2 the timer period
  // comes out as 25.
  system.PlayAnime = 3;
  system.SpeedAnime = 2;
  const Point onB = Centre(State(b).ObjectRect);
  Hover(onB);
  EXPECT_EQ(host.guide, "クリックすると『BBBB』を選択できます");
  EXPECT_EQ(host.timerPeriod, 25);
  ASSERT_TRUE(controller.hoverAnimation().Running());
  EXPECT_EQ(controller.hoverAnimation().elements().size(), 3u);
  const Rect area = controller.hoverAnimation().Area();
  // A timer frame asks the host to redraw only the animation's area, not the whole view.
  controller.OnTimer(ViewTimer::HoverAnimation);
  EXPECT_EQ(host.feedbackAreas.back(), area) << "a frame draws only the animation's area again";
  // A one-pixel move over the same object leaves the animation running. Leaving for the empty
  // canvas stops it, sets the timer period to 0, redraws the same area once more and clears the
  // guide.
  Hover({onB.X + 1, onB.Y});
  EXPECT_TRUE(controller.hoverAnimation().Running()) << "still on the same object";
  Hover({600, 450});
  EXPECT_FALSE(controller.hoverAnimation().Running());
  EXPECT_EQ(host.timerPeriod, 0);
  EXPECT_EQ(host.feedbackAreas.back(), area) << "the last dots are wiped";
  EXPECT_EQ(host.guide, "") << "nothing to say over the empty canvas";

  Hover(onB);
  // A press ends the animation. After the release B is selected, so hovering over it again does
  // not start one, and the guide offers a move.
  controller.OnLeftDown(Client(onB), kLeftButton);
  EXPECT_FALSE(controller.hoverAnimation().Running()) << "a press ends it";
  controller.OnLeftUp(Client(onB), 0);
  Hover({onB.X + 1, onB.Y});
  EXPECT_FALSE(controller.hoverAnimation().Running()) << "a selected object is not circled";
  EXPECT_EQ(host.guide, "『BBBB』を移動できます");
}

TEST_F(HoverTest, AnotherChartForgetsTheGuideOfTheObjectUnderThePointer) {
  const Point onB = Centre(State(b).ObjectRect);
  Hover(onB);
  ASSERT_EQ(host.guide, "クリックすると『BBBB』を選択できます");
  // LeaveChart clears the guide and forgets the object it was for, so the same object under the
  // pointer sets the same text again.
  controller.LeaveChart();
  EXPECT_EQ(host.guide, "");
  Hover(onB);
  EXPECT_EQ(host.guide, "クリックすると『BBBB』を選択できます") << "told again, though the text is the same";
  // With guides off, LeaveChart leaves whatever the host's status text holds.
  system.DspGuide = 0;
  host.guide = "a notice of the frame";
  controller.LeaveChart();
  EXPECT_EQ(host.guide, "a notice of the frame") << "without guides the status bar is not the view's";
}

TEST_F(HoverTest, NoAnimationWhenSwitchedOffOrTooSmall) {
  // With PlayAnime 0 nothing starts. At zoom 0.09 Start refuses. The hover over the empty canvas
  // first makes the next hover a fresh arrival on B.
  system.PlayAnime = 0;
  Hover(Centre(State(b).ObjectRect));
  EXPECT_FALSE(controller.hoverAnimation().Running());
  system.PlayAnime = 3;
  SetZoom(0.09f);
  Hover({600, 450});
  Hover(Centre(State(b).ObjectRect));
  EXPECT_FALSE(controller.hoverAnimation().Running());
}

TEST_F(HoverTest, CursorsOverNothingAndTheEmptyDocumentsGuide) {
  diagram->header.Headline[BoxChart].Show = 1;
  Show();
  // The headline shows a hand, the pixel just inside the view's right edge a west-east sizing
  // cursor with a tooltip of the width and its limits, and the pixel just below the bottom edge a
  // north-south sizing cursor.
  Hover(Centre(controller.state().headlineRect));
  EXPECT_EQ(host.cursor, ViewCursor::Hand);
  const Rect view = ViewRect(diagram->header);
  Hover({view.right - 1, 300});
  EXPECT_EQ(host.cursor, ViewCursor::SizeWE);
  EXPECT_EQ(host.tooltip, "Width=" + std::to_string(diagram->header.ViewWidth[BoxChart]) +
                              "\nmin:500  max:5000\n余白のみ変更");
  Hover({300, view.bottom + 1});
  EXPECT_EQ(host.cursor, ViewCursor::SizeNS);
  // After the document is reset to a new one, the empty canvas shows the empty document's guide.
  ResetToNewDocument(*diagram, random, 7);
  Hover({300, 300});
  EXPECT_EQ(host.guide, kEmptyDocumentGuide);
}

}  // namespace
}  // namespace ravelo::testing
