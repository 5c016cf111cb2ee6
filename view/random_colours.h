// 背景ランダム: light colours drawn at random for the background of the chart shown, for every node or
// for the selected nodes, from the program's one random generator.
#pragma once

#include <functional>

#include "model/diagram.h"
#include "model/random.h"

namespace ravelo {

// The targets, by the values the frame remembers the last one as.
enum class RandomColourTarget : int { View = -2, SelectedNodes = -1, AllNodes = 0 };

// Nothing in a document without objects. The view's background gets a RandomPastel fill colour;
// each node taken gets one for its fill and then, independently, one with a dark channel for its
// line. Nodes without fill are taken only with includeNoFill. The snapshot is taken before the
// first change; false when nothing changed.
bool RandomColours(Diagram& diagram, RandomColourTarget target, bool includeNoFill, RandomSource& random,
                   const std::function<void()>& takeSnapshot);

}  // namespace ravelo
