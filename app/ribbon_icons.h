// The faces of the ribbon's buttons: the program's own drawings (the charts in miniature, the
// arranging commands, random colours, pictures, the panes...) on a transparent ground, drawn at the
// size asked for so that small buttons stay sharp; the file commands take the desktop theme's icons.
#pragma once

#include <wx/bitmap.h>

namespace ravelo {

// The face of the button that sends the command, size pixels square.
wxBitmap RibbonIcon(int command, int size);

}  // namespace ravelo
