#include "core/STCScheduleGenerator.h"

#include <algorithm>
#include <cmath>

#include "platform/SchedulingError.h"
#include "platform/StableSort.h"
#include "platform/Trace.h"

namespace {

// A buffering candidate: its key, 1000 times its criticality truncated, and its
// activity. The key takes 64 bits: a weight of 100 over more than 21 474
// transitive predecessors passes the int range.
struct Candidate {
  long long key;
  int activity;
};

// Largest key first; the elements sorted are pointers to candidates.
int CompareKeyDescending(const void* a, const void* b) {
  const long long x = (*static_cast<const Candidate* const*>(a))->key;
  const long long y = (*static_cast<const Candidate* const*>(b))->key;
  if (x == y) return 0;
  return y < x ? -1 : 1;
}

}  // namespace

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
                                                   std::vector<long long>& keys) {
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
    keys[j] = static_cast<long long>(1000.0 * criticality);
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
  std::vector<long long> keys(n);
  return ComputeCriticalities(helper, s, keys);
}

// Starts j one period later and moves the activities after it in the
// baseline order as far as the buffers demand; activities that start before
// j's baseline finish cannot follow j and are skipped. False as soon as a start
// would pass the deadline: every activity leads to the end, which would then
// pass it as well. The starts are summed in 64 bits, as they may pass the int
// range under a deadline of INT_MAX.
bool CSTCScheduleGenerator::DelayForBuffer(int j, const std::vector<int>& buffers, std::vector<int>& s) const {
  const CSTCHelperClass& helper = *m_helper;
  const int n = helper.GetNumberOfActivities();
  if (s[j] >= m_deadline) return false;
  ++s[j];
  // A buffer in front of the dummy end moves only the end.
  if (j == n - 1) return true;
  const std::vector<int>& order = helper.GetBaselineOrder();
  const int finish = helper.GetBaselineStart(j) + helper.GetDuration(j);
  for (int p = helper.GetBaselinePosition(j) + 1; p < n; ++p) {
    const int v = order[p];
    if (helper.GetBaselineStart(v) < finish) continue;
    for (const std::vector<int>* predecessors : {&helper.GetPredecessors(v), &helper.GetFlowPredecessors(v)}) {
      for (int u : *predecessors) {
        const long long start = static_cast<long long>(s[u]) + helper.GetDuration(u) + buffers[v];
        if (start > m_deadline) return false;
        s[v] = std::max(s[v], static_cast<int>(start));
      }
    }
  }
  return true;
}

StartTimeArray CSTCScheduleGenerator::GenerateSchedule(const CProject*) {
  if (!m_helper || !m_helper->IsAnalysed()) throw platform::SchedulingError(kSTCNotAnalysed);
  const CSTCHelperClass& helper = *m_helper;
  const int n = helper.GetNumberOfActivities();
  const int end = n - 1;

  std::vector<int> s(n);
  for (int i = 0; i < n; ++i) s[i] = helper.GetBaselineStart(i);
  platform::Trace("deadline = %d\n", m_deadline);

  std::vector<long long> keys(n);
  double total = ComputeCriticalities(helper, s, keys);
  m_initialTotal = total;
  // Candidate records, rebuilt in activity order after every accepted buffer
  // so that the stable sort keeps equal keys in that order.
  std::vector<Candidate> records(n);
  for (int i = 0; i < n; ++i) records[i] = {keys[i], i};
  std::vector<const Candidate*> candidates(n);
  std::vector<int> buffers(n, 0);
  std::vector<int> backup;
  std::vector<long long> newKeys(n);
  const long long baselineMakespan = s[end];
  const long long room = std::max(1LL, m_deadline - baselineMakespan);
  m_progress.Start();

  for (;;) {
    for (int i = 0; i < n; ++i) candidates[i] = &records[i];
    platform::StableSort(candidates, CompareKeyDescending);
    backup = s;
    bool accepted = false;
    for (const Candidate* candidate : candidates) {
      const int j = candidate->activity;
      if (candidate->key == 0) {
        platform::Trace("remaining candidates have zero STC\n");
        return Finish(s, total, buffers);
      }
      m_progress.KeepInformed();
      ++buffers[j];
      if (!DelayForBuffer(j, buffers, s) || s[end] > m_deadline) {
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
