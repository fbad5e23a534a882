#include "platform/gui/CalculationProgress.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "platform/Clock.h"
#include "platform/FreeMemory.h"
#include "platform/SchedulingError.h"
#include "platform/gui/CommandBoundary.h"
#include "platform/gui/MDIFrameWnd.h"
#include "platform/gui/WinApp.h"

namespace platform::gui {

namespace {

CalculationProgress* g_current = nullptr;

// The progress window is the only way to stop the calculation, so it comes
// back as soon as it is minimised.
class ProgressWindow : public QDialog {
 public:
  using QDialog::QDialog;

 protected:
  void changeEvent(QEvent* event) override {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && isMinimized()) {
      QTimer::singleShot(0, this, [this] {
        setWindowState(windowState() & ~Qt::WindowMinimized);
        show();
        raise();
        activateWindow();
      });
    }
  }
};

std::string ElapsedText(long long milliseconds) {
  const long long seconds = milliseconds / 1000;
  char text[48];
  if (seconds < 3600) {
    std::snprintf(text, sizeof text, "Elapsed time: %lld:%02lld", seconds / 60, seconds % 60);
  } else {
    std::snprintf(text, sizeof text, "Elapsed time: %lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60,
                  seconds % 60);
  }
  return text;
}

bool IsPress(const QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::Close:
      return true;
    case QEvent::KeyPress: {
      // A modifier on its own is no attempt to do anything.
      const int key = static_cast<const QKeyEvent*>(event)->key();
      return key != Qt::Key_Shift && key != Qt::Key_Control && key != Qt::Key_Alt && key != Qt::Key_Meta &&
             key != Qt::Key_AltGr;
    }
    default:
      return false;
  }
}

}  // namespace

// Sees every event of the program while the calculation is under way and
// drops the input meant for any window but the progress window.
class CalculationProgress::InputGate : public QObject {
 public:
  explicit InputGate(CalculationProgress& progress) : m_progress(progress) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    const bool close = type == QEvent::Close && (qobject_cast<QMainWindow*>(watched) != nullptr ||
                                                 qobject_cast<QMdiSubWindow*>(watched) != nullptr);
    const bool input = event->isInputEvent() || close || type == QEvent::Shortcut || type == QEvent::StatusTip ||
                       type == QEvent::ToolTip || type == QEvent::WhatsThis || type == QEvent::InputMethod;
    if (!input || IsInProgressWindow(watched)) return false;
    // Accepted, the input goes no further (an accepted override keeps a
    // shortcut from firing); a close must be ignored to be refused.
    event->setAccepted(!close);
    if (type == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
      m_progress.RequestStop();
    } else if (IsPress(event)) {
      m_progress.RefuseInput();
    }
    return true;
  }

 private:
  bool IsInProgressWindow(QObject* watched) const {
    const QDialog* window = m_progress.m_window.get();
    if (window == nullptr) return false;
    if (const auto* widget = qobject_cast<QWidget*>(watched)) return widget->window() == window;
    return watched == window->windowHandle();
  }

  CalculationProgress& m_progress;
};

CalculationProgress::CalculationProgress()
    : m_startTime(platform::ElapsedMilliseconds()),
      m_lastPump(m_startTime),
      m_gate(std::make_unique<InputGate>(*this)) {
  if (g_current != nullptr) throw std::logic_error("a calculation is already under way");
  g_current = this;
  CalculationBegins();
  if (CWinApp* app = GetApplication(); app != nullptr && app->GetMainWnd() != nullptr) {
    m_mainWindow = app->GetMainWnd()->GetWidget();
    if (m_mainWindow) {
      m_mainWindowState = m_mainWindow->windowState() & ~Qt::WindowActive;
      m_mainWindowVisible = m_mainWindow->isVisible();
    }
  }
  qApp->installEventFilter(m_gate.get());
}

CalculationProgress::~CalculationProgress() {
  // What the window manager did in the last moment (minimising the progress
  // window minimises the main window with it) is known before the window goes.
  if (m_window != nullptr) QGuiApplication::sync();
  qApp->removeEventFilter(m_gate.get());
  m_window.reset();
  g_current = nullptr;
  // The gate opens first, so that the handlers the main window runs as it
  // comes back are not dropped; what waits for the gate resumes last, in the
  // program as it was before the calculation and with the memory returned,
  // rather than from a main window still minimised.
  CalculationEnds();
  RestoreMainWindow();
  platform::ReturnFreeMemoryToSystem();
  ResumeIfActionsPass();
}

void CalculationProgress::RestoreMainWindow() {
  if (!m_mainWindow) return;
  if ((m_mainWindow->windowState() & ~Qt::WindowActive) != m_mainWindowState)
    m_mainWindow->setWindowState(m_mainWindowState);
  if (m_mainWindowVisible && !m_mainWindow->isVisible()) m_mainWindow->show();
}

CalculationProgress* CalculationProgress::Current() { return g_current; }

void CalculationProgress::ReportToCurrent(int percent, const std::string& text, const std::string& detail) {
  if (g_current != nullptr) g_current->Report(percent, text, detail);
}

bool CalculationProgress::IsWindowShown() const { return m_window != nullptr && m_window->isVisible(); }

void CalculationProgress::RefuseInput() {
  // A stopped calculation is on its way out.
  if (m_stopRequested) return;
  if (m_window == nullptr) ShowWindow();
  m_busyLabel->show();
  m_window->show();
  m_window->raise();
  m_window->activateWindow();
}

void CalculationProgress::ShowWindow() {
  // A window of the main window, so that it stays above it.
  QWidget* parent = QApplication::activeWindow();
  if (CWinApp* app = GetApplication(); app != nullptr && app->GetMainWnd() != nullptr) {
    parent = app->GetMainWnd()->GetWidget();
  }
  m_window = std::make_unique<ProgressWindow>(parent);
  m_window->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  m_window->setWindowTitle("VARNEK");
  auto* layout = new QVBoxLayout(m_window.get());
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->addWidget(new QLabel("Calculating a schedule...", m_window.get()));
  m_textLabel = new QLabel(m_window.get());
  m_textLabel->setMinimumWidth(m_textLabel->fontMetrics().averageCharWidth() * 50);
  layout->addWidget(m_textLabel);
  m_bar = new QProgressBar(m_window.get());
  m_bar->setRange(0, 100);
  layout->addWidget(m_bar);
  m_elapsedLabel = new QLabel(m_window.get());
  layout->addWidget(m_elapsedLabel);
  m_detailLabel = new QLabel(m_window.get());
  layout->addWidget(m_detailLabel);
  m_busyLabel = new QLabel(kBusyText, m_window.get());
  m_busyLabel->setWordWrap(true);
  m_busyLabel->hide();
  layout->addWidget(m_busyLabel);
  auto* buttons = new QDialogButtonBox(m_window.get());
  QPushButton* stop = buttons->addButton("Stop", QDialogButtonBox::RejectRole);
  // Only a click, Escape or the close button stop: a Return or a space typed
  // ahead for some other window must not end a long calculation.
  stop->setAutoDefault(false);
  stop->setFocusPolicy(Qt::NoFocus);
  layout->addWidget(buttons);
  // Stop, Escape and the window's close button all reject the dialog.
  QObject::connect(buttons, &QDialogButtonBox::rejected, m_window.get(), &QDialog::reject);
  QObject::connect(m_window.get(), &QDialog::rejected, [this] { RequestStop(); });
  UpdateWindow(platform::ElapsedMilliseconds());
  m_window->show();
}

void CalculationProgress::UpdateWindow(long long now) {
  if (m_window == nullptr) return;
  m_textLabel->setText(QString::fromStdString(m_text));
  m_bar->setValue(m_percent);
  m_elapsedLabel->setText(QString::fromStdString(ElapsedText(now - m_startTime)));
  m_detailLabel->setText(QString::fromStdString(m_detail));
  m_detailLabel->setVisible(!m_detail.empty());
}

void CalculationProgress::Report(int percent, const std::string& text, const std::string& detail) {
  m_percent = std::clamp(percent, 0, 100);
  m_text = text;
  m_detail = detail;
  if (!m_stopRequested) {
    const long long now = platform::ElapsedMilliseconds();
    if (!m_pumped || now - m_lastPump >= kPumpIntervalMilliseconds) {
      if (m_window == nullptr && now - m_startTime >= kShowAfterMilliseconds) ShowWindow();
      UpdateWindow(now);
      QApplication::processEvents();
      m_pumped = true;
      m_lastPump = now;
    }
  }
  if (m_stopRequested) throw platform::SchedulingError(platform::kCalculationStopped, "The calculation was stopped.");
}

}  // namespace platform::gui
