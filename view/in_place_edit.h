// In-place editing of a title, a memo or the headline: the edit box a double-click opens over the
// text (where it stands, its font, colours and alignment) and the rules by which its text is stored
// when the edit is committed. Rectangles are canvas pixels of the chart shown; targets are the
// values of ViewState::editTarget.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "charts/chart_rules.h"
#include "drawing/view_state.h"
#include "model/diagram.h"
#include "view/view_host.h"

namespace ravelo {

// The edit box of a target: the text's rectangle (the object's ObjectRect, its MemoRect or the
// headline's rectangle) less the text margins times the zoom, 5 pixels deeper, its width and height
// exchanged about its top-left corner for vertical text. Font, text colour and alignment are the
// text's; the background is the text's fill, else the chart's background, else white (the canvas
// there). The text has "\n" line breaks.
TextBoxStyle EditBoxFor(const Diagram& diagram, const ChartRules& rules, const ViewState& view, int target);

// The text a target holds (cp932) and how many bytes it may hold: 500 for a memo, 50 otherwise.
std::string_view EditedText(const Diagram& diagram, int target);
std::size_t EditedTextLimit(int target);

enum class EditOutcome {
  Unchanged,  // the typed text is the stored one
  Changed,    // text is to be stored
  NotCp932,   // the typed text holds characters that cp932 cannot, listed in unconvertible
};
struct EditCommit {
  EditOutcome outcome = EditOutcome::Unchanged;
  std::string text;  // cp932, as it is to be stored
  std::vector<std::string> unconvertible;
};

// The typed text as it is to be stored: cp932 with CR LF line breaks, a single space for an empty
// text. It counts as changed when its bytes differ from the stored ones (line breaks compared
// without their carriage returns); only then is it cut to the limit (at a character boundary).
EditCommit PrepareCommit(std::string_view storedCp932, std::string_view typedUtf8, std::size_t limit);

// Stores the text (within the target's limit) into the target.
void StoreEditedText(Diagram& diagram, int target, std::string_view textCp932);

}  // namespace ravelo
