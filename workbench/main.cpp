#include "platform/FileSizeLimit.h"
#include "platform/gui/WinApp.h"
#include "workbench/DURV.h"

// The one application object.
CDURVApp theApp;

int main(int argc, char** argv) {
  platform::FailWritesPastFileSizeLimit();
  return RunProgram(argc, argv);
}
