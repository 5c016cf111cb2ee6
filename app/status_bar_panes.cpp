/*
 * Keeps the texts, visibility and widths of the status bar's panes, with each pane's id, label,
 * width template and help fixed in one table. The diagram's counts fill four panes; other texts
 * come through SetText. Toggle flips a pane's visibility by its menu id, and Menu lists every
 * labelled pane with its current text and check. Widths measures each template only once and
 * widens a pane when its text runs longer.
 */
#include "app/status_bar_panes.h"

#include <algorithm>

namespace ravelo {

namespace {

// The entry with id 0 and no strings is a pane with no menu entry and no measured width.
constexpr std::array<StatusPaneSpec, kStatusPaneCount> kSpecs = {{
    {478, "プログレス", "99999999999999999999", "処理の進行状況を表示します。"},
    {121, "リンクアーク", "Arc 99999", "リンクアーク数(イメージあり)"},
    {122, "親ノード", "P-Node 99999", "親ノード数(イメージあり)"},
    {123, "末端ノード", "E-Node 99999", "末端ノード数(イメージあり)"},
    {124, "オブジェクト総数", "Object 99999", "オブジェクト総数"},
    {0, nullptr, nullptr, nullptr},
    {125, "カーソル", "9999, 9999", "カーソル位置(単位:Pixel)"},
}};

}  // namespace

const StatusPaneSpec& SpecOf(StatusPane pane) { return kSpecs[pane]; }

// The counts start at "0".
StatusBarPanes::StatusBarPanes() : texts_{"", "0", "0", "0", "0", "", ""} { shown_.fill(true); }

// Only the four count panes change; the progress and cursor texts stay as they are.
void StatusBarPanes::ShowCounts(const Diagram& diagram) {
  const ObjectStatistics s = CountObjects(diagram);
  texts_[kArcPane] = ArcCountText(s);
  texts_[kParentNodePane] = ParentNodeCountText(s);
  texts_[kEndNodePane] = EndNodeCountText(s);
  texts_[kObjectPane] = ObjectCountText(s);
}

void StatusBarPanes::SetText(StatusPane pane, std::string_view text) { texts_[pane] = text; }

ContextMenu StatusBarPanes::Menu() const {
  ContextMenu menu;
  for (int pane = 0; pane < kStatusPaneCount; ++pane) {
    const StatusPaneSpec& spec = kSpecs[pane];
    // The unlabelled pane is left out of the menu.
    if (spec.label == nullptr) continue;
    std::string text = spec.label;
    // A pane's current text follows its label after a tab; a pane with no text shows only its
    // label.
    if (!texts_[pane].empty()) text.append("\t").append(texts_[pane]);
    menu.entries.push_back({.command = spec.id, .text = text, .checkable = true, .checked = shown_[pane]});
  }
  return menu;
}

bool StatusBarPanes::Toggle(int command) {
  const auto found = std::find_if(kSpecs.begin(), kSpecs.end(), [command](const StatusPaneSpec& spec) {
    // Requiring a label keeps the id-0 pane from matching a command of 0.
    return spec.label != nullptr && spec.id == command;
  });
  // A command that is not a pane's id changes nothing and returns false.
  if (found == kSpecs.end()) return false;
  const auto pane = static_cast<std::size_t>(found - kSpecs.begin());
  shown_[pane] = !shown_[pane];
  return true;
}

std::array<int, kStatusPaneCount> StatusBarPanes::Widths(const std::function<int(std::string_view)>& measure) {
  std::array<int, kStatusPaneCount> widths{};
  for (int pane = 0; pane < kStatusPaneCount; ++pane) {
    const std::string_view widthTemplate = kSpecs[pane].widthTemplate == nullptr ? "" : kSpecs[pane].widthTemplate;
    if (widthTemplate.empty()) {
      // A pane with no template gets -1 rather than a measured width.
      widths[pane] = -1;
      continue;
    }
    // Hidden panes keep a width of 0.
    if (!shown_[pane]) continue;
    // The template is measured once and cached; a cached 0 means not yet measured.
    if (templateWidths_[pane] == 0) templateWidths_[pane] = measure(widthTemplate);
    widths[pane] = templateWidths_[pane];
    // The lengths compared are byte counts. "Arc 99999" is 9 bytes, so a 10-byte text is measured
    // and used if it is wider.
    if (texts_[pane].size() > widthTemplate.size()) widths[pane] = std::max(widths[pane], measure(texts_[pane]));
  }
  return widths;
}

}  // namespace ravelo
