/*
 * Keeps the state of the open document around the Diagram it edits: its path, whether it changed
 * since it was last opened or saved, and its undo history. New, Open and SaveTo set the path and
 * clear the modified flag, while Undo, Redo and the arc-default command set it. Commands that
 * would replace the document first run SaveModified, which may save through the file dialogs. Each
 * such command returns whether it finished, was cancelled or failed. Opened and saved paths are
 * added to the recent-file list.
 */
#include "app/document_session.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "model/levels.h"
#include "model/string_table.h"

namespace ravelo {

namespace {

constexpr std::string_view kUntitled = "無題";
constexpr std::string_view kProgramTitle = "ラヴェロ";
constexpr std::string_view kDocumentExtension = ".rvl";

// Returns the text after the last slash: "docs/plan.rvl" gives "plan.rvl", and a path without a
// slash is returned whole.
std::string FileNameOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Keeps the trailing slash: "docs/plan.rvl" gives "docs/", and a path without a slash gives an
// empty string.
std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Case-insensitive on the path side: each path character is lowered before it is compared, so
// "plan.RVL" matches.
bool EndsWithDocumentExtension(const std::string& path) {
  if (path.size() < kDocumentExtension.size()) return false;
  return std::equal(kDocumentExtension.begin(), kDocumentExtension.end(),
                    path.end() - static_cast<std::ptrdiff_t>(kDocumentExtension.size()),
                    [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

}  // namespace

// Example: "plan" becomes "plan.rvl", while "plan.Rvl" stays as it is.
std::string WithDocumentExtension(const std::string& path) {
  return EndsWithDocumentExtension(path) ? path : path + std::string(kDocumentExtension);
}

DocumentSession::DocumentSession(Diagram& diagram, RandomSource& random, const Clock& clock,
                                 DocumentServices& services, RecentFileList& recent, FileDialogs& dialogs)
    : diagram_(diagram),
      random_(random),
      clock_(clock),
      services_(services),
      recent_(recent),
      dialogs_(dialogs),
      history_(services.workRoot, services.codec) {}

std::string DocumentSession::Title() const {
  return path_.empty() ? std::string(kUntitled) : FileNameOf(path_);
}

std::string DocumentSession::WindowTitle() const { return Title() + " - " + std::string(kProgramTitle); }

void DocumentSession::New() {
  NewDocument(diagram_, random_, clock_);
  history_.Clear();
  path_.clear();
  modified_ = false;
}

bool DocumentSession::Open(const std::string& path) {
  // A failed open resets the session to a new untitled document and returns false.
  if (!OpenDocument(diagram_, path, services_)) {
    New();
    return false;
  }
  ComputeLevels(diagram_, &services_.progress);
  history_.Clear();
  path_ = path;
  modified_ = false;
  recent_.Add(path);
  return true;
}

bool DocumentSession::Undo() {
  if (!history_.Undo(diagram_)) return false;
  ComputeLevels(diagram_);  // the snapshot may hold another hierarchy
  SelectLowestSelected(diagram_);
  modified_ = true;
  return true;
}

bool DocumentSession::Redo() {
  if (!history_.Redo(diagram_)) return false;
  ComputeLevels(diagram_);
  SelectLowestSelected(diagram_);
  modified_ = true;
  return true;
}

bool DocumentSession::SetObjectAsDefaultsCommand() {
  return SetObjectAsDefaults(diagram_, services_.settings, services_.messages);
}

bool DocumentSession::SetMemoAsDefaultsCommand() {
  return SetMemoAsDefaults(diagram_, services_.settings, services_.messages);
}

bool DocumentSession::ApplyArcDefaultsCommand(const ObjectServices& services) {
  // Without a selected link arc, no snapshot is taken and the document stays unmodified.
  if (!HasSelectedLinkArc(diagram_)) return false;
  TakeSnapshot();
  ApplyArcDefaultsToSelection(diagram_, services);
  modified_ = true;
  return true;
}

// True means the caller may go on: there was nothing to save, the changes were discarded, or the
// save succeeded. Cancel, or a save that was cancelled or failed, gives false.
bool DocumentSession::SaveModified(Point scroll) {
  if (!modified_) return true;
  const std::string question = Title() + " への変更を保存しますか?";
  switch (services_.messages.Show(question, MessageIcon::Question, MessageButtons::YesNoCancel)) {
    case MessageAnswer::Yes:
      return SaveCommand(scroll);
    case MessageAnswer::No:
      return true;
    case MessageAnswer::Ok:
    case MessageAnswer::Cancel:
      break;
  }
  return false;
}

CommandOutcome DocumentSession::NewCommand(Point scroll) {
  if (!SaveModified(scroll)) return CommandOutcome::Cancelled;
  New();
  return CommandOutcome::Done;
}

CommandOutcome DocumentSession::Replace(const std::string& path, Point scroll) {
  if (!SaveModified(scroll)) return CommandOutcome::Cancelled;
  return Open(path) ? CommandOutcome::Done : CommandOutcome::Failed;
}

CommandOutcome DocumentSession::OpenCommand(Point scroll) {
  const std::optional<std::string> chosen = dialogs_.ChooseDocumentToOpen(documentsFolder_);
  if (!chosen) return CommandOutcome::Cancelled;
  return Replace(*chosen, scroll);
}

CommandOutcome DocumentSession::OpenRecentCommand(std::size_t index, Point scroll) {
  if (index >= recent_.entries().size()) return CommandOutcome::Cancelled;
  // The path is copied because saving the current document can add to the recent list and shift
  // its entries.
  const std::string path = recent_.entries()[index];
  const CommandOutcome outcome = Replace(path, scroll);
  if (outcome == CommandOutcome::Failed) {
    const auto& entries = recent_.entries();
    // The path is searched for again because the list may have changed since the index was read;
    // only a failed open removes the entry, never a cancelled one.
    const auto found = std::find(entries.begin(), entries.end(), path);
    if (found != entries.end()) recent_.Remove(static_cast<std::size_t>(found - entries.begin()));
  }
  return outcome;
}

bool DocumentSession::SaveCommand(Point scroll) {
  return path_.empty() ? SaveAsCommand(scroll) : SaveTo(path_, scroll);
}

bool DocumentSession::SaveAsCommand(Point scroll) {
  // Starts in the current document's folder, or in the documents folder for an untitled document;
  // the suggested name is the title, for example "無題.rvl".
  const std::string start = path_.empty() ? documentsFolder_ : FolderOf(path_);
  const std::optional<std::string> chosen =
      dialogs_.ChooseDocumentToSave(start, WithDocumentExtension(Title()));
  if (!chosen) return false;
  const std::string path = WithDocumentExtension(*chosen);
  std::error_code error;
  // An error while checking counts as no file being there, so no overwrite question is asked.
  if (std::filesystem::exists(path, error)) {
    const std::string question = path + " は既に存在します。\n上書きしますか?";
    if (services_.messages.Show(question, MessageIcon::Warning, MessageButtons::YesNo) != MessageAnswer::Yes)
      return false;
  }
  return SaveTo(path, scroll);
}

bool DocumentSession::SaveTo(const std::string& path, Point scroll) {
  // On failure, the path and the modified flag stay as they were.
  if (!SaveDocument(diagram_, path, scroll, services_)) return false;
  path_ = path;
  modified_ = false;
  recent_.Add(path);
  return true;
}

}  // namespace ravelo
