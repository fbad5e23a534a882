#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>
#include <fstream>

#include "WorkbenchFixture.h"
#include "platform/gui/MDIFrameWnd.h"
#include "platform/gui/Screenshot.h"
#include "resources/Resource.h"
#include "workbench/DURV.h"
#include "workbench/TekenView1.h"

TEST(Screenshot, GrabsTheMainWindowOrTheActiveDocumentWindowAfterTheCommands) {
  QTemporaryDir directory;
  const std::string project = directory.filePath("small.rcp").toStdString();
  std::ofstream(project) << kSmallProject;
  for (bool documentWindow : {false, true}) {
    SCOPED_TRACE(documentWindow ? "document window" : "main window");
    platform::gui::ScreenshotRequest request;
    request.output = directory.filePath("shot.png").toStdString();
    request.arguments = {project};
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
  QTemporaryDir directory;
  const std::string project = directory.filePath("small.rcp").toStdString();
  std::ofstream(project) << kSmallProject;
  platform::gui::ScreenshotRequest request;
  request.output = directory.filePath("screen.png").toStdString();
  request.arguments = {project};
  request.maximizeDocumentWindow = true;
  request.wholeScreen = true;
  request.fixedLocks = true;
  request.locks.caps = true;
  CDURVApp app;
  ASSERT_EQ(platform::gui::CaptureApplication(app, request), 0);
  EXPECT_FALSE(QImage(QString::fromStdString(request.output)).isNull());
  EXPECT_FALSE(platform::gui::ReadLockState().caps);  // the keyboard's locks again
}
