#include "app/chart_view.h"

#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/dnd.h>
#include <wx/gdicmn.h>
#include <wx/textctrl.h>
#include <wx/time.h>
#include <wx/tooltip.h>
#include <wx/utils.h>

#include "app/chart_drawings.h"
#include "app/dialogs.h"
#include "app/popup_menu.h"
#include "app/text_edit_dialog.h"
#include "app/view_cursors.h"
#include "app/wx_text.h"
#include "model/cp932.h"

namespace ravelo {

namespace {

Size ScreenSize() {
  const wxSize size = wxGetDisplaySize();
  return {size.GetWidth(), size.GetHeight()};
}

unsigned FlagsOf(const wxMouseState& state) {
  unsigned flags = 0;
  if (state.LeftIsDown()) flags |= kLeftButton;
  if (state.RightIsDown()) flags |= kRightButton;
  if (state.MiddleIsDown()) flags |= kMiddleButton;
  if (state.ShiftDown()) flags |= kShiftKey;
  if (state.ControlDown()) flags |= kCtrlKey;
  return flags;
}

wxColour WxColour(Colour colour) { return wxColour(RedOf(colour), GreenOf(colour), BlueOf(colour)); }

// The edit box's font: the face without its vertical forms, the character height in pixels.
wxFont WxFont(const Font& font) {
  std::string face = font.face;
  if (!face.empty() && face.front() == '@') face.erase(0, 1);
  wxFontInfo info(wxSize(0, std::abs(font.height)));
  info.FaceName(U(face)).Bold(font.bold).Italic(font.italic);
  return wxFont(info);
}

long AlignmentStyle(TextAlign align) {
  switch (align) {
    case TextAlign::Centre:
      return wxTE_CENTRE;
    case TextAlign::Right:
      return wxTE_RIGHT;
    default:
      return wxTE_LEFT;
  }
}

// Files dragged in from the file manager, handed to the view controller. The drop itself is worked
// once the drag has ended, as it may ask questions or open another document.
class FileDropTarget final : public wxFileDropTarget {
 public:
  explicit FileDropTarget(ChartView& view) : view_(view) {}
  wxDragResult OnDragOver(wxCoord, wxCoord, wxDragResult) override {
    return view_.controller().OnFileDragOver() ? wxDragCopy : wxDragNone;
  }
  bool OnDropFiles(wxCoord x, wxCoord y, const wxArrayString& names) override {
    std::vector<std::string> paths;
    for (const wxString& name : names) paths.push_back(Utf8Of(name));
    ChartView& view = view_;
    view.CallAfter([&view, x, y, paths] { view.commands().OnFileDrop({x, y}, paths); });
    return !paths.empty();
  }

 private:
  ChartView& view_;
};

}  // namespace

ChartView::ChartView(wxWindow* parent, Diagram& diagram, RandomSource& random, const SystemSettings& settings,
                     Messages& messages, const EditServices& edits, ViewFrameLink frame)
    : wxScrolledCanvas(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxHSCROLL | wxVSCROLL | wxWANTS_CHARS),
      diagram_(diagram),
      messages_(messages),
      frame_(std::move(frame)),
      scene_(ScreenSize().width, ScreenSize().height),
      feedback_(ScreenSize().width, ScreenSize().height),
      controller_(diagram, *this, random, settings, edits.objects),
      commands_(controller_, diagram, *this, edits) {
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  SetScrollRate(1, 1);
  // A scroll draws the whole window again rather than moving what it showed, so that what stands
  // over the chart at a fixed place of the window (the zoom console) never moves with it.
  EnableScrolling(false, false);
  // The view's tooltip shows soon, stays three seconds and shows again after two.
  wxToolTip::SetDelay(100);
  wxToolTip::SetAutoPop(3000);
  wxToolTip::SetReshow(2000);
  controller_.SetOtherCharts(EditorChartDrawings());
  Bind(wxEVT_PAINT, &ChartView::OnPaint, this);
  Bind(wxEVT_LEFT_DOWN, &ChartView::OnMouse, this);
  Bind(wxEVT_LEFT_UP, &ChartView::OnMouse, this);
  Bind(wxEVT_MOTION, &ChartView::OnMouse, this);
  Bind(wxEVT_LEAVE_WINDOW, &ChartView::OnLeave, this);
  Bind(wxEVT_KEY_DOWN, &ChartView::OnKeyDown, this);
  Bind(wxEVT_CHAR, &ChartView::OnChar, this);
  Bind(wxEVT_CONTEXT_MENU, &ChartView::OnContextMenu, this);
  busyFlash_.Bind(wxEVT_TIMER, [](wxTimerEvent&) { wxEndBusyCursor(); });
  Bind(wxEVT_MOUSEWHEEL, &ChartView::OnWheel, this);
  Bind(wxEVT_LEFT_DCLICK, &ChartView::OnDoubleClick, this);
  SetDropTarget(new FileDropTarget(*this));
  hoverTimer_.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { controller_.OnTimer(ViewTimer::HoverAnimation); });
  Bind(wxEVT_MOUSE_CAPTURE_LOST, [this](wxMouseCaptureLostEvent&) { controller_.CancelDrag(); });
  Bind(wxEVT_SCROLLWIN_THUMBTRACK, [this](wxScrollWinEvent& event) {
    controller_.ScrollBarDrag(true);
    event.Skip();
  });
  Bind(wxEVT_SCROLLWIN_THUMBRELEASE, [this](wxScrollWinEvent& event) {
    controller_.ScrollBarDrag(false);
    event.Skip();
  });
}

void ChartView::ShowChart(Point position) {
  // Leaving the chart has ended an edit whose text could not be stored.
  if (!controller_.Editing()) CloseTextBox();
  SetScrollArea(ScrollArea(diagram_.header, ShownChart(diagram_.header)));
  Scroll(position.X, position.Y);
  // While the frame is still being laid out the toolkit may reset a position it cannot show yet;
  // scrolling once more after the pending layout keeps the position the chart was left at.
  CallAfter([this, position] {
    Scroll(position.X, position.Y);
    const wxPoint pointer = ScreenToClient(wxGetMousePosition());
    if (GetClientRect().Contains(pointer)) {
      TellCursorPosition({pointer.x, pointer.y});
    } else {
      frame_.cursorText({});
    }
  });
  Refresh(false);
}

Point ChartView::ScrollPosition() const {
  const wxPoint start = GetViewStart();
  return {start.x, start.y};
}

Size ChartView::ClientArea() const {
  const wxSize size = GetClientSize();
  return {size.GetWidth(), size.GetHeight()};
}

void ChartView::Refresh(bool eraseBackground, const wxRect* rect) {
  sceneStale_ = true;
  wxScrolledCanvas::Refresh(eraseBackground, rect);
}

void ChartView::RedrawFeedback() { wxScrolledCanvas::Refresh(false); }

void ChartView::SetCursor(ViewCursor cursor) { wxScrolledCanvas::SetCursor(CursorOf(cursor)); }

void ChartView::CaptureMouse() {
  if (!HasCapture()) wxScrolledCanvas::CaptureMouse();
}

void ChartView::ReleaseMouse() {
  if (HasCapture()) wxScrolledCanvas::ReleaseMouse();
}

void ChartView::SetTooltip(std::string_view textUtf8) {
  if (tooltip_ == textUtf8) return;
  tooltip_ = textUtf8;
  if (tooltip_.empty()) {
    UnsetToolTip();
  } else {
    SetToolTip(U(tooltip_));
  }
}

void ChartView::SetGuideText(std::string_view textUtf8) { frame_.guideText(std::string(textUtf8)); }

void ChartView::ScrollTo(Point position) { Scroll(position.X, position.Y); }

void ChartView::SetScrollArea(Size area) { SetVirtualSize(area.width, area.height); }

void ChartView::SetOverlay(std::function<void(Surface&)> overlay) {
  overlay_ = std::move(overlay);
  Refresh(false);
}

void ChartView::LayOut(const std::function<void(RenderContext&)>& layout) {
  Measure([this, &layout](Surface& surface) { controller_.LayOut(surface, layout); });
}

void ChartView::Measure(const std::function<void(Surface&)>& use) {
  scene_.Draw(ScrollPosition(), use);
  sceneStale_ = true;
}

int ChartView::ShowContextMenu(const ContextMenu& menu, Point client) { return ShowPopupMenu(*this, menu, client); }

std::optional<std::string> ChartView::EditText(std::string_view textCp932, int limitBytes) {
  const std::optional<std::string> saved =
      TextEditDialog::Edit(this, Cp932ToUtf8(textCp932), static_cast<std::size_t>(limitBytes), messages_);
  if (!saved) return std::nullopt;
  return Utf8ToCp932(*saved).text;  // the dialog took only what cp932 holds
}

int ChartView::ChooseBuiltInPicture() { return ravelo::ChooseBuiltInPicture(this); }

void ChartView::FlashBusy(int milliseconds) {
  if (!busyFlash_.IsRunning()) wxBeginBusyCursor();
  busyFlash_.StartOnce(milliseconds);
}

void ChartView::OnPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
  const Point scroll = ScrollPosition();
  const Size client = ClientArea();
  FollowTextBox();
  // While an overlay is set the last scene stays as it was drawn, the overlay over it.
  if (!overlay_ && (sceneStale_ || scroll != sceneOrigin_ || client != sceneClient_)) {
    const Rect visible{scroll.X, scroll.Y, scroll.X + client.width, scroll.Y + client.height};
    scene_.Draw(scroll, [this, &visible](Surface& surface) { controller_.Paint(surface, visible); });
    sceneStale_ = false;
    sceneOrigin_ = scroll;
    sceneClient_ = client;
  }
  // Only the part of the window asked for is composed again (an animation frame asks for its own
  // area); the feedback picture keeps the rest as it was last shown.
  const wxRect asked = GetUpdateRegion().GetBox().Intersect(wxRect(0, 0, client.width, client.height));
  const Rect area{asked.x, asked.y, asked.x + asked.width, asked.y + asked.height};
  feedback_.CopyFrom(scene_, area);
  feedback_.Draw(
      scroll,
      [this](Surface& surface) {
        if (overlay_) {
          overlay_(surface);
        } else {
          controller_.PaintFeedback(surface);
        }
      },
      area);
  feedback_.CopyTo(dc, area);
}

void ChartView::OnMouse(wxMouseEvent& event) {
  const Point client{event.GetX(), event.GetY()};
  const unsigned flags = FlagsOf(event);
  if (event.GetEventType() == wxEVT_LEFT_DOWN) {
    controller_.OnLeftDown(client, flags);
  } else if (event.GetEventType() == wxEVT_LEFT_UP) {
    controller_.OnLeftUp(client, flags);
  } else {
    TellCursorPosition(client);
    controller_.OnMouseMove(client, flags);
  }
  event.Skip();
}

void ChartView::TellCursorPosition(Point client) {
  const Point scroll = ScrollPosition();
  frame_.cursorText(
      CursorPositionText(diagram_.header, ShownChart(diagram_.header), {client.X + scroll.X, client.Y + scroll.Y}));
}

void ChartView::OnLeave(wxMouseEvent& event) {
  frame_.cursorText({});
  controller_.StopHoverAnimation();
  event.Skip();
}

void ChartView::OnKeyDown(wxKeyEvent& event) {
  unsigned flags = 0;
  if (event.ShiftDown()) flags |= kShiftKey;
  if (event.ControlDown()) flags |= kCtrlKey;
  bool handled = false;
  switch (event.GetKeyCode()) {
    case WXK_TAB:
      // Ctrl+Tab belongs to the frame: it switches charts.
      handled = (flags & kCtrlKey) == 0 && controller_.OnKey(ViewKey::Tab, flags);
      break;
    case WXK_LEFT:
      handled = controller_.OnKey(ViewKey::Left, flags);
      break;
    case WXK_RIGHT:
      handled = controller_.OnKey(ViewKey::Right, flags);
      break;
    case WXK_UP:
      handled = controller_.OnKey(ViewKey::Up, flags);
      break;
    case WXK_DOWN:
      handled = controller_.OnKey(ViewKey::Down, flags);
      break;
    default:
      break;
  }
  if (!handled) event.Skip();
}

// The view's own keys that come as typed characters: Delete, Ctrl+C, Ctrl+V, Ctrl+B, and "+", "-",
// "0" and "s" for the inner margins of boxes.
void ChartView::OnChar(wxKeyEvent& event) {
  using namespace edit_command;
  const int code = event.GetKeyCode();
  const bool ctrl = event.ControlDown();
  const auto ctrlLetter = [&](char letter) {
    return ctrl && (code == letter - 'A' + 1 || code == letter || code == letter - 'A' + 'a');
  };
  int command = 0;
  if (code == WXK_DELETE || code == WXK_NUMPAD_DELETE) {
    command = kDelete;
  } else if (ctrlLetter('C')) {
    command = kCopy;
  } else if (ctrlLetter('V')) {
    command = kPasteCascading;
  } else if (ctrlLetter('B')) {
    command = kBold;
  } else if (!ctrl && code == '+') {
    command = kWiderMargins;
  } else if (!ctrl && (code == '-' || code == WXK_NUMPAD_SUBTRACT)) {
    command = kNarrowerMargins;
  } else if (!ctrl && code == '0') {
    command = kZeroMargins;
  } else if (!ctrl && code == 's') {
    command = kMarginsOfMain;
  }
  if (command == 0 || !commands_.Run(command)) event.Skip();
}

void ChartView::OnContextMenu(wxContextMenuEvent& event) {
  // From the keyboard the menu opens in the middle of the view.
  const Size client = ClientArea();
  const wxPoint at = event.GetPosition() == wxDefaultPosition ? wxPoint(client.width / 2, client.height / 2)
                                                               : ScreenToClient(event.GetPosition());
  commands_.OnContextMenu({at.x, at.y});
}

void ChartView::OnDoubleClick(wxMouseEvent& event) {
  controller_.OnDoubleClick({event.GetX(), event.GetY()}, FlagsOf(event));
}

void ChartView::RedrawFeedbackIn(const Rect& client) {
  const wxRect area(client.left, client.top, client.right - client.left, client.bottom - client.top);
  wxScrolledCanvas::Refresh(false, &area);
}

void ChartView::StartTimer(ViewTimer, int periodMs) { hoverTimer_.Start(periodMs); }

void ChartView::StopTimer(ViewTimer) { hoverTimer_.Stop(); }

uint32_t ChartView::TimeSeed() const { return static_cast<uint32_t>(wxGetLocalTimeMillis().GetLo()); }

void ChartView::OpenTextBox(const TextBoxStyle& style) {
  CloseTextBox();
  textBox_ = new wxTextCtrl(this, wxID_ANY, U(style.textUtf8), wxDefaultPosition, wxDefaultSize,
                            wxTE_MULTILINE | wxTE_NO_VSCROLL | wxBORDER_NONE | AlignmentStyle(style.align), wxDefaultValidator,
                            U("edit-box"));
  textBox_->SetFont(WxFont(style.font));
  textBox_->SetForegroundColour(WxColour(style.text));
  textBox_->SetBackgroundColour(WxColour(style.background));
  textBox_->Bind(wxEVT_CHAR_HOOK, &ChartView::OnTextBoxKey, this);
  PlaceTextBox(style.rect);
  textBox_->SetFocus();
  textBox_->SetInsertionPointEnd();
}

void ChartView::PlaceTextBox(const Rect& canvas) {
  textBoxCanvas_ = canvas;
  FollowTextBox();
}

void ChartView::FollowTextBox() {
  if (textBox_ == nullptr) return;
  const Point scroll = ScrollPosition();
  const wxRect place(textBoxCanvas_.left - scroll.X, textBoxCanvas_.top - scroll.Y,
                     textBoxCanvas_.right - textBoxCanvas_.left, textBoxCanvas_.bottom - textBoxCanvas_.top);
  if (textBox_->GetRect() != place) textBox_->SetSize(place);
}

std::string ChartView::TextBoxText() const { return textBox_ == nullptr ? std::string() : Utf8Of(textBox_->GetValue()); }

void ChartView::CloseTextBox() {
  if (textBox_ == nullptr) return;
  // The box may be closing from within one of its own events: it goes once they are handled.
  textBox_->Hide();
  wxTheApp->ScheduleForDestruction(textBox_);
  textBox_ = nullptr;
  SetFocus();
}

// The edit box keeps the editing keys that the frame's accelerators would take (select all, the
// clipboard, undo); Escape ends the edit without storing it. Any other key of the frame (Ctrl with
// a letter, the function keys) stores the edit before the frame's command runs.
void ChartView::OnTextBoxKey(wxKeyEvent& event) {
  wxTextCtrl* box = textBox_;
  if (box == nullptr) {
    event.Skip();
    return;
  }
  const int key = event.GetKeyCode();
  if (key == WXK_ESCAPE) {
    controller_.CancelInPlaceEdit();
    return;
  }
  if (event.GetModifiers() == wxMOD_CONTROL) {
    switch (key) {
      case 'A':
        box->SelectAll();
        return;
      case 'C':
        box->Copy();
        return;
      case 'X':
        box->Cut();
        return;
      case 'V':
        box->Paste();
        return;
      case 'Z':
        box->Undo();
        return;
      case 'Y':
        box->Redo();
        return;
      default:
        break;
    }
  }
  const bool frameKey =
      (event.ControlDown() && ((key >= 'A' && key <= 'Z') || key == WXK_TAB)) || (key >= WXK_F1 && key <= WXK_F24);
  if (frameKey) controller_.CommitInPlaceEdit();
  event.Skip();
}

void ChartView::OnWheel(wxMouseEvent& event) {
  if (event.GetWheelAxis() != wxMOUSE_WHEEL_VERTICAL) {
    event.Skip();
    return;
  }
  // A wheel that turns in small steps (a touchpad) makes a notch of every 120 together.
  const int delta = event.GetWheelDelta() != 0 ? event.GetWheelDelta() : 120;
  wheelTurned_ += event.GetWheelRotation();
  const int notches = wheelTurned_ / delta;
  wheelTurned_ -= notches * delta;
  if (notches != 0) controller_.OnWheel({event.GetX(), event.GetY()}, notches, FlagsOf(event));
}

}  // namespace ravelo
