#pragma once

#include <cstdint>
#include <vector>

#include "core/ProgressListener.h"

// The listeners of a long procedure and when they last heard from it. The
// procedure reports its percentage through Report and calls KeepInformed
// often while it works, which reports the last percentage again whenever
// kIntervalMilliseconds pass without a report, so that a listener can keep a
// window alive and stop the run by raising from its call. Without listeners
// no clock is read.
class CProgressReporter {
 public:
  static constexpr long long kIntervalMilliseconds = 100;

  // The listeners belong to the caller and must outlive the runs.
  void AddListener(CProgressListener* listener) { m_listeners.push_back(listener); }
  // A run begins at 0 percent, without a report. A search passes its count of
  // explored nodes, which every report then carries.
  void Start(const std::int64_t* nodesExplored = nullptr);
  void Report(int percent);
  // The percentage the next report that falls due gives, without reporting.
  void SetPercent(int percent) { m_percent = percent; }
  void KeepInformed() {
    if (!m_listeners.empty()) ReportIfDue();
  }

 private:
  void ReportIfDue();

  std::vector<CProgressListener*> m_listeners;
  int m_percent = 0;
  const std::int64_t* m_nodesExplored = nullptr;
  long long m_lastReport = 0;  // platform::ElapsedMilliseconds of the last report
};
