// The pictures of the pane's picture lists, drawn by the charts' own drawing so that each entry
// looks as the chart draws it: the 22 arc types as link arcs between two small nodes, the 40 line
// styles through the line renderer, the 4 arc end styles at the end of a straight arc and the 7
// relation arc kinds between a parent and a child.
#pragma once

#include "properties/property_rows.h"
#include "render/surface.h"

namespace ravelo {

constexpr int kStripPictureWidth = 48;
constexpr int kStripPictureHeight = 16;

// The number of pictures in the strip.
int StripLength(PictureStrip strip);

// Draws the strip's pictures side by side on a white ground, picture k at x = k * kStripPictureWidth;
// the surface is StripLength × kStripPictureWidth by kStripPictureHeight pixels.
void DrawPictureStrip(Surface& surface, PictureStrip strip);

}  // namespace ravelo
