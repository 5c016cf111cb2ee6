/*
 * Caches the pixel runs a figure covers, under a hash of its integer key, so that a figure seen
 * again can be written without Cairo. Find first tries the entry after the last one found, then
 * the open slot table; a miss notes the hash as asked, so only a key asked for twice is worth
 * handing to Rasterise. Rasterise draws on a shared A8 scratch image, scans it into runs and
 * zeroes what it read, then passes the runs to Keep, which appends key, runs and an Entry to three
 * flat stores. Forget empties everything once the stores or the table pass their limits.
 */
#include "platform/cairo/figure_rasters.h"

#include <algorithm>
#include <cstring>

namespace ravelo {
namespace {

// Beyond these a figure is drawn by Cairo every time: a larger scratch image would cost more to
// clear and read than the stroke itself, and the kept runs stay within a few tens of megabytes.
constexpr int kLargestScratchSide = 4096;
// Compared in Rasterise after the border is added, so a reach of 2046 by 2046 is the largest
// square kept.
constexpr int64_t kLargestScratchArea = int64_t{2048} * 2048;
// Either limit reached makes Forget empty every store.
constexpr std::size_t kMostKeptRuns = std::size_t{1} << 21;
constexpr std::size_t kMostAskedKeys = std::size_t{1} << 20;

// Each value is folded in by xor, multiply and a shift-xor, so each step depends on the hash so
// far and the order of values matters.
uint64_t HashOf(std::span<const int32_t> key) {
  uint64_t h = 0xcbf29ce484222325u;
  for (const int32_t value : key) {
    h ^= static_cast<uint32_t>(value);
    h *= 0x100000001b3u;
    h ^= h >> 29;
  }
  return h;
}

// The first byte that is not zero, or end; eight bytes at a time where it can.
const unsigned char* FirstCovered(const unsigned char* p, const unsigned char* end) {
  // memcpy reads eight bytes without needing them aligned; a non-zero word stops this loop and the
  // byte loop finds which byte.
  while (end - p >= 8) {
    uint64_t word;
    std::memcpy(&word, p, sizeof word);
    if (word != 0) break;
    p += 8;
  }
  while (p < end && *p == 0) ++p;
  return p;
}

}  // namespace

// Only the last run is compared, so rows band together only while each holds one run: {top 5, rows
// 2, left 3, right 8} then row 7 at 3..8 gives rows 3.
void AddRun(std::vector<PixelRun>& runs, int32_t y, int32_t left, int32_t right) {
  if (!runs.empty()) {
    PixelRun& last = runs.back();
    if (last.top + last.rows == y && last.left == left && last.right == right) {
      ++last.rows;
      return;
    }
  }
  runs.push_back({y, 1, left, right});
}

FigureRasters::~FigureRasters() {
  if (scratchContext_ != nullptr) cairo_destroy(scratchContext_);
  if (scratch_ != nullptr) cairo_surface_destroy(scratch_);
}

PixelRuns FigureRasters::RunsOf(const Entry& entry) const {
  // Points into runs_, so the span lasts only until runs_ grows or is cleared.
  return {std::span<const PixelRun>(runs_).subspan(entry.runs, entry.runCount), entry.bounds};
}

bool FigureRasters::Holds(const Entry& entry, uint64_t hash, std::span<const int32_t> key) const {
  return entry.hash == hash && entry.keyLength == key.size() &&
         std::equal(key.begin(), key.end(), keys_.begin() + entry.key);
}

// Linear probing on a power-of-two table, slots matched by hash alone; the loop ends because Note
// keeps the table at most half full.
std::size_t FigureRasters::SlotOf(uint64_t hash) const {
  const std::size_t mask = slots_.size() - 1;
  std::size_t at = static_cast<std::size_t>(hash) & mask;
  while (slots_[at].entry != kEmpty && slots_[at].hash != hash) at = (at + 1) & mask;
  return at;
}

void FigureRasters::Note(uint64_t hash, uint32_t entry) {
  Slot& slot = slots_[SlotOf(hash)];
  if (slot.entry == kEmpty) ++used_;
  slot = {hash, entry};
  // used_ counts asked and kept slots alike; a kept entry replacing its asked slot adds nothing.
  // The 513th slot taken of 1024 makes 1026 > 1024, so the table doubles.
  if (used_ * 2 <= slots_.size()) return;
  // Half full: twice the room, every hash in its new place.
  std::vector<Slot> old(slots_.size() * 2);
  // After the swap, old holds the former slots and slots_ the empty doubled table; each taken slot
  // is placed anew with the new mask.
  old.swap(slots_);
  for (const Slot& s : old) {
    if (s.entry != kEmpty) slots_[SlotOf(s.hash)] = s;
  }
}

std::optional<PixelRuns> FigureRasters::Find(std::span<const int32_t> key, bool& cameBack) {
  const uint64_t hash = HashOf(key);
  // A chart drawn again asks in the order figures were kept, so this usually hits without touching
  // the table.
  if (next_ < entries_.size() && Holds(entries_[next_], hash, key)) return RunsOf(entries_[next_++]);
  const Slot& slot = slots_[SlotOf(hash)];
  // Values below kAsked are entry indices; kEmpty and kAsked mean nothing is kept for the hash.
  if (slot.entry < kAsked && Holds(entries_[slot.entry], hash, key)) {
    next_ = slot.entry + 1;
    return RunsOf(entries_[slot.entry]);
  }
  cameBack = slot.entry != kEmpty;
  if (!cameBack) {
    // Asked keys take slots without being kept, so past the limit everything is dropped before the
    // new one is noted.
    if (used_ >= kMostAskedKeys) Forget();
    Note(hash, kAsked);
  }
  return std::nullopt;
}

// The image is at least 256 by 256 and never shrinks: with 300 by 256, a request for 100 by 400
// makes 300 by 400. On failure both pointers are null, so the next call tries again.
bool FigureRasters::ScratchFor(int width, int height) {
  if (scratch_ != nullptr && cairo_image_surface_get_width(scratch_) >= width &&
      cairo_image_surface_get_height(scratch_) >= height) {
    return true;
  }
  // It only grows, so that figures of other shapes do not make it anew each time.
  if (scratch_ != nullptr) {
    width = std::max(width, cairo_image_surface_get_width(scratch_));
    height = std::max(height, cairo_image_surface_get_height(scratch_));
    cairo_destroy(scratchContext_);
    cairo_surface_destroy(scratch_);
    scratchContext_ = nullptr;
  }
  scratch_ = cairo_image_surface_create(CAIRO_FORMAT_A8, std::max(width, 256), std::max(height, 256));
  if (cairo_surface_status(scratch_) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(scratch_);
    scratch_ = nullptr;
    return false;
  }
  scratchContext_ = cairo_create(scratch_);
  cairo_set_antialias(scratchContext_, CAIRO_ANTIALIAS_NONE);
  cairo_set_fill_rule(scratchContext_, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_set_source_rgb(scratchContext_, 1, 1, 1);
  return true;
}

void FigureRasters::Forget() {
  entries_.clear();
  keys_.clear();
  runs_.clear();
  slots_.assign(1024, Slot{});
  used_ = 0;
  next_ = 0;
}

std::optional<PixelRuns> FigureRasters::Rasterise(std::span<const int32_t> key, const Rect& reach,
                                                  const std::function<void(cairo_t*)>& draw) {
  // One pixel of border all round: a figure that reaches it has escaped its reach.
  const int64_t width = int64_t{reach.right} - reach.left + 2, height = int64_t{reach.bottom} - reach.top + 2;
  // Reach left 10, right 20 gives width 12, columns 9 to 20 with the border; below 3 the reach is
  // empty.
  if (width < 3 || height < 3 || width > kLargestScratchSide || height > kLargestScratchSide ||
      width * height > kLargestScratchArea) {
    return std::nullopt;
  }
  const int w = static_cast<int>(width), h = static_cast<int>(height);
  if (!ScratchFor(w, h)) return std::nullopt;
  const int originX = reach.left - 1, originY = reach.top - 1;
  cairo_t* cr = scratchContext_;
  cairo_identity_matrix(cr);
  cairo_translate(cr, -originX, -originY);
  draw(cr);
  // Drops any path draw left, so it is not carried into the next figure.
  cairo_new_path(cr);
  // Makes Cairo's drawing visible in the image data before it is read directly.
  cairo_surface_flush(scratch_);

  unsigned char* data = cairo_image_surface_get_data(scratch_);
  const int stride = cairo_image_surface_get_stride(scratch_);
  std::vector<PixelRun> runs;
  bool escaped = false;
  for (int y = 0; y < h; ++y) {
    unsigned char* row = data + static_cast<std::ptrdiff_t>(y) * stride;
    const unsigned char* end = row + w;
    for (const unsigned char* p = FirstCovered(row, end); p < end; p = FirstCovered(p, end)) {
      const unsigned char* start = p;
      while (p < end && *p != 0) ++p;
      const int left = static_cast<int>(start - row), right = static_cast<int>(p - row);
      // A run on the first or last row or at column 0 or w lies in the border, so the figure left
      // its reach.
      escaped = escaped || y == 0 || y == h - 1 || left == 0 || right == w;
      AddRun(runs, originY + y, originX + left, originX + right);
      // Zeroing each run as it is read keeps the scratch all zero for the next figure without
      // clearing the whole image, escaped or not.
      std::memset(row + left, 0, static_cast<std::size_t>(right - left));
    }
  }
  cairo_surface_mark_dirty(scratch_);
  if (escaped) return std::nullopt;
  return Keep(key, runs);
}

PixelRuns FigureRasters::Keep(std::span<const int32_t> key, const std::vector<PixelRun>& runs) {
  // Every PixelRuns given out before is cut loose here.
  if (runs_.size() + runs.size() > kMostKeptRuns) Forget();
  Rect bounds{};
  // Bounds start at the first run's top with no height; bottom becomes the row after each run. No
  // runs leave bounds all zero.
  if (!runs.empty()) bounds = {runs.front().left, runs.front().top, runs.front().right, runs.front().top};
  for (const PixelRun& run : runs) {
    bounds = {std::min(bounds.left, run.left), std::min(bounds.top, run.top), std::max(bounds.right, run.right),
              std::max(bounds.bottom, run.top + run.rows)};
  }
  const Entry entry{HashOf(key), static_cast<uint32_t>(keys_.size()), static_cast<uint32_t>(key.size()),
                    static_cast<uint32_t>(runs_.size()), static_cast<uint32_t>(runs.size()), bounds};
  keys_.insert(keys_.end(), key.begin(), key.end());
  runs_.insert(runs_.end(), runs.begin(), runs.end());
  // The entry's index is entries_.size() before the push; next_ then points past it, for the
  // figure drawn after.
  Note(entry.hash, static_cast<uint32_t>(entries_.size()));
  entries_.push_back(entry);
  next_ = entries_.size();
  return RunsOf(entry);
}

}  // namespace ravelo
