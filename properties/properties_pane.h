// The properties pane without its window: which type it shows for which object, the groups and
// rows of that type with the values read from the diagram, and the commit of a value edited in a
// row. An object's value is stored in the pane's object and copied to the other selected objects
// as one undo step; a document setting is stored in the header without a snapshot. The editor's
// pane and the tests work through it.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "drawing/render_context.h"
#include "drawing/view_state.h"
#include "model/diagram.h"
#include "platform/messages.h"
#include "properties/pane_types.h"
#include "properties/property_rows.h"
#include "properties/property_table.h"

namespace ravelo {

// What the pane asks of the editor around it.
class PropertiesHost {
 public:
  virtual ~PropertiesHost() = default;
  virtual Messages& messages() = 0;
  // Called before an edit of the objects changes the diagram.
  virtual void TakeSnapshot() = 0;
  // The document changed in what the view shows: marked modified, the view drawn again, the status
  // bar's counts refreshed.
  virtual void DocumentChanged() = 0;
  // The document changed in what nothing shows: only marked modified.
  virtual void MarkModified() = 0;
  // Runs a layout of the chart shown in the context a paint draws in.
  virtual void LayOut(const std::function<void(RenderContext&)>& layout) = 0;
  // The view size of the chart shown changed: the scroll area follows, the view goes to the chart's
  // stored Scroll position and is drawn again.
  virtual void ViewSizeChanged() = 0;
  // The Flow chart's reset: its question, and on Yes the undo snapshot and a new layout.
  virtual void ResetFlowPositions() = 0;
};

// The text the memo of a link arc or node receives when it is shown while empty (cp932).
std::string MemoPlaceholder();

class PropertiesPane {
 public:
  PropertiesPane(Diagram& diagram, const ViewState& view, PropertiesHost& host);

  // Shows a type for the main selection (none for the headline and the charts), its values read
  // from the diagram.
  void Show(int type);
  // Reads the values again after the document changed elsewhere; a type whose object is gone, or
  // is no longer of its kind, gives way to the chart shown.
  void Reload();

  int type() const { return type_; }
  // The object the values are read from and stored in; -1 for the headline and the charts.
  int object() const { return object_; }
  std::string_view title() const { return PaneTitle(type_); }
  std::vector<PropertyGroup> Groups() const;
  const PropertyRow* Find(std::string_view label) const;

  // A value committed in the row of this label: kept in range, stored when it differs from the
  // stored one, with what the row brings besides (see property_table.h). False when nothing was
  // stored (an unknown, greyed or read-only row, the same value, a declined question, a text that
  // cp932 cannot hold, of which the user is told).
  bool Commit(std::string_view label, const PropertyInput& input);

 private:
  RowBinding* FindBinding(std::string_view label);
  bool Valid(int index) const { return index >= 0 && index < diagram_.count(); }
  // The objects an object row's value goes to: the pane's object first, then every other selected
  // object of the kind the row is copied to.
  std::vector<int> Targets(const RowBinding& binding) const;
  bool CommitText(const RowBinding& binding, const PropertyInput& input);
  bool CommitFont(const RowBinding& binding, const PropertyInput& input);
  bool CommitNumber(const RowBinding& binding, int value);
  bool CommitViewSize(const RowBinding& binding, int value);
  // Takes the snapshot of an object edit; the caller then stores into targets.
  void BeforeObjectEdit(const RowBinding& binding);
  void AfterEdit(const RowBinding& binding);

  Diagram& diagram_;
  const ViewState& view_;
  PropertiesHost& host_;
  int type_ = kPaneNone;
  int object_ = -1;
  std::vector<BoundGroup> groups_;
};

}  // namespace ravelo
