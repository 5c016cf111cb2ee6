// The rules of the text dialog ("テキストの編集") that edits a title, a memo or the headline: its
// live byte counter and what it accepts. The document keeps line breaks as "\r\n" in cp932; the
// edit field shows them as "\n" in UTF-8.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/cp932.h"
#include "platform/messages.h"

namespace ravelo {

// Text from outside (UTF-8, any line breaks) as the document keeps it: cp932 with "\r\n" line
// breaks, the characters cp932 cannot hold listed (and "?" in their place).
Cp932Conversion DocumentText(std::string_view utf8);

// The text as the edit field shows it: UTF-8 with "\n" line breaks.
std::string EditorText(std::string_view cp932);

// The counter under the field: "[%04d / %d]", the cp932 bytes the text takes in the document (a
// character cp932 cannot hold counted as the one byte it would lose) and the limit.
std::string TextCounter(std::string_view utf8, int limitBytes);

// The text the dialog accepts, as the document keeps it: an empty text becomes " ". Nothing, after
// telling the user, for a text with characters cp932 cannot hold or longer than the limit; the
// dialog then stays open.
std::optional<std::string> AcceptedText(std::string_view utf8, int limitBytes, Messages& messages);

}  // namespace ravelo
