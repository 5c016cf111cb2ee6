// What a turn of the mouse wheel does to the view: on the ring of the activated zoom console it
// zooms by a tenth a notch, turned towards the user in; elsewhere Ctrl zooms by a tenth the other
// way round, and the view scrolls (when it can scroll up and down) by 10 pixels a notch, up or left
// when turned away from the user.
#pragma once

#include "render/surface.h"

namespace ravelo {

struct WheelAction {
  float zoomChange = 0;    // added to the zoom
  bool consoleZoom = false;  // the console's zoom, through the full clamp (else only 0.08..4.0)
  Point scroll{};          // added to the scroll position, pixels
};

// notches > 0 turned away from the user; flags are MouseFlag values.
WheelAction WheelActionFor(bool onConsoleRing, int notches, unsigned flags, bool canScrollVertically);

}  // namespace ravelo
