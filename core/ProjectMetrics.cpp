#include <cstdint>
#include <vector>

#include "core/Project.h"
#include "core/Utilities.h"
#include "platform/Trace.h"

// Every quotient below is an IEEE double division without guards: projects
// without real activities or without requirements give infinity or NaN.

double CProject::GetCoefficientOfNetworkComplexity() const {
  // Arcs out of the start and into the end are not counted. In 64 bits, as a
  // file may hold more than 2^31 arcs.
  long long arcs = 0;
  for (int i = 1; i <= m_n - 2; ++i)
    if (!m_successors[i].empty() && m_successors[i][0] != m_n - 1) arcs += GetNumberOfSuccessors(i);
  return static_cast<double>(arcs) / static_cast<double>(m_n - 2);
}

double CProject::GetOrderStrength() const {
  // In 64 bits: the pairs of a project of more than 46 341 activities pass the int range.
  const long long pairs = static_cast<long long>(m_n - 3) * (m_n - 2);
  return static_cast<double>(2 * CountTransitivePrecedences()) / static_cast<double>(pairs);
}

long long CProject::CountTransitivePrecedences() const {
  const int words = (m_n + 31) / 32;
  std::vector<std::uint32_t> sets(static_cast<std::size_t>(m_n) * words, 0);
  auto set = [&](int v) { return sets.data() + static_cast<std::size_t>(v) * words; };
  std::vector<int> remaining(m_n);
  for (int i = 0; i < m_n; ++i) remaining[i] = GetNumberOfPredecessors(i);
  // An activity is popped only after all its predecessors, so its set is
  // complete when it is built.
  std::vector<int> stack{0};
  while (!stack.empty()) {
    const int v = stack.back();
    stack.pop_back();
    for (int s : m_successors[v])
      if (--remaining[s] == 0) stack.push_back(s);
    for (int p : m_predecessors[v]) {
      set(v)[p / 32] |= BitMask(p % 32);
      UniteInto(set(v), set(p), words);
    }
  }
  long long count = 0;
  for (int v = 0; v <= m_n - 2; ++v) {
    for (int w = 0; w < words; ++w) count += __builtin_popcount(set(v)[w]);
    if (set(v)[0] & BitMask(0)) --count;
  }
  platform::Trace("count: %lld\n", count);
  return count;
}

double CProject::GetResourceFactor() const {
  // In 64 bits: (n - 2)K pairs pass the int range beyond 2^31 requirements.
  long long used = 0;
  for (int i = 1; i <= m_n - 2; ++i)
    for (int k = 0; k < m_K; ++k)
      if (m_requirements[i][k] > 0) ++used;
  return static_cast<double>(used) / static_cast<double>(static_cast<long long>(m_n - 2) * m_K);
}

double CProject::GetResourceStrength(int k) const {
  // The peak of the earliest-start schedule, computed apart from the current
  // schedule and its usage.
  int peak = 0;
  ComputeUsage(m_earliestStarts, k, peak);
  const int largestRequirement = GetMaximumRequirement(k);
  if (largestRequirement == peak) return -1.0;
  return static_cast<double>(m_availabilities[k] - largestRequirement) / static_cast<double>(peak - largestRequirement);
}

double CProject::GetResourceConstrainedness(int k) const {
  long long sum = 0;
  int count = 0;
  for (int i = 0; i < m_n; ++i)
    if (m_requirements[i][k] > 0) {
      sum += m_requirements[i][k];
      ++count;
    }
  return static_cast<double>(sum) / static_cast<double>(count) / static_cast<double>(m_availabilities[k]);
}
