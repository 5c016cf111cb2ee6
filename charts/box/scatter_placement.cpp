/*
 * Places end nodes at random around a target without overlap. ScatterBoxContents collects the end
 * nodes below a box in table order and passes each to ScatterAround. ScatterAround reseeds the
 * context's generator and tries ever wider areas. Only nodes earlier in the table are checked, so
 * table order decides who keeps clear of whom.
 */
#include "charts/box/scatter_placement.h"

#include <algorithm>

#include "drawing/node_layout.h"

namespace ravelo {

namespace {

bool Intersects(const Rect& a, const Rect& b) {
  // The comparisons are strict, so rectangles that only share an edge do not intersect.
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// A draw from 0 .. span - 1 of the 15-bit generator, stretched over spans wider than its range.
int Draw(RandomSource& random, int span) {
  // A span of 0 or 1, from a zero factor or size, always gives offset 0.
  if (span <= 1) return 0;
  // Two 15-bit draws joined give values up to 2^30 - 1, so a span such as 50000 can reach every
  // offset.
  const long long value = (static_cast<long long>(random.Next()) << 15) | random.Next();
  return static_cast<int>(value % span);
}

}  // namespace

void ScatterAround(RenderContext& context, int node, Point target, int factor, uint32_t seed) {
  constexpr int kPasses = 19, kCandidates = 100;
  Diagram& diagram = context.diagram;
  const Rect body = diagram.state(node).BodyRect;
  const int width = body.right - body.left;
  const int height = body.bottom - body.top;
  context.random.Seed(seed);
  for (int pass = 1; pass <= kPasses; ++pass) {
    // The area grows linearly: with factor 2 and width 40 it is 80 px on pass 1, 160 on pass 2,
    // and 1520 on pass 19.
    const int spanX = factor * width * pass;
    const int spanY = factor * height * pass;
    for (int candidate = 0; candidate < kCandidates; ++candidate) {
      // x runs from target - span/2 to target + span/2 - 1. For example, target 500 with span 80
      // gives 460 to 539.
      const int x = target.X - spanX / 2 + Draw(context.random, spanX);
      const int y = target.Y - spanY / 2 + Draw(context.random, spanY);
      const Rect placed{x - width / 2, y - height / 2, x - width / 2 + width, y - height / 2 + height};
      bool free = true;
      // Only end nodes before this one in the table are obstacles.
      for (int i = 0; i < node && free; ++i) {
        const DiagramObject& other = diagram.object(i);
        free = !(IsNode(other) && other.IsEndNode != 0 && Intersects(placed, diagram.state(i).BodyRect));
      }
      if (free) {
        // The position is stored in document units in the chart shown.
        diagram.object(node).Pos[context.chart] = {context.Unzoomed(x), context.Unzoomed(y)};
        return;
      }
    }
  }
}

std::vector<int> EndNodesBelow(const Diagram& diagram, const ChildLists& children, int box) {
  std::vector<int> nodes = children.DescendantsOf(box);
  std::erase_if(nodes, [&](int i) { return !IsNode(diagram.object(i)) || diagram.object(i).IsEndNode == 0; });
  std::sort(nodes.begin(), nodes.end());
  return nodes;
}

void ScatterBoxContents(RenderContext& context, const ChildLists& children, int box, std::optional<Point> target,
                        int factor, uint32_t seed) {
  Diagram& diagram = context.diagram;
  for (int node : EndNodesBelow(diagram, children, box)) {
    LayoutEndNode(context, node);
    if (!target) {
      // The first node is not moved; its zoomed position becomes the target for the rest.
      target = context.Zoomed(diagram.object(node).Pos[context.chart]);
      continue;
    }
    // Every node restarts the generator from the same seed.
    ScatterAround(context, node, *target, factor, seed);
    // The node is laid out again so its BodyRect is at the new place before later nodes test
    // against it.
    LayoutEndNode(context, node);
  }
}

}  // namespace ravelo
