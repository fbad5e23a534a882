#include "platform/gui/Screenshot.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QPixmap>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <memory>

#include "platform/TextFile.h"
#include "platform/gui/CalculationProgress.h"
#include "platform/gui/CommandBoundary.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/DialogUser.h"
#include "platform/gui/FileDialog.h"
#include "platform/gui/MDIChildWnd.h"
#include "platform/gui/MDIFrameWnd.h"
#include "platform/gui/MessageBox.h"
#include "platform/gui/PrintDialog.h"
#include "platform/gui/RecentFileList.h"
#include "platform/gui/WinApp.h"

namespace platform::gui {

namespace {

// Encodes the picture as PNG in memory and saves it as the program saves its
// files, so a full disk or the file-size limit leaves no picture cut short;
// says why on the standard error when it cannot.
bool SavePicture(const QPixmap& picture, const std::string& path) {
  QByteArray png;
  QBuffer buffer(&png);
  if (picture.isNull() || !buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "PNG")) {
    std::fprintf(stderr, "varnek-screenshot: there is no picture to write to %s\n", path.c_str());
    return false;
  }
  if (const auto failure = WriteTextFile(path, png.toStdString())) {
    std::fprintf(stderr, "varnek-screenshot: %s\n", failure->Describe(path).c_str());
    return false;
  }
  return true;
}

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

// Runs the application for the capture. Returns 0, kScreenshotNotAsAsked when
// a command was disabled, or 1 when start-up or the picture failed.
int Capture(CWinApp& app, const ScreenshotRequest& request) {
  app.SetCommandLine(request.arguments);
  if (!app.InitInstance()) {
    app.ExitInstance();
    return 1;
  }
  std::unique_ptr<FixedLockSource> locks;
  if (request.fixedLocks) locks = std::make_unique<FixedLockSource>(request.locks);
  CMDIFrameWnd* frame = app.GetMainWnd();
  frame->GetWidget()->resize(1000, 700);
  frame->GetWidget()->show();

  bool asAsked = true;
  // A calculation that outlasts the limit is stopped, so that the capture ends.
  QElapsedTimer calculating;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    CalculationProgress* current = CalculationProgress::Current();
    if (current == nullptr) {
      calculating.invalidate();
    } else if (!calculating.isValid()) {
      calculating.start();
    } else if (calculating.elapsed() >= request.calculationLimitMilliseconds) {
      std::fprintf(stderr, "a calculation ran longer than %lld ms: stopped\n", request.calculationLimitMilliseconds);
      current->RequestStop();
      calculating.invalidate();
    }
  });
  watch.start(kPollMilliseconds);

  for (UINT command : request.commands) {
    if (!frame->ExecuteCommand(command)) {
      std::fprintf(stderr, "command %u is disabled\n", command);
      asAsked = false;
    }
  }
  if (request.afterCommands) request.afterCommands(*frame);
  if (request.maximizeDocumentWindow && frame->MDIGetActive() != nullptr) {
    frame->MDIGetActive()->GetWidget()->showMaximized();
  }
  frame->OnIdle();

  // Time for the windows to be laid out and painted once, counted from the end
  // of any calculation (the summary runs its procedures after its first
  // paint), so that the picture shows its result and the program can end.
  int status = 0;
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
    if (!SavePicture(picture, request.output)) {
      status = 1;
    } else if (!asAsked) {
      status = kScreenshotNotAsAsked;
    }
    // Ends the event loop at once: a quit would first ask every window to
    // close, and the main window refuses while a command's dialog is up.
    QCoreApplication::exit();
  });
  poll.start(kPollMilliseconds);
  QApplication::exec();
  app.ExitInstance();
  return status;
}

}  // namespace

int CaptureApplication(CWinApp& app, const ScreenshotRequest& request) {
  QTemporaryDir settings;
  SetSettingsLocation((settings.path() + "/settings.ini").toStdString());
  // No box or dialog waits for a user, whenever it shows: at start-up, inside
  // a command, or later in a paint or a timer of a window.
  MessageBoxRecorder boxes;
  FileDialogScript files;
  PrintDialogScript printing;
  SetModalDialogHook([](CDialog& dialog) { user::Click(dialog, IDOK); });
  const int endedEarlyBefore = HandlersEndedEarly();
  const int status = Capture(app, request);
  for (const std::string& text : boxes.Texts()) std::fprintf(stderr, "message box: %s\n", text.c_str());
  SetModalDialogHook(nullptr);
  SetSettingsLocation(std::string());
  if (status != 0) return status;
  if (HandlersEndedEarly() != endedEarlyBefore) {
    std::fprintf(stderr, "a command, or what it started, ended with a failure or was stopped\n");
    return kScreenshotNotAsAsked;
  }
  return 0;
}

}  // namespace platform::gui
