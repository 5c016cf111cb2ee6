/*
 * Converts text between the editor's form (UTF-8 with "\n" breaks) and the document's form (cp932
 * with "\r\n" breaks). Byte limits are always measured on the document form, which is also the
 * form the counter shows.
 */
#include "view/text_rules.h"

#include <cstdio>

#include "model/cp932.h"
#include "model/string_table.h"

namespace ravelo {
namespace {

// "\n" line breaks (and any "\r\n" already there) as "\r\n".
std::string WithDocumentBreaks(std::string_view utf8) {
  std::string text;
  text.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    // The "\r" of an existing pair is skipped so the "\n" adds exactly one back: "a\r\nb" stays
    // "a\r\nb". A lone "\r" is kept as it is.
    if (utf8[i] == '\r' && i + 1 < utf8.size() && utf8[i + 1] == '\n') continue;
    if (utf8[i] == '\n') text += '\r';
    text += utf8[i];
  }
  return text;
}

}  // namespace

Cp932Conversion DocumentText(std::string_view utf8) { return Utf8ToCp932(WithDocumentBreaks(utf8)); }

std::string EditorText(std::string_view cp932) {
  std::string text = Cp932ToUtf8(cp932);
  // Every "\r" is removed, lone ones included, so the editor sees plain "\n" breaks.
  std::erase(text, '\r');
  return text;
}

std::string TextCounter(std::string_view utf8, int limitBytes) {
  const std::size_t bytes = DocumentText(utf8).text.size();
  char counter[48];
  // The byte count is zero-padded to four digits, for example "[0012 / 256]".
  std::snprintf(counter, sizeof counter, "[%04zu / %d]", bytes, limitBytes);
  return counter;
}

std::optional<std::string> AcceptedText(std::string_view utf8, int limitBytes, Messages& messages) {
  std::optional<std::string> text = TypedCp932(messages, WithDocumentBreaks(utf8));
  if (!text) return std::nullopt;
  if (text->size() > static_cast<std::size_t>(limitBytes)) {
    ShowResourceMessage(messages, "", kMsgTextTooLong, MessageIcon::Stop);
    return std::nullopt;
  }
  // An empty accepted text is stored as a single space rather than as nothing.
  if (text->empty()) text->push_back(' ');
  return text;
}

}  // namespace ravelo
