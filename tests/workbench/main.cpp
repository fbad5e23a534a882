#include <gtest/gtest.h>

#include <QApplication>

#include "platform/gui/Fonts.h"

// Read by the leak checker of the sanitized build: fontconfig's caches are
// freed with the toolkit's application object, which a process that ends by
// exit() (as the toolkit ends it when its display goes away) never destroys.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

// One toolkit application for every workbench test, on the offscreen platform
// unless the environment names another.
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  platform::gui::InstallApplicationFont();
  return RUN_ALL_TESTS();
}
