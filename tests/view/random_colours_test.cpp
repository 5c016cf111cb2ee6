// 背景ランダム with a fixed random source: which objects are coloured, in which order the colours are
// drawn, and that a document without objects or targets is left alone.
#include "view/random_colours.h"

#include <gtest/gtest.h>

#include <memory>

#include "tests/support/diagram_builder.h"

namespace ravelo {
namespace {

using testing::AddArc;
using testing::AddNode;

constexpr uint32_t kSeed = 4242;
constexpr Colour kFill = Rgb(1, 2, 3);
constexpr Colour kLine = Rgb(4, 5, 6);

// Node 0 with a fill, node 1 without one (selected), an arc 2, node 3 with a fill (selected).
class RandomColoursTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int32_t serial : {1, 2}) AddNode(d, serial);
    AddArc(d, 1, 2);
    AddNode(d, 3);
    for (int i = 0; i < d.count(); ++i) {
      d.object(i).refMen = kFill;
      d.object(i).refLine = kLine;
    }
    d.object(1).refMen = kNoColour;
    d.state(1).Selected = d.state(3).Selected = 1;
    d.header.CurrentChart = StarChart;
  }

  bool Colour(RandomColourTarget target, bool includeNoFill) {
    return RandomColours(d, target, includeNoFill, random, [this] { ++snapshots; });
  }

  // The colours the same seed draws, fill then line for each node coloured.
  struct Drawn {
    ravelo::Colour fill, line;
  };
  static std::vector<Drawn> Expected(int nodes) {
    RandomSource again(kSeed);
    std::vector<Drawn> drawn;
    for (int k = 0; k < nodes; ++k) {
      const ravelo::Colour fill = RandomPastel(again, 255);
      drawn.push_back({fill, RandomPastel(again, 0)});
    }
    return drawn;
  }

  std::unique_ptr<Diagram> diagram = std::make_unique<Diagram>();
  Diagram& d = *diagram;
  RandomSource random{kSeed};
  int snapshots = 0;
};

TEST_F(RandomColoursTest, AllNodesSkipNodesWithoutFill) {
  ASSERT_TRUE(Colour(RandomColourTarget::AllNodes, false));
  const auto drawn = Expected(2);
  EXPECT_EQ(d.object(0).refMen, drawn[0].fill);
  EXPECT_EQ(d.object(0).refLine, drawn[0].line);
  EXPECT_EQ(d.object(1).refMen, kNoColour) << "no fill stays no fill";
  EXPECT_EQ(d.object(1).refLine, kLine);
  EXPECT_EQ(d.object(2).refMen, kFill) << "link arcs are not coloured";
  EXPECT_EQ(d.object(3).refMen, drawn[1].fill);
  EXPECT_EQ(d.object(3).refLine, drawn[1].line);
  EXPECT_EQ(snapshots, 1);
}

TEST_F(RandomColoursTest, NodesWithoutFillTooWhenAskedFor) {
  ASSERT_TRUE(Colour(RandomColourTarget::AllNodes, true));
  const auto drawn = Expected(3);
  EXPECT_EQ(d.object(1).refMen, drawn[1].fill);
  EXPECT_EQ(d.object(3).refLine, drawn[2].line);
  // Fill colours have a full channel, line colours an empty one.
  for (int i : {0, 1, 3}) {
    const ravelo::Colour fill = d.object(i).refMen, line = d.object(i).refLine;
    EXPECT_TRUE(RedOf(fill) == 255 || GreenOf(fill) == 255 || BlueOf(fill) == 255);
    EXPECT_TRUE(RedOf(line) == 0 || GreenOf(line) == 0 || BlueOf(line) == 0);
  }
}

TEST_F(RandomColoursTest, SelectedNodesOnly) {
  ASSERT_TRUE(Colour(RandomColourTarget::SelectedNodes, false));
  EXPECT_EQ(d.object(0).refMen, kFill);
  EXPECT_EQ(d.object(1).refMen, kNoColour);
  EXPECT_EQ(d.object(3).refMen, Expected(1)[0].fill);
}

TEST_F(RandomColoursTest, TheViewsBackgroundOfTheChartShown) {
  const DocumentHeader before = d.header;
  ASSERT_TRUE(Colour(RandomColourTarget::View, false));
  RandomSource again(kSeed);
  EXPECT_EQ(d.header.ViewBackColor[StarChart], RandomPastel(again, 255));
  EXPECT_EQ(d.header.ViewBackColor[BoxChart], before.ViewBackColor[BoxChart]);
  EXPECT_EQ(d.object(0).refMen, kFill);
}

TEST_F(RandomColoursTest, NothingToColourTakesNoSnapshot) {
  d.state(3).Selected = 0;
  EXPECT_FALSE(Colour(RandomColourTarget::SelectedNodes, false)) << "only a node without fill is selected";
  d.header.ObjectCount = 0;
  EXPECT_FALSE(Colour(RandomColourTarget::View, true)) << "a document without objects";
  EXPECT_EQ(snapshots, 0);
}

}  // namespace
}  // namespace ravelo
