// The view's right-click menus on the screen: a menu built from its data (view/context_menu.h)
// and shown at a point until the user picks an entry or leaves it.
#pragma once

#include <wx/window.h>

#include "view/context_menu.h"

namespace ravelo {

// The command picked, 0 for none. Each text shows its "&" mnemonic as GTK does; its hint after
// "\t" stands right-aligned in the style of an accelerator, exactly as written, and no key is
// bound for it.
int ShowPopupMenu(wxWindow& window, const ContextMenu& menu, Point client);

}  // namespace ravelo
