// The mouse cursors of the view window: the toolkit's own for sizing, moving and pointing, and the
// program's own drawings for what a drop does and for the zoom console's buttons.
#pragma once

#include <wx/cursor.h>

#include "view/view_host.h"

namespace ravelo {

wxCursor CursorOf(ViewCursor cursor);

}  // namespace ravelo
