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
// options left out) and returns its status. When the toolkit cannot start,
// because no display can be opened, the process writes `withoutDisplay` and a
// line end to the standard error and ends with status 1; what the toolkit says
// while it starts is held back until then and written only once it has
// started.
int StartProgram(int argc, char** argv, std::string withoutDisplay,
                 const std::function<int(std::vector<std::string> arguments)>& program);

}  // namespace platform::gui
