#include "core/STCHelperClass.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <iterator>
#include <string>
#include <utility>

#include "core/TopologicalNumbering.h"
#include "core/Utilities.h"
#include "platform/Random.h"
#include "platform/SchedulingError.h"
#include "platform/Trace.h"

// The arrays of one analysis that the analysed object does not keep. Bit sets
// hold W = ceil(n/32) words per activity.
struct CSTCHelperClass::Work {
  int K = 0;
  int words = 0;
  std::vector<int> availabilities;
  std::vector<std::vector<int>> successors;    // internal numbers
  std::vector<std::vector<int>> requirements;  // [i][k]
  std::vector<int> finishes;
  std::vector<std::vector<int>> flowSuccessors;
  std::vector<std::uint32_t> directPredecessorBits;
  std::vector<std::uint32_t> predecessorBits;  // A: transitive over direct and flow arcs
  std::vector<std::uint32_t> successorBits;    // B: transitive over direct and flow arcs

  std::uint32_t* Row(std::vector<std::uint32_t>& bits, int i) { return &bits[static_cast<std::size_t>(i) * words]; }
  bool Has(const std::vector<std::uint32_t>& bits, int i, int e) const {
    return (bits[static_cast<std::size_t>(i) * words + e / 32] & BitMask(e % 32)) != 0;
  }
  void Set(std::vector<std::uint32_t>& bits, int i, int e) {
    bits[static_cast<std::size_t>(i) * words + e / 32] |= BitMask(e % 32);
  }
};

CSTCHelperClass::CSTCHelperClass(const CProject* project) : m_project(project) {}

CSTCHelperClass::~CSTCHelperClass() = default;

int CSTCHelperClass::GetBaselineMakespan() const {
  if (!m_analysed) throw platform::SchedulingError(kSTCNotAnalysed);
  return m_baselineStarts[m_n - 1];
}

void CSTCHelperClass::SetBaselineGenerator(std::unique_ptr<CScheduleGenerator> generator) {
  m_baselineGenerator = std::move(generator);
}

void CSTCHelperClass::AnalyseBaselineSchedule() {
  m_analysed = false;
  m_n = m_project->GetNumberOfActivities();
  Work work;
  Renumber(work);
  // The robust data are checked before the baseline, which may be costly, is generated.
  ReadRobustData();
  GenerateBaseline(work);
  BuildResourceFlowNetwork(work);
  ComputeTransitivePredecessors(work);
  ComputeDistances(work);
  SimulateMakespans();
  m_analysed = true;
}

double CSTCHelperClass::GetMakespanDistribution(int t) const {
  if (!m_analysed) throw platform::SchedulingError(kSTCNotAnalysed);
  // The last step at or before t.
  const auto after = std::upper_bound(m_makespanSteps.begin(), m_makespanSteps.end(), t,
                                      [](int time, const MakespanStep& step) { return time < step.makespan; });
  return after == m_makespanSteps.begin() ? 0.0 : std::prev(after)->probability;
}

int CSTCHelperClass::GetDeadlineForServiceLevel(double level) const {
  if (!m_analysed) throw platform::SchedulingError(kSTCNotAnalysed);
  if (level == 0.0) return m_minimumMakespan;
  // F only rises at a step, so the first period that reaches the level is a
  // step's makespan; the last step, at the maximum, ends the search whatever the level.
  for (std::size_t s = 0; s + 1 < m_makespanSteps.size(); ++s)
    if (m_makespanSteps[s].probability + 1e-8 >= level) return m_makespanSteps[s].makespan;
  return m_maximumMakespan;
}

void CSTCHelperClass::Renumber(Work& work) {
  const int n = m_n;
  const TopologicalNumbering numbering = ComputeTopologicalNumbering(*m_project);
  if (!numbering.complete || numbering.newNumber[n - 1] != n - 1) throw platform::SchedulingError(kSTCInconsistent);
  m_oldToNew = numbering.newNumber;
  m_newToOld = numbering.oldNumber;

  work.K = m_project->GetNumberOfResources();
  work.words = (n + 31) / 32;
  work.availabilities.resize(work.K);
  for (int k = 0; k < work.K; ++k) work.availabilities[k] = m_project->GetAvailability(k);
  m_durations.assign(n, 0);
  m_predecessors.assign(n, {});
  work.successors.assign(n, {});
  work.requirements.assign(n, {});
  for (int old = 0; old < n; ++old) {
    const int i = m_oldToNew[old];
    m_durations[i] = m_project->GetDuration(old);
    for (int v : m_project->GetPredecessors(old)) m_predecessors[i].push_back(m_oldToNew[v]);
    for (int v : m_project->GetSuccessors(old)) work.successors[i].push_back(m_oldToNew[v]);
    work.requirements[i] = m_project->GetRequirements(old);
  }
}

void CSTCHelperClass::ReadRobustData() {
  const int n = m_n;
  m_minimumDurations.assign(n, 0);
  m_maximumDurations.assign(n, 0);
  m_mostLikelyDurations.assign(n, 0);
  m_weights.assign(n, 0);
  long long horizon = 0;
  for (int old = 0; old < n; ++old) {
    const int i = m_oldToNew[old];
    m_minimumDurations[i] = m_project->GetMinimumDuration(old);
    m_maximumDurations[i] = m_project->GetMaximumDuration(old);
    m_mostLikelyDurations[i] = m_project->GetMostLikelyDuration(old);
    m_weights[i] = m_project->GetWeight(old);
    // a < 0 or a > b would leave the sampled durations, and with them the
    // simulated makespans, outside 0..H.
    if (m_minimumDurations[i] < 0 || m_minimumDurations[i] > m_maximumDurations[i])
      throw platform::SchedulingError(kSTCInvalidRobustData);
    horizon += m_maximumDurations[i];
  }
  // A simulated makespan can reach H, the sum of all b, which must be a time.
  if (horizon > INT_MAX)
    throw platform::SchedulingError(kSTCInvalidRobustData,
                                    "The maximum durations (b) of the robust scheduling data add up to more than "
                                    "the largest integer, " +
                                        std::to_string(INT_MAX) + ".");
}

void CSTCHelperClass::GenerateBaseline(Work& work) {
  const int n = m_n;
  if (!m_baselineGenerator) throw platform::SchedulingError(kSTCNoBaseline);
  platform::SeedRand(0);
  const StartTimeArray baseline = m_baselineGenerator->GenerateSchedule(m_project);
  if (static_cast<int>(baseline.size()) != n) {
    const std::string& reason = m_baselineGenerator->GetNoScheduleReason();
    if (reason.empty()) throw platform::SchedulingError(kSTCNoBaseline);
    throw platform::SchedulingError(kSTCNoBaseline, "The baseline procedure found no schedule: " + reason + ".");
  }

  m_baselineStarts.assign(n, 0);
  work.finishes.assign(n, 0);
  for (int old = 0; old < n; ++old) m_baselineStarts[m_oldToNew[old]] = baseline[old];
  std::vector<std::pair<int, int>> records(n);
  for (int i = 0; i < n; ++i) {
    work.finishes[i] = m_baselineStarts[i] + m_durations[i];
    records[i] = {m_baselineStarts[i], i};
  }
  std::sort(records.begin(), records.end());  // by start, then activity: a total order
  m_baselineOrder.assign(n, 0);
  m_baselinePositions.assign(n, 0);
  for (int p = 0; p < n; ++p) {
    m_baselineOrder[p] = records[p].second;
    m_baselinePositions[records[p].second] = p;
  }
}

// Every unit an activity needs comes from activities that finish by its start
// and stand before it in the baseline order; the dummy start holds all units at
// first. A donor that is not a direct predecessor becomes a flow predecessor.
void CSTCHelperClass::BuildResourceFlowNetwork(Work& work) {
  const int n = m_n;
  const int K = work.K;
  const std::size_t bitCount = static_cast<std::size_t>(n) * work.words;
  work.directPredecessorBits.assign(bitCount, 0);
  work.successorBits.assign(bitCount, 0);
  for (int j = 0; j < n; ++j) {
    for (int v : m_predecessors[j]) work.Set(work.directPredecessorBits, j, v);
    for (int v : work.successors[j]) work.Set(work.successorBits, j, v);
  }
  work.predecessorBits = work.directPredecessorBits;
  m_flowPredecessors.assign(n, {});
  work.flowSuccessors.assign(n, {});
  m_resourceFlows.clear();

  // flowToEnd[i * K + k]: the units of type k that i passes on to the dummy end so far.
  std::vector<int> flowToEnd(static_cast<std::size_t>(n) * K, 0);
  for (int k = 0; k < K; ++k) flowToEnd[k] = work.availabilities[k];

  for (int p = 0; p < n - 1; ++p) {
    const int j = m_baselineOrder[p];
    for (int k = 0; k < K; ++k) {
      int need = work.requirements[j][k];
      if (need <= 0) continue;
      for (int q = 0; q < p && need > 0; ++q) {
        const int i = m_baselineOrder[q];
        if (work.finishes[i] > m_baselineStarts[j]) continue;
        const int x = std::min(need, flowToEnd[static_cast<std::size_t>(i) * K + k]);
        if (x <= 0) continue;
        flowToEnd[static_cast<std::size_t>(i) * K + k] -= x;
        flowToEnd[static_cast<std::size_t>(j) * K + k] += x;
        need -= x;
        m_resourceFlows.push_back({i, j, k, x});
        if (!work.Has(work.directPredecessorBits, j, i)) {
          work.Set(work.predecessorBits, j, i);
          AddIfAbsent(m_flowPredecessors[j], i);
          AddIfAbsent(work.flowSuccessors[i], j);
        }
      }
      // Only an activity the baseline places while every unit is held (one of
      // duration 0, or a baseline that breaks an availability) gets here.
      if (need > 0)
        platform::Trace("resource flow: %d units of resource %d for activity %d found no donor\n", need, k + 1,
                        m_newToOld[j]);
    }
    std::uint32_t* row = work.Row(work.predecessorBits, j);
    for (int v : m_flowPredecessors[j]) UniteInto(row, work.Row(work.predecessorBits, v), work.words);
    for (int v : m_predecessors[j]) UniteInto(row, work.Row(work.predecessorBits, v), work.words);
  }
}

void CSTCHelperClass::ComputeTransitivePredecessors(Work& work) {
  const int n = m_n;
  for (int p = n - 1; p >= 0; --p) {
    const int j = m_baselineOrder[p];
    std::uint32_t* row = work.Row(work.successorBits, j);
    for (int v : work.successors[j]) UniteInto(row, work.Row(work.successorBits, v), work.words);
    for (int v : work.flowSuccessors[j]) {
      work.Set(work.successorBits, j, v);
      UniteInto(row, work.Row(work.successorBits, v), work.words);
    }
  }
  m_transitivePredecessors.assign(n, {});
  for (int i = 0; i < n - 1; ++i)
    for (int u = 0; u < n - 1; ++u)
      if (work.Has(work.predecessorBits, i, u)) m_transitivePredecessors[i].push_back(u);
  for (int u = 0; u < n - 1; ++u) m_transitivePredecessors[n - 1].push_back(u);
}

void CSTCHelperClass::ComputeDistances(const Work& work) {
  const int n = m_n;
  m_distances.assign(static_cast<std::size_t>(n) * n, -1);
  auto distance = [&](int u, int j) -> int& { return m_distances[static_cast<std::size_t>(u) * n + j]; };
  for (int p = 0; p < n; ++p) {
    const int j = m_baselineOrder[p];
    for (int u : m_transitivePredecessors[j]) {
      if (distance(u, j) != -1) throw platform::SchedulingError(kSTCInconsistent);
      distance(u, j) = 0;
      for (const std::vector<int>* list : {&m_predecessors[j], &m_flowPredecessors[j]}) {
        for (int v : *list) {
          if (v == u || !work.Has(work.successorBits, u, v)) continue;
          if (distance(u, v) == -1) throw platform::SchedulingError(kSTCInconsistent);
          distance(u, j) = std::max(distance(u, j), distance(u, v) + m_durations[v]);
        }
      }
    }
  }
}

// Each run samples the real activities' durations from their triangular
// distributions and starts every activity as soon as its direct and flow
// predecessors have finished.
void CSTCHelperClass::SimulateMakespans() {
  const int n = m_n;
  int horizon = 0;
  for (int b : m_maximumDurations) horizon += b;

  // The predecessors over direct and flow arcs, by baseline position; a wide
  // network can hold more than 2^31 of them.
  std::vector<std::size_t> first(n + 1, 0);
  std::vector<int> arcs;
  for (int p = 0; p < n; ++p) {
    const int j = m_baselineOrder[p];
    arcs.insert(arcs.end(), m_predecessors[j].begin(), m_predecessors[j].end());
    arcs.insert(arcs.end(), m_flowPredecessors[j].begin(), m_flowPredecessors[j].end());
    first[p + 1] = arcs.size();
  }

  std::vector<int> makespans;
  makespans.reserve(kSimulationRuns);
  std::vector<int> sampled(n, 0);
  std::vector<int> starts(n, 0);
  for (int run = 0; run < kSimulationRuns; ++run) {
    for (int j = 1; j < n - 1; ++j) {
      const int a = m_minimumDurations[j];
      const int b = m_maximumDurations[j];
      const int c = m_mostLikelyDurations[j];
      if (a == b) {
        sampled[j] = b;
        continue;
      }
      const double range = static_cast<double>(b) - a;
      const double modeFraction = (static_cast<double>(c) - a) / range;
      const double u = Random01();
      double x = u <= modeFraction ? a + std::sqrt((static_cast<double>(c) - a) * range * u)
                                   : b - std::sqrt((static_cast<double>(b) - c) * range * (1.0 - u));
      // Clamping before rounding gives the same integer and keeps it in int range.
      x = std::min(std::max(x, static_cast<double>(a)), static_cast<double>(b));
      sampled[j] = RoundToInt(x);
    }
    for (int p = 0; p < n; ++p) {
      int start = 0;
      for (std::size_t e = first[p]; e < first[p + 1]; ++e) start = std::max(start, starts[arcs[e]] + sampled[arcs[e]]);
      starts[m_baselineOrder[p]] = start;
    }
    const int makespan = starts[n - 1];
    if (makespan < 0 || makespan > horizon) {
      platform::Trace("ERROR: MS (%d) > horizon (%d)\n", makespan, horizon);
      continue;
    }
    makespans.push_back(makespan);
  }
  if (makespans.empty()) throw platform::SchedulingError(kSTCNoSimulatedMakespan);

  // Each run adds 0.0001 to F from its makespan on; F is 1 from the largest on.
  std::sort(makespans.begin(), makespans.end());
  m_minimumMakespan = makespans.front();
  m_maximumMakespan = makespans.back();
  m_makespanSteps.clear();
  double cumulative = 0.0;
  for (std::size_t from = 0; from < makespans.size();) {
    const int makespan = makespans[from];
    std::size_t to = from;
    while (to < makespans.size() && makespans[to] == makespan) ++to;
    cumulative += static_cast<double>(to - from) * 0.0001;
    m_makespanSteps.push_back({makespan, makespan == m_maximumMakespan ? 1.0 : cumulative});
    from = to;
  }
}
