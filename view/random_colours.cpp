/*
 * Paints either the background of the chart shown or the fill and line colours of nodes with
 * RandomPastel values. The snapshot callback runs only once a change is certain, so a call that
 * changes nothing leaves no undo step.
 */
#include "view/random_colours.h"

#include <vector>

#include "drawing/render_context.h"

namespace ravelo {

namespace {

constexpr int kFullChannel = 255;  // fill and background colours: one channel at full strength
constexpr int kDarkChannel = 0;    // line colours: one channel left out

}  // namespace

bool RandomColours(Diagram& diagram, RandomColourTarget target, bool includeNoFill, RandomSource& random,
                   const std::function<void()>& takeSnapshot) {
  // An empty document returns before the View target is checked, so even the background stays
  // unchanged.
  if (diagram.count() == 0) return false;
  if (target == RandomColourTarget::View) {
    takeSnapshot();
    diagram.header.ViewBackColor[DrawnChart(diagram.header)] = RandomPastel(random, kFullChannel);
    return true;
  }
  std::vector<int> nodes;
  for (int i = 0; i < diagram.count(); ++i) {
    const DiagramObject& object = diagram.object(i);
    // Link arcs never qualify as nodes. A node whose fill is kNoColour qualifies only with
    // includeNoFill.
    if (IsLinkArc(object) || (object.refMen == kNoColour && !includeNoFill)) continue;
    if (target == RandomColourTarget::SelectedNodes && diagram.state(i).Selected == 0) continue;
    nodes.push_back(i);
  }
  if (nodes.empty()) return false;
  takeSnapshot();
  for (int i : nodes) {
    DiagramObject& object = diagram.object(i);
    // For each node the fill is drawn before the line, so both come from consecutive values of the
    // shared generator.
    object.refMen = RandomPastel(random, kFullChannel);
    object.refLine = RandomPastel(random, kDarkChannel);
  }
  return true;
}

}  // namespace ravelo
