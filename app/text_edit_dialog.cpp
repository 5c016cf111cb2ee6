/*
 * Edits a text in a resizable modal dialog, with a counter label under the field that TextCounter
 * refreshes on every keystroke. Edit builds the dialog, shows it, and returns the saved text only
 * when the dialog ends with wxID_OK. Save passes the typed text through AcceptedText, which
 * reports a refusal through the shared Messages. On a refusal the dialog stays open; on acceptance
 * the cp932 result is turned back into UTF-8, kept in saved_, and the dialog ends.
 */
#include "app/text_edit_dialog.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/wx_text.h"
#include "model/cp932.h"
#include "view/text_rules.h"

namespace ravelo {

TextEditDialog::TextEditDialog(wxWindow* parent, const std::string& textUtf8, std::size_t limit, Messages& messages)
    : wxDialog(parent, wxID_ANY, U("テキストの編集"), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      limit_(limit),
      messages_(messages) {
  auto* rows = new wxBoxSizer(wxVERTICAL);
  std::string shown = textUtf8;
  std::erase(shown, '\r');  // the field breaks its lines with "\n" alone
  edit_ = new wxTextCtrl(this, wxID_ANY, U(shown), wxDefaultPosition, wxSize(360, 160), wxTE_MULTILINE,
                         wxDefaultValidator, U("text"));
  rows->Add(edit_, 1, wxEXPAND | wxALL, 6);
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  counter_ = new wxStaticText(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, 0, U("counter"));
  buttons->Add(counter_, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 6);
  buttons->AddStretchSpacer();
  buttons->Add(new wxButton(this, wxID_OK, U("保存して終了(&S)      ")), 0, wxALL, 4);
  buttons->Add(new wxButton(this, wxID_CANCEL, U("中止(&C)      ")), 0, wxALL, 4);
  rows->Add(buttons, 0, wxEXPAND | wxALL, 2);
  SetSizerAndFit(rows);
  // Run once before the text event is bound, so the counter shows the starting text's count rather
  // than an empty label.
  ShowCount();
  edit_->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { ShowCount(); });
  // Only wxID_OK is bound here and OnSave does not skip the event, so saving always goes through
  // the checks; Cancel keeps wxDialog's default handling, which ends the dialog with wxID_CANCEL.
  Bind(wxEVT_BUTTON, &TextEditDialog::OnSave, this, wxID_OK);
}

void TextEditDialog::ShowCount() {
  counter_->SetLabel(U(TextCounter(Utf8Of(edit_->GetValue()), static_cast<int>(limit_))));
}

void TextEditDialog::OnSave(wxCommandEvent&) {
  const std::optional<std::string> cp932 = AcceptedText(Utf8Of(edit_->GetValue()), static_cast<int>(limit_), messages_);
  // Returning without EndModal keeps the dialog open, so a refused text can be corrected in place.
  if (!cp932) return;
  saved_ = Cp932ToUtf8(*cp932);
  EndModal(wxID_OK);
}

std::optional<std::string> TextEditDialog::Edit(wxWindow* parent, const std::string& textUtf8, std::size_t limit,
                                                Messages& messages) {
  TextEditDialog dialog(parent, textUtf8, limit, messages);
  if (dialog.ShowModal() != wxID_OK) return std::nullopt;
  return dialog.saved_;
}

}  // namespace ravelo
