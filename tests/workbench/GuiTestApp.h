#pragma once

#include <QApplication>

// The Qt application that widget tests need, created once on first use unless
// the test program already made one. It lives until the process ends: Qt must
// not be torn down during static destruction.
inline void EnsureGuiApplication() {
  if (QApplication::instance() != nullptr) return;
  static int argc = 1;
  static char name[] = "varnek-workbench-tests";
  static char* argv[] = {name, nullptr};
  static QApplication* application = new QApplication(argc, argv);
  (void)application;
}
