#include "app/diagram_commands.h"

#include "app/chart_view.h"
#include "app/commands.h"
#include "charts/flow/flow_chart.h"
#include "charts/star/star_commands.h"
#include "view/arrange_commands.h"

namespace ravelo {

using namespace command;

namespace {

constexpr int kCommands[] = {
    kResetPositions, ID_FIRST_POS_STAR, ID_FIRST_POS_FLOW, kRingNeighbours, kRingSelected, kRingDescendants,
    ID_TO_LEFT,      ID_TO_RIGHT,       ID_TO_TOP,         ID_TO_BOTTOM,    ID_TO_V_CEN,   ID_TO_H_CEN,
    ID_TO_V_KIN,     ID_TO_H_KIN,       ID_GROUP_RND_COL,  ID_RAND_VIEW,    ID_RAND_NODE,  ID_RAND_SEL_NODE,
    ID_RND_COL_BKNON_TOO, ID_SHOW_IMAGE,
};

}  // namespace

DiagramCommands::DiagramCommands(wxFrame& frame, EditorContext& context, DocumentSession& session,
                                 ChartView& view, FrameHooks hooks)
    : context_(context), session_(session), view_(view), hooks_(std::move(hooks)) {
  for (int id : kCommands) frame.Bind(wxEVT_MENU, &DiagramCommands::OnCommand, this, id);
}

void DiagramCommands::OnCommand(wxCommandEvent& event) {
  Diagram& diagram = context_.diagram;
  const int id = event.GetId();
  const auto snapshot = [this] { session_.TakeSnapshot(); };
  switch (id) {
    case kResetPositions:
    case ID_FIRST_POS_STAR:
    case ID_FIRST_POS_FLOW:
      ResetPositions();
      break;
    case kRingNeighbours:
    case kRingSelected:
    case kRingDescendants:
      if (PlaceOnRing(diagram, static_cast<RingNodes>(id), snapshot)) hooks_.afterEdit();
      break;
    case ID_GROUP_RND_COL:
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
      Write(context_.store, settings::kRndColBknon, Read(context_.store, settings::kRndColBknon) == 1 ? 0 : 1);
      break;
    case ID_SHOW_IMAGE: {
      int32_t& shown = diagram.header.ShowImages[ShownChart(diagram.header)];
      shown = shown != 0 ? 0 : 1;
      hooks_.afterEdit();
      break;
    }
    default:
      Arrange(id);
      break;
  }
}

void DiagramCommands::ResetPositions() {
  const Diagram& diagram = context_.diagram;
  const int chart = ShownChart(diagram.header);
  if (diagram.count() == 0 || (chart != StarChart && chart != FlowChart)) return;
  const auto seed = static_cast<uint32_t>(context_.clock.Now());
  const auto snapshot = [this] { session_.TakeSnapshot(); };
  bool laidOut = false;
  bool viewResized = false;
  view_.LayOut([&](RenderContext& c) {
    if (chart == StarChart) {
      laidOut = ResetStarChart(c, context_.messages, snapshot, seed);
    } else {
      const FlowLayoutOutcome outcome = FlowResetCommand(c, context_.messages, snapshot, seed);
      laidOut = outcome.laidOut;
      viewResized = outcome.viewResized;
    }
  });
  if (!laidOut) return;
  hooks_.afterLayout(viewResized);
  hooks_.afterEdit();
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
    default:
      return;
  }
  if (changed) {
    hooks_.afterEdit();
  } else {
    view_.Refresh(false);
  }
}

void DiagramCommands::RandomColoursFor(RandomColourTarget target) {
  lastTarget_ = target;
  const bool includeNoFill = Read(context_.store, settings::kRndColBknon) == 1;
  if (RandomColours(context_.diagram, target, includeNoFill, context_.random, [this] { session_.TakeSnapshot(); }))
    hooks_.afterEdit();
}

}  // namespace ravelo
