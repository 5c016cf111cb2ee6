// The frame's commands that change the diagram shown: the reset of the chart's positions and the
// Star chart's ring placement, aligning and spacing the selection (整列), random colours (背景ランダム)
// and showing pictures (イメージ). Each takes its undo snapshot where it changes the document; the
// frame then redraws, marks the document modified and refreshes the status bar.
#pragma once

#include <wx/frame.h>

#include <functional>

#include "app/document_session.h"
#include "app/editor_context.h"
#include "view/random_colours.h"

namespace ravelo {

class ChartView;

class DiagramCommands {
 public:
  struct FrameHooks {
    std::function<void()> afterEdit;                // modified, redraw, counts, undo buttons
    std::function<void(bool viewResized)> afterLayout;  // a layout ran: the view shown again when it grew
  };

  // Binds the commands on the frame.
  DiagramCommands(wxFrame& frame, EditorContext& context, DocumentSession& session, ChartView& view,
                  FrameHooks hooks);

 private:
  void OnCommand(wxCommandEvent& event);
  // The reset of the chart shown (Star and Flow charts), after its question.
  void ResetPositions();
  // An arranging command by its value; the selection it deselected shows at once.
  void Arrange(int id);
  void RandomColoursFor(RandomColourTarget target);

  EditorContext& context_;
  DocumentSession& session_;
  ChartView& view_;
  FrameHooks hooks_;
  RandomColourTarget lastTarget_ = RandomColourTarget::AllNodes;
};

}  // namespace ravelo
