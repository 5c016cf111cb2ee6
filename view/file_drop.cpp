/*
 * Decides what dropping files on the canvas does. Only the first path is looked at. A document
 * opens, any other existing file becomes a picture for the object under the point or for a new
 * node there, and nothing happens in the Action chart.
 */
#include "view/file_drop.h"

#include <algorithm>
#include <filesystem>

#include "view/chart_area.h"
#include "view/hit_test.h"

namespace ravelo {
namespace {

bool IsDocument(std::string_view path) {
  std::string extension = std::filesystem::path(path).extension().string();
  // Each byte goes through unsigned char so that tolower never sees a negative value, which lets
  // ".RVL" match as well.
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension == ".rvl";
}

}  // namespace

FileDrop DecideFileDrop(const Diagram& diagram, const ChartRules& rules, const std::vector<std::string>& paths,
                        Point canvas) {
  FileDrop drop;
  if (ShownChart(diagram.header) == ActionChart || paths.empty()) return drop;
  std::error_code failed;
  // The error_code overload stores a failure in failed instead of throwing, so a missing or
  // unreadable path ends as Nothing.
  if (!std::filesystem::is_regular_file(paths.front(), failed)) return drop;
  drop.path = paths.front();
  if (IsDocument(drop.path)) {
    drop.kind = FileDropKind::OpenDocument;
    return drop;
  }
  const HitResult hit = HitTestObjects(diagram, rules, canvas);
  if (hit.Index >= 0) {
    drop.kind = FileDropKind::SetPicture;
    drop.object = hit.Index;
  } else {
    drop.kind = FileDropKind::NewPicturedNode;
    drop.at = canvas;
  }
  return drop;
}

}  // namespace ravelo
