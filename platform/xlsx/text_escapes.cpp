/*
 * Handles the _xHHHH_ escapes of workbook cell text: EscapeUnderscores marks literal look-alikes
 * so they survive a round trip, and UnescapeCellText turns each escape into its UTF-8 character.
 */
#include "platform/xlsx/text_escapes.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace ravelo {

namespace {

// Whether an escape "_xHHHH_" starts at position i.
bool EscapeAt(const std::string& text, std::size_t i) {
  if (text.compare(i, 2, "_x") != 0 || i + 7 > text.size() || text[i + 6] != '_') return false;
  for (std::size_t k = i + 2; k < i + 6; ++k)
    if (std::isxdigit(static_cast<unsigned char>(text[k])) == 0) return false;
  return true;
}

// Four hex digits give at most 0xFFFF, so three bytes are enough; 0xE9 becomes C3 A9.
void AppendUtf8(std::string& out, unsigned long code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

}  // namespace

std::string EscapeUnderscores(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Only the underscore is escaped: "_x0041_" becomes "_x005F_x0041_"; unescaping reads
    // "_x005F_" as "_" and leaves "x0041_" as text, giving back the original.
    if (EscapeAt(text, i)) out += "_x005F";
    out += text[i];
  }
  return out;
}

std::string UnescapeCellText(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    // The text up to the next "_" as it is, in one piece: a workbook's long texts rarely hold one.
    const std::size_t underscore = std::min(text.find('_', i), text.size());
    out.append(text, i, underscore - i);
    i = underscore;
    if (i == text.size()) break;
    if (EscapeAt(text, i)) {
      AppendUtf8(out, std::strtoul(text.substr(i + 2, 4).c_str(), nullptr, 16));
      i += 7;
    } else {
      out += text[i++];
    }
  }
  return out;
}

}  // namespace ravelo
