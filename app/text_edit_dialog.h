// "テキストの編集": a title, memo or headline text edited in a multi-line box with a counter of its
// cp932 bytes against the limit, as the document keeps it (line breaks as "\r\n"). Saving refuses a
// text over the limit and one that cp932 cannot hold, each with its message, and keeps the dialog
// open; an empty text is saved as one space.
#pragma once

#include <wx/dialog.h>

#include <optional>
#include <string>

#include "platform/messages.h"

class wxStaticText;
class wxTextCtrl;

namespace ravelo {

class TextEditDialog final : public wxDialog {
 public:
  TextEditDialog(wxWindow* parent, const std::string& textUtf8, std::size_t limit, Messages& messages);

  // The text saved (UTF-8, line breaks as "\r\n"), or nothing when the user stopped.
  static std::optional<std::string> Edit(wxWindow* parent, const std::string& textUtf8, std::size_t limit,
                                         Messages& messages);

 private:
  void ShowCount();
  void OnSave(wxCommandEvent& event);

  std::size_t limit_;
  Messages& messages_;
  wxTextCtrl* edit_;
  wxStaticText* counter_;
  std::string saved_;
};

}  // namespace ravelo
