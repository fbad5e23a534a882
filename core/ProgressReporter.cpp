/*
 * Delivers percentages to the listeners and stamps each report with the clock, so that ReportIfDue
 * repeats the last percentage once kIntervalMilliseconds pass; the node count passed to Start,
 * when there is one, goes with every report.
 */
#include "core/ProgressReporter.h"

#include "platform/Clock.h"

void CProgressReporter::Start(const std::int64_t* nodesExplored) {
  m_percent = 0;
  m_nodesExplored = nodesExplored;
  if (!m_listeners.empty()) m_lastReport = platform::ElapsedMilliseconds();
}

void CProgressReporter::Report(int percent) {
  m_percent = percent;
  if (m_listeners.empty()) return;
  m_lastReport = platform::ElapsedMilliseconds();
  for (CProgressListener* listener : m_listeners) {
    if (m_nodesExplored != nullptr) {
      listener->ReportSearchProgress(percent, *m_nodesExplored);
    } else {
      listener->ReportProgress(percent);
    }
  }
}

void CProgressReporter::ReportIfDue() {
  if (platform::ElapsedMilliseconds() - m_lastReport >= kIntervalMilliseconds) Report(m_percent);
}
