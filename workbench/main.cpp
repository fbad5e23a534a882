#include <string>
#include <utility>
#include <vector>

#include "platform/gui/ProgramStart.h"
#include "platform/gui/WinApp.h"
#include "workbench/DURV.h"

// Read by the leak checker of the sanitized build: fontconfig's caches are
// freed with the toolkit's application object, which a process that ends by
// exit() (as the toolkit ends it when its display goes away) never destroys;
// the bus library behind the toolkit on a desktop keeps a buffer to the end of
// any run.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\nleak:libdbus-1.so\n"; }

// The one application object.
CDURVApp theApp;

int main(int argc, char** argv) {
  const std::string program = argc > 0 ? argv[0] : "varnek";
  return platform::gui::StartProgram(
      argc, argv,
      program + " needs a display to show its windows and could not open one: run it on a virtual display with " +
          "xvfb-run -a " + program + " [PROJECT.rcp], or render its main window to a PNG with the screenshot " +
          "tool (bash scripts/screenshot OUTPUT.png [PROJECT.rcp]).",
      [](std::vector<std::string> arguments) { return platform::gui::RunApplication(theApp, std::move(arguments)); });
}
