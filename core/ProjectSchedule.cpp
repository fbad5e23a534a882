#include <algorithm>
#include <utility>

#include "core/Project.h"

void CProject::SetSchedule(StartTimeArray startTimes) {
  // An empty array is "no schedule", and an array of another length cannot be
  // a schedule of this project: neither replaces the current one.
  if (static_cast<int>(startTimes.size()) != m_n) return;
  m_startTimes = std::move(startTimes);
  m_hasSchedule = true;
  ComputeResourceProfiles();
}

void CProject::ComputeResourceProfiles() {
  m_usageProfile.assign(m_K, {});
  m_peakUsage.assign(m_K, 0);
  for (int k = 0; k < m_K; ++k) m_usageProfile[k] = ComputeUsage(m_startTimes, k, m_peakUsage[k]);
}

std::vector<int> CProject::ComputeUsage(const StartTimeArray& startTimes, int k, int& peak) const {
  // Requirements enter at an activity's start and leave at its finish; events
  // outside 0..M-1 are not applied, so an activity of duration 0 never counts.
  const int makespan = std::max(0, startTimes[m_n - 1]);
  std::vector<int> change(makespan, 0);
  for (int i = 0; i < m_n; ++i) {
    const int start = startTimes[i];
    const int finish = start + m_durations[i];
    if (start >= 0 && start < makespan) change[start] += m_requirements[i][k];
    if (finish >= 0 && finish < makespan) change[finish] -= m_requirements[i][k];
  }
  peak = 0;
  int total = 0;
  for (int t = 0; t < makespan; ++t) {
    total += change[t];
    change[t] = total;
    peak = std::max(peak, total);
  }
  return change;
}

int CProject::GetResourceUsage(int k, int t) const {
  if (k < 0 || k >= static_cast<int>(m_usageProfile.size())) return 0;
  const std::vector<int>& usage = m_usageProfile[k];
  if (t < 0 || t >= static_cast<int>(usage.size())) return 0;
  return usage[t];
}

void CProject::AddRequirements(int i, int* perResource) const {
  for (int k = 0; k < m_K; ++k) perResource[k] += m_requirements[i][k];
}

void CProject::SubtractRequirements(int i, int* perResource) const {
  for (int k = 0; k < m_K; ++k) perResource[k] -= m_requirements[i][k];
}

bool CProject::ExceedsAvailability(int i, int t) const {
  for (int k = 0; k < m_K; ++k)
    if (GetResourceUsage(k, t) + m_requirements[i][k] > m_availabilities[k]) return true;
  return false;
}

ShiftInterval CProject::GetShiftInterval(int i, bool timeWindow) const {
  if (timeWindow) return {m_earliestStarts[i], m_latestFinishes[i]};
  const int start = GetStartTime(i);
  const int finish = GetFinishTime(i);

  int latestPredecessorFinish = 0;
  for (int p : m_predecessors[i]) latestPredecessorFinish = std::max(latestPredecessorFinish, GetFinishTime(p));
  int left = latestPredecessorFinish;
  if (start <= latestPredecessorFinish) {
    left = start;
  } else {
    for (int t = start - 1; t >= latestPredecessorFinish; --t)
      if (ExceedsAvailability(i, t)) {
        left = t + 1;
        break;
      }
  }

  int earliestSuccessorStart = GetMakespan();
  for (int s : m_successors[i]) earliestSuccessorStart = std::min(earliestSuccessorStart, GetStartTime(s));
  int right = earliestSuccessorStart;
  if (finish >= earliestSuccessorStart) {
    right = finish;
  } else {
    for (int t = finish; t < earliestSuccessorStart; ++t)
      if (ExceedsAvailability(i, t)) {
        right = t;
        break;
      }
  }
  return {left, right};
}

std::vector<std::optional<ShiftInterval>> CProject::GetShiftIntervals(bool timeWindow) const {
  std::vector<std::optional<ShiftInterval>> intervals(m_n);
  for (int i = 1; i <= m_n - 2; ++i) intervals[i] = GetShiftInterval(i, timeWindow);
  return intervals;
}
