// Renders the workbench's main window, or its active document window, to a PNG
// file, optionally with a project open and commands run on it, so that what a
// window shows can be looked at, and put in the README, without a desktop (run
// it under xvfb-run). Its options and exit statuses are those of kUsage.

#include "platform/gui/Screenshot.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/gui/MDIFrameWnd.h"
#include "platform/gui/ProgramStart.h"
#include "workbench/DURV.h"
#include "workbench/TekenView1.h"

// Read by the leak checker of the sanitized build: the bus library behind the
// toolkit on a desktop keeps a buffer to the end of any run.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

namespace {

constexpr char kUsage[] =
    "usage: varnek-screenshot OUTPUT.png [PROJECT.rcp] [OPTION]...\n"
    "Renders the workbench's main window, with PROJECT.rcp open, to the PNG file OUTPUT.png. Options:\n"
    "  --command ID             runs the command ID once the project is open (repeatable, in this order)\n"
    "  --window                 grabs the active document window in place of the main window\n"
    "  --select ACTIVITY        selects the activity in the active network window after the commands\n"
    "  --maximize               maximises the active document window after the commands\n"
    "  --screen                 grabs the whole screen, with the window manager's frames and captions\n"
    "  --locks caps,num,scroll  shows the named keyboard locks as on and the others as off\n"
    "  --help                   prints this and ends\n"
    "Every message box is answered with its first button (its text goes to the standard error), every\n"
    "dialog with OK, every file or print dialog with Cancel, and a calculation is stopped after a minute,\n"
    "so the tool always ends. Exit status: 0 when every command ran to its end; 3 when the picture was\n"
    "written but a command was disabled, failed or was stopped, or the project did not fit in memory;\n"
    "1 when the start or the picture failed, or when no display can be opened; 2 for a wrong command line.\n";

// The number in `text` if it is a whole number up to `most`.
std::optional<unsigned long> WholeNumber(const std::string& text, unsigned long most) {
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
  errno = 0;
  const unsigned long number = std::strtoul(text.c_str(), nullptr, 10);
  if (errno == ERANGE || number > most) return std::nullopt;
  return number;
}

// Fills `request` from the command line: an argument that starts with "--" is
// an option, any other a file name. Returns what is wrong with it in words,
// empty when it is sound.
std::string ReadCommandLine(int argc, char** argv, platform::gui::ScreenshotRequest& request) {
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument.rfind("--", 0) != 0) {
      if (request.output.empty()) {
        request.output = argument;
      } else if (request.arguments.empty()) {
        request.arguments.push_back(argument);
      } else {
        return "a third file name: " + argument;
      }
    } else if (argument == "--window") {
      request.activeDocumentWindow = true;
    } else if (argument == "--maximize") {
      request.maximizeDocumentWindow = true;
    } else if (argument == "--screen") {
      request.wholeScreen = true;
    } else if (argument == "--command" || argument == "--select" || argument == "--locks") {
      if (++i == argc) return "option " + argument + " needs a value";
      const std::string value = argv[i];
      if (argument == "--command") {
        const std::optional<unsigned long> id = WholeNumber(value, 65535);
        if (!id || *id == 0) return "not a command id: " + value;
        request.commands.push_back(static_cast<UINT>(*id));
      } else if (argument == "--select") {
        const std::optional<unsigned long> activity = WholeNumber(value, std::numeric_limits<int>::max());
        if (!activity) return "not an activity: " + value;
        request.afterCommands = [activity = static_cast<int>(*activity)](CMDIFrameWnd& frame) {
          if (auto* view = dynamic_cast<CTekenView*>(frame.GetActiveView())) view->SetSelectedActivity(activity);
        };
      } else {
        request.fixedLocks = true;
        request.locks.caps = value.find("caps") != std::string::npos;
        request.locks.num = value.find("num") != std::string::npos;
        request.locks.scroll = value.find("scroll") != std::string::npos;
      }
    } else {
      return "unknown option " + argument;
    }
  }
  return request.output.empty() ? "no output file" : "";
}

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0) {
      std::fputs(kUsage, stdout);
      return 0;
    }
  }
  platform::gui::ScreenshotRequest request;
  const std::string wrong = ReadCommandLine(argc, argv, request);
  if (!wrong.empty()) {
    std::fprintf(stderr, "varnek-screenshot: %s (--help lists the options)\n", wrong.c_str());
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
