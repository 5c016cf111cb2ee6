#include "charts/chart_rules.h"

#include "charts/box/box_rules.h"

namespace ravelo {

namespace {

// The Action chart draws its nodes where they currently are on their way between two layouts; a
// move changes that place.
class ActionChartRules final : public ChartRules {
 public:
  Point& PositionOf(DiagramObject& node, int) const override { return node.ActCurrent; }
};

}  // namespace

const ChartRules& RulesOf(int chart) {
  static const BoxChartRules box;
  static const ActionChartRules action;
  static const ChartRules plain;
  switch (chart) {
    case ActionChart:
      return action;
    case StarChart:
    case FlowChart:
      return plain;
    default:
      return box;
  }
}

}  // namespace ravelo
