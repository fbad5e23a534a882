#pragma once

#include <functional>

namespace platform::gui {

// The status-bar text of a calculation the user stopped.
constexpr const char kCalculationStoppedText[] = "Calculation stopped: the project is as it was.";

// Runs a command or an event handler so that no exception leaves it into the
// toolkit: a procedure's error (with its reason in words where it has one),
// running out of memory and any other failure end the handler with a warning
// to the user instead; a calculation the user stopped ends it with a line in
// the status bar.
void RunAtCommandBoundary(const std::function<void()>& handler);

}  // namespace platform::gui
