// The view's feedback while no button is down: the guide text for the object under the pointer,
// and the animated highlight, a few trails of dots that circle an unselected object under the
// pointer as if passing behind it. The animation lives in client pixels and is drawn over the last
// picture of the chart, never into it.
#pragma once

#include <string>
#include <vector>

#include "charts/chart_rules.h"
#include "model/diagram.h"
#include "model/random.h"
#include "render/surface.h"
#include "view/hit_test.h"

namespace ravelo {

// The guide text over the object of a hit: what a click there does.
std::string ObjectGuideText(const Diagram& diagram, const HitResult& hit);

// The guide text while the document has no objects.
inline constexpr std::string_view kEmptyDocumentGuide = "リボンメニュー「インポート」で、オブジェクトの一括登録ができます";

constexpr int kHoverPathPoints = 60;
constexpr int kMostHoverElements = 10;

// Which side of its centre the object hides an orbit on.
enum class HidingSide { Below, Right };

// What an animation circles, client pixels: the object area (its ObjectRect, or a 100 x 100 square
// about its centre when it is larger than that both ways), the orbit's centre and the hiding side.
struct HoverOrbit {
  Rect area{};
  Point centre{};
  HidingSide hiding = HidingSide::Right;
};

// The orbit about the object of a hit at a client point, scroll being the view's scroll position:
// about the pointer on a box of the Box chart (hidden below when its title band stands on a left or
// right side), on the vertical centre line of a node written vertically (hidden below), on the
// horizontal centre line of any other node (hidden right); about the pointer on a link arc, a memo
// or a selection mark (hidden right).
HoverOrbit HoverOrbitOf(const Diagram& diagram, const ChartRules& rules, const HitResult& hit, Point client,
                        Point scroll);

// The closed path of one element: an ellipse of half-axes a and b about the orbit's centre, 60
// points clockwise from the left end of its horizontal axis, turned by angle degrees; a point inside
// the object area on its hiding side is hidden, (-1, -1). Empty when a or b is 1 or less.
std::vector<Point> HoverPath(const HoverOrbit& orbit, int a, int b, double angle);

class HoverAnimation {
 public:
  // Builds the paths of count elements (at most 10) about the orbit at the zoom, placed at random
  // (the generator seeded by the caller); false when nothing is to run: no element, a zoom below
  // 0.1, or a path that could not be built.
  bool Start(const HoverOrbit& orbit, int count, float zoom, RandomSource& random);
  void Stop() { elements_.clear(); }
  bool Running() const { return !elements_.empty(); }
  // The client rectangle the dots stay within.
  const Rect& Area() const { return area_; }
  // One frame: the first shows the dots where they start, each later one moves them a point on,
  // the even elements clockwise and the odd ones back.
  void Tick();
  // Each element's trail of 8 dots, the newest the darkest, at the client points shifted by offset.
  void Draw(Surface& surface, Point offset) const;

  struct Element {
    std::vector<Point> path;
    int position = 0;
    Colour colour = 0;
  };
  const std::vector<Element>& elements() const { return elements_; }

 private:
  std::vector<Element> elements_;
  Rect area_{};
  int dotWidth_ = 2;
  bool shown_ = false;
};

}  // namespace ravelo
