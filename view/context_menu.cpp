/*
 * Builds the chart view's context menus and the zoom menu as plain entry lists, and finds which
 * part of the view a click at a canvas point falls on. MenuTargetAt picks the part, SelectionFacts
 * counts the selection, and BuildContextMenu turns both into entries through one MenuBuilder per
 * menu. The builder drops entries whose chart mask lacks the chart shown and tidies separators, so
 * the menu functions can add lines freely. Whether an entry is enabled comes only from the
 * MenuFacts computed beforehand.
 */
#include "view/context_menu.h"

#include <utility>

#include "charts/scene.h"
#include "geometry/geometry.h"
#include "view/hit_test.h"

namespace ravelo {
namespace {

using namespace edit_command;

// The charts an entry appears in, as bits of ChartKind.
constexpr unsigned kBox = 1u << BoxChart;
constexpr unsigned kStar = 1u << StarChart;
constexpr unsigned kAction = 1u << ActionChart;
constexpr unsigned kFlow = 1u << FlowChart;
// Entries given no mask default to kAll and so appear in every chart.
constexpr unsigned kAll = kBox | kStar | kAction | kFlow;

// One menu resource per chart, indexed by the chart number, so the chart must be below
// kChartCount.
constexpr int kMenuResources[kChartCount] = {398, 397, 324, 395};

class MenuBuilder {
 public:
  // Holds the bit of the shown chart, which each entry's mask is tested against.
  explicit MenuBuilder(int chart) : chart_(1u << chart) {}

  MenuBuilder& Item(int command, const char* text, bool enabled = true, unsigned charts = kAll) {
    // An entry whose mask lacks the chart is skipped while the chain goes on.
    if ((charts & chart_) != 0) entries_.push_back({command, text, enabled, {}});
    return *this;
  }
  MenuBuilder& Sub(const char* text, std::vector<MenuEntry> entries, unsigned charts = kAll) {
    // A submenu entry carries command 0 together with its entries.
    if ((charts & chart_) != 0) entries_.push_back({0, text, true, std::move(entries)});
    return *this;
  }
  // A separator, never first, last or doubled.
  MenuBuilder& Line() {
    if (!entries_.empty() && !IsLine(entries_.back())) entries_.push_back({});
    return *this;
  }
  std::vector<MenuEntry> Take() {
    // A trailing separator is removed; entries_ is moved out, so each builder gives its list once.
    if (!entries_.empty() && IsLine(entries_.back())) entries_.pop_back();
    return std::move(entries_);
  }

 private:
  // A separator is command 0 with no submenu, so a Sub needs at least one entry to be told apart
  // from a separator.
  static bool IsLine(const MenuEntry& e) { return e.command == 0 && e.submenu.empty(); }

  unsigned chart_;
  std::vector<MenuEntry> entries_;
};

std::vector<MenuEntry> TurnEntries(bool enabled) {
  // All five entries share one enabled state.
  return {{kTurnRight, "右に90度回転(&1)", enabled, {}},
          {kTurnHalf, "180度回転(&2)", enabled, {}},
          {kTurnLeft, "左に90度回転(&3)", enabled, {}},
          {kMirrorLeftRight, "左右反転(&4)", enabled, {}},
          {kMirrorTopBottom, "上下反転(&5)", enabled, {}}};
}

// The picture entries of an object that has none yet (set) or of its picture (change).
void PictureEntries(MenuBuilder& menu, const MenuFacts& facts, bool change) {
  // change picks only the wording; the commands are the same, and paste is enabled only when the
  // facts report a picture on the clipboard.
  menu.Item(kPictureFromFile, change ? "ファイルから選択して変更(&M)\tDrag&&Drop"
                                     : "ファイルから選択してイメージをセット(&M)\tDrag&&Drop")
      .Item(kBuiltInPicture, change ? "既定のイメージに変更(&D)" : "既定のイメージをセット(&S)")
      .Item(kPastePicture, "コピーしたイメージを貼り付け(&V)", facts.clipboardPicture);
}

void OrderEntries(MenuBuilder& menu, const MenuFacts& facts) {
  // Exchange is enabled only with exactly two selected, the pair ExchangeDrawingOrder acts on.
  menu.Item(kToFront, "最前面へ(&A)")
      .Item(kToBack, "最背面へ(&Z)")
      .Item(kExchangeOrder, "前面・背面交換(&X)\t2個選択", facts.selected == 2);
}

void TitleEntries(MenuBuilder& menu) {
  // Ends with a separator, so the caller's next entries start a new group.
  menu.Item(kEditText, "テキストの変更(&T)").Item(kEditMemo, "記事の変更(&E)").Line();
}

// Line adds nothing to an empty menu, so Properties can stand alone there.
void Closing(MenuBuilder& menu) { menu.Line().Item(kProperties, "プロパティ(&P)\tWClick"); }

std::vector<MenuEntry> ViewMenu(int chart, const MenuFacts& facts) {
  // With no objects at all, reset, turn, recentre and view fitting are disabled.
  const bool any = facts.objects > 0;
  MenuBuilder menu(chart);
  // Creating and pasting at the click point are offered in every chart except the Action chart.
  menu.Item(kNewNode, "ここに新規ノード作成(&N)", true, kBox | kStar | kFlow)
      .Item(kPictureNode, "ここにイメージを追加(&M)\tDrag&&Drop", true, kBox | kStar | kFlow)
      .Item(kPasteHere, "貼り付け(&V)\tCtrl+V", facts.canPaste, kBox | kStar | kFlow)
      .Line()
      .Item(kSelectAll, "すべて選択(&A)\tCtrl+A")
      .Sub("種別指定選択(&K)", {{kSelectLinkArcs, "すべてのリンクアーク(&L)", true, {}},
                                {kSelectParentNodes, "すべての親ノード(&P)", true, {}},
                                {kSelectEndNodes, "すべての子ノード(&C)", true, {}}})
      .Line()
      .Item(kResetChart, "リセット(&R)", any, kStar | kFlow)
      .Sub("回転・反転(&T)", TurnEntries(any), kStar | kFlow)
      .Item(kRecentre, "再配置(&R)\tF5", any, kAction)
      .Item(kFitActionView, "ビューサイズを画面と同じにする(&M)", any, kAction);
  Closing(menu);
  return menu.Take();
}

std::vector<MenuEntry> ArcMenu(int chart, const MenuFacts& facts) {
  MenuBuilder menu(chart);
  TitleEntries(menu);
  menu.Item(kSelectArcEndNodes, "両端のノードを選択(&S)").Item(kExchangeArcEnds, "両端の属性を交換(&M)").Line();
  OrderEntries(menu, facts);
  menu.Line();
  PictureEntries(menu, facts, false);
  menu.Line()
      .Item(kSetAsDefault, "リンクアークの初期値にする(&N)")
      .Item(kApplyArcDefaults, "選択アークに初期値を適用する(&A)")
      .Line()
      .Item(kDelete, "削除(&D)\tDelete");
  Closing(menu);
  return menu.Take();
}

std::vector<MenuEntry> NodeMenu(int chart, const MenuFacts& facts, bool box) {
  MenuBuilder menu(chart);
  TitleEntries(menu);
  menu.Item(kCopy, "コピー(&C)\tCtrl+C")
      .Item(kNewParent, "選択ノードの属する親ノード作成(&G)", true, kBox | kFlow)
      .Line();
  // box is true only for a box in the Box chart, and a box in any other chart gets the node
  // entries.
  if (box) {
    // Making margins equal to the main selection's needs a second selected box to copy to.
    menu.Item(kSelectDescendants, "子オブジェクトをすべて選択(&A)\t選択記号クリック")
        .Line()
        .Item(kMinimizeBoxes, "ボックスを最小化(&Q)")
        .Sub("ボックス内の余白(&W)", {{kWiderMargins, "広くする(&P)\t+", true, {}},
                                      {kNarrowerMargins, "狭くする(&M)\t－", true, {}},
                                      {kZeroMargins, "0にする(&Z)\t0", true, {}},
                                      {kMarginsOfMain, "主選択と同じにする(&S)\tS", facts.selectedBoxes >= 2, {}}});
  } else {
    // Turning needs at least two selected nodes, while swapping places needs exactly two, the pair
    // SwapPlaces uses.
    const bool two = facts.selectedNodes >= 2;
    // Selecting children is disabled when the main selection is an end node.
    menu.Item(kSelectDescendants, "子ノードをすべて選択(&U)\t選択記号クリック", !facts.mainIsEndNode)
        .Item(kSelectSameLevel, "このノードと同一階層のノードをすべて選択(&S)", true, kStar)
        .Sub("外周配置(&R)", {{kRingNeighbours, "直近のノードを外周に配置(&R)", true, {}},
                              {kRingDescendants, "すべての子ノードを外周に配置(&A)", true, {}},
                              {kRingSelected, "選択ノードを外周に配置(&S)", true, {}}},
             kStar)
        .Item(kRecentreOnSelection, "このノードを中心に再配置(&R)\tWClick", true, kAction)
        .Line()
        .Item(kSwapPlaces, "場所交換(&P)\t2個選択", facts.selectedNodes == 2, kStar | kFlow)
        .Sub("回転・反転(&T)", TurnEntries(two), kStar | kFlow);
  }
  menu.Line();
  OrderEntries(menu, facts);
  menu.Line();
  PictureEntries(menu, facts, false);
  menu.Line().Item(kSetAsDefault, "ノードの初期値にする(&N)").Line().Item(kDelete, "削除(&D)\tDelete");
  Closing(menu);
  return menu.Take();
}

std::vector<MenuEntry> EndMenu(int chart) {
  MenuBuilder menu(chart);
  // None of these entries depends on the selection, so no facts are passed.
  menu.Item(kOtherEndToThis, "別端の属性をこの終端へコピー(&P)")
      .Item(kThisEndToOther, "この終端の属性を別端へコピー(&C)")
      .Item(kExchangeWithOtherEnd, "別端の属性と交換(&X)")
      .Line()
      .Item(kChooseFromEnd, "発ノード端を選択(&S)")
      .Item(kChooseToEnd, "着ノード端を選択(&E)");
  Closing(menu);
  return menu.Take();
}

std::vector<MenuEntry> CaptionMenu(int chart) {
  MenuBuilder menu(chart);
  menu.Item(kEditText, "テキストの変更(&T)")
      .Item(kHeadlineToAllCharts, "すべてのビューで同じにする(&S)")
      .Line()
      .Item(kHeadlineToFront, " 最前面へ(&A)")
      .Item(kHeadlineToBack, " 最背面へ(&Z)")
      .Line()
      .Item(kHideHeadline, "非表示にする(&H)");
  Closing(menu);
  return menu.Take();
}

std::vector<MenuEntry> MemoMenu(int chart) {
  MenuBuilder menu(chart);
  // Making the memo the default is offered only in the Box chart.
  menu.Item(kEditMemo, "記事の変更(&E)")
      .Item(kHideMemo, "非表示にする(&H)")
      .Item(kSetMemoAsDefault, "記事の初期値にする(&D)", true, kBox);
  Closing(menu);
  return menu.Take();
}

std::vector<MenuEntry> ImageMenu(int chart, const MenuFacts& facts) {
  MenuBuilder menu(chart);
  // The object already has a picture here, so the change wording is used.
  PictureEntries(menu, facts, true);
  menu.Line().Item(kDeletePictures, "削除(&R)\tDelete");
  Closing(menu);
  return menu.Take();
}

}  // namespace

// One pass over the selection; a box is counted as a selected node that is not an end node, the
// same test the box margin edits use.
MenuFacts SelectionFacts(const Diagram& diagram) {
  MenuFacts facts;
  facts.objects = diagram.count();
  for (int i = 0; i < diagram.count(); ++i) {
    if (diagram.state(i).Selected == 0) continue;
    const DiagramObject& o = diagram.object(i);
    ++facts.selected;
    if (IsNode(o)) ++facts.selectedNodes;
    if (IsNode(o) && o.IsEndNode == 0) ++facts.selectedBoxes;
  }
  const int main = diagram.header.CurrentObject;
  // The main facts are filled only when the main index is in range.
  if (main >= 0 && main < diagram.count()) {
    facts.mainIsEndNode = IsNode(diagram.object(main)) && diagram.object(main).IsEndNode != 0;
    facts.mainHasPicture = diagram.object(main).Image != 0;
  }
  return facts;
}

ContextMenu BuildContextMenu(int chart, MenuPart part, const MenuFacts& facts) {
  ContextMenu menu;
  // The resource depends on the chart, the entries on the part clicked.
  menu.resource = kMenuResources[chart];
  menu.part = part;
  switch (part) {
    case MenuPart::View:
      menu.entries = ViewMenu(chart, facts);
      break;
    case MenuPart::Arc:
      menu.entries = ArcMenu(chart, facts);
      break;
    case MenuPart::Node:
      menu.entries = NodeMenu(chart, facts, false);
      break;
    case MenuPart::Box:
      // The Box part gets the box entries only in the Box chart.
      menu.entries = NodeMenu(chart, facts, chart == BoxChart);
      break;
    case MenuPart::End:
      menu.entries = EndMenu(chart);
      break;
    case MenuPart::Caption:
      menu.entries = CaptionMenu(chart);
      break;
    case MenuPart::Memo:
      menu.entries = MemoMenu(chart);
      break;
    case MenuPart::Image:
      menu.entries = ImageMenu(chart, facts);
      break;
  }
  return menu;
}

ContextMenu BuildZoomMenu(bool consoleAlwaysShown) {
  using namespace zoom_command;
  ContextMenu menu;
  menu.resource = 365;
  // The first entry is a check item showing the caller's setting; each {} entry is a separator.
  MenuEntry always{kAlwaysShowConsole, "ズームコンソールを常に表示(&Z)"};
  always.checkable = true;
  always.checked = consoleAlwaysShown;
  menu.entries = {always,
                  {},
                  {kZoom10, "10%(&A)"},
                  {kZoom25, "25%(&B)"},
                  {kZoom50, "50%(&C)"},
                  {kZoom100, "100%(&1)\t【等倍】"},
                  {kZoom200, "200%(&2)"},
                  {kZoom300, "300%(&3)"},
                  {kZoom400, "400%(&4)"},
                  {},
                  {kFitToWindow, "画面に合せて表示(&F)"}};
  return menu;
}

std::optional<MenuTarget> MenuTargetAt(const Diagram& diagram, const ChartRules& rules, const ViewState& view,
                                       Point canvas) {
  // A click outside the view rectangle gets no menu.
  if (!RectContains(ViewRect(diagram.header), canvas)) return std::nullopt;
  const int chart = DrawnChart(diagram.header);
  const bool headline = HitHeadline(diagram, view, canvas);
  // A headline drawn on top wins over any object under it; otherwise objects are tested first and
  // the headline only catches clicks that miss them.
  if (headline && diagram.header.Headline[chart].Topmost != 0) return MenuTarget{MenuPart::Caption};
  const HitResult hit = HitTestObjects(diagram, rules, canvas);
  if (hit.Index < 0) return MenuTarget{headline ? MenuPart::Caption : MenuPart::View};
  // Starts as Node with the hit index and arc part; image wins over memo, which wins over the arc
  // and box tests.
  MenuTarget target{MenuPart::Node, hit.Index, hit.ArcPart};
  const DiagramObject& object = diagram.object(hit.Index);
  if (hit.OnImage) {
    target.part = MenuPart::Image;
  } else if (hit.OnMemo) {
    target.part = MenuPart::Memo;
  } else if (IsLinkArc(object)) {
    // On an arc, a hit on the from end or the to end picks the end menu, and anywhere else the arc
    // menu.
    target.part = hit.ArcPart == kArcFromEnd || hit.ArcPart == kArcToEnd ? MenuPart::End : MenuPart::Arc;
  } else if (rules.IsBox(object)) {
    target.part = MenuPart::Box;
  }
  return target;
}

}  // namespace ravelo
