// The properties pane docked in the main frame: a property grid with its description area over the
// toolkit-free PropertiesPane. Each row becomes a grid property of its kind (spin controls within
// the range, colour lists ending in the system colour dialog, picture lists, word lists, yes/no,
// texts with their editor buttons, greyed read-only rows); a committed value goes to the pane, and
// the grid shows what the pane read back.
#pragma once

#include <wx/bitmap.h>
#include <wx/panel.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/editor_context.h"
#include "properties/grid_colours.h"
#include "properties/properties_pane.h"

class wxPGProperty;
class wxPropertyGrid;
class wxPropertyGridEvent;
class wxPropertyGridManager;
class wxToolBar;

namespace ravelo {

class ChartView;

// What the pane asks of the frame around it.
struct PropertiesPaneServices {
  std::function<void()> takeSnapshot;
  std::function<void()> documentChanged;  // mark modified, redraw, refresh the counts and undo buttons
  std::function<void()> markModified;
  std::function<void()> resetFlowPositions;
  std::function<ChartView&()> view;
  // The dock pane shown, if it was hidden, under the pane's title.
  std::function<void(const std::string& title)> showPane;
};

class PropertiesPaneWindow final : public wxPanel, private PropertiesHost {
 public:
  // Fills the dock pane container with the grid; without a grid (it could not be made) the pane
  // stays empty after telling the user.
  PropertiesPaneWindow(wxWindow* container, EditorContext& context, PropertiesPaneServices services);

  // Shows a type (the view's selection, a chart switch, a new document) and brings the pane into
  // sight.
  void ShowType(int type);
  // The values read again after the document changed elsewhere (an edit in the view, undo).
  void Reload();

  // For the window's smoke tests: the title, and each row as "label=value" as the grid shows it.
  std::vector<std::string> ShownRows() const;
  // The value cell of a row on the screen, the grid scrolled to bring it into sight as a user
  // would; empty when the type shows no such row.
  wxRect ValueCellOnScreen(const std::string& label);

 private:
  // PropertiesHost
  Messages& messages() override { return context_.messages; }
  void TakeSnapshot() override { services_.takeSnapshot(); }
  void DocumentChanged() override { services_.documentChanged(); }
  void MarkModified() override { services_.markModified(); }
  void LayOut(const std::function<void(RenderContext&)>& layout) override;
  void ViewSizeChanged() override;
  void ResetFlowPositions() override { services_.resetFlowPositions(); }

  bool BuildGrid();
  // The rows shown once the events of the moment are handled, so that the grid never changes under
  // the event it is handling.
  void ScheduleRows();
  // The grid made again from the pane's rows, or only its values when the rows are the same.
  void ShowRows();
  void FillGrid();
  void UpdateValues();
  wxPGProperty* MakeProperty(const PropertyRow& row);
  void ApplyColours();
  const std::vector<wxBitmap>& StripPictures(PictureStrip strip);

  void Commit(const std::string& label, const PropertyInput& input);
  void OnChanging(wxPropertyGridEvent& event);
  void OnChanged(wxPropertyGridEvent& event);
  void ChooseOtherColour(const std::string& label);
  void ShowColourMenu(GridArea area);
  void OnTool(wxCommandEvent& event);

  EditorContext& context_;
  PropertiesPaneServices services_;
  PropertiesPane pane_;
  wxPropertyGridManager* manager_ = nullptr;
  wxPropertyGrid* grid_ = nullptr;
  wxToolBar* tools_ = nullptr;
  std::vector<std::string> shownLabels_;  // the rows the grid holds, group titles included
  std::map<PictureStrip, std::vector<wxBitmap>> strips_;
  bool alphabetical_ = false;
  bool rowsDue_ = false;
};

// Puts the properties pane into its dock pane container.
PropertiesPaneWindow* AddPropertiesPane(wxWindow& container, EditorContext& context, PropertiesPaneServices services);

}  // namespace ravelo
