// A person icon dragged from the ribbon and dropped into the view: dropped on an object's picture
// the icon replaces that picture (after asking); dropped anywhere else it becomes a new node titled
// "新規 ノード%d" that carries it. While it is inserted, the view's pending icon kind names the cut,
// so that the picture is shown at the cut's size; it is 0 again afterwards.
#pragma once

#include <functional>

#include "drawing/render_context.h"
#include "drawing/view_state.h"
#include "model/diagram.h"
#include "model/object_defaults.h"
#include "model/program_settings.h"
#include "platform/messages.h"

namespace ravelo {

struct PersonIconDropServices {
  Messages& messages;
  const ObjectServices& objects;  // builds the new node from the "NodeDef" defaults
  const SystemSettings& held;     // the colour, option and sizes chosen on the ribbon
  int displayBits = 24;
  std::function<void()> takeSnapshot;
  // Runs a layout on the view's drawing surface, so that the new node is measured as a paint
  // measures it.
  std::function<void(const std::function<void(RenderContext&)>&)> layOut;
};

enum class PersonIconDrop {
  Refused,   // the Action chart takes no drops
  Nothing,   // no icon could be made, or the object limit was reached
  Selected,  // the object under the drop was selected, its picture kept
  Inserted,  // the document changed: a picture replaced or a new node made
};

// Inserts the icon of the cut (a pending icon kind) dropped at a canvas point of the chart shown.
// The last paint's rectangles decide what lies under the point.
PersonIconDrop DropPersonIcon(Diagram& diagram, ViewState& view, int kind, Point canvas,
                              const PersonIconDropServices& services);

}  // namespace ravelo
