#pragma once

#include <memory>
#include <string>

class QDialog;
class QLabel;
class QProgressBar;

namespace platform::gui {

// A long calculation on the interface thread, from construction to
// destruction; one at a time. Its procedure reports through Report, which
// keeps the program painted: it lets pending paint and timer events through,
// and once the calculation has lasted kShowAfterMilliseconds it shows a modal
// progress window with a Stop button, which from then on takes the user's
// input (every other window is closed to input until the calculation ends, so
// nothing can change the project or start another run meanwhile). Stop, Escape
// and closing that window request a stop; the next Report raises
// platform::SchedulingError with the code kCalculationStopped, so the
// calculation unwinds to the command boundary.
class CalculationProgress {
 public:
  static constexpr long long kShowAfterMilliseconds = 500;
  // Events are let through at most this often; a stop is seen at every Report.
  static constexpr long long kPumpIntervalMilliseconds = 20;

  CalculationProgress();
  ~CalculationProgress();
  CalculationProgress(const CalculationProgress&) = delete;
  CalculationProgress& operator=(const CalculationProgress&) = delete;

  // The calculation under way, or null.
  static CalculationProgress* Current();
  // Reports to the calculation under way, if any.
  static void ReportToCurrent(int percent, const std::string& text);

  // Shows the percentage (clamped to 0..100) and the text, lets pending
  // events through, and raises once a stop was requested.
  void Report(int percent, const std::string& text);
  void RequestStop() { m_stopRequested = true; }
  bool IsWindowShown() const;

 private:
  void ShowWindow();

  CalculationProgress* m_previous;
  long long m_startTime;
  long long m_lastPump;
  bool m_pumped = false;
  bool m_stopRequested = false;
  std::unique_ptr<QDialog> m_window;
  QLabel* m_text = nullptr;
  QProgressBar* m_bar = nullptr;
};

}  // namespace platform::gui
