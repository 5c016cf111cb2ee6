#include "view/file_drop.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "model/cp932.h"
#include "model/levels.h"
#include "view/chart_area.h"
#include "view/hit_test.h"
#include "geometry/geometry.h"

namespace ravelo {
namespace {

constexpr int kHighestNumber = 2000;

bool IsDocument(std::string_view path) {
  std::string extension = std::filesystem::path(path).extension().string();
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

std::string PicturedNodeTitle(const Diagram& diagram) {
  const std::string prefix = Utf8ToCp932("新規 ノード").text;
  std::set<int> used;
  for (int i = 0; i < diagram.count(); ++i) {
    const std::string_view title = FieldText(diagram.object(i).Title);
    if (!title.starts_with(prefix)) continue;
    const std::string_view digits = title.substr(prefix.size());
    if (digits.empty() || digits.size() > 4 || !std::all_of(digits.begin(), digits.end(), [](char c) {
          return c >= '0' && c <= '9';
        }))
      continue;
    used.insert(std::stoi(std::string(digits)));
  }
  int number = 1;
  while (number < kHighestNumber && used.contains(number)) ++number;
  return prefix + std::to_string(number);
}

bool CreateNodeAt(Diagram& diagram, Point canvas, std::string_view titleCp932, const ObjectServices& services) {
  const DocumentHeader& header = diagram.header;
  const int chart = ShownChart(header);
  const float zoom = header.Zoom[chart];
  const auto unzoomed = [zoom](int pixels) { return TruncToInt(pixels / static_cast<double>(zoom)); };
  const Point at{std::clamp(unzoomed(canvas.X), 0, header.ViewWidth[chart]),
                 std::clamp(unzoomed(canvas.Y), 0, header.ViewHeight[chart])};
  NewObject request;
  request.title = titleCp932;
  for (const int c : {BoxChart, StarChart, FlowChart}) request.positions[c] = at;
  request.builtInPicture = -1;
  if (!CreateObject(diagram, request, services)) return false;
  ComputeLevels(diagram);
  return true;
}

}  // namespace ravelo
