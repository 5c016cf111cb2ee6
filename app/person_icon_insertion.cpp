#include "app/person_icon_insertion.h"

#include <optional>
#include <string>

#include "charts/chart_rules.h"
#include "drawing/node_layout.h"
#include "model/cp932.h"
#include "model/levels.h"
#include "output/person_icon.h"
#include "view/chart_area.h"
#include "view/hit_test.h"
#include "view/move_edits.h"

namespace ravelo {

namespace {

constexpr int kLastTitleNumber = 2000;

void SelectOnly(Diagram& diagram, int index) {
  for (int i = 0; i < diagram.count(); ++i) diagram.state(i).Selected = i == index ? 1 : 0;
  diagram.header.CurrentObject = index;
}

// Pushes a new node whose body would stand outside the view area back inside it, in the Box, Star
// and Flow charts, where it was placed at the same point.
void KeepNewNodeInView(Diagram& diagram, int index, int chart, const PersonIconDropServices& services) {
  services.layOut([index](RenderContext& context) { LayoutEndNode(context, index); });
  const Rect body = diagram.state(index).BodyRect;
  const Rect kept = KeptInView(diagram.header, body);
  const float zoom = diagram.header.Zoom[chart];
  const Point step{DocumentStep(kept.left - body.left, zoom), DocumentStep(kept.top - body.top, zoom)};
  for (int placed : {BoxChart, StarChart, FlowChart}) {
    diagram.object(index).Pos[placed].X += step.X;
    diagram.object(index).Pos[placed].Y += step.Y;
  }
}

PersonIconDrop Insert(Diagram& diagram, const ViewState& view, int kind, Point canvas,
                      const PersonIconDropServices& services) {
  const int chart = ShownChart(diagram.header);
  const HitResult hit = HitTestObjects(diagram, RulesOf(chart), canvas);
  const std::optional<PersonIcon> icon = MakePersonIcon(kind, services.held, services.messages);
  if (!icon) return PersonIconDrop::Nothing;
  PictureServices pictures{services.messages, services.objects.settings, nullptr, services.displayBits,
                           [&view, &services](PictureSize picture) {
                             return PersonIconDisplaySize(view.pendingIconKind, services.held, picture);
                           }};

  if (hit.Index >= 0 && hit.OnImage) {
    SelectOnly(diagram, hit.Index);
    if (services.messages.Show("現在セットされているイメージを変更しますか", MessageIcon::Question,
                               MessageButtons::YesNo) != MessageAnswer::Yes)
      return PersonIconDrop::Selected;
    services.takeSnapshot();
    SetObjectPictureFromBytes(diagram, hit.Index, icon->png, "png", pictures);
    return PersonIconDrop::Inserted;
  }

  const std::string title = NewPicturedNodeTitle(diagram);
  NewObject request;
  request.title = title;
  const float zoom = diagram.header.Zoom[chart];
  const Point at{static_cast<int>(static_cast<float>(canvas.X) / zoom),
                 static_cast<int>(static_cast<float>(canvas.Y) / zoom)};
  for (int placed : {BoxChart, StarChart, FlowChart}) request.positions[placed] = at;
  request.positions[ActionChart] = {-1, -1};  // placed by the Action chart's layout
  // The icon is the node's picture: no built-in picture of the defaults is loaded first, which
  // would record an undo step of its own.
  request.builtInPicture = -1;
  if (diagram.count() < kMaxObjects) services.takeSnapshot();
  if (!CreateObject(diagram, request, services.objects)) return PersonIconDrop::Nothing;
  const int index = diagram.count() - 1;
  SetObjectPictureFromBytes(diagram, index, icon->png, "png", pictures);
  KeepNewNodeInView(diagram, index, chart, services);
  ComputeLevels(diagram);
  SelectOnly(diagram, index);
  return PersonIconDrop::Inserted;
}

}  // namespace

std::string NewPicturedNodeTitle(const Diagram& diagram) {
  const std::string prefix = Utf8ToCp932("新規 ノード").text;
  for (int number = 1; number < kLastTitleNumber; ++number) {
    const std::string title = prefix + std::to_string(number);
    bool used = false;
    for (int i = 0; i < diagram.count() && !used; ++i) used = FieldText(diagram.object(i).Title) == title;
    if (!used) return title;
  }
  return prefix + std::to_string(kLastTitleNumber);
}

PersonIconDrop DropPersonIcon(Diagram& diagram, ViewState& view, int kind, Point canvas,
                              const PersonIconDropServices& services) {
  if (ShownChart(diagram.header) == ActionChart) return PersonIconDrop::Refused;
  view.pendingIconKind = kind;
  const PersonIconDrop result = Insert(diagram, view, kind, canvas, services);
  view.pendingIconKind = kNoPersonIcon;
  return result;
}

}  // namespace ravelo
