/*
 * Fits the Action chart's view area to the window and answers whether a chart accepts a drop.
 */
#include "charts/action/action_view.h"

#include "charts/action/action_layout.h"
#include "charts/scene.h"

namespace ravelo {

void ActFitScreen(RenderContext& context, Size client) {
  DocumentHeader& header = context.diagram.header;
  // The old size is read before the header is overwritten, so ActRescale can map positions from it
  // to the new size.
  const int oldWidth = header.ViewWidth[ActionChart], oldHeight = header.ViewHeight[ActionChart];
  header.ViewWidth[ActionChart] = context.Unzoomed(client.width);
  header.ViewHeight[ActionChart] = context.Unzoomed(client.height);
  ActRescale(context.diagram, oldWidth, oldHeight);

  KeepHeadlineInView(context);
}

DropAnswer AnswerDrop(int chart, bool guideTexts) {
  // Every other chart accepts the drop; the Action chart refuses, with guide text only when
  // guideTexts is set.
  if (chart != ActionChart) return {true, {}};
  return {false, guideTexts ? "アクションチャートにはドラッグ＆ドロップできません" : ""};
}

}  // namespace ravelo
