#include "app/manual_location.h"

#include <filesystem>

#include "model/string_table.h"

namespace ravelo {

std::string ManualPath(const std::string& program) {
  // RAVELO_MANUAL_FROM_PROGRAM is the manual's first page relative to the installed program's folder, set by
  // the build from the install layout.
  const std::filesystem::path folder = std::filesystem::path(program).parent_path();
  return (folder / RAVELO_MANUAL_FROM_PROGRAM).lexically_normal().string();
}

bool OpenManual(const std::string& manualPath, Desktop& desktop, Messages& messages) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(manualPath, error)) {
    ShowResourceMessage(messages, "", kMsgManualMissing, MessageIcon::Information);
    return false;
  }
  if (desktop.OpenWithDefaultApplication(manualPath)) return true;
  ShowResourceMessage(messages, "", kMsgManualViewerFailed, MessageIcon::Stop);
  return false;
}

}  // namespace ravelo
