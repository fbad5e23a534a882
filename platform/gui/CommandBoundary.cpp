#include "platform/gui/CommandBoundary.h"

#include <cstdio>
#include <new>
#include <string>

#include "platform/SchedulingError.h"
#include "platform/gui/CalculationProgress.h"
#include "platform/gui/MDIFrameWnd.h"
#include "platform/gui/MessageBox.h"
#include "platform/gui/WinApp.h"

namespace platform::gui {

namespace {

bool g_actionRunning = false;

void RunCaught(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const platform::SchedulingError& error) {
    if (error.Code() == platform::kCalculationStopped) {
      // The user's own choice: said in the status bar, not in a box.
      CWinApp* app = GetApplication();
      if (app != nullptr && app->GetMainWnd() != nullptr) app->GetMainWnd()->SetMessageText(kCalculationStoppedText);
      return;
    }
    std::string text = error.Reason();
    if (text.empty()) {
      char internal[96];
      std::snprintf(internal, sizeof internal, "The scheduling procedure stopped with internal error %d.",
                    error.Code());
      text = internal;
    }
    ShowMessageBox(text + " No schedule was calculated.", MB_OK | MB_ICONEXCLAMATION);
  } catch (const std::bad_alloc&) {
    ShowMessageBox("There is not enough memory to carry out this command.", MB_OK | MB_ICONEXCLAMATION);
  } catch (const std::exception& error) {
    ShowMessageBox(std::string("The command failed: ") + error.what(), MB_OK | MB_ICONEXCLAMATION);
  } catch (...) {
    ShowMessageBox("The command failed.", MB_OK | MB_ICONEXCLAMATION);
  }
}

}  // namespace

void RunAtCommandBoundary(Handler kind, const std::function<void()>& handler) {
  if (kind != Handler::kPaint && CalculationProgress::Current() != nullptr) return;
  if (kind != Handler::kAction) {
    RunCaught(handler);
    return;
  }
  if (g_actionRunning) return;
  g_actionRunning = true;
  RunCaught(handler);
  g_actionRunning = false;
}

}  // namespace platform::gui
