// The right-click menus: which entries each chart's sub-menus hold and when they are grayed, the
// texts as written, and what a right click on each part of the chart opens and selects.
#include "view/context_menu.h"

#include <gtest/gtest.h>

#include "tests/view/edit_fixture.h"
#include "view/hit_test.h"

namespace ravelo::testing {
namespace {

using namespace edit_command;

// A depth-first search that returns the first leaf entry with the command. A sub-menu header with
// the same command is not returned, but its entries are searched.
const MenuEntry* Find(const std::vector<MenuEntry>& entries, int command) {
  for (const MenuEntry& e : entries) {
    if (e.command == command && e.submenu.empty()) return &e;
    if (const MenuEntry* inner = Find(e.submenu, command)) return inner;
  }
  return nullptr;
}

// "+" present and enabled, "-" present and grayed, "0" absent.
char State(const ContextMenu& menu, int command) {
  // '0' when the command is absent, '+' when present and enabled, '-' when present and grayed.
  const MenuEntry* e = Find(menu.entries, command);
  return e == nullptr ? '0' : e->enabled ? '+' : '-';
}

// Every fact that can gray an entry is met here, so each grayed case below needs only one change
// to turn an entry off.
MenuFacts Plenty() {
  MenuFacts facts;
  facts.objects = 5;
  facts.selected = 2;
  facts.selectedNodes = 2;
  facts.selectedBoxes = 2;
  facts.canPaste = true;
  facts.clipboardPicture = true;
  return facts;
}

TEST(ContextMenus, EachChartHasItsOwnEntries) {
  struct Case {
    MenuPart part;
    int command;
    const char* inCharts;  // Box, Star, Action, Flow
  };
  const Case cases[] = {
      {MenuPart::View, kNewNode, "++0+"},         {MenuPart::View, kPictureNode, "++0+"},
      {MenuPart::View, kPasteHere, "++0+"},       {MenuPart::View, kResetChart, "0+0+"},
      {MenuPart::View, kTurnRight, "0+0+"},       {MenuPart::View, kMirrorTopBottom, "0+0+"},
      {MenuPart::View, kRecentre, "00+0"},        {MenuPart::View, kFitActionView, "00+0"},
      {MenuPart::View, kSelectAll, "++++"},       {MenuPart::View, kSelectEndNodes, "++++"},
      {MenuPart::Node, kNewParent, "+00+"},       {MenuPart::Node, kSwapPlaces, "0+0+"},
      {MenuPart::Node, kTurnLeft, "0+0+"},        {MenuPart::Node, kSelectSameLevel, "0+00"},
      {MenuPart::Node, kRingNeighbours, "0+00"},  {MenuPart::Node, kRingSelected, "0+00"},
      {MenuPart::Node, kRingDescendants, "0+00"}, {MenuPart::Node, kRecentreOnSelection, "00+0"},
      {MenuPart::Node, kCopy, "++++"},            {MenuPart::Node, kDelete, "++++"},
      {MenuPart::Box, kMinimizeBoxes, "+000"},    {MenuPart::Box, kMarginsOfMain, "+000"},
      {MenuPart::Memo, kSetMemoAsDefault, "+000"}, {MenuPart::Memo, kHideMemo, "++++"},
      {MenuPart::End, kThisEndToOther, "++++"},   {MenuPart::Caption, kHeadlineToAllCharts, "++++"},
      {MenuPart::Image, kDeletePictures, "++++"}, {MenuPart::Arc, kExchangeArcEnds, "++++"},
  };
  for (const Case& c : cases) {
    std::string found;
    // The string gains one character per chart in index order, which matches the Box, Star,
    // Action, Flow order of inCharts.
    for (int chart = 0; chart < kChartCount; ++chart) {
      found += State(BuildContextMenu(chart, c.part, Plenty()), c.command);
    }
    EXPECT_EQ(found, c.inCharts) << "command " << c.command;
  }
  // Empty facts are enough here, since only the menu's resource number is compared.
  EXPECT_EQ(BuildContextMenu(BoxChart, MenuPart::View, {}).resource, 398);
  EXPECT_EQ(BuildContextMenu(StarChart, MenuPart::View, {}).resource, 397);
  EXPECT_EQ(BuildContextMenu(ActionChart, MenuPart::View, {}).resource, 324);
  EXPECT_EQ(BuildContextMenu(FlowChart, MenuPart::View, {}).resource, 395);
}

TEST(ContextMenus, EntriesAreGrayedByTheSelectionAndTheClipboard) {
  struct Case {
    const char* what;
    int chart;
    MenuPart part;
    int command;
    void (*change)(MenuFacts&);
  };
  const Case cases[] = {
      {"no objects", StarChart, MenuPart::View, kResetChart, [](MenuFacts& f) { f.objects = 0; }},
      {"no objects", FlowChart, MenuPart::View, kTurnHalf, [](MenuFacts& f) { f.objects = 0; }},
      {"no objects", ActionChart, MenuPart::View, kRecentre, [](MenuFacts& f) { f.objects = 0; }},
      {"no objects", ActionChart, MenuPart::View, kFitActionView, [](MenuFacts& f) { f.objects = 0; }},
      {"nothing to paste", BoxChart, MenuPart::View, kPasteHere, [](MenuFacts& f) { f.canPaste = false; }},
      {"three selected", BoxChart, MenuPart::Arc, kExchangeOrder, [](MenuFacts& f) { f.selected = 3; }},
      {"no picture", BoxChart, MenuPart::Arc, kPastePicture, [](MenuFacts& f) { f.clipboardPicture = false; }},
      {"main end node", StarChart, MenuPart::Node, kSelectDescendants, [](MenuFacts& f) { f.mainIsEndNode = true; }},
      {"one selected", StarChart, MenuPart::Node, kExchangeOrder, [](MenuFacts& f) { f.selected = 1; }},
      {"an arc among two", FlowChart, MenuPart::Node, kSwapPlaces, [](MenuFacts& f) { f.selectedNodes = 1; }},
      {"one node", StarChart, MenuPart::Node, kTurnRight, [](MenuFacts& f) { f.selectedNodes = 1; }},
      {"no picture", FlowChart, MenuPart::Node, kPastePicture, [](MenuFacts& f) { f.clipboardPicture = false; }},
      {"one box", BoxChart, MenuPart::Box, kMarginsOfMain, [](MenuFacts& f) { f.selectedBoxes = 1; }},
      {"no picture", BoxChart, MenuPart::Box, kPastePicture, [](MenuFacts& f) { f.clipboardPicture = false; }},
      {"no picture", BoxChart, MenuPart::Image, kPastePicture, [](MenuFacts& f) { f.clipboardPicture = false; }},
  };
  // Each case first expects '+' under Plenty and then '-' after its one change, so that single
  // fact is shown to be what grays the entry.
  for (const Case& c : cases) {
    EXPECT_EQ(State(BuildContextMenu(c.chart, c.part, Plenty()), c.command), '+') << c.what << " " << c.command;
    MenuFacts facts = Plenty();
    c.change(facts);
    EXPECT_EQ(State(BuildContextMenu(c.chart, c.part, facts), c.command), '-') << c.what << " " << c.command;
  }
}

TEST(ContextMenus, TextsKeepTheirMnemonicsAndHintsAsWritten) {
  const ContextMenu node = BuildContextMenu(BoxChart, MenuPart::Node, Plenty());
  // A tab separates the label from its hint. The & marks the mnemonic, and && in a label stands
  // for a literal ampersand.
  EXPECT_EQ(Find(node.entries, kDelete)->text, "削除(&D)\tDelete");
  EXPECT_EQ(Find(node.entries, kCopy)->text, "コピー(&C)\tCtrl+C");
  EXPECT_EQ(Find(node.entries, kPictureFromFile)->text, "ファイルから選択してイメージをセット(&M)\tDrag&&Drop");
  EXPECT_EQ(Find(node.entries, kExchangeOrder)->text, "前面・背面交換(&X)\t2個選択");
  const ContextMenu box = BuildContextMenu(BoxChart, MenuPart::Box, Plenty());
  EXPECT_EQ(Find(box.entries, kNarrowerMargins)->text, "狭くする(&M)\t－");
  EXPECT_EQ(Find(box.entries, kSelectDescendants)->text, "子オブジェクトをすべて選択(&A)\t選択記号クリック");
  const ContextMenu image = BuildContextMenu(StarChart, MenuPart::Image, Plenty());
  EXPECT_EQ(Find(image.entries, kPictureFromFile)->text, "ファイルから選択して変更(&M)\tDrag&&Drop");
  EXPECT_EQ(Find(image.entries, kDeletePictures)->text, "削除(&R)\tDelete");
  const ContextMenu caption = BuildContextMenu(FlowChart, MenuPart::Caption, Plenty());
  // The leading space is part of the text as written.
  EXPECT_EQ(Find(caption.entries, kHeadlineToFront)->text, " 最前面へ(&A)");
  // No separator starts or ends a menu, and none follows another.
  for (MenuPart part : {MenuPart::View, MenuPart::Arc, MenuPart::Node, MenuPart::End, MenuPart::Caption,
                        MenuPart::Memo, MenuPart::Image, MenuPart::Box}) {
    for (int chart = 0; chart < kChartCount; ++chart) {
      const std::vector<MenuEntry>& entries = BuildContextMenu(chart, part, Plenty()).entries;
      ASSERT_FALSE(entries.empty());
      // A separator is an entry with command 0 and no sub-menu.
      const auto line = [](const MenuEntry& e) { return e.command == 0 && e.submenu.empty(); };
      EXPECT_FALSE(line(entries.front()) || line(entries.back()));
      for (std::size_t i = 1; i < entries.size(); ++i) EXPECT_FALSE(line(entries[i - 1]) && line(entries[i]));
    }
  }
}

TEST(ContextMenus, TheZoomMenuChecksTheConsoleAlwaysShown) {
  // The argument sets only the checked state of the first entry. The entry is checkable either
  // way.
  const ContextMenu shown = BuildZoomMenu(true);
  EXPECT_EQ(shown.resource, 365);
  ASSERT_FALSE(shown.entries.empty());
  EXPECT_EQ(shown.entries[0].command, zoom_command::kAlwaysShowConsole);
  EXPECT_TRUE(shown.entries[0].checkable);
  EXPECT_TRUE(shown.entries[0].checked);
  EXPECT_FALSE(BuildZoomMenu(false).entries[0].checked);
  EXPECT_EQ(Find(shown.entries, zoom_command::kZoom100)->text, "100%(&1)\t【等倍】");
}

TEST_F(EditTest, ARightClickOpensTheMenuOfWhatLiesUnderIt) {
  diagram->header.Headline[BoxChart].Show = 1;
  Show();
  struct Case {
    const char* what;
    Point at;
    MenuPart part;
    int main;
  };
  // Each point hits a different part of the Box chart. Every menu uses the Box chart's resource,
  // and every click records its point with the commands object.
  const Case cases[] = {
      {"end node", Centre(State(b).ObjectRect), MenuPart::Node, b},
      {"box title band", Centre(State(p).ObjectRect), MenuPart::Box, p},
      {"picture", Centre(State(e).ImageRect), MenuPart::Image, e},
      {"arc title", Centre(State(ab).ObjectRect), MenuPart::Arc, ab},
      {"arc end", State(ab).ArcPoints[0], MenuPart::End, ab},
      {"headline", Centre(controller.state().headlineRect), MenuPart::Caption, -1},
      {"empty canvas", {700, 700}, MenuPart::View, -1},
  };
  for (const Case& c : cases) {
    host.menus.clear();
    RightClick(c.at);
    ASSERT_EQ(host.menus.size(), 1u) << c.what;
    EXPECT_EQ(host.menus[0].part, c.part) << c.what;
    EXPECT_EQ(host.menus[0].resource, 398);
    if (c.main >= 0) {
      EXPECT_EQ(diagram->header.CurrentObject, c.main) << c.what;
    }
    EXPECT_EQ(commands.rightClick(), c.at);
  }
  EXPECT_EQ(controller.state().selectedArcEnd, -1) << "after the empty canvas, the last click was the headline's";
  host.menus.clear();
  const Rect view = ViewRect(diagram->header);
  // A point 10 pixels past the view area's right edge opens no menu.
  RightClick({view.right + 10, 100});
  EXPECT_TRUE(host.menus.empty()) << "outside the view area no menu opens";
}

TEST_F(EditTest, ARightClickKeepsASelectionItFallsIntoAndReplacesAnother) {
  // b is inside the selection, so the right click only makes it the main selection. d is outside
  // the selection, so the click replaces the selection with d alone. An arc end makes the arc's
  // from end the selected end. Each change tells the host which properties pane to show.
  SelectOnly({a, b});
  RightClick(Centre(State(b).ObjectRect));
  EXPECT_EQ(diagram->header.CurrentObject, b);
  EXPECT_EQ(State(a).Selected, 1) << "b was selected: the selection stays";
  RightClick(Centre(State(d).ObjectRect));
  EXPECT_EQ(State(a).Selected, 0);
  EXPECT_EQ(State(b).Selected, 0);
  EXPECT_EQ(State(d).Selected, 1);
  EXPECT_EQ(host.paneTypes.back(), kPaneNode);
  RightClick(State(ab).ArcPoints[0]);
  EXPECT_EQ(controller.state().selectedArcEnd, kArcFromEnd);
  EXPECT_EQ(host.paneTypes.back(), kPaneArcEnd);
}

TEST_F(EditTest, TheCommandChosenRunsHereOrInTheFrame) {
  const Point empty{700, 700};
  // kNewNode runs in the controller and adds a ninth object, at index 8. kSetAsDefault is passed
  // to the frame unchanged.
  RightClick(empty, kNewNode);
  ASSERT_EQ(diagram->count(), 9);
  EXPECT_EQ(Title(8), "新規ノード1");
  EXPECT_TRUE(host.frameCommands.empty());
  RightClick(Centre(State(b).ObjectRect), kSetAsDefault);
  EXPECT_EQ(host.frameCommands, std::vector<int>{kSetAsDefault});
}

TEST_F(EditTest, TheHeadlineInFrontIsTestedBeforeTheObjects) {
  HeadlineStyle& headline = diagram->header.Headline[BoxChart];
  headline.Show = 1;
  headline.X = 100;
  headline.Y = 100;
  Show();
  const Point over = Centre(State(c).ObjectRect);
  // The point lies inside both the headline and node c. Topmost decides which one the hit test
  // tries first.
  ASSERT_TRUE(RectContains(controller.state().headlineRect, over));
  RightClick(over);
  EXPECT_EQ(host.menus.back().part, MenuPart::Node) << "behind the objects";
  headline.Topmost = 1;
  Show();
  RightClick(over);
  EXPECT_EQ(host.menus.back().part, MenuPart::Caption);
  // A headline hit selects the headline and clears the main object selection to −1.
  EXPECT_TRUE(controller.state().headlineSelected);
  EXPECT_EQ(diagram->header.CurrentObject, -1);
}

TEST_F(EditTest, PasteIsGrayedUnlessTheClipboardHoldsSomethingToPaste) {
  // Each call right-clicks empty canvas and reads whether Paste is enabled in the menu shown.
  const auto pasteEnabled = [this] {
    RightClick({700, 700});
    return Find(host.menus.back().entries, kPasteHere)->enabled;
  };
  // An empty clipboard, and text in the object format with no copy made, both leave Paste grayed.
  // After a copy, Paste is enabled. A lone newline grays it again, while plain text enables it. A
  // picture with no text also enables it.
  EXPECT_FALSE(pasteEnabled());
  clipboard.text = "[OBJ]";
  EXPECT_FALSE(pasteEnabled()) << "nothing was copied";
  SelectOnly({a});
  commands.Run(kCopy);
  EXPECT_TRUE(pasteEnabled());
  clipboard.text = "\n";
  EXPECT_FALSE(pasteEnabled());
  clipboard.text = "名前";
  EXPECT_TRUE(pasteEnabled());
  clipboard.text.reset();
  clipboard.picture.result = ClipboardRead::Done;
  EXPECT_TRUE(pasteEnabled());
}

}  // namespace
}  // namespace ravelo::testing
