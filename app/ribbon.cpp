/*
 * Builds the main window's ribbon, colours it and the dock panes in a chosen window style, and
 * fills the drop-down lists of its buttons. BuildRibbon makes two pages through Panel, which puts
 * a button bar in each panel and takes every face from RibbonIcon. ApplyWindowStyle looks the
 * style up in kWindowStyles and installs a fresh CheckedButtonsLook over one of two stock ribbon
 * looks with the style's colours. It then recolours the dock captions and sash from the same three
 * colours. FillRibbonDropdown is asked per button, with the recent documents, for the items of its
 * list and answers false for buttons that have none.
 */
#include "app/ribbon.h"

#include <wx/aui/framemanager.h>
#include <wx/aui/dockart.h>
#include <wx/menu.h>
#include <wx/ribbon/art.h>
#include <wx/ribbon/bar.h>
#include <wx/ribbon/buttonbar.h>
#include <wx/ribbon/page.h>
#include <wx/ribbon/panel.h>

#include "app/commands.h"
#include "app/data_commands.h"
#include "app/ribbon_icons.h"
#include "app/wx_text.h"
#include "view/context_menu.h"
#include "view/zoom.h"

namespace ravelo {

using namespace command;

namespace {

// Face sizes in pixels: each button gets a large and a small face, and a panel's own icon uses the
// small one.
constexpr int kLargeIcon = 32;
constexpr int kSmallIcon = 16;

// One window style: its id, as the style list sends it, and the three colours that
// ApplyWindowStyle gives the ribbon look and derives the dock colours from.
struct WindowStyle {
  int id;
  const char* label;  // in the style list of the ribbon; null for the styles it does not offer
  bool flat;          // drawn in the flat look of the older desktops
  wxColour primary;   // the colour scheme of the ribbon and the panes' captions
  wxColour secondary;
  wxColour tertiary;
};

// Searched linearly by StyleOf. Only entries with a label appear in the スタイル drop-down, so the
// first six can be applied from a stored value but never chosen from the list.
const WindowStyle kWindowStyles[] = {
    {kStyleWindows2000, nullptr, true, wxColour(212, 208, 200), wxColour(10, 36, 106), wxColour(0, 0, 0)},
    {kStyleOfficeXP, nullptr, true, wxColour(219, 216, 209), wxColour(182, 189, 210), wxColour(0, 0, 0)},
    {kStyleWindowsXP, nullptr, false, wxColour(190, 210, 240), wxColour(255, 200, 60), wxColour(0, 0, 0)},
    {kStyleOffice2003, nullptr, false, wxColour(196, 218, 250), wxColour(255, 211, 130), wxColour(0, 0, 0)},
    {kStyleVisualStudio2005, nullptr, true, wxColour(236, 233, 216), wxColour(193, 210, 238), wxColour(0, 0, 0)},
    {kStyleVisualStudio2008, nullptr, false, wxColour(206, 212, 223), wxColour(255, 231, 162), wxColour(0, 0, 0)},
    {kStyleOffice2007Blue, "ブルー", false, wxColour(194, 216, 241), wxColour(255, 223, 114), wxColour(0, 0, 0)},
    {kStyleOffice2007Black, "ブラック", false, wxColour(83, 83, 83), wxColour(255, 223, 114), wxColour(255, 255, 255)},
    {kStyleOffice2007Silver, "シルバー", false, wxColour(208, 212, 221), wxColour(255, 223, 114), wxColour(0, 0, 0)},
    {kStyleOffice2007Aqua, "アクア", false, wxColour(181, 230, 234), wxColour(255, 223, 114), wxColour(0, 0, 0)},
    {kStyleWindows7, "Windows 7", false, wxColour(220, 230, 242), wxColour(120, 174, 229), wxColour(0, 0, 0)},
};

// The fallback recursion ends after one step only because kStyleVisualStudio2008 is in the table;
// without that entry the call would recurse without end.
const WindowStyle& StyleOf(int id) {
  for (const WindowStyle& s : kWindowStyles)
    if (s.id == id) return s;
  // A stored value outside the list takes the default style.
  return StyleOf(kStyleVisualStudio2008);
}

// The ribbon's texts break at a space, as the buttons show them on two lines.
const char* const kChartLabels[] = {"ボック ス", "スター", "アクシ ョン", "フロー"};

// The kind defaults to a plain push button, so list entries name it only for hybrid, drop-down and
// toggle buttons.
struct Button {
  int id;
  const char* label;
  wxRibbonButtonKind kind = wxRIBBON_BUTTON_NORMAL;
};

// Makes a panel on the page with one button bar. The panel's own icon is the small face of the
// first button, so the list must not be empty. The bar is returned so a caller can adjust its
// buttons, as the alignment panel does.
wxRibbonButtonBar* Panel(wxRibbonPage* page, const char* title, std::initializer_list<Button> buttons) {
  auto* panel = new wxRibbonPanel(page, wxID_ANY, U(title), RibbonIcon(buttons.begin()->id, kSmallIcon));
  auto* bar = new wxRibbonButtonBar(panel);
  for (const Button& b : buttons)
    bar->AddButton(b.id, U(b.label), RibbonIcon(b.id, kLargeIcon), RibbonIcon(b.id, kSmallIcon), wxNullBitmap,
                   wxNullBitmap, b.kind);
  return bar;
}

// The stock looks show a check mark (the pressed face) on toggle buttons only; the chart buttons,
// which have drop-down lists as well, show theirs the same way.
template <class Look>
class CheckedButtonsLook final : public Look {
 public:
  // Overridden so that a copy the ribbon makes keeps this class and its pressed-face drawing;
  // CloneTo copies the base look's settings, colours included, into the copy.
  wxRibbonArtProvider* Clone() const override {
    auto* copy = new CheckedButtonsLook<Look>();
    this->CloneTo(copy);
    return copy;
  }
  void DrawButtonBarButton(wxDC& dc, wxWindow* window, const wxRect& rect, wxRibbonButtonKind kind, long state,
                           const wxString& label, const wxBitmap& large, const wxBitmap& small) override {
    // Example: a hybrid chart button marked as toggled gets the active bits added, so the base
    // look draws it pressed; true toggle buttons are passed through unchanged, since the base look
    // already shows them.
    if (kind != wxRIBBON_BUTTON_TOGGLE && (state & wxRIBBON_BUTTONBAR_BUTTON_TOGGLED) != 0)
      state |= wxRIBBON_BUTTONBAR_BUTTON_ACTIVE_MASK;
    Look::DrawButtonBarButton(dc, window, rect, kind, state, label, large, small);
  }
};

// The star chart's extra commands: a reset, then a submenu of three ring placements.
void AppendStarCommands(wxMenu& menu) {
  menu.Append(ID_FIRST_POS_STAR, U("リセット(&R)"));
  auto* ring = new wxMenu;
  ring->Append(edit_command::kRingNeighbours, U("直近のノードを外周に配置(&R)"));
  ring->Append(edit_command::kRingDescendants, U("すべての子ノードを外周に配置(&A)"));
  ring->Append(edit_command::kRingSelected, U("選択ノードを外周に配置(&S)"));
  menu.AppendSubMenu(ring, U("外周配置(&R)"));
}

}  // namespace

// The range test alone would accept any id between the bounds; StyleOf returns the default entry
// for an id not in the table, so comparing its id rejects those, while the default id itself still
// passes.
bool IsWindowStyle(int id) { return id >= kStyleWindows2000 && id <= kStyleWindows7 && StyleOf(id).id == id; }

// The bar always shows its page tabs and labels, plus the minimise and help buttons.
wxRibbonBar* BuildRibbon(wxWindow* parent) {
  auto* ribbon = new wxRibbonBar(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                 wxRIBBON_BAR_FLOW_HORIZONTAL | wxRIBBON_BAR_SHOW_PAGE_LABELS |
                                     wxRIBBON_BAR_SHOW_TOGGLE_BUTTON | wxRIBBON_BAR_SHOW_HELP_BUTTON |
                                     wxRIBBON_BAR_ALWAYS_SHOW_TABS);
  auto* home = new wxRibbonPage(ribbon, wxID_ANY, U("ホーム"));
  Panel(home, "ファイル",
        {{ID_FILE_NEW, "新規作成"},
         {ID_FILE_OPEN, "開く", wxRIBBON_BUTTON_HYBRID},
         {ID_FILE_SAVE, "上書き 保存"},
         {ID_HOZON_BTN, "名前を付けて 保存", wxRIBBON_BUTTON_DROPDOWN},
         {ID_FILE_PRINT, "印刷"}});
  Panel(home, "編集",
        {{ID_UNDO, "元に戻す"}, {ID_REDO, "やり直し"}, {ID_GROUP_RND_COL, "背景ラ ンダム", wxRIBBON_BUTTON_HYBRID}});
  wxRibbonButtonBar* align = Panel(home, "整列",
                                   {{ID_TO_LEFT, "左揃え"},
                                    {ID_TO_RIGHT, "右揃え"},
                                    {ID_TO_TOP, "上揃え"},
                                    {ID_TO_BOTTOM, "下揃え"},
                                    {ID_TO_V_CEN, "垂直中央揃え"},
                                    {ID_TO_H_CEN, "水平中央揃え"},
                                    {ID_TO_H_KIN, "水平均等揃え"},
                                    {ID_TO_V_KIN, "垂直均等揃え"}});
  // Eight commands: small faces with their names, three to a column.
  for (int id : {ID_TO_LEFT, ID_TO_RIGHT, ID_TO_TOP, ID_TO_BOTTOM, ID_TO_V_CEN, ID_TO_H_CEN, ID_TO_H_KIN, ID_TO_V_KIN})
    align->SetButtonMaxSizeClass(id, wxRIBBON_BUTTONBAR_BUTTON_MEDIUM);
  // Each chart button's id and label are read by chart index, so kChartButtons and kChartLabels
  // must list the charts in the same order.
  Panel(home, "チャート切替え",
        {{kChartButtons[BoxChart], kChartLabels[BoxChart], wxRIBBON_BUTTON_HYBRID},
         {kChartButtons[StarChart], kChartLabels[StarChart], wxRIBBON_BUTTON_HYBRID},
         {kChartButtons[ActionChart], kChartLabels[ActionChart], wxRIBBON_BUTTON_HYBRID},
         {kChartButtons[FlowChart], kChartLabels[FlowChart], wxRIBBON_BUTTON_HYBRID}});
  // The データ panel goes onto the same page, after the chart panel.
  AddDataPanel(home);

  auto* show = new wxRibbonPage(ribbon, wxID_ANY, U("表示"));
  Panel(show, "表示",
        {{zoom_command::kResetConsole, "ズーム コンソール"},
         {grid_command::kToggle, "グリッド", wxRIBBON_BUTTON_HYBRID},
         {ID_AUTO_MENT, "自動 調整", wxRIBBON_BUTTON_TOGGLE},
         {ID_SHOW_IMAGE, "イメ ージ", wxRIBBON_BUTTON_TOGGLE}});
  Panel(show, "ウィンドウ",
        {{ID_PANE_BTN, "パネル", wxRIBBON_BUTTON_DROPDOWN},
         {ID_STYLE, "スタイル", wxRIBBON_BUTTON_DROPDOWN},
         {ID_VIEW_FULLSCREEN, "全画面 表示"}});
  // ID_HELP_DSP is a button here and also an item in the 設定 drop-down list.
  Panel(show, "設定", {{ID_SETTEU_BTN, "設定", wxRIBBON_BUTTON_DROPDOWN}, {ID_HELP_DSP, "ヘルプ"}});

  // Lays out every page and panel added above before the bar is returned.
  ribbon->Realize();
  return ribbon;
}

// A new look is made on each call: flat styles get the AUI look, the others the MSW look, both
// wrapped so chart buttons show their pressed face. The ribbon takes ownership of it.
void ApplyWindowStyle(wxRibbonBar& ribbon, wxAuiManager& panes, int style) {
  const WindowStyle& s = StyleOf(style);
  wxRibbonArtProvider* art = s.flat ? static_cast<wxRibbonArtProvider*>(new CheckedButtonsLook<wxRibbonAUIArtProvider>())
                                    : new CheckedButtonsLook<wxRibbonMSWArtProvider>();
  art->SetColourScheme(s.primary, s.secondary, s.tertiary);
  ribbon.SetArtProvider(art);
  // The new look can change the ribbon's height, so the cached best size is dropped before the
  // parent lays its children out again; otherwise the old height would be kept.
  ribbon.Realize();
  // The looks differ in height: the window lays the ribbon out again.
  ribbon.InvalidateBestSize();
  ribbon.GetParent()->Layout();
  ribbon.Refresh();

  // Captions follow the style: inactive ones shade from primary at lightness 85 (darker) to
  // primary, active ones from secondary to secondary at 130 (lighter), and inactive caption text
  // takes tertiary, white only for the ブラック style.
  wxAuiDockArt* dock = panes.GetArtProvider();
  dock->SetColour(wxAUI_DOCKART_INACTIVE_CAPTION_COLOUR, s.primary.ChangeLightness(85));
  dock->SetColour(wxAUI_DOCKART_INACTIVE_CAPTION_GRADIENT_COLOUR, s.primary);
  dock->SetColour(wxAUI_DOCKART_INACTIVE_CAPTION_TEXT_COLOUR, s.tertiary);
  dock->SetColour(wxAUI_DOCKART_ACTIVE_CAPTION_COLOUR, s.secondary);
  dock->SetColour(wxAUI_DOCKART_ACTIVE_CAPTION_GRADIENT_COLOUR, s.secondary.ChangeLightness(130));
  dock->SetColour(wxAUI_DOCKART_SASH_COLOUR, s.primary.ChangeLightness(110));
  // Redraws the managed panes with the new dock colours.
  panes.Update();
}

// Each case appends its items and returns true; any button not listed falls to the default and
// gets false.
bool FillRibbonDropdown(int buttonId, wxMenu& menu, const std::vector<std::string>& recentDocuments) {
  switch (buttonId) {
    case ID_FILE_OPEN:
      // Recent documents take consecutive ids from ID_FILE_MRU_FILE1. Example: the first path a&b
      // becomes "&1 a&&b", shown as "1 a&b" with 1 as its key.
      for (std::size_t i = 0; i < recentDocuments.size(); ++i) {
        // A path is shown as it is: "&" would otherwise mark a key.
        wxString text = U(recentDocuments[i]);
        text.Replace(wxS("&"), wxS("&&"));
        menu.Append(ID_FILE_MRU_FILE1 + static_cast<int>(i), U("&" + std::to_string(i + 1) + " ") + text);
      }
      // The separator appears only when there are documents, so an empty list shows just the
      // manage item.
      if (!recentDocuments.empty()) menu.AppendSeparator();
      menu.Append(ID_RECENT_KANRI, U("最近使ったドキュメントの管理(&R)"));
      break;
    case ID_HOZON_BTN:
      menu.Append(ID_FILE_SAVE_AS, U("名前を付けて保存(&A)"));
      menu.Append(ID_FILE_IMAGE, U("イメージとして保存(&I)"));
      break;
    case ID_GROUP_RND_COL:
      menu.Append(ID_RAND_VIEW, U("現在のビュー(&V)"));
      menu.Append(ID_RAND_NODE, U("すべてのノード(&N)"));
      menu.Append(ID_RAND_SEL_NODE, U("選択ノード(&P)"));
      menu.AppendSeparator();
      menu.AppendCheckItem(ID_RND_COL_BKNON_TOO, U("「内面色なし」も対象にする(&T)"));
      break;
    // The lists of ID_VIEW_BOX, ID_VIEW_STAR, ID_VIEW_ACT and ID_VIEW_FLOW each start with their
    // property command, then add that chart's own commands.
    case ID_VIEW_BOX:
      menu.Append(ID_PROPERTY_BOX, U("プロパティ(&P)"));
      break;
    case ID_VIEW_STAR:
      menu.Append(ID_PROPERTY_STAR, U("プロパティ(&P)"));
      AppendStarCommands(menu);
      break;
    case ID_VIEW_ACT:
      menu.Append(ID_PROPERTY_ACT, U("プロパティ(&P)"));
      // The text after the tab shows the F5 shortcut beside the item.
      menu.Append(ID_REPLACE, U("再配置(&R)\tF5"));
      menu.Append(ID_GAMEN_SIZE_ACT, U("ビューサイズを画面と同じにする(&M)"));
      break;
    case ID_VIEW_FLOW:
      menu.Append(ID_PROPERTY_FLOW, U("プロパティ(&P)"));
      menu.Append(ID_FIRST_POS_FLOW, U("リセット(&R)"));
      break;
    case ID_SETTEU_BTN:
      menu.Append(ID_KAN_SET, U("システムの環境設定(&K)"));
      menu.Append(ID_RECENT_KANRI, U("最近使ったドキュメントの管理(&R)"));
      menu.AppendSeparator();
      menu.Append(ID_HELP_DSP, U("ヘルプ(&H)\tF1"));
      menu.Append(ID_APP_ABOUT, U("バージョン情報(&A)"));
      break;
    case ID_PANE_BTN:
      menu.AppendCheckItem(ID_VIEW_PROPATY_PANE, U("プロパティ"));
      menu.AppendCheckItem(ID_VIEW_SEARCH_PANE, U("検索・置換"));
      break;
    // Grid choices are check items; their check marks are set by the command rules when the menu
    // opens.
    case grid_command::kToggle:
      menu.AppendCheckItem(grid_command::kOff, U("なし(&N)"));
      menu.AppendCheckItem(grid_command::kCross, U("中央十字線(&C)"));
      menu.AppendCheckItem(grid_command::k10, U("10ピクセル間隔(&1)"));
      menu.AppendCheckItem(grid_command::k40, U("40ピクセル間隔(&4)"));
      menu.AppendCheckItem(grid_command::k70, U("70ピクセル間隔(&7)"));
      menu.AppendCheckItem(grid_command::k100, U("100ピクセル間隔(&A)"));
      menu.AppendSeparator();
      menu.AppendCheckItem(grid_command::kInFront, U("手前に表示(&F)"));
      break;
    // Only styles with a label are offered, in table order.
    case ID_STYLE:
      // Check items rather than a radio group: a stored style the list does not offer checks none.
      for (const WindowStyle& s : kWindowStyles)
        if (s.label != nullptr) menu.AppendCheckItem(s.id, U(s.label));
      break;
    default:
      return false;
  }
  return true;
}

}  // namespace ravelo
