/*
 * Measures the longest interval between successive calls to Mark, counted from construction, in
 * milliseconds.
 */
#include "bench/ReportGaps.h"

#include <algorithm>
#include <cstdio>

void ReportGaps::Mark() {
  const Clock::time_point now = Clock::now();
  m_longestMilliseconds =
      std::max(m_longestMilliseconds, std::chrono::duration<double, std::milli>(now - m_last).count());
  m_last = now;
}

std::string ReportGaps::End() {
  // The end itself counts as one last gap.
  Mark();
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", m_longestMilliseconds);
  return text;
}
