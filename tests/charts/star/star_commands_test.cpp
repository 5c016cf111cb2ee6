/*
 * Exercises the Star chart commands. ResetStarChart asks a yes/no question and, in a chart where
 * it applies and on Yes, takes a snapshot and lays the nodes out again. PlaceOnRing puts a chosen
 * set of nodes on a spiral around the current object. StarChartRules::ViewResized scales node
 * positions to a new view size. Each command gets a callback that takes its snapshot in the
 * fixture's UndoHistory, so CanUndo shows whether a command took one and Undo brings back the
 * positions from before it. Messages are recorded instead of shown, and their answer can be set in
 * advance.
 */
#include "charts/star/star_commands.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "charts/star/star_rules.h"
#include "model/undo_history.h"
#include "tests/charts/star/star_fixture.h"
#include "tests/support/recording_messages.h"
#include "tests/support/scratch_folder.h"

namespace ravelo {
namespace {

// The members are initialised in the order they are declared. That puts scratch and codec ahead of
// history, which is built from scratch.path() and the codec.
class StarCommandTest : public testing::StarTest {
 protected:
  testing::ScratchFolder scratch;
  OpaquePictureCodec codec;
  UndoHistory history{scratch.path() + "/work", codec};
  // Every command in these tests gets this same callback, so all of their snapshots land in the
  // one history that the checks read.
  const std::function<void()> snapshot = [this] { history.TakeSnapshot(*diagram); };
  testing::RecordingMessages messages;
  std::function<void()> Snapshot() {
    return [this] { history.TakeSnapshot(*diagram); };
  }
};

// Undo bringing back (10, 10) and (20, 20) shows the snapshot was taken before the layout moved
// the nodes, not after.
TEST_F(StarCommandTest, ResetAsksThenTakesASnapshotAndLaysOut) {
  const int a = Node(1, {10, 10}, "A");
  const int b = Node(2, {20, 20}, "B", {1});
  auto context = Context();
  ASSERT_TRUE(ResetStarChart(context, messages, snapshot, 1));
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(
      messages.shown[0].text,
      "ノード位置が最初の状態に戻りますがよろしいですか\n※ 直後であれば、アンドゥボタンで戻すことができます");
  EXPECT_EQ(messages.shown[0].icon, MessageIcon::Question);
  EXPECT_EQ(messages.shown[0].buttons, MessageButtons::YesNo);
  EXPECT_EQ(StarPos(a), (Point{500, 400}));
  EXPECT_EQ(StarPos(b), (Point{500, 200}));
  ASSERT_TRUE(history.Undo(*diagram));
  EXPECT_EQ(StarPos(a), (Point{10, 10}));
  EXPECT_EQ(StarPos(b), (Point{20, 20}));
}

// A No answer returns false before anything is done: no position changes and no snapshot is taken.
TEST_F(StarCommandTest, ResetDeclinedChangesNothingAndTakesNoSnapshot) {
  const int a = Node(1, {10, 10}, "A");
  Node(2, {20, 20}, "B", {1});
  messages.answer = MessageAnswer::No;
  auto context = Context();
  EXPECT_FALSE(ResetStarChart(context, messages, snapshot, 1));
  EXPECT_EQ(StarPos(a), (Point{10, 10}));
  EXPECT_FALSE(history.CanUndo());
}

// In the Box chart the command returns false without even asking, so no message is recorded.
TEST_F(StarCommandTest, ResetDoesNothingInTheBoxChart) {
  const int a = Node(1, {10, 10}, "A");
  Node(2, {20, 20}, "B", {1});
  diagram->header.CurrentChart = BoxChart;
  auto context = Context();
  EXPECT_FALSE(ResetStarChart(context, messages, snapshot, 1));
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_EQ(StarPos(a), (Point{10, 10}));
  EXPECT_FALSE(history.CanUndo());
}

// Around C at (300, 300) in a document whose rings hold 25 nodes from a radius of 100.
class RingTest : public StarCommandTest {
 protected:
  // Builds the chain G → P → C, with C's children K1 and K2 and K1's child GK. O is joined to C
  // only by a link arc, which becomes object 7. C is the current object. All nodes but C start at
  // (0, 0), so any node left unplaced still reads (0, 0).
  void SetUp() override {
    StarCommandTest::SetUp();
    diagram->header.StarFirstRing = 25;
    diagram->header.StarMinRadius = 100;
    grandparent = Node(1, {0, 0}, "G");
    parent = Node(2, {0, 0}, "P", {1});
    centre = Node(3, {300, 300}, "C", {2});
    child1 = Node(4, {0, 0}, "K1", {3});
    child2 = Node(5, {0, 0}, "K2", {3});
    grandchild = Node(6, {0, 0}, "GK", {4});
    other = Node(7, {0, 0}, "O");
    testing::AddArc(*diagram, 3, 7);
    diagram->header.CurrentObject = centre;
  }
  int grandparent, parent, centre, child1, child2, grandchild, other;
};

// Only P, K1 and K2 move. They land 120 degrees apart around C (at 30, 150 and 270 degrees, with y
// growing downward), at radii of about 120, 141 and 163. G, GK and C keep their positions.
TEST_F(RingTest, DirectNeighboursGoOnASpiralFromTheMinimumRadius) {
  ASSERT_TRUE(PlaceOnRing(*diagram, RingNodes::Neighbours, snapshot));
  // Three nodes, one turn of three slots: the radius grows by 100 / 6 + 5 with each node.
  EXPECT_EQ(StarPos(parent), (Point{404, 360}));
  EXPECT_EQ(StarPos(child1), (Point{178, 371}));
  EXPECT_EQ(StarPos(child2), (Point{300, 137}));
  EXPECT_EQ(StarPos(grandparent), (Point{0, 0}));
  EXPECT_EQ(StarPos(grandchild), (Point{0, 0}));
  EXPECT_EQ(StarPos(centre), (Point{300, 300}));
  EXPECT_TRUE(history.CanUndo());
}

// K1, K2 and GK take, in table order, the same three slots that P, K1 and K2 took in the
// Neighbours case.
TEST_F(RingTest, DescendantsAndSelectedNodesAreTakenInTableOrder) {
  ASSERT_TRUE(PlaceOnRing(*diagram, RingNodes::Descendants, snapshot));
  EXPECT_EQ(StarPos(child1), (Point{404, 360}));
  EXPECT_EQ(StarPos(child2), (Point{178, 371}));
  EXPECT_EQ(StarPos(grandchild), (Point{300, 137}));
  EXPECT_EQ(StarPos(parent), (Point{0, 0}));

  // The main selection is selected too, but stays the middle of its own ring.
  for (int i : {centre, grandparent, other, 7}) State(i).Selected = 1;
  // C stays where it is, object 7 is skipped, and the two remaining nodes share one turn: G at
  // radius 130 straight below C and O at radius 160 straight above.
  ASSERT_TRUE(PlaceOnRing(*diagram, RingNodes::Selected, snapshot));
  EXPECT_EQ(StarPos(centre), (Point{300, 300}));
  EXPECT_EQ(StarPos(grandparent), (Point{300, 430}));
  EXPECT_EQ(StarPos(other), (Point{300, 140}));
  EXPECT_EQ(Object(7).Pos[StarChart], (Point{0, 0})) << "a selected link arc is not a node";
}

// Setting ObjectCount to 0 drops the fixture's objects, so C and its twelve children are the only
// nodes. With a first ring of 10, the tenth child lands straight above C at radius 200, and the
// last two go past the first turn.
TEST_F(RingTest, ManyNodesMakeFurtherTurnsOfATenthMoreSlots) {
  diagram->header.StarFirstRing = 10;
  diagram->header.ObjectCount = 0;
  centre = Node(1, {300, 300}, "C");
  std::vector<int> children;
  for (int s = 2; s <= 13; ++s) children.push_back(Node(s, {0, 0}, "K", {1}));
  diagram->header.CurrentObject = centre;
  ASSERT_TRUE(PlaceOnRing(*diagram, RingNodes::Neighbours, snapshot));
  const std::vector<Point> expected{{364, 212}, {414, 263}, {423, 340}, {382, 413}, {300, 450}, {206, 429},
                                    {139, 352}, {129, 245}, {189, 147}, {300, 100}, {412, 125}, {498, 210}};
  for (std::size_t k = 0; k < children.size(); ++k) EXPECT_EQ(StarPos(children[k]), expected[k]) << k;
}

// Three refusals: no current object, a current node with no descendants, and a current object that
// is a link arc. None of them takes a snapshot or moves a node.
TEST_F(RingTest, WithoutAMainSelectionOrNodesToMoveNothingHappens) {
  diagram->header.CurrentObject = -1;
  EXPECT_FALSE(PlaceOnRing(*diagram, RingNodes::Neighbours, snapshot));
  diagram->header.CurrentObject = grandchild;
  EXPECT_FALSE(PlaceOnRing(*diagram, RingNodes::Descendants, snapshot));
  diagram->header.CurrentObject = 7;  // the link arc from C
  EXPECT_FALSE(PlaceOnRing(*diagram, RingNodes::Neighbours, snapshot));
  EXPECT_FALSE(history.CanUndo());
  EXPECT_EQ(StarPos(child1), (Point{0, 0}));
}

TEST_F(StarCommandTest, ViewSizeScalesPlacedNodesPerAxis) {
  const int a = Node(1, {300, 200}, "A");
  const int b = Node(2, {999, 1}, "B");
  const int unplaced = Node(3, kUnsetPoint, "U");
  testing::AddArc(*diagram, 1, 2);
  Object(3).Pos[StarChart] = {50, 50};
  const StarChartRules rules;
  diagram->header.ViewWidth[StarChart] = 1500;
  diagram->header.ViewHeight[StarChart] = 600;
  rules.ViewResized(*diagram, StarChart, {1000, 800}, 0);
  EXPECT_EQ(StarPos(a), (Point{300, 200})) << "without automatic adjustment nothing moves";
  rules.ViewResized(*diagram, StarChart, {1000, 800}, 1);
  EXPECT_EQ(StarPos(a), (Point{450, 150}));
  EXPECT_EQ(StarPos(b), (Point{1498, 0}));
  EXPECT_EQ(StarPos(unplaced), kUnsetPoint);
  EXPECT_EQ(Object(3).Pos[StarChart], (Point{50, 50})) << "link arcs keep theirs";
  rules.ViewResized(*diagram, StarChart, {0, 800}, 1);
  EXPECT_EQ(StarPos(a), (Point{450, 150}));
}

}  // namespace
}  // namespace ravelo
