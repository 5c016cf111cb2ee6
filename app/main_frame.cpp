/*
 * The editor's main window: Build makes the ribbon, a docked chart view with search and properties
 * panes beside it, and a status bar with a progress gauge, then the document session and the
 * command helpers that work on them. Menu events meet OnCommand, which tries recent files, window
 * styles, chart switches and view commands before its own switch. The callbacks handed to the
 * view, panes and helpers come back into the session for snapshots and the modified flag, and into
 * AfterEdit or AfterDocumentReplaced to refresh the view, counts and properties pane. Most members
 * are made in Build, so it must succeed before other methods run.
 */
#include "app/main_frame.h"

#include <wx/utils.h>
#include <wx/filedlg.h>
#include <wx/gauge.h>
#include <wx/gdicmn.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/ribbon/bar.h>
#include <wx/ribbon/buttonbar.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/statusbr.h>
#include <wx/stdpaths.h>
#include <wx/textentry.h>

#include <array>

#include "app/action_chart_control.h"
#include "app/chart_switch.h"
#include "app/chart_view.h"
#include "app/commands.h"
#include "app/data_commands.h"
#include "app/diagram_commands.h"
#include "app/dialogs.h"
#include "app/frame_housekeeping.h"
#include "app/search_pane_window.h"
#include "app/image_save_command.h"
#include "app/manual_location.h"
#include "app/popup_menu.h"
#include "app/person_icon_tab.h"
#include "app/print_command.h"
#include "app/ribbon.h"
#include "app/test_script.h"
#include "app/window_icons.h"
#include "app/wx_text.h"
#include "arcs/shape_defaults.h"
#include "charts/chart_modules.h"
#include "model/string_table.h"
#include "platform/wx/gauge_progress.h"
#include "platform/wx/wx_desktop.h"
#include "view/selection.h"
#include "view/zoom.h"

namespace ravelo {

using namespace command;

namespace {

// How long ShowTimedMessage keeps its text before messageTimer_ empties the message pane.
constexpr int kTimedMessageMs = 1000;
constexpr int kPaneScrollStep = 10;
// A docked pane keeps room for its scroll bars; the window for both panes with their captions.
constexpr int kLeastPaneHeight = 80;
constexpr int kLeastClientWidth = 640;
// With the 80-pixel least pane height this is 2 * (80 + 40) = 240 pixels below the ribbon.
constexpr int kLeastDockHeight = 2 * (kLeastPaneHeight + 40);

}  // namespace

// The file dialogs of the desktop, for documents of the program.
class MainFrame::WxFileDialogs final : public FileDialogs {
 public:
  // parent_ is only the owner shown for each dialog; the frame is not owned here.
  explicit WxFileDialogs(wxWindow* parent) : parent_(parent) {}

  std::optional<std::string> ChooseDocumentToOpen(const std::string& folder) override {
    wxFileDialog dialog(parent_, U("開く"), U(folder), wxString(), Filter(),
                        wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    // A cancelled dialog gives nothing, which the session treats as a cancelled command.
    if (dialog.ShowModal() != wxID_OK) return std::nullopt;
    return Utf8Of(dialog.GetPath());
  }

  std::optional<std::string> ChooseDocumentToSave(const std::string& folder,
                                                  const std::string& suggestedName) override {
    // No overwrite prompt is asked for: as the interface says, the session asks before an existing
    // file is replaced.
    wxFileDialog dialog(parent_, U("名前を付けて保存"), U(folder), U(suggestedName), Filter(), wxFD_SAVE);
    if (dialog.ShowModal() != wxID_OK) return std::nullopt;
    return Utf8Of(dialog.GetPath());
  }

  std::optional<std::string> ChoosePictureToOpen() override {
    wxFileDialog dialog(parent_, U("変更するイメージを指定"), wxString(), wxString(),
                        U("イメージファイル(jpeg, gif, bmp, png, tiff) |*.jpg;*.jpeg;*.gif;*.bmp;*.png;*.tif;*.tiff|"
                          "JPEGファイル(*.jpeg)|*.jpg;*.jpeg|GIFファイル(*.gif)|*.gif|ビットマップファイル(*.bmp)|*.bmp|"
                          "PNGファイル(*.png)|*.png|TIFFファイル(*.tiff)|*.tif;*.tiff"),
                        wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    if (dialog.ShowModal() != wxID_OK) return std::nullopt;
    return Utf8Of(dialog.GetPath());
  }

 private:
  static wxString Filter() {
    // The extension is listed in three letter cases so those spellings show where patterns match
    // case by case.
    return U("ラヴェロドキュメント(*.rvl)|*.rvl;*.RVL;*.Rvl|すべてのファイル (*.*)|*");
  }

  wxWindow* parent_;
};

MainFrame::MainFrame(EditorContext& context)
    : wxFrame(nullptr, wxID_ANY, U("ラヴェロ"), wxDefaultPosition, wxSize(1200, 820)), context_(context) {
  SetIcons(ApplicationIcons());
  // A test script replaces the desktop dialogs; the choice is made here, before Build, because the
  // session takes fileDialogs_ by reference.
  if (context_.testScript != nullptr) {
    fileDialogs_ = std::make_unique<ScriptedFileDialogs>(*context_.testScript);
  } else {
    fileDialogs_ = std::make_unique<WxFileDialogs>(this);
  }
}

MainFrame::~MainFrame() {
  // The script is told first, then the held settings go back to the store and leftover undo files
  // are deleted; the dock manager is detached from its window last.
  if (context_.testScript != nullptr) context_.testScript->ForgetFrame();
  WriteBackSystemSettings(context_.store, context_.held);
  RemoveLeftoverUndoFiles(context_.workRoot);
  aui_.UnInit();
}

// Returns false, after showing a message, when the view or a pane cannot be made. The link's
// callbacks reach session_ and properties_, which are made further down.
bool MainFrame::Build() {
  ribbon_ = BuildRibbon(this);
  personIcons_ = std::make_unique<PersonIconTab>(*ribbon_, context_, *this);
  auto* dockArea = new wxPanel(this);
  aui_.SetManagedWindow(dockArea);
  ViewFrameLink link{
      .cursorText = [this](const std::string& text) { SetStatus(kCursorPane, text); },
      .guideText = [this](const std::string& text) { SetStatus(kMessagePane, text); },
      .selectionChanged =
          [this](int paneType) {
            ShowPropertiesPane(paneType);
            RefreshCounts();
          },
      .takeSnapshot = [this] { session_->TakeSnapshot(); },
      .documentChanged =
          [this] {
            session_->MarkModified();
            RefreshCounts();
            properties_->Reload();
          },
      .zoomMenu = [this](Point client) { ShowZoomMenu(client); },
      .frameCommand =
          [this](int command) {
            // A command from the view is sent again as a menu event, so it passes through the same
            // handlers, the in-place edit commit included.
            wxCommandEvent event(wxEVT_MENU, command);
            event.SetEventObject(this);
            ProcessWindowEvent(event);
          },
      .choosePicture = [this] { return fileDialogs_->ChoosePictureToOpen(); },
      .openDocument =
          [this](const std::string& path) {
            // Anything but Cancelled means another document is shown, a new empty one after a
            // failure, so the frame resets its view either way.
            if (session_->OpenPathCommand(path, view_->ScrollPosition()) != CommandOutcome::Cancelled)
              AfterDocumentReplaced();
          },
      .loadPicture =
          [this](int index, const std::string& path, std::string_view type) {
            // The busy cursor lasts as long as the picture is read and set.
            const wxBusyCursor wait;
            SetObjectPictureFromFile(context_.diagram, index, path, type, PictureServicesOf());
          },
  };
  // A new object whose defaults name a built-in picture gets it, with an undo step of its own.
  const auto builtIn = [this](Diagram& d, int index, int number) {
    return SetObjectBuiltInPicture(d, index, number, PictureServicesOf());
  };
  objects_.emplace(ObjectServices{context_.store, context_.messages, context_.random,
                                  [](Diagram& d, int index, int chart) { ResetShapeParams(d, index, true, chart); },
                                  builtIn, {}});
  const EditServices edits{*objects_, clipboard_, context_.workRoot};
  view_ = new ChartView(dockArea, context_.diagram, context_.random, context_.held, context_.messages, edits,
                        std::move(link));
  // Without a ready view the frame cannot work: the user is told and Build fails.
  if (!view_->Ready()) {
    ShowResourceMessage(context_.messages, "", kMsgMemoryAllocationFailed, MessageIcon::Stop);
    return false;
  }
  aui_.AddPane(view_, wxAuiPaneInfo().Name(U("view")).CenterPane());
  if (!BuildPanes()) return false;
  // The look stored in the settings is applied to the ribbon and the docked panes.
  ApplyWindowStyle(*ribbon_, aui_, Read(context_.store, settings::kApplicationLook));

  auto* rows = new wxBoxSizer(wxVERTICAL);
  rows->Add(ribbon_, 0, wxEXPAND);
  rows->Add(dockArea, 1, wxEXPAND);
  SetSizer(rows);

  BuildStatusBar();
  // No lower than the ribbon over the two docked panes at their least: a lower window would squeeze
  // the panes' scroll bars out of shape.
  SetMinClientSize(wxSize(kLeastClientWidth, ribbon_->GetBestSize().y + kLeastDockHeight));
  // The gauge exists only after BuildStatusBar, and the services, session and helpers below each
  // take references to what was made just before them.
  progress_ = std::make_unique<GaugeProgress>(*gauge_);
  services_.emplace(DocumentServices{context_.messages, *progress_, context_.codec, context_.store,
                                     context_.cabinet, context_.workRoot});
  session_ = std::make_unique<DocumentSession>(context_.diagram, context_.random, context_.clock, *services_,
                                               context_.recent, *fileDialogs_);
  const auto takeSnapshot = [this] { session_->TakeSnapshot(); };
  const auto afterMove = [this] {
    session_->MarkModified();
    AfterEdit();
  };
  // Every move in the action chart takes a snapshot first, then marks the document modified and
  // refreshes the view, counts and properties.
  actionChart_ = std::make_unique<ActionChartControl>(*view_, context_.diagram, context_.random, context_.clock,
                                                      ActionChartControl::Hooks{takeSnapshot, afterMove});
  BindCommands();
  // Its hooks switch to the box chart, refresh after an edit, and show the chart from its top-left
  // corner.
  dataCommands_ = std::make_unique<DataCommands>(*this, context_, *session_, *progress_,
                                                 DataCommands::FrameHooks{[this] { SwitchTo(BoxChart); },
                                                                          [this] { AfterEdit(); },
                                                                          [this] { view_->ShowChart({0, 0}); }});
  // A diagram command's change marks the document modified before the view, counts and properties
  // are refreshed.
  diagramCommands_ = std::make_unique<DiagramCommands>(
      *this, context_, *session_, *view_,
      [this] {
        session_->MarkModified();
        AfterEdit();
      });
  // Every command works on the text of an open in-place edit as stored. Bound after the handlers of
  // the commands, this one runs before any of them.
  Bind(wxEVT_MENU, [this](wxCommandEvent& event) {
    view_->controller().CommitInPlaceEdit();
    event.Skip();
  });
  return true;
}

// Makes the two side panes as scrolled windows docked on the right; false, after a message, when
// one cannot be created.
bool MainFrame::BuildPanes() {
  struct Pane {
    int id;
    const char* title;
    const char* name;
  };
  // The search pane is made first, then the properties pane.
  const Pane panes[] = {{kSearchPaneId, "検索・置換", "search"},
                        {kPropertiesPaneId, "プロパティ", "properties"}};
  for (const Pane& pane : panes) {
    // A pane lower or narrower than its controls scrolls them: the toolkit would squeeze them out
    // of shape otherwise.
    auto* window = new wxScrolledWindow();
    if (!window->Create(aui_.GetManagedWindow(), pane.id, wxDefaultPosition, wxDefaultSize,
                        wxVSCROLL | wxHSCROLL | wxTAB_TRAVERSAL)) {
      // Create failed, so no parent owns the window and it is freed here.
      delete window;
      ShowResourceMessage(context_.messages, pane.title, kMsgPaneCreationFailed, MessageIcon::Stop);
      return false;
    }
    // Scrolling moves 10 pixels per step in both directions.
    window->SetScrollRate(kPaneScrollStep, kPaneScrollStep);
    wxAuiPaneInfo info;
    info.Name(U(pane.name)).Caption(U(pane.title)).BestSize(280, 240).CloseButton(true);
    // The two share the height in proportion to the least each shows whole (the search pane all its
    // controls, the properties pane a few rows of its grid above the description), so that both do
    // in a window of the usual size.
    if (pane.id == kSearchPaneId) {
      const wxSize controls = AddSearchPane(*window, context_,
                                            {[this] { session_->TakeSnapshot(); }, [this] {
                                               session_->MarkModified();
                                               AfterEdit();
                                             },
                                             [this]() -> ChartView& { return *view_; }});
      // Position 1 puts the search pane under the properties pane at position 0. With controls 300
      // high and a properties best height of 200, search gets 300 / 500 of the shared height.
      info.Right().Position(1).MinSize(controls.x, kLeastPaneHeight);
      info.dock_proportion = controls.y;
    } else {
      // properties_ is set here; AfterEdit and the view's documentChanged reload it.
      properties_ = AddPropertiesPane(*window, context_, PropertiesServices(*window));
      info.Right().Position(0).MinSize(160, kLeastPaneHeight);
      info.dock_proportion = properties_->GetBestSize().y;
    }
    aui_.AddPane(window, info);
  }
  return true;
}

// Hooks for the properties pane; showPane holds a reference to the pane window, which the dock
// area owns.
PropertiesPaneServices MainFrame::PropertiesServices(wxWindow& pane) {
  return {
      .takeSnapshot = [this] { session_->TakeSnapshot(); },
      .documentChanged =
          [this] {
            session_->MarkModified();
            AfterEdit();
          },
      .markModified = [this] { session_->MarkModified(); },
      .resetFlowPositions = [this] { ResetFlowPositions(); },
      .view = [this]() -> ChartView& { return *view_; },
      .showPane =
          [this, &pane](const std::string& title) {
            wxAuiPaneInfo& info = aui_.GetPane(&pane);
            // Nothing is done when the pane is already shown with that caption, sparing a relayout
            // of the dock.
            if (!info.IsOk() || (info.IsShown() && info.caption == U(title))) return;
            info.Caption(U(title)).Show();
            aui_.Update();
          },
  };
}

void MainFrame::BuildStatusBar() {
  // The panes carry tooltips of their own and are as wide as their texts: no tips of cut texts.
  statusBar_ = CreateStatusBar(kStatusPaneCount, wxSTB_SIZEGRIP | wxSTB_ELLIPSIZE_END | wxFULL_REPAINT_ON_RESIZE);
  // The gauge is a child of the status bar; PlaceGauge keeps it over the progress pane.
  gauge_ = new wxGauge(statusBar_, 479, 1, wxDefaultPosition, wxDefaultSize, wxGA_HORIZONTAL | wxGA_SMOOTH);
  gauge_->SetToolTip(U(SpecOf(kProgressPane).tooltip));
  ShowStatus();
  // Pane rectangles change with the bar's size, so the gauge is placed again.
  statusBar_->Bind(wxEVT_SIZE, &MainFrame::OnStatusBarSize, this);
  // The tooltip follows the pane under the pointer, from the moment it comes over the bar.
  statusBar_->Bind(wxEVT_ENTER_WINDOW, &MainFrame::OnStatusBarMotion, this);
  statusBar_->Bind(wxEVT_MOTION, &MainFrame::OnStatusBarMotion, this);
  statusBar_->Bind(wxEVT_CONTEXT_MENU, &MainFrame::OnStatusBarMenu, this);
}

void MainFrame::SetStatus(StatusPane pane, const std::string& text) {
  statusPanes_.SetText(pane, text);
  ShowStatus();
}

// Sets only the texts that changed. Each pane is as wide as its text plus 16, so a text 84 pixels
// wide gets 100. Unchanged widths end here without a relayout.
void MainFrame::ShowStatus() {
  for (int pane = 0; pane < kStatusPaneCount; ++pane) {
    const wxString text = U(statusPanes_.text(static_cast<StatusPane>(pane)));
    if (statusBar_->GetStatusText(pane) != text) statusBar_->SetStatusText(text, pane);
  }
  constexpr int kPaneMargin = 16;
  const auto widths = statusPanes_.Widths(
      [this](std::string_view text) { return statusBar_->GetTextExtent(U(text)).GetWidth() + kPaneMargin; });
  if (widths == statusWidths_) return;
  statusWidths_ = widths;
  statusBar_->SetStatusWidths(kStatusPaneCount, widths.data());
  // The pane rectangles moved with the new widths.
  PlaceGauge();
}

// The progress bar stands on its pane, as high as it likes to be and centred in the pane's height.
void MainFrame::PlaceGauge() {
  wxRect pane;
  // A hidden progress pane, or one whose rectangle is not found, hides the gauge.
  const bool shown = statusPanes_.shown(kProgressPane) && statusBar_->GetFieldRect(kProgressPane, pane);
  gauge_->Show(shown);
  if (!shown) return;
  pane.Deflate(2);
  // After a 2-pixel deflate a 20-high pane is 16 high: a gauge wanting 10 is placed 3 pixels down,
  // one wanting 24 is cut to 16.
  const int height = std::min(gauge_->GetBestSize().GetHeight(), pane.GetHeight());
  gauge_->SetSize(pane.GetX(), pane.GetY() + (pane.GetHeight() - height) / 2, pane.GetWidth(), height);
}

void MainFrame::OnStatusBarSize(wxSizeEvent& event) {
  PlaceGauge();
  event.Skip();
}

void MainFrame::OnStatusBarMotion(wxMouseEvent& event) {
  const char* tooltip = nullptr;
  // No break: when panes overlap, the last one containing the pointer gives the tooltip.
  for (int pane = 0; pane < kStatusPaneCount; ++pane) {
    wxRect rect;
    if (statusPanes_.shown(static_cast<StatusPane>(pane)) && statusBar_->GetFieldRect(pane, rect) &&
        rect.Contains(event.GetPosition()))
      tooltip = SpecOf(static_cast<StatusPane>(pane)).tooltip;
  }
  if (tooltip == nullptr) {
    statusBar_->UnsetToolTip();
  } else if (statusBar_->GetToolTipText() != U(tooltip)) {
    statusBar_->SetToolTip(U(tooltip));
  }
  event.Skip();
}

// The status bar's own menu: each pane by its label with what it shows, checked while in sight.
void MainFrame::OnStatusBarMenu(wxContextMenuEvent& event) {
  // From the keyboard the menu stands at the bar's left end.
  const wxPoint screen = event.GetPosition();
  // The context-menu event carries the default position when it comes from the keyboard.
  const wxPoint at = screen == wxDefaultPosition ? wxPoint(0, 0) : statusBar_->ScreenToClient(screen);
  const int chosen = ShowPopupMenu(*statusBar_, statusPanes_.Menu(), {at.x, at.y});
  // Widths are worked out again only when Toggle reports a change.
  if (statusPanes_.Toggle(chosen)) ShowStatus();
}

void MainFrame::BindCommands() {
  Bind(wxEVT_MENU, &MainFrame::OnCommand, this);
  Bind(wxEVT_UPDATE_UI, &MainFrame::OnUpdateCommand, this);
  Bind(wxEVT_CLOSE_WINDOW, &MainFrame::OnClose, this);
  ribbon_->Bind(wxEVT_RIBBONBUTTONBAR_CLICKED, &MainFrame::OnRibbonButton, this);
  ribbon_->Bind(wxEVT_RIBBONBUTTONBAR_DROPDOWN_CLICKED, &MainFrame::OnRibbonDropdown, this);
  ribbon_->Bind(wxEVT_RIBBONBAR_HELP_CLICK, [this](wxRibbonBarEvent&) {
    wxCommandEvent help(wxEVT_MENU, ID_HELP_DSP);
    ProcessWindowEvent(help);
  });
  ribbon_->Bind(wxEVT_RIBBONBAR_TOGGLED, [this](wxRibbonBarEvent&) { Layout(); });
  // The message pane is emptied when a timed message runs out.
  messageTimer_.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { SetStatus(kMessagePane, {}); });

  // F1 opens the manual, while Ctrl+F1 shows or hides the ribbon panels.
  const wxAcceleratorEntry keys[] = {
      {wxACCEL_CTRL, 'N', ID_FILE_NEW},
      {wxACCEL_CTRL, 'O', ID_FILE_OPEN},
      {wxACCEL_CTRL, 'S', ID_FILE_SAVE},
      {wxACCEL_CTRL, 'P', ID_FILE_PRINT},
      {wxACCEL_CTRL, 'Z', ID_UNDO},
      {wxACCEL_CTRL, 'Y', ID_REDO},
      {wxACCEL_CTRL, 'A', kSelectAll},
      {wxACCEL_CTRL, WXK_TAB, kNextChart},
      {wxACCEL_CTRL | wxACCEL_SHIFT, WXK_TAB, kPreviousChart},
      {wxACCEL_NORMAL, WXK_F2, kToggleGuideTexts},
      {wxACCEL_NORMAL, WXK_F5, ID_REPLACE},
      {wxACCEL_NORMAL, WXK_F10, kToggleHoverAnimation},
      {wxACCEL_NORMAL, WXK_F11, ID_VIEW_FULLSCREEN},
      {wxACCEL_CTRL, WXK_F1, ID_SHOW_MENU},
      {wxACCEL_NORMAL, WXK_F1, ID_HELP_DSP},
  };
  // The count comes from the array, so entries can be added without changing it.
  SetAcceleratorTable(wxAcceleratorTable(static_cast<int>(std::size(keys)), keys));
}

void MainFrame::SetDocumentsFolder(const std::string& folder) { session_->SetDocumentsFolder(folder); }

// New does not ask about unsaved changes; it is meant for start-up.
void MainFrame::StartWithNewDocument() {
  session_->New();
  AfterDocumentReplaced();
}

bool MainFrame::StartWithDocument(const std::string& path) {
  // The frame is reset even when opening failed, as the session then shows a new document.
  const bool opened = session_->Open(path);
  AfterDocumentReplaced();
  return opened;
}

int MainFrame::RibbonCategoryCount() const { return static_cast<int>(ribbon_->GetPageCount()); }

bool MainFrame::RibbonMinimised() const { return !ribbon_->ArePanelsShown(); }

std::string MainFrame::StatusText(StatusPane pane) const { return Utf8Of(statusBar_->GetStatusText(pane)); }

wxRect MainFrame::StatusPaneOnScreen(StatusPane pane) const {
  wxRect rect;
  // An empty rectangle means the pane is hidden, not found or has no size.
  if (!statusPanes_.shown(pane) || !statusBar_->GetFieldRect(pane, rect) || rect.IsEmpty()) return {};
  rect.SetPosition(statusBar_->ClientToScreen(rect.GetPosition()));
  return rect;
}

std::string MainFrame::StatusTooltip() const { return Utf8Of(statusBar_->GetToolTipText()); }

// False before Build has made the action chart control.
bool MainFrame::Animating() const { return actionChart_ != nullptr && actionChart_->Animating(); }

bool MainFrame::PaneShown(int paneId) {
  wxWindow* window = FindWindow(paneId);
  return window != nullptr && aui_.GetPane(window).IsShown();
}

// Clears the current object and every object's Selected flag, so nothing of the old document's
// selection is kept. The chart shown is restored from the header with its saved scroll and laid
// out, then the counts, caption and properties pane follow.
void MainFrame::AfterDocumentReplaced() {
  Diagram& d = context_.diagram;
  d.header.CurrentObject = -1;
  for (int i = 0; i < d.count(); ++i) d.state(i).Selected = 0;
  view_->controller().Reset();
  view_->commands().ForgetCopies();
  view_->ShowChart(RestoredScroll(d.header, ShownChart(d.header), view_->ClientArea()));
  EnterShownChart();
  RefreshCounts();
  SetTitle(U(session_->WindowTitle()));
  ShowPropertiesPane(ChartPaneType(ShownChart(d.header)));
}

void MainFrame::AfterEdit() {
  view_->Refresh();
  RefreshCounts();
  properties_->Reload();
}

PictureServices MainFrame::PictureServicesOf() {
  // Setting a picture takes its own snapshot through the session; the display depth comes from the
  // screen.
  return PictureServices{context_.messages, context_.store, [this] { session_->TakeSnapshot(); }, wxDisplayDepth(), {}};
}

// The state that CommandStateOf uses to enable and check commands, gathered anew for each update
// event.
FrameFacts MainFrame::Facts() {
  return {context_.diagram,
          view_->viewState(),
          context_.held,
          session_->CanUndo(),
          session_->CanRedo(),
          view_->controller().consoleShowing(),
          PaneShown(kPropertiesPaneId),
          PaneShown(kSearchPaneId),
          Read(context_.store, settings::kApplicationLook),
          Read(context_.store, settings::kRndColBknon)};
}

void MainFrame::OnUpdateCommand(wxUpdateUIEvent& event) {
  const std::optional<CommandState> state = CommandStateOf(event.GetId(), Facts());
  // Ids it does not know are skipped on to other handlers.
  if (!state) {
    event.Skip();
    return;
  }
  event.Enable(state->enabled);
  // Only commands with a check state are checked or unchecked.
  if (state->checked) event.Check(*state->checked);
}

void MainFrame::ShowPropertiesPane(int paneType) {
  propertiesPaneType_ = paneType;
  properties_->ShowType(paneType);
}

void MainFrame::ShowZoomMenu(Point client) {
  // The zoom menu differs with the console shown; 0 means nothing was chosen.
  const int chosen = ShowPopupMenu(*view_, BuildZoomMenu(context_.diagram.header.ConsoleShown != 0), client);
  if (chosen != 0) ViewCommand(chosen);
}

bool MainFrame::ViewCommand(int id) {
  ViewController& view = view_->controller();
  if (id == grid_command::kInFront) {
    // 1 becomes 0 and any other value becomes 1; AutoMent below flips the same way.
    context_.held.GridFoward = context_.held.GridFoward == 1 ? 0 : 1;
    view_->Refresh(false);
  } else if (id == ID_AUTO_MENT) {
    context_.held.AutoMent = context_.held.AutoMent == 1 ? 0 : 1;
  } else if (id == kSelectAll) {
    // Ctrl+A in a text box (a field of a pane) selects its text, as the frame's keys come first.
    if (auto* text = dynamic_cast<wxTextEntry*>(wxWindow::FindFocus())) {
      text->SelectAll();
      return true;
    }
    view.SelectByKindCommand(SelectKind::All);
  } else if (!view.ZoomCommand(id) && !view.GridCommand(id)) {
    return false;
  }
  return true;
}

void MainFrame::RefreshCounts() {
  statusPanes_.ShowCounts(context_.diagram);
  ShowStatus();
}

void MainFrame::ShowTimedMessage(const std::string& text) {
  SetStatus(kMessagePane, text);
  // Restarting the timer gives each new message a full second.
  messageTimer_.StartOnce(kTimedMessageMs);
}

void MainFrame::OnRibbonButton(wxRibbonButtonBarEvent& event) {
  wxCommandEvent command(wxEVT_MENU, event.GetId());
  command.SetEventObject(this);
  ProcessWindowEvent(command);
}

void MainFrame::OnRibbonDropdown(wxRibbonButtonBarEvent& event) {
  wxMenu menu;
  // A dropdown whose id FillRibbonDropdown does not fill shows no menu; the recent list feeds the
  // recent-files dropdown.
  if (FillRibbonDropdown(event.GetId(), menu, context_.recent.entries())) event.PopupMenu(&menu);
}

void MainFrame::OnCommand(wxCommandEvent& event) {
  const int id = event.GetId();
  const Point scroll = view_->ScrollPosition();
  // The recent-file ids follow each other, so the third one opens index 2.
  if (id >= ID_FILE_MRU_FILE1 && id < ID_FILE_MRU_FILE1 + settings::kRecentFileCount) {
    if (session_->OpenRecentCommand(static_cast<std::size_t>(id - ID_FILE_MRU_FILE1), scroll) !=
        CommandOutcome::Cancelled)
      AfterDocumentReplaced();
    return;
  }
  // The chosen look is shown at once and stored for the next start.
  if (IsWindowStyle(id)) {
    ApplyWindowStyle(*ribbon_, aui_, id);
    Write(context_.store, settings::kApplicationLook, id);
    return;
  }
  // A chart button only switches; a chart property command also shows that chart's page of the
  // properties pane.
  if (const int chart = ChartOfCommand(id, kChartButtons); chart >= 0) {
    SwitchTo(chart);
    return;
  }
  if (const int chart = ChartOfCommand(id, kChartPropertyCommands); chart >= 0) {
    SwitchTo(chart);
    ShowPropertiesPane(kPaneChart + chart);
    return;
  }
  // The frame's view commands come before the view's own commands, and both before the switch
  // below.
  if (ViewCommand(id) || view_->commands().Run(id)) return;
  switch (id) {
    case ID_FILE_NEW:
      if (session_->NewCommand(scroll) != CommandOutcome::Cancelled) AfterDocumentReplaced();
      break;
    case ID_FILE_OPEN:
      if (session_->OpenCommand(scroll) != CommandOutcome::Cancelled) AfterDocumentReplaced();
      break;
    case ID_FILE_SAVE:
      // A saved document may have a new path and is no longer modified, so the caption is set
      // again.
      if (session_->SaveCommand(scroll)) SetTitle(U(session_->WindowTitle()));
      break;
    case ID_FILE_SAVE_AS:
      if (session_->SaveAsCommand(scroll)) SetTitle(U(session_->WindowTitle()));
      break;
    case ID_FILE_IMAGE:
      SaveChartImageCommand(this, context_);
      view_->Refresh(false);
      break;
    case ID_FILE_PRINT:
      // The selection is cleared before printing and the view redrawn after.
      ClearSelection(context_.diagram, view_->viewState());
      PrintChartCommand(this, context_);
      view_->Refresh(false);
      break;
    case ID_UNDO:
    case ID_REDO:
      // Undo and redo mark the document modified themselves; copies kept by the view's commands
      // are forgotten.
      if (id == ID_UNDO ? session_->Undo() : session_->Redo()) {
        view_->commands().ForgetCopies();
        AfterEdit();
      }
      break;
    case kSetAsDefault:
      session_->SetObjectAsDefaultsCommand();
      break;
    case kSetMemoAsDefault:
      session_->SetMemoAsDefaultsCommand();
      break;
    case kApplyArcDefaults: {
      // These services carry no picture or other hooks, only the shape reset.
      const auto shapes = [](Diagram& d, int index, int chart) { ResetShapeParams(d, index, true, chart); };
      const ObjectServices objects{context_.store, context_.messages, context_.random, shapes, {}, {}};
      if (session_->ApplyArcDefaultsCommand(objects)) AfterEdit();
      break;
    }
    case kNextChart:
      SwitchTo(NextChart(ShownChart(context_.diagram.header)));
      break;
    case kPreviousChart:
      SwitchTo(PreviousChart(ShownChart(context_.diagram.header)));
      break;
    case ID_FIRST_POS_STAR:
    case ID_FIRST_POS_FLOW:
      view_->commands().Run(edit_command::kResetChart);
      break;
    case ID_HELP_DSP:
    case ID_HELP_FINDER: {
      // The manual is found from the executable's path; failures are told through the messages.
      WxDesktop desktop;
      OpenManual(ManualPath(Utf8Of(wxStandardPaths::Get().GetExecutablePath())), desktop, context_.messages);
      break;
    }
    case kToggleGuideTexts: {
      const std::string text = ToggleGuideTexts(context_.held);
      // The timer is stopped first so an earlier timed message cannot clear the new text. Turned
      // on, the text stays; turned off, it goes after a second.
      messageTimer_.Stop();
      if (context_.held.DspGuide == 1) {
        SetStatus(kMessagePane, text);
      } else {
        ShowTimedMessage(text);
      }
      break;
    }
    case ID_KAN_SET: {
      KansetDialog dialog(this, context_.store, context_.held);
      dialog.ShowModal();
      break;
    }
    case ID_RECENT_KANRI: {
      RecentDocumentsDialog dialog(this, context_.recent, context_.messages);
      dialog.ShowModal();
      break;
    }
    case ID_APP_ABOUT:
      ShowAboutDialog(this);
      break;
    case ID_VIEW_PROPATY_PANE:
      TogglePane(kPropertiesPaneId);
      break;
    case ID_VIEW_SEARCH_PANE:
      TogglePane(kSearchPaneId);
      break;
    case ID_VIEW_FULLSCREEN:
      ToggleFullScreen();
      break;
    case ID_SHOW_MENU:
      // The ribbon's height changes, so the frame is laid out again.
      if (ribbon_->ArePanelsShown()) {
        ribbon_->HidePanels();
      } else {
        ribbon_->ShowPanels();
      }
      Layout();
      break;
    case ID_REPLACE:
      // F5 centres the action chart on the header's centre object; the next command centres on the
      // current object.
      actionChart_->Recentre(context_.diagram.header.ActCenterObject);
      break;
    case kRecentreOnSelection:
      actionChart_->Recentre(context_.diagram.header.CurrentObject);
      break;
    case kFitActionView:
    case ID_GAMEN_SIZE_ACT:
      actionChart_->FitScreen();
      break;
    case kToggleHoverAnimation:
      ShowTimedMessage(ToggleHoverAnimation(context_.held, context_.store));
      break;
    default:
      event.Skip();
      break;
  }
}

void MainFrame::SwitchTo(int chart) {
  DocumentHeader& header = context_.diagram.header;
  // Switching to the chart already shown does nothing, keeping its scroll and edit state.
  if (chart == ShownChart(header)) return;
  wxBusyCursor wait;
  // SwitchChart records the old chart's scroll in the header and returns the one to show for the
  // new chart.
  const Point scroll = SwitchChart(header, chart, view_->ScrollPosition(), view_->ClientArea());
  view_->controller().LeaveChart();
  view_->commands().ForgetCopies();
  view_->ShowChart(scroll);
  EnterShownChart();
  // The pane showed what belonged to the chart left; the property commands show the new one.
  ShowPropertiesPane(kPaneNone);
}

void MainFrame::EnterShownChart() {
  ChartEntryOutcome outcome;
  // The chart is entered during the view's layout with a clock-based seed; the outcome tells
  // whether the view was resized.
  view_->LayOut([&](RenderContext& c) { outcome = EnterChart(c, LayoutSeed()); });
  AfterChartLayout(outcome.viewResized);
}

void MainFrame::ResetFlowPositions() {
  if (ShownChart(context_.diagram.header) == FlowChart) view_->commands().Run(edit_command::kResetChart);
}

// A resized layout changes the document, so it counts as modified and is shown from its top-left
// corner; otherwise only a redraw is needed.
void MainFrame::AfterChartLayout(bool viewResized) {
  if (!viewResized) {
    view_->Refresh(false);
    return;
  }
  session_->MarkModified();
  view_->ShowChart({0, 0});
}

// The clock reading is cut to 32 bits.
uint32_t MainFrame::LayoutSeed() const { return static_cast<uint32_t>(context_.clock.Now()); }

void MainFrame::TogglePane(int paneId) {
  wxWindow* window = FindWindow(paneId);
  if (window == nullptr) return;
  wxAuiPaneInfo& pane = aui_.GetPane(window);
  // The dock manager applies the change only on Update.
  pane.Show(!pane.IsShown());
  aui_.Update();
}

void MainFrame::ToggleFullScreen() {
  if (!IsFullScreen()) {
    // Full screen drops the caption and border as well.
    ShowFullScreen(true, wxFULLSCREEN_NOCAPTION | wxFULLSCREEN_NOBORDER);
    return;
  }
  ShowFullScreen(false);
  Maximize(true);
  Maximize(false);
}

void MainFrame::OnClose(wxCloseEvent& event) {
  // The in-place edit is stored first, so a change still being typed counts toward the
  // unsaved-changes question.
  view_->controller().CommitInPlaceEdit();
  // A close that cannot be vetoed skips the question and destroys the frame.
  if (event.CanVeto() && !session_->SaveModified(view_->ScrollPosition())) {
    event.Veto();
    return;
  }
  Destroy();
}

}  // namespace ravelo
