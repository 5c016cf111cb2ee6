/*
 * Flips the hover-animation and guide-text settings in the held copy, each returning the status
 * text that names the new state, and deletes left-over undo snapshot files from a work folder,
 * looking at a bounded number of its entries.
 */
#include "app/frame_housekeeping.h"

#include <cctype>
#include <filesystem>

namespace ravelo {

std::string ToggleHoverAnimation(SystemSettings& held, const SettingsStore& store) {
  // A nonzero count becomes 0, and a zero one is read back from the store, so a store holding 0
  // leaves the animation off and reports it so.
  held.PlayAnime = held.PlayAnime != 0 ? 0 : Read(store, settings::kPlayAnime);
  return held.PlayAnime != 0 ? "アニメポインタを表示するように設定しました"
                             : "アニメポインタを表示しないように設定しました";
}

std::string ToggleGuideTexts(SystemSettings& held) {
  held.DspGuide = held.DspGuide == 1 ? 0 : 1;
  return held.DspGuide == 1 ? "ステータスバーに操作ガイドを表示するように設定しました"
                            : "ステータスバーに操作ガイドを表示しないように設定しました";
}

namespace {

constexpr int kExaminedEntries = 100;

bool IsUndoFileName(const std::string& name) {
  static constexpr char kPrefix[] = "RVL";
  if (name.size() < 3) return false;
  for (int i = 0; i < 3; ++i)
    if (std::toupper(static_cast<unsigned char>(name[static_cast<std::size_t>(i)])) != kPrefix[i])
      return false;
  return true;
}

}  // namespace

void RemoveLeftoverUndoFiles(const std::string& workFolder) {
  namespace fs = std::filesystem;
  std::error_code error;
  fs::directory_iterator entry(workFolder, error);
  // Every entry counts toward the limit, matching or not, and an error while opening or advancing
  // the iterator ends the loop quietly.
  for (int examined = 0; !error && entry != fs::directory_iterator() && examined < kExaminedEntries;
       ++examined) {
    std::error_code ignored;
    // symlink_status does not follow a link, so a link with a matching name is left alone.
    if (fs::is_regular_file(entry->symlink_status(ignored)) &&
        IsUndoFileName(entry->path().filename().string()))
      fs::remove(entry->path(), ignored);
    entry.increment(error);
  }
}

}  // namespace ravelo
