// The main window: the ribbon, the view, the properties and search panes, and the status bar with
// its progress bar and counts; the file commands and the frame's own commands.
#pragma once

#include <wx/aui/framemanager.h>
#include <wx/frame.h>
#include <wx/timer.h>

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "app/command_rules.h"
#include "app/document_session.h"
#include "app/editor_context.h"
#include "output/object_pictures.h"
#include "app/properties_pane_window.h"
#include "app/status_bar_panes.h"
#include "platform/wx/wx_clipboard.h"

class wxGauge;
class wxRibbonBar;
class wxRibbonButtonBar;
class wxRibbonButtonBarEvent;
class wxStatusBar;

namespace ravelo {

class ActionChartControl;
class ChartView;
class DataCommands;
class DiagramCommands;
class GaugeProgress;
class PersonIconTab;

class MainFrame final : public wxFrame {
 public:
  explicit MainFrame(EditorContext& context);
  ~MainFrame() override;

  // Creates the ribbon, the panes and the status bar; false after telling the user which pane
  // could not be made.
  bool Build();
  void SetDocumentsFolder(const std::string& folder);

  // The document the program starts with.
  void StartWithNewDocument();
  bool StartWithDocument(const std::string& path);

  int RibbonCategoryCount() const;
  bool RibbonMinimised() const;
  // What a status bar pane shows, where it stands on the screen (empty while hidden) and the
  // tooltip the status bar carries for where the pointer last was.
  std::string StatusText(StatusPane pane) const;
  wxRect StatusPaneOnScreen(StatusPane pane) const;
  std::string StatusTooltip() const;
  bool PaneShown(int paneId);
  ChartView& view() { return *view_; }
  // The type of the properties pane the view last asked for (PaneType).
  int propertiesPaneType() const { return propertiesPaneType_; }
  DocumentSession& session() { return *session_; }
  // Whether the view is in the middle of an animation.
  bool Animating() const;

 private:
  class WxFileDialogs;

  bool BuildPanes();
  PropertiesPaneServices PropertiesServices(wxWindow& pane);
  void BuildStatusBar();
  // A pane's text, then the status bar brought up to date: every text, the widths the texts and
  // the shown panes take, the progress bar on its pane.
  void SetStatus(StatusPane pane, const std::string& text);
  void ShowStatus();
  void PlaceGauge();
  void BindCommands();

  void AfterDocumentReplaced();
  void RefreshCounts();
  // What the command rules look at, and the enabling and check marks they give each command.
  FrameFacts Facts();
  void OnUpdateCommand(wxUpdateUIEvent& event);
  // The properties pane shows one of its types (PaneType): what the view selected, a chart's
  // properties, or nothing.
  void ShowPropertiesPane(int paneType);
  // What setting pictures into objects needs: the messages, the defaults, the undo snapshot of a
  // built-in picture and the screen's depth.
  PictureServices PictureServicesOf();
  // After an edit of the document: redraw, counts, undo buttons.
  void AfterEdit();
  void ShowZoomMenu(Point client);
  // The view's commands: zoom, console, grid, the automatic adjustment and select all.
  bool ViewCommand(int id);
  void ShowTimedMessage(const std::string& text);

  void OnCommand(wxCommandEvent& event);
  void OnRibbonButton(wxRibbonButtonBarEvent& event);
  void OnRibbonDropdown(wxRibbonButtonBarEvent& event);
  void OnClose(wxCloseEvent& event);
  void OnStatusBarSize(wxSizeEvent& event);
  void OnStatusBarMotion(wxMouseEvent& event);
  void OnStatusBarMenu(wxContextMenuEvent& event);

  void SwitchTo(int chart);
  // The entry step of the chart shown, then the view shown again when the layout resized it.
  void EnterShownChart();
  // The Flow chart's reset (its question, then a new layout); nothing in another chart.
  void ResetFlowPositions();
  void AfterChartLayout(bool viewResized);
  uint32_t LayoutSeed() const;
  void TogglePane(int paneId);
  void ToggleFullScreen();

  EditorContext& context_;
  std::unique_ptr<FileDialogs> fileDialogs_;
  std::unique_ptr<GaugeProgress> progress_;
  std::optional<DocumentServices> services_;
  std::optional<ObjectServices> objects_;  // builds the objects the view's edits create
  std::unique_ptr<DocumentSession> session_;
  std::unique_ptr<DataCommands> dataCommands_;
  std::unique_ptr<DiagramCommands> diagramCommands_;
  std::unique_ptr<PersonIconTab> personIcons_;

  wxAuiManager aui_;
  wxRibbonBar* ribbon_ = nullptr;
  WxClipboard clipboard_;
  int propertiesPaneType_ = 0;
  ChartView* view_ = nullptr;
  PropertiesPaneWindow* properties_ = nullptr;
  std::unique_ptr<ActionChartControl> actionChart_;
  StatusBarPanes statusPanes_;
  std::array<int, kStatusPaneCount> statusWidths_{};  // as last given to the status bar
  wxStatusBar* statusBar_ = nullptr;
  wxGauge* gauge_ = nullptr;
  wxTimer messageTimer_;
};

}  // namespace ravelo
