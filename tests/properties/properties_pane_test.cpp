// The properties pane without a window: the rows each type shows for a representative object, and
// the commit of each kind of row with its range, undo snapshot, copies and side effects.
#include "properties/properties_pane.h"

#include <gtest/gtest.h>

#include <string>

#include "charts/scene.h"
#include "drawing/text_layout.h"
#include "model/cp932.h"
#include "model/string_table.h"
#include "tests/support/fake_properties_host.h"
#include "tests/view/view_fixture.h"

namespace ravelo {
namespace {

using testing::FakePropertiesHost;
using testing::SetFour;

// Formats the colour as #RRGGBB from its three components, the same form the expected dumps use,
// such as "#F0F0FF" or "#000080".
std::string Hex(int colour) {
  char text[16];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", RedOf(colour), GreenOf(colour), BlueOf(colour));
  return text;
}

// One line per row: its label, its value as the grid shows it, and its range.
std::string Describe(const PropertyRow& r) {
  // Each row kind is rendered in its own short form, so a whole pane can be compared as one string
  // and a mismatch shows the label at fault.
  std::string value;
  switch (r.kind) {
    case RowKind::Number:
      value = std::to_string(r.number) + " in " + std::to_string(r.low) + ".." + std::to_string(r.high);
      break;
    case RowKind::Colour:
      // kNoColour prints as "no colour". A row that offers a none option also names that option,
      // for example "#F0F0FF or 背景色なし".
      value = r.number == kNoColour ? "no colour" : Hex(r.number);
      if (!r.noColour.empty()) value += " or " + r.noColour;
      break;
    case RowKind::PictureList:
    case RowKind::Choice:
      // A negative position prints "?" instead of indexing the choices; the count of choices is
      // always appended, with "pictures" for picture lists, as in "実線 of 40 pictures".
      value = r.number >= 0 ? r.choices[static_cast<std::size_t>(r.number)] : "?";
      value += " of " + std::to_string(r.choices.size()) + (r.kind == RowKind::PictureList ? " pictures" : "");
      break;
    case RowKind::YesNo:
      value = r.number != 0 ? "する" : "しない";
      break;
    case RowKind::Text:
      // For text rows, high is the length limit, as in "max 50". "+editor" marks a row that also
      // offers a separate editor.
      value = "\"" + r.text + "\" max " + std::to_string(r.high) + (r.editor != TextEditor::None ? " +editor" : "");
      break;
    case RowKind::Font:
      // A font row holds face and size in one text, such as "Meiryo UI(9)", and its low and high
      // are the allowed sizes.
      value = r.text + " size " + std::to_string(r.low) + ".." + std::to_string(r.high);
      break;
    case RowKind::Display:
      value = r.text + " read-only";
      break;
  }
  // A disabled row gets " greyed" after its value, as the arc width does for a straight arc.
  return r.label + ": " + value + (r.enabled ? "" : " greyed");
}

// The title comes first, then each group's bracketed title followed by its rows, one line each in
// pane order.
std::string Dump(const PropertiesPane& pane) {
  std::string text = std::string(pane.title()) + "\n";
  for (const PropertyGroup& group : pane.Groups()) {
    text += "[" + group.title + "]\n";
    for (const PropertyRow& row : group.rows) text += Describe(row) + "\n";
  }
  return text;
}

// Adds a pane and a fake host to the view chart fixture, whose objects a, b, p, ab, de and others
// are used by name in the tests.
class PropertiesTest : public testing::ViewChartTest {
 protected:
  void SetUp() override {
    ViewChartTest::SetUp();
    // The same face for every object keeps the font rows the same whatever the default face is.
    for (int i : {a, b, p, ab})
      SetFieldText(Object(i).FontName, "Meiryo UI", kFontFaceBytes);
    // These non-default values for ab's second end in the box chart are what the arc end pane
    // shows later: thickness 2, style 1, length 5, size 4 and no inner colour.
    Object(ab).Arc[BoxChart].ArcFutosa = 2;
    Object(ab).Arc[BoxChart].End[1].EndStyle = 1;
    Object(ab).Arc[BoxChart].End[1].EndLen = 5;
    Object(ab).Arc[BoxChart].End[1].EndSize = 4;
    Object(ab).Arc[BoxChart].End[1].EndMen = kNoColour;
    Object(ab).Arc[BoxChart].End[1].EndFutosa = 1;
    // For a link arc, Pos is the title offset, shown as タイトルの水平位置 -10 and タイトルの垂直位置 20.
    Object(ab).Pos[BoxChart] = {-10, 20};
    // Painting fills the objects' BodyRect, which the position rows and the view size checks read.
    Paint();
    // Each call builds a new RenderContext in place of the previous one. A reference the pane got
    // earlier is therefore only good until the next call.
    host.context = [this]() -> RenderContext& {
      context.emplace(*diagram, surface, view, random, settings, &arcs);
      return *context;
    };
  }

  // Every object is deselected first, so only the listed ones are selected. main becomes
  // CurrentObject, which is the object whose values the pane shows.
  void Select(std::initializer_list<int> objects, int main) {
    for (int i = 0; i < diagram->count(); ++i) State(i).Selected = 0;
    for (int i : objects) State(i).Selected = 1;
    diagram->header.CurrentObject = main;
  }

  // Commit returns whether anything changed. A number row reads the first field of PropertyInput
  // and a text row the second.
  bool CommitNumber(std::string_view label, int number) { return pane.Commit(label, PropertyInput{number, {}}); }
  bool CommitText(std::string_view label, std::string text) { return pane.Commit(label, PropertyInput{0, std::move(text)}); }

  // host is declared, and so constructed, before pane, which is given it at construction.
  FakePropertiesHost host;
  PropertiesPane pane{*diagram, view, host};
  std::optional<RenderContext> context;
};

// The titles are indexed by pane type. Type 11, past the last, and -1 both fall back to the plain
// first title.
TEST(PaneTitleTest, EachTypeHasItsTitleAndAnUnknownOneTheFirst) {
  const char* titles[] = {"プロパティ",
                          "プロパティ[リンクアーク]",
                          "プロパティ[ノード]",
                          "プロパティ[アーク終端]",
                          "プロパティ[記事]",
                          "プロパティ[見出し]",
                          "プロパティ[イメージ]",
                          "プロパティ[ボックスチャート]",
                          "プロパティ[スターチャート]",
                          "プロパティ[アクションチャート]",
                          "プロパティ[フローチャート]"};
  for (int type = 0; type < kPaneTypeCount; ++type) EXPECT_EQ(PaneTitle(type), titles[type]) << type;
  EXPECT_EQ(PaneTitle(11), "プロパティ");
  EXPECT_EQ(PaneTitle(-1), "プロパティ");
}

TEST_F(PropertiesTest, AnEndNodeShowsItsRowsInOrder) {
  Object(a).ShowMemo[BoxChart] = 1;
  // Fields hold CP932 bytes, so the memo is converted before being stored and is converted back to
  // UTF-8 when dumped.
  SetFieldText(Object(a).MemoText, Utf8ToCp932("記事です").text, kMemoBytes);
  Select({a}, a);
  pane.Show(kPaneNode);
  EXPECT_EQ(Dump(pane),
            "プロパティ[ノード]\n"
            "[基本項目]\n"
            "シリアル№: 000001 read-only\n"
            "タイトル: \"AAAA\" max 50 +editor\n"
            "文字方向: 横書き of 2\n"
            "位置: 100, 100 read-only\n"
            "階層: 0 read-only\n"
            "親ノード数: 0 read-only\n"
            "子ノード数: 0 read-only\n"
            "末端ノードの別: YES read-only\n"
            "記事: \"記事です\" max 500 +editor\n"
            "記事の表示: する\n"
            "[文字]\n"
            "フォント: Meiryo UI(9) size 8..36\n"
            "太字: しない\n"
            "イタリック: しない\n"
            "テキスト色: #000000\n"
            "[余白]\n"
            "左余白: 4 in 0..100\n"
            "上余白: 3 in 0..100\n"
            "右余白: 4 in 0..100\n"
            "下余白: 3 in 0..100\n"
            "[ノード矩形]\n"
            "背景色: #F0F0FF or 背景色なし\n"
            "線の色: #000080\n"
            "線の太さ: 2 in 0..20\n"
            "線の種類: 実線 of 40 pictures\n"
            "角の丸み: 0 in 0..9\n");
  // The help text of a number row ends with its range in parentheses, matching the 0..100 in the
  // row.
  EXPECT_EQ(pane.Find("左余白")->help, "左側の余白を指定します。\n(0～100ピクセル)");
}

TEST_F(PropertiesTest, AParentNodeInTheBoxChartShowsItsBoxRows) {
  Select({p}, p);
  pane.Show(kPaneNode);
  const Rect& body = State(p).BodyRect;
  // The position row is the centre of the body rectangle with integer halves; for example, left 50
  // and right 151 give 100.
  const std::string position = std::to_string((body.left + body.right) / 2) + ", " +
                               std::to_string((body.top + body.bottom) / 2);
  // Unlike the end node, this parent node shows title and text position rows and the box frame
  // groups with their inner margins.
  EXPECT_EQ(Dump(pane),
            "プロパティ[ノード]\n"
            "[基本項目]\n"
            "シリアル№: 000010 read-only\n"
            "タイトル: \"PPPP\" max 50 +editor\n"
            "位置: " + position + " read-only\n"
            "階層: 0 read-only\n"
            "親ノード数: 0 read-only\n"
            "子ノード数: 2 read-only\n"
            "末端ノードの別: NO read-only\n"
            "記事: \"\" max 500 +editor\n"
            "記事の表示: しない\n"
            "タイトル位置: 上枠 of 4\n"
            "テキスト位置: 中央 of 3\n"
            "[文字]\n"
            "フォント: Meiryo UI(9) size 8..36\n"
            "太字: しない\n"
            "イタリック: しない\n"
            "テキスト色: #000000\n"
            "[余白]\n"
            "左余白: 4 in 0..100\n"
            "上余白: 3 in 0..100\n"
            "右余白: 4 in 0..100\n"
            "下余白: 3 in 0..100\n"
            "[ボックス枠]\n"
            "背景色: #F0F0FF or 背景色なし\n"
            "線の色: #000080\n"
            "線の太さ: 2 in 0..20\n"
            "線の種類: 実線 of 40 pictures\n"
            "角の丸み: 0 in 0..9\n"
            "枠の太さ: 6 in 1..30\n"
            "[ボックス枠内の余白]\n"
            "枠内左余白: 10 in 0..200\n"
            "枠内上余白: 20 in 0..200\n"
            "枠内右余白: 30 in 0..200\n"
            "枠内下余白: 40 in 0..200\n");
  EXPECT_EQ(pane.Find("枠内下余白")->help,
            "親ノード枠の内側の線と中のノードとの下側の余白を指定します。\n(0～200ピクセル)");
}

// The two end objects are shown by serial number. The arc width is greyed because the arc type is
// a plain straight line.
TEST_F(PropertiesTest, ALinkArcShowsItsEndsTitleOffsetAndArcRows) {
  Select({ab}, ab);
  pane.Show(kPaneLinkArc);
  EXPECT_EQ(Dump(pane),
            "プロパティ[リンクアーク]\n"
            "[基本項目]\n"
            "発側オブジェクト: 000001 read-only\n"
            "着側オブジェクト: 000002 read-only\n"
            "タイトル: \"ab\" max 50 +editor\n"
            "文字方向: 横書き of 2\n"
            "記事: \"\" max 500 +editor\n"
            "記事の表示: しない\n"
            "タイトルの水平位置: -10 in -200..200\n"
            "タイトルの垂直位置: 20 in -200..200\n"
            "[文字]\n"
            "フォント: Meiryo UI(9) size 8..36\n"
            "太字: しない\n"
            "イタリック: しない\n"
            "テキスト色: #000000\n"
            "[余白]\n"
            "左余白: 2 in 0..100\n"
            "上余白: 1 in 0..100\n"
            "右余白: 2 in 0..100\n"
            "下余白: 1 in 0..100\n"
            "[タイトル矩形]\n"
            "背景色: #000000 or 背景色なし\n"
            "線の色: #000000\n"
            "線の太さ: 1 in 0..20\n"
            "線の種類: 実線 of 40 pictures\n"
            "角の丸み: 0 in 0..9\n"
            "[アーク]\n"
            "アーク種別: 単純直線 of 22 pictures\n"
            "アークの色: #000000\n"
            "アークの太さ: 2 in 1..20\n"
            "アークの線種: 実線 of 40 pictures\n"
            "アークの幅: 0 in 0..20 greyed\n");
}

TEST_F(PropertiesTest, AnArcEndShowsTheEndTheViewChose) {
  Select({ab}, ab);
  // With selectedArcEnd 9, the pane shows the arriving end, whose values SetUp wrote into End[1].
  // With 3, a shape handle, it shows no groups at all.
  view.selectedArcEnd = 9;
  pane.Show(kPaneArcEnd);
  EXPECT_EQ(Dump(pane),
            "プロパティ[アーク終端]\n"
            "[アーク終端]\n"
            "発側・着側の別: 着側 read-only\n"
            "終端種別: 矢印 of 4 pictures\n"
            "長さ・縦サイズ: 5 in 1..20\n"
            "幅・横サイズ: 4 in 1..20\n"
            "終端内面色: no colour or 内面色なし\n"
            "終端枠線色: #000000\n"
            "終端枠線太さ: 1 in 0..20\n"
            "終端枠線種別: 実線 of 40 pictures\n");
  view.selectedArcEnd = 3;  // a shape handle: no end to show
  pane.Show(kPaneArcEnd);
  EXPECT_TRUE(pane.Groups().empty());
}

// The memo has its own font, colour and frame values, separate from its object. LineStyle 5 shows
// as 2重線 and AlineChar 2 as 行末.
TEST_F(PropertiesTest, AMemoShowsItsOwnStyle) {
  DiagramObject& o = Object(a);
  o.Memo.MemoPos[BoxChart] = {30, -40};
  o.Memo.FontTate[BoxChart] = 1;
  o.Memo.AlineChar = 2;
  SetFieldText(o.Memo.FontName, "Noto Sans CJK JP", kFontFaceBytes);
  o.Memo.refText = Rgb(255, 0, 0);
  o.Memo.Futosa = 3;
  o.Memo.LineStyle = 5;
  o.Memo.Marumi = 4;
  Select({a}, a);
  pane.Show(kPaneMemo);
  EXPECT_EQ(Dump(pane),
            "プロパティ[記事]\n"
            "[記事]\n"
            "記事の文字方向: 縦書き of 2\n"
            "記事の水平位置: 30 in -200..200\n"
            "記事の垂直位置: -40 in -200..200\n"
            "文字揃え: 行末 of 3\n"
            "[文字]\n"
            "フォント: Noto Sans CJK JP(9) size 8..36\n"
            "太字: しない\n"
            "イタリック: しない\n"
            "テキスト色: #FF0000\n"
            "[余白]\n"
            "左余白: 2 in 0..100\n"
            "上余白: 2 in 0..100\n"
            "右余白: 2 in 0..100\n"
            "下余白: 2 in 0..100\n"
            "[見出し枠]\n"
            "背景色: no colour or 背景色なし\n"
            "線の色: no colour\n"
            "線の太さ: 3 in 0..20\n"
            "線の種類: 2重線 of 40 pictures\n"
            "角の丸み: 4 in 0..9\n");
}

TEST_F(PropertiesTest, TheHeadlineShowsTheChartsHeadline) {
  diagram->header.Headline[BoxChart].Show = 1;
  pane.Show(kPaneHeadline);
  // The headline belongs to the chart and not to any object, so the pane has no object. Its font
  // sizes run 24..120 instead of 8..36.
  EXPECT_EQ(pane.object(), -1);
  EXPECT_EQ(Dump(pane),
            "プロパティ[見出し]\n"
            "[見出し]\n"
            "見出し文字: \"無題の見出し\" max 50\n"
            "文字方向: 横書き of 2\n"
            "文字揃え: 行頭 of 3\n"
            "最前面に表示: しない\n"
            "[文字]\n"
            "フォント: Meiryo UI(48) size 24..120\n"
            "太字: しない\n"
            "イタリック: しない\n"
            "テキスト色: #000000\n"
            "[余白]\n"
            "左余白: 3 in 0..100\n"
            "上余白: 3 in 0..100\n"
            "右余白: 3 in 0..100\n"
            "下余白: 3 in 0..100\n"
            "[見出し枠]\n"
            "背景色: no colour or 背景色なし\n"
            "線の色: no colour\n"
            "線の太さ: 0 in 0..20\n"
            "線の種類: 実線 of 40 pictures\n"
            "角の丸み: 3 in 0..9\n");
}

TEST_F(PropertiesTest, APictureShowsItsPlacementAndSize) {
  Select({e}, e);
  pane.Show(kPaneImage);
  // The picture's own size, 2 × 2, is read-only, while the shown width is what the user sets.
  EXPECT_EQ(Dump(pane),
            "プロパティ[イメージ]\n"
            "[イメージ]\n"
            "透過色: no colour or 透過色なし\n"
            "イメージ幅: 30 in 20..200\n"
            "タイトルイン: する\n"
            "垂直配置: タイトルの位置 of 3\n"
            "水平配置: 中央 of 3\n"
            "イメージ枠線の色: #000000\n"
            "イメージ枠線の太さ: 0 in 0..20\n"
            "イメージ枠線の種類: 実線 of 40 pictures\n"
            "イメージの大きさ: 2 × 2 read-only\n"
            "[余白]\n"
            "左余白: 2 in 0..100\n"
            "上余白: 2 in 0..100\n"
            "右余白: 2 in 0..100\n"
            "下余白: 2 in 0..100\n");
}

// The view group every chart shows last, for a new document's chart c.
std::string ViewRows(const DocumentHeader& h, int c) {
  // The rows are built from the header itself, so the expectation follows whatever defaults a new
  // document has.
  return "[ビュー]\n"
         "ビューの幅: " + std::to_string(h.ViewWidth[c]) + " in 500..5000\n"
         "ビューの高さ: " + std::to_string(h.ViewHeight[c]) + " in 500..5000\n"
         "ビュー背景色: " + Hex(h.ViewBackColor[c]) + "\n"
         "ビュー枠線色: " + Hex(h.ViewFrameColor[c]) + "\n"
         "見出しの表示: " + (h.Headline[c].Show != 0 ? "する" : "しない") + "\n"
         "リンクアークの表示: する\n"
         "子ノード選択記号の表示: " + (h.ShowChildMark[c] != 0 ? "する" : "しない") + "\n"
         "子ノード選択記号の文字: \"" + Cp932ToUtf8(FieldText(h.ChildMark[c])) + "\" max 4\n"
         "イメージの表示: する\n";
}

std::string RelationRows(const RelationArcStyle& r, const char* kind) {
  return std::string("[関係アーク]\n") + "関係アーク種別: " + kind + " of 7 pictures\n" +
         "関係アーク内面色: " + Hex(r.FillColor) + "\n"
         "関係アーク枠線色: " + Hex(r.FrameColor) + " or 枠線色なし\n"
         "関係アークの太さ: " + std::to_string(r.Width) + " in 1..20\n"
         "関係アークの枠線種別: 実線 of 40 pictures\n"
         "関係アークの折点位置: 50 in 0..100\n"
         "関係アークの接続: 上下 of 2\n";
}

// The box chart shows only the view group. The other charts first show their own layout group and
// the relation arc group.
TEST_F(PropertiesTest, EachChartShowsItsOwnGroups) {
  const DocumentHeader& h = diagram->header;
  const std::string charts[] = {
      "プロパティ[ボックスチャート]\n" + ViewRows(h, BoxChart),
      "プロパティ[スターチャート]\n"
      "[ノード外周配置]\n"
      "１円周上のノード数: " + std::to_string(h.StarFirstRing) + " in 10..50\n"
      "ノード配置円の最小半径: " + std::to_string(h.StarMinRadius) + " in 50..200\n" +
          RelationRows(h.Relation[StarChart], "三角形") + ViewRows(h, StarChart),
      "プロパティ[アクションチャート]\n"
      "[同心円と移動矩形]\n"
      "同心円の色: " + Hex(h.CircleColor) + "\n"
      "同心円の太さ: " + std::to_string(h.CircleWidth) + " in 0..20\n"
      "同心円の種別: 実線 of 40 pictures\n"
      "移動矩形の色: #A5A5A5\n"
      "移動矩形の速さ: 5 in 1..10\n"
      "[余白]\n"
      "左余白: 5 in 0..100\n"
      "上余白: 5 in 0..100\n"
      "右余白: 5 in 0..100\n"
      "下余白: 5 in 0..100\n" +
          RelationRows(h.Relation[ActionChart], "三角形") + ViewRows(h, ActionChart),
      "プロパティ[フローチャート]\n"
      "[初期配置設定]\n"
      "ノードセット方向: 上から下 of 2\n"
      "初期水平間隔: 20 in 10..200\n"
      "初期垂直間隔: 50 in 10..200\n" +
          RelationRows(h.Relation[FlowChart], "2曲線") + ViewRows(h, FlowChart),
  };
  // charts[chart] is indexed by chart number, which assumes the charts are numbered from 0 in this
  // order.
  for (int chart = BoxChart; chart <= FlowChart; ++chart) {
    diagram->header.CurrentChart = chart;
    pane.Show(ChartPaneType(chart));
    EXPECT_EQ(Dump(pane), charts[chart]) << chart;
  }
}

// The selection mixes three arcs and a node with ab as main. A typed 25 is clamped to 20 and
// written to each arc but not the node, all in one undo snapshot.
TEST_F(PropertiesTest, ANumberIsClampedAndGoesToEverySelectedArcInOneUndoStep) {
  const int bc = Arc(2, 3, kArcStraight, "bc");
  Paint();
  Select({ab, de, bc, a}, ab);
  pane.Show(kPaneLinkArc);
  EXPECT_TRUE(CommitNumber("アークの太さ", 25));
  for (int arc : {ab, de, bc}) EXPECT_EQ(Object(arc).Arc[BoxChart].ArcFutosa, 20) << arc;
  EXPECT_EQ(Object(a).Arc[BoxChart].ArcFutosa, 0) << "a node has no arc to copy to";
  EXPECT_EQ(Object(ab).Arc[StarChart].ArcFutosa, 1) << "only the chart shown";
  EXPECT_EQ(host.snapshots, 1);
  EXPECT_EQ(host.changes, 1);
  EXPECT_EQ(pane.Find("アークの太さ")->number, 20) << "the rows are read again";

  // Committing the value already shown returns false. A typed -4 is clamped up to 1, the row's low
  // bound, and takes a second snapshot.
  EXPECT_FALSE(CommitNumber("アークの太さ", 20)) << "the same value changes nothing";
  EXPECT_TRUE(CommitNumber("アークの太さ", -4));
  EXPECT_EQ(Object(bc).Arc[BoxChart].ArcFutosa, 1);
  EXPECT_EQ(host.snapshots, 2);
}

// The value typed into a row and what the row then shows.
struct RangeCase {
  const char* label;
  int typed;
  int stored;
};

// Margins clamp both ways to 0..100. Line thickness clamps only its top, so -3 is kept. Rounding
// is not clamped at all, so 15 and -2 stay. The yes/no row turns 7 into 1.
TEST_F(PropertiesTest, EachNumberKeepsItsOwnRangeRule) {
  const RangeCase cases[] = {
      {"左余白", 150, 100},   {"左余白", -5, 0},        {"線の太さ", 25, 20}, {"線の太さ", -3, -3},
      {"角の丸み", 15, 15},  {"角の丸み", -2, -2},     {"文字方向", 5, 0},   {"文字方向", -1, 1},
      {"記事の表示", 7, 1},
  };
  Select({a}, a);
  pane.Show(kPaneNode);
  for (const RangeCase& c : cases) {
    pane.Commit(c.label, PropertyInput{c.typed, {}});
    const PropertyRow* row = pane.Find(c.label);
    // For the choice row the two positions are compared swapped: shown is 1 when the row sits at
    // position 0. So a typed 5 leaves the row at position 1, and a typed -1 at position 0.
    const int shown = row->kind == RowKind::Choice ? (row->number == 0 ? 1 : 0) : row->number;
    EXPECT_EQ(shown, c.stored) << c.label << " " << c.typed;
  }
  // The values outside the rows' ranges do reach the object, while the list position stays within
  // the list.
  EXPECT_EQ(Object(a).Futosa, -3);
  EXPECT_EQ(Object(a).Marumi, -2);
  EXPECT_EQ(Object(a).FontTate[BoxChart], 1) << "list positions are kept within the list";
}

// A row goes only to the selected objects that have the matching field. The title offset reaches
// the arc alone, while thickness and title reach the arc and both nodes.
TEST_F(PropertiesTest, AMixedSelectionGetsOnlyTheRowsItsKindHas) {
  Select({ab, a, b}, ab);
  pane.Show(kPaneLinkArc);
  ASSERT_TRUE(CommitNumber("タイトルの水平位置", 50));
  EXPECT_EQ(Object(ab).Pos[BoxChart].X, 50);
  EXPECT_EQ(Object(a).Pos[BoxChart], (Point{100, 100})) << "a node's position is not a title offset";
  ASSERT_TRUE(CommitNumber("線の太さ", 4));
  for (int i : {ab, a, b}) EXPECT_EQ(Object(i).Futosa, 4) << i;
  EXPECT_EQ(Object(c).Futosa, 2) << "not selected";
  ASSERT_TRUE(CommitText("タイトル", "同じ"));
  for (int i : {ab, a, b}) EXPECT_EQ(Cp932ToUtf8(FieldText(Object(i).Title)), "同じ") << i;

  // The inner box margin goes to both nodes, including the end node a, but not to the link arc.
  // Each of the four commits so far took one snapshot.
  Select({p, a, ab}, p);
  pane.Show(kPaneNode);
  ASSERT_TRUE(CommitNumber("枠内左余白", 60));
  EXPECT_EQ(Object(p).WakuMa[0], 60);
  EXPECT_EQ(Object(a).WakuMa[0], 60);
  EXPECT_EQ(Object(ab).WakuMa[0], 0) << "a link arc has no box";
  EXPECT_EQ(host.snapshots, 4);
}

// kNoColour is taken only by a row that names a none option. The refused line colour keeps the old
// value and takes no snapshot, so there are two snapshots for two commits.
TEST_F(PropertiesTest, AColourMayBeNoneOnlyWhereTheRowOffersIt) {
  Select({a}, a);
  pane.Show(kPaneNode);
  EXPECT_TRUE(CommitNumber("背景色", kNoColour));
  EXPECT_EQ(Object(a).refMen, kNoColour);
  EXPECT_FALSE(CommitNumber("線の色", kNoColour));
  EXPECT_EQ(Object(a).refLine, Rgb(0, 0, 128));
  EXPECT_TRUE(CommitNumber("線の色", Rgb(12, 34, 56)));
  EXPECT_EQ(Object(a).refLine, Rgb(12, 34, 56));
  EXPECT_EQ(host.snapshots, 2);
}

TEST_F(PropertiesTest, TheArcTypeResetsTheShapeAndTheWidthRowFollowsIt) {
  Select({ab, de, a}, ab);
  pane.Show(kPaneLinkArc);
  // The arc type row is a picture list whose position is one below the stored type, so position
  // kArcRail - 1 stores kArcRail. Position 0 stores kArcStraight.
  ASSERT_TRUE(CommitNumber("アーク種別", kArcRail - 1));
  EXPECT_EQ(Object(ab).Arc[BoxChart].ArcType, kArcRail);
  EXPECT_EQ(Object(de).Arc[BoxChart].ArcType, kArcRail);
  EXPECT_EQ(Object(a).Arc[BoxChart].ArcType, 0);
  // Each arc's shape is copied and zeroed, and then the reset is run again. An equal result shows
  // the commit left the shape exactly as a reset makes it.
  for (int arc : {ab, de}) {
    ArcStyle& style = Object(arc).Arc[BoxChart];
    const std::vector<uint16_t> reset(std::begin(style.Shape), std::end(style.Shape));
    std::fill(std::begin(style.Shape), std::end(style.Shape), 0);
    ResetShapeParams(*diagram, arc, false, BoxChart);
    EXPECT_EQ(std::vector<uint16_t>(std::begin(style.Shape), std::end(style.Shape)), reset) << arc;
  }
  // Choosing a type with a width enables the row, and its help describes what the width means for
  // that arc type.
  const PropertyRow* width = pane.Find("アークの幅");
  EXPECT_TRUE(width->enabled);
  EXPECT_EQ(width->help, "左右のでっぱり部分の幅を指定します。\n(0～20ピクセル)");
  ASSERT_TRUE(CommitNumber("アークの幅", 12));
  EXPECT_EQ(Object(de).Arc[BoxChart].Haba, 12);

  ASSERT_TRUE(CommitNumber("アーク種別", kArcBand - 1));
  EXPECT_EQ(pane.Find("アークの幅")->help, "四角形の幅を指定します。\n(0～20ピクセル)");
  ASSERT_TRUE(CommitNumber("アーク種別", kArcBeads - 1));
  EXPECT_EQ(pane.Find("アークの幅")->help, "数珠玉の大きさを指定します。\n(0～20ピクセル)");
  ASSERT_TRUE(CommitNumber("アーク種別", 0));
  EXPECT_EQ(Object(ab).Arc[BoxChart].ArcType, kArcStraight);
  EXPECT_FALSE(pane.Find("アークの幅")->enabled);
  // The straight arc greys the width row again, and a commit to a greyed row is refused.
  EXPECT_FALSE(CommitNumber("アークの幅", 3)) << "a greyed row takes no value";
}

// Showing the memo of an arc with an empty title asks first. On No, nothing changes and no
// snapshot is taken.
TEST_F(PropertiesTest, ShowingTheMemoOfAnArcWithoutTitleAsksForASpace) {
  SetFieldText(Object(de).Title, "", kTitleBytes);
  Select({de, a}, de);
  pane.Show(kPaneLinkArc);
  host.recorded.answer = MessageAnswer::No;
  EXPECT_FALSE(CommitNumber("記事の表示", 1));
  ASSERT_EQ(host.recorded.shown.size(), 1u);
  EXPECT_EQ(host.recorded.shown[0].text, ResourceText(kMsgArcMemoNeedsTitle));
  EXPECT_EQ(host.recorded.shown[0].buttons, MessageButtons::YesNo);
  EXPECT_EQ(Object(de).ShowMemo[BoxChart], 0);
  EXPECT_EQ(FieldText(Object(de).Title), "");
  EXPECT_EQ(host.snapshots, 0);

  // On Yes, the title becomes a single space and every selected object shows its memo. Only the
  // pane's own object gets the placeholder text.
  host.recorded.answer = MessageAnswer::Yes;
  ASSERT_TRUE(CommitNumber("記事の表示", 1));
  EXPECT_EQ(FieldText(Object(de).Title), " ");
  EXPECT_EQ(Object(de).ShowMemo[BoxChart], 1);
  EXPECT_EQ(Object(a).ShowMemo[BoxChart], 1);
  EXPECT_EQ(FieldText(Object(de).MemoText), MemoPlaceholder()) << "the pane's object gets the placeholder";
  EXPECT_EQ(FieldText(Object(a).MemoText), "") << "the others do not";
  EXPECT_EQ(host.snapshots, 1);

  // Hiding the memo again removes the placeholder, because it was left unchanged.
  ASSERT_TRUE(CommitNumber("記事の表示", 0));
  EXPECT_EQ(FieldText(Object(de).MemoText), "") << "the untouched placeholder goes again";
  EXPECT_EQ(Object(a).ShowMemo[BoxChart], 0);
}

// The title holds at most 50 bytes. 49 + 2 = 51 is cut before the two-byte character, while 48 + 2
// + 2 = 52 keeps one character and reaches 50.
TEST_F(PropertiesTest, TextsAreCutAtACharacterAndRefusedWhenCp932CannotHoldThem) {
  Select({a, b}, a);
  pane.Show(kPaneNode);
  // 49 ASCII bytes and a two-byte character: 51 bytes, cut before the character.
  ASSERT_TRUE(CommitText("タイトル", std::string(49, 'x') + "字"));
  EXPECT_EQ(FieldText(Object(a).Title), std::string(49, 'x'));
  EXPECT_EQ(FieldText(Object(b).Title), std::string(49, 'x'));
  ASSERT_TRUE(CommitText("タイトル", std::string(48, 'y') + "字字"));
  EXPECT_EQ(Cp932ToUtf8(FieldText(Object(a).Title)), std::string(48, 'y') + "字");

  // A character that CP932 cannot hold rejects the whole text. The message names that character,
  // and no snapshot is taken, so the count stays at the two title commits.
  EXPECT_FALSE(CommitText("記事", "絵文字😀です"));
  ASSERT_EQ(host.recorded.shown.size(), 1u);
  EXPECT_EQ(host.recorded.shown[0].text, "😀\n" + std::string(ResourceText(kMsgNotInCp932)));
  EXPECT_EQ(FieldText(Object(a).MemoText), "");
  EXPECT_EQ(host.snapshots, 2);

  ASSERT_TRUE(CommitText("記事", "一行目\n二行目"));
  EXPECT_EQ(Cp932ToUtf8(FieldText(Object(b).MemoText)), "一行目\n二行目");
}

// The size is taken from the last parenthesised part, so a face may contain parentheses. Size 40
// clamps to 36, and 40 face bytes are cut to 31.
TEST_F(PropertiesTest, TheFontRowSplitsFaceAndSize) {
  Select({a}, a);
  pane.Show(kPaneNode);
  ASSERT_TRUE(CommitText("フォント", "IPAexゴシック(40)"));
  EXPECT_EQ(Cp932ToUtf8(FieldText(Object(a).FontName)), "IPAexゴシック");
  EXPECT_EQ(Object(a).FontSize, 36);
  ASSERT_TRUE(CommitText("フォント", "Face (with) parentheses(12)"));
  EXPECT_EQ(FieldText(Object(a).FontName), "Face (with) parentheses");
  EXPECT_EQ(Object(a).FontSize, 12);
  ASSERT_TRUE(CommitText("フォント", std::string(40, 'f') + "(10)"));
  EXPECT_EQ(FieldText(Object(a).FontName), std::string(31, 'f'));
  EXPECT_FALSE(CommitText("フォント", "Sans(big)")) << "a size that is no number drops the edit";
  EXPECT_EQ(Object(a).FontSize, 10);

  // The headline's size range starts at 24, so a size of 10 is raised. Being a document setting,
  // it takes no snapshot.
  pane.Show(kPaneHeadline);
  const int snapshots = host.snapshots;
  ASSERT_TRUE(CommitText("フォント", "Sans(10)"));
  EXPECT_EQ(diagram->header.Headline[BoxChart].FontSize, 24);
  EXPECT_EQ(host.snapshots, snapshots) << "the headline is a document setting";
}

// Document settings count changes but take no snapshot. The moving rectangle's speed and colour do
// not add a change, so only the margin raises it from 2 to 3.
TEST_F(PropertiesTest, DocumentSettingsTakeNoSnapshotAndSomeAreOnlyStored) {
  pane.Show(kPaneHeadline);
  ASSERT_TRUE(CommitText("見出し文字", "新しい見出し"));
  ASSERT_TRUE(CommitNumber("最前面に表示", 1));
  EXPECT_EQ(diagram->header.Headline[BoxChart].Topmost, 1);
  EXPECT_EQ(host.changes, 2);

  diagram->header.CurrentChart = ActionChart;
  pane.Show(ChartPaneType(ActionChart));
  ASSERT_TRUE(CommitNumber("移動矩形の速さ", 11));
  EXPECT_EQ(diagram->header.MoveRectSpeed, 10);
  ASSERT_TRUE(CommitNumber("移動矩形の色", Rgb(1, 2, 3)));
  ASSERT_TRUE(CommitNumber("左余白", 40));
  EXPECT_EQ(diagram->header.ActMargin[0], 40);
  EXPECT_EQ(host.snapshots, 0);
  EXPECT_EQ(host.changes, 3) << "the moving rectangle shows nowhere: nothing is drawn again";
  EXPECT_EQ(host.modified, 2);

  diagram->header.CurrentChart = StarChart;
  pane.Show(ChartPaneType(StarChart));
  // The child mark holds 4 bytes, and each ▼ takes two in CP932, so the third one is cut.
  ASSERT_TRUE(CommitText("子ノード選択記号の文字", "▼▼▼"));
  EXPECT_EQ(Cp932ToUtf8(FieldText(diagram->header.ChildMark[StarChart])), "▼▼");
  // In the relation group, only the frame colour offers none; the fill colour refuses it.
  ASSERT_TRUE(CommitNumber("関係アーク枠線色", kNoColour));
  EXPECT_EQ(diagram->header.Relation[StarChart].FrameColor, kNoColour);
  EXPECT_FALSE(CommitNumber("関係アーク内面色", kNoColour));
  EXPECT_EQ(host.snapshots, 0);
}

// The view width never goes below 500, and never below the right edge of any object's body.
TEST_F(PropertiesTest, TheViewSizeKeepsCoveringTheObjectsAndTakesNoSnapshot) {
  pane.Show(kPaneChart);
  ASSERT_TRUE(CommitNumber("ビューの幅", 400)) << "a typed 400 is stored as 500";
  int right = 0;
  for (int i = 0; i < diagram->count(); ++i) right = std::max(right, State(i).BodyRect.right);
  ASSERT_LT(right, 500);
  EXPECT_EQ(diagram->header.ViewWidth[BoxChart], 500);

  // Moving b past 500 makes a typed 600 smaller than what b covers, so the width is raised to b's
  // right edge. Each accepted size is passed to the host.
  Object(b).Pos[BoxChart] = {650, 100};
  Paint();
  right = State(b).BodyRect.right;
  ASSERT_GT(right, 500);
  EXPECT_FALSE(CommitNumber("ビューの幅", 500)) << "the same value changes nothing";
  ASSERT_TRUE(CommitNumber("ビューの幅", 600));
  EXPECT_EQ(diagram->header.ViewWidth[BoxChart], right) << "raised to what the objects cover";
  EXPECT_EQ(host.viewSizes, 2);
  EXPECT_EQ(host.snapshots, 0);

  // At zoom 2, the objects are measured in zoomed pixels, and a height of 700 still covers them.
  SetZoom(2.0f);
  Paint(2.0f);
  ASSERT_TRUE(CommitNumber("ビューの高さ", 700));
  EXPECT_EQ(diagram->header.ViewHeight[BoxChart], 700) << "the objects' pixels count at the zoom";
}

// The action chart has no covering rule. Narrowing the view instead maps the node's target, 900 in
// a view 1000 wide, into the new width.
TEST_F(PropertiesTest, TheActionChartsViewSizeMovesItsNodesAlong) {
  diagram->header.CurrentChart = ActionChart;
  DocumentHeader& h = diagram->header;
  h.ViewWidth[ActionChart] = 1000;
  h.ViewHeight[ActionChart] = 1000;
  h.ActCenterX = 500;
  h.ActCenterY = 500;
  Object(a).ActTarget = {900, 500};
  pane.Show(ChartPaneType(ActionChart));
  ASSERT_TRUE(CommitNumber("ビューの幅", 600));
  EXPECT_EQ(h.ViewWidth[ActionChart], 600) << "no objects to cover in the Action chart";
  EXPECT_LT(Object(a).ActTarget.X, 600) << "the node is mapped onto the narrower view";
  EXPECT_EQ(host.viewSizes, 1);
}

// Position 1 of the direction list stores 0. The change asks for a flow reset, which takes its own
// snapshot only when the user agrees.
TEST_F(PropertiesTest, TheNodeSetDirectionOffersTheFlowReset) {
  diagram->header.CurrentChart = FlowChart;
  pane.Show(ChartPaneType(FlowChart));
  ASSERT_TRUE(CommitNumber("ノードセット方向", 1));
  EXPECT_EQ(diagram->header.SetDirection, 0) << "左から右";
  EXPECT_EQ(host.flowResets, 1);
  EXPECT_EQ(host.snapshots, 0) << "the reset takes its own when the user agrees";
  // A gap of 5 clamps to 10 and does not ask for another reset.
  ASSERT_TRUE(CommitNumber("初期水平間隔", 5));
  EXPECT_EQ(diagram->header.InitHGap, 10);
  EXPECT_EQ(host.flowResets, 1);
}

// The headline starts 10 pixels from the right edge. Turning it vertical asks for one layout and
// moves it left, so its laid-out rectangle ends inside the view.
TEST_F(PropertiesTest, TheHeadlineTurnedVerticalIsMovedBackIntoTheView) {
  HeadlineStyle& headline = diagram->header.Headline[BoxChart];
  headline.Show = 1;
  headline.X = diagram->header.ViewWidth[BoxChart] - 10;
  headline.Y = 60;
  pane.Show(kPaneHeadline);
  ASSERT_TRUE(CommitNumber("文字方向", 0));
  EXPECT_EQ(headline.FontTate, 1);
  EXPECT_EQ(host.layouts, 1);
  RenderContext check = Context();
  LayoutHeadline(check);
  EXPECT_LE(view.headlineRect.right, diagram->header.ViewWidth[BoxChart]);
  EXPECT_GE(view.headlineRect.top, 0);
  EXPECT_LT(headline.X, diagram->header.ViewWidth[BoxChart] - 10);
}

// End values go to the same end index of every selected arc; here End[1] changes and End[0] stays.
// A read-only row and a row this pane lacks are both refused.
TEST_F(PropertiesTest, ArcEndRowsGoToTheSameEndOfTheOtherArcs) {
  Select({ab, de}, ab);
  view.selectedArcEnd = 9;
  pane.Show(kPaneArcEnd);
  ASSERT_TRUE(CommitNumber("終端種別", kEndSquare));
  EXPECT_EQ(Object(ab).Arc[BoxChart].End[1].EndStyle, kEndSquare);
  EXPECT_EQ(Object(de).Arc[BoxChart].End[1].EndStyle, kEndSquare);
  EXPECT_EQ(Object(de).Arc[BoxChart].End[0].EndStyle, 0);
  EXPECT_FALSE(CommitNumber("発側・着側の別", 0)) << "read-only";
  EXPECT_FALSE(CommitNumber("線の太さ", 3)) << "no such row in this type";
  EXPECT_EQ(host.snapshots, 1);
}

// The width clamps to 200 and each picture keeps its own ratio. The square e becomes 200×200, and
// the 40×10 picture gets a height of 200·10/40 = 50.
TEST_F(PropertiesTest, ThePictureWidthKeepsEachPicturesProportions) {
  GivePicture(a, 20, 20);
  auto wide = std::make_unique<Picture>();
  wide->width = 40;
  wide->height = 10;
  wide->bgra.assign(40 * 10 * 4, 0);
  SetPicture(*diagram, a, std::move(wide));
  Select({e, a, b}, e);
  pane.Show(kPaneImage);
  ASSERT_TRUE(CommitNumber("イメージ幅", 250));
  EXPECT_EQ(Object(e).ImageW[BoxChart], 200);
  EXPECT_EQ(Object(e).ImageH[BoxChart], 200);
  EXPECT_EQ(Object(a).ImageW[BoxChart], 200);
  EXPECT_EQ(Object(a).ImageH[BoxChart], 50);
  // An object without a picture still stores the width.
  EXPECT_EQ(Object(b).ImageW[BoxChart], 200) << "stored, for a picture set later";
  ASSERT_TRUE(CommitNumber("イメージ枠線の太さ", 30));
  EXPECT_EQ(Object(e).ImgFutosa, 20);
}

// Reload shows the pane type of whatever CurrentObject now is. With no current object it falls
// back to the current chart's pane, and asking for the node pane then leaves the chart pane.
TEST_F(PropertiesTest, AReloadFollowsWhatBecameOfTheObject) {
  Select({ab}, ab);
  pane.Show(kPaneLinkArc);
  diagram->header.CurrentObject = a;
  pane.Reload();
  EXPECT_EQ(pane.type(), kPaneNode) << "the main selection became a node";
  EXPECT_EQ(pane.object(), a);
  diagram->header.CurrentObject = -1;
  diagram->header.CurrentChart = StarChart;
  pane.Reload();
  EXPECT_EQ(pane.type(), ChartPaneType(StarChart));
  EXPECT_EQ(pane.title(), "プロパティ[スターチャート]");
  pane.Show(kPaneNode);
  EXPECT_EQ(pane.type(), ChartPaneType(StarChart)) << "no object to show";
}

}  // namespace
}  // namespace ravelo
