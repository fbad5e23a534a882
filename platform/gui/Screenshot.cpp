#include "platform/gui/Screenshot.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPixmap>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <cstdio>

#include "platform/gui/CalculationProgress.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/DialogUser.h"
#include "platform/gui/Fonts.h"
#include "platform/gui/MDIChildWnd.h"
#include "platform/gui/MDIFrameWnd.h"
#include "platform/gui/MessageBox.h"
#include "platform/gui/RecentFileList.h"
#include "platform/gui/WinApp.h"

namespace platform::gui {

namespace {

constexpr qint64 kSettleMilliseconds = 800;
constexpr int kPollMilliseconds = 50;

class FixedLockSource : public LockStateSource {
 public:
  explicit FixedLockSource(LockState locks) : m_locks(locks) { SetLockStateSource(this); }
  ~FixedLockSource() override { SetLockStateSource(nullptr); }
  LockState Read() override { return m_locks; }

 private:
  LockState m_locks;
};

}  // namespace

int CaptureApplication(CWinApp& app, const ScreenshotRequest& request) {
  QTemporaryDir settings;
  SetSettingsLocation((settings.path() + "/settings.ini").toStdString());
  app.SetCommandLine(request.arguments);
  if (!app.InitInstance()) {
    app.ExitInstance();
    SetSettingsLocation(std::string());
    return 1;
  }
  std::unique_ptr<FixedLockSource> locks;
  if (request.fixedLocks) locks = std::make_unique<FixedLockSource>(request.locks);
  CMDIFrameWnd* frame = app.GetMainWnd();
  frame->GetWidget()->resize(1000, 700);
  frame->GetWidget()->show();

  int status = 0;
  {
    MessageBoxRecorder boxes;
    SetModalDialogHook([](CDialog& dialog) { user::Click(dialog, IDOK); });
    for (UINT command : request.commands) {
      if (!frame->ExecuteCommand(command)) std::fprintf(stderr, "command %u is disabled\n", command);
    }
    SetModalDialogHook(nullptr);
    if (request.afterCommands) request.afterCommands(*frame);
    for (const std::string& text : boxes.Texts()) std::fprintf(stderr, "message box: %s\n", text.c_str());
  }
  if (request.maximizeDocumentWindow && frame->MDIGetActive() != nullptr) {
    frame->MDIGetActive()->GetWidget()->showMaximized();
  }
  frame->OnIdle();

  // Time for the windows to be laid out and painted once, counted from the end
  // of any calculation (the summary runs its procedures after its first
  // paint), so that the picture shows its result and the program can end.
  QElapsedTimer quiet;
  quiet.start();
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (CalculationProgress::Current() != nullptr) {
      quiet.restart();
      return;
    }
    if (quiet.elapsed() < kSettleMilliseconds) return;
    poll.stop();
    QWidget* window = frame->GetWidget();
    if (request.activeDocumentWindow) {
      CMDIChildWnd* active = frame->MDIGetActive();
      window = active != nullptr ? active->GetWidget() : nullptr;
    }
    QPixmap picture;
    if (request.wholeScreen) {
      if (QScreen* screen = QGuiApplication::primaryScreen()) picture = screen->grabWindow(0);
    } else if (window != nullptr) {
      picture = window->grab();
    }
    if (picture.isNull() || !picture.save(QString::fromStdString(request.output), "PNG")) status = 1;
    QApplication::quit();
  });
  poll.start(kPollMilliseconds);
  QApplication::exec();
  app.ExitInstance();
  SetSettingsLocation(std::string());
  return status;
}

int TakeScreenshot(int argc, char** argv, const std::function<std::unique_ptr<CWinApp>()>& makeApp,
                   const ScreenshotRequest& request) {
  QApplication application(argc, argv);
  InstallApplicationFont();
  std::unique_ptr<CWinApp> app = makeApp();
  return CaptureApplication(*app, request);
}

}  // namespace platform::gui
