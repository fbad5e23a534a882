#pragma once

#include <functional>

namespace platform::gui {

// Runs a command or an event handler so that no exception leaves it into the
// toolkit: a procedure's internal error, running out of memory and any other
// failure end the handler with a warning to the user instead.
void RunAtCommandBoundary(const std::function<void()>& handler);

}  // namespace platform::gui
