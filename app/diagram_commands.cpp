/*
 * Routes the frame's arranging, random-colour and picture commands to the diagram. OnCommand
 * handles the colour and picture ids itself and passes every other bound id to Arrange, which
 * chooses the alignment, centring or spacing function. The undo snapshot is handed to those
 * functions as a callback. afterEdit runs only when a function reports a change; otherwise the
 * view is just refreshed. The random-colour group button repeats the target used last, which
 * starts as all nodes.
 */
#include "app/diagram_commands.h"

#include "app/chart_view.h"
#include "app/commands.h"
#include "view/arrange_commands.h"

namespace ravelo {

using namespace command;

namespace {

// Every id bound in the constructor; an id missing from this list never reaches OnCommand.
constexpr int kCommands[] = {
    ID_TO_LEFT,       ID_TO_RIGHT,  ID_TO_TOP,    ID_TO_BOTTOM, ID_TO_V_CEN,      ID_TO_H_CEN,          ID_TO_V_KIN,
    ID_TO_H_KIN,      ID_GROUP_RND_COL, ID_RAND_VIEW, ID_RAND_NODE, ID_RAND_SEL_NODE, ID_RND_COL_BKNON_TOO, ID_SHOW_IMAGE,
};

}  // namespace

DiagramCommands::DiagramCommands(wxFrame& frame, EditorContext& context, DocumentSession& session,
                                 ChartView& view, std::function<void()> afterEdit)
    : context_(context), session_(session), view_(view), afterEdit_(std::move(afterEdit)) {
  for (int id : kCommands) frame.Bind(wxEVT_MENU, &DiagramCommands::OnCommand, this, id);
}

void DiagramCommands::OnCommand(wxCommandEvent& event) {
  Diagram& diagram = context_.diagram;
  const int id = event.GetId();
  switch (id) {
    case ID_GROUP_RND_COL:
      // Repeats the target of the previous random-colour command, or all nodes if none has run
      // yet.
      RandomColoursFor(lastTarget_);
      break;
    case ID_RAND_VIEW:
      RandomColoursFor(RandomColourTarget::View);
      break;
    case ID_RAND_NODE:
      RandomColoursFor(RandomColourTarget::AllNodes);
      break;
    case ID_RAND_SEL_NODE:
      RandomColoursFor(RandomColourTarget::SelectedNodes);
      break;
    case ID_RND_COL_BKNON_TOO:
      // Flips the stored setting: 1 becomes 0, and any other value becomes 1.
      Write(context_.store, settings::kRndColBknon, Read(context_.store, settings::kRndColBknon) == 1 ? 0 : 1);
      break;
    case ID_SHOW_IMAGE: {
      // The flag is kept per chart and indexed by the chart shown; a nonzero value becomes 0 and
      // zero becomes 1.
      int32_t& shown = diagram.header.ShowImages[ShownChart(diagram.header)];
      shown = shown != 0 ? 0 : 1;
      afterEdit_();
      break;
    }
    default:
      Arrange(id);
      break;
  }
}

void DiagramCommands::Arrange(int id) {
  Diagram& diagram = context_.diagram;
  const auto snapshot = [this] { session_.TakeSnapshot(); };
  bool changed = false;
  switch (id) {
    case ID_TO_LEFT:
      changed = AlignEdges(diagram, Edge::Left, snapshot);
      break;
    case ID_TO_RIGHT:
      changed = AlignEdges(diagram, Edge::Right, snapshot);
      break;
    case ID_TO_TOP:
      changed = AlignEdges(diagram, Edge::Top, snapshot);
      break;
    case ID_TO_BOTTOM:
      changed = AlignEdges(diagram, Edge::Bottom, snapshot);
      break;
    case ID_TO_V_CEN:
    case ID_TO_H_CEN:
      changed = CentreInView(diagram, view_.viewState().headlineSelected,
                             id == ID_TO_V_CEN ? Axis::Vertical : Axis::Horizontal, snapshot);
      break;
    case ID_TO_V_KIN:
    case ID_TO_H_KIN:
      changed = SpaceEqually(diagram, context_.messages, id == ID_TO_V_KIN ? Axis::Vertical : Axis::Horizontal,
                             snapshot);
      break;
    // Ids outside the arranging set do nothing, not even a refresh.
    default:
      return;
  }
  if (changed) {
    afterEdit_();
  } else {
    // Nothing changed, yet the view is still redrawn so that the current selection shows at once.
    view_.Refresh(false);
  }
}

void DiagramCommands::RandomColoursFor(RandomColourTarget target) {
  // The target is stored before colouring, so the group button repeats it even when nothing was
  // coloured.
  lastTarget_ = target;
  // Read on every call, so a toggle through ID_RND_COL_BKNON_TOO takes effect at the next
  // colouring.
  const bool includeNoFill = Read(context_.store, settings::kRndColBknon) == 1;
  if (RandomColours(context_.diagram, target, includeNoFill, context_.random, [this] { session_.TakeSnapshot(); }))
    afterEdit_();
}

}  // namespace ravelo
