// Files dragged onto the view from the file manager: what a drop does in the chart shown, and the
// node a picture dropped on empty canvas comes with.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "charts/chart_rules.h"
#include "model/diagram.h"
#include "model/object_defaults.h"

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

// The title of a node made for a dropped picture, cp932: "新規 ノード%d" with the smallest number
// from 1 to 2000 that no title of that form uses, 2000 when they all are.
std::string PicturedNodeTitle(const Diagram& diagram);

// Makes an end node with the title from the defaults at a canvas point of the chart shown: its place
// in the Box, Star and Flow charts is the point in document units, kept in the view area; the Action
// chart places it itself. It becomes the main selection; the levels are worked out again. False,
// after the message, when the table is full.
bool CreateNodeAt(Diagram& diagram, Point canvas, std::string_view titleCp932, const ObjectServices& services);

}  // namespace ravelo
