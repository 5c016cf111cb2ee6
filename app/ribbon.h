// The ribbon of the main window: its page, panels and buttons with their faces, the drop-down lists
// of its buttons and the window styles that colour it. The frame handles what the buttons send.
#pragma once

#include <string>
#include <vector>

class wxMenu;
class wxRibbonBar;
class wxRibbonButtonBar;
class wxWindow;

namespace ravelo {

// The button bars whose buttons the frame enables and checks.
struct RibbonButtonBars {
  wxRibbonButtonBar* edit = nullptr;
  wxRibbonButtonBar* charts = nullptr;
  wxRibbonButtonBar* view = nullptr;
};

// Builds the ribbon in the style given (205 to 219).
wxRibbonBar* BuildRibbon(wxWindow* parent, int windowStyle, RibbonButtonBars& bars);

// Colours the ribbon in a window style and draws it again.
void ApplyWindowStyle(wxRibbonBar& ribbon, int style);

// Whether the value is one of the window styles the ribbon offers.
bool IsRibbonStyle(int id);

// The chart a chart button shows (ChartKind), -1 for another value; and the button of a chart.
int ChartOfButton(int id);
int ChartButtonOf(int chart);

// What the drop-down lists show besides their fixed entries.
struct DropdownFacts {
  std::vector<std::string> recentDocuments;
  bool propertiesPaneShown = false;
  bool searchPaneShown = false;
  int gridMode = 0;
  bool gridInFront = false;
  int windowStyle = 0;
};

// Fills the drop-down list of a ribbon button; false when the button has none.
bool FillRibbonDropdown(int buttonId, wxMenu& menu, const DropdownFacts& facts);

}  // namespace ravelo
