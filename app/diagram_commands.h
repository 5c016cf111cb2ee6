// The frame's commands that change the diagram shown: aligning and spacing the selection (整列),
// random colours (背景ランダム) and showing pictures (イメージ). Each takes its undo snapshot where it
// changes the document; the frame then redraws, marks the document modified and refreshes the status
// bar.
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
  // Binds the commands on the frame; afterEdit marks the document modified, redraws and refreshes
  // the counts.
  DiagramCommands(wxFrame& frame, EditorContext& context, DocumentSession& session, ChartView& view,
                  std::function<void()> afterEdit);

 private:
  void OnCommand(wxCommandEvent& event);
  // An arranging command by its value; the selection it deselected shows at once.
  void Arrange(int id);
  void RandomColoursFor(RandomColourTarget target);

  EditorContext& context_;
  DocumentSession& session_;
  ChartView& view_;
  std::function<void()> afterEdit_;
  RandomColourTarget lastTarget_ = RandomColourTarget::AllNodes;
};

}  // namespace ravelo
