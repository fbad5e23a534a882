/*
 * Holds the gate's state in file-level flags: one action at a time, and a calculation that lets
 * only painting through. Every handler that passes runs inside RunCaught, which turns any escaping
 * exception into a status-bar line or a message box and counts it. Resumptions queued while the
 * gate is shut run in arrival order once it opens, skipping those whose context object is gone.
 */
#include "platform/gui/CommandBoundary.h"

#include <QObject>
#include <QPointer>
#include <cstdio>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "platform/SchedulingError.h"
#include "platform/gui/MDIFrameWnd.h"
#include "platform/gui/MessageBox.h"
#include "platform/gui/WinApp.h"

namespace platform::gui {

namespace {

bool g_actionRunning = false;
bool g_calculating = false;
// Handlers ended by an exception, paints and stopped calculations included.
int g_handlersEndedEarly = 0;

// What waits for the gate to let actions through.
struct Waiting {
  // Goes null when the object is destroyed, which skips its resumption.
  QPointer<QObject> context;
  std::function<void()> resume;
};
std::vector<Waiting>& WaitingForTheGate() {
  static std::vector<Waiting> waiting;
  return waiting;
}

bool ActionsPass() { return !g_actionRunning && !g_calculating; }

void SayInStatusBar(const std::string& text) {
  CWinApp* app = GetApplication();
  if (app != nullptr && app->GetMainWnd() != nullptr) app->GetMainWnd()->SetMessageText(text);
}

void RunCaught(Handler kind, const std::function<void()>& handler) {
  if (kind == Handler::kPaint) {
    try {
      handler();
      return;
    } catch (const std::bad_alloc&) {
      SayInStatusBar(kPaintOutOfMemoryText);
    } catch (const std::exception& error) {
      SayInStatusBar(std::string("The window could not be drawn: ") + error.what());
    } catch (...) {
      SayInStatusBar("The window could not be drawn.");
    }
    ++g_handlersEndedEarly;
    return;
  }
  try {
    handler();
    return;
  } catch (const platform::SchedulingError& error) {
    if (error.Code() == platform::kCalculationStopped) {
      // The user's own choice: said in the status bar, not in a box.
      SayInStatusBar(kCalculationStoppedText);
    } else {
      std::string text = error.Reason();
      // A reason-less error with code 7 reads "The scheduling procedure stopped with internal
      // error 7. No schedule was calculated."
      if (text.empty()) {
        char internal[96];
        std::snprintf(internal, sizeof internal, "The scheduling procedure stopped with internal error %d.",
                      error.Code());
        text = internal;
      }
      ShowMessageBox(text + " No schedule was calculated.", MB_OK | MB_ICONEXCLAMATION);
    }
  } catch (const NotEnoughMemory& error) {
    // Caught ahead of std::bad_alloc, from which it derives, so its own words replace the general
    // ones.
    ShowMessageBox(error.what(), MB_OK | MB_ICONEXCLAMATION);
  } catch (const std::bad_alloc&) {
    ShowMessageBox("There is not enough memory to carry out this command.", MB_OK | MB_ICONEXCLAMATION);
  } catch (const std::exception& error) {
    ShowMessageBox(std::string("The command failed: ") + error.what(), MB_OK | MB_ICONEXCLAMATION);
  } catch (...) {
    ShowMessageBox("The command failed.", MB_OK | MB_ICONEXCLAMATION);
  }
  ++g_handlersEndedEarly;
}

}  // namespace

bool RunAtCommandBoundary(Handler kind, const std::function<void()>& handler) {
  // During a calculation, follow-ups are dropped along with actions.
  if (kind != Handler::kPaint && g_calculating) return false;
  if (kind != Handler::kAction) {
    RunCaught(kind, handler);
    return true;
  }
  // The flag stays set for the whole handler, its dialogs and message boxes included, so any
  // action they let through is dropped.
  if (g_actionRunning) return false;
  g_actionRunning = true;
  RunCaught(kind, handler);
  g_actionRunning = false;
  ResumeIfActionsPass();
  return true;
}

int HandlersEndedEarly() { return g_handlersEndedEarly; }

void ResumeIfActionsPass() {
  if (!ActionsPass()) return;
  // A resumption may ask to wait again.
  std::vector<Waiting> waiting = std::exchange(WaitingForTheGate(), {});
  for (const Waiting& entry : waiting) {
    if (entry.context) entry.resume();
  }
}

void ResumeWhenActionsPass(QObject* context, std::function<void()> resume) {
  WaitingForTheGate().push_back({context, std::move(resume)});
  ResumeIfActionsPass();
}

void CalculationBegins() { g_calculating = true; }

void CalculationEnds() { g_calculating = false; }

}  // namespace platform::gui
