/*
 * Carries out the view's editing commands. OnContextMenu finds what a right click hit, adjusts the
 * selection, works out which menu entries are grayed and hands the chosen command to Run. Run
 * sends selection commands to the view controller and the rest to private handlers. The handlers
 * share the diagram, the controller's view state, the copy buffer and the canvas point of the last
 * right click, which stands for "here" in the new-node, paste and turn commands. Most handlers
 * take the host's undo snapshot before changing the document and end with AfterEdit; layouts run
 * through LayOut on the host's measuring surface.
 */
#include "view/edit_commands.h"

#include <algorithm>
#include <utility>

#include "charts/box/scatter_placement.h"
#include "charts/flow/fit_view.h"
#include "charts/chart_modules.h"
#include "charts/star/star_commands.h"
#include "geometry/geometry.h"
#include "model/cp932.h"
#include "model/document_file.h"
#include "model/hierarchy.h"
#include "model/levels.h"
#include "model/string_table.h"
#include "output/object_pictures.h"
#include "view/arrange_edits.h"
#include "view/chart_area.h"
#include "view/file_drop.h"
#include "view/hit_test.h"
#include "view/node_edits.h"
#include "view/selection.h"
#include "view/text_rules.h"

namespace ravelo {
namespace {

using namespace edit_command;

// Passed to StepBoxMargins as +5 for wider margins and -5 for narrower ones.
constexpr int kMarginStep = 5;
// Passed to ScatterBoxContents when a box is minimized.
constexpr int kMinimizeScatter = 2;
// How long, in milliseconds, the busy flash lasts after a copy.
constexpr int kCopyFlashMs = 100;

// TurnOrMirror and HeadlineToAllCharts read Yes and No as two different choices and anything else
// as stop.
constexpr std::string_view kDeleteQuestion = "選択されているオブジェクトを削除してもよろしいですか";
constexpr std::string_view kChangePictureQuestion = "現在セットされているイメージを変更しますか";
constexpr std::string_view kTurnAboutMainQuestion =
    "主選択の中央を中心に回転(反転)させますか\n「いいえ」-全選択ノードの中央を中心に回転(反転)させます\n"
    "「キャンセル」-中止";
constexpr std::string_view kTurnAboutPointQuestion =
    "右クリック地点を中心に回転(反転)させますか\n「いいえ」-ビューの中央を中心に回転(反転)させます\n"
    "「キャンセル」-中止";
constexpr std::string_view kHeadlineQuestion =
    "テキスト以外の属性も同じにしますか\nテキストのみにする-「いいえ」\n中止-「キャンセル」";

// Only a node that is not an end node counts here; KeepCopiesInView, MinimizeBoxes and the margin
// commands use this test.
bool IsBoxOfBoxChart(const Diagram& diagram, int index) {
  return IsNode(diagram.object(index)) && diagram.object(index).IsEndNode == 0;
}

// Only the five turn and mirror commands reach this, so the default case stands for
// kMirrorTopBottom alone.
Turn TurnOf(int command) {
  switch (command) {
    case kTurnRight:
      return Turn::Right;
    case kTurnHalf:
      return Turn::Half;
    case kTurnLeft:
      return Turn::Left;
    case kMirrorLeftRight:
      return Turn::MirrorLeftRight;
    default:
      return Turn::MirrorTopBottom;
  }
}

// Plain clipboard text that a paste makes a node of: not empty and not a bare line break.
bool IsNodeText(const std::optional<std::string>& text) {
  // The copy marker is excluded too: it stands for the copy buffer, not for a title.
  return text && !text->empty() && *text != "\r\n" && *text != "\n" && *text != kCopiedObjectsMarker;
}

}  // namespace

EditCommands::EditCommands(ViewController& controller, Diagram& diagram, ViewHost& host, EditServices services)
    : controller_(controller), diagram_(diagram), host_(host), services_(std::move(services)) {}

int EditCommands::Chart() const { return ShownChart(diagram_.header); }
const ChartRules& EditCommands::Rules() const { return RulesOf(Chart()); }

// An out-of-range CurrentObject gives -1, so callers only need to test for >= 0.
int EditCommands::Main() const {
  const int main = diagram_.header.CurrentObject;
  return main >= 0 && main < diagram_.count() ? main : -1;
}

// Divides by the shown chart's zoom: at zoom 2.0, canvas (300, 150) becomes document (150, 75).
Point EditCommands::DocumentPoint(Point canvas) const {
  const float zoom = diagram_.header.Zoom[Chart()];
  return {TruncToInt(canvas.X / static_cast<double>(zoom)), TruncToInt(canvas.Y / static_cast<double>(zoom))};
}

// Adds half the client size to the scroll position: scroll (200, 100) with an 800 x 600 client
// gives (600, 400).
Point EditCommands::VisibleCentre() const {
  const Point scroll = host_.ScrollPosition();
  const Size client = host_.ClientSize();
  return {scroll.X + client.width / 2, scroll.Y + client.height / 2};
}

// Redraws the view and marks the document changed; callers run it after their edit, not before.
void EditCommands::AfterEdit() {
  host_.Redraw();
  host_.DocumentChanged();
}

void EditCommands::AfterSelection() { host_.SelectionChanged(PaneTypeOf(diagram_, View(), false)); }

// The controller lays out with the surface the host measures on.
void EditCommands::LayOut(const std::function<void(RenderContext&)>& layout) {
  host_.Measure([&](Surface& surface) { controller_.LayOut(surface, layout); });
}

// Pushes pasted copies whose body leaves a chart's view area back inside it, in each chart that
// places nodes by their positions (the chart shown last, so that the layouts left behind are its
// own).
void EditCommands::KeepCopiesInView(const std::vector<int>& nodes) {
  // Shown Star gives Box, Flow, then Star; shown Action gives Box, Star and Flow only, because
  // Action is never added.
  std::vector<int> charts;
  for (int chart : {BoxChart, StarChart, FlowChart})
    if (chart != Chart()) charts.push_back(chart);
  if (Chart() != ActionChart) charts.push_back(Chart());
  LayOut([&](RenderContext& context) {
    for (int chart : charts) {
      context.chart = chart;
      context.zoom = diagram_.header.Zoom[chart];
      // In the Box chart only end nodes are kept in view; boxes are left where they are.
      for (int node : nodes)
        if (chart != BoxChart || !IsBoxOfBoxChart(diagram_, node)) KeepNodeInView(context, node);
    }
  });
}

// --- the right click ---

void EditCommands::OnContextMenu(Point client) {
  // A right click is a press: an open in-place edit is stored first.
  if (!controller_.CommitInPlaceEdit() || controller_.OnContextMenu(client)) return;
  // The client point plus the scroll position gives the canvas point that hit testing and
  // rightClick_ use.
  const Point scroll = host_.ScrollPosition();
  const Point canvas{client.X + scroll.X, client.Y + scroll.Y};
  const std::optional<MenuTarget> target = MenuTargetAt(diagram_, Rules(), View(), canvas);
  // No target means the click lay outside the view area: no menu opens and rightClick_ stays as it
  // was.
  if (!target) return;
  // Stored only once a target exists, so the "here" commands use the point the menu was opened at.
  rightClick_ = canvas;
  ViewState& view = View();
  if (target->index >= 0) {
    const int i = target->index;
    // Clicking an unselected object replaces the selection; clicking a selected one keeps the
    // others and only makes it the main selection.
    if (diagram_.state(i).Selected == 0) ClearSelection(diagram_, view);
    diagram_.state(i).Selected = 1;
    diagram_.header.CurrentObject = i;
    view.headlineSelected = false;
    view.memoSelected = target->part == MenuPart::Memo;
    view.pictureChosen = target->part == MenuPart::Image;
    // arcPart is -1 unless a part of a link arc was hit.
    view.selectedArcEnd = target->arcPart;
    host_.Redraw();
    host_.SelectionChanged(PaneTypeOf(diagram_, view, view.pictureChosen));
  } else if (target->part == MenuPart::Caption) {
    ClearSelection(diagram_, view);
    view.headlineSelected = true;
    view.selectedArcEnd = -1;
    host_.Redraw();
    host_.SelectionChanged(kPaneHeadline);
  }
  MenuFacts facts = SelectionFacts(diagram_);
  facts.clipboardPicture = services_.clipboard.HasPicture();
  // As a paste decides: the copies for the marker, else a text, else a picture.
  const std::optional<std::string> text = services_.clipboard.ReadText();
  // Follows Paste's order. With the marker on the clipboard, paste is enabled only if the buffer
  // holds copies, even when a picture is also there; otherwise node text or a picture enables it.
  facts.canPaste = text == kCopiedObjectsMarker ? copies_.count() > 0 : IsNodeText(text) || facts.clipboardPicture;
  // A chosen value of 0 means the menu closed without a command.
  const int chosen = host_.ShowContextMenu(BuildContextMenu(Chart(), target->part, facts), client);
  // Commands that Run does not know, such as the frame's, go to the frame.
  if (chosen != 0 && !Run(chosen)) host_.FrameCommand(chosen);
}

// --- the commands ---

bool EditCommands::SelectionCommand(int command) {
  // Each of these cases returns true even when nothing happened, as with the choose-end commands
  // when the main selection is not a link arc.
  switch (command) {
    case kSelectAll:
      controller_.SelectByKindCommand(SelectKind::All);
      return true;
    case kSelectLinkArcs:
      controller_.SelectByKindCommand(SelectKind::LinkArcs);
      return true;
    case kSelectParentNodes:
      controller_.SelectByKindCommand(SelectKind::ParentNodes);
      return true;
    case kSelectEndNodes:
      controller_.SelectByKindCommand(SelectKind::EndNodes);
      return true;
    case kSelectDescendants:
      controller_.SelectDescendantsCommand();
      return true;
    case kSelectSameLevel:
      controller_.SelectSameLevelCommand();
      return true;
    case kSelectArcEndNodes:
      controller_.SelectArcEndNodesCommand();
      return true;
    case kChooseFromEnd:
    case kChooseToEnd:
      if (Main() >= 0 && IsLinkArc(diagram_.object(Main())))
        controller_.ChooseArcEnd(command == kChooseFromEnd ? kArcFromEnd : kArcToEnd);
      return true;
    default:
      return false;
  }
}

bool EditCommands::Run(int command) {
  if (SelectionCommand(command)) return true;
  const int main = Main();
  switch (command) {
    case kNewNode:
      // The Action chart takes no new nodes; the node goes at the canvas point of the last right
      // click.
      if (Chart() != ActionChart) NewNode(FreeTitle(diagram_, kNewNodeTitle), rightClick_);
      break;
    case kPictureNode:
      if (Chart() == ActionChart) break;
      if (const std::optional<std::string> path = host_.ChoosePictureFile()) AddPictureNode(*path, rightClick_);
      break;
    case kNewParent:
      NewParent();
      break;
    case kDelete:
      Delete();
      break;
    case kDeletePictures:
      DeletePictures();
      break;
    case kCopy:
      Copy();
      break;
    case kPasteHere:
    case kPasteCascading:
      Paste(command == kPasteHere);
      break;
    case kToFront:
    case kToBack:
      // The view is redrawn only when the drawing order actually changed.
      if (command == kToFront ? BringSelectionToFront(diagram_) : SendSelectionToBack(diagram_)) {
        AfterEdit();
        AfterSelection();
      }
      break;
    case kExchangeOrder:
      if (main >= 0 && ExchangeDrawingOrder(diagram_)) AfterEdit();
      break;
    case kSwapPlaces:
      // Swapping needs at least two selected nodes; otherwise no snapshot is taken.
      if (SelectionFacts(diagram_).selectedNodes >= 2) {
        host_.TakeSnapshot();
        SwapPlaces(diagram_, Rules());
        AfterEdit();
      }
      break;
    case kTurnRight:
    case kTurnHalf:
    case kTurnLeft:
    case kMirrorLeftRight:
    case kMirrorTopBottom:
      TurnOrMirror(command);
      break;
    case kMinimizeBoxes:
      MinimizeBoxes();
      break;
    case kWiderMargins:
    case kNarrowerMargins:
    case kZeroMargins:
    case kMarginsOfMain: {
      const MenuFacts facts = SelectionFacts(diagram_);
      const bool ofMain = command == kMarginsOfMain;
      // The Box chart only. At least one selected box is needed, or two for margins of the main
      // selection, whose main selection must itself be a box.
      if (Chart() != BoxChart || facts.selectedBoxes < (ofMain ? 2 : 1)) break;
      if (ofMain && (main < 0 || !IsBoxOfBoxChart(diagram_, main))) break;
      host_.TakeSnapshot();
      // Each command matches exactly one of these calls.
      if (command == kWiderMargins) StepBoxMargins(diagram_, kMarginStep);
      if (command == kNarrowerMargins) StepBoxMargins(diagram_, -kMarginStep);
      if (command == kZeroMargins) ZeroBoxMargins(diagram_);
      if (ofMain) BoxMarginsOfMain(diagram_);
      AfterEdit();
      break;
    }
    case kOtherEndToThis:
    case kThisEndToOther:
    case kExchangeWithOtherEnd:
      ArcEndCommand(command);
      break;
    case kExchangeArcEnds: {
      const MenuFacts facts = SelectionFacts(diagram_);
      // Equal counts mean every selected object is a node.
      if (facts.selected == facts.selectedNodes) break;  // no link arc among them
      host_.TakeSnapshot();
      ExchangeSelectedArcEnds(diagram_, Chart());
      AfterEdit();
      break;
    }
    case kHideHeadline:
      // Only the shown chart's headline is hidden; an information message follows the redraw.
      diagram_.header.Headline[Chart()].Show = 0;
      View().headlineSelected = false;
      AfterEdit();
      host_.messages().Show("見出しを再び表示したいときは、チャートのプロパティの「見出しの表示」を「する」にしてください",
                            MessageIcon::Information, MessageButtons::Ok);
      break;
    case kHeadlineToFront:
    case kHeadlineToBack:
      // Topmost 1 draws the headline in front of the objects, 0 behind them.
      diagram_.header.Headline[Chart()].Topmost = command == kHeadlineToFront ? 1 : 0;
      AfterEdit();
      break;
    case kHeadlineToAllCharts:
      HeadlineToAllCharts();
      break;
    case kHideMemo:
      if (main < 0) break;
      // The memo is hidden in the shown chart only.
      diagram_.object(main).ShowMemo[Chart()] = 0;
      View().memoSelected = false;
      AfterEdit();
      AfterSelection();
      break;
    case kEditText:
    case kEditMemo:
      EditText(command == kEditMemo);
      break;
    case kPictureFromFile:
      if (main < 0) break;
      if (const std::optional<std::string> path = host_.ChoosePictureFile()) SetPictureFile(*path);
      break;
    case kBuiltInPicture:
      BuiltInPicture();
      break;
    case kPastePicture:
      // The snapshot is handed to PasteClipboardPicture as a callback instead of being taken here.
      if (PasteClipboardPicture(diagram_, services_.clipboard, [this] { host_.TakeSnapshot(); }, host_.messages()))
        AfterEdit();
      break;
    case kBold:
      Bold();
      break;
    case kResetChart:
      ResetChart();
      break;
    case kRingNeighbours:
    case kRingSelected:
    case kRingDescendants:
      if (Chart() == StarChart &&
          PlaceOnRing(diagram_, static_cast<RingNodes>(command), [this] { host_.TakeSnapshot(); }))
        AfterEdit();
      break;
    case kProperties:
      // The pane for the shown chart's properties is kPaneChart plus the chart number.
      host_.SelectionChanged(kPaneChart + Chart());
      break;
    default:
      return false;
  }
  return true;
}

bool EditCommands::NewNode(const std::string& titleCp932, Point canvas, const PictureFile& picture) {
  // At the object limit no snapshot is taken; CreateNodeAt then fails and the command ends.
  if (diagram_.count() < kMaxObjects) host_.TakeSnapshot();  // a full table only says so
  ClearSelection(diagram_, View());
  if (!CreateNodeAt(diagram_, canvas, titleCp932, services_.objects, !picture.path.empty())) return false;
  // CreateNodeAt appends, so the new node is the last index.
  const int node = diagram_.count() - 1;
  if (!picture.path.empty()) host_.LoadPicture(node, picture.path, picture.type);
  LayOut([node](RenderContext& context) { KeepNewNodeInView(context, node); });
  AfterEdit();
  AfterSelection();
  return true;
}

void EditCommands::NewParent() {
  const int main = Main();
  // There is no parent in the Action chart, and none without a main selection that is a node.
  if (Chart() == ActionChart || main < 0 || IsLinkArc(diagram_.object(main))) return;
  host_.TakeSnapshot();
  if (!CreateParentOfSelection(diagram_, services_.objects)) return;
  AfterEdit();
  AfterSelection();
}

void EditCommands::Delete() {
  // Nothing is deleted while an in-place edit is open or when there is no main selection.
  if (Main() < 0 || View().editTarget != ViewState::kEditNone) return;
  // With the picture part chosen, only pictures are deleted, and no question is asked.
  if (View().pictureChosen) {
    DeletePictures();
    return;
  }
  if (host_.messages().Show(kDeleteQuestion, MessageIcon::Question, MessageButtons::YesNo) != MessageAnswer::Yes)
    return;
  host_.TakeSnapshot();
  DeleteSelection(diagram_);
  View().memoSelected = false;
  View().selectedArcEnd = -1;
  // The copy buffer is emptied, so a later paste of the marker does nothing until the next copy.
  copies_.Clear();
  AfterEdit();
  AfterSelection();
}

void EditCommands::DeletePictures() {
  // The picture choice is cleared even when no selected object has a picture.
  View().pictureChosen = false;
  std::vector<int> pictured;
  for (int i = 0; i < diagram_.count(); ++i)
    if (diagram_.state(i).Selected != 0 && diagram_.object(i).Image != 0) pictured.push_back(i);
  if (pictured.empty()) return;
  host_.TakeSnapshot();
  for (int i : pictured) {
    SetPicture(diagram_, i, nullptr);
    // DefImage is zeroed along with the picture for each selected object whose Image was nonzero.
    diagram_.object(i).DefImage = 0;
  }
  AfterEdit();
  AfterSelection();
}

void EditCommands::Copy() {
  // A failed CopySelection leaves the buffer as it was and skips both the clipboard write and the
  // flash.
  if (Main() < 0 || !CopySelection(diagram_, Rules(), copies_)) return;
  // If the marker cannot be written, the buffer still holds the new copies and the message is
  // shown.
  if (!services_.clipboard.WriteText(kCopiedObjectsMarker))
    host_.messages().Show("コピーに失敗しました", MessageIcon::Stop, MessageButtons::Ok);
  host_.FlashBusy(kCopyFlashMs);
}

void EditCommands::Paste(bool here) {
  if (Chart() == ActionChart) return;
  // "Here" means the last right-click point; the cascading paste uses the centre of the visible
  // area for text and pictures.
  const Point at = here ? rightClick_ : VisibleCentre();
  const std::optional<std::string> text = services_.clipboard.ReadText();
  // The marker wins over text, and text wins over a picture, matching canPaste in OnContextMenu.
  if (text == kCopiedObjectsMarker) {
    if (copies_.count() == 0) return;
    host_.TakeSnapshot();
    const std::vector<int> pasted =
        PasteCopies(diagram_, copies_, here ? std::optional(DocumentPoint(at)) : std::nullopt, host_.messages());
    // Levels are computed again because the pasted nodes are new entries in the table.
    ComputeLevels(diagram_);
    KeepCopiesInView(pasted);
    View().memoSelected = false;
    View().selectedArcEnd = -1;
    AfterEdit();
    AfterSelection();
  } else if (IsNodeText(text)) {
    const Cp932Conversion title = DocumentText(*text);
    // The characters that could not be converted are listed, separated by spaces, in the message;
    // the node is still created with the converted text.
    if (!title.Complete()) {
      std::string replaced;
      for (const std::string& character : title.unconvertible) replaced += character + " ";
      ShowResourceMessage(host_.messages(), replaced + "\n", kMsgCharactersReplaced, MessageIcon::Information);
    }
    NewNode(title.text, at);
  } else if (services_.clipboard.HasPicture()) {
    const std::string folder = WorkFolder(host_.messages(), services_.workFolder);
    // The clipboard bitmap is written as tmp.jpeg in the work folder and loaded into a new
    // untitled node; an empty folder or a failed write does nothing.
    const std::string path = folder + "/tmp.jpeg";
    if (!folder.empty() && WriteClipboardBitmap(services_.clipboard, path, "jpeg", host_.messages()))
      NewNode("", at, {path, "jpeg"});
  }
}

void EditCommands::TurnOrMirror(int command) {
  const int main = Main();
  // The question asked depends on whether there is a main selection.
  const std::string_view question = main >= 0 ? kTurnAboutMainQuestion : kTurnAboutPointQuestion;
  const MessageAnswer answer = host_.messages().Show(question, MessageIcon::Question, MessageButtons::YesNoCancel);
  // Cancel returns before any snapshot is taken.
  if (answer != MessageAnswer::Yes && answer != MessageAnswer::No) return;
  const int chart = Chart();
  std::optional<Point> centre;
  if (main >= 0) {
    DiagramObject& m = diagram_.object(main);
    // No turns about the selection's centre, which may be empty. Yes turns about the main link
    // arc's ChartPos or the main node's position in the shown chart.
    centre = answer == MessageAnswer::No  ? SelectionCentre(diagram_, Rules())
             : IsLinkArc(m)              ? diagram_.state(main).ChartPos
                                         : Rules().PositionOf(m, chart);
  } else {
    // Without a main selection, Yes uses the right click in document units; No uses the centre of
    // the view area, so width 1000 and height 800 give (500, 400).
    centre = answer == MessageAnswer::Yes
                 ? DocumentPoint(rightClick_)
                 : Point{diagram_.header.ViewWidth[chart] / 2, diagram_.header.ViewHeight[chart] / 2};
  }
  if (!centre) return;
  const ravelo::Turn turn = TurnOf(command);
  host_.TakeSnapshot();
  TurnNodes(diagram_, Rules(), turn, *centre, main < 0);
  // Only the three turns count as turned; the two mirrors do not.
  const bool turned = turn != ravelo::Turn::MirrorLeftRight && turn != ravelo::Turn::MirrorTopBottom;
  bool resized = false;
  // Extra margins are asked for only when a turn is made about a point with no main selection.
  LayOut([&](RenderContext& context) { resized = FitViewToContent(context, FitMargins{.extra = main < 0 && turned}); });
  // A resized view gets a new scroll area and is scrolled back to the origin.
  if (resized) {
    host_.SetScrollArea(ScrollArea(diagram_.header, chart));
    host_.ScrollTo({0, 0});
  }
  AfterEdit();
}

void EditCommands::MinimizeBoxes() {
  if (Chart() != BoxChart || SelectionFacts(diagram_).selectedBoxes == 0) return;
  host_.TakeSnapshot();
  LayOut([&](RenderContext& context) {
    const ChildLists children(diagram_);
    for (int box = 0; box < diagram_.count(); ++box) {
      if (diagram_.state(box).Selected == 0 || !IsBoxOfBoxChart(diagram_, box)) continue;
      // The box's WakuMa values are zeroed before its contents are scattered.
      std::fill(std::begin(diagram_.object(box).WakuMa), std::end(diagram_.object(box).WakuMa), 0);
      const Rect& body = diagram_.state(box).BodyRect;
      // The centre comes from the body rectangle of the last paint: left 100, right 300, top 40,
      // bottom 120 give (200, 80).
      const Point centre{(body.left + body.right) / 2, (body.top + body.bottom) / 2};
      ScatterBoxContents(context, children, box, centre, kMinimizeScatter, host_.TimeSeed());
    }
  });
  AfterEdit();
}

void EditCommands::ArcEndCommand(int command) {
  const int main = Main();
  if (main < 0 || !IsLinkArc(diagram_.object(main))) return;
  DiagramObject& arc = diagram_.object(main);
  const int end = View().selectedArcEnd;
  if (command == kExchangeWithOtherEnd) {
    ExchangeArcEnds(arc, Chart());
  } else {
    // The this-end and other-end commands need a selected end (from or to); exchanging with the
    // other end does not.
    if (end != kArcFromEnd && end != kArcToEnd) return;
    const int other = end == kArcFromEnd ? kArcToEnd : kArcFromEnd;
    // The two commands pass the selected end and the other end to CopyArcEnd in opposite orders.
    if (command == kThisEndToOther) {
      CopyArcEnd(arc, Chart(), end, other);
    } else {
      CopyArcEnd(arc, Chart(), other, end);
    }
  }
  AfterEdit();
}

void EditCommands::HeadlineToAllCharts() {
  const MessageAnswer answer =
      host_.messages().Show(kHeadlineQuestion, MessageIcon::Question, MessageButtons::YesNoCancel);
  if (answer != MessageAnswer::Yes && answer != MessageAnswer::No) return;
  // Yes passes true and No passes false; Cancel has already returned before anything changed.
  CopyHeadlineToAllCharts(diagram_.header, Chart(), answer == MessageAnswer::Yes);
  AfterEdit();
  host_.messages().Show("他のビューにも適用しました", MessageIcon::Information, MessageButtons::Ok);
}

void EditCommands::EditText(bool memo) {
  const int main = Main();
  if (memo) {
    if (main < 0) return;
    DiagramObject& object = diagram_.object(main);
    const std::optional<std::string> text = host_.EditText(FieldText(object.MemoText), kMemoBytes);
    if (!text) return;
    host_.TakeSnapshot();
    // Checked before the text is set, so memo defaults apply only to a memo that had no text.
    const bool wasEmpty = FieldText(object.MemoText).empty();
    SetFieldText(object.MemoText, *text, kMemoBytes);
    if (wasEmpty) ApplyMemoDefaults(diagram_, main, services_.objects.settings);
    // Editing a memo makes it shown in the current chart.
    object.ShowMemo[Chart()] = 1;
  } else {
    // Edits the main selection's title, or the shown chart's headline text when there is no main
    // selection; both fields have the same size.
    char (&field)[kTitleBytes + 2] = main >= 0 ? diagram_.object(main).Title : diagram_.header.Headline[Chart()].Text;
    const std::optional<std::string> text = host_.EditText(FieldText(field), kTitleBytes);
    if (!text) return;
    host_.TakeSnapshot();
    SetFieldText(field, *text, kTitleBytes);
  }
  AfterEdit();
}

bool EditCommands::SetPictureFile(const std::string& path) {
  const int main = Main();
  if (main < 0) return false;
  // An empty type means the file is no accepted picture; AcceptedPictureType is given the
  // messages.
  const std::string type = AcceptedPictureType(path, host_.messages());
  if (type.empty() || host_.messages().Show(kChangePictureQuestion, MessageIcon::Question, MessageButtons::YesNo) !=
                          MessageAnswer::Yes)
    return false;
  host_.TakeSnapshot();
  host_.LoadPicture(main, path, type);
  AfterEdit();  // also when the load failed: the old picture is gone
  return true;
}

bool EditCommands::AddPictureNode(const std::string& path, Point canvas) {
  const std::string type = AcceptedPictureType(path, host_.messages());
  return !type.empty() && NewNode(FreeTitle(diagram_, kNewPictureNodeTitle), canvas, {path, type});
}

bool EditCommands::OnFileDrop(Point client, const std::vector<std::string>& paths) {
  controller_.StopHoverAnimation();
  // If the open in-place edit cannot be committed, the drop is refused.
  if (!controller_.CommitInPlaceEdit()) return false;
  const Point scroll = host_.ScrollPosition();
  const FileDrop drop = DecideFileDrop(diagram_, Rules(), paths, {client.X + scroll.X, client.Y + scroll.Y});
  switch (drop.kind) {
    case FileDropKind::Nothing:
      return false;
    case FileDropKind::OpenDocument:
      host_.OpenDocument(drop.path);
      return true;
    case FileDropKind::SetPicture:
      // The drop target becomes the only selection before the replace question is asked.
      ClearSelection(diagram_, View());
      diagram_.state(drop.object).Selected = 1;
      diagram_.header.CurrentObject = drop.object;
      host_.Redraw();
      AfterSelection();
      return SetPictureFile(drop.path);
    case FileDropKind::NewPicturedNode:
      return AddPictureNode(drop.path, drop.at);
  }
  return false;
}

void EditCommands::BuiltInPicture() {
  const int number = host_.ChooseBuiltInPicture();
  // 0 means no picture was chosen.
  if (number == 0) return;
  // Each picture takes an undo snapshot of its own.
  const PictureServices pictures{host_.messages(), services_.objects.settings, [this] { host_.TakeSnapshot(); }};
  bool changed = false;
  for (int i = 0; i < diagram_.count(); ++i)
    if (diagram_.state(i).Selected != 0 && SetObjectBuiltInPicture(diagram_, i, number, pictures)) changed = true;
  if (changed) AfterEdit();
}

void EditCommands::Bold() {
  if (View().headlineSelected) {
    // Any nonzero value turns to 0, and 0 turns to 1.
    int32_t& bold = diagram_.header.Headline[Chart()].FontBold;
    bold = bold != 0 ? 0 : 1;
    AfterEdit();
    return;
  }
  if (Main() < 0) return;
  host_.TakeSnapshot();
  ToggleSelectionBold(diagram_, View());
  AfterEdit();
}

void EditCommands::ResetChart() {
  const int chart = Chart();
  // The seed is taken from the time before the layout runs and is passed into ResetChartPositions.
  const uint32_t seed = host_.TimeSeed();
  ChartEntryOutcome outcome;
  LayOut([&](RenderContext& context) {
    outcome = ResetChartPositions(context, host_.messages(), [this] { host_.TakeSnapshot(); }, seed);
  });
  // When nothing was laid out, nothing is redrawn or marked changed.
  if (!outcome.laidOut) return;
  if (outcome.viewResized) {
    host_.SetScrollArea(ScrollArea(diagram_.header, chart));
    host_.ScrollTo({0, 0});
  }
  AfterEdit();
}

}  // namespace ravelo
