#include <gtest/gtest.h>

#include <QApplication>

#include "platform/gui/Fonts.h"

// One toolkit application for every workbench test, on the offscreen platform
// unless the environment names another.
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  platform::gui::InstallApplicationFont();
  return RUN_ALL_TESTS();
}
