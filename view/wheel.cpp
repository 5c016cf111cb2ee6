/*
 * Turns a wheel turn into a zoom change and a scroll offset, chosen by whether the pointer is on
 * the console ring and by the Ctrl, Shift and right-button flags.
 */
#include "view/wheel.h"

#include "view/selection.h"

namespace ravelo {
namespace {

constexpr float kStep = 0.1f;
constexpr float kFineStep = 0.01f;
constexpr int kScrollStep = 10;

}  // namespace

WheelAction WheelActionFor(bool onConsoleRing, int notches, unsigned flags, bool canScrollVertically) {
  const bool ctrl = (flags & kCtrlKey) != 0, shift = (flags & kShiftKey) != 0, right = (flags & kRightButton) != 0;
  const float n = static_cast<float>(notches);
  WheelAction action;
  if (onConsoleRing) {
    // Towards the user zooms in; Ctrl+Shift and the right button turn the sense round.
    float step = -kStep;
    if (ctrl) step = shift ? kFineStep : -kFineStep;
    if (right) step = kStep;
    // One notch away with no flags gives -0.1, a zoom out.
    action.zoomChange = step * n;
    action.consoleZoom = true;
    return action;
  }
  if (ctrl) action.zoomChange = kStep * n;
  if (!canScrollVertically) return action;
  int pixels = kScrollStep;
  if (ctrl) pixels = shift ? -1 : 1;
  if (right) pixels = -kScrollStep;
  // One notch away with no flags gives -10 vertically; Shift or the right button make it
  // horizontal.
  const int by = -pixels * notches;
  if (shift || right) {
    action.scroll.X = by;
  } else {
    action.scroll.Y = by;
  }
  return action;
}

}  // namespace ravelo
