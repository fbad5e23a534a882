// Renders the workbench's main window, optionally with a project open, to a PNG
// file, so that a reviewer can see it without a desktop (run it under xvfb-run).
//
//   varnek-screenshot OUTPUT.png [PROJECT.rcp]

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <cstdio>

#include "platform/gui/Fonts.h"
#include "platform/gui/MDIFrameWnd.h"
#include "platform/gui/RecentFileList.h"
#include "workbench/DURV.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: varnek-screenshot OUTPUT.png [PROJECT.rcp]\n");
    return 2;
  }
  QApplication application(argc, argv);
  platform::gui::InstallApplicationFont();
  // Keep the user's recent files out of it.
  QTemporaryDir settings;
  platform::gui::SetSettingsLocation((settings.path() + "/settings.ini").toStdString());

  CDURVApp workbench;
  std::vector<std::string> arguments;
  if (argc > 2) arguments.push_back(argv[2]);
  workbench.SetCommandLine(arguments);
  if (!workbench.InitInstance()) return 1;
  QWidget* window = workbench.GetMainWnd()->GetWidget();
  window->resize(1000, 700);
  window->show();
  const QString output = QString::fromLocal8Bit(argv[1]);
  int status = 0;
  QTimer::singleShot(800, [&] {
    if (!window->grab().save(output, "PNG")) status = 1;
    QApplication::quit();
  });
  QApplication::exec();
  return status;
}
