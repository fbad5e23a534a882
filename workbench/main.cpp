#include "platform/FileSizeLimit.h"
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
  platform::FailWritesPastFileSizeLimit();
  return RunProgram(argc, argv);
}
