#pragma once

#include <QPointer>
#include <memory>
#include <string>

#include "platform/gui/GuiLayer.h"

class QDialog;
class QLabel;
class QObject;
class QProgressBar;
class QWidget;

namespace platform::gui {

// A long calculation on the interface thread, from construction to
// destruction; one at a time. Its procedure reports through Report, which
// keeps the program painted by letting pending events through, and once the
// calculation has lasted kShowAfterMilliseconds shows a progress window with
// the procedure's text, its percentage, the time elapsed and a Stop button.
//
// Until the calculation has unwound, the program takes no input but the
// progress window's: every other click, key and close is dropped (the command
// boundary drops every handler but painting as well). A dropped press or close
// brings the progress window to the front, at once if it has not shown yet,
// with a line that says how to end the calculation. Stop, Escape (in any
// window of the program) and closing the progress window request a stop; the
// next Report raises platform::SchedulingError with the code
// kCalculationStopped, so the calculation unwinds to the command boundary.
// When the calculation ends, the main window is shown as it was when the
// calculation began (minimising the progress window in the last moment
// minimises it too), the memory the calculation freed goes back to the
// system, and only then does what waits for the command boundary resume.
class CalculationProgress {
 public:
  static constexpr long long kShowAfterMilliseconds = 500;
  // Events are let through at most this often; a stop is seen at every Report.
  static constexpr long long kPumpIntervalMilliseconds = 20;
  // The line shown once the user has tried to do something else.
  static constexpr const char kBusyText[] =
      "The program takes no commands until the calculation ends: press Stop or Escape to end it now.";

  // Raises std::logic_error while another calculation is under way.
  CalculationProgress();
  ~CalculationProgress();
  CalculationProgress(const CalculationProgress&) = delete;
  CalculationProgress& operator=(const CalculationProgress&) = delete;

  // The calculation under way, or null.
  static CalculationProgress* Current();
  // Reports to the calculation under way, if any.
  static void ReportToCurrent(int percent, const std::string& text, const std::string& detail = std::string());

  // Shows the percentage (clamped to 0..100), the text and a line of detail
  // under it (for example a search's node count; empty for none), lets
  // pending events through, and raises once a stop was requested.
  void Report(int percent, const std::string& text, const std::string& detail = std::string());
  void RequestStop() { m_stopRequested = true; }
  bool IsWindowShown() const;

 private:
  class InputGate;
  friend class InputGate;

  // Input the calculation cannot take: the progress window comes to the front.
  void RefuseInput();
  void ShowWindow();
  void UpdateWindow(long long now);
  void RestoreMainWindow();

  long long m_startTime;
  long long m_lastPump;
  bool m_pumped = false;
  bool m_stopRequested = false;
  int m_percent = 0;
  std::string m_text;
  std::string m_detail;
  std::unique_ptr<QObject> m_gate;
  std::unique_ptr<QDialog> m_window;
  QLabel* m_textLabel = nullptr;
  QProgressBar* m_bar = nullptr;
  QLabel* m_elapsedLabel = nullptr;
  QLabel* m_detailLabel = nullptr;
  QLabel* m_busyLabel = nullptr;
  // The main window as it was when the calculation began.
  QPointer<QWidget> m_mainWindow;
  Qt::WindowStates m_mainWindowState;
  bool m_mainWindowVisible = false;
};

}  // namespace platform::gui
