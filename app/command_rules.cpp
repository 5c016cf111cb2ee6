/*
 * Works out a frame command's enabled state and check mark from the document, the view's selection
 * and the program settings in FrameFacts. Chart buttons, grid modes and window styles are matched
 * first, then single ids in the switch. An id matched by none of them gets no state.
 */
#include "app/command_rules.h"

#include "app/commands.h"
#include "view/arrange_commands.h"
#include "view/chart_area.h"
#include "view/context_menu.h"
#include "view/zoom.h"

namespace ravelo {

using namespace command;

namespace {

// Enabled leaves checked empty, so no mark shows; Checked always enables the command.
CommandState Enabled(bool enabled) { return {enabled, std::nullopt}; }
CommandState Checked(bool checked) { return {true, checked}; }

bool HasNodeSelected(const Diagram& d) {
  for (int i = 0; i < d.count(); ++i)
    if (d.state(i).Selected != 0 && IsNode(d.object(i))) return true;
  return false;
}

bool MainIsNode(const Diagram& d) {
  const int main = d.header.CurrentObject;
  return main >= 0 && main < d.count() && IsNode(d.object(main));
}

}  // namespace

std::optional<CommandState> CommandStateOf(int id, const FrameFacts& facts) {
  const Diagram& d = facts.diagram;
  const DocumentHeader& header = d.header;
  const int chart = ShownChart(header);
  const bool hasObjects = d.count() > 0;
  // Only the shown chart's button is checked; for any other id ChartOfCommand gives -1 and the
  // checks go on.
  if (const int c = ChartOfCommand(id, kChartButtons); c >= 0) return Checked(c == chart);
  // When GridModeAfter gives a mode for id, the command is checked if that mode is the current
  // one; the off command is checked for any negative GridMode. The toggle is left to the switch,
  // which checks it for any positive GridMode.
  if (const auto mode = GridModeAfter(header.GridMode, id); mode && id != grid_command::kToggle)
    return Checked(id == grid_command::kOff ? header.GridMode < 0 : header.GridMode == *mode);
  // The range also takes in the unnamed ids between the two groups of styles.
  if (id >= kStyleWindows2000 && id <= kStyleWindows7) return Checked(id == facts.windowStyle);
  switch (id) {
    case ID_UNDO:
      return Enabled(facts.canUndo);
    case ID_REDO:
      return Enabled(facts.canRedo);
    case ID_FIRST_POS_STAR:
      return Enabled(chart == StarChart && hasObjects);
    case ID_FIRST_POS_FLOW:
      return Enabled(chart == FlowChart && hasObjects);
    case ID_REPLACE:
    case ID_GAMEN_SIZE_ACT:
      return Enabled(chart == ActionChart && hasObjects);
    case edit_command::kRingNeighbours:
    case edit_command::kRingSelected:
    case edit_command::kRingDescendants:
      return Enabled(chart == StarChart && MainIsNode(d));
    case ID_TO_LEFT:
    case ID_TO_RIGHT:
    case ID_TO_TOP:
    case ID_TO_BOTTOM:
      // Aligning to an edge needs two arrangeable objects. Centring needs one, or the selected
      // headline. Spacing evenly needs three.
      return Enabled(CountArrangeable(d) >= 2);
    case ID_TO_V_CEN:
    case ID_TO_H_CEN:
      return Enabled(facts.view.headlineSelected || CountArrangeable(d) >= 1);
    case ID_TO_V_KIN:
    case ID_TO_H_KIN:
      return Enabled(CountArrangeable(d) >= 3);
    case ID_GROUP_RND_COL:
    case ID_RAND_VIEW:
    case ID_RAND_NODE:
      return Enabled(hasObjects);
    case ID_RAND_SEL_NODE:
      return Enabled(HasNodeSelected(d));
    case ID_RND_COL_BKNON_TOO:
      return Checked(facts.rndColBknon == 1);
    case ID_IMPORT_OBJ:
    case ID_IMPORT_CSV:
    case ID_IMPORT_XLS:
      // Importing is offered only into an empty document.
      return Enabled(!hasObjects);
    case ID_EXPORT_OBJ:
      return Enabled(hasObjects);
    case ID_SHOW_IMAGE:
      return Checked(header.ShowImages[chart] != 0);
    case ID_VIEW_PROPATY_PANE:
      return Checked(facts.propertiesPaneShown);
    case ID_VIEW_SEARCH_PANE:
      return Checked(facts.searchPaneShown);
    case zoom_command::kResetConsole:
      // Enabled only while the console is neither showing for a while nor set to stay shown.
      return Enabled(!facts.consoleShowing && header.ConsoleShown == 0);
    case zoom_command::kAlwaysShowConsole:
      return Checked(header.ConsoleShown != 0);
    case grid_command::kToggle:
      return Checked(header.GridMode > 0);
    case grid_command::kInFront:
      return Checked(facts.held.GridFoward == 1);
    case ID_AUTO_MENT:
      return Checked(facts.held.AutoMent == 1);
    default:
      return std::nullopt;
  }
}

}  // namespace ravelo
