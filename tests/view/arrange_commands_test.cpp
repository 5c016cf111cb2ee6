// The arranging commands on tables of rectangles: each object's ObjectRect (canvas pixels, as the
// last paint left it) and how far its position in the chart shown moves.
#include "view/arrange_commands.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "charts/chart_modules.h"
#include "tests/support/diagram_builder.h"
#include "tests/support/recording_messages.h"

namespace ravelo {
namespace {

using testing::AddArc;
using testing::AddNode;
using testing::RecordingMessages;

// Every position of every object starts here, so Moves can subtract it to get each object's
// displacement.
constexpr Point kStart{1000, 2000};

// One object of a case: its rectangle, whether it is a link arc or a parent node, and whether it is
// selected.
struct Item {
  // Canvas pixels, written to ObjectRect, which is what the arranging code reads. By default an
  // item is a selected end node.
  Rect rect;
  bool selected = true;
  enum Kind { EndNode, ParentNode, Arc } kind = EndNode;
};

class ArrangeTest : public ::testing::Test {
 protected:
  // Builds the objects in table order; every position starts at kStart.
  void Build(int chart, float zoom, const std::vector<Item>& items, int main) {
    // Every chart gets the same zoom and a 1000 by 800 view area, so the chart shown uses these
    // values whichever one the case picks.
    DocumentHeader& h = d.header;
    h.CurrentChart = chart;
    for (int c = 0; c < kChartCount; ++c) {
      h.Zoom[c] = zoom;
      h.ViewWidth[c] = 1000;
      h.ViewHeight[c] = 800;
    }
    // Only nodes use up a serial; each arc is added between the first two nodes by AddArc.
    int serial = 1;
    // Build appends to the table. Callers clear it with ObjectCount = 0 first, or the indexes and
    // main would point at the previous case's objects.
    for (const Item& item : items) {
      const int i = item.kind == Item::Arc ? AddArc(d, 1, 2) : AddNode(d, serial++);
      if (item.kind == Item::ParentNode) d.object(i).IsEndNode = 0;
      // Pos is set for every chart and ActCurrent as well, so a chart's position reads kStart
      // before the command whichever chart is shown, the Action chart included.
      for (Point& p : d.object(i).Pos) p = kStart;
      d.object(i).ActCurrent = kStart;
      d.state(i).ObjectRect = item.rect;
      d.state(i).Selected = item.selected ? 1 : 0;
    }
    h.CurrentObject = main;
  }

  // How far each object moved in the chart shown.
  std::vector<Point> Moves() {
    std::vector<Point> moves;
    for (int i = 0; i < d.count(); ++i) {
      const int chart = d.header.CurrentChart;
      // Each chart's own rules pick the position read, so one loop measures moves in every chart.
      const Point p = RulesOf(chart).PositionOf(d.object(i), chart);
      moves.push_back({p.X - kStart.X, p.Y - kStart.Y});
    }
    return moves;
  }

  std::unique_ptr<Diagram> diagram = std::make_unique<Diagram>();
  Diagram& d = *diagram;
  int snapshots = 0;
  // Counts the calls; each arrange command that moves something is expected to call it once.
  const std::function<void()> snapshot = [this] { ++snapshots; };
};

struct AlignCase {
  const char* what;
  int chart;
  float zoom;
  Edge edge;
  std::vector<Item> items;
  int main;
  std::vector<Point> moves;
};

// Each case moves every object by the distance between its chosen edge and the main selection's.
// In the first case the main's left is 100, so the object at left 10 moves +90 and the one at 300
// moves −200. In "a deselected main selection", main 1 is an arc and is dropped; the last end node
// (left 20) becomes the main, and object 0 at left 100 moves −80.
const AlignCase kAlignCases[] = {
    {"left edges meet the main selection's",
     BoxChart, 1.0f, Edge::Left,
     {{{100, 50, 160, 70}}, {{10, 0, 50, 20}}, {{300, 10, 320, 40}}}, 0,
     {{0, 0}, {90, 0}, {-200, 0}}},
    {"right edges", BoxChart, 1.0f, Edge::Right,
     {{{10, 0, 50, 20}}, {{100, 50, 160, 70}}}, 1, {{110, 0}, {0, 0}}},
    {"top edges", StarChart, 1.0f, Edge::Top,
     {{{10, 5, 50, 20}}, {{100, 50, 160, 70}}}, 0, {{0, 0}, {0, -45}}},
    {"bottom edges", FlowChart, 1.0f, Edge::Bottom,
     {{{10, 5, 50, 20}}, {{100, 50, 160, 70}}}, 0, {{0, 0}, {0, -50}}},
    // At 200 %: the main's right edge is 101 / 2 + 41 / 2 = 70, the other's 30 / 2 + 21 / 2 = 25; the
    // right edges divided whole would give 71 and 25.
    {"document units truncate the left and the width on their own", BoxChart, 2.0f, Edge::Right,
     {{{101, 0, 142, 20}}, {{30, 0, 51, 20}}}, 0, {{0, 0}, {45, 0}}},
    {"a link arc in the selection is left where it is", BoxChart, 1.0f, Edge::Left,
     {{{100, 0, 150, 20}}, {{0, 0, 40, 20}, true, Item::Arc}, {{20, 40, 60, 60}}}, 0,
     {{0, 0}, {0, 0}, {80, 0}}},
    {"the Box chart moves end nodes, not boxes", BoxChart, 1.0f, Edge::Left,
     {{{100, 0, 150, 20}}, {{0, 0, 400, 300}, true, Item::ParentNode}, {{20, 40, 60, 60}}}, 0,
     {{0, 0}, {0, 0}, {80, 0}}},
    {"the other charts move parent nodes too", StarChart, 1.0f, Edge::Left,
     {{{100, 0, 150, 20}}, {{0, 0, 400, 300}, true, Item::ParentNode}}, 0, {{0, 0}, {100, 0}}},
    {"an unselected object stays", BoxChart, 1.0f, Edge::Left,
     {{{100, 0, 150, 20}}, {{0, 0, 40, 20}, false}, {{20, 40, 60, 60}}}, 0, {{0, 0}, {0, 0}, {80, 0}}},
    {"a deselected main selection gives its place to the last end node", BoxChart, 1.0f, Edge::Left,
     {{{100, 0, 150, 20}}, {{0, 0, 40, 20}, true, Item::Arc}, {{20, 40, 60, 60}}}, 1,
     {{-80, 0}, {0, 0}, {0, 0}}},
    {"the Action chart moves its current positions", ActionChart, 1.0f, Edge::Top,
     {{{10, 5, 50, 20}}, {{100, 50, 160, 70}}}, 1, {{0, 45}, {0, 0}}},
};

TEST_F(ArrangeTest, AlignmentToAnEdge) {
  for (const AlignCase& c : kAlignCases) {
    SCOPED_TRACE(c.what);
    // Clearing the table and the counter keeps each case apart from the one before it.
    d.header.ObjectCount = 0;
    snapshots = 0;
    Build(c.chart, c.zoom, c.items, c.main);
    EXPECT_TRUE(AlignEdges(d, c.edge, snapshot));
    EXPECT_EQ(Moves(), c.moves);
    EXPECT_EQ(snapshots, 1);
  }
}

TEST_F(ArrangeTest, AlignmentDeselectsWhatItDoesNotMove) {
  // The main is index 1, an arc. The arc and the Box chart's parent node cannot move, so the main
  // passes to index 3 (left 20), and object 0 at left 100 moves 20 − 100 = −80.
  Build(BoxChart, 1.0f,
        {{{100, 0, 150, 20}}, {{0, 0, 40, 20}, true, Item::Arc}, {{0, 0, 400, 300}, true, Item::ParentNode},
         {{20, 40, 60, 60}}},
        1);
  EXPECT_TRUE(AlignEdges(d, Edge::Left, snapshot));
  EXPECT_EQ(d.state(1).Selected, 0);
  EXPECT_EQ(d.state(2).Selected, 0);
  EXPECT_EQ(d.header.CurrentObject, 3) << "the last end node still selected";
  EXPECT_EQ(Moves()[0], (Point{-80, 0}));
}

TEST_F(ArrangeTest, AlignmentWithoutAMainSelectionLeftDoesNothing) {
  // Only a link arc and a box selected in the Box chart: no end node remains.
  Build(BoxChart, 1.0f, {{{0, 0, 40, 20}, true, Item::Arc}, {{0, 0, 400, 300}, true, Item::ParentNode}}, 0);
  EXPECT_FALSE(AlignEdges(d, Edge::Left, snapshot));
  EXPECT_EQ(snapshots, 0);
  EXPECT_EQ(d.header.CurrentObject, -1);
  // Nothing to move but the main selection itself: no snapshot either.
  d.header.ObjectCount = 0;
  // The second object is unselected, so only the main would be aligned, and it does not move.
  Build(BoxChart, 1.0f, {{{100, 0, 150, 20}}, {{5, 0, 40, 20}, false}}, 0);
  EXPECT_FALSE(AlignEdges(d, Edge::Left, snapshot));
  EXPECT_EQ(snapshots, 0);
}

TEST_F(ArrangeTest, CountedObjectsFollowTheChart) {
  // The list holds an end node, a parent node, an arc and an unselected end node. The Box chart
  // counts only the first; the Star chart also counts the parent node. The arc and the unselected
  // node count in neither.
  const std::vector<Item> items = {{{0, 0, 1, 1}}, {{0, 0, 1, 1}, true, Item::ParentNode},
                                   {{0, 0, 1, 1}, true, Item::Arc}, {{0, 0, 1, 1}, false}};
  Build(BoxChart, 1.0f, items, 0);
  EXPECT_EQ(CountArrangeable(d), 1);
  d.header.CurrentChart = StarChart;
  EXPECT_EQ(CountArrangeable(d), 2);
}

struct SpacingCase {
  const char* what;
  Axis axis;
  float zoom;
  std::vector<Item> items;
  std::vector<Point> moves;
};

// The first start and the last end stay fixed, and the space left after the sizes is shared
// equally between neighbours. In the first case, (120 − 0 − 60) / 2 = 30, so the middle object
// starts at 0 + 20 + 30 = 50, a move of 40.
const SpacingCase kSpacingCases[] = {
    {"lefts 0, 10 and 100, widths 20: the middle one goes to 50", Axis::Horizontal, 1.0f,
     {{{0, 0, 20, 10}}, {{10, 0, 30, 10}}, {{100, 0, 120, 10}}}, {{0, 0}, {40, 0}, {0, 0}}},
    {"the order is that of the starts, not of the table", Axis::Horizontal, 1.0f,
     {{{100, 0, 120, 10}}, {{0, 0, 20, 10}}, {{10, 0, 30, 10}}}, {{0, 0}, {0, 0}, {40, 0}}},
    // Gap (210 - 0 - 40) / 3 = 56: the first of the two starting at 50 goes to 66, the second to 132.
    {"equal starts keep the table order", Axis::Horizontal, 1.0f,
     {{{0, 0, 10, 10}}, {{50, 0, 60, 10}}, {{50, 0, 60, 10}}, {{200, 0, 210, 10}}},
     {{0, 0}, {16, 0}, {82, 0}, {0, 0}}},
    {"vertical spacing works on tops and heights", Axis::Vertical, 1.0f,
     {{{0, 0, 10, 20}}, {{0, 10, 10, 30}}, {{0, 100, 10, 120}}}, {{0, 0}, {0, 40}, {0, 0}}},
    // At 200 %: the middle one's start moves by 40 pixels, 20 in the document; by 41 pixels, 20 too.
    {"the move is divided by the zoom and truncated", Axis::Horizontal, 2.0f,
     {{{0, 0, 20, 10}}, {{10, 0, 30, 10}}, {{101, 0, 121, 10}}}, {{0, 0}, {20, 0}, {0, 0}}},
    {"a link arc does not count", Axis::Horizontal, 1.0f,
     {{{0, 0, 20, 10}}, {{500, 0, 520, 10}, true, Item::Arc}, {{10, 0, 30, 10}}, {{100, 0, 120, 10}}},
     {{0, 0}, {0, 0}, {40, 0}, {0, 0}}},
};

TEST_F(ArrangeTest, EqualSpacing) {
  RecordingMessages messages;
  for (const SpacingCase& c : kSpacingCases) {
    SCOPED_TRACE(c.what);
    d.header.ObjectCount = 0;
    // The Star chart and main 0 serve every case. The arranging follows starts and sizes, not the
    // main selection.
    Build(StarChart, c.zoom, c.items, 0);
    EXPECT_TRUE(SpaceEqually(d, messages, c.axis, snapshot));
    EXPECT_EQ(Moves(), c.moves);
  }
  // No case shows a message, since each has at least three objects to space.
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(ArrangeTest, EqualSpacingNeedsThreeObjects) {
  RecordingMessages messages;
  // The arc does not count, which leaves only two objects, so nothing moves and no snapshot is
  // taken.
  Build(StarChart, 1.0f, {{{0, 0, 20, 10}}, {{10, 0, 30, 10}}, {{100, 0, 120, 10}, true, Item::Arc}}, 0);
  EXPECT_FALSE(SpaceEqually(d, messages, Axis::Horizontal, snapshot));
  EXPECT_EQ(snapshots, 0);
  EXPECT_EQ(Moves(), (std::vector<Point>{{0, 0}, {0, 0}, {0, 0}}));
}

struct CentreCase {
  const char* what;
  Axis axis;
  float zoom;
  std::vector<Item> items;
  int moveBy;
};

// The objects' common span is centred in the view area and every object moves by the same amount.
// For one object 0..100 in a 1000-wide view, (1000 − 100) / 2 = 450.
const CentreCase kCentreCases[] = {
    // The span 100..400 of a 1000-wide view goes to 350..650.
    {"horizontally in the view's width", Axis::Horizontal, 1.0f,
     {{{100, 0, 200, 10}}, {{300, 50, 400, 60}}}, 250},
    // The span 10..30 of an 800-high view goes to 390..410.
    {"vertically in the view's height", Axis::Vertical, 1.0f, {{{0, 10, 5, 20}}, {{0, 20, 5, 30}}}, 380},
    // At 150 % the view is 1500 pixels wide: (1500 + 150 - 450) / 2 - 150 = 450 pixels, 300 units.
    {"in pixels, moved in document units", Axis::Horizontal, 1.5f,
     {{{150, 0, 300, 10}}, {{350, 0, 450, 10}}}, 300},
    {"one object alone", Axis::Horizontal, 1.0f, {{{0, 0, 100, 10}}}, 450},
};

TEST_F(ArrangeTest, CentringInTheViewArea) {
  for (const CentreCase& c : kCentreCases) {
    SCOPED_TRACE(c.what);
    d.header.ObjectCount = 0;
    snapshots = 0;
    Build(FlowChart, c.zoom, c.items, 0);
    EXPECT_TRUE(CentreInView(d, false, c.axis, snapshot));
    // Only the component along the chosen axis is compared; the other is not checked.
    for (const Point& move : Moves()) EXPECT_EQ(c.axis == Axis::Horizontal ? move.X : move.Y, c.moveBy);
    EXPECT_EQ(snapshots, 1);
  }
}

TEST_F(ArrangeTest, CentringTheHeadlineMovesOnlyItWithoutASnapshot) {
  // With the headline flag set, only the headline moves. Y becomes 400 and X becomes 500, half of
  // the 800-high and 1000-wide view that Build gives. The objects stay where they are, and no
  // snapshot is taken.
  Build(BoxChart, 1.0f, {{{100, 0, 200, 10}}, {{300, 50, 400, 60}}}, 0);
  d.header.Headline[BoxChart].X = 70;
  d.header.Headline[BoxChart].Y = 90;
  EXPECT_TRUE(CentreInView(d, true, Axis::Vertical, snapshot));
  EXPECT_EQ(d.header.Headline[BoxChart].Y, 400);
  EXPECT_TRUE(CentreInView(d, true, Axis::Horizontal, snapshot));
  EXPECT_EQ(d.header.Headline[BoxChart].X, 500);
  EXPECT_EQ(snapshots, 0);
  EXPECT_EQ(Moves(), (std::vector<Point>{{0, 0}, {0, 0}}));
}

}  // namespace
}  // namespace ravelo
