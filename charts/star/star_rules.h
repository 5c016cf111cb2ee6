// The Star chart's own rule for the view: a node that has a parent or a child, as the main
// selection, has a rotation ring that turns its relatives about it and a radius handle.
#pragma once

#include "charts/chart_rules.h"

namespace ravelo {

class StarChartRules final : public ChartRules {
 public:
  bool NodesHaveRing() const override { return true; }
};

}  // namespace ravelo
