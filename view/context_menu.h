// The right-click menus of the view as data: one menu per chart, with a sub-menu for each kind of
// thing clicked, its entries (command values and texts as the menus show them, "&" mnemonics and
// "\t" hints included), its nested sub-menus and which entries are grayed. The window only shows
// what this builds.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "charts/chart_rules.h"
#include "drawing/view_state.h"
#include "model/diagram.h"
#include "view/zoom.h"

namespace ravelo {

// The command values of the view's menus and keys.
namespace edit_command {
enum : int {
  kNewNode = 311,
  kCopy = 318,             // Ctrl+C
  kDelete = 319,           // Delete
  kSetAsDefault = 320,     // the frame's
  kEditText = 322,
  kNewParent = 323,
  kPictureFromFile = 325,
  kSelectDescendants = 338,
  kToFront = 356,
  kExchangeOrder = 357,
  kToBack = 358,
  kProperties = 359,
  kOtherEndToThis = 362,
  kThisEndToOther = 363,
  kExchangeWithOtherEnd = 364,
  kDeletePictures = 366,
  kPastePicture = 367,
  kSelectLinkArcs = 375,
  kSelectParentNodes = 376,
  kMinimizeBoxes = 378,
  kBuiltInPicture = 383,
  kResetChart = 400,
  kTurnRight = 406,
  kTurnHalf = 407,
  kTurnLeft = 408,
  kMirrorLeftRight = 409,
  kMirrorTopBottom = 410,
  kHideHeadline = 411,
  kHeadlineToFront = 412,
  kHeadlineToBack = 413,
  kFitActionView = 414,  // the frame's
  kRecentre = 419,       // the frame's, F5
  kHeadlineToAllCharts = 420,
  kHideMemo = 422,
  kEditMemo = 423,
  kSetMemoAsDefault = 424,  // the frame's
  kSelectEndNodes = 436,
  kRingNeighbours = 449,
  kRingSelected = 451,
  kRingDescendants = 453,
  kRecentreOnSelection = 460,  // the frame's
  kSelectArcEndNodes = 461,
  kChooseFromEnd = 462,
  kChooseToEnd = 463,
  kExchangeArcEnds = 464,
  kApplyArcDefaults = 465,  // the frame's
  kWiderMargins = 486,      // "+"
  kNarrowerMargins = 487,   // "-"
  kZeroMargins = 488,       // "0"
  kMarginsOfMain = 489,     // "s"
  kPictureNode = 532,
  kBold = 535,            // Ctrl+B
  kPasteCascading = 536,  // Ctrl+V
  kSelectSameLevel = 537,
  kSwapPlaces = 538,
  kPasteHere = 32772,
  kSelectAll = 32773,  // Ctrl+A
};
}  // namespace edit_command

// The sub-menu a right click opens, by what lies under the point.
enum class MenuPart { View, Arc, Node, End, Caption, Memo, Image, Box };

struct MenuEntry {
  int command = 0;   // 0: a separator, or the caption of a nested sub-menu
  std::string text;  // UTF-8
  bool enabled = true;
  std::vector<MenuEntry> submenu;
  bool checkable = false;  // shown with a check mark when checked
  bool checked = false;
};

struct ContextMenu {
  int resource = 0;  // the chart's menu: Box 398, Star 397, Action 324, Flow 395; ZOOM 365
  MenuPart part = MenuPart::View;
  std::vector<MenuEntry> entries;
};

// What the grayed entries depend on.
struct MenuFacts {
  int objects = 0;
  int selected = 0;          // selected objects
  int selectedNodes = 0;     // selected objects that are not link arcs
  int selectedBoxes = 0;     // selected nodes that are not end nodes
  bool mainIsEndNode = false;
  bool mainHasPicture = false;
  bool canPaste = false;         // the clipboard holds copied objects, text or a picture
  bool clipboardPicture = false;
};

// The facts of the diagram's selection; the clipboard's are the caller's to add.
MenuFacts SelectionFacts(const Diagram& diagram);

// The menu of the chart (ChartKind) for the part clicked; a box has its own only in the Box chart.
ContextMenu BuildContextMenu(int chart, MenuPart part, const MenuFacts& facts);

// The ZOOM menu of the zoom console; its first entry is checked while the console is always shown.
ContextMenu BuildZoomMenu(bool consoleAlwaysShown);

// What a right click at the canvas point opens, as the last paint placed everything: nothing
// outside the view area; the headline first when it is drawn in front of the objects; the object
// on top and the part of it hit (hit, when given, receives the object hit test's result); else
// the headline, else the empty canvas.
struct MenuTarget {
  MenuPart part = MenuPart::View;
  int index = -1;    // the object clicked
  int arcPart = -1;  // the part of a link arc clicked
};
std::optional<MenuTarget> MenuTargetAt(const Diagram& diagram, const ChartRules& rules, const ViewState& view,
                                       Point canvas);

}  // namespace ravelo
