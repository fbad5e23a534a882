#include "platform/gui/CalculationProgress.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/Clock.h"
#include "platform/SchedulingError.h"

namespace platform::gui {

namespace {
CalculationProgress* g_current = nullptr;
}

CalculationProgress::CalculationProgress()
    : m_previous(g_current), m_startTime(platform::ElapsedMilliseconds()), m_lastPump(m_startTime) {
  g_current = this;
}

CalculationProgress::~CalculationProgress() { g_current = m_previous; }

CalculationProgress* CalculationProgress::Current() { return g_current; }

void CalculationProgress::ReportToCurrent(int percent, const std::string& text) {
  if (g_current != nullptr) g_current->Report(percent, text);
}

bool CalculationProgress::IsWindowShown() const { return m_window != nullptr && m_window->isVisible(); }

void CalculationProgress::ShowWindow() {
  m_window = std::make_unique<QDialog>(QApplication::activeWindow());
  m_window->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  m_window->setWindowTitle("VARNEK");
  m_window->setWindowModality(Qt::ApplicationModal);
  auto* layout = new QVBoxLayout(m_window.get());
  layout->addWidget(new QLabel("Calculating a schedule...", m_window.get()));
  m_text = new QLabel(m_window.get());
  m_text->setMinimumWidth(m_text->fontMetrics().averageCharWidth() * 50);
  layout->addWidget(m_text);
  m_bar = new QProgressBar(m_window.get());
  m_bar->setRange(0, 100);
  layout->addWidget(m_bar);
  auto* buttons = new QDialogButtonBox(m_window.get());
  QPushButton* stop = buttons->addButton("Stop", QDialogButtonBox::RejectRole);
  stop->setDefault(true);
  layout->addWidget(buttons);
  // Stop, Escape and the window's close button all reject the dialog.
  QObject::connect(buttons, &QDialogButtonBox::rejected, m_window.get(), &QDialog::reject);
  QObject::connect(m_window.get(), &QDialog::rejected, [this] { RequestStop(); });
  m_window->show();
  stop->setFocus();
}

void CalculationProgress::Report(int percent, const std::string& text) {
  if (!m_stopRequested) {
    const long long now = platform::ElapsedMilliseconds();
    if (!m_pumped || now - m_lastPump >= kPumpIntervalMilliseconds) {
      if (m_window == nullptr && now - m_startTime >= kShowAfterMilliseconds) ShowWindow();
      if (m_window != nullptr) {
        m_text->setText(QString::fromStdString(text));
        m_bar->setValue(std::clamp(percent, 0, 100));
      }
      // Before the window shows, input waits, so that nothing reaches the
      // other windows; once it shows, modality keeps it from them.
      QApplication::processEvents(m_window != nullptr ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
      m_pumped = true;
      m_lastPump = now;
    }
  }
  if (m_stopRequested) throw platform::SchedulingError(platform::kCalculationStopped, "The calculation was stopped.");
}

}  // namespace platform::gui
