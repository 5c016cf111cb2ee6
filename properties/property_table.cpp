/*
 * Builds, for each pane type, the groups of row bindings. Each binding pairs a PropertyRow with
 * accessors that take the diagram and an object index: a number pointer, a text span or a display
 * function. It also carries the scope, copy target, effect and range rule that the pane's commit
 * reads. Rows are made by small builder helpers, and the text style, margin and frame templates
 * serve objects, memos and headlines through a pick function. BuildGroups chooses the set by type
 * for the drawn chart, then ReadValue fills every row's number or text. ListPosition and ListValue
 * convert between a list's stored value and its entry position.
 */
#include "properties/property_table.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "arcs/arc_types.h"
#include "charts/chart_modules.h"
#include "charts/relation_arcs.h"
#include "drawing/render_context.h"
#include "model/cp932.h"
#include "properties/pane_types.h"
#include "render/line_styles.h"

namespace ravelo {

namespace {

// Indexed by pane type, so the order must follow PaneType, with kPaneTypeCount entries.
constexpr std::array<std::string_view, kPaneTypeCount> kTitles{
    "プロパティ",
    "プロパティ[リンクアーク]",
    "プロパティ[ノード]",
    "プロパティ[アーク終端]",
    "プロパティ[記事]",
    "プロパティ[見出し]",
    "プロパティ[イメージ]",
    "プロパティ[ボックスチャート]",
    "プロパティ[スターチャート]",
    "プロパティ[アクションチャート]",
    "プロパティ[フローチャート]",
};

// A relation kind's value is its position in the names, which the static_assert ties to the last
// kind.
constexpr int kRelationKindCount = 7;
constexpr std::array<std::string_view, kRelationKindCount> kRelationKindNames{
    "三角形", "1カギ線", "1曲線", "2カギ線", "2曲線", "3カギ線", "3曲線"};
static_assert(kRelationThreeBendsCurved == kRelationKindCount - 1);

const std::vector<std::string> kDirections{"縦書き", "横書き"};
// Entry 0 stores 1 and entry 1 stores 0, so ListPosition maps a stored 0 to position 1.
const std::vector<int> kDirectionValues{1, 0};
// No values list goes with these alignment names, so positions 0..2 are stored as they are.
const std::vector<std::string> kAlignments{"行頭", "中央", "行末"};

// Formats one number into a 32-byte buffer; "%06ld" turns serial 42 into "000042".
std::string Format(const char* format, long a) {
  char text[32];
  std::snprintf(text, sizeof text, format, a);
  return text;
}

// Appended to help texts: (0, 100) gives "(0～100ピクセル)".
std::string PixelRange(int low, int high) {
  return "(" + std::to_string(low) + "～" + std::to_string(high) + "ピクセル)";
}

// A row of a kind; the number field serves the kinds whose value is a number.
RowBinding Row(std::string_view label, RowKind kind, std::string help, NumberField number = {}) {
  RowBinding b;
  b.row.label = label;
  b.row.kind = kind;
  b.row.help = std::move(help);
  b.number = std::move(number);
  return b;
}

RowBinding NumberRow(std::string_view label, std::string help, int low, int high, NumberField field) {
  RowBinding b = Row(label, RowKind::Number, std::move(help), std::move(field));
  b.row.low = low;
  b.row.high = high;
  return b;
}

// An empty noColour makes StoredNumber refuse kNoColour for this row.
RowBinding ColourRow(std::string_view label, std::string help, std::string_view noColour, NumberField field) {
  RowBinding b = Row(label, RowKind::Colour, std::move(help), std::move(field));
  b.row.noColour = noColour;
  return b;
}

RowBinding YesNoRow(std::string_view label, std::string help, NumberField field) {
  return Row(label, RowKind::YesNo, std::move(help), std::move(field));
}

// With empty values, the entry's position is stored; otherwise entry k stores values[k].
RowBinding ChoiceRow(std::string_view label, std::string help, std::vector<std::string> choices,
                     std::vector<int> values, NumberField field) {
  RowBinding b = Row(label, RowKind::Choice, std::move(help), std::move(field));
  b.row.choices = std::move(choices);
  b.values = std::move(values);
  return b;
}

// Arc types are listed from 1, end styles from kEndNone, and line styles and relation kinds from
// 0.
std::vector<std::string> StripNames(PictureStrip strip) {
  std::vector<std::string> names;
  switch (strip) {
    case PictureStrip::ArcTypes:
      for (int type = 1; type <= kArcTypeCount; ++type) names.emplace_back(ArcTypeName(type));
      break;
    case PictureStrip::LineStyles:
      for (int style = 0; style < kLineStyleCount; ++style) names.emplace_back(LineStyleName(style));
      break;
    case PictureStrip::EndStyles:
      for (int style = kEndNone; style <= kEndSquare; ++style) names.emplace_back(ArcEndStyleName(style));
      break;
    case PictureStrip::RelationKinds:
      for (std::string_view name : kRelationKindNames) names.emplace_back(name);
      break;
  }
  return names;
}

// Only arc types get a values list (1..kArcTypeCount), so entry 0 stores type 1. The other strips
// store the entry position.
RowBinding PictureRow(std::string_view label, std::string help, PictureStrip strip, NumberField field) {
  RowBinding b = Row(label, RowKind::PictureList, std::move(help), std::move(field));
  b.row.strip = strip;
  b.row.choices = StripNames(strip);
  if (strip == PictureStrip::ArcTypes)
    for (int type = 1; type <= kArcTypeCount; ++type) b.values.push_back(type);
  return b;
}

RowBinding LineStyleRow(std::string_view label, std::string help, NumberField field) {
  return PictureRow(label, std::move(help), PictureStrip::LineStyles, std::move(field));
}

// The byte limit goes in high, and CommitText cuts typed text to it.
RowBinding TextRow(std::string_view label, std::string help, int limit, TextEditor editor, TextField field) {
  RowBinding b = Row(label, RowKind::Text, std::move(help));
  b.row.high = limit;
  b.row.editor = editor;
  b.text = std::move(field);
  return b;
}

// The display function returns UTF-8 directly, unlike Text rows, which ReadValue converts from
// cp932.
RowBinding DisplayRow(std::string_view label, std::string help, DisplayText display) {
  RowBinding b = Row(label, RowKind::Display, std::move(help));
  b.display = std::move(display);
  return b;
}

// Each of these wrappers takes the binding by value and returns it changed, so it can wrap a
// builder call inline.
RowBinding Scoped(RowBinding b, RowScope scope) {
  b.scope = scope;
  return b;
}

RowBinding CopiedTo(RowBinding b, CopyTo copyTo) {
  b.copyTo = copyTo;
  return b;
}

RowBinding WithEffect(RowBinding b, RowEffect effect) {
  b.effect = effect;
  return b;
}

// The text style rows of an object's title, its memo or a chart's headline: the three records name
// their fields alike, so one set of rows serves them all.
template <class Pick>
std::vector<RowBinding> TextStyleGroup(Pick pick, RowScope scope, int sizeLow, int sizeHigh) {
  // The font row is built by hand because it needs two accessors: the face as a text span and the
  // size as a number. Objects and memos pass sizes 8..36, the headline 24..120.
  RowBinding font = Row("フォント", RowKind::Font, "フォントを指定します。");
  font.row.low = sizeLow;
  font.row.high = sizeHigh;
  font.text = [pick](Diagram& d, int i) { return std::span<char>(pick(d, i).FontName); };
  font.number = [pick](Diagram& d, int i) { return &pick(d, i).FontSize; };
  font.effect = RowEffect::Font;
  std::vector<RowBinding> rows{
      font,
      YesNoRow("太字", "フォントを太字にするかどうかを指定します。",
               [pick](Diagram& d, int i) { return &pick(d, i).FontBold; }),
      YesNoRow("イタリック", "フォントをイタリックにするかどうかを指定します。",
               [pick](Diagram& d, int i) { return &pick(d, i).FontItalic; }),
      ColourRow("テキスト色", "テキストの色を指定します。", "",
                [pick](Diagram& d, int i) { return &pick(d, i).refText; }),
  };
  // The scope is set on all four rows together, whichever record the pick function reaches.
  for (RowBinding& row : rows) row.scope = scope;
  return rows;
}

// The margins function gives four values in the order of the labels (left, top, right, bottom);
// each row keeps its side index.
template <class MarginPick>
std::vector<RowBinding> MarginGroup(MarginPick margins, RowScope scope) {
  constexpr int kLow = 0, kHigh = 100;
  const std::array<std::pair<std::string_view, std::string_view>, 4> sides{{
      {"左余白", "左側の余白を指定します。\n"},
      {"上余白", "上側の余白を指定します。\n"},
      {"右余白", "右側の余白を指定します。\n"},
      {"下余白", "下側の余白を指定します。\n"},
  }};
  std::vector<RowBinding> rows;
  for (std::size_t side = 0; side < sides.size(); ++side)
    rows.push_back(Scoped(NumberRow(sides[side].first, std::string(sides[side].second) + PixelRange(kLow, kHigh),
                                    kLow, kHigh,
                                    [margins, side](Diagram& d, int i) { return &margins(d, i)[side]; }),
                          scope));
  return rows;
}

template <class Pick>
std::vector<RowBinding> FrameGroup(Pick pick, RowScope scope) {
  // LowerToTop only caps this width at 20.
  RowBinding width = NumberRow("線の太さ", "線の太さを指定します。\n(0～20ピクセル)", 0, 20,
                               [pick](Diagram& d, int i) { return &pick(d, i).Futosa; });
  width.range = RangeRule::LowerToTop;
  RowBinding corners = NumberRow("角の丸み", "角の丸み率を指定します。\n(0[丸みなし]～9[丸み極大])", 0, 9,
                                 [pick](Diagram& d, int i) { return &pick(d, i).Marumi; });
  // With RangeRule::None the corner value is stored as typed, not held to 0..9.
  corners.range = RangeRule::None;
  std::vector<RowBinding> rows{
      ColourRow("背景色", "背景色を指定します。", "背景色なし", [pick](Diagram& d, int i) { return &pick(d, i).refMen; }),
      ColourRow("線の色", "線の色を指定します。", "", [pick](Diagram& d, int i) { return &pick(d, i).refLine; }),
      width,
      LineStyleRow("線の種類", "線の種類を指定します。", [pick](Diagram& d, int i) { return &pick(d, i).LineStyle; }),
      corners,
  };
  for (RowBinding& row : rows) row.scope = scope;
  return rows;
}

DiagramObject& ObjectAt(Diagram& d, int i) { return d.object(i); }
MemoStyle& MemoAt(Diagram& d, int i) { return d.object(i).Memo; }

// The node's centre as the pane shows it, in document units.
Point NodePosition(const Diagram& d, int i, int chart) {
  const DiagramObject& o = d.object(i);
  if (chart == ActionChart) return o.ActTarget;
  if (chart == BoxChart && o.IsEndNode != 0) return o.Pos[BoxChart];
  const Rect& body = d.state(i).BodyRect;
  const float zoom = d.header.Zoom[chart];
  return {static_cast<int>(static_cast<float>((body.left + body.right) / 2) / zoom),
          static_cast<int>(static_cast<float>((body.top + body.bottom) / 2) / zoom)};
}

// kArcRail and kArcBand have their own texts; every other type gets the third.
std::string ArcWidthHelp(int type) {
  const char* what = type == kArcRail   ? "左右のでっぱり部分の幅を指定します。"
                     : type == kArcBand ? "四角形の幅を指定します。"
                                        : "数珠玉の大きさを指定します。";
  return std::string(what) + "\n(0～20ピクセル)";
}

// Rows depend on the object's kind. A link arc gets both end serials, title offsets and an arc
// group, copied only to link arcs. A node gets position, level and count rows. A box node (per the
// chart's rules) loses the text direction row but gains title and text position, frame width and
// inner margins, copied only to nodes.
std::vector<BoundGroup> ArcOrNodeGroups(Diagram& d, int object, int c) {
  const DiagramObject& o = d.object(object);
  const bool arc = IsLinkArc(o);
  // Only nodes can be boxes; a link arc never is.
  const bool box = !arc && RulesOf(c).IsBox(o);

  BoundGroup basics{"基本項目", {}};
  auto& rows = basics.rows;
  if (arc) {
    rows.push_back(DisplayRow("発側オブジェクト", "リンクの発側オブジェクトのシリアル番号を表示しています。",
                              [](const Diagram& dd, int i) { return Format("%06ld", dd.object(i).Serial); }));
    rows.push_back(DisplayRow("着側オブジェクト", "リンクの着側オブジェクトのシリアル番号を表示しています。",
                              [](const Diagram& dd, int i) { return Format("%06ld", dd.object(i).ToSerial); }));
  } else {
    rows.push_back(DisplayRow("シリアル№", "このオブジェクトのシリアル番号を表示しています。",
                              [](const Diagram& dd, int i) { return Format("%06ld", dd.object(i).Serial); }));
  }
  rows.push_back(TextRow("タイトル",
                         "タイトルを指定します。(max:50バイト)\n※ @または半角スペースでイメージ位置を指定できます。",
                         kTitleBytes, TextEditor::Title,
                         [](Diagram& dd, int i) { return std::span<char>(dd.object(i).Title); }));
  if (!box)
    rows.push_back(ChoiceRow("文字方向", "文字方向を縦にするか横にするかを指定します。\n次のうちのどれかです。 : 縦書き, 横書き",
                             kDirections, kDirectionValues,
                             [c](Diagram& dd, int i) { return &dd.object(i).FontTate[c]; }));
  if (!arc) {
    rows.push_back(DisplayRow("位置", "このノードの中心位置を表示しています。\n(倍率100%時, 単位:ピクセル)",
                              [c](const Diagram& dd, int i) {
                                const Point p = NodePosition(dd, i, c);
                                return std::to_string(p.X) + ", " + std::to_string(p.Y);
                              }));
    rows.push_back(DisplayRow("階層", "このノードの階層を表示しています。\n※ 最上層は、0です。",
                              [](const Diagram& dd, int i) { return std::to_string(dd.state(i).Level); }));
    rows.push_back(DisplayRow("親ノード数", "このノードの直接の(１つ上の)親の数を表示しています。",
                              [](const Diagram& dd, int i) { return std::to_string(dd.object(i).ParentCount); }));
    rows.push_back(DisplayRow("子ノード数", "このノードの子の数を表示しています。", [](const Diagram& dd, int i) {
      return std::to_string(CountChildren(dd, i, true));
    }));
    rows.push_back(DisplayRow("末端ノードの別", "このノードが末端ノードであるかどうかを表示しています。",
                              [](const Diagram& dd, int i) { return std::string(dd.object(i).IsEndNode != 0 ? "YES" : "NO"); }));
  }
  rows.push_back(TextRow("記事",
                         "このオブジェクトの記事を表示しています。\n右端のアイコンをクリックすると編集ウィンドウが表示されます。\n(max:500バイト)",
                         kMemoBytes, TextEditor::Memo,
                         [](Diagram& dd, int i) { return std::span<char>(dd.object(i).MemoText); }));
  // The ShowMemo effect makes CommitNumber ask about a missing arc title and handle the memo
  // placeholder.
  rows.push_back(WithEffect(YesNoRow("記事の表示", "このオブジェクトの記事を表示するかどうかを指定します。",
                                     [c](Diagram& dd, int i) { return &dd.object(i).ShowMemo[c]; }),
                            RowEffect::ShowMemo));
  if (arc) {
    rows.push_back(CopiedTo(NumberRow("タイトルの水平位置",
                                      "リンクアークの中間からタイトルの中心までの水平相対距離を指定します。\n(-200～200ピクセル)",
                                      -200, 200, [c](Diagram& dd, int i) { return &dd.object(i).Pos[c].X; }),
                            CopyTo::LinkArcs));
    rows.push_back(CopiedTo(NumberRow("タイトルの垂直位置",
                                      "リンクアークの中間からタイトルの中心までの垂直相対距離を指定します。\n(-200～200ピクセル)",
                                      -200, 200, [c](Diagram& dd, int i) { return &dd.object(i).Pos[c].Y; }),
                            CopyTo::LinkArcs));
  }
  if (box) {
    // Entries 0..3 store the positions 1..4.
    rows.push_back(CopiedTo(ChoiceRow("タイトル位置", "タイトルの位置を指定します。\n次のうちのどれかです。 : 左枠, 上枠, 右枠, 下枠",
                                      {"左枠", "上枠", "右枠", "下枠"}, {1, 2, 3, 4},
                                      [](Diagram& dd, int i) { return &dd.object(i).TitlePos; }),
                            CopyTo::Nodes));
    rows.push_back(CopiedTo(ChoiceRow("テキスト位置", "テキスト位置を指定します。\n次のうちのどれかです。 : 左[上], 中央, 右[下]",
                                      {"左[上]", "中央", "右[下]"}, {},
                                      [](Diagram& dd, int i) { return &dd.object(i).TitleAline; }),
                            CopyTo::Nodes));
  }

  std::vector<BoundGroup> groups{std::move(basics)};
  groups.push_back({"文字", TextStyleGroup(ObjectAt, RowScope::Object, 8, 36)});
  groups.push_back({"余白", MarginGroup([](Diagram& dd, int i) { return dd.object(i).Margin; }, RowScope::Object)});
  // The frame group's title follows the kind, while its rows stay the same for all three kinds.
  BoundGroup frame{arc ? "タイトル矩形" : box ? "ボックス枠" : "ノード矩形", FrameGroup(ObjectAt, RowScope::Object)};
  if (box)
    frame.rows.push_back(CopiedTo(NumberRow("枠の太さ", "タイトルが付かない枠の太さを指定します。\n(1～30ピクセル)", 1, 30,
                                            [](Diagram& dd, int i) { return &dd.object(i).WakuW; }),
                                  CopyTo::Nodes));
  groups.push_back(std::move(frame));

  if (arc) {
    // Every arc row reads the style of the chart being drawn when the groups are built.
    const auto style = [c](Diagram& dd, int i) -> ArcStyle& { return dd.object(i).Arc[c]; };
    RowBinding type = WithEffect(PictureRow("アーク種別", "アーク種別を指定します。", PictureStrip::ArcTypes,
                                            [style](Diagram& dd, int i) { return &style(dd, i).ArcType; }),
                                 RowEffect::ArcType);
    // The width row's help and enabled state follow the arc type at build time. After an arc type
    // commit, Reload rebuilds them.
    const int arcType = o.Arc[c].ArcType;
    RowBinding width = NumberRow("アークの幅", ArcWidthHelp(arcType), 0, 20,
                                 [style](Diagram& dd, int i) { return &style(dd, i).Haba; });
    // A disabled width row is refused by Commit, so only rail types can change Haba here.
    width.row.enabled = IsRailType(arcType);
    BoundGroup arcGroup{"アーク",
                        {type,
                         ColourRow("アークの色", "アークの線の色を指定します。", "",
                                   [style](Diagram& dd, int i) { return &style(dd, i).refArcLine; }),
                         NumberRow("アークの太さ", "アークの線の太さを指定します。\n(1～20ピクセル)", 1, 20,
                                   [style](Diagram& dd, int i) { return &style(dd, i).ArcFutosa; }),
                         LineStyleRow("アークの線種", "アークの線の種類を指定します。",
                                      [style](Diagram& dd, int i) { return &style(dd, i).ArcLineStyle; }),
                         width}};
    // Arc rows are copied only to selected link arcs, never to selected nodes.
    for (RowBinding& row : arcGroup.rows) row.copyTo = CopyTo::LinkArcs;
    groups.push_back(std::move(arcGroup));
  }
  if (box) {
    constexpr int kLow = 0, kHigh = 200;
    const std::array<std::pair<std::string_view, std::string_view>, 4> sides{{
        {"枠内左余白", "親ノード枠の内側の線と中のノードとの左側の余白を指定します。\n"},
        {"枠内上余白", "親ノード枠の内側の線と中のノードとの上側の余白を指定します。\n"},
        {"枠内右余白", "親ノード枠の内側の線と中のノードとの右側の余白を指定します。\n"},
        {"枠内下余白", "親ノード枠の内側の線と中のノードとの下側の余白を指定します。\n"},
    }};
    BoundGroup inner{"ボックス枠内の余白", {}};
    for (std::size_t side = 0; side < sides.size(); ++side)
      inner.rows.push_back(CopiedTo(NumberRow(sides[side].first, std::string(sides[side].second) + PixelRange(kLow, kHigh),
                                              kLow, kHigh,
                                              [side](Diagram& dd, int i) { return &dd.object(i).WakuMa[side]; }),
                                    CopyTo::Nodes));
    groups.push_back(std::move(inner));
  }
  return groups;
}

// End 0 edits End[0]; any other value edits End[1]. Copying to link arcs writes the same end of
// each selected arc.
std::vector<BoundGroup> ArcEndGroups(int c, int end) {
  const int which = end == 0 ? 0 : 1;
  const auto at = [c, which](Diagram& dd, int i) -> ArcEnd& { return dd.object(i).Arc[c].End[which]; };
  BoundGroup group{"アーク終端",
                   {DisplayRow("発側・着側の別",
                               "リンクアーク作成時のドラッグ＆ドロップ方向を表示しています。\nドラッグした方が発側になります。",
                               [which](const Diagram&, int) { return std::string(which == 0 ? "発側" : "着側"); }),
                    PictureRow("終端種別", "終端種別を指定します。\n次のうちのどれかです。 : なし, 矢印, 円形, 四角形",
                               PictureStrip::EndStyles, [at](Diagram& dd, int i) { return &at(dd, i).EndStyle; }),
                    NumberRow("長さ・縦サイズ", "終端の長さまたは縦サイズを指定します。\n(1～20ピクセル)", 1, 20,
                              [at](Diagram& dd, int i) { return &at(dd, i).EndLen; }),
                    NumberRow("幅・横サイズ", "終端の幅または横サイズを指定します。\n(1～20ピクセル)", 1, 20,
                              [at](Diagram& dd, int i) { return &at(dd, i).EndSize; }),
                    ColourRow("終端内面色", "終端の内面色を指定します。", "内面色なし",
                              [at](Diagram& dd, int i) { return &at(dd, i).EndMen; }),
                    ColourRow("終端枠線色", "終端の枠線色を指定します。", "",
                              [at](Diagram& dd, int i) { return &at(dd, i).EndLine; }),
                    NumberRow("終端枠線太さ", "終端の枠線の太さを指定します。\n(0～20ピクセル)", 0, 20,
                              [at](Diagram& dd, int i) { return &at(dd, i).EndFutosa; }),
                    LineStyleRow("終端枠線種別", "終端の枠線の種別を指定します。",
                                 [at](Diagram& dd, int i) { return &at(dd, i).EndLineStyle; })}};
  for (RowBinding& row : group.rows) row.copyTo = CopyTo::LinkArcs;
  return {std::move(group)};
}

// The memo's rows read and write the object's Memo record, through MemoAt for the shared style
// groups.
std::vector<BoundGroup> MemoGroups(int c) {
  BoundGroup memo{"記事",
                  {ChoiceRow("記事の文字方向",
                             "記事の文字方向を縦にするか横にするかを指定します。\n次のうちのどれかです。 : 縦書き, 横書き",
                             kDirections, kDirectionValues, [c](Diagram& d, int i) { return &d.object(i).Memo.FontTate[c]; }),
                   NumberRow("記事の水平位置", "タイトルの中心から記事の中心までの水平相対距離を指定します。\n(-200～200ピクセル)",
                             -200, 200, [c](Diagram& d, int i) { return &d.object(i).Memo.MemoPos[c].X; }),
                   NumberRow("記事の垂直位置", "タイトルの中心から記事の中心までの垂直相対距離を指定します。\n(-200～200ピクセル)",
                             -200, 200, [c](Diagram& d, int i) { return &d.object(i).Memo.MemoPos[c].Y; }),
                   ChoiceRow("文字揃え", "文字列を行の中でどのように揃えるかを指定します。\n次のうちのどれかです。 : 行頭, 中央, 行末",
                             kAlignments, {}, [](Diagram& d, int i) { return &d.object(i).Memo.AlineChar; })}};
  return {std::move(memo),
          {"文字", TextStyleGroup(MemoAt, RowScope::Object, 8, 36)},
          {"余白", MarginGroup([](Diagram& d, int i) { return d.object(i).Memo.Margin; }, RowScope::Object)},
          {"見出し枠", FrameGroup(MemoAt, RowScope::Object)}};
}

std::vector<BoundGroup> HeadlineGroups(int c) {
  // The headline accessor ignores the index, so the -1 the pane passes for this type still reaches
  // the header.
  const auto headline = [c](Diagram& d, int) -> HeadlineStyle& { return d.header.Headline[c]; };
  BoundGroup group{
      "見出し",
      {TextRow("見出し文字", "このドキュメントの見出し文字を表示しています。\n(max:50バイト)", kTitleBytes, TextEditor::None,
               [headline](Diagram& d, int i) { return std::span<char>(headline(d, i).Text); }),
       WithEffect(ChoiceRow("文字方向", "文字方向を縦にするか横にするかを指定します。\n次のうちのどれかです。 : 縦書き, 横書き",
                            kDirections, kDirectionValues, [headline](Diagram& d, int i) { return &headline(d, i).FontTate; }),
                  RowEffect::HeadlineDirection),
       ChoiceRow("文字揃え", "文字列を行の中でどのように揃えるかを指定します。\n次のうちのどれかです。 : 行頭, 中央, 行末",
                 kAlignments, {}, [headline](Diagram& d, int i) { return &headline(d, i).AlineChar; }),
       YesNoRow("最前面に表示",
                "見出しを最前面に表示するかどうかを指定します。\n「しない」場合は、他のオブジェクトの最背面になります。",
                [headline](Diagram& d, int i) { return &headline(d, i).Topmost; })}};
  // Document scope means one store with no snapshot and no copying to selected objects.
  for (RowBinding& row : group.rows) row.scope = RowScope::Document;
  return {std::move(group),
          {"文字", TextStyleGroup(headline, RowScope::Document, 24, 120)},
          {"余白", MarginGroup([headline](Diagram& d, int i) { return headline(d, i).Margin; }, RowScope::Document)},
          {"見出し枠", FrameGroup(headline, RowScope::Document)}};
}

// The image rows write the object's image fields; the size display reads the picture slot at the
// same index as the object.
std::vector<BoundGroup> ImageGroups(int c) {
  RowBinding frameWidth = NumberRow("イメージ枠線の太さ", "イメージ枠線の太さを指定します。\n(0～20ピクセル)", 0, 20,
                                    [](Diagram& d, int i) { return &d.object(i).ImgFutosa; });
  // Only capped at 20, like the frame width in FrameGroup.
  frameWidth.range = RangeRule::LowerToTop;
  BoundGroup image{
      "イメージ",
      {ColourRow("透過色", "透過色を指定します。", "透過色なし", [](Diagram& d, int i) { return &d.object(i).TransColor; }),
       WithEffect(NumberRow("イメージ幅", "イメージ幅を指定します。\n※ 高さは、縦横比で自動調整されます。\n(20～200ピクセル)", 20,
                            200, [c](Diagram& d, int i) { return &d.object(i).ImageW[c]; }),
                  RowEffect::ImageWidth),
       YesNoRow("タイトルイン", "イメージをタイトルの一部としてセットするかどうかを指定します。",
                [](Diagram& d, int i) { return &d.object(i).SetIn; }),
       ChoiceRow("垂直配置",
                 "イメージをタイトルのどこに配置するかを指定します。\n次のうちのどれかです。 : タイトルの上, タイトルの位置, タイトルの下",
                 {"タイトルの上", "タイトルの位置", "タイトルの下"}, {}, [](Diagram& d, int i) { return &d.object(i).AlineV; }),
       ChoiceRow("水平配置",
                 "イメージをタイトルのどこに配置するかを指定します。\n※ "
                 "タイトルが上または下配置のとき、イメージ幅がタイトル幅より広いときは無視されます。\n次のうちのどれかです。 : 左, 中央, 右",
                 {"左", "中央", "右"}, {}, [](Diagram& d, int i) { return &d.object(i).AlineH; }),
       ColourRow("イメージ枠線の色", "イメージ枠線の色を指定します。", "",
                 [](Diagram& d, int i) { return &d.object(i).refImgLine; }),
       frameWidth,
       LineStyleRow("イメージ枠線の種類", "イメージ枠線の種類を指定します。",
                    [](Diagram& d, int i) { return &d.object(i).ImgLineStyle; }),
       DisplayRow("イメージの大きさ", "メモリ内のイメージの大きさを表示しています。\n(単位:ピクセル)",
                  [](const Diagram& d, int i) {
                    const Picture* picture = d.table.pictures[static_cast<std::size_t>(i)].get();
                    // A missing picture shows "0 × 0".
                    const int w = picture == nullptr ? 0 : picture->width, h = picture == nullptr ? 0 : picture->height;
                    return std::to_string(w) + " × " + std::to_string(h);
                  })}};
  return {std::move(image),
          {"余白", MarginGroup([](Diagram& d, int i) { return d.object(i).ImgMargin; }, RowScope::Object)}};
}

// The width and height effects send these rows to CommitViewSize. The other rows keep the default
// effect and end in DocumentChanged.
BoundGroup ViewGroup(int c) {
  BoundGroup view{
      "ビュー",
      {WithEffect(NumberRow("ビューの幅", "ビューの幅を指定します。\n(500～5,000ピクセル)", 500, 5000,
                            [c](Diagram& d, int) { return &d.header.ViewWidth[c]; }),
                  RowEffect::ViewWidth),
       WithEffect(NumberRow("ビューの高さ", "ビューの高さを指定します。\n(500～5,000ピクセル)", 500, 5000,
                            [c](Diagram& d, int) { return &d.header.ViewHeight[c]; }),
                  RowEffect::ViewHeight),
       ColourRow("ビュー背景色", "ビュー背景色を指定します。", "", [c](Diagram& d, int) { return &d.header.ViewBackColor[c]; }),
       ColourRow("ビュー枠線色", "ビュー枠線色を指定します。", "", [c](Diagram& d, int) { return &d.header.ViewFrameColor[c]; }),
       YesNoRow("見出しの表示", "見出しを表示するかどうかを指定します。", [c](Diagram& d, int) { return &d.header.Headline[c].Show; }),
       YesNoRow("リンクアークの表示", "リンクアークを表示するかどうかを指定します。",
                [c](Diagram& d, int) { return &d.header.ShowArcs[c]; }),
       YesNoRow("子ノード選択記号の表示", "親ノード矩形の右下に子ノード選択記号を表示するかどうかを指定します。",
                [c](Diagram& d, int) { return &d.header.ShowChildMark[c]; }),
       TextRow("子ノード選択記号の文字", "子ノード選択記号としてセットする文字を表示しています。\n(max:4バイト)", kChildMarkBytes,
               TextEditor::None, [c](Diagram& d, int) { return std::span<char>(d.header.ChildMark[c]); }),
       YesNoRow("イメージの表示", "イメージを表示するかどうかを指定します。",
                [c](Diagram& d, int) { return &d.header.ShowImages[c]; })}};
  return view;
}

BoundGroup RelationGroup(int c) {
  // The relation style is read from the header for this chart alone; the index is ignored.
  const auto style = [c](Diagram& d) -> RelationArcStyle& { return d.header.Relation[c]; };
  return {"関係アーク",
          {PictureRow("関係アーク種別", "関係アークの種別を指定します。\n次のうちのどれかです。 : 三角形, カギ線, 曲線",
                      PictureStrip::RelationKinds, [style](Diagram& d, int) { return &style(d).Type; }),
           ColourRow("関係アーク内面色", "関係アークの内面色を指定します。", "", [style](Diagram& d, int) { return &style(d).FillColor; }),
           ColourRow("関係アーク枠線色", "関係アークの枠線色を指定します。", "枠線色なし",
                     [style](Diagram& d, int) { return &style(d).FrameColor; }),
           NumberRow("関係アークの太さ", "関係アークの太さを指定します。\n(1～20ピクセル)", 1, 20,
                     [style](Diagram& d, int) { return &style(d).Width; }),
           LineStyleRow("関係アークの枠線種別", "関係アークの枠線種別を指定します。",
                        [style](Diagram& d, int) { return &style(d).FrameStyle; }),
           NumberRow("関係アークの折点位置", "線の方向を変える位置を、関係の上から下への百分率で指定します。\n(0～100%)", 0, 100,
                     [style](Diagram& d, int) { return &style(d).BendPercent; }),
           ChoiceRow("関係アークの接続", "関係アークとノードの接続を上下にするか左右にするかを指定します。", {"上下", "左右"},
                     {1, 0}, [style](Diagram& d, int) { return &style(d).Connect; })}};
}

// Star, Action and Flow charts get their own group first. Every chart except Box then gets the
// relation group, and every chart gets the view group.
std::vector<BoundGroup> ChartGroups(int chart) {
  std::vector<BoundGroup> groups;
  if (chart == StarChart) {
    groups.push_back({"ノード外周配置",
                      {NumberRow("１円周上のノード数",
                                 "外周配置時、最も内側の１円周上に配置するノード数を指定します。\n(10～50ピクセル)", 10, 50,
                                 [](Diagram& d, int) { return &d.header.StarFirstRing; }),
                       NumberRow("ノード配置円の最小半径", "外周配置時、ノードを配置する円の最小半径を指定します。\n(50～200ピクセル)",
                                 50, 200, [](Diagram& d, int) { return &d.header.StarMinRadius; })}});
  } else if (chart == ActionChart) {
    groups.push_back(
        {"同心円と移動矩形",
         {ColourRow("同心円の色", "同心円の色を指定します。", "", [](Diagram& d, int) { return &d.header.CircleColor; }),
          NumberRow("同心円の太さ", "同心円の太さを指定します。\n(0～20ピクセル)", 0, 20,
                    [](Diagram& d, int) { return &d.header.CircleWidth; }),
          LineStyleRow("同心円の種別", "同心円の種別を指定します。", [](Diagram& d, int) { return &d.header.CircleStyle; }),
          WithEffect(ColourRow("移動矩形の色", "ノード位置変更時の移動矩形の色を指定します。", "",
                               [](Diagram& d, int) { return &d.header.MoveRectColor; }),
                     RowEffect::StoreOnly),
          WithEffect(NumberRow("移動矩形の速さ", "ノード位置変更時の移動矩形の速さを指定します。\n(1[遅い]～10[速い])", 1, 10,
                               [](Diagram& d, int) { return &d.header.MoveRectSpeed; }),
                     RowEffect::StoreOnly)}});
    groups.push_back({"余白", MarginGroup([](Diagram& d, int) { return d.header.ActMargin; }, RowScope::Document)});
  } else if (chart == FlowChart) {
    groups.push_back(
        {"初期配置設定",
         {WithEffect(ChoiceRow("ノードセット方向",
                               "ノードの配置をどのようにするかを指定します。\n次のうちのどれかです。 : 上から下, 左から右",
                               {"上から下", "左から右"}, {1, 0}, [](Diagram& d, int) { return &d.header.SetDirection; }),
                     RowEffect::SetDirection),
          WithEffect(NumberRow("初期水平間隔", "最初に作成するときのノード間の水平間隔を指定します。\n(10～200ピクセル)", 10, 200,
                               [](Diagram& d, int) { return &d.header.InitHGap; }),
                     RowEffect::StoreOnly),
          WithEffect(NumberRow("初期垂直間隔", "最初に作成するときのノード間の垂直間隔を指定します。\n(10～200ピクセル)", 10, 200,
                               [](Diagram& d, int) { return &d.header.InitVGap; }),
                     RowEffect::StoreOnly)}});
  }
  if (chart != BoxChart) groups.push_back(RelationGroup(chart));
  groups.push_back(ViewGroup(chart));
  // Every chart row is made document-scoped here, whatever its builder set.
  for (BoundGroup& group : groups)
    for (RowBinding& row : group.rows) row.scope = RowScope::Document;
  return groups;
}

// Number and Colour rows show the raw value, and YesNo shows 1 for any nonzero value. Lists show
// the entry position, or -1 when the stored value matches none. Text and Font fields are read up
// to the first NUL and converted from cp932. Display rows call their function.
void ReadValue(RowBinding& b, Diagram& d, int object) {
  PropertyRow& row = b.row;
  switch (row.kind) {
    case RowKind::Number:
    case RowKind::Colour:
      row.number = *b.number(d, object);
      break;
    case RowKind::YesNo:
      row.number = *b.number(d, object) != 0 ? 1 : 0;
      break;
    case RowKind::Choice:
    case RowKind::PictureList: {
      int stored = *b.number(d, object);
      // An out-of-range arc type is shown as the nearest entry: a stored 0 shows as type 1.
      if (b.effect == RowEffect::ArcType) stored = std::clamp(stored, 1, kArcTypeCount);
      row.number = ListPosition(b, stored);
      break;
    }
    case RowKind::Text: {
      const std::span<char> field = b.text(d, object);
      row.text = Cp932ToUtf8(std::string_view(field.data(), std::find(field.begin(), field.end(), '\0') - field.begin()));
      break;
    }
    case RowKind::Font: {
      const std::span<char> face = b.text(d, object);
      row.text = Cp932ToUtf8(FontText(std::string_view(face.data(), std::find(face.begin(), face.end(), '\0') - face.begin()),
                                      *b.number(d, object)));
      break;
    }
    case RowKind::Display:
      row.text = b.display(d, object);
      break;
  }
}

}  // namespace

std::string_view PaneTitle(int type) {
  // A type out of range gets the title of type 0.
  return kTitles[static_cast<std::size_t>(type >= 0 && type < kPaneTypeCount ? type : 0)];
}

// Without values, a stored value is its own position when it lies within the entries. With values,
// it is looked up: in {1, 0}, a stored 0 is position 1.
int ListPosition(const RowBinding& binding, int stored) {
  if (binding.values.empty())
    return stored >= 0 && stored < static_cast<int>(binding.row.choices.size()) ? stored : -1;
  const auto found = std::find(binding.values.begin(), binding.values.end(), stored);
  return found == binding.values.end() ? -1 : static_cast<int>(found - binding.values.begin());
}

int ListValue(const RowBinding& binding, int position) {
  // Expects a position within the list; StoredNumber clamps it before calling.
  return binding.values.empty() ? position : binding.values[static_cast<std::size_t>(position)];
}

std::string FontText(std::string_view faceCp932, int size) {
  // The inverse of CommitFont's parsing: face "Face" with size 12 gives "Face(12)".
  return std::string(faceCp932) + "(" + std::to_string(size) + ")";
}

// Object types need a valid object, or they get no groups. The arc end type also needs
// view.selectedArcEnd to be 0 or 9. Chart types map type minus kPaneChart to the chart. The values
// are then read with the given object, which is -1 for header rows whose accessors ignore it.
std::vector<BoundGroup> BuildGroups(Diagram& diagram, const ViewState& view, int type, int object) {
  const int chart = DrawnChart(diagram.header);
  const bool hasObject = object >= 0 && object < diagram.count();
  std::vector<BoundGroup> groups;
  switch (type) {
    case kPaneLinkArc:
    case kPaneNode:
      if (hasObject) groups = ArcOrNodeGroups(diagram, object, chart);
      break;
    case kPaneArcEnd:
      if (hasObject && (view.selectedArcEnd == 0 || view.selectedArcEnd == 9))
        groups = ArcEndGroups(chart, view.selectedArcEnd);
      break;
    case kPaneMemo:
      if (hasObject) groups = MemoGroups(chart);
      break;
    case kPaneHeadline:
      groups = HeadlineGroups(chart);
      break;
    case kPaneImage:
      if (hasObject) groups = ImageGroups(chart);
      break;
    default:
      if (type >= kPaneChart && type < kPaneTypeCount) groups = ChartGroups(type - kPaneChart);
      break;
  }
  for (BoundGroup& group : groups)
    for (RowBinding& row : group.rows) ReadValue(row, diagram, object);
  return groups;
}

}  // namespace ravelo
