#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/gui/GuiLayer.h"

namespace platform::gui {

// What every program with windows does at its start, in this order: makes a
// write past the file-size limit fail rather than end the process, creates
// the toolkit's application object, sets the application font, then runs
// `program` with the command line's arguments (argv[0] and the toolkit's own
// options left out) and returns its status.
//
// What the toolkit says while it starts is held back and written once it has
// started. When the toolkit ends the process during its start instead (a
// fatal message, or a warning that QT_FATAL_WARNINGS makes fatal), the
// process writes the held messages, then one line to the standard error, and
// ends with status 1: `withoutDisplay` when the toolkit could not connect to
// a display, otherwise that the toolkit ended the start at the last message
// above.
int StartProgram(int argc, char** argv, std::string withoutDisplay,
                 const std::function<int(std::vector<std::string> arguments)>& program);

}  // namespace platform::gui
