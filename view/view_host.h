// What the view controller needs from the window that shows it and from the frame around it.
// The editor's view window implements it on the toolkit; tests use a recording fake.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "model/records.h"
#include "platform/messages.h"
#include "render/surface.h"

namespace ravelo {

struct ContextMenu;

enum class ViewCursor {
  Arrow,
  SizeNWSE,  // handles 0 and 2
  SizeNESW,  // handles 1 and 3
  SizeNS,    // handles 4 and 6
  SizeWE,    // handles 5 and 7
  Move,
  Hand,
  ZoomIn,
  ZoomOut,
  Link,      // a drop links the two nodes
  Unlink,    // a drop removes their link arcs
  Relate,    // a drop makes the target a parent
  Unrelate,  // a drop takes that parent away
};

// The timers of the view: the hover animation's frames.
enum class ViewTimer { HoverAnimation };

// How the in-place edit box looks: where it stands (canvas pixels; the window keeps it there as the
// view scrolls), the text's font at the zoom (a horizontal face), colours and alignment, and the
// text to edit, with "\n" line breaks.
struct TextBoxStyle {
  Rect rect{};
  Font font;
  Colour text = 0;
  Colour background = 0;
  TextAlign align = TextAlign::Left;
  std::string textUtf8;
};

class ViewHost {
 public:
  virtual ~ViewHost() = default;

  virtual void SetCursor(ViewCursor cursor) = 0;
  virtual void CaptureMouse() = 0;
  virtual void ReleaseMouse() = 0;
  // The view's tooltip; an empty text hides it.
  virtual void SetTooltip(std::string_view textUtf8) = 0;
  // The guide text of the status bar; empty clears it.
  virtual void SetGuideText(std::string_view textUtf8) = 0;

  virtual Point ScrollPosition() const = 0;
  virtual void ScrollTo(Point position) = 0;
  virtual void SetScrollArea(Size area) = 0;
  virtual Size ClientSize() const = 0;
  // The whole picture drawn again; RedrawFeedback only what lies over the last picture drawn (the
  // drag feedback and the zoom console).
  virtual void Redraw() = 0;
  virtual void RedrawFeedback() = 0;
  virtual void SetFocus() = 0;

  virtual Messages& messages() = 0;
  // The ZOOM context menu at a client point.
  virtual void ShowZoomMenu(Point client) = 0;

  // What the editing commands ask of the window: a right-click menu shown at a client point (the
  // command chosen, 0 for none); a command of the menus that the frame carries; the text dialog
  // (cp932 in and out; nothing when cancelled); a picture file or a built-in picture (0: none)
  // chosen; the wait cursor for a moment; a surface that measures as the paint does, for the
  // layouts the commands run.
  virtual int ShowContextMenu(const ContextMenu& menu, Point client) = 0;
  virtual void FrameCommand(int command) = 0;
  virtual std::optional<std::string> EditText(std::string_view textCp932, int limitBytes) = 0;
  virtual std::optional<std::string> ChoosePictureFile() = 0;
  virtual int ChooseBuiltInPicture() = 0;
  virtual void FlashBusy(int milliseconds) = 0;
  virtual void Measure(const std::function<void(Surface&)>& use) = 0;

  // The frame's side: the selection changed (the status counts and the properties pane, told
  // which of its types to show); the document is about to change (the undo snapshot); it changed
  // (marked modified, counts refreshed).
  virtual void SelectionChanged(int paneType) = 0;
  virtual void TakeSnapshot() = 0;
  virtual void DocumentChanged() = 0;

  // Only what lies over the last picture inside a client rectangle drawn again (an animation frame).
  virtual void RedrawFeedbackIn(const Rect& client) = 0;
  // A window timer that ticks every periodMs into the view's OnTimer until stopped.
  virtual void StartTimer(ViewTimer timer, int periodMs) = 0;
  virtual void StopTimer(ViewTimer timer) = 0;
  // The time of day in milliseconds, which seeds the hover animation's random placing.
  virtual uint32_t TimeSeed() const = 0;

  // The in-place edit box: a native multi-line text control over the canvas, so that the desktop's
  // input method works in it. It takes the keyboard focus when opened.
  virtual void OpenTextBox(const TextBoxStyle& style) = 0;
  virtual void PlaceTextBox(const Rect& canvas) = 0;
  virtual std::string TextBoxText() const = 0;  // UTF-8, "\n" line breaks
  virtual void CloseTextBox() = 0;

  // The frame's side of a file dropped on the view: another document opened (after the question
  // about unsaved changes), a picture file loaded into an object with the wait cursor shown (the
  // caller asked and took the undo snapshot).
  virtual void OpenDocument(const std::string& path) = 0;
  virtual void LoadPicture(int index, const std::string& path, std::string_view type) = 0;
};

}  // namespace ravelo
