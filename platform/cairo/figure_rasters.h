// Unsmoothed figures kept as the pixel runs Cairo covered when it drew them, so that a figure drawn
// again on the next paint (the same path, pen or fill) is written straight into the image instead of
// being stroked or filled anew: a chart's thousands of small strokes cost Cairo far more per call than
// the few pixels they cover.
//
// A figure is rasterised by Cairo itself, on a scratch image of the same kind of drawing (unsmoothed,
// even-odd fills, the same pen), so the runs are exactly the pixels Cairo would have covered; runs are
// kept in user-space pixels and hold under any whole-pixel translation, as Cairo's rasterisation does.
// A figure is rasterised only when it comes back: one drawn once (a frame of an animation) is drawn
// by Cairo directly.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "model/records.h"

namespace ravelo {

// The same columns in rows from top on.
struct PixelRun {
  int32_t top, rows;
  int32_t left, right;  // the right column excluded
};
// Adds the columns of row y, in the band of the last run when that ends just above with the same
// columns.
void AddRun(std::vector<PixelRun>& runs, int32_t y, int32_t left, int32_t right);

// The runs of a figure and the box around them.
struct PixelRuns {
  std::vector<PixelRun> runs;
  Rect bounds{};
};

class FigureRasters {
 public:
  FigureRasters() = default;
  ~FigureRasters();
  FigureRasters(const FigureRasters&) = delete;
  FigureRasters& operator=(const FigureRasters&) = delete;

  // The runs of the figure the key describes completely (its kind, points and pen), or null. A key
  // not kept answers null and is noted; cameBack tells whether it had been asked for before, so that
  // keeping it now pays.
  const PixelRuns* Find(std::span<const int32_t> key, bool& cameBack);

  // Draws the figure with draw (the path and its fill or stroke, in opaque white) on a scratch image
  // and keeps what it covered under the key. reach bounds the covered pixels in user space; null,
  // and nothing kept, when the figure is too large to keep or covers pixels outside its reach.
  const PixelRuns* Rasterise(std::span<const int32_t> key, const Rect& reach,
                             const std::function<void(cairo_t*)>& draw);

  // Keeps runs found otherwise (the rows of a shape written without Cairo) under the key.
  const PixelRuns* Keep(std::span<const int32_t> key, std::vector<PixelRun> runs);

 private:
  struct Kept {
    std::vector<int32_t> key;
    PixelRuns runs;
  };
  bool ScratchFor(int width, int height);
  void Forget();

  std::unordered_map<uint64_t, Kept> kept_;
  std::unordered_set<uint64_t> asked_;
  std::size_t keptRuns_ = 0;
  cairo_surface_t* scratch_ = nullptr;  // zero everywhere between uses
  cairo_t* scratchContext_ = nullptr;
};

}  // namespace ravelo
