// The view window: a scrolled canvas as large as the chart shown. It translates the window's
// events for the view controller and serves it as its ViewHost: cursors, capture, tooltip,
// scrolling and redraws here, the rest through the frame's callbacks. The scene is painted into
// one screen-sized off-screen picture, copied into a second one with the drag feedback and the
// zoom console over it, and that is copied to the window in one block.
#pragma once

#include <wx/scrolwin.h>
#include <wx/timer.h>

#include <functional>
#include <optional>
#include <string>

#include "drawing/render_context.h"
#include "drawing/view_state.h"
#include "model/diagram.h"
#include "model/program_settings.h"
#include "model/random.h"
#include "platform/wx/back_buffer.h"
#include "view/chart_area.h"
#include "view/edit_commands.h"
#include "view/view_controller.h"

class wxTextCtrl;

namespace ravelo {

// What the view tells the frame and asks of it.
struct ViewFrameLink {
  std::function<void(const std::string& text)> cursorText;  // the cursor pane
  std::function<void(const std::string& text)> guideText;   // the message pane
  std::function<void(int paneType)> selectionChanged;
  std::function<void()> takeSnapshot;
  std::function<void()> documentChanged;
  std::function<void(Point client)> zoomMenu;
  std::function<void(int command)> frameCommand;  // a command of the view's menus that the frame carries
  std::function<std::optional<std::string>()> choosePicture;
  std::function<void(const std::string& path)> openDocument;  // a document dropped on the view
  std::function<void(int index, const std::string& path, std::string_view type)> loadPicture;
};

class ChartView final : public wxScrolledCanvas, public ViewHost {
 public:
  // Draws the diagram's chart shown with the program's random generator (the random-colour line
  // styles) and the held settings (the grid in front or behind, the selection and guide settings).
  // The link arcs a drop creates and the nodes of the editing commands are built with the edit
  // services' objects.
  ChartView(wxWindow* parent, Diagram& diagram, RandomSource& random, const SystemSettings& settings,
            Messages& messages, const EditServices& edits, ViewFrameLink frame);

  // Whether both off-screen pictures could be made; without them the view cannot paint.
  bool Ready() const { return scene_.ok() && feedback_.ok(); }
  ViewController& controller() { return controller_; }
  EditCommands& commands() { return commands_; }

  // Sets the scroll area of the chart shown and scrolls to position; redraws. The cursor pane then
  // tells where the pointer stands in that chart.
  void ShowChart(Point position);
  // Runs a layout of the chart shown (an entry step, a reset) on the view's drawing surface, so
  // that it measures texts as the paint does.
  void LayOut(const std::function<void(RenderContext&)>& layout);
  ViewState& viewState() { return controller_.state(); }
  Point ScrollPosition() const override;
  Size ClientArea() const;
  // While an overlay is set, a paint shows the last picture drawn with the overlay over it instead
  // of drawing the chart again (the Action chart's animation frames); none draws the chart again.
  void SetOverlay(std::function<void(Surface&)> overlay);

  // Every refresh from outside draws the scene again.
  void Refresh(bool eraseBackground = true, const wxRect* rect = nullptr) override;

  // ViewHost
  void SetCursor(ViewCursor cursor) override;
  void CaptureMouse() override;
  void ReleaseMouse() override;
  void SetTooltip(std::string_view textUtf8) override;
  void SetGuideText(std::string_view textUtf8) override;
  void ScrollTo(Point position) override;
  void SetScrollArea(Size area) override;
  Size ClientSize() const override { return ClientArea(); }
  void Redraw() override { Refresh(false); }
  void RedrawFeedback() override;
  void SetFocus() override { wxScrolledCanvas::SetFocus(); }
  Messages& messages() override { return messages_; }
  void ShowZoomMenu(Point client) override { frame_.zoomMenu(client); }
  void SelectionChanged(int paneType) override { frame_.selectionChanged(paneType); }
  void TakeSnapshot() override { frame_.takeSnapshot(); }
  void DocumentChanged() override { frame_.documentChanged(); }
  int ShowContextMenu(const ContextMenu& menu, Point client) override;
  void FrameCommand(int command) override { frame_.frameCommand(command); }
  std::optional<std::string> EditText(std::string_view textCp932, int limitBytes) override;
  std::optional<std::string> ChoosePictureFile() override { return frame_.choosePicture(); }
  int ChooseBuiltInPicture() override;
  void FlashBusy(int milliseconds) override;
  void Measure(const std::function<void(Surface&)>& use) override;
  void RedrawFeedbackIn(const Rect& client) override;
  void StartTimer(ViewTimer timer, int periodMs) override;
  void StopTimer(ViewTimer timer) override;
  uint32_t TimeSeed() const override;
  void OpenTextBox(const TextBoxStyle& style) override;
  void PlaceTextBox(const Rect& canvas) override;
  std::string TextBoxText() const override;
  void CloseTextBox() override;
  void OpenDocument(const std::string& path) override { frame_.openDocument(path); }
  void LoadPicture(int index, const std::string& path, std::string_view type) override {
    frame_.loadPicture(index, path, type);
  }

 private:
  void OnPaint(wxPaintEvent& event);
  void OnMouse(wxMouseEvent& event);
  void OnLeave(wxMouseEvent& event);
  // The cursor pane's text for the pointer at a client point of the view.
  void TellCursorPosition(Point client);
  void OnKeyDown(wxKeyEvent& event);
  void OnChar(wxKeyEvent& event);
  void OnContextMenu(wxContextMenuEvent& event);
  void OnWheel(wxMouseEvent& event);
  void OnDoubleClick(wxMouseEvent& event);
  void OnTextBoxKey(wxKeyEvent& event);
  // Keeps the edit box over its place on the canvas as the view scrolls.
  void FollowTextBox();

  Diagram& diagram_;
  Messages& messages_;
  ViewFrameLink frame_;
  BackBuffer scene_;
  BackBuffer feedback_;
  ViewController controller_;
  EditCommands commands_;
  bool sceneStale_ = true;
  Point sceneOrigin_{};
  Size sceneClient_{};
  std::string tooltip_;
  std::function<void(Surface&)> overlay_;
  wxTimer busyFlash_;  // ends the wait cursor shown for a moment after a copy
  wxTimer hoverTimer_;
  wxTextCtrl* textBox_ = nullptr;
  Rect textBoxCanvas_{};
  int wheelTurned_ = 0;  // what the wheel turned short of a notch
};

}  // namespace ravelo
