#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/gui/FrameworkTypes.h"
#include "platform/gui/GuiLayer.h"
#include "platform/gui/LockState.h"

class CMDIFrameWnd;
class CWinApp;

namespace platform::gui {

// What a screenshot shows: the application started with its command line,
// then each command run in order as the user would give it.
struct ScreenshotRequest {
  std::string output;  // the PNG file written
  std::vector<std::string> arguments;
  std::vector<UINT> commands;
  bool activeDocumentWindow = false;    // grab that window in place of the main window
  bool maximizeDocumentWindow = false;  // maximise the active document window after the commands
  bool wholeScreen = false;             // grab the screen, with the window manager's frames and captions
  bool fixedLocks = false;              // show `locks` in the status bar in place of the keyboard's
  LockState locks;
  // Runs after the commands, to put the windows in a state no command reaches
  // (an activity selected in the network view).
  std::function<void(CMDIFrameWnd&)> afterCommands;
  // A calculation that runs longer is stopped, so that the capture ends.
  long long calculationLimitMilliseconds = 60000;
};

// The picture is written, but a command was disabled, or a command or what it
// started (a window's paint or timer) ended with a failure or was stopped.
constexpr int kScreenshotNotAsAsked = 3;

// Starts the application (settings kept apart from the user's), shows its main
// window at 1000 x 700, runs the commands, lets the window settle, and writes
// the PNG. Every message box is answered with its first button and written to
// the standard error, every dialog with OK and every file or print dialog with
// Cancel, whenever they show, so that the capture always ends. Returns 0 when
// every command ran to its end, kScreenshotNotAsAsked, or 1 when start-up or
// writing fails or no document window is active where one is asked for. Needs
// the toolkit.
int CaptureApplication(CWinApp& app, const ScreenshotRequest& request);

}  // namespace platform::gui
