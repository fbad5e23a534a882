#include <algorithm>
#include <climits>
#include <iterator>
#include <utility>

#include "core/Project.h"

void CProject::SetSchedule(StartTimeArray startTimes) {
  // An empty array is "no schedule", and an array of another length cannot be
  // a schedule of this project: neither replaces the current one.
  if (static_cast<int>(startTimes.size()) != m_n) return;
  m_revision = NewRevision();
  m_startTimes = std::move(startTimes);
  m_hasSchedule = true;
  ComputeResourceProfiles();
}

void CProject::ComputeResourceProfiles() {
  m_revision = NewRevision();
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
  // A period's usage is at most the sum of the type's requirements, which a
  // project file keeps within an int; edits may pass it, and a period's usage
  // then shows as the largest int.
  long long total = 0;
  for (const UsageStep& change : changes) {
    total += change.usage;
    const int usage = static_cast<int>(std::min<long long>(total, INT_MAX));
    if (!steps.empty() && steps.back().time == change.time)
      steps.back().usage = usage;
    else
      steps.push_back({change.time, usage});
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

void CProject::AddRequirements(int i, int* perResource) const {
  for (int k = 0; k < m_K; ++k) perResource[k] += m_requirements[i][k];
}

void CProject::SubtractRequirements(int i, int* perResource) const {
  for (int k = 0; k < m_K; ++k) perResource[k] -= m_requirements[i][k];
}

namespace {

// The usage of one resource type as runs of periods: run 0 before the first
// step, run u >= 1 from step u - 1 up to the next step, the last run from the
// makespan on, with the largest usage over any range of runs kept in a binary
// tree, so that the last or first run in a range whose usage exceeds a level
// is found in time logarithmic in the number of steps.
struct UsageRuns {
  std::vector<int> begins;  // the first period of each run; run 0 begins at INT_MIN
  int leaves = 1;           // the tree's width, a power of two
  std::vector<int> maxima;  // node 1 the root, node v's children 2v and 2v + 1, leaf of run u at leaves + u

  int Count() const { return static_cast<int>(begins.size()); }
  // The run that holds period t.
  int RunOf(int t) const {
    return static_cast<int>(std::upper_bound(begins.begin(), begins.end(), t) - begins.begin()) - 1;
  }
  // The last period of run u.
  int LastPeriod(int u) const { return u + 1 < Count() ? begins[u + 1] - 1 : INT_MAX; }
};

template <typename Steps>
UsageRuns MakeUsageRuns(const Steps& steps) {
  UsageRuns runs;
  runs.begins.push_back(INT_MIN);
  for (const auto& step : steps) runs.begins.push_back(step.time);
  while (runs.leaves < runs.Count()) runs.leaves *= 2;
  runs.maxima.assign(2 * static_cast<std::size_t>(runs.leaves), INT_MIN);
  runs.maxima[runs.leaves] = 0;
  for (int u = 1; u < runs.Count(); ++u) runs.maxima[runs.leaves + u] = steps[u - 1].usage;
  for (int v = runs.leaves - 1; v >= 1; --v) runs.maxima[v] = std::max(runs.maxima[2 * v], runs.maxima[2 * v + 1]);
  return runs;
}

// The last (or, with `last` false, the first) run in [from, to] whose usage
// exceeds the level, within node v, which covers the runs [low, high]; -1 if none.
int FindRunAbove(const UsageRuns& runs, int v, int low, int high, int from, int to, long long level, bool last) {
  if (high < from || low > to || runs.maxima[v] <= level) return -1;
  if (low == high) return low;
  const int middle = low + (high - low) / 2;
  if (last) {
    const int found = FindRunAbove(runs, 2 * v + 1, middle + 1, high, from, to, level, last);
    return found >= 0 ? found : FindRunAbove(runs, 2 * v, low, middle, from, to, level, last);
  }
  const int found = FindRunAbove(runs, 2 * v, low, middle, from, to, level, last);
  return found >= 0 ? found : FindRunAbove(runs, 2 * v + 1, middle + 1, high, from, to, level, last);
}

}  // namespace

ShiftInterval CProject::GetShiftInterval(int i, bool timeWindow) const {
  return ComputeShiftIntervals(i, i, timeWindow).front();
}

std::vector<std::optional<ShiftInterval>> CProject::GetShiftIntervals(bool timeWindow) const {
  std::vector<std::optional<ShiftInterval>> intervals(m_n);
  if (m_n <= 2) return intervals;
  const std::vector<ShiftInterval> computed = ComputeShiftIntervals(1, m_n - 2, timeWindow);
  for (int i = 1; i <= m_n - 2; ++i) intervals[i] = computed[i - 1];
  return intervals;
}

std::vector<ShiftInterval> CProject::ComputeShiftIntervals(int first, int last, bool timeWindow) const {
  std::vector<ShiftInterval> intervals;
  if (timeWindow) {
    for (int i = first; i <= last; ++i) intervals.push_back({m_earliestStarts[i], m_latestFinishes[i]});
    return intervals;
  }
  // The precedences bound each side: the interval starts at its own start or at
  // the latest predecessor's finish, and ends at its own finish or at the
  // earliest successor's start (or the makespan), whichever lies further out;
  // in between, the period next to the activity where some resource type would
  // exceed its availability ends it.
  std::vector<int> latestPredecessorFinishes;
  std::vector<int> earliestSuccessorStarts;
  for (int i = first; i <= last; ++i) {
    int latestPredecessorFinish = 0;
    for (int p : m_predecessors[i]) latestPredecessorFinish = std::max(latestPredecessorFinish, GetFinishTime(p));
    int earliestSuccessorStart = GetMakespan();
    for (int s : m_successors[i]) earliestSuccessorStart = std::min(earliestSuccessorStart, GetStartTime(s));
    intervals.push_back(
        {std::min(GetStartTime(i), latestPredecessorFinish), std::max(GetFinishTime(i), earliestSuccessorStart)});
    latestPredecessorFinishes.push_back(latestPredecessorFinish);
    earliestSuccessorStarts.push_back(earliestSuccessorStart);
  }
  const std::vector<UsageStep> noSteps;  // before the first schedule
  for (int k = 0; k < m_K; ++k) {
    const UsageRuns runs = MakeUsageRuns(k < static_cast<int>(m_usageProfile.size()) ? m_usageProfile[k] : noSteps);
    auto find = [&runs](int from, int to, long long level, bool last) {
      return FindRunAbove(runs, 1, 0, runs.leaves - 1, runs.RunOf(from), runs.RunOf(to), level, last);
    };
    for (int i = first; i <= last; ++i) {
      ShiftInterval& interval = intervals[i - first];
      // The activity exceeds the availability in a period whose usage is above this level.
      const long long level = static_cast<long long>(m_availabilities[k]) - m_requirements[i][k];
      const int start = GetStartTime(i);
      const int finish = GetFinishTime(i);
      const int latestPredecessorFinish = latestPredecessorFinishes[i - first];
      if (start > latestPredecessorFinish) {
        const int u = find(latestPredecessorFinish, start - 1, level, true);
        if (u >= 0) interval.left = std::max(interval.left, std::min(runs.LastPeriod(u), start - 1) + 1);
      }
      const int earliestSuccessorStart = earliestSuccessorStarts[i - first];
      if (finish < earliestSuccessorStart) {
        const int u = find(finish, earliestSuccessorStart - 1, level, false);
        if (u >= 0) interval.right = std::min(interval.right, std::max(runs.begins[u], finish));
      }
    }
  }
  return intervals;
}
