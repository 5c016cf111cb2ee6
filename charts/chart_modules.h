// The chart modules as the editor and the command-line tool reach them: the rules each chart gives
// the view, the drawing each of the Star, Action and Flow charts hands to the scene, and the entry
// step each runs when its chart is shown.
#pragma once

#include <cstdint>
#include <functional>

#include "charts/chart_rules.h"
#include "charts/scene.h"
#include "platform/messages.h"

namespace ravelo {

// The rules of a chart (ChartKind); a damaged value gets the Box chart's.
const ChartRules& RulesOf(int chart);

// The drawings of the three charts. seed starts the random places of the Star chart's first layout
// when it is drawn before it was entered (the editor takes it from the clock).
OtherCharts ChartDrawings(uint32_t seed);

struct ChartEntryOutcome {
  bool laidOut = false;      // positions were computed (on entry: because the chart had none yet)
  bool viewResized = false;  // the view grew to fit: scroll area, scroll to the origin, modified
};

// The reset of the chart shown to its first layout (ribbon 445 and 446, context menu 400): in the
// Star and Flow charts, once the question is answered Yes, the snapshot and the layout; nothing in
// the other charts.
ChartEntryOutcome ResetChartPositions(RenderContext& context, Messages& messages,
                                      const std::function<void()>& takeSnapshot, uint32_t seed);

// The entry step of the chart shown (the Box chart has none): the first layout while the chart's
// positions are still unset, without animation. seed starts the random places of a layout (the
// editor takes it from the clock).
ChartEntryOutcome EnterChart(RenderContext& context, uint32_t seed);

}  // namespace ravelo
