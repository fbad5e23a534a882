#include "core/STCScheduleGenerator.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/Utilities.h"
#include "platform/SchedulingError.h"
#include "platform/StableSort.h"
#include "platform/Trace.h"

double CSTCScheduleGenerator::TriangularDistribution(int x, int a, int c, int b) {
  if (x <= c) {
    if (x <= a) return a >= b ? 1.0 : 0.0;
    const double value = std::pow(static_cast<double>(x) - a, 2.0) /
                         static_cast<double>((static_cast<long long>(b) - a) * (static_cast<long long>(c) - a));
    if (!(value >= 0.0 && value <= 1.0)) throw platform::SchedulingError(kSTCInconsistent);
    return value;
  }
  if (x >= b) return 1.0;
  const double value = 1.0 - std::pow(static_cast<double>(b) - x, 2.0) /
                                 static_cast<double>((static_cast<long long>(b) - a) * (static_cast<long long>(b) - c));
  if (!(value >= 0.0 && value <= 1.0)) throw platform::SchedulingError(kSTCInconsistent);
  return value;
}

double CSTCScheduleGenerator::ComputeCriticalities(const CSTCHelperClass& helper, const std::vector<int>& s,
                                                   std::vector<int>& keys) {
  const int n = helper.GetNumberOfActivities();
  double total = 0.0;
  keys[0] = 0;
  for (int j = 1; j < n; ++j) {
    double sum = 0.0;
    for (int u : helper.GetTransitivePredecessors(j)) {
      if (u == 0) continue;
      const int distance = helper.GetDistance(u, j);
      if (distance < 0) throw platform::SchedulingError(kSTCInconsistent);
      // The slack that u's duration may use before j has to move.
      const int slack = s[j] - s[u] - distance;
      if (slack < 0) throw platform::SchedulingError(kSTCInconsistent);
      sum += 1.0 - TriangularDistribution(slack, helper.GetMinimumDuration(u), helper.GetMostLikelyDuration(u),
                                          helper.GetMaximumDuration(u));
    }
    const double criticality = helper.GetWeight(j) * sum;
    keys[j] = static_cast<int>(1000.0 * criticality);
    total += criticality;
  }
  return total;
}

double CSTCScheduleGenerator::ComputeTotalCriticality(const CSTCHelperClass& helper, const StartTimeArray& startTimes) {
  if (!helper.IsAnalysed()) throw platform::SchedulingError(kSTCNotAnalysed);
  const int n = helper.GetNumberOfActivities();
  if (static_cast<int>(startTimes.size()) != n) throw platform::SchedulingError(kSTCInconsistent);
  std::vector<int> s(n);
  for (int i = 0; i < n; ++i) s[i] = startTimes[helper.GetOldNumber(i)];
  std::vector<int> keys(n);
  return ComputeCriticalities(helper, s, keys);
}

// Moves the activities after j in the baseline order as far as j's new start
// and the buffers demand. Activities that start before j's baseline finish
// cannot follow j and are skipped.
void CSTCScheduleGenerator::Propagate(int j, const std::vector<int>& buffers, std::vector<int>& s) const {
  const CSTCHelperClass& helper = *m_helper;
  const int n = helper.GetNumberOfActivities();
  const std::vector<int>& order = helper.GetBaselineOrder();
  const int finish = helper.GetBaselineStart(j) + helper.GetDuration(j);
  for (int p = helper.GetBaselinePosition(j) + 1; p < n; ++p) {
    const int v = order[p];
    if (helper.GetBaselineStart(v) < finish) continue;
    for (int u : helper.GetPredecessors(v)) s[v] = std::max(s[v], s[u] + helper.GetDuration(u) + buffers[v]);
    for (int u : helper.GetFlowPredecessors(v)) s[v] = std::max(s[v], s[u] + helper.GetDuration(u) + buffers[v]);
  }
}

StartTimeArray CSTCScheduleGenerator::GenerateSchedule(const CProject*) {
  if (!m_helper || !m_helper->IsAnalysed()) throw platform::SchedulingError(kSTCNotAnalysed);
  const CSTCHelperClass& helper = *m_helper;
  const int n = helper.GetNumberOfActivities();
  const int end = n - 1;

  std::vector<int> s(n);
  for (int i = 0; i < n; ++i) s[i] = helper.GetBaselineStart(i);
  platform::Trace("deadline = %d\n", m_deadline);

  std::vector<int> keys(n);
  double total = ComputeCriticalities(helper, s, keys);
  m_initialTotal = total;
  // Candidate records {key, activity}, rebuilt in activity order after every
  // accepted buffer so that the stable sort keeps equal keys in that order.
  std::vector<std::array<int, 2>> records(n);
  for (int i = 0; i < n; ++i) records[i] = {keys[i], i};
  std::vector<int*> candidates(n);
  std::vector<int> buffers(n, 0);
  std::vector<int> backup;
  std::vector<int> newKeys(n);
  const long long baselineMakespan = s[end];
  const long long room = std::max(1LL, m_deadline - baselineMakespan);
  m_progress.Start();

  for (;;) {
    for (int i = 0; i < n; ++i) candidates[i] = records[i].data();
    platform::StableSort(candidates, CompareFirstDescending);
    backup = s;
    bool accepted = false;
    for (const int* candidate : candidates) {
      const int j = candidate[1];
      if (candidate[0] == 0) {
        platform::Trace("remaining candidates have zero STC\n");
        return Finish(s, total, buffers);
      }
      m_progress.KeepInformed();
      ++s[j];
      ++buffers[j];
      if (j != end) Propagate(j, buffers, s);
      if (s[end] > m_deadline) {
        s = backup;
        --buffers[j];
        if (s[end] > m_deadline) throw platform::SchedulingError(kSTCInconsistent);
        continue;
      }
      const double newTotal = ComputeCriticalities(helper, s, newKeys);
      if (newTotal < total) {
        platform::Trace("%d was buffered @ old stc sum = %.2f\n", helper.GetOldNumber(j), total);
        for (int i = 0; i < n; ++i) records[i] = {newKeys[i], i};
        total = newTotal;
        accepted = true;
        m_progress.SetPercent(static_cast<int>((s[end] - baselineMakespan) * 100 / room));
        break;
      }
      s = backup;
      --buffers[j];
    }
    if (!accepted) {
      platform::Trace("no activity found that results in a decrease of STC sum\n");
      return Finish(s, total, buffers);
    }
  }
}

StartTimeArray CSTCScheduleGenerator::Finish(const std::vector<int>& s, double total, const std::vector<int>& buffers) {
  const CSTCHelperClass& helper = *m_helper;
  const int n = helper.GetNumberOfActivities();
  m_finalTotal = total;
  m_bufferCount = 0;
  for (int b : buffers) m_bufferCount += b;
  StartTimeArray result(n);
  for (int i = 0; i < n; ++i) result[helper.GetOldNumber(i)] = s[i];
  return result;
}
