#pragma once

#include <chrono>
#include <string>

#include "core/ProgressListener.h"
#include "core/TSListener.h"

// The listener of --report-gaps: the longest time a run goes without a report
// to its listeners, from its start over every report to its end. The workbench
// hears a stop at the next report, so this is the longest a stop waits.
class ReportGaps : public CProgressListener, public CTSListener {
 public:
  // The run starts when the object is made.
  ReportGaps() : m_last(Clock::now()) {}

  void ReportProgress(int) override { Mark(); }
  void Finish() override {}
  void UpdateTabuProgress() override { Mark(); }
  // One report of a listener of another kind.
  void Mark();
  // Ends the run: the longest gap, in milliseconds with one decimal.
  std::string End();

 private:
  using Clock = std::chrono::steady_clock;
  Clock::time_point m_last;
  double m_longestMilliseconds = 0;
};
