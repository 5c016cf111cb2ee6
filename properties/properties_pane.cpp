/*
 * Holds which pane type is shown for which object, the row bindings built for it, and stores a
 * value the user commits in a row. Show and Reload decide the type and object and rebuild groups_
 * through BuildGroups, which also reads each row's value. Commit finds a binding by label and
 * sends it, by row kind, to CommitText, CommitFont or CommitNumber; CommitNumber hands view sizes
 * on to CommitViewSize. Each of these returns false when nothing changes. Object rows take a host
 * snapshot, then store into every target; AfterEdit reports to the host by the row's effect, and a
 * successful commit ends with Reload.
 */
#include "properties/properties_pane.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "arcs/shape_defaults.h"
#include "charts/action/action_layout.h"
#include "charts/scene.h"
#include "model/cp932.h"
#include "model/string_table.h"

namespace ravelo {

namespace {

// Whether a type shows an object of the table (the main selection).
bool ShowsObject(int type) {
  // The headline, the chart types and kPaneNone read the header, not an object, so they get no
  // object index.
  return type == kPaneLinkArc || type == kPaneNode || type == kPaneArcEnd || type == kPaneMemo || type == kPaneImage;
}

// The text before the first NUL, or the whole field when it holds none.
std::string_view FieldView(std::span<char> field) {
  return {field.data(), static_cast<std::size_t>(std::find(field.begin(), field.end(), '\0') - field.begin())};
}

// Stores text (already cut to the row's limit) NUL-terminated and zero-filled.
void StoreText(std::span<char> field, std::string_view text) {
  const std::size_t length = std::min(text.size(), field.size() - 1);
  std::copy_n(text.begin(), length, field.begin());
  std::fill(field.begin() + static_cast<std::ptrdiff_t>(length), field.end(), '\0');
}

// The number a row stores for an input, kept in its range; none for an input it cannot take.
std::optional<int> StoredNumber(const RowBinding& binding, const PropertyInput& input) {
  const PropertyRow& row = binding.row;
  switch (row.kind) {
    case RowKind::Number:
      switch (binding.range) {
        case RangeRule::Clamp:
          return std::clamp(input.number, row.low, row.high);
        case RangeRule::LowerToTop:
          return std::min(input.number, row.high);
        case RangeRule::None:
          return input.number;
      }
      return std::nullopt;
    case RowKind::Colour:
      // kNoColour is accepted only when the row names a "none" entry; otherwise the input is
      // refused.
      if (input.number == kNoColour) return row.noColour.empty() ? std::nullopt : std::optional<int>(kNoColour);
      // Only the low 24 bits are kept: 0x12345678 is stored as 0x345678.
      return input.number & 0xFFFFFF;
    case RowKind::YesNo:
      return input.number != 0 ? 1 : 0;
    case RowKind::Choice:
    case RowKind::PictureList:
      if (row.choices.empty()) return std::nullopt;
      // A list position is clamped before it is mapped to its stored value: position 9 in a
      // three-entry list becomes position 2.
      return ListValue(binding, std::clamp(input.number, 0, static_cast<int>(row.choices.size()) - 1));
    default:
      return std::nullopt;
  }
}

}  // namespace

// Converted to cp932 because memo fields hold cp932; CommitNumber compares a memo with this exact
// text to clear it again.
std::string MemoPlaceholder() { return Utf8ToCp932("ここをWクリックすると\n記事の編集ウィンドウを\n表示します").text; }

PropertiesPane::PropertiesPane(Diagram& diagram, const ViewState& view, PropertiesHost& host)
    : diagram_(diagram), view_(view), host_(host) {}

// An out-of-range type shows nothing. When an object type has no valid current object, the pane
// falls back to the type of the chart being drawn, with no object.
void PropertiesPane::Show(int type) {
  type_ = type >= 0 && type < kPaneTypeCount ? type : kPaneNone;
  object_ = ShowsObject(type_) ? diagram_.header.CurrentObject : -1;
  if (ShowsObject(type_) && !Valid(object_)) {
    type_ = ChartPaneType(DrawnChart(diagram_.header));
    object_ = -1;
  }
  groups_ = BuildGroups(diagram_, view_, type_, object_);
}

// The type is corrected to the current object's kind. A link arc or arc end pane whose object is
// no longer a link arc becomes a node pane, and a node pane on a link arc becomes a link arc pane.
// Memo and image panes keep their type.
void PropertiesPane::Reload() {
  int type = type_;
  if (ShowsObject(type)) {
    const int main = diagram_.header.CurrentObject;
    if (!Valid(main)) {
      type = kPaneChart;
    } else {
      const bool arc = IsLinkArc(diagram_.object(main));
      if ((type == kPaneLinkArc || type == kPaneArcEnd) && !arc) type = kPaneNode;
      if (type == kPaneNode && arc) type = kPaneLinkArc;
    }
  }
  // This also moves a chart pane to whichever chart is drawn now. If Star (8) is shown while Flow
  // is drawn, the pane becomes type 10.
  if (type >= kPaneChart) type = ChartPaneType(DrawnChart(diagram_.header));
  Show(type);
}

// Only the rows are copied out, so callers never reach the accessors that write into the diagram.
std::vector<PropertyGroup> PropertiesPane::Groups() const {
  std::vector<PropertyGroup> groups;
  for (const BoundGroup& bound : groups_) {
    PropertyGroup& group = groups.emplace_back(PropertyGroup{bound.title, {}});
    for (const RowBinding& binding : bound.rows) group.rows.push_back(binding.row);
  }
  return groups;
}

const PropertyRow* PropertiesPane::Find(std::string_view label) const {
  for (const BoundGroup& group : groups_)
    for (const RowBinding& binding : group.rows)
      if (binding.row.label == label) return &binding.row;
  return nullptr;
}

RowBinding* PropertiesPane::FindBinding(std::string_view label) {
  for (BoundGroup& group : groups_)
    for (RowBinding& binding : group.rows)
      if (binding.row.label == label) return &binding;
  return nullptr;
}

// The pane's object comes first, whatever its kind. CopyTo::All adds every other selected object,
// LinkArcs adds only selected link arcs, and any other setting adds selected objects that are not
// link arcs.
std::vector<int> PropertiesPane::Targets(const RowBinding& binding) const {
  std::vector<int> targets{object_};
  for (int i = 0; i < diagram_.count(); ++i) {
    if (i == object_ || diagram_.state(i).Selected == 0) continue;
    const bool arc = IsLinkArc(diagram_.object(i));
    if (binding.copyTo == CopyTo::All || (binding.copyTo == CopyTo::LinkArcs) == arc) targets.push_back(i);
  }
  return targets;
}

bool PropertiesPane::Commit(std::string_view label, const PropertyInput& input) {
  const RowBinding* found = FindBinding(label);
  // Greyed rows (enabled false, such as the arc width of a non-rail type) are refused here.
  if (found == nullptr || found->row.kind == RowKind::Display || !found->row.enabled) return false;
  if (found->scope == RowScope::Object && !Valid(object_)) return false;
  const RowBinding binding = *found;  // the rows are built again once the value is stored
  bool stored = false;
  if (binding.row.kind == RowKind::Text) {
    stored = CommitText(binding, input);
  } else if (binding.row.kind == RowKind::Font) {
    stored = CommitFont(binding, input);
  } else if (const std::optional<int> value = StoredNumber(binding, input)) {
    stored = CommitNumber(binding, *value);
  }
  // Reloading refreshes the values and the enabled states, and may change the pane type after the
  // store.
  if (stored) Reload();
  return stored;
}

// Document rows never take a snapshot, and neither do object rows when no object is current.
void PropertiesPane::BeforeObjectEdit(const RowBinding& binding) {
  if (binding.scope == RowScope::Object && diagram_.header.CurrentObject != -1) host_.TakeSnapshot();
}

// Font, ArcType, ShowMemo and the effects not named here go to DocumentChanged. StoreOnly only
// marks the document modified.
void PropertiesPane::AfterEdit(const RowBinding& binding) {
  switch (binding.effect) {
    case RowEffect::StoreOnly:
      host_.MarkModified();
      break;
    case RowEffect::HeadlineDirection:
      host_.LayOut([](RenderContext& context) { KeepHeadlineInView(context); });
      host_.DocumentChanged();
      break;
    case RowEffect::SetDirection:
      // The direction is kept whether or not the user lets the chart be laid out again.
      host_.MarkModified();
      host_.ResetFlowPositions();
      break;
    default:
      host_.DocumentChanged();
      break;
  }
}

bool PropertiesPane::CommitText(const RowBinding& binding, const PropertyInput& input) {
  // Nothing is returned when the text cannot be held in cp932; the user is told through the host's
  // messages.
  const std::optional<std::string> typed = TypedCp932(host_.messages(), input.text);
  if (!typed) return false;
  const std::string text = TruncateBytes(*typed, static_cast<std::size_t>(binding.row.high));
  // Equality is judged on the pane's object alone.
  if (FieldView(binding.text(diagram_, object_)) == text) return false;
  if (binding.scope == RowScope::Document) {
    StoreText(binding.text(diagram_, object_), text);
  } else {
    BeforeObjectEdit(binding);
    for (int i : Targets(binding)) StoreText(binding.text(diagram_, i), text);
  }
  AfterEdit(binding);
  return true;
}

bool PropertiesPane::CommitFont(const RowBinding& binding, const PropertyInput& input) {
  // "face(size)": the face runs to the last "(", the size to the next ")".
  const std::string_view typed = input.text;
  const std::size_t open = typed.rfind('(');
  int size = *binding.number(diagram_, object_);
  if (open != std::string_view::npos) {
    // With no ")" the number runs to the end, so "Face(12" also gives "12".
    const std::string number(typed.substr(open + 1, typed.find(')', open) - open - 1));
    char* end = nullptr;
    const long parsed = std::strtol(number.c_str(), &end, 10);
    // A text with no leading digits, as in "Face(x)", is refused; strtol stops at the first
    // non-digit, so "Face(12pt)" gives 12.
    if (number.empty() || end == number.c_str()) return false;
    size = static_cast<int>(std::clamp<long>(parsed, binding.row.low, binding.row.high));
  }
  const std::optional<std::string> face = TypedCp932(host_.messages(), typed.substr(0, open));
  if (!face) return false;
  const std::string cut = TruncateBytes(*face, kFontFaceBytes);
  if (FieldView(binding.text(diagram_, object_)) == cut && *binding.number(diagram_, object_) == size) return false;
  const auto store = [&](int i) {
    StoreText(binding.text(diagram_, i), cut);
    *binding.number(diagram_, i) = size;
  };
  if (binding.scope == RowScope::Document) {
    store(object_);
  } else {
    BeforeObjectEdit(binding);
    for (int i : Targets(binding)) store(i);
  }
  AfterEdit(binding);
  return true;
}

bool PropertiesPane::CommitNumber(const RowBinding& binding, int value) {
  if (binding.effect == RowEffect::ViewWidth || binding.effect == RowEffect::ViewHeight)
    return CommitViewSize(binding, value);
  if (*binding.number(diagram_, object_) == value) return false;
  if (binding.scope == RowScope::Document) {
    *binding.number(diagram_, object_) = value;
    AfterEdit(binding);
    return true;
  }

  DiagramObject& shown = diagram_.object(object_);
  const bool memoShown = binding.effect == RowEffect::ShowMemo && value == 1;
  // A link arc draws no memo without a title: one half-width space gives it one.
  const bool needsTitle = memoShown && IsLinkArc(shown) && FieldText(shown.Title).empty();
  // The user is asked before anything changes, so a No leaves the diagram and the undo history
  // untouched.
  if (needsTitle && ShowResourceMessage(host_.messages(), "", kMsgArcMemoNeedsTitle, MessageIcon::Question,
                                        MessageButtons::YesNo) != MessageAnswer::Yes)
    return false;
  // The snapshot comes before the title is set, so one undo step removes both the space and the
  // memo flag.
  BeforeObjectEdit(binding);
  if (needsTitle) SetFieldText(shown.Title, " ", kTitleBytes);

  const int chart = DrawnChart(diagram_.header);
  for (int i : Targets(binding)) {
    *binding.number(diagram_, i) = value;
    // A new arc type resets each target's shape controls for the drawn chart.
    if (binding.effect == RowEffect::ArcType) ResetShapeParams(diagram_, i, false, chart);
    // The height follows the picture's aspect: for a 400×300 picture, a width of 100 gives ratio
    // 0.25 and a height of 75. Targets with no picture or a zero width keep their height.
    if (binding.effect == RowEffect::ImageWidth) {
      const Picture* picture = diagram_.table.pictures[static_cast<std::size_t>(i)].get();
      if (picture != nullptr && picture->width > 0) {
        const float ratio = static_cast<float>(value) / static_cast<float>(picture->width);
        diagram_.object(i).ImageH[chart] = static_cast<int>(static_cast<float>(picture->height) * ratio);
      }
    }
  }
  // The placeholder is handled only for the pane's object. An empty memo being shown gets the
  // placeholder, and a memo being hidden that still holds the unedited placeholder is emptied.
  if (binding.effect == RowEffect::ShowMemo) {
    const std::string placeholder = MemoPlaceholder();
    if (memoShown && FieldText(shown.MemoText).empty()) {
      SetFieldText(shown.MemoText, placeholder, kMemoBytes);
    } else if (!memoShown && FieldText(shown.MemoText) == placeholder) {
      SetFieldText(shown.MemoText, "", kMemoBytes);
    }
  }
  AfterEdit(binding);
  return true;
}

// Outside the Action chart, a new size is raised until the view covers every object's body and the
// shown headline. These are pixel edges divided by zoom: a right edge of 1500 at zoom 1.5 raises a
// request of 800 to 1000. This path takes no snapshot and skips AfterEdit.
bool PropertiesPane::CommitViewSize(const RowBinding& binding, int value) {
  DocumentHeader& header = diagram_.header;
  int32_t& size = *binding.number(diagram_, object_);
  if (size == value) return false;
  const int chart = DrawnChart(header);
  const bool width = binding.effect == RowEffect::ViewWidth;
  if (chart != ActionChart && diagram_.count() > 0) {
    // The view area keeps covering what is drawn: every object and the headline.
    int extent = 0;
    for (int i = 0; i < diagram_.count(); ++i) {
      const Rect& body = diagram_.state(i).BodyRect;
      extent = std::max(extent, width ? body.right : body.bottom);
    }
    if (header.Headline[chart].Show != 0)
      extent = std::max(extent, width ? view_.headlineRect.right : view_.headlineRect.bottom);
    value = std::max(value, static_cast<int>(static_cast<float>(extent) / header.Zoom[chart]));
  }
  // The raised value can equal the stored size, and then nothing changes.
  if (size == value) return false;
  // The old width and height are read before the store because ActRescale needs both of them.
  const int oldWidth = header.ViewWidth[chart], oldHeight = header.ViewHeight[chart];
  size = value;
  if (chart == ActionChart) ActRescale(diagram_, oldWidth, oldHeight);
  host_.ViewSizeChanged();
  host_.MarkModified();
  return true;
}

}  // namespace ravelo
