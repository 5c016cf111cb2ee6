// Places the boxes an import made in the Box chart: the headline of every chart becomes the file's
// name, the end nodes are spread around their top-level box, the top-level boxes are set in rows
// across the view, a new row when one is full, and then the view is fitted to the content, so that
// the nodes left without a place come into it.
#pragma once

#include <string_view>

#include "drawing/render_context.h"
#include "platform/clock.h"

namespace ravelo {

// The Box chart must be the chart shown. The context's surface is a scratch one: the new headline is
// drawn on it to find where the first row begins. baseName is cp932; the clock seeds the random
// placement of each node. True when the view grew to fit the content: the caller sets the scroll
// area and scrolls to the origin.
bool ArrangeImportedBoxes(RenderContext& context, std::string_view baseName, const Clock& clock);

}  // namespace ravelo
