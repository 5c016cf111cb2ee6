// The text dialog "テキストの編集" of the view: a title, a memo or the headline in a multi-line
// field, with a counter of the bytes it takes against its limit, updated as the user types.
#pragma once

#include <wx/window.h>

#include <optional>
#include <string>
#include <string_view>

#include "platform/messages.h"

namespace ravelo {

// The text accepted (cp932, as the document keeps it), or nothing when the user stopped. A text
// that is too long or holds characters cp932 cannot hold is told about and keeps the dialog open.
std::optional<std::string> EditTextDialog(wxWindow* parent, std::string_view textCp932, int limitBytes,
                                          Messages& messages);

}  // namespace ravelo
