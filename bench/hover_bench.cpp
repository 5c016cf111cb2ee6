// One frame of the hover animation on a full chart (2000 objects, 1000 of them link arcs), as the
// view's timer gives it: the animation moves on and the window composes the frame's area again, a
// copy of the kept picture of the chart with the dots and the zoom console over it. The chart itself
// is not drawn again, so a frame should take well under 4 ms.
#include <benchmark/benchmark.h>

#include <cairo.h>

#include "bench/big_chart.h"
#include "charts/scene.h"
#include "platform/cairo/cairo_surface.h"
#include "view/hit_test.h"
#include "view/view_controller.h"

namespace ravelo {
namespace {

// A host with a window of 1280 × 1024 whose frames only note the area asked for.
class BenchHost final : public ViewHost {
 public:
  explicit BenchHost(Messages& messages) : messages_(messages) {}
  void SetCursor(ViewCursor) override {}
  void CaptureMouse() override {}
  void ReleaseMouse() override {}
  void SetTooltip(std::string_view) override {}
  void SetGuideText(std::string_view) override {}
  Point ScrollPosition() const override { return {0, 0}; }
  void ScrollTo(Point) override {}
  void SetScrollArea(Size) override {}
  Size ClientSize() const override { return {1280, 1024}; }
  void Redraw() override {}
  void RedrawFeedback() override {}
  void SetFocus() override {}
  Messages& messages() override { return messages_; }
  void ShowZoomMenu(Point) override {}
  void SelectionChanged(int) override {}
  void TakeSnapshot() override {}
  void DocumentChanged() override {}
  void RedrawFeedbackIn(const Rect& client) override { asked = client; }
  void StartTimer(ViewTimer, int) override {}
  void StopTimer(ViewTimer) override {}
  uint32_t TimeSeed() const override { return 12345; }
  void OpenTextBox(const TextBoxStyle&) override {}
  void PlaceTextBox(const Rect&) override {}
  std::string TextBoxText() const override { return {}; }
  void CloseTextBox() override {}
  void OpenDocument(const std::string&) override {}
  void LoadPicture(int, const std::string&, std::string_view) override {}
  int ShowContextMenu(const ContextMenu&, Point) override { return 0; }
  void FrameCommand(int) override {}
  std::optional<std::string> EditText(std::string_view, int) override { return std::nullopt; }
  std::optional<std::string> ChoosePictureFile() override { return std::nullopt; }
  int ChooseBuiltInPicture() override { return 0; }
  void FlashBusy(int) override {}
  void Measure(const std::function<void(Surface&)>&) override {}

  Rect asked{};

 private:
  Messages& messages_;
};

void BM_HoverAnimationFrame(benchmark::State& state) {
  const std::unique_ptr<Chart> chart = BigChartWithArcs();
  Diagram& d = *chart->diagram;
  cli::ConsoleMessages messages;
  cli::FallbackSettings settings;
  BenchHost host(messages);
  RandomSource random;
  SystemSettings system;
  system.PlayAnime = 10;
  const ObjectServices objects{settings, messages, random, {}, {}, {}};
  ViewController controller(d, host, random, system, objects);
  d.header.ConsoleShown = 1;

  // The kept picture of the chart, and the window's composed picture.
  const auto scene = CairoSurface::CreateImage(1280, 1024);
  const auto composed = CairoSurface::CreateImage(1280, 1024);
  controller.Paint(*scene, {0, 0, 1280, 1024});
  // The pointer rests on the first unselected node in the window.
  Point on{};
  for (int i = 0; i < d.count(); ++i) {
    const Rect& r = d.state(i).ObjectRect;
    if (IsNode(d.object(i)) && d.state(i).Selected == 0 && r.right < 1200 && r.bottom < 1000 && r.left > 80) {
      on = {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
      break;
    }
  }
  controller.OnMouseMove(on, 0);
  if (!controller.hoverAnimation().Running()) {
    state.SkipWithError("no animation started");
    return;
  }
  cairo_t* cr = cairo_create(composed->Target());
  for (auto _ : state) {
    controller.OnTimer(ViewTimer::HoverAnimation);
    const Rect& a = host.asked;
    cairo_save(cr);
    cairo_rectangle(cr, a.left, a.top, a.right - a.left, a.bottom - a.top);
    cairo_clip(cr);
    cairo_set_source_surface(cr, scene->Target(), 0, 0);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_restore(cr);
    controller.PaintFeedback(*composed);
    cairo_surface_flush(composed->Target());
  }
  cairo_destroy(cr);
  state.counters["objects"] = d.count();
  state.counters["area_px"] = (host.asked.right - host.asked.left) * (host.asked.bottom - host.asked.top);
}

BENCHMARK(BM_HoverAnimationFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ravelo
