// The rows of each pane type bound to the fields they show: for every row, where its value lives
// (in the pane's object, found again for each other selected object, or in the document header),
// how a committed value is kept in range and what a change of it brings besides being stored.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "drawing/view_state.h"
#include "model/diagram.h"
#include "properties/property_rows.h"

namespace ravelo {

// Whose field a row edits: the objects' (undo snapshot, copied to the other selected objects) or
// the document's settings (no snapshot, no copies).
enum class RowScope { Object, Document };

// Which of the other selected objects receive a copy of an object row: rows that only link arcs
// (or only nodes) have go only to those, since the same fields mean other things in the other kind
// (a link arc's title offset is a node's position).
enum class CopyTo { All, LinkArcs, Nodes };

// How a committed number is kept in range: clamped into it, not at all, or only lowered to the top.
enum class RangeRule { Clamp, None, LowerToTop };

// What a change of the row brings besides storing the value.
enum class RowEffect {
  Redraw,             // the view drawn again, the document marked modified
  StoreOnly,          // nothing shows it: the document is only marked modified
  ShowMemo,           // the title question of a link arc, the memo placeholder
  Font,               // "face(size)" split, the face cut, the size clamped
  HeadlineDirection,  // the headline laid out again and kept inside the view area
  ArcType,            // the shape parameters reset; the arc's width row follows the type
  ImageWidth,         // the picture's height follows its proportions
  ViewWidth,          // the view area resized (no undo snapshot)
  ViewHeight,
  SetDirection,       // the Flow chart's reset offered
};

using NumberField = std::function<int32_t*(Diagram& diagram, int object)>;
using TextField = std::function<std::span<char>(Diagram& diagram, int object)>;
using DisplayText = std::function<std::string(const Diagram& diagram, int object)>;

struct RowBinding {
  PropertyRow row;  // the row as shown, its value filled in
  RowScope scope = RowScope::Object;
  CopyTo copyTo = CopyTo::All;
  RangeRule range = RangeRule::Clamp;
  RowEffect effect = RowEffect::Redraw;
  NumberField number;       // Number, Colour, YesNo, lists; the size of a Font row
  std::vector<int> values;  // lists: the stored value of each entry (empty: the entry's position)
  TextField text;           // Text; the face of a Font row
  DisplayText display;      // Display
};

struct BoundGroup {
  std::string title;
  std::vector<RowBinding> rows;
};

// The groups of a pane type for an object (-1 for the headline and chart types), in the chart
// shown, their values read from the diagram.
std::vector<BoundGroup> BuildGroups(Diagram& diagram, const ViewState& view, int type, int object);

// The position in a list of a stored value, -1 when it is none of the entries.
int ListPosition(const RowBinding& binding, int stored);
// The stored value of a list entry.
int ListValue(const RowBinding& binding, int position);

// The text of a Font row: the face followed by the size in parentheses.
std::string FontText(std::string_view faceCp932, int size);

}  // namespace ravelo
