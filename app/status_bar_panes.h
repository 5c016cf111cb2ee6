// The status bar of the main frame as data: its panes left to right with their labels, width
// templates and tooltips, the texts they show, which of them are kept in sight, and the menu that
// shows or hides them. The frame only puts this on the screen.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "model/diagram.h"
#include "view/context_menu.h"

namespace ravelo {

// The panes, left to right; the message area (guide texts and short notices) takes the room left
// between the counts and the cursor pane.
enum StatusPane : int {
  kProgressPane,
  kArcPane,
  kParentNodePane,
  kEndNodePane,
  kObjectPane,
  kMessagePane,
  kCursorPane,
  kStatusPaneCount
};

struct StatusPaneSpec {
  int id;                     // the pane's number, which its entry in the pane menu sends; 0: none
  const char* label;          // its name in the pane menu; nullptr for the message area
  const char* widthTemplate;  // a text as wide as the pane is at least; nullptr: the room left
  const char* tooltip;        // nullptr for none
};
const StatusPaneSpec& SpecOf(StatusPane pane);

class StatusBarPanes {
 public:
  // Every pane in sight, the four counts at "0" and the others empty.
  StatusBarPanes();

  // The counts of the document's objects: "Arc %d(%d)", "P-Node %d(%d)", "E-Node %d(%d)" (each with
  // those that carry a picture) and "Object %d".
  void ShowCounts(const Diagram& diagram);
  void SetText(StatusPane pane, std::string_view text);
  const std::string& text(StatusPane pane) const { return texts_[pane]; }

  bool shown(StatusPane pane) const { return shown_[pane]; }
  // One check item for each pane with a label, its text beside it; checked while it is in sight.
  ContextMenu Menu() const;
  // Shows or hides the pane whose menu entry sends command; false for any other command.
  bool Toggle(int command);

  // Each pane's width in pixels: the wider of its template and its text as measure gives them
  // (margins included), 0 while hidden, -1 for the message area, which takes the room left. The
  // templates are measured once; a text only when it is longer than its template, which it
  // otherwise is no wider than (the same words, fewer digits), so that the cursor pane's text
  // changing with every move of the pointer measures nothing.
  std::array<int, kStatusPaneCount> Widths(const std::function<int(std::string_view)>& measure);

 private:
  std::array<std::string, kStatusPaneCount> texts_;
  std::array<bool, kStatusPaneCount> shown_;
  std::array<int, kStatusPaneCount> templateWidths_{};  // 0 until measured
};

}  // namespace ravelo
