#include "app/ribbon.h"

#include <wx/artprov.h>
#include <wx/dcmemory.h>
#include <wx/menu.h>
#include <wx/ribbon/art.h>
#include <wx/ribbon/bar.h>
#include <wx/ribbon/buttonbar.h>
#include <wx/ribbon/page.h>
#include <wx/ribbon/panel.h>

#include "app/commands.h"
#include "app/data_commands.h"
#include "app/wx_text.h"
#include "model/records.h"
#include "view/zoom.h"

namespace ravelo {

using namespace command;

namespace {

constexpr int kIconSize = 32;
struct WindowStyle {
  int id;
  const char* label;
  wxColour primary;  // the colour scheme of the ribbon; invalid for the plain look
  wxColour secondary;
  wxColour tertiary;
};

const WindowStyle kRibbonStyles[] = {
    {kStyleOffice2007Blue, "ブルー", wxColour(194, 216, 241), wxColour(255, 223, 114), wxColour(0, 0, 0)},
    {kStyleOffice2007Black, "ブラック", wxColour(83, 83, 83), wxColour(255, 223, 114),
     wxColour(255, 255, 255)},
    {kStyleOffice2007Silver, "シルバー", wxColour(208, 212, 221), wxColour(255, 223, 114), wxColour(0, 0, 0)},
    {kStyleOffice2007Aqua, "アクア", wxColour(181, 230, 234), wxColour(255, 223, 114), wxColour(0, 0, 0)},
    {kStyleWindows7, "Windows 7", wxColour(220, 230, 242), wxColour(120, 174, 229), wxColour(0, 0, 0)},
};

struct ChartButton {
  int id;
  int chart;
  const char* label;
};

const ChartButton kChartButtons[] = {
    {ID_VIEW_BOX, BoxChart, "ボック ス"},
    {ID_VIEW_STAR, StarChart, "スター"},
    {ID_VIEW_ACT, ActionChart, "アクシ ョン"},
    {ID_VIEW_FLOW, FlowChart, "フロー"},
};

wxBitmap ArtIcon(const char* id) {
  wxBitmap icon = wxArtProvider::GetBitmap(U(id), U(wxART_TOOLBAR), wxSize(kIconSize, kIconSize));
  if (icon.IsOk()) return icon;
  // A theme without the icon still gives the button a face: a plain document sheet.
  icon.Create(kIconSize, kIconSize, 24);
  wxMemoryDC dc(icon);
  dc.SetBackground(*wxWHITE_BRUSH);
  dc.Clear();
  dc.SetPen(wxPen(wxColour(90, 90, 90)));
  dc.SetBrush(wxBrush(wxColour(235, 240, 248)));
  dc.DrawRectangle(7, 3, 18, 26);
  return icon;
}

// The chart buttons' faces: each chart drawn in miniature.
wxBitmap ChartIcon(int chart) {
  wxBitmap icon(kIconSize, kIconSize, 24);
  wxMemoryDC dc(icon);
  dc.SetBackground(wxBrush(wxColour(250, 250, 250)));
  dc.Clear();
  const wxColour ink(40, 80, 140);
  dc.SetPen(wxPen(ink, 2));
  dc.SetBrush(wxBrush(wxColour(165, 214, 239)));
  switch (chart) {
    case BoxChart:
      dc.SetBrush(*wxTRANSPARENT_BRUSH);
      dc.DrawRoundedRectangle(3, 3, 26, 26, 3);
      dc.SetBrush(wxBrush(wxColour(165, 214, 239)));
      dc.DrawRectangle(7, 8, 8, 6);
      dc.DrawRectangle(17, 18, 8, 6);
      break;
    case StarChart:
      for (const wxPoint& p : {wxPoint(16, 4), wxPoint(27, 16), wxPoint(16, 27), wxPoint(5, 16)})
        dc.DrawLine(16, 16, p.x, p.y);
      dc.DrawCircle(16, 16, 5);
      for (const wxPoint& p : {wxPoint(16, 4), wxPoint(27, 16), wxPoint(16, 27), wxPoint(5, 16)})
        dc.DrawCircle(p, 3);
      break;
    case ActionChart:
      dc.SetBrush(*wxTRANSPARENT_BRUSH);
      dc.DrawCircle(16, 16, 13);
      dc.DrawCircle(16, 16, 7);
      dc.SetBrush(wxBrush(wxColour(165, 214, 239)));
      dc.DrawCircle(16, 16, 3);
      dc.DrawCircle(23, 16, 2);
      dc.DrawCircle(7, 23, 2);
      break;
    default:
      dc.DrawLine(16, 9, 8, 22);
      dc.DrawLine(16, 9, 24, 22);
      dc.DrawRectangle(11, 3, 10, 7);
      dc.DrawRectangle(3, 22, 10, 7);
      dc.DrawRectangle(19, 22, 10, 7);
      break;
  }
  dc.SelectObject(wxNullBitmap);
  return icon;
}

// The faces of the view buttons: the zoom console, the grid and the automatic adjustment.
wxBitmap ViewIcon(int id) {
  wxBitmap icon(kIconSize, kIconSize, 24);
  wxMemoryDC dc(icon);
  dc.SetBackground(wxBrush(wxColour(250, 250, 250)));
  dc.Clear();
  const wxColour ink(40, 80, 140);
  dc.SetPen(wxPen(ink, 1));
  if (id == zoom_command::kResetConsole) {
    dc.SetBrush(wxBrush(wxColour(120, 200, 130)));
    dc.DrawCircle(16, 16, 13);
    dc.SetPen(wxPen(wxColour(30, 60, 220), 3));
    dc.DrawLine(16, 5, 16, 12);
    dc.DrawLine(12, 8, 20, 8);
    dc.SetPen(wxPen(wxColour(220, 40, 40), 3));
    dc.DrawLine(12, 25, 20, 25);
  } else if (id == grid_command::kToggle) {
    for (int k = 4; k < kIconSize; k += 6) {
      dc.DrawLine(k, 2, k, kIconSize - 2);
      dc.DrawLine(2, k, kIconSize - 2, k);
    }
  } else {
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(3, 3, 26, 26);
    dc.SetBrush(wxBrush(wxColour(165, 214, 239)));
    dc.DrawRectangle(7, 8, 8, 6);
    dc.DrawRectangle(19, 18, 8, 6);
    dc.SetPen(wxPen(ink, 2));
    dc.DrawLine(22, 8, 28, 8);
    dc.DrawLine(25, 5, 28, 8);
    dc.DrawLine(25, 11, 28, 8);
  }
  dc.SelectObject(wxNullBitmap);
  return icon;
}

}  // namespace

bool IsRibbonStyle(int style) {
  for (const WindowStyle& s : kRibbonStyles)
    if (s.id == style) return true;
  return false;
}

int ChartOfButton(int id) {
  for (const ChartButton& b : kChartButtons)
    if (b.id == id) return b.chart;
  return -1;
}

int ChartButtonOf(int chart) {
  for (const ChartButton& b : kChartButtons)
    if (b.chart == chart) return b.id;
  return -1;
}

wxRibbonBar* BuildRibbon(wxWindow* parent, int windowStyle, RibbonButtonBars& bars) {
  auto* ribbon = new wxRibbonBar(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                            wxRIBBON_BAR_FLOW_HORIZONTAL | wxRIBBON_BAR_SHOW_PAGE_LABELS |
                                wxRIBBON_BAR_SHOW_TOGGLE_BUTTON | wxRIBBON_BAR_SHOW_HELP_BUTTON |
                                wxRIBBON_BAR_ALWAYS_SHOW_TABS);
  auto* home = new wxRibbonPage(ribbon, wxID_ANY, U("ホーム"));
  const auto bar = [home](const char* title) {
    return new wxRibbonButtonBar(new wxRibbonPanel(home, wxID_ANY, U(title)));
  };

  wxRibbonButtonBar* file = bar("ファイル");
  file->AddButton(ID_FILE_NEW, U("新規作成"), ArtIcon(wxART_NEW));
  file->AddHybridButton(ID_FILE_OPEN, U("開く"), ArtIcon(wxART_FILE_OPEN));
  file->AddButton(ID_FILE_SAVE, U("上書き 保存"), ArtIcon(wxART_FILE_SAVE));
  file->AddDropdownButton(ID_HOZON_BTN, U("名前を付けて 保存"), ArtIcon(wxART_FILE_SAVE_AS));
  file->AddButton(ID_FILE_PRINT, U("印刷"), ArtIcon(wxART_PRINT));

  bars.edit = bar("編集");
  bars.edit->AddButton(ID_UNDO, U("元に戻す"), ArtIcon(wxART_UNDO));
  bars.edit->AddButton(ID_REDO, U("やり直し"), ArtIcon(wxART_REDO));

  bars.charts = bar("チャート切替え");
  for (const ChartButton& b : kChartButtons)
    bars.charts->AddToggleButton(b.id, U(b.label), ChartIcon(b.chart));
  bars.charts->AddButton(ID_FIRST_POS_FLOW, U("リセット"), ArtIcon(wxART_GOTO_FIRST));

  bars.view = bar("表示");
  bars.view->AddButton(zoom_command::kResetConsole, U("ズーム コンソール"), ViewIcon(zoom_command::kResetConsole));
  bars.view->AddHybridButton(grid_command::kToggle, U("グリッド"), ViewIcon(grid_command::kToggle));
  bars.view->AddToggleButton(ID_AUTO_MENT, U("自動 調整"), ViewIcon(ID_AUTO_MENT));

  AddDataPanel(home);

  wxRibbonButtonBar* settings = bar("設定");
  settings->AddDropdownButton(ID_SETTEU_BTN, U("設定"), ArtIcon(wxART_EXECUTABLE_FILE));

  wxRibbonButtonBar* window = bar("ウィンドウ");
  window->AddDropdownButton(ID_PANE_BTN, U("パネル"), ArtIcon(wxART_LIST_VIEW));
  window->AddDropdownButton(ID_STYLE, U("スタイル"), ArtIcon(wxART_TIP));
  window->AddButton(ID_VIEW_FULLSCREEN, U("全画面 表示"), ArtIcon(wxART_FULL_SCREEN));

  ApplyWindowStyle(*ribbon, windowStyle);
  ribbon->Realize();
  return ribbon;
}

void ApplyWindowStyle(wxRibbonBar& ribbon, int style) {
  auto* art = new wxRibbonMSWArtProvider();
  for (const WindowStyle& s : kRibbonStyles)
    if (s.id == style) art->SetColourScheme(s.primary, s.secondary, s.tertiary);
  ribbon.SetArtProvider(art);
  ribbon.Refresh();
}

bool FillRibbonDropdown(int buttonId, wxMenu& menu, const DropdownFacts& facts) {
  switch (buttonId) {
    case ID_FILE_OPEN: {
      const auto& entries = facts.recentDocuments;
      for (std::size_t i = 0; i < entries.size(); ++i)
        menu.Append(ID_FILE_MRU_FILE1 + static_cast<int>(i),
                    U("&" + std::to_string(i + 1) + " " + entries[i]));
      if (!entries.empty()) menu.AppendSeparator();
      menu.Append(ID_RECENT_KANRI, U("最近使ったドキュメントの管理(&R)"));
      break;
    }
    case ID_HOZON_BTN:
      menu.Append(ID_FILE_SAVE_AS, U("名前を付けて保存(&A)"));
      menu.Append(ID_FILE_IMAGE, U("イメージとして保存(&I)"));
      break;
    case ID_SETTEU_BTN:
      menu.Append(ID_KAN_SET, U("システムの環境設定(&K)"));
      menu.Append(ID_RECENT_KANRI, U("最近使ったドキュメントの管理(&R)"));
      menu.AppendSeparator();
      menu.Append(ID_APP_ABOUT, U("バージョン情報(&A)"));
      break;
    case ID_PANE_BTN:
      menu.AppendCheckItem(ID_VIEW_PROPATY_PANE, U("プロパティ"))->Check(facts.propertiesPaneShown);
      menu.AppendCheckItem(ID_VIEW_SEARCH_PANE, U("検索・置換"))->Check(facts.searchPaneShown);
      break;
    case grid_command::kToggle: {
      const int mode = facts.gridMode;
      menu.AppendCheckItem(grid_command::kOff, U("なし(&N)"))->Check(mode < 0);
      menu.AppendCheckItem(grid_command::kCross, U("中央十字線(&C)"))->Check(mode == 5);
      menu.AppendCheckItem(grid_command::k10, U("10ピクセル間隔(&1)"))->Check(mode == 1);
      menu.AppendCheckItem(grid_command::k40, U("40ピクセル間隔(&4)"))->Check(mode == 2);
      menu.AppendCheckItem(grid_command::k70, U("70ピクセル間隔(&7)"))->Check(mode == 3);
      menu.AppendCheckItem(grid_command::k100, U("100ピクセル間隔(&A)"))->Check(mode == 4);
      menu.AppendSeparator();
      menu.AppendCheckItem(grid_command::kInFront, U("手前に表示(&F)"))->Check(facts.gridInFront);
      break;
    }
    case ID_STYLE: {
      const int current = facts.windowStyle;
      for (const WindowStyle& s : kRibbonStyles)
        menu.AppendRadioItem(s.id, U(s.label))->Check(s.id == current);
      break;
    }
    default:
      return false;
  }
  return true;
}

}  // namespace ravelo
