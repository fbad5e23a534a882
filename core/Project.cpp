/*
 * Holds a project network of activities with durations, resource requirements and successor lists,
 * and derives the data the schedulers read. Every constructor and Clone ends in Recalculate, which
 * builds predecessor lists from successors, then earliest and latest starts, then duration
 * statistics. Each change takes a fresh revision from a counter shared by all projects. Robust
 * data (weights with minimum, maximum and most likely durations) is drawn at random or set from
 * outside.
 */
#include "core/Project.h"

#include <algorithm>
#include <atomic>
#include <utility>

#include "core/EarlyStartScheduleGenerator.h"
#include "core/LateStartScheduleGenerator.h"
#include "core/Utilities.h"
#include "platform/Random.h"

// A project of the two dummies alone: start 0 leads to end 1, both of duration 0 with no
// requirements, and the end weighs 38 as in GenerateRandomWeights.
CProject::CProject(int nResources, std::vector<int> availabilities)
    : m_n(2),
      m_K(nResources),
      m_availabilities(std::move(availabilities)),
      m_durations(2, 0),
      m_requirements(2, std::vector<int>(nResources, 0)),
      m_successors{{1}, {}},
      m_minimumDurations(2, 0),
      m_maximumDurations(2, 0),
      m_mostLikelyDurations(2, 0),
      m_weights{0, 38} {
  m_startTimes.assign(m_n, 0);
  m_peakUsage.assign(m_K, 0);
  Recalculate();
}

CProject::CProject(int nActivities, int nResources, std::vector<int> availabilities, std::vector<int> durations,
                   std::vector<std::vector<int>> requirements, std::vector<std::vector<int>> successorLists)
    : m_n(nActivities),
      m_K(nResources),
      m_availabilities(std::move(availabilities)),
      m_durations(std::move(durations)),
      m_requirements(std::move(requirements)),
      m_successors(std::move(successorLists)),
      m_minimumDurations(nActivities, 0),
      m_maximumDurations(nActivities, 0),
      m_mostLikelyDurations(nActivities, 0) {
  // The weights are drawn before the distributions, so a given state of the
  // random stream always yields the same robust data.
  m_weights = GenerateRandomWeights();
  GenerateRandomDistributions();
  m_startTimes.assign(m_n, 0);
  m_peakUsage.assign(m_K, 0);
  Recalculate();
}

CProject::~CProject() = default;

std::uint64_t CProject::NewRevision() {
  // One counter for all projects and threads; the atomic increment makes each revision returned
  // distinct, the first being 1.
  static std::atomic<std::uint64_t> last{0};
  return ++last;
}

std::unique_ptr<CProject> CProject::Clone() const {
  // Only input and robust data are copied; start times and peak usage begin at zero, and
  // Recalculate rebuilds the derived data under a new revision.
  std::unique_ptr<CProject> copy(new CProject());
  copy->m_n = m_n;
  copy->m_K = m_K;
  copy->m_availabilities = m_availabilities;
  copy->m_durations = m_durations;
  copy->m_requirements = m_requirements;
  copy->m_successors = m_successors;
  copy->m_minimumDurations = m_minimumDurations;
  copy->m_maximumDurations = m_maximumDurations;
  copy->m_mostLikelyDurations = m_mostLikelyDurations;
  copy->m_weights = m_weights;
  copy->m_startTimes.assign(m_n, 0);
  copy->m_peakUsage.assign(m_K, 0);
  copy->Recalculate();
  return copy;
}

int CProject::GetMaximumRequirement(int k) const {
  // Starting at 0, a resource that no activity requires yields 0; the dummies are scanned too.
  int largest = 0;
  for (int i = 0; i < m_n; ++i) largest = std::max(largest, m_requirements[i][k]);
  return largest;
}

bool CProject::HasActivities() const { return m_n > 2; }

int CProject::FindRedundantStartLink() const {
  // Predecessor lists are ascending, so the dummy start can only stand first.
  for (int i = 0; i < m_n; ++i)
    if (m_predecessors[i].size() >= 2 && m_predecessors[i][0] == 0) return i;
  // No activity lists the dummy start beside another predecessor.
  return -1;
}

void CProject::Recalculate() {
  ComputePredecessors();
  ComputeTimeWindows();
  ComputeDurationStatistics();
}

void CProject::ComputePredecessors() {
  m_revision = NewRevision();
  m_predecessors.assign(m_n, {});
  // With i rising, each predecessor list comes out ascending, which FindRedundantStartLink relies
  // on.
  for (int i = 0; i < m_n; ++i)
    for (int s : m_successors[i]) m_predecessors[s].push_back(i);
}

void CProject::ComputeTimeWindows() {
  m_revision = NewRevision();
  m_earliestStarts = CEarlyStartScheduleGenerator().GenerateSchedule(this);
  // The earliest start of the dummy end serves as the deadline of the latest starts, so the
  // earliest starts must be computed first.
  m_latestStarts = CLateStartScheduleGenerator(m_earliestStarts[m_n - 1]).GenerateSchedule(this);
  m_earliestFinishes.resize(m_n);
  m_latestFinishes.resize(m_n);
  for (int i = 0; i < m_n; ++i) {
    m_earliestFinishes[i] = m_earliestStarts[i] + m_durations[i];
    m_latestFinishes[i] = m_latestStarts[i] + m_durations[i];
  }
}

void CProject::ComputeDurationStatistics() {
  m_revision = NewRevision();
  m_largestDuration = 0;
  m_sumOfDurations = 0;
  for (int d : m_durations) {
    m_largestDuration = std::max(m_largestDuration, d);
    m_sumOfDurations += d;
  }
}

void CProject::SetActivityRobustData(int i, int w, int a, int b, int c) {
  // i must lie below the sizes of the robust vectors, which are empty after FreeRobustData until
  // SetRobustData refills them.
  m_revision = NewRevision();
  m_weights[i] = w;
  m_minimumDurations[i] = a;
  m_maximumDurations[i] = b;
  m_mostLikelyDurations[i] = c;
}

void CProject::SetRobustData(std::vector<int> w, std::vector<int> a, std::vector<int> b, std::vector<int> c) {
  m_revision = NewRevision();
  m_weights = std::move(w);
  m_minimumDurations = std::move(a);
  m_maximumDurations = std::move(b);
  m_mostLikelyDurations = std::move(c);
}

void CProject::FreeRobustData() {
  m_revision = NewRevision();
  m_weights.clear();
  m_minimumDurations.clear();
  m_maximumDurations.clear();
  m_mostLikelyDurations.clear();
}

std::vector<int> CProject::GenerateRandomWeights() const {
  // Cumulative percentages: weight v is drawn with probability 21 - 2v percent.
  static constexpr int kCumulative[10] = {19, 36, 51, 64, 75, 84, 91, 96, 99, 100};
  std::vector<int> weights(m_n, 0);
  // The dummy start keeps weight 0 and the dummy end 38, as in the two-dummy constructor.
  weights[m_n - 1] = 38;
  for (int i = 1; i <= m_n - 2; ++i) {
    // For r = 40 the loop stops at v = 3, since 40 exceeds 19 and 36 but not 51: a chance of 15
    // percent, 21 - 6. As r is at most 100, v never passes 10.
    const int r = platform::Rand() % 100 + 1;
    int v = 1;
    while (r > kCumulative[v - 1]) ++v;
    weights[i] = v;
  }
  return weights;
}

void CProject::GenerateRandomDistributions() {
  m_revision = NewRevision();
  // The dummies get distributions of all zeros.
  for (int dummy : {0, m_n - 1}) {
    m_minimumDurations[dummy] = 0;
    m_maximumDurations[dummy] = 0;
    m_mostLikelyDurations[dummy] = 0;
  }
  for (int i = 1; i <= m_n - 2; ++i) GenerateRandomDistribution(i);
}

void CProject::GenerateRandomDistribution(int i) {
  m_revision = NewRevision();
  const int d = m_durations[i];
  m_mostLikelyDurations[i] = d;
  // For d = 10 and u1 = 0.4 the minimum is min(10, max(1, 2)) = 2.
  const double u1 = Random01();
  // At least 1, but never above c: an activity of duration 0 gets a = c = 0.
  m_minimumDurations[i] = std::min(d, std::max(1, RoundToInt(u1 * 0.5 * d)));
  const double u2 = Random01();
  // At least d + 1, so the maximum always exceeds c: d = 10 and u2 = 0.3 give max(11, 13) = 13,
  // and d = 0 gives 1.
  m_maximumDurations[i] = std::max(d + 1, RoundToInt((u2 + 1.0) * d));
}

void CProject::BuildUsedResourceLists() {
  m_revision = NewRevision();
  // Each activity's list holds the resource types it requires a positive amount of, in ascending
  // order; GetNumberOfUsedResources and GetUsedResource read these lists, so this call must come
  // first.
  m_usedResources.assign(m_n, {});
  for (int i = 0; i < m_n; ++i)
    for (int k = 0; k < m_K; ++k)
      if (m_requirements[i][k] > 0) m_usedResources[i].push_back(k);
}

int CProject::GetNumberOfUsedResources(int i) const { return static_cast<int>(m_usedResources[i].size()); }

int CProject::GetUsedResource(int i, int j) const { return m_usedResources[i][j]; }
