/*
 * Builds the in-place edit box for a headline, a memo or an object title, and turns typed text
 * back into the cp932 to be stored. StyleOf, EditedText and StoreEditedText read a target the same
 * way: kEditHeadline is the headline, values from kEditMemo up are the memo of object target minus
 * kEditMemo, and any other value is an object's title. EditBoxFor takes style and stored text from
 * the diagram. PrepareCommit decides whether the typed text differs, and its result is what
 * StoreEditedText writes.
 */
#include "view/in_place_edit.h"

#include <utility>

#include "drawing/render_context.h"
#include "model/cp932.h"
#include "render/font.h"
#include "view/chart_area.h"

namespace ravelo {
namespace {

constexpr Colour kCanvasWhite = Rgb(255, 255, 255);
constexpr int kExtraDepth = 5;  // the box reaches 5 pixels below the text, room for its last line

// What the edit box takes from the edited text's own style.
struct TextStyle {
  Rect rect;
  // Points into the diagram's margin array, so a TextStyle must not outlive the diagram.
  // EditBoxFor reads it as left, top, right, bottom.
  const int32_t* margin;
  std::string_view face;
  int size, bold, italic;
  Colour text, fill;
  bool vertical;
  int alignment;
};

TextStyle StyleOf(const Diagram& diagram, const ChartRules& rules, const ViewState& view, int target) {
  const int chart = ShownChart(diagram.header);
  if (target == ViewState::kEditHeadline) {
    const HeadlineStyle& h = diagram.header.Headline[chart];
    return {view.headlineRect, h.Margin,  FieldText(h.FontName), h.FontSize, h.FontBold, h.FontItalic,
            h.refText,         h.refMen,  h.FontTate != 0,       h.AlineChar};
  }
  if (target >= ViewState::kEditMemo) {
    const int index = target - ViewState::kEditMemo;
    const MemoStyle& m = diagram.object(index).Memo;
    return {diagram.state(index).MemoRect, m.Margin, FieldText(m.FontName), m.FontSize, m.FontBold, m.FontItalic,
            m.refText, m.refMen, m.FontTate[chart] != 0, m.AlineChar};
  }
  const DiagramObject& o = diagram.object(target);
  // A box's title band is never written vertically, and a band on the left or right side centres.
  const bool band = chart == BoxChart && rules.IsBox(o);
  // For example, a box band with TitlePos 3 gets alignment 1, which is Centre; with TitlePos 2 its
  // TitleAline is used.
  const int alignment = !band ? o.AlineH : o.TitlePos % 2 == 1 ? 1 : o.TitleAline;
  return {diagram.state(target).ObjectRect, o.Margin, FieldText(o.FontName), o.FontSize, o.FontBold, o.FontItalic,
          o.refText, o.refMen, !band && o.FontTate[chart] != 0, alignment};
}

TextAlign AlignmentOf(int alignment) {
  // Both 1 and -1 centre and 2 aligns right; every other value, 0 included, aligns left.
  if (alignment == 1 || alignment == -1) return TextAlign::Centre;
  return alignment == 2 ? TextAlign::Right : TextAlign::Left;
}

// Line breaks as the text control shows them ("\n") and as documents hold them ("\r\n").
std::string WithoutCarriageReturns(std::string text) {
  std::erase(text, '\r');
  return text;
}

std::string WithCrLf(std::string_view text) {
  std::string result;
  for (char c : text) {
    // A CR goes before each LF and existing CRs are dropped, so both "a\r\nb" and "a\nb" become
    // "a\r\nb" with no doubled CR.
    if (c == '\n') result += '\r';
    if (c != '\r') result += c;
  }
  return result;
}

}  // namespace

TextBoxStyle EditBoxFor(const Diagram& diagram, const ChartRules& rules, const ViewState& view, int target) {
  const int chart = ShownChart(diagram.header);
  const float zoom = diagram.header.Zoom[chart];
  const TextStyle s = StyleOf(diagram, rules, view, target);
  // Each side is pulled in by its margin scaled with the chart's zoom before the extra depth is
  // added.
  Rect r{s.rect.left + ZoomedLength(s.margin[0], zoom), s.rect.top + ZoomedLength(s.margin[1], zoom),
         s.rect.right - ZoomedLength(s.margin[2], zoom), s.rect.bottom - ZoomedLength(s.margin[3], zoom)};
  r.bottom += kExtraDepth;
  // The top-left corner stays and width and height swap: a 200 x 40 box becomes 40 x 200.
  if (s.vertical) r = {r.left, r.top, r.left + (r.bottom - r.top), r.top + (r.right - r.left)};

  TextBoxStyle box;
  box.rect = r;
  box.font = MakeFont(DeviceCaps{}, s.face, s.size, zoom, s.bold != 0, s.italic != 0, false);
  box.text = s.text;
  const Colour back = diagram.header.ViewBackColor[chart];
  // kNoColour in the fill passes on to the chart background, and kNoColour there passes on to
  // white.
  box.background = s.fill != kNoColour ? s.fill : back != kNoColour ? back : kCanvasWhite;
  box.align = AlignmentOf(s.alignment);
  box.textUtf8 = WithoutCarriageReturns(Cp932ToUtf8(EditedText(diagram, target)));
  return box;
}

std::string_view EditedText(const Diagram& diagram, int target) {
  if (target == ViewState::kEditHeadline) return FieldText(diagram.header.Headline[ShownChart(diagram.header)].Text);
  if (target >= ViewState::kEditMemo) return FieldText(diagram.object(target - ViewState::kEditMemo).MemoText);
  return FieldText(diagram.object(target).Title);
}

std::size_t EditedTextLimit(int target) { return target >= ViewState::kEditMemo ? kMemoBytes : kTitleBytes; }

EditCommit PrepareCommit(std::string_view storedCp932, std::string_view typedUtf8, std::size_t limit) {
  Cp932Conversion converted = Utf8ToCp932(typedUtf8);
  EditCommit commit;
  // Any character cp932 cannot hold stops the commit, and the caller receives only the
  // unconvertible pieces, not a text.
  if (!converted.Complete()) {
    commit.outcome = EditOutcome::NotCp932;
    commit.unconvertible = std::move(converted.unconvertible);
    return commit;
  }
  // An empty entry becomes one space, so clearing a text still compares against, and stores, a
  // non-empty value.
  const std::string text = converted.text.empty() ? std::string(" ") : std::move(converted.text);
  // The box shows line breaks without their carriage returns; a text whose breaks alone differ in
  // that way is the stored one.
  if (text == WithoutCarriageReturns(std::string(storedCp932))) return commit;
  commit.outcome = EditOutcome::Changed;
  // The cut comes after the CRs are inserted, so each line break costs two bytes of the limit.
  commit.text = TruncateBytes(WithCrLf(text), limit);
  return commit;
}

void StoreEditedText(Diagram& diagram, int target, std::string_view textCp932) {
  // StoreEditedText applies the target's limit again, so text that did not pass through
  // PrepareCommit is cut as well.
  const std::size_t limit = EditedTextLimit(target);
  if (target == ViewState::kEditHeadline) {
    SetFieldText(diagram.header.Headline[ShownChart(diagram.header)].Text, textCp932, limit);
  } else if (target >= ViewState::kEditMemo) {
    SetFieldText(diagram.object(target - ViewState::kEditMemo).MemoText, textCp932, limit);
  } else {
    SetFieldText(diagram.object(target).Title, textCp932, limit);
  }
}

}  // namespace ravelo
