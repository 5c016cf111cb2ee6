// Where the import puts what it made in the Box chart: the end nodes spread inside their boxes
// without overlap, the top-level boxes in rows across the view, the file's name as headline, and
// the view fitted to the content, which brings the nodes without a place into it.
#include "exchange/arrange_import.h"

#include <gtest/gtest.h>

#include "charts/box/box_chart.h"
#include "tests/support/chart_fixture.h"

namespace ravelo {
namespace {

class FixedClock final : public Clock {
 public:
  int64_t Now() const override { return 1700000000; }
};

class ArrangeImportTest : public testing::ChartTest {
 protected:
  // Three boxes of four end nodes each, none placed yet.
  void SetUp() override {
    ChartTest::SetUp();
    for (int box = 0; box < 3; ++box) {
      const int32_t parent = serial++;
      boxes.push_back(Node(parent, kUnsetPoint, "box" + std::to_string(box)));
      for (int child = 0; child < 4; ++child) Node(serial++, kUnsetPoint, "member", {parent});
    }
  }

  // True when the view grew to fit.
  bool Arrange(int viewWidth) {
    diagram->header.ViewWidth[BoxChart] = viewWidth;
    RenderContext context = Context();
    const bool grown = ArrangeImportedBoxes(context, "team", clock);
    DrawBoxChart(context);  // lays every box out around its end nodes where they now are
    return grown;
  }
  Rect Body(int index) { return State(index).BodyRect; }

  FixedClock clock;
  int32_t serial = 1;
  std::vector<int> boxes;
};

TEST_F(ArrangeImportTest, BoxesStandInRowsAndWrapWhenTheViewIsFull) {
  EXPECT_FALSE(Arrange(5000)) << "the rows lie inside the view";
  const Rect a = Body(boxes[0]), b = Body(boxes[1]), c = Body(boxes[2]);
  EXPECT_EQ(a.left, 50);
  EXPECT_EQ(b.left, a.right + 100);
  EXPECT_EQ(c.left, b.right + 100);
  EXPECT_EQ(a.top, 100);  // the headline is hidden: the first row starts one gap down
  diagram->header.Headline[BoxChart].Show = 1;
  EXPECT_EQ(b.top, a.top);
  EXPECT_EQ(c.top, a.top);

  // A view one pixel too narrow for the third box sends it to a second row.
  const int width = c.right - 1;
  for (int i = 0; i < diagram->count(); ++i) {
    Object(i).Pos[BoxChart] = kUnsetPoint;
    State(i) = ObjectState{};
  }
  Arrange(width);
  const Rect c2 = Body(boxes[2]);
  EXPECT_EQ(Body(boxes[1]).left, b.left);
  EXPECT_EQ(c2.left, 50);
  EXPECT_EQ(c2.top, std::max(a.bottom, b.bottom) + 100 + view.headlineRect.bottom);
  EXPECT_GT(view.headlineRect.bottom, 0);
}

TEST_F(ArrangeImportTest, EndNodesInsideABoxDoNotOverlap) {
  Arrange(5000);
  for (int i = 0; i < diagram->count(); ++i) {
    for (int j = i + 1; j < diagram->count(); ++j) {
      if (Object(i).IsEndNode == 0 || Object(j).IsEndNode == 0) continue;
      const Rect p = Body(i), q = Body(j);
      EXPECT_FALSE(p.left < q.right && q.left < p.right && p.top < q.bottom && q.top < p.bottom) << i << " " << j;
    }
  }
  for (const HeadlineStyle& headline : diagram->header.Headline) EXPECT_EQ(FieldText(headline.Text), "team");
}

// A node without parent keeps no place of its own: it stays at (-1, -1), sticking out over the
// view's top-left corner, until the fit shifts the whole content into the view with it.
TEST_F(ArrangeImportTest, TheFitBringsANodeWithoutPlaceIntoTheViewWithTheBoxes) {
  const int lone = Node(serial++, kUnsetPoint, "lone");
  EXPECT_FALSE(Arrange(5000)) << "the view is large enough; only the content moves";
  const Rect node = Body(lone);
  EXPECT_EQ(node.left, 0);
  EXPECT_EQ(node.top, 0);
  // Its middle stands at its position; the boxes moved as far as it did from (-1, -1).
  const Point moved = Object(lone).Pos[BoxChart];
  EXPECT_EQ(moved, (Point{node.right / 2, node.bottom / 2}));
  const Point shift{moved.X + 1, moved.Y + 1};
  EXPECT_EQ(Body(boxes[0]).left, 50 + shift.X) << "the boxes moved with it";
  EXPECT_EQ(Body(boxes[0]).top, 100 + shift.Y);
  EXPECT_EQ(diagram->header.ViewWidth[BoxChart], 5000);
}

// Rows that reach past the right edge (a box wider than the view left of it) make the view grow, as
// wide as the content and its margin.
TEST_F(ArrangeImportTest, ContentWiderThanTheViewMakesItGrow) {
  EXPECT_FALSE(Arrange(5000));
  const int wide = Body(boxes[2]).right;
  for (int i = 0; i < diagram->count(); ++i) {
    Object(i).Pos[BoxChart] = kUnsetPoint;
    State(i) = ObjectState{};
  }
  const int narrow = 50 + (Body(boxes[0]).right - Body(boxes[0]).left) / 2;
  EXPECT_TRUE(Arrange(narrow));
  EXPECT_GE(diagram->header.ViewWidth[BoxChart], Body(boxes[0]).right);
  EXPECT_LT(diagram->header.ViewWidth[BoxChart], wide) << "one box to a row";
  for (int box : boxes) EXPECT_EQ(Body(box).left, 50) << "each row keeps its margin";
}

}  // namespace
}  // namespace ravelo
