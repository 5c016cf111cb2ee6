/*
 * Drops a person icon on the shown chart. DropPersonIcon first turns away charts that take no
 * drops. It then sets the view's pending icon kind around Insert, so the picture size callback can
 * read the cut. Insert hit-tests the canvas point: a hit on an object's picture replaces that
 * picture, and anything else creates a new node that carries the icon. In each changing path, the
 * undo snapshot comes before the change and the selection comes after it.
 */
#include "app/person_icon_insertion.h"

#include <optional>

#include "charts/action/action_view.h"
#include "charts/chart_modules.h"
#include "output/person_icon.h"
#include "view/chart_area.h"
#include "view/hit_test.h"
#include "view/node_edits.h"
#include "view/selection.h"

namespace ravelo {

namespace {

// The object alone is selected, and is the main selection.
void SelectOnly(Diagram& diagram, ViewState& view, int index) {
  // The whole selection is cleared first, so the object ends up as the only one selected.
  ClearSelection(diagram, view);
  diagram.state(index).Selected = 1;
  diagram.header.CurrentObject = index;
}

PersonIconDrop Insert(Diagram& diagram, ViewState& view, int kind, Point canvas,
                      const PersonIconDropServices& services) {
  // The hit test uses the rules of the chart now shown, so what counts as an object or a picture
  // depends on that chart.
  const int chart = ShownChart(diagram.header);
  const HitResult hit = HitTestObjects(diagram, RulesOf(chart), canvas);
  // The icon is made before anything else. If it cannot be made, the drop returns Nothing without
  // taking a snapshot or changing the selection.
  const std::optional<PersonIcon> icon = MakePersonIcon(kind, services.held, services.messages);
  if (!icon) return PersonIconDrop::Nothing;
  // The size callback reads view.pendingIconKind, which DropPersonIcon set to this cut, so the
  // picture is sized for the cut. It captures by reference and is only used inside this call.
  PictureServices pictures{services.messages, services.objects.settings, nullptr, services.displayBits,
                           [&view, &services](PictureSize picture) {
                             return PersonIconDisplaySize(view.pendingIconKind, services.held, picture);
                           }};

  // Only a hit on the object's picture replaces it; a hit elsewhere on an object falls through and
  // makes a new node at the point.
  if (hit.Index >= 0 && hit.OnImage) {
    SelectOnly(diagram, view, hit.Index);
    if (services.messages.Show("現在セットされているイメージを変更しますか", MessageIcon::Question,
                               MessageButtons::YesNo) != MessageAnswer::Yes)
      return PersonIconDrop::Selected;
    // The snapshot is taken only after a yes, so a declined question leaves the undo history
    // unchanged.
    services.takeSnapshot();
    SetObjectPictureFromBytes(diagram, hit.Index, icon->png, "png", pictures);
    return PersonIconDrop::Inserted;
  }

  // The snapshot is taken only while there is room for another object.
  if (diagram.count() < kMaxObjects) services.takeSnapshot();
  if (!CreateNodeAt(diagram, canvas, FreeTitle(diagram, kNewPictureNodeTitle), services.objects, true))
    return PersonIconDrop::Nothing;
  // The new node is taken to be the last object, so its index is count - 1.
  const int index = diagram.count() - 1;
  SetObjectPictureFromBytes(diagram, index, icon->png, "png", pictures);
  // The layout runs after the picture is set, so the new node is measured with its picture and
  // scrolled into view.
  services.layOut([index](RenderContext& context) { KeepNewNodeInView(context, index); });
  SelectOnly(diagram, view, index);
  return PersonIconDrop::Inserted;
}

}  // namespace

PersonIconDrop DropPersonIcon(Diagram& diagram, ViewState& view, int kind, Point canvas,
                              const PersonIconDropServices& services) {
  // The drop is refused before pendingIconKind is touched, so a refusal leaves the view state as
  // it was.
  if (!AnswerDrop(ShownChart(diagram.header), false).accepted) return PersonIconDrop::Refused;
  view.pendingIconKind = kind;
  const PersonIconDrop result = Insert(diagram, view, kind, canvas, services);
  // The kind is reset after every result, including Nothing and Selected.
  view.pendingIconKind = kNoPersonIcon;
  return result;
}

}  // namespace ravelo
