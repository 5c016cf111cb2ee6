// The view's own mouse cursors, drawn by draw_cursors and compiled in: the pointer with the sign of
// what a drop on the node under it does, and the magnifiers of the zoom console's buttons.
#pragma once

#include <cstdint>
#include <span>

namespace ravelo {

enum class CursorDrawing { Link, Unlink, Relate, Unrelate, ZoomIn, ZoomOut };

struct CursorPicture {
  std::span<const uint8_t> png;  // 32 x 32 with an alpha channel
  int hotX;                      // the point the cursor acts at
  int hotY;
};

CursorPicture CursorPictureOf(CursorDrawing drawing);

}  // namespace ravelo
