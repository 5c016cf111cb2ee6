/*
 * Resets the Star chart, or spreads chosen nodes on a spiral around the current object.
 * RingMembers marks the nodes to move in a flag vector, clears the centre and returns the rest in
 * table order. PlaceOnRing then walks that list and grows the radius with every node. Both
 * commands check their preconditions before calling takeSnapshot, so a refused command leaves no
 * undo step.
 */
#include "charts/star/star_commands.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "arcs/arc_math.h"
#include "charts/position_reset.h"
#include "charts/star/star_layout.h"
#include "geometry/geometry.h"
#include "model/hierarchy.h"

namespace ravelo {
namespace {

constexpr double kTwoPi = 2 * kPi;  // 6.283185307

// The nodes the ring placement moves, in table order, without the centre itself.
std::vector<int> RingMembers(const Diagram& diagram, RingNodes nodes, int centre) {
  // One flag per row drops duplicates and gives the result in table order.
  std::vector<bool> taken(static_cast<std::size_t>(diagram.count()), false);
  const ChildLists children(diagram);
  switch (nodes) {
    case RingNodes::Neighbours:
      for (int child : children.ChildrenOf(diagram.object(centre).Serial))
        taken[static_cast<std::size_t>(child)] = true;
      for (int i = 0; i < diagram.count(); ++i) {
        if (IsNode(diagram.object(i)) && IsAncestor(diagram, centre, i, true))
          taken[static_cast<std::size_t>(i)] = true;
      }
      break;
    case RingNodes::Descendants:
      for (int descendant : children.DescendantsOf(centre))
        taken[static_cast<std::size_t>(descendant)] = true;
      break;
    case RingNodes::Selected:
      for (int i = 0; i < diagram.count(); ++i) {
        if (IsNode(diagram.object(i)) && diagram.state(i).Selected != 0)
          taken[static_cast<std::size_t>(i)] = true;
      }
      break;
  }
  // The centre is cleared after every case, so it never moves, even when it is selected.
  taken[static_cast<std::size_t>(centre)] = false;
  std::vector<int> members;
  for (int i = 0; i < diagram.count(); ++i) {
    if (taken[static_cast<std::size_t>(i)]) members.push_back(i);
  }
  return members;
}

}  // namespace

bool ResetStarChart(RenderContext& context, Messages& messages, const std::function<void()>& takeSnapshot,
                    uint32_t seed) {
  // The question comes only after the cheap checks, and the snapshot only after a Yes.
  if (context.chart != StarChart || context.diagram.count() < 1 || !ConfirmPositionReset(messages)) return false;
  takeSnapshot();
  StarLayout(context, seed);
  return true;
}

bool PlaceOnRing(Diagram& diagram, RingNodes nodes, const std::function<void()>& takeSnapshot) {
  const int centre = diagram.header.CurrentObject;
  // The current object must index a row, and that row must not be a link arc.
  if (centre < 0 || centre >= diagram.count() || IsLinkArc(diagram.object(centre))) return false;
  const std::vector<int> members = RingMembers(diagram, nodes, centre);
  if (members.empty()) return false;
  takeSnapshot();

  const int chart = DrawnChart(diagram.header);
  const Point middle = diagram.object(centre).Pos[chart];
  const int n = static_cast<int>(members.size());
  const int perTurn = std::max(1, diagram.header.StarFirstRing);  // 10..50 in a sound document
  const int minRadius = diagram.header.StarMinRadius;
  int slots = std::min(n, perTurn);
  int radius = minRadius;
  int slot = 0, turn = 0;
  for (int member : members) {
    // Example with 25 members and StarFirstRing 10: the 11th member opens turn 1 with 11 slots at
    // slot 0, and the 23rd opens turn 2 with 12 slots.
    if (++slot > slots) {
      // The turns after the first hold a tenth more nodes each when there are many.
      if (n >= perTurn) {
        slots += slots / 10;
        ++turn;
      }
      slot = 0;
    }
    // The step uses integer division: StarMinRadius 100 with 10 slots adds 100 / 20 + 5 = 10 per
    // node, so even the first node sits beyond StarMinRadius.
    radius += minRadius / (2 * slots) + 5;
    // Each turn starts one slot width (2π / slots) further round, and −π/2 puts slot 0 straight
    // above.
    const double angle = kTwoPi / slots * turn + static_cast<double>(slot) / slots * kTwoPi - kHalfPi;
    diagram.object(member).Pos[chart] =
        Plus(middle, {TruncToInt(radius * std::cos(angle)), TruncToInt(radius * std::sin(angle))});
  }
  return true;
}

}  // namespace ravelo
