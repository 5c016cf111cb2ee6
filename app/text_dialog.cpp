/*
 * EditTextDialog shows a resizable modal dialog with a multiline box holding the given text as
 * EditorText prepares it, and a counter line that TextCounter rewrites after every change. OK
 * hands the edited text and the byte limit to AcceptedText, and the dialog closes only when that
 * yields a value, which is then returned. Cancel or closing the window returns nothing.
 */
#include "app/text_dialog.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/wx_text.h"
#include "view/text_rules.h"

namespace ravelo {
namespace {

class TextEditDialog final : public wxDialog {
 public:
  TextEditDialog(wxWindow* parent, std::string_view textCp932, int limitBytes, Messages& messages)
      : wxDialog(parent, wxID_ANY, U("テキストの編集"), wxDefaultPosition, wxDefaultSize,
                 wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
        limit_(limitBytes),
        messages_(messages) {
    auto* rows = new wxBoxSizer(wxVERTICAL);
    edit_ = new wxTextCtrl(this, wxID_ANY, U(EditorText(textCp932)), wxDefaultPosition, wxSize(420, 160),
                           wxTE_MULTILINE, wxDefaultValidator, U("text"));
    rows->Add(edit_, 1, wxEXPAND | wxALL, 6);
    counter_ = new wxStaticText(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, 0, U("counter"));
    rows->Add(counter_, 0, wxLEFT | wxRIGHT, 8);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->AddStretchSpacer();
    buttons->Add(new wxButton(this, wxID_OK, U("保存して終了(&S)      ")), 0, wxALL, 4);
    buttons->Add(new wxButton(this, wxID_CANCEL, U("中止(&C)      ")), 0, wxALL, 4);
    rows->Add(buttons, 0, wxEXPAND | wxALL, 4);
    SetSizerAndFit(rows);
    // Called once before the binding below, so the counter already describes the starting text.
    Count();
    edit_->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { Count(); });
    // This handler takes over the OK button and does not skip the event, so only OnSave decides
    // whether the dialog closes.
    Bind(wxEVT_BUTTON, &TextEditDialog::OnSave, this, wxID_OK);
    edit_->SetFocus();
  }

  const std::string& accepted() const { return accepted_; }

 private:
  void Count() { counter_->SetLabel(U(TextCounter(Utf8Of(edit_->GetValue()), limit_))); }

  void OnSave(wxCommandEvent&) {
    std::optional<std::string> text = AcceptedText(Utf8Of(edit_->GetValue()), limit_, messages_);
    // When AcceptedText refuses, the dialog stays open with the edit as it is.
    if (!text) return;
    accepted_ = std::move(*text);
    EndModal(wxID_OK);
  }

  int limit_;
  Messages& messages_;
  wxTextCtrl* edit_;
  wxStaticText* counter_;
  std::string accepted_;
};

}  // namespace

std::optional<std::string> EditTextDialog(wxWindow* parent, std::string_view textCp932, int limitBytes,
                                          Messages& messages) {
  TextEditDialog dialog(parent, textCp932, limitBytes, messages);
  // accepted_ is set only just before EndModal(wxID_OK), so it is filled whenever this check
  // passes.
  if (dialog.ShowModal() != wxID_OK) return std::nullopt;
  return dialog.accepted();
}

}  // namespace ravelo
