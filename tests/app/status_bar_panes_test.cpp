/*
 * Checks StatusBarPanes, which keeps one text per pane, fills the count panes from a diagram,
 * builds a context menu whose checkable entries show or hide panes, and computes pane widths
 * through a measure function passed in. TenAByte makes every width easy to predict.
 */
#include "app/status_bar_panes.h"

#include <gtest/gtest.h>

#include "tests/support/diagram_builder.h"

namespace ravelo {
namespace {

using testing::AddArc;
using testing::AddNode;

// A text measure of 10 pixels a byte, margins included.
int TenAByte(std::string_view text) { return static_cast<int>(text.size()) * 10; }

// Collects the text of every pane in enum order, so whole status bars can be compared at once.
std::vector<std::string> Texts(const StatusBarPanes& panes) {
  std::vector<std::string> texts;
  for (int pane = 0; pane < kStatusPaneCount; ++pane) texts.push_back(panes.text(static_cast<StatusPane>(pane)));
  return texts;
}

TEST(StatusBarPanes, CountsStartAtZeroAndFollowTheDocument) {
  StatusBarPanes panes;
  EXPECT_EQ(Texts(panes), (std::vector<std::string>{"", "0", "0", "0", "0", "", ""}));

  Diagram d;
  AddNode(d, 1);
  AddNode(d, 2, {1});
  AddNode(d, 3, {1});
  AddNode(d, 4, {3});
  AddArc(d, 2, 4);
  AddArc(d, 4, 2);
  // Objects are indexed in the order they are added, so indexes 1, 2 and 4 are serial 2, serial 3
  // and the first arc. That puts one image in each group, so every count reads 2(1), and Object 6
  // counts four nodes and two arcs. The cursor text set below is kept by ShowCounts.
  d.object(1).Image = 1;
  d.object(2).Image = 1;
  d.object(4).Image = 1;
  panes.SetText(kCursorPane, "120, 45");
  panes.ShowCounts(d);
  EXPECT_EQ(Texts(panes),
            (std::vector<std::string>{"", "Arc 2(1)", "P-Node 2(1)", "E-Node 2(1)", "Object 6", "", "120, 45"}));
  panes.ShowCounts(Diagram{});
  EXPECT_EQ(panes.text(kObjectPane), "Object 0") << "an emptied document counts nothing";
}

// Entries follow pane order with commands 478 and 121 to 125. Each text is the pane's name, a tab
// and its current text, so an unfilled count shows 0.
TEST(StatusBarPanes, TheMenuNamesEachPaneWithWhatItShows) {
  StatusBarPanes panes;
  panes.SetText(kCursorPane, "12, 34");
  panes.SetText(kMessagePane, "a guide");
  const ContextMenu menu = panes.Menu();
  struct Expected {
    int command;
    const char* text;
  };
  const Expected expected[] = {{478, "プログレス"},        {121, "リンクアーク\t0"},
                               {122, "親ノード\t0"},        {123, "末端ノード\t0"},
                               {124, "オブジェクト総数\t0"}, {125, "カーソル\t12, 34"}};
  ASSERT_EQ(menu.entries.size(), std::size(expected)) << "the message area is no pane of the menu";
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    SCOPED_TRACE(expected[i].text);
    EXPECT_EQ(menu.entries[i].command, expected[i].command);
    EXPECT_EQ(menu.entries[i].text, expected[i].text);
    EXPECT_TRUE(menu.entries[i].checkable);
    EXPECT_TRUE(menu.entries[i].checked);
  }
}

// Toggle reports whether the command belongs to a pane. A hidden pane is unchecked in the menu and
// gets width 0, and a second toggle shows it again. Commands that belong to no pane change
// nothing.
TEST(StatusBarPanes, TheMenuHidesAndShowsAPane) {
  StatusBarPanes panes;
  EXPECT_TRUE(panes.Toggle(123));
  EXPECT_FALSE(panes.shown(kEndNodePane));
  EXPECT_FALSE(panes.Menu().entries[3].checked);
  EXPECT_EQ(panes.Widths(TenAByte)[kEndNodePane], 0);
  EXPECT_TRUE(panes.Toggle(123));
  EXPECT_TRUE(panes.shown(kEndNodePane));

  for (const int other : {0, 126, 479, -1}) {
    SCOPED_TRACE(other);
    EXPECT_FALSE(panes.Toggle(other)) << "no pane's entry";
  }
  EXPECT_TRUE(panes.shown(kMessagePane));
}

// With TenAByte each of the six templates is measured, for example a 10-byte cursor template gives
// 100. The message pane gets -1, which stands for the room that is left.
TEST(StatusBarPanes, APaneIsAsWideAsItsTemplateOrItsLongerText) {
  StatusBarPanes panes;
  std::vector<std::string> measured;
  const auto measure = [&measured](std::string_view text) {
    measured.emplace_back(text);
    return TenAByte(text);
  };
  EXPECT_EQ(panes.Widths(measure), (std::array<int, kStatusPaneCount>{200, 90, 120, 120, 120, -1, 100}));
  EXPECT_EQ(measured.size(), 6u) << "each template";

  measured.clear();
  // "4999, 4999" is 10 bytes, the same 100 pixels as the cursor template, so no measure call is
  // made for it.
  panes.SetText(kCursorPane, "4999, 4999");
  panes.SetText(kMessagePane, "a guide as long as it likes to be");
  EXPECT_EQ(panes.Widths(measure)[kCursorPane], 100);
  EXPECT_TRUE(measured.empty()) << "no longer than its template, the cursor's text is not measured";

  // "E-Node 1500(300)" is 16 bytes, or 160 pixels, wider than its 120-pixel template, so it is the
  // only text measured. Command 478 hides the first pane, giving it width 0.
  panes.SetText(kEndNodePane, "E-Node 1500(300)");
  panes.Toggle(478);
  EXPECT_EQ(panes.Widths(measure), (std::array<int, kStatusPaneCount>{0, 90, 120, 160, 120, -1, 100}))
      << "the counts of a large document are not cut off; the message area takes the room left";
  EXPECT_EQ(measured, (std::vector<std::string>{"E-Node 1500(300)"}));
}

}  // namespace
}  // namespace ravelo
