/*
 * Turns the mouse, key, wheel, timer and command events of the chart view into selections, drags
 * and edits of the diagram, and paints the drag feedback over the chart. A press tries, in order,
 * the zoom console, the handles of the main selection, an object, and then the view edges, the
 * headline or a rubber band. A drag stores a DragMode in mode_ together with the press point, and
 * each move updates lastCanvas_ and lastClient_ and redraws the feedback. The release clears mode_
 * and hands the stored mode to ReleaseDrag, which makes the edit. Most edits take a host snapshot
 * before they change the diagram and end with AfterEdit, while selection changes end with
 * AfterSelectionChange. An open in-place text edit takes every press until it is committed or
 * cancelled.
 */
#include "view/view_controller.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>

#include "arcs/arc_handles.h"
#include "arcs/arc_path.h"
#include "arcs/arc_types.h"
#include "charts/chart_modules.h"
#include "charts/scene.h"
#include "geometry/geometry.h"
#include "model/cp932.h"
#include "model/string_table.h"
#include "view/chart_area.h"
#include "charts/action/action_view.h"
#include "view/hit_test.h"
#include "view/hover.h"
#include "view/in_place_edit.h"
#include "view/move_edits.h"
#include "view/resize_edits.h"
#include "view/wheel.h"
#include "view/zoom.h"
#include "view/zoom_console.h"

namespace ravelo {
namespace {

constexpr float kConsoleStep = 0.01f;
// A console drag moves the console only when the pointer went at least this many pixels along one
// axis. ReleaseDrag tests Within(d, 3), so a move of 3 pixels leaves the console where it was and
// a move of 4 moves it.
constexpr int kConsoleMoveThreshold = 4;
// The rubber band outline is painted only once the band is at least this many pixels wide or tall.
// The selection on release does not depend on this size.
constexpr int kBandFeedback = 10;
constexpr Colour kBandColour = Rgb(70, 70, 70);
constexpr Colour kOutlineColour = Rgb(0, 0, 128);
constexpr Colour kSizeLabelColour = Rgb(224, 85, 78);
// The arrow-key step in pixels. With Ctrl held, OnKey uses a step of 1 instead.
constexpr int kArrowStep = 10;
// The limits of the rotation ring radius. Both the dotted feedback circle and the RoundR stored on
// release are clamped to the range 40 to 140.
constexpr int kSmallestRadius = 40;
constexpr int kLargestRadius = 140;
constexpr int kTitleReach = 200;  // how far a title or memo may stand from its anchor

// Shown through Guide when a move of nodes, boxes, an arc title or a memo starts. A headline move
// does not show it.
const char* const kMoveGuide = "Ctrlキーを押しながら方向キーで、微移動ができます";

// Maps handle kinds 0 to 7 to resize cursors: 0 and 2 are diagonal NW-SE, 1 and 3 diagonal NE-SW,
// 4 and 6 vertical, and 5 and 7 horizontal. Any other value gives the arrow. Box handles, edit-box
// handles and arc handles all use this mapping.
ViewCursor HandleCursor(int kind) {
  switch (kind) {
    case 0:
    case 2:
      return ViewCursor::SizeNWSE;
    case 1:
    case 3:
      return ViewCursor::SizeNESW;
    case 4:
    case 6:
      return ViewCursor::SizeNS;
    case 5:
    case 7:
      return ViewCursor::SizeWE;
    default:
      return ViewCursor::Arrow;
  }
}

// The guide text while a shape handle of an arc of this type is dragged; chosen is the selected
// arc end (handle + 1).
std::string_view ArcShapeGuide(int type, int chosen) {
  // Curve and rail types share one free-shape guide, whatever the arc type value, so this test
  // comes before the switch.
  if (IsCurveType(type) || IsRailType(type)) return "方向キーで自由に形状変更ができます";
  switch (type) {
    case kArcLightning:
      return "↑ ↓　始点・終点間の位置　← →　イナズマ線の長さ　を変更することができます";
    case kArcBreak:
      return "↑ ↓　始点・終点間の位置　← →　中略線の隙間　を変更することができます";
    case kArcHop:
      return "↑ ↓　始点・終点間の位置　← →　マタギ線の隙間　を変更することができます";
    case kArcZigzag:
    case kArcWave:
      return "↑ ↓　山（波）の高さ　← →　山（波）の幅　を変更することができます";
    // For the grouped zigzag and wave types the text depends on the handle: chosen 1 (handle 0)
    // speaks of height and width, and any other handle speaks of the flat length.
    case kArcZigzagGroups:
    case kArcWaveGroups:
      return chosen == 1 ? "↑ ↓　山（波）の高さ　← →　山（波）の幅　を変更することができます"
                         : "← →　山（波）のない平らな状態の長さを変更することができます";
    // Other types get an empty guide. When guides are on, Guide then sets an empty status text.
    default:
      return {};
  }
}

// Near the right or bottom edge of the view area: its size, limits and what dragging it does.
std::string EdgeTooltip(const DocumentHeader& header, Point canvas, int autoMent) {
  // The right edge is tested before the bottom edge. When the point is near neither edge, the
  // tooltip is empty. The size comes from the header entry of the chart being shown.
  const int chart = ShownChart(header);
  const bool right = HitViewRightEdge(header, canvas);
  if (!right && !HitViewBottomEdge(header, canvas)) return {};
  const std::string size =
      right ? "Width=" + std::to_string(header.ViewWidth[chart]) : "Height=" + std::to_string(header.ViewHeight[chart]);
  // The tooltip has three parts: the size line, the fixed limits line, and the resize mode chosen
  // by AutoMent (1 means objects are adjusted, anything else means only the margin changes).
  return size + "\nmin:500  max:5000\n" + (autoMent == 1 ? "オブジェクト位置自動調整" : "余白のみ変更");
}

// The guide while a view edge is dragged tells how to reach the other mode. AutoMent 1 gets the
// text about turning the button off, and any other value gets the text about turning it on.
std::string_view ViewEdgeGuide(int autoMent) {
  return autoMent == 1 ? "ノード位置を自動調整せずに右余白の増減のみしたいときは、「自動調整」ボタンをオフにします"
                       : "ビューのサイズに合せてノード位置を自動調整したいときは、「自動調整」ボタンをオンにします";
}

// The angle in radians from centre to p, in the range -π to π as atan2 returns it. The arithmetic
// is done in double so large coordinates do not overflow the int subtraction.
double AngleAround(Point centre, Point p) {
  return std::atan2(static_cast<double>(p.Y) - centre.Y, static_cast<double>(p.X) - centre.X);
}

// Integer division truncates, so the rect {0,0,5,5} has the centre (2,2).
Point CentreOf(const Rect& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }
Point Minus(Point a, Point b) { return {a.X - b.X, a.Y - b.Y}; }
// True when neither axis moved more than the given number of pixels. Within({3,-2}, 3) is true and
// Within({4,0}, 3) is false. Release thresholds are built on this.
bool Within(Point d, int pixels) { return std::abs(d.X) <= pixels && std::abs(d.Y) <= pixels; }

// The object's cp932 title converted to UTF-8 and wrapped in 『』. This is used inside the drop and
// reconnect guide texts.
std::string Quoted(const DiagramObject& object) { return "『" + Cp932ToUtf8(FieldText(object.Title)) + "』"; }

}  // namespace

// Every collaborator is held by reference, so each one must outlive the controller.
ViewController::ViewController(Diagram& diagram, ViewHost& host, RandomSource& random, const SystemSettings& settings,
                               const ObjectServices& objects)
    : diagram_(diagram), host_(host), random_(random), settings_(settings), objects_(objects) {}

// Rules, Chart and Zoom all read the chart the header currently shows. Switching the chart in the
// header changes what all three return with no call here.
const ChartRules& ViewController::Rules() const { return RulesOf(Chart()); }
int ViewController::Chart() const { return ShownChart(diagram_.header); }
float ViewController::Zoom() const { return diagram_.header.Zoom[Chart()]; }

// Only the header's CurrentObject can be "main", and only while it indexes an existing object. A
// value of -1, or an index left over after objects were removed, gives false.
bool ViewController::IsMain(int index) const {
  return index >= 0 && index < diagram_.count() && index == diagram_.header.CurrentObject;
}

// Canvas coordinates are the client point plus the scroll position. Hit tests and painting use
// canvas points, while the zoom console works in client points.
Point ViewController::Canvas(Point client) const {
  const Point scroll = host_.ScrollPosition();
  return {client.X + scroll.X, client.Y + scroll.Y};
}

Point ViewController::ConsoleCentre() const { return {diagram_.header.ConsoleX, diagram_.header.ConsoleY}; }

// The console counts as visible while it shows for the moment (consoleShowing_) or when the header
// keeps it shown for good.
bool ViewController::ConsoleVisible() const { return consoleShowing_ || diagram_.header.ConsoleShown != 0; }

// Guide texts reach the status bar only when DspGuide is 1. Otherwise the status text is left
// untouched.
void ViewController::Guide(std::string_view textUtf8) {
  if (settings_.DspGuide == 1) host_.SetGuideText(textUtf8);
}

void ViewController::AfterSelectionChange(int paneType) {
  host_.Redraw();
  host_.SelectionChanged(paneType);
}

void ViewController::AfterEdit() {
  host_.Redraw();
  host_.DocumentChanged();
}

// Capturing the mouse lets the release arrive even outside the view. OnLeftUp, CancelDrag and
// LeaveChart release the capture.
void ViewController::StartDrag(DragMode mode, ViewCursor cursor) {
  mode_ = mode;
  host_.SetCursor(cursor);
  host_.CaptureMouse();
}

// --- painting ---

void ViewController::LayOut(Surface& surface, const std::function<void(RenderContext&)>& layout) {
  // Builds the same kind of RenderContext as Paint, with the same grid setting and arcs_, and
  // hands it to the caller's layout callback without painting the canvas.
  const SceneSettings scene{.gridInFront = settings_.GridFoward != 0};
  RenderContext context(diagram_, surface, view_, random_, scene, &arcs_);
  layout(context);
}

void ViewController::Paint(Surface& surface, const Rect& visible) {
  const SceneSettings scene{.gridInFront = settings_.GridFoward != 0};
  RenderContext context(diagram_, surface, view_, random_, scene, &arcs_);
  // others_ is passed through to PaintCanvas unchanged.
  PaintCanvas(context, visible, others_);
}

// Where the dragged selection would land. The grab offset is taken off the pointer to find the new
// centre, and the moved centre is taken off that. For example, with the centre at (100,100) and
// the press at (110,105), the offset is (10,5). With the pointer then at (150,120), the new centre
// is (140,115) and the shift is (40,15).
Point ViewController::GhostShift() const {
  const Point to = Minus(lastCanvas_, dragOffset_);
  const Point shift = Minus(to, movedCentre_);
  // An arc title or memo drag uses the raw shift. Only node, box and headline moves are
  // constrained.
  if (mode_ != DragMode::MoveNodes && mode_ != DragMode::MoveBox && mode_ != DragMode::MoveHeadline) return shift;
  const int main = diagram_.header.CurrentObject;
  // A node drag on a chart whose rules constrain drags lets those rules rewrite the shift of the
  // main node.
  if (mode_ == DragMode::MoveNodes && Rules().ConstrainsDrag() && IsMain(main))
    return Rules().DragOf(diagram_, main, shift);
  // Otherwise the shift is cut so that the moved rect stays inside the view area. The result is
  // measured from the corner of the rect KeptInView returns.
  const Rect kept = KeptInView(diagram_.header, OffsetRect(movedRect_, shift.X, shift.Y));
  return {kept.left - movedRect_.left, kept.top - movedRect_.top};
}

// Draws three nested outlines at the ghost's place, with colours taken from the pixel under the
// pointer so they stand out from it. kNoColour counts as white.
void ViewController::PaintGhost(Surface& surface) {
  const Point shift = GhostShift();
  const Rect ghost = OffsetRect(movedRect_, shift.X, shift.Y);
  const Colour under = surface.PixelAt(lastCanvas_);
  const int r = under == kNoColour ? 255 : RedOf(under);
  const int g = under == kNoColour ? 255 : GreenOf(under);
  const int b = under == kNoColour ? 255 : BlueOf(under);
  int marumi = 0;
  if (mode_ == DragMode::MoveHeadline) {
    marumi = diagram_.header.Headline[Chart()].Marumi;
  } else if (IsMain(diagram_.header.CurrentObject)) {
    marumi = diagram_.object(diagram_.header.CurrentObject).Marumi;
  }
  // The corner size is the object's Marumi times 10 at the current zoom. Marumi 2 at zoom 1.5
  // gives 30; a result of 0 draws square corners.
  const int corner = TruncToInt(marumi * 10.0 * Zoom());
  for (int k = 0; k < 3; ++k) {
    // Each channel is (base minus the pixel's channel minus a step per ring), masked to 8 bits.
    // Over white, ring 0 gets red 156-255 = -99, and -99 & 0xFF = 157. The pens go from 3 pixels
    // wide down to 1.
    const Colour colour = Rgb((156 - r - 14 * k) & 0xFF, (152 - g - 12 * k) & 0xFF, (144 - b - 8 * k) & 0xFF);
    const Pen pen{colour, 3 - k, DashStyle::Solid};
    if (corner > 0) {
      surface.DrawRoundRect(ghost, corner, corner, pen, Brush::Hollow());
    } else {
      // Square corners are drawn as a closed polyline of the five outline points.
      const RectanglePointList outline = RectanglePoints(ghost, kClosedOutline);
      surface.DrawPolyline(std::span<const Point>(outline.points.data(), 5), pen);
    }
  }
}

// Paints a dotted outline of what releasing the current sizing drag would produce, using the same
// helpers the release uses where they are shared.
void ViewController::PaintSizing(Surface& surface) {
  const Pen outline{kOutlineColour, 1, DashStyle::Dot};
  switch (mode_) {
    case DragMode::BoxResize:
    case DragMode::BoxMargins:
      surface.DrawRectangle(DraggedRect(diagram_.header, movedRect_, grabbed_, lastCanvas_), outline, Brush::Hollow());
      break;
    case DragMode::ImageResize: {
      const int width = DraggedPictureWidth(movedRect_, lastCanvas_.X, Zoom());
      // The picture keeps its aspect ratio. A 200×100 rect dragged to width 300 gives height 150.
      // A rect with no width gives height 0 instead of dividing. The outline is centred on the
      // picture's old centre.
      const int height = movedRect_.right > movedRect_.left
                             ? (movedRect_.bottom - movedRect_.top) * width / (movedRect_.right - movedRect_.left)
                             : 0;
      const Point c = CentreOf(movedRect_);
      surface.DrawRectangle({c.X - width / 2, c.Y - height / 2, c.X - width / 2 + width, c.Y - height / 2 + height},
                            outline, Brush::Hollow());
      break;
    }
    case DragMode::ArcRadius:
    case DragMode::NodeRadius: {
      const Point c = RingCentre(diagram_, diagram_.header.CurrentObject);
      // The feedback radius is the horizontal distance from the ring centre in either direction,
      // clamped to 40–140.
      const int radius = std::clamp(std::abs(lastCanvas_.X - c.X), kSmallestRadius, kLargestRadius);
      surface.DrawEllipse({c.X - radius, c.Y - radius, c.X + radius, c.Y + radius}, outline, Brush::Hollow());
      break;
    }
    case DragMode::NodeRing: {
      const int main = diagram_.header.CurrentObject;
      // IsMain is part of the loop condition, so without a valid main object nothing is drawn.
      // Each direct relative is shown where turning about the ring from the press point to the
      // pointer would put it.
      for (int i = 0; IsMain(main) && i < diagram_.count(); ++i) {
        if (IsDirectRelative(diagram_, main, i))
          surface.DrawRectangle(TurnedAboutRing(diagram_, main, i, pressCanvas_, lastCanvas_), outline,
                                Brush::Hollow());
      }
      break;
    }
    case DragMode::EditBoxResize:
      surface.DrawRectangle(DraggedRect(diagram_.header, movedRect_, grabbed_, lastCanvas_), outline, Brush::Hollow());
      break;
    case DragMode::ViewWidth:
    case DragMode::ViewHeight: {
      const bool width = mode_ == DragMode::ViewWidth;
      const Rect view = ViewRect(diagram_.header);
      // The dragged edge position at the current zoom, as DraggedViewEdge gives it.
      const int edge = DraggedViewEdge(width ? lastCanvas_.X : lastCanvas_.Y, Zoom());
      const Rect bar = width ? Rect{edge - 2, 0, edge + 2, view.bottom} : Rect{0, edge - 2, view.right, edge + 2};
      // The edge is shown as a 4-pixel checkered bar across the whole view area.
      surface.DrawRectangle(bar, kNullPen, Brush::Checker(Rgb(255, 0, 255), Rgb(255, 255, 255)));
      // The label font uses zoom 1.0, so the label keeps the same size at any zoom.
      surface.SetFont(Font{"Meiryo UI", -ZoomedLength(11, 1.0f), false, false, 0});
      surface.SetTextColour(kSizeLabelColour);
      surface.SetTransparentBackground(true);
      // The label gives the edge in document units. An edge at 1200 pixels at zoom 1.5 reads 800.
      const std::string label = std::to_string(TruncToInt(edge / static_cast<double>(Zoom())));
      // The width label is drawn only while the pointer is more than 50 pixels above the view's
      // bottom. The height label is drawn only while the pointer is more than 70 pixels left of
      // the view's right edge.
      if (width && lastCanvas_.Y < view.bottom - 50)
        surface.DrawText({edge - 8 - surface.TextExtent(label).width, lastCanvas_.Y + 20}, label);
      if (!width && lastCanvas_.X < view.right - 70)
        surface.DrawText({lastCanvas_.X + 30, edge - 6 - surface.TextExtent(label).height}, label);
      break;
    }
    default:
      break;
  }
}

void ViewController::PaintFeedback(Surface& surface) {
  const Point scroll = host_.ScrollPosition();
  switch (mode_) {
    case DragMode::MoveNodes:
    case DragMode::MoveBox:
    case DragMode::MoveArcTitle:
    case DragMode::MoveMemo:
    case DragMode::MoveHeadline:
      // The ghost appears only once the pointer has left the press point.
      if (lastCanvas_ != pressCanvas_) PaintGhost(surface);
      break;
    case DragMode::ReconnectArcEnd: {
      const int arc = diagram_.header.CurrentObject;
      if (!IsMain(arc)) break;
      const ObjectState& state = diagram_.state(arc);
      const int n = ArcPointCount(state);
      if (n == 0) break;
      // The rubber line starts at the end that stays. When the from end is grabbed, that is the
      // last arc point; otherwise it is the first.
      const Point other = view_.selectedArcEnd == kArcFromEnd ? state.ArcPoints[n - 1] : state.ArcPoints[0];
      const ArcStyle& style = diagram_.object(arc).Arc[Chart()];
      const HitResult hit = HitTestObjects(diagram_, Rules(), lastCanvas_);
      Colour colour = style.refArcLine;
      // Over empty space or a link arc, a release would unlink the arc. The line then takes the
      // complement of the arc colour, darkened by 64 per channel and floored at 0, or grey when
      // the arc colour is white. A black arc, for example, gives 191 in every channel.
      if (hit.Index < 0 || IsLinkArc(diagram_.object(hit.Index))) {
        const Colour complement = 0xFFFFFF - (style.refArcLine & 0xFFFFFF);
        colour = complement == 0 ? Rgb(128, 128, 128)
                                 : Rgb(std::max(0, RedOf(complement) - 64), std::max(0, GreenOf(complement) - 64),
                                       std::max(0, BlueOf(complement) - 64));
      }
      const std::array<Point, 2> line{other, lastCanvas_};
      // The pen is the arc's thickness at the current zoom, but never less than 1 pixel.
      surface.DrawPolyline(line, Pen{colour, std::max(1, ZoomedLength(style.ArcFutosa, Zoom())), DashStyle::Solid});
      break;
    }
    case DragMode::RubberBand: {
      const Rect band = BandBetween(pressCanvas_, lastCanvas_);
      if (band.right - band.left >= kBandFeedback || band.bottom - band.top >= kBandFeedback)
        surface.DrawRectangle(band, Pen{kBandColour, 1, DashStyle::Dot}, Brush::Hollow());
      break;
    }
    default:
      PaintSizing(surface);
      break;
  }
  // The hover animation and the console are painted on top of any drag feedback.
  hover_.Draw(surface, scroll);
  if (ConsoleVisible() && !scrollBarDrag_) {
    // Painting clamps the console centre into the client area and writes the clamped value back to
    // the header. After the window shrinks, the stored position therefore follows what is drawn.
    // The console is not painted while a scroll bar is dragged.
    const Point kept = ClampConsoleCentre(ConsoleCentre(), host_.ClientSize());
    diagram_.header.ConsoleX = kept.X;
    diagram_.header.ConsoleY = kept.Y;
    DrawZoomConsole(surface, {kept.X + scroll.X, kept.Y + scroll.Y}, Zoom(), consoleActivated_);
  }
  if (mode_ == DragMode::ConsoleMove) {
    // The console drag outline sits at the stored centre moved by the client-space drag distance,
    // turned into canvas space by adding the scroll position.
    const Point centre{ConsoleCentre().X + lastClient_.X - pressClient_.X + scroll.X,
                       ConsoleCentre().Y + lastClient_.Y - pressClient_.Y + scroll.Y};
    surface.DrawRectangle(
        {centre.X - kConsoleRadius, centre.Y - kConsoleRadius, centre.X + kConsoleRadius, centre.Y + kConsoleRadius},
        Pen{kOutlineColour, 1, DashStyle::Solid}, Brush::Hollow());
  }
}

// --- the press ---

bool ViewController::PressOnConsole(Point client) {
  const Point centre = ConsoleCentre();
  // The turning ring responds only once the console has been activated by a press on its body.
  // Such a press starts a turn from the current angle.
  if (consoleActivated_ && ConsoleVisible() && OnZoomConsoleRing(centre, client)) {
    turnAngle_ = AngleAround(centre, client);
    StartDrag(DragMode::ConsoleTurn, ViewCursor::Hand);
    return true;
  }
  const int part = HitZoomConsole(centre, client, true);
  // A negative part means the press missed the console, so the press chain goes on to the handles.
  if (part < 0) return false;
  consoleShowing_ = true;
  // Plus and minus change the zoom right away. A press on any other part activates the console.
  // Every hit still starts a ConsoleMove, so dragging any part moves the console, while a short
  // drag leaves it in place.
  if (part == kConsolePlus) {
    SetZoom(Zoom() + kConsoleStep);
  } else if (part == kConsoleMinus) {
    SetZoom(Zoom() - kConsoleStep);
  } else {
    consoleActivated_ = true;
    host_.RedrawFeedback();
  }
  pressClient_ = lastClient_ = client;
  StartDrag(DragMode::ConsoleMove, ViewCursor::Move);
  return true;
}

// The ring, radius and shape handles of the main link arc or node, the box handles and the
// picture size handle; true when a drag started.
bool ViewController::PressOnHandles(Point canvas) {
  // Handles belong to the main selection only. Without a valid main object, no handle press is
  // possible.
  const int main = diagram_.header.CurrentObject;
  if (!IsMain(main)) return false;
  const DiagramObject& object = diagram_.object(main);
  // For a link arc, the radius handle is tried first, then the rotation ring, then the shape
  // handles. This is the same order HoverOver uses.
  if (IsLinkArc(object)) {
    if (HitRadiusHandle(diagram_, Rules(), canvas)) {
      StartDrag(DragMode::ArcRadius, ViewCursor::SizeWE);
      return true;
    }
    if (HitRotationRing(diagram_, Rules(), canvas)) {
      turnAngle_ = AngleAround(RingCentre(diagram_, main), canvas);
      StartDrag(DragMode::ArcRing, ViewCursor::Hand);
      return true;
    }
    const ArcHandleHit hit = HitArcHandle(diagram_, canvas);
    if (hit.arc >= 0) {
      // A shape handle can belong to another arc than the main one, so the hit arc becomes main.
      // selectedArcEnd becomes handle + 1, so handles 0–4 map to the values 1–5 that OnKey nudges
      // with end - 1.
      diagram_.header.CurrentObject = hit.arc;
      view_.selectedArcEnd = hit.handle + 1;
      view_.memoSelected = false;
      grabbed_ = hit.handle;
      StartDrag(DragMode::ArcShape, ViewCursor::Move);
      AfterSelectionChange(kPaneLinkArc);
      host_.SetFocus();
      return true;
    }
  } else if (Rules().NodesHaveRing() && (object.ParentCount > 0 || CountChildren(diagram_, main, true) > 0)) {
    if (HitRadiusHandle(diagram_, Rules(), canvas)) {
      StartDrag(DragMode::NodeRadius, ViewCursor::SizeWE);
      return true;
    }
    if (HitRotationRing(diagram_, Rules(), canvas)) {
      StartDrag(DragMode::NodeRing, ViewCursor::Hand);
      return true;
    }
  }
  // Outer box handles are tried before inner ones. An outer handle resizes the box from
  // BoxOuterRect; an inner handle changes the margins from BoxFrameRect.
  for (const bool outer : {true, false}) {
    const BoxHandleHit box = HitBoxHandle(diagram_, Rules(), canvas, outer);
    if (box.index < 0) continue;
    target_ = box.index;
    grabbed_ = box.handle;
    movedRect_ = outer ? diagram_.state(box.index).BoxOuterRect : diagram_.state(box.index).BoxFrameRect;
    StartDrag(outer ? DragMode::BoxResize : DragMode::BoxMargins, HandleCursor(box.handle));
    return true;
  }
  // The picture size handle is tried only while pictures are shown on this chart. A hit makes that
  // picture's object main.
  if (diagram_.header.ShowImages[Chart()] != 0) {
    const int picture = HitImageSizeHandle(diagram_, canvas);
    if (picture >= 0) {
      diagram_.header.CurrentObject = picture;
      target_ = picture;
      movedRect_ = diagram_.state(picture).ImageRect;
      StartDrag(DragMode::ImageResize, ViewCursor::SizeWE);
      AfterSelectionChange(kPaneImage);
      return true;
    }
  }
  return false;
}

// Records what a move needs for GhostShift: the rect being moved, its centre, and the grab offset
// from that centre.
void ViewController::StartMove(DragMode mode, const Rect& moved, Point centre, Point canvas) {
  movedRect_ = moved;
  movedCentre_ = centre;
  dragOffset_ = Minus(canvas, centre);
  lastCanvas_ = canvas;
  if (mode == DragMode::MoveHeadline) {
    mode_ = mode;  // a headline drag takes no capture and shows no text
    return;
  }
  Guide(kMoveGuide);
  StartDrag(mode, ViewCursor::Move);
}

void ViewController::StartMoveOf(int index, Point canvas) {
  // A non-empty refusal from the chart rules is shown as a guide, and no move starts. The
  // selection made by the press stays.
  const std::string_view refusal = Rules().MoveRefusal(diagram_, index);
  if (!refusal.empty()) {
    Guide(refusal);
    return;
  }
  // A box moves from the centre of its BodyRect and a node from its ObjectRect. Either way, the
  // ghost is the bounds of the whole selection of that kind.
  const bool box = Rules().IsBox(diagram_.object(index));
  const Rect& own = box ? diagram_.state(index).BodyRect : diagram_.state(index).ObjectRect;
  StartMove(box ? DragMode::MoveBox : DragMode::MoveNodes, SelectionBounds(diagram_, box), CentreOf(own), canvas);
}

// The press on an object; the properties pane's type to show, or -1 when nothing was hit.
int ViewController::PressOnObject(Point canvas, unsigned flags) {
  const HitResult hit = HitTestObjects(diagram_, Rules(), canvas);
  // Set on every press, even one on empty space, so later pane choices know whether a picture was
  // pressed.
  view_.pictureChosen = hit.OnImage;
  if (hit.Index < 0) return -1;
  const int i = hit.Index;
  const ObjectState& state = diagram_.state(i);
  // Ctrl counts only when the flags are exactly left button plus Ctrl. Ctrl together with Shift or
  // another button does not count as Ctrl.
  const bool ctrl = flags == (kLeftButton | kCtrlKey);
  // A press on the child mark selects the node with all its descendants and starts moving them.
  // Ctrl keeps the earlier selection as well.
  if (hit.OnChildMark) {
    if (!ctrl) ClearSelection(diagram_, view_);
    view_.memoSelected = false;
    diagram_.header.CurrentObject = i;
    diagram_.state(i).Selected = 1;
    SelectDescendants(diagram_);
    StartMoveOf(i, canvas);
    return kPaneNode;
  }
  // A press on an arc end always replaces the selection and starts a reconnect drag of that end.
  if (hit.ArcPart == kArcFromEnd || hit.ArcPart == kArcToEnd) {
    ClearSelection(diagram_, view_);
    diagram_.header.CurrentObject = i;
    diagram_.state(i).Selected = 1;
    view_.selectedArcEnd = hit.ArcPart;
    lastCanvas_ = canvas;
    StartDrag(DragMode::ReconnectArcEnd, ViewCursor::Move);
    return kPaneArcEnd;
  }
  // A memo moves alone. An arc title moves with its memo when the memo is shown on this chart, so
  // the ghost covers both rects.
  if (hit.ArcPart == kArcTitleBox || hit.OnMemo) {
    if (!ctrl) ClearSelection(diagram_, view_);
    diagram_.header.CurrentObject = i;
    diagram_.state(i).Selected = 1;
    if (hit.OnMemo) {
      view_.memoSelected = true;
      StartMove(DragMode::MoveMemo, state.MemoRect, CentreOf(state.MemoRect), canvas);
      return kPaneMemo;
    }
    view_.selectedArcEnd = kArcTitleBox;
    const bool memoShown = diagram_.object(i).ShowMemo[Chart()] != 0;
    const Rect moved = memoShown ? UnionRect(state.ObjectRect, state.MemoRect) : state.ObjectRect;
    StartMove(DragMode::MoveArcTitle, moved, CentreOf(moved), canvas);
    return kPaneLinkArc;
  }
  view_.headlineSelected = false;
  view_.memoSelected = false;
  view_.selectedArcEnd = hit.ArcPart;
  titleSideAtPress_ = hit.TitleSide;
  // ClickSelect decides the selection from the flags. A move starts only when the pressed object
  // ends up as the main selection.
  if (ClickSelect(diagram_, i, flags) && IsMain(i)) StartMoveOf(i, canvas);
  return PaneTypeOf(diagram_, view_, hit.OnImage);
}

void ViewController::OnLeftDown(Point client, unsigned flags) {
  // A drag whose release never came (a headline drag holds no capture) ends here.
  if (mode_ != DragMode::None) CancelDrag();
  // The press point starts both pressCanvas_ and lastCanvas_, so a release with no move sees zero
  // displacement.
  const Point canvas = Canvas(client);
  pressCanvas_ = lastCanvas_ = canvas;
  if (Editing()) {
    // A press on a handle of the edit box resizes it; any other ends the edit and nothing more.
    grabbed_ = HitEditBoxHandle(view_, canvas);
    if (grabbed_ >= 0) {
      movedRect_ = view_.editRect;
      StartDrag(DragMode::EditBoxResize, HandleCursor(grabbed_));
      return;
    }
    // A commit refused for characters cp932 cannot hold keeps the edit open and drops the press.
    if (!CommitInPlaceEdit()) return;
    ClearSelection(diagram_, view_);
    AfterSelectionChange(kPaneNone);
    host_.SetFocus();
    return;
  }
  // The press chain: console, handles, object, and then right edge, bottom edge, headline, or else
  // a rubber band that first clears the selection.
  StopHoverAnimation();
  host_.SetFocus();
  if (PressOnConsole(client)) return;
  if (!PressOnHandles(canvas)) {
    int pane = PressOnObject(canvas, flags);
    if (pane < 0) {
      pane = PaneTypeOf(diagram_, view_, false);
      if (HitViewRightEdge(diagram_.header, canvas)) {
        StartDrag(DragMode::ViewWidth, ViewCursor::SizeWE);
      } else if (HitViewBottomEdge(diagram_.header, canvas)) {
        StartDrag(DragMode::ViewHeight, ViewCursor::SizeNS);
      } else if (HitHeadline(diagram_, view_, canvas)) {
        ClearSelection(diagram_, view_);
        view_.headlineSelected = true;
        const HeadlineStyle& headline = diagram_.header.Headline[Chart()];
        StartMove(DragMode::MoveHeadline, view_.headlineRect,
                  {ZoomedLength(headline.X, Zoom()), ZoomedLength(headline.Y, Zoom())}, canvas);
        pane = kPaneHeadline;
      } else {
        ClearSelection(diagram_, view_);
        StartDrag(DragMode::RubberBand);
        pane = PaneTypeOf(diagram_, view_, false);
      }
    }
    // Runs after every press that reached no handle, including a press on empty space, so the
    // panes follow the new selection.
    AfterSelectionChange(pane);
  }
  // A console that showed only because the pointer came near goes; one always shown is deactivated.
  if (diagram_.header.ConsoleShown == 0) consoleShowing_ = false;
  // This runs after handle and object presses too. Only a press that hit the console returned
  // before this point with the console still active.
  consoleActivated_ = false;
}

// --- moving with the button down ---

void ViewController::DropFeedback(Point canvas) {
  // Runs on each move of a node or box drag. It sets the cursor, and sometimes the guide, to show
  // what a drop at this point would do. Its checks match the ones Drop makes on release.
  const int dragged = diagram_.header.CurrentObject;
  const HitResult hit = HitTestObjects(diagram_, Rules(), canvas);
  if (!IsMain(dragged) || hit.Index < 0 || !Rules().ShowsDropTargets()) {
    host_.SetCursor(ViewCursor::Move);
    return;
  }
  // Over the dragged node's own title band, on a side other than its current title position, the
  // cursor announces a title move. Odd sides get the horizontal cursor and even sides the vertical
  // one.
  if (hit.Index == dragged && hit.TitleSide > 0 && hit.TitleSide != diagram_.object(dragged).TitlePos) {
    host_.SetCursor(hit.TitleSide % 2 == 1 ? ViewCursor::SizeWE : ViewCursor::SizeNS);
    return;
  }
  const DiagramObject& target = diagram_.object(hit.Index);
  if (IsLinkArc(target) || hit.OnImage || hit.OnMemo || hit.OnChildMark || diagram_.state(hit.Index).Selected != 0) {
    host_.SetCursor(ViewCursor::Move);
    return;
  }
  const DiagramObject& node = diagram_.object(dragged);
  // The guide names the target first and then the main dragged node.
  switch (DropActionOn(diagram_, dragged, hit.Index, hit.FirstHalf)) {
    case DropAction::Link:
      host_.SetCursor(ViewCursor::Link);
      Guide(Quoted(target) + Quoted(node) + "間にリンクアークを設定します");
      break;
    case DropAction::Unlink:
      host_.SetCursor(ViewCursor::Unlink);
      Guide(Quoted(target) + Quoted(node) + "間のリンクアークを解除します");
      break;
    case DropAction::Relate:
      host_.SetCursor(ViewCursor::Relate);
      Guide(Quoted(target) + Quoted(node) + "間に関係を設定します");
      break;
    case DropAction::Unrelate:
      host_.SetCursor(ViewCursor::Unrelate);
      Guide(Quoted(target) + Quoted(node) + "間の関係を解除します解除をします");
      break;
    case DropAction::Move:
      host_.SetCursor(ViewCursor::Move);
      break;
  }
}

void ViewController::ReconnectFeedback(Point canvas) {
  const int arc = diagram_.header.CurrentObject;
  if (!IsMain(arc)) return;
  const HitResult hit = HitTestObjects(diagram_, Rules(), canvas);
  // Over empty space or a link arc, a release would remove the arc.
  if (hit.Index < 0 || IsLinkArc(diagram_.object(hit.Index))) {
    Guide("リンクアークが解除されます");
    return;
  }
  const DiagramObject& a = diagram_.object(arc);
  // The serials of the node at the grabbed end and of the node at the end that stays.
  const int32_t grabbed = view_.selectedArcEnd == kArcFromEnd ? a.Serial : a.ToSerial;
  const int32_t other = view_.selectedArcEnd == kArcFromEnd ? a.ToSerial : a.Serial;
  const int otherNode = FindBySerial(diagram_, other);
  // The change is announced only for a node other than the one already at the grabbed end, and
  // only when no arc joins it to the other end yet. Otherwise the earlier guide stays.
  if (diagram_.object(hit.Index).Serial != grabbed &&
      (otherNode < 0 || ArcsBetween(diagram_, hit.Index, otherNode).empty())) {
    Guide("リンクアークの接続先が" + Quoted(diagram_.object(hit.Index)) + "に変更されます");
  }
}

void ViewController::OnMouseMove(Point client, unsigned flags) {
  // Without the left button, or without a drag, a move is only hover.
  if ((flags & kLeftButton) == 0 || mode_ == DragMode::None) {
    HoverCursor(client);
    return;
  }
  const Point canvas = Canvas(client);
  lastCanvas_ = canvas;
  lastClient_ = client;
  switch (mode_) {
    case DragMode::MoveNodes:
    case DragMode::MoveBox:
      DropFeedback(canvas);
      break;
    case DragMode::ReconnectArcEnd:
      ReconnectFeedback(canvas);
      break;
    case DragMode::ConsoleTurn: {
      const double angle = AngleAround(ConsoleCentre(), client);
      // The change is wrapped into (-π, π], so crossing atan2's jump at ±π does not read as a full
      // turn. The zoom then changes by the angle in radians: a quarter turn clockwise adds about
      // 1.57 before SetZoom clamps it. SetZoom redraws, so this case returns early.
      double change = angle - turnAngle_;
      if (change > kPi) change -= 2 * kPi;
      if (change < -kPi) change += 2 * kPi;
      turnAngle_ = angle;
      SetZoom(Zoom() + static_cast<float>(change));
      return;
    }
    case DragMode::ArcRing: {
      const int arc = diagram_.header.CurrentObject;
      if (!IsMain(arc)) break;
      const double angle = AngleAround(RingCentre(diagram_, arc), canvas);
      ArcStyle& style = diagram_.object(arc).Arc[Chart()];
      const double change = angle - turnAngle_;
      turnAngle_ = angle;
      // Lightning arcs turn with the pointer and every other arc type turns against it. fmod plus
      // the correction keeps Rad in [0, 2π). The change is written live; the release only reports
      // the document as changed.
      double rad = style.Rad + (style.ArcType == kArcLightning ? change : -change);
      rad = std::fmod(rad, 2 * kPi);
      style.Rad = rad < 0 ? rad + 2 * kPi : rad;
      host_.Redraw();
      return;
    }
    case DragMode::ArcShape: {
      const Rect view = ViewRect(diagram_.header);
      // The cursor turns into the arrow while the pointer is outside the view area. The release
      // still hands that point to DragArcHandle.
      const bool inside = canvas.X > 0 && canvas.Y > 0 && canvas.X < view.right && canvas.Y < view.bottom;
      host_.SetCursor(inside ? ViewCursor::Move : ViewCursor::Arrow);
      if (IsMain(diagram_.header.CurrentObject))
        Guide(ArcShapeGuide(diagram_.object(diagram_.header.CurrentObject).Arc[Chart()].ArcType, view_.selectedArcEnd));
      break;
    }
    case DragMode::ViewWidth:
    case DragMode::ViewHeight:
      Guide(ViewEdgeGuide(settings_.AutoMent));
      break;
    default:
      break;
  }
  host_.RedrawFeedback();
}

// --- the release ---

void ViewController::OnLeftUp(Point client, unsigned flags) {
  // mode_ is None while ReleaseDrag runs; the mode it ended reaches ReleaseDrag as an argument.
  if (mode_ == DragMode::None) return;
  const DragMode mode = mode_;
  mode_ = DragMode::None;
  host_.ReleaseMouse();
  host_.SetCursor(ViewCursor::Arrow);
  lastClient_ = client;
  ReleaseDrag(mode, Canvas(client), flags);
  host_.RedrawFeedback();
}

// Ends a drag without making any edit and without resetting the cursor.
void ViewController::CancelDrag() {
  mode_ = DragMode::None;
  host_.ReleaseMouse();
  host_.RedrawFeedback();
}

// Empty arcs return false without asking. "No" leaves everything as it was. "Yes" snapshots,
// removes the arcs, and clears the main object and arc end, because indices can shift after the
// removal.
bool ViewController::UnlinkWithQuestion(int target, std::vector<int> arcs, int other) {
  if (arcs.empty()) return false;
  const std::string question = UnlinkQuestion(diagram_, target, other, static_cast<int>(arcs.size()));
  if (host_.messages().Show(question, MessageIcon::Question, MessageButtons::YesNo) != MessageAnswer::Yes) return false;
  host_.TakeSnapshot();
  RemoveObjects(diagram_, std::move(arcs));
  diagram_.header.CurrentObject = -1;
  view_.selectedArcEnd = -1;
  return true;
}

// A drop of the dragged selection on its own title band or another node; true when it was taken
// as anything but a move.
bool ViewController::Drop(Point canvas) {
  const int dragged = diagram_.header.CurrentObject;
  const HitResult hit = HitTestObjects(diagram_, Rules(), canvas);
  if (!IsMain(dragged) || hit.Index < 0) return false;
  // A drop on the dragged node's own title band moves its title to that side. It does so only for
  // a side other than the one under the press and other than the current one. Any other spot on
  // the node itself is a plain move.
  if (hit.Index == dragged) {
    if (hit.TitleSide < 1 || hit.TitleSide == titleSideAtPress_ || hit.TitleSide == diagram_.object(dragged).TitlePos)
      return false;
    host_.TakeSnapshot();
    diagram_.object(dragged).TitlePos = hit.TitleSide;
    AfterEdit();
    return true;
  }
  const int target = hit.Index;
  // Link arcs, objects already selected, and drops on a picture, memo or child mark are plain
  // moves.
  if (IsLinkArc(diagram_.object(target)) || diagram_.state(target).Selected != 0 || hit.OnImage || hit.OnMemo ||
      hit.OnChildMark)
    return false;
  switch (DropActionOn(diagram_, dragged, target, hit.FirstHalf)) {
    case DropAction::Link:
      host_.TakeSnapshot();
      LinkSelectionTo(diagram_, target, objects_);
      AfterEdit();
      host_.SelectionChanged(PaneTypeOf(diagram_, view_, false));
      return true;
    case DropAction::Unlink: {
      const std::vector<int> arcs = ArcsToSelection(diagram_, target);
      const DiagramObject& first = diagram_.object(arcs.front());
      // The other node is the end of the first arc that is not the target. A serial that is not
      // found falls back to index 0.
      const int32_t otherSerial = first.Serial == diagram_.object(target).Serial ? first.ToSerial : first.Serial;
      const int other = std::max(0, FindBySerial(diagram_, otherSerial));
      if (UnlinkWithQuestion(target, arcs, other)) {
        AfterEdit();
        host_.SelectionChanged(PaneTypeOf(diagram_, view_, false));
      }
      // True even when the user declines, so the release makes no move either.
      return true;
    }
    case DropAction::Relate:
      host_.TakeSnapshot();
      RelateSelectionTo(diagram_, host_.messages(), target);
      AfterEdit();
      return true;
    case DropAction::Unrelate:
      host_.TakeSnapshot();
      UnrelateSelectionFrom(diagram_, target);
      AfterEdit();
      return true;
    case DropAction::Move:
      return false;
  }
  return false;
}

void ViewController::ReleaseReconnect(Point canvas) {
  const int arc = diagram_.header.CurrentObject;
  const int end = view_.selectedArcEnd;
  if (!IsMain(arc) || (end != kArcFromEnd && end != kArcToEnd)) return;
  DiagramObject& a = diagram_.object(arc);
  const int grabbed = FindBySerial(diagram_, end == kArcFromEnd ? a.Serial : a.ToSerial);
  const int other = FindBySerial(diagram_, end == kArcFromEnd ? a.ToSerial : a.Serial);
  const HitResult hit = HitTestObjects(diagram_, Rules(), canvas);
  // Releasing on the arc itself, or on the node already at the grabbed end, changes nothing.
  if (hit.Index == arc || (hit.Index >= 0 && hit.Index == grabbed)) return;
  if (hit.Index < 0 || IsLinkArc(diagram_.object(hit.Index))) {
    // Releasing over empty space or a link arc offers to remove the arc. After the removal, the
    // node at the other end is found again by serial and becomes the only selection.
    if (grabbed < 0 || other < 0) return;
    const int32_t otherSerial = diagram_.object(other).Serial;  // its index moves with the arc gone
    if (UnlinkWithQuestion(grabbed, {arc}, other)) {
      const int kept = FindBySerial(diagram_, otherSerial);
      ClearSelection(diagram_, view_);
      if (kept >= 0) {
        diagram_.state(kept).Selected = 1;
        diagram_.header.CurrentObject = kept;
      }
      AfterEdit();
      host_.SelectionChanged(PaneTypeOf(diagram_, view_, false));
    }
    return;
  }
  // The chosen node is refused when an arc already joins it to the node at the other end. A
  // message explains this, and nothing changes.
  if (other >= 0 && !ArcsBetween(diagram_, hit.Index, other).empty()) {
    host_.messages().Show("同一ノード間に複数のアークを設定することはできません", MessageIcon::Information,
                          MessageButtons::Ok);
    return;
  }
  host_.TakeSnapshot();
  (end == kArcFromEnd ? a.Serial : a.ToSerial) = diagram_.object(hit.Index).Serial;
  AfterEdit();
}

bool ViewController::MoveTitleOrMemo(bool memo, Point displacement) {
  const int main = diagram_.header.CurrentObject;
  if (!IsMain(main)) return false;
  // The snapshot is taken even when clamping leaves the offset where it was.
  host_.TakeSnapshot();
  DiagramObject& object = diagram_.object(main);
  const ObjectState& state = diagram_.state(main);
  Point& offset = memo ? object.Memo.MemoPos[Chart()] : object.Pos[Chart()];
  // The anchor the offset is kept from, in document units: the title's centre for a memo, the
  // arc's middle for an arc title (its laid-out anchor less its offset).
  const Point title = CentreOf(state.ObjectRect);
  const Point anchor =
      memo ? Point{TruncToInt(title.X / static_cast<double>(Zoom())), TruncToInt(title.Y / static_cast<double>(Zoom()))}
           : Minus(state.ChartPos, offset);
  // First the offset is clamped to ±kTitleReach. Then it is clamped so that anchor plus offset
  // stays inside 0..viewSize. The max makes the lower bound win when the anchor lies beyond the
  // view size. With the anchor at 900, a view of 1000 and an offset of 150, the first clamp gives
  // 150 and the second gives clamp(150, -900, 100) = 100.
  const auto kept = [](int value, int anchorAt, int viewSize) {
    const int reach = std::clamp(value, -kTitleReach, kTitleReach);
    return std::clamp(reach, -anchorAt, std::max(-anchorAt, viewSize - anchorAt));
  };
  // DocumentStep turns the pixel displacement into document units at the current zoom before it is
  // added.
  offset = {kept(offset.X + DocumentStep(displacement.X, Zoom()), anchor.X, diagram_.header.ViewWidth[Chart()]),
            kept(offset.Y + DocumentStep(displacement.Y, Zoom()), anchor.Y, diagram_.header.ViewHeight[Chart()])};
  AfterEdit();
  return true;
}

// The headline's X and Y are its centre in document units, the same centre StartMove gets at the
// press. A step that keeps the headline inside the view is added as it is. Otherwise the headline
// is placed at the centre of the rect KeptInView gives back, divided by the zoom.
bool ViewController::MoveHeadline(Point displacement) {
  HeadlineStyle& headline = diagram_.header.Headline[Chart()];
  const Rect moved = OffsetRect(view_.headlineRect, displacement.X, displacement.Y);
  const Rect kept = KeptInView(diagram_.header, moved);
  if (kept == moved) {
    headline.X += DocumentStep(displacement.X, Zoom());
    headline.Y += DocumentStep(displacement.Y, Zoom());
  } else {
    const Point centre = CentreOf(kept);
    headline.X = TruncToInt(centre.X / static_cast<double>(Zoom()));
    headline.Y = TruncToInt(centre.Y / static_cast<double>(Zoom()));
  }
  AfterEdit();
  return true;
}

// The console position lives in client coordinates and is clamped to the client size. This redraws
// only the feedback and does not report a document change. It returns true for OnKey.
bool ViewController::MoveConsoleBy(Point displacement) {
  const Point moved = ClampConsoleCentre(
      {diagram_.header.ConsoleX + displacement.X, diagram_.header.ConsoleY + displacement.Y}, host_.ClientSize());
  diagram_.header.ConsoleX = moved.X;
  diagram_.header.ConsoleY = moved.Y;
  host_.RedrawFeedback();
  return true;
}

void ViewController::ReleaseViewEdge(bool width, Point canvas) {
  const Rect view = ViewRect(diagram_.header);
  const int edge = width ? canvas.X : canvas.Y;
  // A release within 2 pixels of the current edge counts as no resize.
  if (std::abs(edge - (width ? view.right : view.bottom)) < 3) return;
  host_.TakeSnapshot();
  // The snapshot comes before ResizeViewArea. When ResizeViewArea returns false, the scroll area,
  // the redraw and the panes are not updated.
  if (!ResizeViewArea(diagram_, Rules(), width, edge, settings_.AutoMent)) return;
  host_.SetScrollArea(ScrollArea(diagram_.header, Chart()));
  AfterEdit();
  host_.SelectionChanged(kPaneChart + Chart());
}

void ViewController::ReleaseDrag(DragMode mode, Point canvas, unsigned flags) {
  // The raw pointer travel since the press. Title, memo and headline moves use this instead of
  // GhostShift.
  const Point moved = Minus(canvas, pressCanvas_);
  switch (mode) {
    case DragMode::MoveNodes:
    case DragMode::MoveBox: {
      // A drop that became a link, an unlink, a relation or a title move ends the release here, so
      // no move follows it.
      if (Drop(canvas)) return;
      lastCanvas_ = canvas;
      // GhostShift reads mode_, so the mode is restored for one call. The release then moves by
      // the same constrained shift the ghost showed.
      mode_ = mode;  // the ghost's place, as the feedback showed it
      const Point shift = GhostShift();
      mode_ = DragMode::None;
      // Nodes need a shift of more than 2 pixels along one axis and boxes more than 1. A smaller
      // shift is a click and leaves the positions unchanged.
      if (mode == DragMode::MoveNodes ? Within(shift, 2) : Within(shift, 1)) return;
      host_.TakeSnapshot();
      if (mode == DragMode::MoveNodes) {
        MoveSelectedNodes(diagram_, Rules(), shift);
      } else {
        MoveSelectedBoxes(diagram_, Rules(), shift);
      }
      AfterEdit();
      break;
    }
    case DragMode::MoveArcTitle:
    case DragMode::MoveMemo:
      // Raw travel of more than 3 pixels moves an arc title or memo. A headline needs more than 4.
      if (!Within(moved, 3)) MoveTitleOrMemo(mode == DragMode::MoveMemo, moved);
      break;
    case DragMode::MoveHeadline:
      if (!Within(moved, 4)) MoveHeadline(moved);
      break;
    case DragMode::ReconnectArcEnd:
      ReleaseReconnect(canvas);
      break;
    case DragMode::ArcShape:
      // DragArcHandle gets the snapshot as a callback and returns whether it changed the arc.
      // AfterEdit runs only when it did.
      if (DragArcHandle(diagram_, grabbed_, pressCanvas_, canvas, [this] { host_.TakeSnapshot(); })) AfterEdit();
      break;
    case DragMode::ArcRing:
      // The ring turn already changed Rad while the pointer moved, so the release only reports the
      // document as changed, without a snapshot.
      host_.DocumentChanged();
      break;
    case DragMode::ArcRadius:
    case DragMode::NodeRadius: {
      const int main = diagram_.header.CurrentObject;
      if (!IsMain(main)) break;
      const int x = RingCentre(diagram_, main).X;
      // The stored radius is the signed horizontal distance right of the ring centre, clamped to
      // 40–140. A release left of the centre therefore gives 40.
      diagram_.object(main).RoundR = std::clamp(canvas.X - x, kSmallestRadius, kLargestRadius);
      AfterEdit();
      break;
    }
    case DragMode::NodeRing:
      host_.TakeSnapshot();
      // Ctrl at release is passed on. By the hover guide, it turns only the selected nodes.
      TurnRelatedNodes(diagram_, Rules(), pressCanvas_, canvas, (flags & kCtrlKey) != 0);
      AfterEdit();
      break;
    case DragMode::BoxResize: {
      const Rect after = DraggedRect(diagram_.header, movedRect_, grabbed_, canvas);
      // A box whose rect did not change takes no snapshot and no edit.
      if (after == movedRect_) break;
      host_.TakeSnapshot();
      ScaleBoxContents(diagram_, target_, movedRect_, after);
      AfterEdit();
      break;
    }
    case DragMode::BoxMargins: {
      const Rect after = DraggedRect(diagram_.header, movedRect_, grabbed_, canvas);
      host_.TakeSnapshot();
      ChangeBoxMargins(diagram_, Rules(), movedRect_, after);
      AfterEdit();
      break;
    }
    case DragMode::ImageResize:
      host_.TakeSnapshot();
      // Every selected picture gets the width the feedback showed.
      ResizeSelectedPictures(diagram_, DraggedPictureWidth(movedRect_, canvas.X, Zoom()));
      AfterEdit();
      break;
    case DragMode::ViewWidth:
    case DragMode::ViewHeight:
      ReleaseViewEdge(mode == DragMode::ViewWidth, canvas);
      break;
    case DragMode::RubberBand:
      // The panes are told only when the band changed the selection. SelPart decides how
      // RubberBandSelect treats objects the band only partly covers.
      if (RubberBandSelect(diagram_, BandBetween(pressCanvas_, canvas), settings_.SelPart))
        AfterSelectionChange(PaneTypeOf(diagram_, view_, false));
      break;
    case DragMode::ConsoleMove: {
      const Point d = Minus(lastClient_, pressClient_);
      if (!Within(d, kConsoleMoveThreshold - 1)) MoveConsoleBy(d);
      break;
    }
    case DragMode::EditBoxResize:
      // Only the host's text box and the edit rect change; the document is untouched.
      view_.editRect = DraggedRect(diagram_.header, movedRect_, grabbed_, canvas);
      host_.PlaceTextBox(view_.editRect);
      host_.Redraw();
      break;
    default:
      break;
  }
}

// --- hover, menus, keys and wheel ---

void ViewController::HoverCursor(Point client) {
  // A hovered console part, or its ring once active, shows the console for the moment and sets its
  // cursor. It also stops the hover animation.
  const Point centre = ConsoleCentre();
  const bool onRing = consoleActivated_ && ConsoleVisible() && OnZoomConsoleRing(centre, client);
  const int part = HitZoomConsole(centre, client, true);
  if (part >= 0 || onRing) {
    StopHoverAnimation();
    if (!ConsoleVisible()) {
      consoleShowing_ = true;
      host_.RedrawFeedback();
    }
    host_.SetCursor(onRing                  ? ViewCursor::Hand
                    : part == kConsolePlus  ? ViewCursor::ZoomIn
                    : part == kConsoleMinus ? ViewCursor::ZoomOut
                    : consoleActivated_     ? ViewCursor::Move
                                            : ViewCursor::Hand);
    return;
  }
  // Once the pointer leaves, a console shown only for the moment hides again, unless the header
  // keeps it shown or it was activated.
  if (consoleShowing_ && diagram_.header.ConsoleShown == 0 && !consoleActivated_) {
    consoleShowing_ = false;
    host_.RedrawFeedback();
  }
  const Point canvas = Canvas(client);
  // The edge tooltip is set on every hover move; it is empty away from the edges.
  host_.SetTooltip(EdgeTooltip(diagram_.header, canvas, settings_.AutoMent));
  const HoverTarget target = HoverOver(canvas);
  host_.SetCursor(target.cursor);
  // An empty document always shows its own guide instead of the target's.
  if (diagram_.count() == 0) {
    HoverGuide(kEmptyDocumentGuide);
  } else {
    HoverGuide(target.guide);
  }
  // The animation restarts only when the pointer moves onto a different object, so moving within
  // one object keeps its orbit running.
  if (target.hit.Index < 0) {
    StopHoverAnimation();
  } else if (target.hit.Index != hovered_) {
    StopHoverAnimation();
    StartHoverAnimation(target.hit, client);
  }
}

// What lies under the pointer, tested in the order of a press: the handles of the main selection,
// the picture size handle, the objects, then the headline and the view edges.
ViewController::HoverTarget ViewController::HoverOver(Point canvas) const {
  const int main = diagram_.header.CurrentObject;
  // Link arc handles count only when the main object is a link arc. Box handles count for any main
  // object, and node ring handles only for nodes on charts with rings.
  if (IsMain(main) && IsLinkArc(diagram_.object(main))) {
    if (HitRadiusHandle(diagram_, Rules(), canvas)) return {ViewCursor::SizeWE};
    if (HitRotationRing(diagram_, Rules(), canvas)) return {ViewCursor::Hand};
    const ArcHandleHit hit = HitArcHandle(diagram_, canvas);
    if (hit.arc >= 0) return {HandleCursor(hit.cursor)};
  }
  if (IsMain(main)) {
    for (const bool outer : {true, false}) {
      const BoxHandleHit box = HitBoxHandle(diagram_, Rules(), canvas, outer);
      if (box.index < 0) continue;
      return {HandleCursor(box.handle),
              outer ? "ボックスサイズに合せてノード位置を自動調整します。そのノード位置でボックス矩形が再設定されます"
                    : "ノード位置を変えずにボックス内の余白を変更します"};
    }
    if (IsNode(diagram_.object(main)) && Rules().NodesHaveRing()) {
      if (HitRadiusHandle(diagram_, Rules(), canvas))
        return {ViewCursor::SizeWE, "←左へドラッグすると回転円の半径が小さく、→右へドラッグすると大きくなります"};
      if (HitRotationRing(diagram_, Rules(), canvas))
        return {ViewCursor::Hand,
                "関係のあるノードを回転させて位置変更できます。Ctrlキー押下時は、選択ノードを対象にします"};
    }
  }
  if (diagram_.header.ShowImages[Chart()] != 0 && HitImageSizeHandle(diagram_, canvas) >= 0)
    return {ViewCursor::SizeWE, "←左へドラッグすると縮小、→右へドラッグすると拡大します"};
  const HitResult hit = HitTestObjects(diagram_, Rules(), canvas);
  // Only an object hit carries the HitResult, and only such a hit can start a hover animation.
  if (hit.Index >= 0) return {ViewCursor::Arrow, ObjectGuideText(diagram_, hit), hit};
  if (HitHeadline(diagram_, view_, canvas)) return {ViewCursor::Hand};
  if (HitViewRightEdge(diagram_.header, canvas)) return {ViewCursor::SizeWE};
  if (HitViewBottomEdge(diagram_.header, canvas)) return {ViewCursor::SizeNS};
  return {ViewCursor::Arrow};
}

// The hover guide is set only when it changes, so that a text someone else put in the status
// bar stays until the pointer comes over something with a guide of its own.
void ViewController::HoverGuide(std::string_view textUtf8) {
  if (textUtf8 == hoverGuide_) return;
  hoverGuide_ = textUtf8;
  Guide(textUtf8);
}

void ViewController::StartHoverAnimation(const HitResult& hit, Point client) {
  // hovered_ is set even when no animation runs, so HoverCursor does not try again while the
  // pointer stays on the same object.
  hovered_ = hit.Index;
  // PlayAnime at 0 or below turns animation off, and selected objects are never animated.
  if (settings_.PlayAnime <= 0 || diagram_.state(hit.Index).Selected != 0) return;
  random_.Seed(host_.TimeSeed());
  const HoverOrbit orbit = HoverOrbitOf(diagram_, Rules(), hit, client, host_.ScrollPosition());
  if (!hover_.Start(orbit, settings_.PlayAnime, Zoom(), random_)) return;
  // The timer interval grows with SpeedAnime: SpeedAnime 3 gives 35.
  host_.StartTimer(ViewTimer::HoverAnimation, settings_.SpeedAnime * 10 + 5);
}

void ViewController::StopHoverAnimation() {
  hovered_ = -1;
  if (!hover_.Running()) return;
  host_.StopTimer(ViewTimer::HoverAnimation);
  // The area is read before Stop so the last frame's place can be repainted without it.
  const Rect area = hover_.Area();
  hover_.Stop();
  host_.RedrawFeedbackIn(area);
}

void ViewController::OnTimer(ViewTimer) {
  if (!hover_.Running()) return;
  hover_.Tick();
  host_.RedrawFeedbackIn(hover_.Area());
}

bool ViewController::OnContextMenu(Point client) {
  StopHoverAnimation();
  // Only a right click on the console is taken; false leaves the event to the caller.
  if (HitZoomConsole(ConsoleCentre(), client, false) < 0) return false;
  host_.ShowZoomMenu(client);
  return true;
}

void ViewController::ScrollToMainSelection() {
  const Size area = ScrollArea(diagram_.header, Chart());
  const Size client = host_.ClientSize();
  const Rect& r = diagram_.state(diagram_.header.CurrentObject).ObjectRect;
  Point scroll = host_.ScrollPosition();
  // Each axis scrolls only when the scroll area is larger than the window. The main object's
  // centre goes to the window's centre, and the position never goes below 0.
  if (area.width > client.width) scroll.X = std::max(0, (r.left + r.right) / 2 - client.width / 2);
  if (area.height > client.height) scroll.Y = std::max(0, (r.top + r.bottom) / 2 - client.height / 2);
  host_.ScrollTo(scroll);
}

void ViewController::ScrollBarDrag(bool started) {
  StopHoverAnimation();
  // The console is not painted while a scroll bar is dragged; the feedback is redrawn only when
  // that state changes.
  if (scrollBarDrag_ == started) return;
  scrollBarDrag_ = started;
  if (ConsoleVisible()) host_.RedrawFeedback();
}

void ViewController::MoveSelectionBy(Point displacement) {
  const int main = diagram_.header.CurrentObject;
  // Link arcs and objects the chart rules refuse to move are left alone, with no guide.
  if (!IsMain(main) || IsLinkArc(diagram_.object(main)) || !Rules().MoveRefusal(diagram_, main).empty()) return;
  host_.TakeSnapshot();
  if (Rules().IsBox(diagram_.object(main))) {
    MoveSelectedBoxes(diagram_, Rules(), displacement);
  } else {
    MoveSelectedNodes(diagram_, Rules(), displacement);
  }
  AfterEdit();
}

bool ViewController::OnKey(ViewKey key, unsigned flags) {
  if (key == ViewKey::Tab) {
    // Shift cycles backwards. When there is nothing to cycle to, the key is still consumed.
    if (!CycleMainSelection(diagram_, (flags & kShiftKey) != 0)) return true;
    view_.selectedArcEnd = -1;
    view_.memoSelected = false;
    ScrollToMainSelection();
    AfterSelectionChange(PaneTypeOf(diagram_, view_, false));
    return true;
  }
  const int step = (flags & kCtrlKey) != 0 ? 1 : kArrowStep;
  // Arrow keys give one axis of displacement: Right with Ctrl gives (1,0), and Up without Ctrl
  // gives (0,-10). Any other key gives (0,0).
  const Point d{key == ViewKey::Left    ? -step
                : key == ViewKey::Right ? step
                                        : 0,
                key == ViewKey::Up     ? -step
                : key == ViewKey::Down ? step
                                       : 0};
  // The key goes, in order, to an active console, the selected headline, a main link arc (its
  // title box or handles 1–5), a selected memo, and then the selection. It returns false only when
  // there is no main object.
  if (consoleActivated_ && ConsoleVisible()) return MoveConsoleBy(d);
  if (view_.headlineSelected) {
    // The headline refuses a step that would take it past an edge of the view area.
    const Rect moved = OffsetRect(view_.headlineRect, d.X, d.Y);
    if (KeptInView(diagram_.header, moved) == moved) MoveHeadline(d);
    return true;
  }
  const int main = diagram_.header.CurrentObject;
  if (!IsMain(main)) return false;
  if (IsLinkArc(diagram_.object(main))) {
    const int end = view_.selectedArcEnd;
    if (end == kArcTitleBox) {
      MoveTitleOrMemo(false, d);
    } else if (end >= 1 && end <= 5 && NudgeArcHandle(diagram_, end - 1, d.X, d.Y)) {
      AfterEdit();
    }
    return true;
  }
  if (view_.memoSelected) return MoveTitleOrMemo(true, d);
  MoveSelectionBy(d);
  return true;
}

bool ViewController::OnWheel(Point client, int notches, unsigned flags) {
  StopHoverAnimation();
  const bool onRing = consoleActivated_ && ConsoleVisible() && OnZoomConsoleRing(ConsoleCentre(), client);
  const Size area = ScrollArea(diagram_.header, Chart());
  const Size window = host_.ClientSize();
  // WheelActionFor chooses between zooming and scrolling from the ring hover, the notches, the
  // flags, and whether the chart is taller than the window.
  const WheelAction action = WheelActionFor(onRing, notches, flags, area.height > window.height);
  if (action.zoomChange != 0) {
    // The edit box stands where the text was drawn at the old zoom.
    if (!CommitInPlaceEdit()) return true;
    if (action.consoleZoom) {
      // A wheel on the console ring goes through SetZoom and ClampZoom. Any other wheel zoom is
      // clamped only to the fixed limits.
      SetZoom(Zoom() + action.zoomChange);
    } else {
      diagram_.header.Zoom[Chart()] = std::clamp(Zoom() + action.zoomChange, kSmallestZoom, kLargestZoom);
      host_.SetScrollArea(ScrollArea(diagram_.header, Chart()));
      AfterEdit();
    }
  }
  if (action.scroll != Point{0, 0}) {
    // The scroll is clamped to 0..(area - window) in each axis, using the scroll area after any
    // zoom change.
    const Size now = ScrollArea(diagram_.header, Chart());
    const Point scroll = host_.ScrollPosition();
    host_.ScrollTo({std::clamp(scroll.X + action.scroll.X, 0, std::max(0, now.width - window.width)),
                    std::clamp(scroll.Y + action.scroll.Y, 0, std::max(0, now.height - window.height))});
  }
  return true;
}

// --- in-place editing ---

void ViewController::OnDoubleClick(Point client, unsigned) {
  // The second press of the double-click has started a move, which a click's release would end.
  if (mode_ != DragMode::None) CancelDrag();
  if (Editing()) return;
  const Point canvas = Canvas(client);
  // The headline is tested before objects. A double-click on empty space shows the chart's pane.
  if (HitHeadline(diagram_, view_, canvas)) {
    OpenInPlaceEdit(ViewState::kEditHeadline);
    return;
  }
  const HitResult hit = HitTestObjects(diagram_, Rules(), canvas);
  if (hit.Index < 0) {
    host_.SelectionChanged(kPaneChart + Chart());
    return;
  }
  // In the Action chart a double-click recentres the chart on the object instead.
  if (Chart() == ActionChart || hit.OnImage) return;
  // A memo is edited through the target kEditMemo plus the object's index; a title uses the plain
  // index.
  OpenInPlaceEdit(hit.OnMemo ? ViewState::kEditMemo + hit.Index : hit.Index);
}

void ViewController::OpenInPlaceEdit(int target) {
  StopHoverAnimation();
  view_.editTarget = target;
  // The edit rect is kept in view_ so that edit-box handle hits and EditBoxResize start from it.
  const TextBoxStyle box = EditBoxFor(diagram_, Rules(), view_, target);
  view_.editRect = box.rect;
  host_.OpenTextBox(box);
  host_.Redraw();
}

void ViewController::CloseInPlaceEdit() {
  view_.editTarget = ViewState::kEditNone;
  host_.CloseTextBox();
}

bool ViewController::CommitInPlaceEdit() {
  if (!Editing()) return true;
  const int target = view_.editTarget;
  // Memo targets are decoded back to the object index before the range check.
  const int index = target >= ViewState::kEditMemo ? target - ViewState::kEditMemo : target;
  if (index >= diagram_.count()) {  // the object went while its text was edited
    CancelInPlaceEdit();
    return true;
  }
  const EditCommit commit = PrepareCommit(EditedText(diagram_, target), host_.TextBoxText(), EditedTextLimit(target));
  // Text with characters cp932 cannot hold lists those characters in a message and leaves the box
  // open. The false result makes the caller drop whatever ended the edit.
  if (commit.outcome == EditOutcome::NotCp932) {
    std::string shown;
    for (const std::string& character : commit.unconvertible) shown += character;
    ShowResourceMessage(host_.messages(), shown + "\n", kMsgNotInCp932, MessageIcon::Stop);
    return false;
  }
  CloseInPlaceEdit();
  // Unchanged text closes the box and redraws without a snapshot or a document change.
  if (commit.outcome == EditOutcome::Changed) {
    host_.TakeSnapshot();
    StoreEditedText(diagram_, target, commit.text);
    AfterEdit();
  } else {
    host_.Redraw();
  }
  return true;
}

void ViewController::CancelInPlaceEdit() {
  if (!Editing()) return;
  CloseInPlaceEdit();
  host_.Redraw();
}

// --- files dropped ---

bool ViewController::OnFileDragOver() {
  const DropAnswer answer = AnswerDrop(Chart(), settings_.DspGuide == 1);
  // The status text is set whenever AnswerDrop returns one, since AnswerDrop gets the DspGuide
  // setting itself.
  if (!answer.statusText.empty()) host_.SetGuideText(answer.statusText);
  return answer.accepted;
}

// --- commands ---

void ViewController::SetZoom(float zoom) {
  // The zoom is stored per chart in the header, so a zoom change goes through AfterEdit and marks
  // the document as changed.
  diagram_.header.Zoom[Chart()] = ClampZoom(diagram_.header, Chart(), zoom);
  host_.SetScrollArea(ScrollArea(diagram_.header, Chart()));
  AfterEdit();
}

bool ViewController::ZoomCommand(int command) {
  using namespace zoom_command;
  // A command with a preset zoom sets it. Fit-to-window may find no zoom and then does nothing.
  // The always-show command toggles the header flag. The reset command moves the console home and
  // shows it. Any other command returns false.
  if (const auto zoom = CommandZoom(command)) {
    SetZoom(*zoom);
  } else if (command == kFitToWindow) {
    if (const auto fit = FitZoom(diagram_.header, Chart(), host_.ClientSize())) SetZoom(*fit);
  } else if (command == kAlwaysShowConsole) {
    diagram_.header.ConsoleShown = diagram_.header.ConsoleShown != 0 ? 0 : 1;
    consoleShowing_ = diagram_.header.ConsoleShown != 0;
    host_.RedrawFeedback();
    host_.DocumentChanged();
  } else if (command == kResetConsole) {
    diagram_.header.ConsoleX = kConsoleHome.X;
    diagram_.header.ConsoleY = kConsoleHome.Y;
    consoleShowing_ = true;
    host_.RedrawFeedback();
  } else {
    return false;
  }
  return true;
}

bool ViewController::GridCommand(int command) {
  const auto mode = GridModeAfter(diagram_.header.GridMode, command);
  // No mode back means the command is not a grid command.
  if (!mode) return false;
  diagram_.header.GridMode = *mode;
  AfterEdit();
  return true;
}

void ViewController::SelectByKindCommand(SelectKind kind) {
  SelectByKind(diagram_, kind);
  host_.Redraw();
  // The panes are told only when a main object remains after the selection.
  if (diagram_.header.CurrentObject >= 0) host_.SelectionChanged(PaneTypeOf(diagram_, view_, false));
}

void ViewController::SelectDescendantsCommand() {
  SelectDescendants(diagram_);
  AfterSelectionChange(PaneTypeOf(diagram_, view_, false));
}

void ViewController::SelectSameLevelCommand() {
  if (SelectSameLevel(diagram_)) AfterSelectionChange(PaneTypeOf(diagram_, view_, false));
}

void ViewController::SelectArcEndNodesCommand() {
  SelectArcEndNodes(diagram_);
  AfterSelectionChange(PaneTypeOf(diagram_, view_, false));
}

void ViewController::ChooseArcEnd(int end) {
  view_.selectedArcEnd = end;
  AfterSelectionChange(kPaneArcEnd);
}

void ViewController::LeaveChart() {
  constexpr int kArcLine = 99;
  StopHoverAnimation();
  // The text box closes without storing its text.
  if (Editing()) host_.CloseTextBox();
  if (mode_ != DragMode::None) host_.ReleaseMouse();
  mode_ = DragMode::None;
  grabbed_ = -1;
  target_ = -1;
  view_.editTarget = ViewState::kEditNone;
  view_.headlineSelected = false;
  view_.memoSelected = false;
  // kArcLine is stored as the arc end, which matches none of the arc end or handle values that
  // OnKey handles.
  view_.selectedArcEnd = kArcLine;
  view_.headlineTextRect = {};
  view_.headlineRect = {};
  view_.pendingIconKind = 0;
  // The guide spoke of what lay under the pointer in the chart left.
  HoverGuide("");
}

void ViewController::Reset() {
  LeaveChart();
  // LeaveChart's settings are then replaced by a default ViewState, and the console's transient
  // flags are cleared too.
  view_ = ViewState{};
  consoleShowing_ = false;
  consoleActivated_ = false;
}

}  // namespace ravelo
