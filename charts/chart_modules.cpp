/*
 * Routes chart kinds to their modules. There is one shared rules object per chart, the drawings
 * are bundled for the scene, and the entry and reset steps are dispatched on context.chart. The
 * Action layout gets a clock frozen at the seed, so its random places depend only on that seed.
 */
#include "charts/chart_modules.h"

#include "charts/action/action_drawing.h"
#include "charts/action/action_layout.h"
#include "charts/action/action_rules.h"
#include "charts/box/box_rules.h"
#include "charts/flow/flow_chart.h"
#include "charts/star/star_drawing.h"
#include "charts/star/star_commands.h"
#include "charts/star/star_layout.h"
#include "charts/star/star_rules.h"

namespace ravelo {
namespace {

// The Action layout takes its seeds from a clock; on entry that clock stands still at the seed.
class SeedClock final : public Clock {
 public:
  explicit SeedClock(uint32_t seed) : seed_(seed) {}
  // Every reading returns the seed, however often the layout asks.
  int64_t Now() const override { return seed_; }

 private:
  int64_t seed_;
};

}  // namespace

const ChartRules& RulesOf(int chart) {
  // The function-local statics are built on the first call and shared after it; the Flow chart
  // uses the plain ChartRules.
  static const BoxChartRules box;
  static const StarChartRules star;
  static const ActionChartRules action;
  static const ChartRules flow;
  switch (chart) {
    case StarChart:
      return star;
    case ActionChart:
      return action;
    case FlowChart:
      return flow;
    // The Box chart and any out-of-range value both get the Box rules.
    default:
      return box;
  }
}

OtherCharts ChartDrawings(uint32_t seed) {
  // Only the Star drawing is built from the seed; the Action and Flow drawings are plain
  // functions.
  return OtherCharts{.star = StarChartDrawing(seed), .action = DrawActionChart, .flow = FlowDraw};
}

ChartEntryOutcome ResetChartPositions(RenderContext& context, Messages& messages,
                                      const std::function<void()>& takeSnapshot, uint32_t seed) {
  switch (context.chart) {
    case StarChart:
      // The Star reset can report a layout but never a resized view.
      return {ResetStarChart(context, messages, takeSnapshot, seed), false};
    case FlowChart: {
      const FlowLayoutOutcome outcome = FlowResetCommand(context, messages, takeSnapshot, seed);
      return {outcome.laidOut, outcome.viewResized};
    }
    // The Box and Action charts have no reset, and both flags stay false.
    default:
      return {};
  }
}

ChartEntryOutcome EnterChart(RenderContext& context, uint32_t seed) {
  switch (context.chart) {
    case StarChart:
      return {StarAutoLayout(context, seed), false};
    case ActionChart: {
      // The clock and the layout live only for this call.
      const SeedClock clock(seed);
      ActionLayout layout(clock);
      return {layout.AutoLayout(context), false};
    }
    case FlowChart: {
      const FlowLayoutOutcome outcome = FlowAutoLayout(context, seed);
      return {outcome.laidOut, outcome.viewResized};
    }
    default:
      return {};
  }
}

}  // namespace ravelo
