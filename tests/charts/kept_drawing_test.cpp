// The view paints on one surface, which keeps from one paint to the next what it measured and drew:
// the laid-out texts, the coverage of their glyphs and the pixels of each figure. Every edit that
// changes a chart must show on the next paint exactly as on a surface that has kept nothing.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "arcs/arc_painter.h"
#include "arcs/shape_defaults.h"
#include "charts/chart_modules.h"
#include "model/levels.h"
#include "model/undo_history.h"
#include "platform/cairo/cairo_surface.h"
#include "tests/support/chart_fixture.h"
#include "tests/support/scratch_folder.h"

namespace ravelo::testing {
namespace {

// One size serves both the image surfaces and the clip passed to PaintCanvas, so PaintOn reads
// back every pixel a paint can touch: 640 × 480 = 307200 colours per picture.
constexpr int kWidth = 640, kHeight = 480;

// What a paint leaves: the rectangles of every object, which hit testing reads, and the picture.
struct Painted {
  // Four rectangles per object, in table order: object, body, memo and box outer. A move or resize
  // of any of them for any object makes two Painted values unequal, even when the pixels happen to
  // match.
  std::vector<Rect> rects;
  // Row by row, so pixel (x, y) sits at index y * 640 + x.
  std::vector<Colour> pixels;
  friend bool operator==(const Painted&, const Painted&) = default;
};

class KeptDrawingTest : public ChartTest {
 protected:
  // Builds a parent box holding two nodes, a memo node whose memo is shown in every chart, and
  // five arcs between serials 2 to 4. Types come from the table, widths alternate 1, 2, 1, 2, 1 by
  // 1 + k % 2, and only arcs k = 0, 2 and 4 get a title. The Box and Flow views are set to 600 ×
  // 450, inside the 640 × 480 surface.
  void SetUp() override {
    ChartTest::SetUp();
    DocumentHeader& h = diagram->header;
    h.ViewWidth[BoxChart] = h.ViewWidth[FlowChart] = 600;
    h.ViewHeight[BoxChart] = h.ViewHeight[FlowChart] = 450;
    const int box = Node(1, {-1, -1}, "部署");
    Object(box).IsEndNode = 0;
    titled_ = Node(2, {120, 100}, "担当者あ", {1});
    Node(3, {300, 110}, "担当者い", {1});
    const int memo = Node(4, {200, 260}, "顧問");
    SetFieldText(Object(memo).MemoText, Utf8ToCp932("記事\n二行目").text, kMemoBytes);
    for (int32_t& shown : Object(memo).ShowMemo) shown = 1;
    const int types[] = {1, 9, 14, 17, 21};
    const Point ends[] = {{2, 3}, {2, 4}, {3, 4}, {4, 2}, {3, 2}};  // serials
    for (int k = 0; k < 5; ++k) {
      const int arc = AddArc(*diagram, ends[k].X, ends[k].Y);
      Object(arc).Arc[BoxChart].ArcType = types[k];
      Object(arc).Arc[BoxChart].ArcFutosa = 1 + k % 2;
      // Runs after ArcType and ArcFutosa are stored for BoxChart, so the shape parameters it
      // resets are set up with both already in place.
      ResetShapeParams(*diagram, arc, true, BoxChart);
      if (k % 2 == 0) SetFieldText(Object(arc).Title, Utf8ToCp932("関係" + std::to_string(k)).text, kTitleBytes);
    }
  }

  // Levels are recomputed before each paint, so an edit that changes the layout is laid out before
  // drawing. The same arc painter and other-chart drawings go into every paint, which leaves the
  // surface as the only difference between a kept paint and a fresh one. Rectangles are read from
  // the object states only after PaintCanvas has filled them.
  Painted PaintOn(CairoSurface& surface) {
    ComputeLevels(*diagram);
    RenderContext context(*diagram, surface, view, random, settings, &arcs_);
    PaintCanvas(context, {0, 0, kWidth, kHeight}, others_);
    Painted painted;
    for (int i = 0; i < diagram->count(); ++i) {
      const ObjectState& s = State(i);
      painted.rects.insert(painted.rects.end(), {s.ObjectRect, s.BodyRect, s.MemoRect, s.BoxOuterRect});
    }
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) painted.pixels.push_back(surface.PixelAt({x, y}));
    }
    return painted;
  }

  // Painted three times on the kept surface, so that it draws from what it kept.
  Painted PaintKept() {
    // The first two results are dropped. Only the third is returned, drawn when two paints have
    // already filled what the surface keeps.
    PaintOn(*kept_);
    PaintOn(*kept_);
    return PaintOn(*kept_);
  }
  // Each call paints on a new image surface that lives only until the full expression ends, so no
  // fresh paint ever sees what an earlier one kept.
  Painted PaintFresh() { return PaintOn(*CairoSurface::CreateImage(kWidth, kHeight)); }

  // Enters the chart through the kept surface, which is the one the later paints reuse.
  void EnterShownChart() {
    RenderContext context(*diagram, *kept_, view, random, settings, &arcs_);
    EnterChart(context, 99);
  }

  int titled_ = -1;
  LinkArcPainter arcs_;
  OtherCharts others_ = ChartDrawings(7);
  std::unique_ptr<CairoSurface> kept_ = CairoSurface::CreateImage(kWidth, kHeight);
};

// The edits run in turn on one fixture, so they pile up: each edit's "before" already shows every
// earlier edit. A fresh paint is the reference. The kept surface must match it on the very next
// paint and also after further paints drawn from what it has kept since.
TEST_F(KeptDrawingTest, EachEditShowsOnTheNextPaintAsOnASurfaceThatKeptNothing) {
  struct Edit {
    const char* name;
    std::function<void()> apply;
  };
  const std::vector<Edit> edits = {
      {"title", [&] { SetFieldText(Object(titled_).Title, Utf8ToCp932("題名を長く書き換えた").text, kTitleBytes); }},
      {"font size", [&] { Object(titled_).FontSize = 14; }},
      {"font face and weight",
       [&] {
         SetFieldText(Object(titled_).FontName, Utf8ToCp932("ＭＳ ゴシック").text, kFontFaceBytes);
         Object(titled_).FontBold = 1;
       }},
      {"memo", [&] { SetFieldText(Object(3).MemoText, Utf8ToCp932("記事を足した").text, kMemoBytes); }},
      {"arc width", [&] { Object(6).Arc[BoxChart].ArcFutosa = 4; }},
      {"zoom", [&] { diagram->header.Zoom[BoxChart] = 0.75f; }},
      {"chart switch",
       [&] {
         // The chart is switched first, and EnterShownChart then runs the chart's entry on the
         // kept surface before the next paint.
         diagram->header.CurrentChart = FlowChart;
         EnterShownChart();
       }},
  };
  for (const Edit& edit : edits) {
    SCOPED_TRACE(edit.name);
    const Painted before = PaintKept();
    edit.apply();
    const Painted fresh = PaintFresh();
    // Without this check, an edit that changed nothing would pass the two equalities below and
    // prove nothing.
    EXPECT_FALSE(fresh == before) << "the edit changes the picture";
    // Checked on its own because PaintKept returns only its third paint, which would hide a stale
    // first paint after the edit.
    EXPECT_TRUE(PaintOn(*kept_) == fresh) << "the first paint after the edit";
    EXPECT_TRUE(PaintKept() == fresh) << "the paints drawn from what was kept since";
  }
}

// One snapshot is taken, and three edits (title, italic, zoom) follow it. After Undo, the first
// kept paint, the later kept paints and a fresh paint must all equal the picture from before the
// edits.
TEST_F(KeptDrawingTest, AnUndoneEditShowsAsBefore) {
  ScratchFolder scratch;
  const OpaquePictureCodec codec;
  UndoHistory history(scratch / "work", codec);
  const Painted original = PaintKept();

  // Taken before any of the three edits, so a single Undo takes all of them back at once.
  history.TakeSnapshot(*diagram);
  SetFieldText(Object(titled_).Title, Utf8ToCp932("書き換えた").text, kTitleBytes);
  Object(titled_).FontItalic = 1;
  diagram->header.Zoom[BoxChart] = 1.5f;
  const Painted edited = PaintKept();
  // An ASSERT here, so the checks after the undo are never run on edits that left the picture
  // unchanged.
  ASSERT_FALSE(edited == original);

  ASSERT_TRUE(history.Undo(*diagram));
  EXPECT_TRUE(PaintOn(*kept_) == original);
  EXPECT_TRUE(PaintKept() == original);
  EXPECT_TRUE(PaintFresh() == original);
}

}  // namespace
}  // namespace ravelo::testing
