// Files dragged onto the view from the file manager: what a drop does in the chart shown.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "charts/chart_rules.h"
#include "model/diagram.h"

namespace ravelo {

enum class FileDropKind {
  Nothing,          // the Action chart, no file, or a first file that does not exist
  OpenDocument,     // a document of the program's own (".rvl")
  SetPicture,       // the file, as a picture, into the object under the drop point
  NewPicturedNode,  // the file, as a picture, into a new node at the drop point
};

struct FileDrop {
  FileDropKind kind = FileDropKind::Nothing;
  std::string path;  // the first file dropped
  int object = -1;   // SetPicture: the object hit
  Point at{};        // NewPicturedNode: the drop point, canvas pixels
};

// What files dropped at a canvas point do in the chart shown: only the first file counts.
FileDrop DecideFileDrop(const Diagram& diagram, const ChartRules& rules, const std::vector<std::string>& paths,
                        Point canvas);

}  // namespace ravelo
