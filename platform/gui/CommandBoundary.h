#pragma once

#include <functional>
#include <new>
#include <string>
#include <utility>

#include "platform/gui/GuiLayer.h"

class QObject;

namespace platform::gui {

// The status-bar text of a calculation the user stopped.
constexpr const char kCalculationStoppedText[] = "Calculation stopped: the project is as it was.";
// The status-bar text of a paint that ran out of memory.
constexpr const char kPaintOutOfMemoryText[] = "There is not enough memory to draw this window.";
// The status-bar text of a command dropped because another one still runs.
constexpr const char kCommandDroppedText[] = "The command was not carried out: another command was still in progress.";

// Running out of memory where the program can say what could not be done: the
// gate shows these words ("There is not enough memory to open the file
// x.rcp.") in place of its own.
class NotEnoughMemory : public std::bad_alloc {
 public:
  explicit NotEnoughMemory(std::string text) : m_text(std::move(text)) {}
  const char* what() const noexcept override { return m_text.c_str(); }

 private:
  std::string m_text;
};

// What a handler is, which decides when the command boundary lets it run.
enum class Handler {
  // Painting only reads the project: it runs at any time, during a calculation too.
  kPaint,
  // Keeps the windows in step with what an action did (activation, the menu
  // and toolbar states, the lock indicators): it may run inside an action, but
  // never inside a calculation.
  kFollowUp,
  // Something the user asked for: a command, a click or a key in a view, a
  // close, a window's timer. One action runs at a time: an action that
  // arrives while another one still runs (inside its dialog, its message box
  // or its calculation) is dropped, as the input to a blocked window is.
  kAction,
};

// The one gate every handler of the program passes. It drops the handler as
// its kind says; otherwise it runs it so that no exception leaves it into the
// toolkit: a procedure's error (with its reason in words where it has one),
// running out of memory and any other failure end the handler with a warning
// to the user instead; a calculation the user stopped ends it with a line in
// the status bar, and so does a paint that fails: a box over the window would
// uncover it again when it closes, and the paint would fail once more. Returns
// false when the handler was dropped.
bool RunAtCommandBoundary(Handler kind, const std::function<void()>& handler);
// How many handlers the gate has ended early so far, by a failure or a stop.
int HandlersEndedEarly();

// A calculation on the interface thread holds the gate from CalculationBegins
// to CalculationEnds: only painting passes meanwhile.
void CalculationBegins();
void CalculationEnds();

// Calls `resume` once the gate lets actions through again: when the action and
// the calculation under way have both ended (at once when neither runs). A
// handler that was dropped waits so instead of asking again and again. Nothing
// is called when `context` is gone by then.
void ResumeWhenActionsPass(QObject* context, std::function<void()> resume);
// Calls what waits for the gate if nothing holds it any more. The end of a
// calculation calls it last, once the program is back as it was before the
// calculation.
void ResumeIfActionsPass();

}  // namespace platform::gui
