/*
 * Builds the person icon ribbon page and keeps its check marks and button faces in step with the
 * held choices in context_.held. Clicks on colour, option or size change those choices, then
 * ShowChoices and the Paint methods redraw what depends on them. Dragging a cut's button is
 * handled by raw mouse events on the button bar: a press captures the mouse, motion updates the
 * cursor and guide text, and a release over the view hands the cut to DropPersonIcon. The result
 * then drives the view's redraw and selection.
 */
#include "app/person_icon_tab.h"

#include <wx/image.h>
#include <wx/ribbon/bar.h>
#include <wx/ribbon/buttonbar.h>
#include <wx/ribbon/page.h>
#include <wx/ribbon/panel.h>
#include <wx/ribbon/toolbar.h>
#include <wx/utils.h>
#include <wx/window.h>

#include <algorithm>
#include <vector>

#include "app/chart_view.h"
#include "app/editor_context.h"
#include "app/main_frame.h"
#include "app/person_icon_insertion.h"
#include "app/wx_text.h"
#include "arcs/shape_defaults.h"
#include "charts/action/action_view.h"
#include "output/person_icon.h"
#include "view/chart_area.h"
#include "view/selection.h"

namespace ravelo {

using namespace person_icon_command;

namespace {

// The face sizes are in pixels; each face is a square of that side.
constexpr int kToolFace = 20;  // the faces of the colour and option tools
constexpr int kCutFace = 32;   // the faces of the cut buttons
constexpr int kSizeFace = 18;  // the faces of the size buttons: three of their buttons fill a column
// A drag cursor is scaled down so its longer side is at most this many pixels.
constexpr int kLargestCursor = 96;
// Colour and size faces always draw this option, so they do not change when the held option
// changes.
constexpr int kFaceColourOption = 6;  // オプションなし: the person the colour and size buttons show

// The options as the ribbon shows them, a row to a group.
const std::vector<std::vector<int>> kOptionRows = {
    {0, 1, 2, 3, 4},      {48, 49, 50, 51, 52, 53, 54, 55},
    {6, 7, 8, 9, 10},     {12, 13, 14, 15, 16},
    {18, 19, 20, 21, 22}, {24, 25, 26, 27, 28},
    {30, 31, 32, 33, 34}, {36, 37, 38, 39, 40},
    {42, 43, 44, 45, 46},
};

const char* const kSizeLabels[kPersonIconSizeCount] = {"最小", "小", "中", "大", "最大"};

// Ties a cut's button command to its icon kind and to the command of its first size button. The
// five sizes follow that first command in order.
struct CutButton {
  int command;
  int kind;
  int firstSize;
};

constexpr CutButton kCutButtons[] = {
    {kUpperBody, kUpperBodyIcon, kFirstUpperBodySize},
    {kShoulders, kShouldersIcon, kFirstShouldersSize},
    {kNeck, kNeckIcon, kFirstNeckSize},
};

// Options 0 to 47 map onto kFirstOption and options 48 and up onto kFirstMarkOption. For example,
// option 7 gives 9608 and option 50 gives 556.
int OptionCommand(int option) { return option < 48 ? kFirstOption + option : kFirstMarkOption + option - 48; }

// This inverts OptionCommand: 556 gives 50, and any command outside 554 to 561 gives command -
// 9601, so 9608 gives 7.
int OptionOfCommand(int command) {
  if (command >= kFirstMarkOption && command < kFirstMarkOption + 8) return 48 + command - kFirstMarkOption;
  return command - kFirstOption;
}

// The drawing with its white made transparent.
wxImage ImageOf(const Picture& drawing) {
  wxImage image(drawing.width, drawing.height);
  image.InitAlpha();
  unsigned char* rgb = image.GetData();
  unsigned char* alpha = image.GetAlpha();
  // The pixel count is multiplied in size_t, one step per pixel of the BGRA buffer.
  for (std::size_t i = 0; i < static_cast<std::size_t>(drawing.width) * static_cast<std::size_t>(drawing.height); ++i) {
    const uint8_t* px = drawing.bgra.data() + i * 4;
    // The source bytes are blue, green, red, alpha. They are written out as red, green, blue, and
    // the source alpha is ignored.
    rgb[i * 3] = px[2];
    rgb[i * 3 + 1] = px[1];
    rgb[i * 3 + 2] = px[0];
    // Only pure white becomes transparent; every other pixel is fully opaque.
    alpha[i] = px[0] == 255 && px[1] == 255 && px[2] == 255 ? 0 : 255;
  }
  return image;
}

// The drawing reduced to fit a square face of side pixels, centred on transparency.
wxBitmap Face(const std::optional<Picture>& drawing, int side) {
  // Without a drawing the face is a fully transparent square of the same side, so the button keeps
  // its size.
  if (!drawing) {
    wxImage empty(side, side);
    empty.InitAlpha();
    std::fill(empty.GetAlpha(), empty.GetAlpha() + side * side, 0);
    return wxBitmap(empty);
  }
  wxImage image = ImageOf(*drawing);
  // The scale keeps the aspect ratio. For example, a 40x64 drawing on a 20 face gives scale
  // min(0.5, 0.3125) = 0.3125. That makes it 13x20, placed at offset (3, 0).
  const double scale =
      std::min(static_cast<double>(side) / drawing->width, static_cast<double>(side) / drawing->height);
  const int width = std::max(1, static_cast<int>(drawing->width * scale + 0.5));
  const int height = std::max(1, static_cast<int>(drawing->height * scale + 0.5));
  image.Rescale(width, height, wxIMAGE_QUALITY_HIGH);
  image.Resize(wxSize(side, side), wxPoint((side - width) / 2, (side - height) / 2), -1, -1, -1);
  return wxBitmap(image);
}

// A size button's face: the person at (size + 1) fifths of the face, standing on its bottom edge.
wxBitmap SizeFace(const std::optional<Picture>& drawing, int size) {
  wxImage canvas(kSizeFace, kSizeFace);
  canvas.InitAlpha();
  std::fill(canvas.GetAlpha(), canvas.GetAlpha() + kSizeFace * kSizeFace, 0);
  if (!drawing) return wxBitmap(canvas);
  // The side grows by fifths of the face, with a floor of 3 pixels. On the 18-pixel face, size 0
  // gives 3, size 2 gives 10 and size 4 gives 18.
  const int side = std::max(3, kSizeFace * (size + 1) / kPersonIconSizeCount);
  wxImage person = Face(drawing, side).ConvertToImage();
  // The person is centred across the face and sits on the bottom edge. For size 2 that places it
  // at (4, 8).
  canvas.Paste(person, (kSizeFace - side) / 2, kSizeFace - side, wxIMAGE_ALPHA_BLEND_COMPOSE);
  return wxBitmap(canvas);
}

}  // namespace

PersonIconTab::PersonIconTab(wxRibbonBar& ribbon, EditorContext& context, MainFrame& frame)
    : context_(context),
      frame_(frame),
      sheets_{PersonIconSheet(kUpperBodyIcon), PersonIconSheet(kShouldersIcon), PersonIconSheet(kNeckIcon)} {
  // The held settings are repaired before any check mark or face reads them.
  RepairPersonIconSettings(context_.held);
  auto* page = new wxRibbonPage(&ribbon, wxID_ANY, U("人物アイコン"));

  colours_ = new wxRibbonToolBar(new wxRibbonPanel(page, wxID_ANY, U("①挿入アイコン色選択")));
  for (int colour = 0; colour < kPersonIconColourCount; ++colour) {
    // A separator goes before every fifth colour after the first.
    if (colour % 5 == 0 && colour > 0) colours_->AddSeparator();
    const std::string name(kPersonIconColours[static_cast<std::size_t>(colour)].name);
    colours_->AddToggleTool(kFirstColour + colour,
                            Face(SheetOf(kShouldersIcon).Drawing(kFaceColourOption, colour), kToolFace),
                            U(name + "\n挿入時、アイコンを" + name + "にします"));
  }
  colours_->SetRows(3, 3);
  colours_->Bind(wxEVT_RIBBONTOOLBAR_CLICKED, &PersonIconTab::OnColour, this);

  options_ = new wxRibbonToolBar(new wxRibbonPanel(page, wxID_ANY, U("②挿入時のオプション選択")));
  for (const std::vector<int>& row : kOptionRows) {
    if (row.front() != kOptionRows.front().front()) options_->AddSeparator();
    for (int option : row)
      options_->AddToggleTool(OptionCommand(option), Face(std::nullopt, kToolFace), U(PersonIconOptionName(option)));
  }
  options_->SetRows(3, 3);
  options_->Bind(wxEVT_RIBBONTOOLBAR_CLICKED, &PersonIconTab::OnOption, this);

  cuts_ = new wxRibbonButtonBar(new wxRibbonPanel(page, wxID_ANY, U("③人物アイコン挿入")));
  for (const CutButton& cut : kCutButtons) {
    // Each cut's kind must be found by PersonIconCutOf, since the result is dereferenced
    // unchecked.
    const PersonIconCut& c = *PersonIconCutOf(cut.kind);
    // The first button's small face sets the size of every small face of the bar.
    cuts_->AddButton(cut.command, U(c.label), Face(std::nullopt, kCutFace), Face(std::nullopt, kSizeFace), wxNullBitmap,
                     wxNullBitmap, wxRIBBON_BUTTON_NORMAL,
                     U(std::string(c.label) + "\nビューへドラッグして、人物アイコンを挿入します"));
    // The cut button is at least large, and its size buttons at most medium, so they stack beside
    // it in columns.
    cuts_->SetButtonMinSizeClass(cut.command, wxRIBBON_BUTTONBAR_BUTTON_LARGE);
    // Its sizes beside it, in small buttons of three to a column.
    const std::optional<Picture> plain = SheetOf(cut.kind).Drawing(kFaceColourOption, 0);
    for (int size = 0; size < kPersonIconSizeCount; ++size) {
      cuts_->AddToggleButton(cut.firstSize + size, U(kSizeLabels[size]), SizeFace(plain, size),
                             U(std::string(c.label) + "のサイズ：" + kSizeLabels[size]));
      cuts_->SetButtonMaxSizeClass(cut.firstSize + size, wxRIBBON_BUTTONBAR_BUTTON_MEDIUM);
    }
  }
  // Every click on the bar comes here, cut buttons included. Their commands fall outside every
  // size range, so for them OnSize only refreshes the check marks.
  cuts_->Bind(wxEVT_RIBBONBUTTONBAR_CLICKED, &PersonIconTab::OnSize, this);
  // The raw mouse events on the bar drive the drag; OnPress passes on presses outside the cut
  // buttons.
  cuts_->Bind(wxEVT_LEFT_DOWN, &PersonIconTab::OnPress, this);
  cuts_->Bind(wxEVT_MOTION, &PersonIconTab::OnDrag, this);
  cuts_->Bind(wxEVT_LEFT_UP, &PersonIconTab::OnRelease, this);
  cuts_->Bind(wxEVT_MOUSE_CAPTURE_LOST, &PersonIconTab::OnCaptureLost, this);

  PaintOptionFaces();
  PaintCutFaces();
  ShowChoices();
}

// The kind's position in kPersonIconCuts picks the sheet, and a kind not listed gets the first
// sheet.
const PersonIconSheet& PersonIconTab::SheetOf(int kind) const {
  for (std::size_t cut = 0; cut < kPersonIconCuts.size(); ++cut)
    if (kPersonIconCuts[cut].kind == kind) return sheets_[cut];
  return sheets_.front();
}

// In each group, exactly the button matching the held value is checked. The cut's own held size is
// used for each cut.
void PersonIconTab::ShowChoices() {
  const SystemSettings& held = context_.held;
  for (int colour = 0; colour < kPersonIconColourCount; ++colour)
    colours_->ToggleTool(kFirstColour + colour, colour == held.IconCol);
  for (const std::vector<int>& row : kOptionRows)
    for (int option : row) options_->ToggleTool(OptionCommand(option), option == held.IconOpt);
  for (const CutButton& cut : kCutButtons)
    for (int size = 0; size < kPersonIconSizeCount; ++size)
      cuts_->ToggleButton(cut.firstSize + size, size == PersonIconSize(held, cut.kind));
}

// Each option is drawn on the neck cut in the held colour. The held option does not affect these
// faces, so only a colour change repaints them.
void PersonIconTab::PaintOptionFaces() {
  for (const std::vector<int>& row : kOptionRows)
    for (int option : row)
      options_->SetToolNormalBitmap(OptionCommand(option),
                                    Face(SheetOf(kNeckIcon).Drawing(option, context_.held.IconCol), kToolFace));
  options_->Refresh();
}

// The cut faces show the held option in the held colour, which is exactly what a drop would
// insert.
void PersonIconTab::PaintCutFaces() {
  for (const CutButton& cut : kCutButtons)
    cuts_->SetButtonIcon(cut.command,
                         Face(SheetOf(cut.kind).Drawing(context_.held.IconOpt, context_.held.IconCol), kCutFace));
  cuts_->Refresh();
}

// Both the option faces and the cut faces depend on the colour, so both are repainted.
void PersonIconTab::OnColour(wxRibbonToolBarEvent& event) {
  context_.held.IconCol = event.GetId() - kFirstColour;
  ShowChoices();
  PaintOptionFaces();
  PaintCutFaces();
}

// The option faces do not depend on the option, so only the cut faces are repainted.
void PersonIconTab::OnOption(wxRibbonToolBarEvent& event) {
  context_.held.IconOpt = OptionOfCommand(event.GetId());
  ShowChoices();
  PaintCutFaces();
}

// The three cuts' size commands lie in separate ranges (871–875, 881–885, 891–895), so at most one
// cut matches.
void PersonIconTab::OnSize(wxRibbonButtonBarEvent& event) {
  for (const CutButton& cut : kCutButtons)
    if (event.GetId() >= cut.firstSize && event.GetId() < cut.firstSize + kPersonIconSizeCount)
      SetPersonIconSize(context_.held, cut.kind, event.GetId() - cut.firstSize);
  ShowChoices();
}

// Only a press inside a cut's button starts a drag. Other presses are skipped so the ribbon
// handles them.
void PersonIconTab::OnPress(wxMouseEvent& event) {
  for (const CutButton& cut : kCutButtons) {
    if (!cuts_->GetItemRect(cut.command).Contains(event.GetPosition())) continue;
    draggedKind_ = cut.kind;
    // The pointer carries the icon at the size it will be shown.
    if (std::optional<Picture> drawing = SheetOf(cut.kind).Drawing(context_.held.IconOpt, context_.held.IconCol)) {
      const PictureSize shown = PersonIconDisplaySize(cut.kind, context_.held, {drawing->width, drawing->height});
      // The scale never enlarges the image. For example, a shown size of 120x192 gives scale 0.5,
      // so the cursor is 60x96.
      const double scale = std::min(1.0, static_cast<double>(kLargestCursor) / std::max(shown.width, shown.height));
      wxImage image = ImageOf(*drawing);
      image.Rescale(std::max(1, static_cast<int>(shown.width * scale)),
                    std::max(1, static_cast<int>(shown.height * scale)), wxIMAGE_QUALITY_HIGH);
      // The hot spot is the image's centre, so the drop point lies at the icon's middle.
      image.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_X, image.GetWidth() / 2);
      image.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_Y, image.GetHeight() / 2);
      dragCursor_ = wxCursor(image);
    } else {
      dragCursor_ = wxCursor(wxCURSOR_HAND);
    }
    cuts_->SetCursor(dragCursor_);
    // The capture sends motion and release to the bar even while the pointer is over the view.
    cuts_->CaptureMouse();
    return;
  }
  event.Skip();
}

void PersonIconTab::OnDrag(wxMouseEvent& event) {
  if (draggedKind_ == 0) {
    event.Skip();
    return;
  }
  // Over a chart that takes no drops (the Action chart), the pointer and the guide text say so.
  const wxPoint screen = cuts_->ClientToScreen(event.GetPosition());
  ChartView& view = frame_.view();
  const DropAnswer answer = AnswerDrop(ShownChart(context_.diagram.header), context_.held.DspGuide == 1);
  // The drop counts as refused only when the window under the pointer is the view itself and the
  // chart does not accept drops.
  const bool refused = wxFindWindowAtPoint(screen) == &view && !answer.accepted;
  cuts_->SetCursor(refused ? wxCursor(wxCURSOR_NO_ENTRY) : dragCursor_);
  // The guide text is cleared whenever the drop is not refused, so a stale refusal text does not
  // stay up.
  if (context_.held.DspGuide == 1) view.SetGuideText(refused ? answer.statusText : "");
}

void PersonIconTab::OnRelease(wxMouseEvent& event) {
  if (draggedKind_ == 0) {
    event.Skip();
    return;
  }
  // The kind is copied first, because EndDrag sets draggedKind_ back to 0.
  const int kind = draggedKind_;
  // The drag ends before insertion, so the capture is released and the cursor restored before the
  // question may be shown.
  EndDrag();
  InsertAt(kind, cuts_->ClientToScreen(event.GetPosition()));
}

// A lost capture cancels the drag without inserting anything.
void PersonIconTab::OnCaptureLost(wxMouseCaptureLostEvent&) { EndDrag(); }

void PersonIconTab::EndDrag() {
  draggedKind_ = 0;
  // The capture is released only if held, because after a capture loss it is already gone.
  if (cuts_->HasCapture()) cuts_->ReleaseMouse();
  cuts_->SetCursor(wxNullCursor);
  if (context_.held.DspGuide == 1) frame_.view().SetGuideText("");
}

void PersonIconTab::InsertAt(int kind, wxPoint screen) {
  // Let go anywhere but over the view (back on the button, say), the drag inserts nothing.
  ChartView& view = frame_.view();
  if (wxFindWindowAtPoint(screen) != &view) return;
  // As with every edit, an open in-place edit is stored first; one that cannot be stays open.
  view.controller().StopHoverAnimation();
  // The in-place edit is committed first; if it cannot be, nothing is inserted.
  if (!view.controller().CommitInPlaceEdit()) return;
  const wxPoint client = view.ScreenToClient(screen);
  // The canvas point is the client point plus the scroll position. For example, client (100, 40)
  // with scroll (0, 300) gives (100, 340).
  const Point scroll = view.ScrollPosition();
  const ObjectServices objects{context_.store,
                               context_.messages,
                               context_.random,
                               [](Diagram& d, int index, int chart) { ResetShapeParams(d, index, true, chart); },
                               {},
                               {}};
  const PersonIconDropServices services{
      context_.messages,
      objects,
      context_.held,
      wxDisplayDepth(),
      [this] { frame_.session().TakeSnapshot(); },
      [&view](const std::function<void(RenderContext&)>& layout) { view.LayOut(layout); }};
  Diagram& diagram = context_.diagram;
  // An insertion marks the document changed and then falls through, so insertion and selection
  // alike update the selection's pane, redraw and focus the view.
  switch (DropPersonIcon(diagram, view.viewState(), kind, {client.x + scroll.X, client.y + scroll.Y}, services)) {
    case PersonIconDrop::Inserted:
      view.DocumentChanged();
      [[fallthrough]];
    case PersonIconDrop::Selected:
      view.SelectionChanged(PaneTypeOf(diagram, view.viewState(), false));
      view.Refresh(false);
      view.SetFocus();
      break;
    case PersonIconDrop::Refused:
    // Refused and Nothing leave the view as it is, with no redraw.
    case PersonIconDrop::Nothing:
      break;
  }
}

}  // namespace ravelo
