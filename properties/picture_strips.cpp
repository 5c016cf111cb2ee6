#include "properties/picture_strips.h"

#include <array>
#include <memory>

#include "arcs/arc_drawing.h"
#include "arcs/arc_path.h"
#include "arcs/arc_types.h"
#include "arcs/shape_defaults.h"
#include "charts/relation_arcs.h"
#include "drawing/render_context.h"
#include "render/figure.h"
#include "render/line_styles.h"

namespace ravelo {

namespace {

constexpr Colour kInk = Rgb(0, 0, 128);
constexpr Colour kFill = Rgb(165, 214, 239);
constexpr Colour kWhite = Rgb(255, 255, 255);
constexpr int kRelationKinds = 7;
constexpr int kEndStyles = 4;
constexpr int kNodeHalf = 2;  // the small nodes are 5 pixels square
// The arc types are drawn at a quarter of their size, so that their bends and peaks fit.
constexpr float kArcTypeZoom = 0.25f;
constexpr float kBracketZoom = 0.15f;

Rect NodeRect(Point centre) {
  return {centre.X - kNodeHalf, centre.Y - kNodeHalf, centre.X + kNodeHalf + 1, centre.Y + kNodeHalf + 1};
}

void DrawNode(Surface& surface, Point centre) {
  surface.DrawRectangle(NodeRect(centre), Pen{kInk, 1}, Brush::Solid(kFill));
}

// A diagram of two end nodes and a link arc in the Box chart at a zoom, on which the arc drawing
// runs as in a chart; it is laid out again for every picture.
class SmallChart {
 public:
  SmallChart() : diagram_(std::make_unique<Diagram>()) {
    DocumentHeader& h = diagram_->header;
    h.CurrentChart = BoxChart;
    h.ViewWidth[BoxChart] = 5000;
    h.ViewHeight[BoxChart] = 5000;
  }

  // At a zoom, two nodes at the pixel points and an arc of the type between them in its default
  // shape, its controls spread as far beside the line as given (see ResetShapeParams); returns the
  // arc's style to adjust before Draw.
  ArcStyle& Arc(float zoom, Point from, Point to, int type, float spread = 1.0f) {
    diagram_->header.Zoom[BoxChart] = zoom;
    diagram_->header.ObjectCount = 0;
    AddNode(1, from);
    AddNode(2, to);
    arc_ = diagram_->header.ObjectCount++;
    DiagramObject& arc = diagram_->object(arc_);
    arc = DiagramObject{};
    arc.Kind = LinkArc;
    arc.Serial = 1;
    arc.ToSerial = 2;
    diagram_->state(arc_) = ObjectState{};
    ArcStyle& style = arc.Arc[BoxChart];
    style.ArcType = type;
    style.refArcLine = kInk;
    style.ArcFutosa = 1;
    for (ArcEnd& end : style.End) end = ArcEnd{kEndNone, 1, 1, kNoColour, kInk, 1, 0};
    ResetShapeParams(*diagram_, arc_, true, BoxChart, spread);
    return style;
  }

  void Draw(Surface& surface) {
    if (LayoutArcPath(*diagram_, arc_)) {
      RandomSource random;
      random.Seed(1);
      DrawArc(*diagram_, arc_, ArcDrawing{surface, random, -1, {}});
    }
    for (int node = 0; node < 2; ++node) DrawNode(surface, diagram_->state(node).ChartPos);
  }

 private:
  void AddNode(int32_t serial, Point pixel) {
    const int index = diagram_->header.ObjectCount++;
    const float zoom = diagram_->header.Zoom[BoxChart];
    DiagramObject& node = diagram_->object(index);
    node = DiagramObject{};
    node.Kind = Node;
    node.Serial = serial;
    node.IsEndNode = 1;
    node.Pos[BoxChart] = {static_cast<int>(static_cast<float>(pixel.X) / zoom),
                          static_cast<int>(static_cast<float>(pixel.Y) / zoom)};
    ObjectState& state = diagram_->state(index);
    state = ObjectState{};
    state.ChartPos = pixel;
    state.ObjectRect = state.BodyRect = NodeRect(pixel);
  }

  std::unique_ptr<Diagram> diagram_;
  int arc_ = -1;
};

void DrawArcTypes(Surface& surface) {
  SmallChart chart;
  constexpr int kRight = kStripPictureWidth - 6, kBottom = kStripPictureHeight - 4;
  for (int type = 1; type <= kArcTypeCount; ++type) {
    const int x = (type - 1) * kStripPictureWidth;
    // The brackets run beside two nodes in a row, at a smaller size since they stand off by a fixed
    // distance; the wide arcs run level; the others go from the top left to the bottom right.
    const bool bracket = type == kArcVerticalBracket || type == kArcHorizontalBracket;
    Point from{x + 5, 3}, to{x + kRight, kBottom};
    if (type == kArcVerticalBracket) to.X = from.X;
    if (type == kArcHorizontalBracket) to.Y = from.Y;
    if (IsRailType(type)) from.Y = to.Y = kStripPictureHeight / 2;  // their width shows along a level line
    // The controls stand far beside the line in a chart; here they must stay within the picture.
    const float spread = IsCurveType(type) ? 0.06f : IsRailType(type) ? 0.2f : 1.0f;
    ArcStyle& style = chart.Arc(bracket ? kBracketZoom : kArcTypeZoom, from, to, type, spread);
    style.Haba = 12;
    chart.Draw(surface);
  }
}

void DrawLineStyles(Surface& surface) {
  RandomSource random;
  random.Seed(1);
  const FigureContext figures{surface, 1.0f, random};
  for (int style = 0; style < kLineStyleCount; ++style) {
    const int x = style * kStripPictureWidth;
    std::array<Point, 2> line{Point{x + 3, kStripPictureHeight / 2}, Point{x + kStripPictureWidth - 4, kStripPictureHeight / 2}};
    // The plain styles thin, the composite ones as wide as their strokes need to show apart.
    DrawFigure(figures, line, kFigureSegment, kNoColour, kInk, style, style < 5 ? 2 : 4);
  }
}

void DrawEndStyles(Surface& surface) {
  SmallChart chart;
  for (int end = kEndNone; end < kEndStyles; ++end) {
    const int x = end * kStripPictureWidth;
    ArcStyle& style = chart.Arc(1.0f, {x + 5, kStripPictureHeight / 2}, {x + kStripPictureWidth - 6, kStripPictureHeight / 2},
                                kArcStraight);
    style.End[1] = ArcEnd{end, 4, 3, kFill, kInk, 1, 0};
    chart.Draw(surface);
  }
}

void DrawRelationKinds(Surface& surface) {
  const auto diagram = std::make_unique<Diagram>();
  diagram->header.Zoom[BoxChart] = 1.0f;
  ViewState view;
  RandomSource random;
  random.Seed(1);
  RenderContext context(*diagram, surface, view, random);
  for (int kind = 0; kind < kRelationKinds; ++kind) {
    const int x = kind * kStripPictureWidth;
    const Point parent{x + 8, 4}, child{x + kStripPictureWidth - 9, kStripPictureHeight - 4};
    const RelationArcStyle style{kind, kFill, kInk, kind == kRelationTriangle ? 7 : 1, 0, 50, 0, {}};
    if (kind == kRelationTriangle) {
      DrawRelationTriangle(context, style, parent, child);
    } else {
      // Joined through their sides, from the parent's right to the child's left.
      const Point p{parent.X + kNodeHalf + 1, parent.Y}, q{child.X - kNodeHalf - 1, child.Y};
      StrokeRelationArc(context, style, RelationArcPoints(kind, p, q, 50, false));
    }
    DrawNode(surface, parent);
    DrawNode(surface, child);
  }
}

}  // namespace

int StripLength(PictureStrip strip) {
  switch (strip) {
    case PictureStrip::ArcTypes:
      return kArcTypeCount;
    case PictureStrip::LineStyles:
      return kLineStyleCount;
    case PictureStrip::EndStyles:
      return kEndStyles;
    case PictureStrip::RelationKinds:
      return kRelationKinds;
  }
  return 0;
}

void DrawPictureStrip(Surface& surface, PictureStrip strip) {
  surface.FillRect({0, 0, StripLength(strip) * kStripPictureWidth, kStripPictureHeight}, kWhite);
  switch (strip) {
    case PictureStrip::ArcTypes:
      DrawArcTypes(surface);
      break;
    case PictureStrip::LineStyles:
      DrawLineStyles(surface);
      break;
    case PictureStrip::EndStyles:
      DrawEndStyles(surface);
      break;
    case PictureStrip::RelationKinds:
      DrawRelationKinds(surface);
      break;
  }
}

}  // namespace ravelo
