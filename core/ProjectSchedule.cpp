#include <algorithm>
#include <iterator>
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

std::vector<CProject::UsageStep> CProject::ComputeUsage(const StartTimeArray& startTimes, int k, int& peak) const {
  // Requirements enter at an activity's start and leave at its finish; events
  // outside 0..M-1 are not applied, so an activity of duration 0 never counts.
  const int makespan = std::max(0, startTimes[m_n - 1]);
  std::vector<UsageStep> changes;
  for (int i = 0; i < m_n; ++i) {
    const int requirement = m_requirements[i][k];
    if (requirement == 0) continue;
    const int start = startTimes[i];
    const int finish = start + m_durations[i];
    if (start >= 0 && start < makespan) changes.push_back({start, requirement});
    if (finish >= 0 && finish < makespan) changes.push_back({finish, -requirement});
  }
  std::sort(changes.begin(), changes.end(), [](const UsageStep& x, const UsageStep& y) { return x.time < y.time; });
  std::vector<UsageStep> steps;
  peak = 0;
  int total = 0;
  for (const UsageStep& change : changes) {
    total += change.usage;
    if (!steps.empty() && steps.back().time == change.time)
      steps.back().usage = total;
    else
      steps.push_back({change.time, total});
  }
  for (const UsageStep& step : steps) peak = std::max(peak, step.usage);
  steps.push_back({makespan, 0});
  return steps;
}

std::vector<CProject::UsageStep>::const_iterator CProject::StepAfter(const std::vector<UsageStep>& steps, int t) {
  return std::upper_bound(steps.begin(), steps.end(), t,
                          [](int time, const UsageStep& step) { return time < step.time; });
}

int CProject::GetResourceUsage(int k, int t) const {
  if (k < 0 || k >= static_cast<int>(m_usageProfile.size())) return 0;
  const std::vector<UsageStep>& steps = m_usageProfile[k];
  const auto after = StepAfter(steps, t);
  return after == steps.begin() ? 0 : std::prev(after)->usage;
}

int CProject::FirstPeriodOfSameUsage(int t, int lowest) const {
  int first = lowest;
  for (const std::vector<UsageStep>& steps : m_usageProfile) {
    const auto after = StepAfter(steps, t);
    if (after != steps.begin()) first = std::max(first, std::prev(after)->time);
  }
  return first;
}

int CProject::LastPeriodOfSameUsage(int t, int highest) const {
  int last = highest;
  for (const std::vector<UsageStep>& steps : m_usageProfile) {
    const auto after = StepAfter(steps, t);
    if (after != steps.end()) last = std::min(last, after->time - 1);
  }
  return last;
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
    // The usage is checked once per run of periods of equal usage.
    for (int t = start - 1; t >= latestPredecessorFinish; t = FirstPeriodOfSameUsage(t, latestPredecessorFinish) - 1)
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
    for (int t = finish; t < earliestSuccessorStart; t = LastPeriodOfSameUsage(t, earliestSuccessorStart - 1) + 1)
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
