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
#include <optional>
#include <span>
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

// The runs of a kept figure and the box around them; valid until the next figure is kept.
struct PixelRuns {
  std::span<const PixelRun> runs;
  Rect bounds{};
};

class FigureRasters {
 public:
  FigureRasters() = default;
  ~FigureRasters();
  FigureRasters(const FigureRasters&) = delete;
  FigureRasters& operator=(const FigureRasters&) = delete;

  // The runs of the figure the key describes completely (its kind, points and pen), if kept. A key
  // not kept is noted; cameBack tells whether it had been asked for before, so that keeping it now
  // pays.
  std::optional<PixelRuns> Find(std::span<const int32_t> key, bool& cameBack);

  // Draws the figure with draw (the path and its fill or stroke, in opaque white) on a scratch image
  // and keeps what it covered under the key. reach bounds the covered pixels in user space; none, and
  // nothing kept, when the figure is too large to keep or covers pixels outside its reach.
  std::optional<PixelRuns> Rasterise(std::span<const int32_t> key, const Rect& reach,
                                     const std::function<void(cairo_t*)>& draw);

  // Keeps runs found otherwise (the rows of a shape written without Cairo) under the key.
  PixelRuns Keep(std::span<const int32_t> key, const std::vector<PixelRun>& runs);

 private:
  // A kept figure: where its key and runs lie in the stores.
  struct Entry {
    uint64_t hash;
    uint32_t key, keyLength;
    uint32_t runs, runCount;
    Rect bounds;
  };
  PixelRuns RunsOf(const Entry& entry) const;
  bool Holds(const Entry& entry, uint64_t hash, std::span<const int32_t> key) const;
  // The slot of the hash in the open table: the one that holds it, or the empty one where it goes.
  std::size_t SlotOf(uint64_t hash) const;
  void Note(uint64_t hash, uint32_t entry);
  bool ScratchFor(int width, int height);
  void Forget();

  // Kept figures lie one after another in the order they were kept, which is the order the chart
  // draws them in; a chart drawn again draws the same figures in the same order, so the entry after
  // the last one found is looked at first and the stores are read front to back.
  std::vector<Entry> entries_;
  std::vector<int32_t> keys_;
  std::vector<PixelRun> runs_;
  std::size_t next_ = 0;  // the entry after the last one found or kept
  // Every hash asked for, with its entry once kept: an open table, so that a figure not where it was
  // expected is found in one place of memory.
  struct Slot {
    uint64_t hash = 0;
    uint32_t entry = kEmpty;
  };
  static constexpr uint32_t kEmpty = UINT32_MAX, kAsked = UINT32_MAX - 1;
  std::vector<Slot> slots_ = std::vector<Slot>(1024);
  std::size_t used_ = 0;
  cairo_surface_t* scratch_ = nullptr;  // zero everywhere between uses
  cairo_t* scratchContext_ = nullptr;
};

}  // namespace ravelo
