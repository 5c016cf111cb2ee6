// Which frame commands are enabled and which carry a check mark, for the ribbon's buttons and the
// entries of its drop-down lists alike: the rules follow the document, the selection, the chart
// shown, the panes and the settings, and are asked again whenever the program is idle.
#pragma once

#include <optional>

#include "drawing/view_state.h"
#include "model/diagram.h"
#include "model/program_settings.h"

namespace ravelo {

// What the rules look at.
struct FrameFacts {
  const Diagram& diagram;
  const ViewState& view;
  const SystemSettings& held;
  bool canUndo = false;
  bool canRedo = false;
  bool consoleShowing = false;  // the zoom console is up, if only for a while
  bool propertiesPaneShown = false;
  bool searchPaneShown = false;
  int windowStyle = 0;  // ApplicationLook
  int rndColBknon = 0;  // SYS/RndColBknon
};

struct CommandState {
  bool enabled = true;
  std::optional<bool> checked;  // none for a command without a check mark
};

// The state of a command; none for a command the rules leave alone (always enabled, no check mark).
std::optional<CommandState> CommandStateOf(int id, const FrameFacts& facts);

}  // namespace ravelo
