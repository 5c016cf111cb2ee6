// The ribbon of the main window: its pages, panels and buttons with their faces, the drop-down lists
// of its buttons and the window styles (205 to 219) that colour it and the panes. The frame handles
// what the buttons send; the command rules enable them and set their check marks.
#pragma once

#include <string>
#include <vector>

class wxAuiManager;
class wxMenu;
class wxRibbonBar;
class wxWindow;

namespace ravelo {

// Builds the ribbon: the page ホーム (ファイル, 編集, 整列, チャート切替え, データ) and the page 表示
// (表示, ウィンドウ, 設定).
wxRibbonBar* BuildRibbon(wxWindow* parent);

// Colours the ribbon and the panes' captions in a window style (a value outside 205 to 219 takes the
// default style) and draws them again.
void ApplyWindowStyle(wxRibbonBar& ribbon, wxAuiManager& panes, int style);

// Whether the value is one of the window styles.
bool IsWindowStyle(int id);

// Fills the drop-down list of a ribbon button; false when the button has none. The recent documents
// go into the list of 開く.
bool FillRibbonDropdown(int buttonId, wxMenu& menu, const std::vector<std::string>& recentDocuments);

}  // namespace ravelo
