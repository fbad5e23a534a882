#include "core/ProgressReporter.h"

#include "platform/Clock.h"

void CProgressReporter::Start() {
  m_percent = 0;
  if (!m_listeners.empty()) m_lastReport = platform::ElapsedMilliseconds();
}

void CProgressReporter::Report(int percent) {
  m_percent = percent;
  if (m_listeners.empty()) return;
  m_lastReport = platform::ElapsedMilliseconds();
  for (CProgressListener* listener : m_listeners) listener->ReportProgress(percent);
}

void CProgressReporter::ReportIfDue() {
  if (platform::ElapsedMilliseconds() - m_lastReport >= kIntervalMilliseconds) Report(m_percent);
}
