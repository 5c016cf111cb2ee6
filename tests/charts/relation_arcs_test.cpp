// The relation arcs: their point lists, the triangle, and what the Flow chart draws for each kind.
#include "charts/relation_arcs.h"

#include <gtest/gtest.h>

#include <vector>

#include "charts/flow/flow_chart.h"
#include "tests/charts/flow/flow_fixture.h"

namespace ravelo::testing {
namespace {

using Points = std::vector<Point>;

// Every case runs from P (0, 0) to Q (100, 100), so a bend percentage reads directly as a
// coordinate: bend 25 turns at x = 25. One-bend and two-bend kinds give 7 points and three-bend
// kinds give 10, the 1 + 3n counts a PolyBezier takes. Midpoints are truncated, so (0 + 25) / 2
// gives 12 and (25 + 100) / 2 gives 62.
TEST(RelationArcPoints, EachKindBendsWhereTheTablesSay) {
  const Point p{0, 0}, q{100, 100};
  struct Case {
    const char* name;
    int kind;
    int bend;
    bool vertical;
    Points points;
  } cases[] = {
      // A right angle at T = (Qx, Py) when the bend lies at the far end.
      {"one bend at 100",
       1,
       100,
       true,
       {{0, 0}, {50, 0}, {100, 0}, {100, 0}, {100, 0}, {100, 50}, {100, 100}}},
      // Straight from P to Q when it lies at the near end.
      {"one bend at 0", 1, 0, true, {{0, 0}, {0, 0}, {0, 0}, {50, 50}, {100, 100}, {100, 100}, {100, 100}}},
      {"one bend sideways",
       2,
       50,
       false,
       {{0, 0}, {0, 25}, {0, 50}, {25, 75}, {50, 100}, {75, 100}, {100, 100}}},
      {"two bends", 3, 50, true, {{0, 0}, {0, 25}, {0, 50}, {50, 50}, {100, 50}, {100, 75}, {100, 100}}},
      {"two bends sideways",
       4,
       25,
       false,
       {{0, 0}, {12, 0}, {25, 0}, {25, 25}, {25, 100}, {62, 100}, {100, 100}}},
      {"three bends",
       5,
       50,
       true,
       {{0, 0}, {12, 0}, {25, 0}, {25, 25}, {25, 50}, {50, 75}, {75, 75}, {100, 75}, {100, 87}, {100, 100}}},
      {"three bends sideways",
       6,
       50,
       false,
       {{0, 0}, {0, 12}, {0, 25}, {25, 25}, {50, 25}, {75, 50}, {75, 75}, {75, 100}, {87, 100}, {100, 100}}},
  };
  // Whole lists are compared, including points repeated where a segment has no length; "one bend
  // at 100" holds (100, 0) three times.
  for (const Case& c : cases) {
    EXPECT_EQ(RelationArcPoints(c.kind, p, q, c.bend, c.vertical), c.points) << c.name;
  }
}

// A lies on the x axis and B on the y axis, both 100 from the centre O at the origin, so each list
// must start at A and end at B.
TEST(RelationArcPointsTowardCentre, BendTowardTheCentreOfTheActionChartsRings) {
  const Point a{100, 0}, b{0, 100}, o{0, 0};
  // Kinds 1 and 2: the bend runs through the foot of the middle of A-B on the line O-A.
  EXPECT_EQ(RelationArcPointsTowardCentre(1, a, b, o, 50),
            (Points{{100, 0}, {87, 0}, {75, 0}, {50, 25}, {25, 50}, {12, 75}, {0, 100}}));
  // Kinds 3 and 4: across to the line O-A, along it to the bend point and over to B's level.
  EXPECT_EQ(RelationArcPointsTowardCentre(4, a, b, o, 50),
            (Points{{100, 0}, {75, 0}, {50, 0}, {50, 50}, {50, 100}, {25, 100}, {0, 100}}));
  // For kind 5 only the count and the two ends are checked, not the bend points between them.
  const Points s = RelationArcPointsTowardCentre(5, a, b, o, 50);
  ASSERT_EQ(s.size(), 10u);
  EXPECT_EQ(s.front(), a);
  EXPECT_EQ(s.back(), b);
}

TEST(RelationTriangle, HasItsBaseAcrossTheLineAtTheParentAndItsTipAtTheChild) {
  using Corners = std::array<Point, 3>;
  // The base is 10 wide, so it reaches 5 to each side of the parent end, across the line. For a
  // vertical line that gives (95, 59) and (105, 59), and the child end (100, 141) is the tip. The
  // corners come in the order base, tip, base.
  EXPECT_EQ(RelationTriangle({100, 59}, {100, 141}, 10), (Corners{{{95, 59}, {100, 141}, {105, 59}}}));
  // The line (0, 0) → (30, 40) is 50 long with direction (0.6, 0.8). Half the base (5) along the
  // perpendicular is (4, −3), so the base corners are (−4, 3) and (4, −3).
  EXPECT_EQ(RelationTriangle({0, 0}, {30, 40}, 10), (Corners{{{-4, 3}, {30, 40}, {4, -3}}}));
  // When the parent and child ends coincide, no direction exists and all three corners collapse
  // onto that point.
  EXPECT_EQ(RelationTriangle({7, 7}, {7, 7}, 10), (Corners{{{7, 7}, {7, 7}, {7, 7}}}))
      << "no direction, no base";
}

// A parent and its child in the Flow chart, drawn on the recording surface; only the figures of
// the relation arc are looked at (the nodes draw rectangles and texts).
class FlowRelationTest : public FlowTest {
 protected:
  // The fill colour Rgb(1, 2, 3) and the frame colour Rgb(4, 5, 6) differ, so a test can tell from
  // a recorded call whether its colour came from the brush or the pen. Width 1 and frame style 0
  // are the defaults the tests change.
  void SetUp() override {
    FlowTest::SetUp();
    diagram->header.ShowChildMark[FlowChart] = 0;
    parent = Node(1, {100, 50}, "AB");
    child = Node(2, {200, 150}, "AB", {1});
    style().FillColor = Rgb(1, 2, 3);
    style().FrameColor = Rgb(4, 5, 6);
    style().Width = 1;
    style().FrameStyle = 0;
  }
  RelationArcStyle& style() { return diagram->header.Relation[FlowChart]; }
  // Keeps only polygon, polyline and polybezier calls, in drawing order. The recorded calls pile
  // up across calls to Figures, so a test that calls it twice must clear surface.calls in between.
  std::vector<SurfaceCall> Figures() {
    RenderContext context = Context();
    FlowDraw(context);
    std::vector<SurfaceCall> figures;
    for (const SurfaceCall& call : surface.calls) {
      if (call.op == SurfaceOp::Polygon || call.op == SurfaceOp::Polyline || call.op == SurfaceOp::PolyBezier)
        figures.push_back(call);
    }
    return figures;
  }
  int parent = 0, child = 0;
};

// With bend 100 the right angle falls at (Qx, Py) = (200, 59). The midpoints are (100 + 200) / 2 =
// 150 and (59 + 141) / 2 = 100. This is the first RelationArcPoints case, shifted and stretched.
TEST_F(FlowRelationTest, AnAngledArcLeavesThroughTheBottomAndEntersThroughTheTop) {
  // Parent (87, 41, 113, 59), child (187, 141, 213, 159): P = (100, 59), Q = (200, 141).
  style().Type = 1;
  style().BendPercent = 100;
  style().Connect = 1;
  const std::vector<SurfaceCall> figures = Figures();
  ASSERT_EQ(figures.size(), 1u);
  EXPECT_EQ(figures[0].op, SurfaceOp::Polyline);
  EXPECT_EQ(figures[0].points,
            (Points{{100, 59}, {150, 59}, {200, 59}, {200, 59}, {200, 59}, {200, 100}, {200, 141}}));
  EXPECT_EQ(figures[0].pen.colour, Rgb(4, 5, 6));
}

// Connect 0 joins the right middle of the parent (113, 50) to the left middle of the child (187,
// 150). Bend 50 turns at x = 150, and the truncated midpoints are 131 (from 131.5) and 168 (from
// 168.5).
TEST_F(FlowRelationTest, ConnectedSidewaysTheArcLeavesAndEntersThroughTheSides) {
  style().Type = 3;
  style().BendPercent = 50;
  style().Connect = 0;
  const std::vector<SurfaceCall> figures = Figures();
  ASSERT_EQ(figures.size(), 1u);
  EXPECT_EQ(figures[0].points,
            (Points{{113, 50}, {131, 50}, {150, 50}, {150, 100}, {150, 150}, {168, 150}, {187, 150}}));
}

// With the parent now below, the list still starts at the upper node's bottom (the child, at (200,
// 59)) and ends at the lower node's top (the parent, at (100, 141)).
TEST_F(FlowRelationTest, TheUpperEndComesFirstWhateverEndIsTheParent) {
  Object(parent).Pos[FlowChart] = {100, 150};
  Object(child).Pos[FlowChart] = {200, 50};
  style().Type = 1;
  style().BendPercent = 100;
  const std::vector<SurfaceCall> figures = Figures();
  ASSERT_EQ(figures.size(), 1u);
  EXPECT_EQ(figures[0].points.front(), (Point{200, 59}));
  EXPECT_EQ(figures[0].points.back(), (Point{100, 141}));
}

TEST_F(FlowRelationTest, CurvedKindsAreOnePolyBezier) {
  style().Type = 6;
  const std::vector<SurfaceCall> figures = Figures();
  ASSERT_EQ(figures.size(), 1u);
  EXPECT_EQ(figures[0].op, SurfaceOp::PolyBezier);
  EXPECT_EQ(figures[0].points.size(), 10u);
}

// The child sits straight below the parent, so P = (100, 59) and Q = (100, 141), and width 10
// gives the same corners as the first RelationTriangle case. The fill is drawn with the null pen.
// The outline is then drawn as a closed polyline of four points that starts at the last corner,
// with a pen 1 wide even though the style width is 10.
TEST_F(FlowRelationTest, TheTriangleIsFilledThenOutlined) {
  Object(child).Pos[FlowChart] = {100, 150};
  style().Type = 0;
  style().Width = 10;
  const std::vector<SurfaceCall> figures = Figures();
  ASSERT_EQ(figures.size(), 2u);
  EXPECT_EQ(figures[0].op, SurfaceOp::Polygon);
  EXPECT_EQ(figures[0].points, (Points{{95, 59}, {100, 141}, {105, 59}}));
  EXPECT_EQ(figures[0].brush, Brush::Solid(Rgb(1, 2, 3)));
  EXPECT_EQ(figures[0].pen, kNullPen);
  EXPECT_EQ(figures[1].op, SurfaceOp::Polyline);
  EXPECT_EQ(figures[1].points, (Points{{105, 59}, {95, 59}, {100, 141}, {105, 59}}));
  EXPECT_EQ(figures[1].pen.width, 1);
}

// The figures are checked three times, clearing the recorded calls between runs. Width 0 draws no
// triangle, and an angled kind with no frame colour draws no line. The triangle with no frame
// colour still draws its fill polygon, but no outline.
TEST_F(FlowRelationTest, NothingIsDrawnWithoutWidthOrLineColour) {
  style().Type = 0;
  style().Width = 0;
  EXPECT_TRUE(Figures().empty()) << "width 0";
  surface.calls.clear();
  style().Type = 2;
  style().Width = 3;
  style().FrameColor = kNoColour;
  EXPECT_TRUE(Figures().empty()) << "no line colour";
  surface.calls.clear();
  style().Type = 0;
  EXPECT_EQ(Figures().size(), 1u) << "the triangle's fill without its outline";
}

}  // namespace
}  // namespace ravelo::testing
