// In-place editing: where the edit box stands and how it looks for titles (horizontal, vertical,
// a box's title band), memos and the headline; the rules by which its text is stored; and the
// double-click, the press that commits and the handles that resize the box, through the view
// controller.
#include "view/in_place_edit.h"

#include <gtest/gtest.h>

#include "model/cp932.h"
#include "model/string_table.h"
#include "tests/view/controller_fixture.h"
#include "view/hit_test.h"

namespace ravelo::testing {
namespace {

// BoxOf works out the edit box for a target without opening it. A target is an object index,
// ViewState::kEditMemo plus an object index, or ViewState::kEditHeadline. DoubleClick sends a
// click before the double-click, since the second press of a real double-click follows a press and
// release.
class InPlaceEditTest : public ControllerTest {
 protected:
  TextBoxStyle BoxOf(int target) { return EditBoxFor(*diagram, rules, controller.state(), target); }
  void DoubleClick(Point canvas) {
    Click(canvas);
    controller.OnDoubleClick(Client(canvas), kLeftButton);
  }
  std::string TitleOf(int index) { return Cp932ToUtf8(FieldText(Object(index).Title)); }
};

TEST_F(InPlaceEditTest, AHorizontalTitleIsEditedOverItsTextInItsOwnStyle) {
  // Bold, a text colour of its own and AlineH 2 are set so the box can be seen to take over B's
  // style, with AlineH 2 giving right alignment.
  Object(b).FontBold = 1;
  Object(b).refText = Rgb(10, 20, 30);
  Object(b).AlineH = 2;
  const Rect r = State(b).ObjectRect;
  const TextBoxStyle box = BoxOf(b);
  // The fixture's margins are 4, 3, 4, 3; the box is 5 pixels deeper than the text.
  EXPECT_EQ(box.rect, (Rect{r.left + 4, r.top + 3, r.right - 4, r.bottom - 3 + 5}));
  EXPECT_EQ(box.textUtf8, "BBBB");
  EXPECT_EQ(box.align, TextAlign::Right);
  EXPECT_EQ(box.text, Rgb(10, 20, 30));
  EXPECT_EQ(box.background, Rgb(240, 240, 255));
  EXPECT_TRUE(box.font.bold);
  // 9 points at 96 dpi is 9 × 96 / 72 = 12 pixels; the negative height asks for the character
  // height, as Windows font heights do.
  EXPECT_EQ(box.font.height, -12) << "9 points at 96 dpi";
  EXPECT_EQ(box.font.face.front(), 'M') << "a horizontal face";
}

TEST_F(InPlaceEditTest, AVerticalTitleGetsItsBoxTurnedAboutItsTopLeftCorner) {
  // At zoom 2 the margins double to 8, 6, 8, 6. The box keeps its top-left corner and swaps width
  // and depth: an inner area 100 wide and 40 deep gives a box 40 wide and 100 deep.
  Object(b).FontTate[BoxChart] = 1;
  SetZoom(2.0f);
  Show();
  const Rect r = State(b).ObjectRect;
  const TextBoxStyle box = BoxOf(b);
  const Rect inner{r.left + 8, r.top + 6, r.right - 8, r.bottom - 6 + 5};
  EXPECT_EQ(box.rect, (Rect{inner.left, inner.top, inner.left + (inner.bottom - inner.top),
                            inner.top + (inner.right - inner.left)}));
  EXPECT_FALSE(box.font.face.starts_with("@")) << "the box writes across";
  EXPECT_EQ(box.font.height, -24);
}

TEST_F(InPlaceEditTest, ABoxTitleBandIsNeverVerticalAndCentresOnASide) {
  // A box marked vertical still gets a box that writes across its title band. TitleAline 2 aligns
  // right while the band is at TitlePos 2; at TitlePos 1 the text is centred. The box ends at
  // r.bottom - 3 + 5 = r.bottom + 2.
  Object(p).FontTate[BoxChart] = 1;
  Object(p).TitleAline = 2;
  Object(p).TitlePos = 2;
  Show();
  const Rect r = State(p).ObjectRect;
  TextBoxStyle box = BoxOf(p);
  EXPECT_EQ(box.rect, (Rect{r.left + 4, r.top + 3, r.right - 4, r.bottom + 2}));
  EXPECT_EQ(box.align, TextAlign::Right);
  Object(p).TitlePos = 1;
  Show();
  box = BoxOf(p);
  EXPECT_EQ(box.align, TextAlign::Centre);
}

TEST_F(InPlaceEditTest, MemosAndTheHeadlineUseTheirOwnStyleAndTheBackgroundFallsBack) {
  // The memo has margins of 2 and is 5 deeper than its text, and AlineChar 0 aligns it left. A
  // headline with AlineChar -1 is centred. kNoColour on the headline's fill lets its box take the
  // chart's background.
  SetFieldText(Object(a).MemoText, "note", kMemoBytes);
  Object(a).ShowMemo[BoxChart] = 1;
  Object(a).Memo.AlineChar = 0;
  diagram->header.ViewBackColor[BoxChart] = Rgb(1, 2, 3);
  HeadlineStyle& headline = diagram->header.Headline[BoxChart];
  headline.Show = 1;
  headline.refMen = kNoColour;
  headline.AlineChar = -1;
  Show();
  const TextBoxStyle memo = BoxOf(ViewState::kEditMemo + a);
  const Rect m = State(a).MemoRect;
  EXPECT_EQ(memo.rect, (Rect{m.left + 2, m.top + 2, m.right - 2, m.bottom - 2 + 5}));
  EXPECT_EQ(memo.textUtf8, "note");
  EXPECT_EQ(memo.align, TextAlign::Left);
  EXPECT_EQ(memo.background, Rgb(1, 2, 3)) << "no fill of its own: the chart's background";

  const TextBoxStyle title = BoxOf(ViewState::kEditHeadline);
  EXPECT_EQ(title.align, TextAlign::Centre);
  EXPECT_EQ(title.background, Rgb(1, 2, 3));
  diagram->header.ViewBackColor[BoxChart] = kNoColour;
  // With no chart background either, the box falls back to white; only the background changes, so
  // no new layout is needed first.
  EXPECT_EQ(BoxOf(ViewState::kEditHeadline).background, Rgb(255, 255, 255)) << "the white canvas shows through";
}

// PrepareCommit turns the typed UTF-8 into CP932 and compares it with the stored bytes. An empty
// text is stored as a single space unless a space is already there. The text is cut to the byte
// limit without splitting a character: 49 bytes plus a two-byte character make 51, above the title
// limit of 50, so the character goes. A typed "\n" is stored as "\r\n" before the comparison.
TEST(PrepareCommit, StoresWhatChangedWithinTheLimit) {
  const std::string sixty(60, 'x');
  // 49 ASCII bytes and then a two-byte character: a cut at 50 bytes may not split it.
  const std::string split = std::string(49, 'y') + "日本";
  struct Case {
    const char* what;
    std::string stored;
    std::string typed;
    EditOutcome outcome;
    std::string text;
  } cases[] = {
      {"the same text", "abc", "abc", EditOutcome::Unchanged, ""},
      {"a new text", "abc", "abd", EditOutcome::Changed, "abd"},
      {"an empty text", "abc", "", EditOutcome::Changed, " "},
      {"an empty text where a space stood", " ", "", EditOutcome::Unchanged, ""},
      {"sixty bytes", "abc", sixty, EditOutcome::Changed, std::string(50, 'x')},
      {"a cut inside a character", "abc", split, EditOutcome::Changed, std::string(49, 'y')},
      {"line breaks", "one\r\ntwo", "one\ntwo", EditOutcome::Unchanged, ""},
      {"a new line break", "one", "one\ntwo", EditOutcome::Changed, "one\r\ntwo"},
  };
  for (const Case& c : cases) {
    const EditCommit commit = PrepareCommit(Utf8ToCp932(c.stored).text, c.typed, kTitleBytes);
    EXPECT_EQ(commit.outcome, c.outcome) << c.what;
    if (c.outcome == EditOutcome::Changed) {
      EXPECT_EQ(commit.text, Utf8ToCp932(c.text).text) << c.what;
    }
  }
  // The memo limit cuts 600 ASCII bytes down to 500.
  const EditCommit memo = PrepareCommit("", std::string(600, 'm'), kMemoBytes);
  EXPECT_EQ(memo.text.size(), 500u);
  // A character with no CP932 form gives NotCp932 and is listed on its own.
  const EditCommit foreign = PrepareCommit("abc", "a😀b", kTitleBytes);
  EXPECT_EQ(foreign.outcome, EditOutcome::NotCp932);
  EXPECT_EQ(foreign.unconvertible, std::vector<std::string>{"😀"});
}

TEST_F(InPlaceEditTest, ADoubleClickEditsTheTitleAndAPressElsewhereStoresIt) {
  // The double-click opens the host's text box at the controller's edit rectangle and ends the
  // move that its second press began.
  DoubleClick(Centre(State(b).ObjectRect));
  ASSERT_TRUE(host.textBoxOpen);
  EXPECT_EQ(controller.state().editTarget, b);
  EXPECT_EQ(controller.state().editRect, host.textBox.rect);
  EXPECT_EQ(controller.mode(), DragMode::None) << "the second press's move ends";
  // An empty text is stored as a space when a press elsewhere commits it. That press also clears
  // the selection, shows no pane and starts no drag, and the commit takes one snapshot.
  host.typed = "";
  const int snapshots = host.snapshots;
  Click({600, 450});
  EXPECT_FALSE(host.textBoxOpen);
  EXPECT_FALSE(controller.Editing());
  EXPECT_EQ(TitleOf(b), " ");
  EXPECT_EQ(host.snapshots, snapshots + 1);
  EXPECT_EQ(diagram->header.CurrentObject, -1) << "the press clears the selection";
  EXPECT_EQ(host.paneTypes.back(), kPaneNone);
  EXPECT_EQ(controller.mode(), DragMode::None) << "and does nothing more";
}

TEST_F(InPlaceEditTest, AnUnchangedTextTakesNoSnapshot) {
  DoubleClick(Centre(State(b).ObjectRect));
  const int snapshots = host.snapshots, changes = host.changes;
  // Committing an unchanged text still returns true, but takes no snapshot and counts no change.
  EXPECT_TRUE(controller.CommitInPlaceEdit());
  EXPECT_EQ(host.snapshots, snapshots);
  EXPECT_EQ(host.changes, changes);
  EXPECT_EQ(TitleOf(b), "BBBB");
}

TEST_F(InPlaceEditTest, ATextCp932CannotHoldIsRefusedAndTheEditStaysOpen) {
  DoubleClick(Centre(State(b).ObjectRect));
  // A refused text keeps the box open and the title as it was. The message lists the characters
  // CP932 cannot hold, then the resource text. A later valid text commits as usual.
  host.typed = "B😀";
  Click({600, 450});
  EXPECT_TRUE(host.textBoxOpen);
  EXPECT_TRUE(controller.Editing());
  EXPECT_EQ(TitleOf(b), "BBBB");
  ASSERT_EQ(host.recorded.shown.size(), 1u);
  EXPECT_EQ(host.recorded.shown[0].text, "😀\n" + std::string(ResourceText(kMsgNotInCp932)));
  host.typed = "Bee";
  EXPECT_TRUE(controller.CommitInPlaceEdit());
  EXPECT_EQ(TitleOf(b), "Bee");
}

TEST_F(InPlaceEditTest, WhatADoubleClickEdits) {
  SetFieldText(Object(a).MemoText, "note", kMemoBytes);
  Object(a).ShowMemo[BoxChart] = 1;
  diagram->header.Headline[BoxChart].Show = 1;
  Show();
  // A double-click on a memo edits the memo. CancelInPlaceEdit closes it without storing before
  // the headline is tried, and committing the headline writes its Text field.
  DoubleClick(Centre(State(a).MemoRect));
  EXPECT_EQ(controller.state().editTarget, ViewState::kEditMemo + a);
  controller.CancelInPlaceEdit();
  DoubleClick(Centre(controller.state().headlineRect));
  EXPECT_EQ(controller.state().editTarget, ViewState::kEditHeadline);
  host.typed = "見出し";
  controller.CommitInPlaceEdit();
  EXPECT_EQ(Cp932ToUtf8(FieldText(diagram->header.Headline[BoxChart].Text)), "見出し");

  // A picture and the empty canvas open no edit; the double-click on the canvas leaves the chart's
  // pane showing.
  DoubleClick(Centre(State(e).ImageRect));
  EXPECT_FALSE(controller.Editing()) << "a picture has no text";
  DoubleClick({600, 450});
  EXPECT_FALSE(controller.Editing());
  EXPECT_EQ(host.paneTypes.back(), static_cast<int>(kPaneChart));
}

TEST_F(InPlaceEditTest, TheActionChartEditsOnlyItsHeadline) {
  diagram->header.CurrentChart = ActionChart;
  diagram->header.Headline[ActionChart].Show = 1;
  // The Box chart's positions are copied to the Action chart so the same points hit the same
  // objects there; nodes are then not edited, but the headline is.
  for (int i = 0; i < diagram->count(); ++i) Object(i).Pos[ActionChart] = Object(i).Pos[BoxChart];
  Show();
  DoubleClick(Centre(State(b).ObjectRect));
  EXPECT_FALSE(controller.Editing());
  DoubleClick(Centre(controller.state().headlineRect));
  EXPECT_EQ(controller.state().editTarget, ViewState::kEditHeadline);
}

TEST_F(InPlaceEditTest, TheBoxHandlesResizeTheEditBox) {
  DoubleClick(Centre(State(b).ObjectRect));
  const Rect before = controller.state().editRect;
  // HitEditBoxHandle gives 2 for the bottom-right handle, 2 pixels outside the corner. Dragging it
  // moves only the right and bottom edges, and the host's box follows the new rectangle.
  const Point handle{before.right + 2, before.bottom + 2};  // the bottom-right handle
  ASSERT_EQ(HitEditBoxHandle(controller.state(), handle), 2);
  Drag(handle, {before.right + 60, before.bottom + 30});
  EXPECT_TRUE(controller.Editing()) << "resizing keeps the edit open";
  EXPECT_EQ(controller.state().editRect, (Rect{before.left, before.top, before.right + 60, before.bottom + 30}));
  EXPECT_EQ(host.textBox.rect, controller.state().editRect);
}

}  // namespace
}  // namespace ravelo::testing
