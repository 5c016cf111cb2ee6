// Where the manual is and how F1 shows it: it is installed with the program (share/ravelo/manual
// beside the bin folder the editor runs from), so that an installation under any prefix, or a package
// unpacked anywhere, finds its own manual; the desktop's viewer for web pages shows it.
#pragma once

#include <string>

#include "platform/desktop.h"
#include "platform/messages.h"

namespace ravelo {

// The first page of the manual that belongs to the program file `program` (an absolute path).
std::string ManualPath(const std::string& program);

// Opens the manual's first page with the desktop's viewer. A manual that is not there is told with
// the information message 30173, a viewer that does not start with 30910; false then.
bool OpenManual(const std::string& manualPath, Desktop& desktop, Messages& messages);

}  // namespace ravelo
