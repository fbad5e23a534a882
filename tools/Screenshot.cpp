// Renders the workbench's main window, or its active document window, to a PNG
// file, optionally with a project open and commands run on it, so that what a
// window shows can be looked at, and put in the README, without a desktop (run
// it under xvfb-run).
//
//   varnek-screenshot OUTPUT.png [PROJECT.rcp] [--command ID]... [--window] [--select ACTIVITY]
//                     [--maximize] [--screen] [--locks caps,num,scroll]
//
// --select selects an activity in the active network window; --maximize
// maximises the active document window after the commands; --screen
// grabs the whole screen, with the window manager's frames and captions;
// --locks shows the named keyboard locks as on (and the others as off).
//
// Every message box is answered with its first button (its text goes to the
// standard error), every dialog with OK, every file or print dialog with
// Cancel, and a calculation is stopped after a minute, so the tool always
// ends. Exit status: 0 when every command ran to its end; 3 when the picture
// was written but a command was disabled, failed or was stopped; 1 when the
// start-up or the picture failed, or when no display can be opened; 2 for a
// wrong command line.

#include "platform/gui/Screenshot.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/gui/MDIFrameWnd.h"
#include "platform/gui/ProgramStart.h"
#include "workbench/DURV.h"
#include "workbench/TekenView1.h"

// Read by the leak checker of the sanitized build: the bus library behind the
// toolkit on a desktop keeps a buffer to the end of any run.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

int main(int argc, char** argv) {
  platform::gui::ScreenshotRequest request;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--window") == 0) {
      request.activeDocumentWindow = true;
    } else if (std::strcmp(argv[i], "--maximize") == 0) {
      request.maximizeDocumentWindow = true;
    } else if (std::strcmp(argv[i], "--screen") == 0) {
      request.wholeScreen = true;
    } else if (std::strcmp(argv[i], "--locks") == 0 && i + 1 < argc) {
      const std::string locks = argv[++i];
      request.fixedLocks = true;
      request.locks.caps = locks.find("caps") != std::string::npos;
      request.locks.num = locks.find("num") != std::string::npos;
      request.locks.scroll = locks.find("scroll") != std::string::npos;
    } else if (std::strcmp(argv[i], "--command") == 0 && i + 1 < argc) {
      char* end = nullptr;
      const unsigned long id = std::strtoul(argv[++i], &end, 10);
      if (*end != '\0' || id == 0 || id > 65535) {
        std::fprintf(stderr, "not a command id: %s\n", argv[i]);
        return 2;
      }
      request.commands.push_back(static_cast<UINT>(id));
    } else if (std::strcmp(argv[i], "--select") == 0 && i + 1 < argc) {
      const int activity = std::atoi(argv[++i]);
      request.afterCommands = [activity](CMDIFrameWnd& frame) {
        if (auto* view = dynamic_cast<CTekenView*>(frame.GetActiveView())) view->SetSelectedActivity(activity);
      };
    } else if (request.output.empty()) {
      request.output = argv[i];
    } else if (request.arguments.empty()) {
      request.arguments.push_back(argv[i]);
    } else {
      request.output.clear();
      break;
    }
  }
  if (request.output.empty()) {
    std::fprintf(stderr,
                 "usage: varnek-screenshot OUTPUT.png [PROJECT.rcp] [--command ID]... [--window] "
                 "[--select ACTIVITY] [--maximize] [--screen] [--locks caps,num,scroll]\n");
    return 2;
  }
  const std::string program = argc > 0 ? argv[0] : "varnek-screenshot";
  return platform::gui::StartProgram(
      argc, argv,
      program + " needs a display to render the windows and could not open one: run it on a virtual display " +
          "with xvfb-run -a " + program + " OUTPUT.png [PROJECT.rcp] [OPTION]..., or with " +
          "bash scripts/screenshot OUTPUT.png [PROJECT.rcp] [OPTION]..., which starts one.",
      [&request](std::vector<std::string>) {
        CDURVApp app;
        return platform::gui::CaptureApplication(app, request);
      });
}
