/*
 * Shows the current object's properties in a property grid, one category for each group and one
 * row for each of the pane's rows. The pane object holds the values. Grid events turn edits into
 * PropertyInput values for Commit, and Commit and Reload schedule a single deferred refresh. That
 * refresh rebuilds the grid when the set of labels has changed and otherwise only rewrites the
 * values. The grid's colours come from the settings store, and a right-click menu over the grid or
 * its description area edits them.
 */
#include "app/properties_pane_window.h"

#include <wx/artprov.h>
#include <wx/colordlg.h>
#include <wx/dc.h>
#include <wx/fontdlg.h>
#include <wx/menu.h>
#include <wx/propgrid/advprops.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/props.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/toolbar.h>

#include <algorithm>
#include <optional>

#include "app/chart_view.h"
#include "app/text_edit_dialog.h"
#include "app/wx_text.h"
#include "model/string_table.h"
#include "platform/cairo/cairo_surface.h"
#include "properties/grid_colours.h"
#include "properties/picture_strips.h"

namespace ravelo {

namespace {

constexpr int kAlphabeticalTool = 151;
constexpr int kExpandAllTool = 154;
// The description area's height, in text lines.
constexpr int kDescriptionRows = 5;
constexpr int kGridRowsAlwaysShown = 3;
constexpr int kSplitterHeight = 6;  // the manager's bar between the grid and the description
// Category names get this prefix, so a group titled like a row never collides with that row's
// property name. Rows are looked up by their bare label.
constexpr std::string_view kGroupPrefix = "group:";

wxColour WxColour(Colour c) { return wxColour(RedOf(c), GreenOf(c), BlueOf(c)); }

// Numbers: the spin control keeps to the range; what is typed beyond it goes to the pane, which
// keeps it in range by the row's rule, instead of being refused by the grid.
class RangeProperty final : public wxIntProperty {
 public:
  // Row labels serve as both label and property name, so UpdateValues and OnChanged can find a row
  // by its label.
  RangeProperty(const wxString& label, long value, int low, int high) : wxIntProperty(label, label, value) {
    SetAttribute(wxPG_ATTR_MIN, low);
    SetAttribute(wxPG_ATTR_MAX, high);
    SetEditor(wxPGEditor_SpinCtrl);
  }
  // Accepts every value, so a number typed beyond the limits reaches OnChanged and the pane
  // applies its own rule to it.
  bool ValidateValue(wxVariant&, wxPGValidationInfo&) const override { return true; }
};

struct NamedColour {
  const char* name;
  Colour colour;
};

// The fixed colours offered first in every colour list, 18 entries in this order.
const NamedColour kPalette[] = {
    {"黒", Rgb(0, 0, 0)},         {"灰色", Rgb(128, 128, 128)},   {"銀色", Rgb(192, 192, 192)},
    {"白", Rgb(255, 255, 255)},   {"赤", Rgb(255, 0, 0)},         {"えんじ", Rgb(128, 0, 0)},
    {"黄", Rgb(255, 255, 0)},     {"オリーブ", Rgb(128, 128, 0)}, {"緑", Rgb(0, 255, 0)},
    {"深緑", Rgb(0, 128, 0)},     {"水色", Rgb(0, 255, 255)},     {"青緑", Rgb(0, 128, 128)},
    {"青", Rgb(0, 0, 255)},       {"紺", Rgb(0, 0, 128)},         {"赤紫", Rgb(255, 0, 255)},
    {"紫", Rgb(128, 0, 128)},     {"空色", Rgb(165, 214, 239)},   {"薄桃", Rgb(255, 229, 216)},
};

// The entry that opens the system colour dialog.
constexpr Colour kOtherColour = 0x7F000000;

// A colour list: the palette, the stored colour when it is none of them, the entry for no colour
// where the row has one, and "その他..." last; each entry shows its colour.
class ColourListProperty final : public wxEnumProperty {
 public:
  // An empty noColour means the row offers no "no colour" entry.
  ColourListProperty(const wxString& label, Colour value, const std::string& noColour)
      : wxEnumProperty(label, label) {
    Show(value, noColour);
  }

  // Rebuilt on every value update, because the extra entry depends on the stored value. Each
  // choice's value is its index in colours_. The stored value always ends up among the entries: it
  // is in the palette, or it is added as an RGB or none entry. The search therefore selects it, at
  // its first occurrence.
  void Show(Colour value, const std::string& noColour) {
    colours_.clear();
    wxPGChoices choices;
    const auto add = [&](const wxString& name, Colour colour) {
      choices.Add(name, static_cast<int>(colours_.size()));
      colours_.push_back(colour);
    };
    for (const NamedColour& c : kPalette) add(U(c.name), c.colour);
    const bool listed = std::any_of(std::begin(kPalette), std::end(kPalette),
                                    [value](const NamedColour& c) { return c.colour == value; });
    if (value == kNoColour && noColour.empty()) {
      add(U("なし"), kNoColour);  // a damaged document's value, shown as it is
    } else if (value != kNoColour && !listed) {
      add(U("RGB(" + std::to_string(RedOf(value)) + ", " + std::to_string(GreenOf(value)) + ", " +
            std::to_string(BlueOf(value)) + ")"),
          value);
    }
    if (!noColour.empty()) add(U(noColour), kNoColour);
    add(U("その他..."), kOtherColour);
    SetChoices(choices);
    const auto found = std::find(colours_.begin(), colours_.end(), value);
    SetValue(static_cast<long>(found - colours_.begin()));
  }

  // An index outside the list counts as the entry that opens the colour dialog, so OnChanging
  // treats it like that entry.
  Colour ColourAt(long index) const {
    return index >= 0 && index < static_cast<long>(colours_.size()) ? colours_[static_cast<std::size_t>(index)]
                                                                     : kOtherColour;
  }

  wxSize OnMeasureImage(int) const override { return wxPG_DEFAULT_IMAGE_SIZE; }

  void OnCustomPaint(wxDC& dc, const wxRect& rect, wxPGPaintData& paint) override {
    // m_choiceItem is negative when the cell's value is painted rather than a list entry, so the
    // current selection is used then.
    const Colour colour = ColourAt(paint.m_choiceItem >= 0 ? paint.m_choiceItem : GetChoiceSelection());
    if (colour == kOtherColour) return;
    dc.SetPen(*wxBLACK_PEN);
    dc.SetBrush(colour == kNoColour ? *wxWHITE_BRUSH : wxBrush(WxColour(colour)));
    dc.DrawRectangle(rect);
    // The no-colour entry is a white swatch crossed by a red diagonal.
    if (colour == kNoColour) {
      dc.SetPen(*wxRED_PEN);
      dc.DrawLine(rect.GetBottomLeft(), rect.GetTopRight());
    }
  }

 private:
  std::vector<Colour> colours_;
};

// A list whose entries show their pictures beside their names.
class PictureListProperty final : public wxEnumProperty {
 public:
  // The pictures are shared with the window's strips (bitmaps are reference counted).
  PictureListProperty(const wxString& label, wxPGChoices choices, std::vector<wxBitmap> pictures)
      : wxEnumProperty(label, label, choices), pictures_(std::move(pictures)) {}

  // Makes room for a full picture beside each entry's name.
  wxSize OnMeasureImage(int) const override { return wxSize(kStripPictureWidth, kStripPictureHeight); }

  // Picture i belongs to choice i. An empty strip, for example when its surface could not be made,
  // paints nothing.
  void OnCustomPaint(wxDC& dc, const wxRect& rect, wxPGPaintData& paint) override {
    const int index = paint.m_choiceItem >= 0 ? paint.m_choiceItem : GetChoiceSelection();
    if (index < 0 || index >= static_cast<int>(pictures_.size())) return;
    const wxBitmap& picture = pictures_[static_cast<std::size_t>(index)];
    dc.DrawBitmap(picture, rect.x, rect.y + (rect.height - picture.GetHeight()) / 2);
    // Reports the width actually drawn, so the text is placed after the picture.
    paint.m_drawnWidth = picture.GetWidth();
  }

 private:
  std::vector<wxBitmap> pictures_;
};

// A text edited in its cell or, through the button at its right, in a dialog.
class DialogTextProperty final : public wxLongStringProperty {
 public:
  using Dialog = std::function<std::optional<wxString>(const wxString& current)>;
  DialogTextProperty(const wxString& label, const wxString& value, Dialog dialog)
      : wxLongStringProperty(label, label, value), dialog_(std::move(dialog)) {}

 protected:
  // Returning false, when the dialog is cancelled, leaves the value as it was.
  bool DisplayEditorDialog(wxPropertyGrid*, wxVariant& value) override {
    const std::optional<wxString> edited = dialog_(value.GetString());
    if (!edited) return false;
    value = *edited;
    return true;
  }

 private:
  Dialog dialog_;
};

// Each name's value is its index, so a choice's number is its position in the row's list.
wxPGChoices Choices(const std::vector<std::string>& names) {
  wxPGChoices choices;
  for (std::size_t i = 0; i < names.size(); ++i) choices.Add(U(names[i]), static_cast<int>(i));
  return choices;
}

// "face(size)" split for the font dialog.
wxFont FontOf(const wxString& text) {
  // The last "(" splits the text. "Arial(12)" gives the face Arial at 12 points; text without a
  // "(" is all face name at 10 points. The size is kept within 1 to 200.
  const int open = text.Find('(', true);
  long size = 10;
  if (open != wxNOT_FOUND) text.Mid(static_cast<std::size_t>(open) + 1).BeforeFirst(')').ToLong(&size);
  return wxFont(wxFontInfo(static_cast<double>(std::clamp(size, 1L, 200L))).FaceName(text.Left(open == wxNOT_FOUND ? text.length() : static_cast<std::size_t>(open))));
}

// Draws the whole strip once on one image, with the pictures side by side, then cuts it into one
// bitmap per picture.
std::vector<wxBitmap> DrawStrip(PictureStrip strip) {
  const int length = StripLength(strip);
  const auto surface = CairoSurface::CreateImage(length * kStripPictureWidth, kStripPictureHeight);
  std::vector<wxBitmap> pictures;
  if (surface == nullptr) return pictures;
  DrawPictureStrip(*surface, strip);
  const Picture pixels = surface->Pixels();
  for (int k = 0; k < length; ++k) {
    wxImage image(kStripPictureWidth, kStripPictureHeight);
    for (int y = 0; y < kStripPictureHeight; ++y)
      for (int x = 0; x < kStripPictureWidth; ++x) {
        // Each pixel takes 4 bytes in a row of pixels.width pixels; picture k starts k picture
        // widths in. The bytes are blue, green, red, then alpha, and alpha is dropped.
        const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(pixels.width) +
                                static_cast<std::size_t>(k * kStripPictureWidth + x)) * 4;
        image.SetRGB(x, y, pixels.bgra[at + 2], pixels.bgra[at + 1], pixels.bgra[at]);
      }
    pictures.emplace_back(image);
  }
  return pictures;
}

}  // namespace

PropertiesPaneWindow::PropertiesPaneWindow(wxWindow* container, EditorContext& context,
                                           PropertiesPaneServices services)
    : wxPanel(container, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, U("properties-pane")),
      context_(context),
      services_(std::move(services)),
      pane_(context.diagram, services_.view().viewState(), *this) {
  // When the grid cannot be made, grid_ stays null. ShowRows, ShownRows and ValueCellOnScreen
  // check for that.
  if (!BuildGrid()) {
    ShowResourceMessage(context_.messages, "", kMsgPropertyGridFailed, MessageIcon::Stop);
    return;
  }
}

bool PropertiesPaneWindow::BuildGrid() {
  wxPropertyGrid::RegisterAdditionalEditors();
  manager_ = new wxPropertyGridManager();
  constexpr long kGridStyle = wxPG_BOLD_MODIFIED | wxPG_SPLITTER_AUTO_CENTER | wxTAB_TRAVERSAL;
  if (!manager_->Create(this, wxID_ANY, wxDefaultPosition, wxSize(280, 240), kGridStyle, U("properties-grid"))) {
    delete manager_;
    manager_ = nullptr;
    return false;
  }
  // The description area comes once the manager has taken a size of its own: made with the area,
  // or made with no size, the manager lays the area out narrower than nothing on its first sizing.
  manager_->SendSizeEvent();
  // The description area is turned on only after the size event above, as explained there.
  manager_->SetWindowStyleFlag(kGridStyle | wxPG_DESCRIPTION);
  manager_->AddPage();
  grid_ = manager_->GetGrid();
  const int descriptionHeight = manager_->GetCharHeight() * kDescriptionRows + 8;
  manager_->SetDescBoxHeight(descriptionHeight);
  // However small the pane, the grid keeps room for a few rows and its scroll bar above the
  // description area (and the splitter between them).
  manager_->SetMinSize(wxSize(-1, grid_->GetRowHeight() * kGridRowsAlwaysShown + kSplitterHeight + descriptionHeight));

  tools_ = new wxToolBar(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTB_HORIZONTAL | wxTB_FLAT);
  tools_->AddCheckTool(kAlphabeticalTool, U("アルファベット順"),
                       wxArtProvider::GetBitmap(U(wxART_LIST_VIEW), U(wxART_TOOLBAR), wxSize(16, 16)), wxNullBitmap,
                       U("アルファベット順"));
  tools_->AddTool(kExpandAllTool, U("すべて展開"), wxArtProvider::GetBitmap(U(wxART_PLUS), U(wxART_TOOLBAR), wxSize(16, 16)),
                  U("すべて展開"));
  tools_->Realize();

  auto* rows = new wxBoxSizer(wxVERTICAL);
  rows->Add(tools_, 0, wxEXPAND);
  rows->Add(manager_, 1, wxEXPAND);
  SetSizer(rows);

  tools_->Bind(wxEVT_TOOL, &PropertiesPaneWindow::OnTool, this);
  manager_->Bind(wxEVT_PG_CHANGING, &PropertiesPaneWindow::OnChanging, this);
  manager_->Bind(wxEVT_PG_CHANGED, &PropertiesPaneWindow::OnChanged, this);
  manager_->Bind(wxEVT_PG_RIGHT_CLICK, [this](wxPropertyGridEvent& event) {
    const wxPGProperty* property = event.GetProperty();
    // A click on a category edits the group colours; a click on any other row edits the row
    // colours.
    ShowColourMenu(property != nullptr && property->IsCategory() ? GridArea::Group : GridArea::Property);
  });
  // The description area is the manager's own window and its two texts.
  const auto description = [this](wxMouseEvent&) { ShowColourMenu(GridArea::Description); };
  manager_->Bind(wxEVT_RIGHT_UP, description);
  // The manager's static texts are the description's title and body, so a right-click on them also
  // opens the menu.
  for (wxWindow* child : manager_->GetChildren())
    if (dynamic_cast<wxStaticText*>(child) != nullptr) child->Bind(wxEVT_RIGHT_UP, description);
  // The grid starts in the stored colours.
  ApplyColours();
  return true;
}

// Switches the pane to the type, refreshes the rows later, and passes the pane's new title to the
// services.
void PropertiesPaneWindow::ShowType(int type) {
  pane_.Show(type);
  ScheduleRows();
  services_.showPane(std::string(pane_.title()));
}

void PropertiesPaneWindow::Reload() {
  pane_.Reload();
  ScheduleRows();
}

// Several requests before the queued call runs result in one refresh. The refresh waits until the
// current event handler, for example OnChanged, has returned.
void PropertiesPaneWindow::ScheduleRows() {
  if (rowsDue_) return;
  rowsDue_ = true;
  CallAfter([this] {
    rowsDue_ = false;
    ShowRows();
  });
}

// The label list includes each group's prefixed title, so a change in the groups or rows forces a
// full rebuild. An identical layout only updates the values.
void PropertiesPaneWindow::ShowRows() {
  if (grid_ == nullptr) return;
  std::vector<std::string> labels;
  for (const PropertyGroup& group : pane_.Groups()) {
    labels.push_back(std::string(kGroupPrefix) + group.title);
    for (const PropertyRow& row : group.rows) labels.push_back(row.label);
  }
  if (labels == shownLabels_) {
    UpdateValues();
  } else {
    shownLabels_ = std::move(labels);
    FillGrid();
  }
}

// Each strip's pictures are drawn once and then reused for every row that uses that strip.
const std::vector<wxBitmap>& PropertiesPaneWindow::StripPictures(PictureStrip strip) {
  auto found = strips_.find(strip);
  if (found == strips_.end()) found = strips_.emplace(strip, DrawStrip(strip)).first;
  return found->second;
}

wxPGProperty* PropertiesPaneWindow::MakeProperty(const PropertyRow& row) {
  const wxString label = U(row.label);
  switch (row.kind) {
    case RowKind::Number:
      // row.number is the value, and low and high are the spin control's limits.
      return new RangeProperty(label, row.number, row.low, row.high);
    case RowKind::Colour:
      return new ColourListProperty(label, row.number, row.noColour);
    case RowKind::PictureList:
      return new PictureListProperty(label, Choices(row.choices), StripPictures(row.strip));
    case RowKind::Choice: {
      wxPGChoices choices = Choices(row.choices);
      return new wxEnumProperty(label, label, choices);
    }
    case RowKind::YesNo: {
      wxPGChoices choices;
      // Yes is 1 and no is 0, the numbers OnChanged passes on.
      choices.Add(U("する"), 1);
      choices.Add(U("しない"), 0);
      return new wxEnumProperty(label, label, choices);
    }
    case RowKind::Text:
      if (row.editor == TextEditor::None) return new wxStringProperty(label, label);
      // For text rows, row.high is the length limit handed to the edit dialog. The cell starts
      // empty; UpdateValues fills it.
      return new DialogTextProperty(label, wxString(), [this, limit = row.high](const wxString& current) {
        const std::optional<std::string> text =
            TextEditDialog::Edit(this, Utf8Of(current), static_cast<std::size_t>(limit), context_.messages);
        return text ? std::optional<wxString>(U(*text)) : std::nullopt;
      });
    case RowKind::Font:
      // The dialog writes the font back as "face(size)", the same form FontOf reads.
      return new DialogTextProperty(label, wxString(), [this](const wxString& current) -> std::optional<wxString> {
        wxFontData data;
        data.SetInitialFont(FontOf(current));
        wxFontDialog dialog(this, data);
        if (dialog.ShowModal() != wxID_OK) return std::nullopt;
        const wxFont font = dialog.GetFontData().GetChosenFont();
        return font.GetFaceName() + U("(" + std::to_string(font.GetPointSize()) + ")");
      });
    case RowKind::Display:
      // Display rows are plain text that UpdateValues always disables.
      return new wxStringProperty(label, label);
  }
  return nullptr;
}

void PropertiesPaneWindow::FillGrid() {
  // Freezing prevents repaints while the whole grid is rebuilt.
  grid_->Freeze();
  grid_->Clear();
  for (const PropertyGroup& group : pane_.Groups()) {
    wxPGProperty* category =
        grid_->Append(new wxPropertyCategory(U(group.title), U(std::string(kGroupPrefix) + group.title)));
    for (const PropertyRow& row : group.rows) grid_->AppendIn(category, MakeProperty(row));
  }
  UpdateValues();
  // Placed after the values are filled, so with wxPG_BOLD_MODIFIED only edits made by the user
  // appear in bold.
  grid_->ClearModifiedStatus();  // the values the user changes from now on are marked
  // In alphabetical mode the categories are hidden and the rows are sorted by label.
  grid_->EnableCategories(!alphabetical_);
  if (alphabetical_) grid_->Sort();
  // The newly made properties take the stored colours.
  ApplyColours();
  grid_->Thaw();
}

void PropertiesPaneWindow::UpdateValues() {
  for (const PropertyGroup& group : pane_.Groups()) {
    for (const PropertyRow& row : group.rows) {
      // A row whose property is missing, for example because MakeProperty gave none, is skipped.
      wxPGProperty* property = grid_->GetPropertyByName(U(row.label));
      if (property == nullptr) continue;
      switch (row.kind) {
        case RowKind::Number:
        case RowKind::YesNo:
          grid_->SetPropertyValue(property, static_cast<long>(row.number));
          break;
        case RowKind::Colour:
          // The colour list is rebuilt, because its extra entry depends on the new value, and then
          // redrawn.
          static_cast<ColourListProperty*>(property)->Show(row.number, row.noColour);
          grid_->RefreshProperty(property);
          break;
        case RowKind::PictureList:
        case RowKind::Choice:
          // A negative number leaves the choice blank instead of selecting an entry.
          if (row.number < 0) {
            grid_->SetPropertyValueUnspecified(property);
          } else {
            grid_->SetPropertyValue(property, static_cast<long>(row.number));
          }
          break;
        case RowKind::Text:
        case RowKind::Font:
        case RowKind::Display:
          grid_->SetPropertyValue(property, U(row.text));
          break;
      }
      property->SetHelpString(U(row.help));
      // Display rows are always disabled; other rows follow the pane's enabled flag.
      grid_->EnableProperty(property, row.enabled && row.kind != RowKind::Display);
    }
  }
}

void PropertiesPaneWindow::ApplyColours() {
  // Stored colours, indexed by the grid colour constants.
  const auto colours = ReadGridColours(context_.store);
  const auto at = [&colours](int colour) { return WxColour(colours[static_cast<std::size_t>(colour)]); };
  grid_->SetCellBackgroundColour(at(kGridBackground));
  grid_->SetEmptySpaceColour(at(kGridBackground));
  grid_->SetCellTextColour(at(kGridText));
  grid_->SetCaptionBackgroundColour(at(kGroupBackground));
  grid_->SetMarginColour(at(kGroupBackground));
  grid_->SetCaptionTextColour(at(kGroupText));
  grid_->SetLineColour(at(kGridLines));
  manager_->SetBackgroundColour(at(kDescriptionBackground));
  for (wxWindow* child : manager_->GetChildren()) {
    if (dynamic_cast<wxStaticText*>(child) == nullptr) continue;
    child->SetBackgroundColour(at(kDescriptionBackground));
    child->SetForegroundColour(at(kDescriptionText));
  }
  manager_->Refresh();
}

void PropertiesPaneWindow::Commit(const std::string& label, const PropertyInput& input) {
  pane_.Commit(label, input);
  // The grid shows what the pane holds now: the stored value, kept in range, or the old one.
  ScheduleRows();
}

void PropertiesPaneWindow::OnChanging(wxPropertyGridEvent& event) {
  auto* colours = dynamic_cast<ColourListProperty*>(event.GetProperty());
  // Only selecting the dialog entry of a colour list is intercepted; every other change goes
  // through to OnChanged.
  if (colours == nullptr || colours->ColourAt(event.GetValue().GetLong()) != kOtherColour) return;
  // The veto keeps the old selection. The dialog opens after the event is done, and the label is
  // copied because the event does not outlive the call.
  event.Veto();
  CallAfter([this, label = Utf8Of(event.GetPropertyName())] { ChooseOtherColour(label); });
}

void PropertiesPaneWindow::OnChanged(wxPropertyGridEvent& event) {
  const wxPGProperty* property = event.GetProperty();
  const std::string label = Utf8Of(property->GetName());
  // Rows are found by their label, which is also the property name.
  const PropertyRow* row = pane_.Find(label);
  if (row == nullptr) return;
  const wxVariant value = property->GetValue();
  PropertyInput input;
  switch (row->kind) {
    case RowKind::Colour:
      // The list index is turned back into the colour it stands for.
      input.number = static_cast<const ColourListProperty*>(property)->ColourAt(value.GetLong());
      break;
    case RowKind::Text:
    case RowKind::Font:
    case RowKind::Display:
      input.text = Utf8Of(value.GetString());
      break;
    default:
      // Numbers, yes/no values and choice indexes go on unchanged.
      input.number = static_cast<int>(value.GetLong());
      break;
  }
  Commit(label, input);
}

void PropertiesPaneWindow::ChooseOtherColour(const std::string& label) {
  const PropertyRow* row = pane_.Find(label);
  if (row == nullptr) return;
  wxColourData data;
  data.SetChooseFull(true);
  // The dialog starts at the row's colour, unless the row has none.
  if (row->number != kNoColour) data.SetColour(WxColour(row->number));
  wxColourDialog dialog(this, &data);
  if (dialog.ShowModal() != wxID_OK) {
    // On cancel the pane is unchanged, and the grid is redrawn from it.
    ShowRows();
    return;
  }
  const wxColour chosen = dialog.GetColourData().GetColour();
  Commit(label, PropertyInput{Rgb(chosen.Red(), chosen.Green(), chosen.Blue()), {}});
}

void PropertiesPaneWindow::ShowColourMenu(GridArea area) {
  wxMenu menu;
  menu.Append(kGridTextColourCommand, U("文字色(&T)"));
  menu.Append(kGridBackColourCommand, U("背景色(&B)"));
  // Only the row area has a line colour.
  if (area == GridArea::Property) menu.Append(kGridLineColourCommand, U("境界線色(&L)"));
  const int command = GetPopupMenuSelectionFromUser(menu);
  // A negative result, for example when the menu is dismissed, ends without a dialog.
  const int colour = GridColourOf(command, area);
  if (colour < 0) return;
  wxColourData data;
  data.SetChooseFull(true);
  data.SetColour(WxColour(ReadGridColour(context_.store, colour)));
  wxColourDialog dialog(this, &data);
  if (dialog.ShowModal() != wxID_OK) return;
  const wxColour chosen = dialog.GetColourData().GetColour();
  // The new colour is stored first, then applied to the grid.
  WriteGridColour(context_.store, colour, Rgb(chosen.Red(), chosen.Green(), chosen.Blue()));
  ApplyColours();
}

void PropertiesPaneWindow::OnTool(wxCommandEvent& event) {
  if (event.GetId() == kAlphabeticalTool) {
    alphabetical_ = !alphabetical_;
    tools_->ToggleTool(kAlphabeticalTool, alphabetical_);
    // The grid is rebuilt so the categories and sort order match the new mode.
    FillGrid();
  } else if (event.GetId() == kExpandAllTool) {
    manager_->ExpandAll();
  }
}

void PropertiesPaneWindow::LayOut(const std::function<void(RenderContext&)>& layout) { services_.view().LayOut(layout); }

void PropertiesPaneWindow::ViewSizeChanged() {
  // The view keeps where it stands, as far as the new size allows.
  ChartView& view = services_.view();
  view.ShowChart(view.ScrollPosition());
}

std::vector<std::string> PropertiesPaneWindow::ShownRows() const {
  // The first line is "title " followed by the pane's title. Each property then gives
  // "label=value", with " (greyed)" added when it is disabled.
  std::vector<std::string> rows{"title " + std::string(pane_.title())};
  if (grid_ == nullptr) return rows;
  for (wxPropertyGridIterator it = grid_->GetIterator(wxPG_ITERATE_NORMAL); !it.AtEnd(); ++it) {
    const wxPGProperty* property = *it;
    rows.push_back(Utf8Of(property->GetLabel()) + "=" + Utf8Of(property->GetValueAsString()) +
                   (grid_->IsPropertyEnabled(property) ? "" : " (greyed)"));
  }
  return rows;
}

wxRect PropertiesPaneWindow::ValueCellOnScreen(const std::string& label) {
  if (grid_ == nullptr) return {};
  wxPGProperty* property = grid_->GetPropertyByName(U(label));
  // A missing or hidden property gives an empty rectangle.
  if (property == nullptr || !grid_->IsPropertyShown(property)) return {};
  // Scrolls the row into view before its position is read.
  grid_->EnsureVisible(property);
  wxRect cell = grid_->GetPropertyRect(property, property);
  const int splitter = grid_->GetSplitterPosition();
  // The value cell runs from the splitter to the client's right edge. For example, with the
  // splitter at 120 in a 280 px grid, it starts 120 px in and is 160 px wide.
  cell.SetLeft(cell.GetLeft() + splitter);
  cell.SetWidth(grid_->GetClientSize().GetWidth() - splitter);
  // The property's rectangle is in unscrolled grid coordinates; it is converted to scrolled client
  // coordinates and then to screen coordinates.
  const wxPoint scrolled = grid_->CalcScrolledPosition(cell.GetTopLeft());
  return {grid_->ClientToScreen(scrolled), cell.GetSize()};
}

PropertiesPaneWindow* AddPropertiesPane(wxWindow& container, EditorContext& context, PropertiesPaneServices services) {
  // The container is the new window's parent and destroys it along with itself.
  auto* window = new PropertiesPaneWindow(&container, context, std::move(services));
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(window, 1, wxEXPAND);
  // The pane fills the whole container.
  container.SetSizer(sizer);
  return window;
}

}  // namespace ravelo
