#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "WorkbenchFixture.h"
#include "platform/TextFile.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/FrameworkIds.h"
#include "platform/gui/MDIFrameWnd.h"
#include "platform/gui/Screenshot.h"
#include "resources/Resource.h"
#include "workbench/DURV.h"
#include "workbench/TekenView1.h"

// A temporary folder that holds the small project.
struct SmallProjectFolder {
  SmallProjectFolder() { std::ofstream(project) << kSmallProject; }
  std::string Path(const char* name) const { return directory.filePath(name).toStdString(); }

  QTemporaryDir directory;
  const std::string project = Path("small.rcp");
};

TEST(Screenshot, GrabsTheMainWindowOrTheActiveDocumentWindowAfterTheCommands) {
  SmallProjectFolder folder;
  for (bool documentWindow : {false, true}) {
    SCOPED_TRACE(documentWindow ? "document window" : "main window");
    platform::gui::ScreenshotRequest request;
    request.output = folder.Path("shot.png");
    request.arguments = {folder.project};
    request.activeDocumentWindow = documentWindow;
    // A dialog, answered with OK, so that the capture goes on.
    request.commands = {ID_APP_ABOUT};
    int selected = -1;
    request.afterCommands = [&selected](CMDIFrameWnd& frame) {
      auto* view = dynamic_cast<CTekenView*>(frame.GetActiveView());
      ASSERT_NE(view, nullptr);
      view->SetSelectedActivity(1);
      selected = view->GetSelectedActivity();
    };
    CDURVApp app;
    ASSERT_EQ(platform::gui::CaptureApplication(app, request), 0);
    EXPECT_EQ(selected, 1);
    QImage image(QString::fromStdString(request.output));
    ASSERT_FALSE(image.isNull());
    if (documentWindow) {
      EXPECT_LT(image.width(), 1000);
    } else {
      EXPECT_EQ(image.size(), QSize(1000, 700));
    }
  }
}

TEST(Screenshot, GrabsTheWholeScreenWithAMaximisedWindowAndFixedLocks) {
  SmallProjectFolder folder;
  platform::gui::ScreenshotRequest request;
  request.output = folder.Path("screen.png");
  request.arguments = {folder.project};
  request.maximizeDocumentWindow = true;
  request.wholeScreen = true;
  request.fixedLocks = true;
  request.locks.caps = true;
  CDURVApp app;
  ASSERT_EQ(platform::gui::CaptureApplication(app, request), 0);
  EXPECT_FALSE(QImage(QString::fromStdString(request.output)).isNull());
  EXPECT_FALSE(platform::gui::ReadLockState().caps);  // the keyboard's locks again
}

// The capture ends by itself whatever its commands do, with a picture and a
// status that says whether they ran as asked: a box or dialog shown at any
// time is answered, and a calculation that outlasts the limit is stopped.
TEST(Screenshot, EndsOnEveryCommandWithAStatusThatSaysWhetherItRanAsAsked) {
  SmallProjectFolder folder;
  const struct {
    const char* name;
    std::string project;
    std::vector<UINT> commands;
    int status;
  } rows[] = {
      {"a message box, a file dialog and a print dialog",
       folder.project,
       {ID_SHOW_PROJECT_STATISTICS, ID_EXPORT_PROJECT_AS_RCP, ID_FILE_PRINT},
       0},
      {"a disabled command", folder.project, {ID_FILE_OPEN}, platform::gui::kScreenshotNotAsAsked},
      {"a summary whose runs fail in a timer after the commands, with a box",
       std::string(VARNEK_FIXTURE_DIR) + "/beyond-profile-budget.rcp",
       {ID_SHOW_PERFORMANCE_SUMMARY},
       platform::gui::kScreenshotNotAsAsked},
      {"a calculation beyond the limit",
       std::string(VARNEK_DATA_DIR) + "/psplib/j120/j1201_1.rcp",
       {ID_BRAKMOOR_QUESSEL, ID_CALCULATE_SCHEDULE},
       platform::gui::kScreenshotNotAsAsked},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    platform::gui::ScreenshotRequest request;
    request.output = folder.Path("shot.png");
    std::remove(request.output.c_str());
    request.arguments = {row.project};
    request.commands = row.commands;
    request.calculationLimitMilliseconds = 300;
    CDURVApp app;
    EXPECT_EQ(platform::gui::CaptureApplication(app, request), row.status);
    EXPECT_FALSE(QImage(QString::fromStdString(request.output)).isNull());
  }
}

// A picture that cannot be written whole (a full disk, the file-size limit)
// fails the capture and leaves no picture cut short.
TEST(Screenshot, APictureThatCannotBeWrittenWholeFailsAndLeavesNoFile) {
  SmallProjectFolder folder;
  platform::gui::ScreenshotRequest request;
  request.output = folder.Path("shot.png");
  request.arguments = {folder.project};
  // The main window's PNG takes far more than 1 KiB.
  platform::SetWriteLimitForTesting(1024);
  CDURVApp app;
  const int status = platform::gui::CaptureApplication(app, request);
  platform::SetWriteLimitForTesting(std::nullopt);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(QDir(folder.directory.path()).entryList(QDir::Files | QDir::Hidden).join(' ').toStdString(), "small.rcp");
}

// The capture ends its event loop even when the main window refuses to close:
// here a command's dialog is still up (shown for real, not answered), so the
// close the main window would need is an action that the gate drops while the
// command runs. A capture that waits for the window to close is ended by the
// watchdog instead.
TEST(Screenshot, EndsWhileTheMainWindowRefusesToClose) {
  SmallProjectFolder folder;
  platform::gui::ScreenshotRequest request;
  request.output = folder.Path("shot.png");
  request.arguments = {folder.project};
  request.afterCommands = [](CMDIFrameWnd& frame) {
    platform::gui::SetModalDialogHook(nullptr);
    frame.PostCommand(ID_APP_ABOUT);
  };
  bool stuck = false;
  QTimer watchdog;
  watchdog.setSingleShot(true);
  QObject::connect(&watchdog, &QTimer::timeout, [&stuck] {
    stuck = true;
    QCoreApplication::exit();
  });
  watchdog.start(30000);
  CDURVApp app;
  EXPECT_EQ(platform::gui::CaptureApplication(app, request), 0);
  EXPECT_FALSE(stuck) << "the capture did not end its event loop";
  EXPECT_FALSE(QImage(QString::fromStdString(request.output)).isNull());
}
