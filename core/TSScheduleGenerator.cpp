#include "core/TSScheduleGenerator.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <numeric>
#include <utility>

#include "core/ConstructiveScheduleGenerator.h"
#include "core/ParallelScheduleGenerator.h"
#include "core/SerialScheduleGenerator.h"
#include "core/TopologicalNumbering.h"
#include "core/Utilities.h"
#include "platform/Clock.h"
#include "platform/SchedulingError.h"
#include "platform/Trace.h"

namespace {

// The code of every failure of this procedure.
constexpr int kTabuSearchError = 1;

// Makespan of a constructive run, or INT_MAX when the run produced no schedule.
int MakespanOf(const StartTimeArray& starts, int n) {
  return static_cast<int>(starts.size()) == n ? starts[n - 1] : INT_MAX;
}

}  // namespace

CTSScheduleGenerator::CTSScheduleGenerator(float seconds) : m_timeLimit(seconds) {}

void CTSScheduleGenerator::AddListener(CTSListener* listener) { m_listeners.push_back(listener); }

void CTSScheduleGenerator::NotifyProgress(int percent) {
  m_reportedProgress = percent;
  m_workSinceReport = 0;
  for (CTSListener* listener : m_listeners) listener->SetProgress(percent);
}

void CTSScheduleGenerator::NotifyObjective(int makespan) {
  m_workSinceReport = 0;
  for (CTSListener* listener : m_listeners) listener->SetObjective(makespan);
}

void CTSScheduleGenerator::RepeatProgress() { NotifyProgress(m_reportedProgress); }

StartTimeArray CTSScheduleGenerator::GenerateSchedule(const CProject* project) {
  BeginRun();
  m_reportedProgress = 0;
  m_workSinceReport = 0;
  // The search starts from a constructive schedule, so it keeps to the same
  // limits (the check traces why a project breaks them).
  if (!CConstructiveScheduleGenerator::IsWithinSchedulingLimits(project)) {
    platform::Trace("Tabu search not run\n");
    throw platform::SchedulingError(kTabuSearchError);
  }
  // The decoding keeps two profiles of T periods each, as large as the
  // schemes' one of 2T.
  std::int64_t sumOfDurations = 0;
  for (int a = 0; a < project->GetNumberOfActivities(); ++a) sumOfDurations += project->GetDuration(a);
  if (!IsWithinProfileBudget(project, 2 * sumOfDurations)) return {};
  const TopologicalNumbering numbering = ComputeTopologicalNumbering(*project);

  m_n = project->GetNumberOfActivities();
  m_K = project->GetNumberOfResources();
  m_availability.resize(m_K);
  for (int k = 0; k < m_K; ++k) m_availability[k] = project->GetAvailability(k);
  m_durations.assign(m_n, 0);
  m_requirements.assign(m_n, nullptr);
  m_predecessors.assign(m_n, {});
  m_successors.assign(m_n, {});
  for (int a = 0; a < m_n; ++a) {
    const int j = numbering.newNumber[a];
    m_durations[j] = project->GetDuration(a);
    m_requirements[j] = &project->GetRequirements(a);
    for (int p : project->GetPredecessors(a)) m_predecessors[j].push_back(numbering.newNumber[p]);
    for (int s : project->GetSuccessors(a)) m_successors[j].push_back(numbering.newNumber[s]);
  }

  std::vector<int> initialStarts = BuildInitialSchedule(project, numbering.newNumber);
  m_bestConstructiveMakespan = initialStarts[m_n - 1];
  m_completedIterations = 0;
  ComputeSumOfDurations();
  if (m_n < 3 || m_sumOfDurations == 0) {
    // Without a real activity there is nothing to swap, and without a
    // duration every schedule is all zeros.
    m_bestStarts = std::move(initialStarts);
    NotifyProgress(100);
  } else {
    m_cutOffMakespan = m_sumOfDurations;
    m_periodsPerReport = kCellsPerReport / std::max(m_K, 1);
    BuildPrecedenceSets();
    ListRequiredCapacities();
    AllocateProfiles();
    Search(std::move(initialStarts));
    FreePrecedenceSets();
  }

  StartTimeArray result(m_n);
  for (int k = 0; k < m_n; ++k) result[numbering.oldNumber[k]] = m_bestStarts[k];
  m_bestStarts.clear();
  m_durations.clear();
  m_requirements.clear();
  m_requiredCapacities.clear();
  m_firstRequiredCapacity.clear();
  m_predecessors.clear();
  m_successors.clear();
  m_freeCapacity.clear();
  m_prefixCapacity.clear();
  m_listStarts.clear();
  m_prefixLatestFinish.clear();
  return result;
}

std::vector<int> CTSScheduleGenerator::BuildInitialSchedule(const CProject* project, const std::vector<int>& oldToNew) {
  const int n = project->GetNumberOfActivities();
  int bestMakespan = INT_MAX;
  StartTimeArray best;
  auto consider = [&](CScheduleGenerator& generator) {
    // A run over long activities takes a while: the listeners hear from it
    // within the run as well.
    generator.SetWorkListener([this] { RepeatProgress(); });
    StartTimeArray starts = generator.GenerateSchedule(project);
    const int makespan = MakespanOf(starts, n);
    if (makespan < bestMakespan) {
      NotifyObjective(makespan);
      best = std::move(starts);
      bestMakespan = makespan;
    }
    // After every run, so that a long start can be watched and stopped.
    if (!best.empty()) NotifyProgress(0);
  };
  // The random rule takes no part.
  for (DirectionCode direction = kDirectionForward; direction <= kDirectionBidirectional; ++direction) {
    for (RuleCode rule = kRuleSPT; rule <= kRuleLFT; ++rule) {
      CSerialScheduleGenerator serial(rule, direction);
      consider(serial);
      CParallelScheduleGenerator parallel(rule, direction);
      consider(parallel);
    }
  }
  if (best.empty()) {
    platform::Trace("Tabu search found no constructive schedule to start from\n");
    throw platform::SchedulingError(kTabuSearchError);
  }
  std::vector<int> internal(n);
  for (int i = 0; i < n; ++i) internal[oldToNew[i]] = best[i];
  return internal;
}

void CTSScheduleGenerator::ComputeSumOfDurations() {
  m_sumOfDurations = std::accumulate(m_durations.begin(), m_durations.end(), 0);
}

void CTSScheduleGenerator::BuildPrecedenceSets() {
  m_words = (m_n + 31) / 32;
  m_predecessorSets.assign(static_cast<std::size_t>(m_n) * m_words, 0);
  m_successorSets.assign(static_cast<std::size_t>(m_n) * m_words, 0);
  for (int a = 0; a < m_n; ++a) {
    for (int p : m_predecessors[a]) SetOf(m_predecessorSets, a)[p / 32] |= BitMask(p % 32);
    for (int s : m_successors[a]) SetOf(m_successorSets, a)[s / 32] |= BitMask(s % 32);
  }
}

void CTSScheduleGenerator::ListRequiredCapacities() {
  const std::size_t stride = m_sumOfDurations;
  m_requiredCapacities.clear();
  m_firstRequiredCapacity.assign(m_n + 1, 0);
  for (int a = 0; a < m_n; ++a) {
    m_firstRequiredCapacity[a] = m_requiredCapacities.size();
    for (int k = 0; k < m_K; ++k) {
      const int amount = (*m_requirements[a])[k];
      if (amount > 0) m_requiredCapacities.push_back({k * stride, amount});
    }
  }
  m_firstRequiredCapacity[m_n] = m_requiredCapacities.size();
}

void CTSScheduleGenerator::AllocateProfiles() {
  const std::size_t cells = static_cast<std::size_t>(m_K) * m_sumOfDurations;
  for (std::vector<int>* profile : {&m_freeCapacity, &m_prefixCapacity}) {
    profile->reserve(cells);
    while (profile->size() < cells) {
      const std::size_t grown = std::min(cells - profile->size(), static_cast<std::size_t>(kCellsPerReport));
      profile->resize(profile->size() + grown);
      CountWork(static_cast<std::int64_t>(grown / m_K));
    }
  }
}

void CTSScheduleGenerator::FreePrecedenceSets() {
  m_predecessorSets.clear();
  m_successorSets.clear();
}

bool CTSScheduleGenerator::Intersects(const std::uint32_t* set, const std::vector<std::uint32_t>& other) const {
  for (int w = 0; w < m_words; ++w)
    if ((set[w] & other[w]) != 0) return true;
  return false;
}

int CTSScheduleGenerator::LatestPredecessorFinish(const int* starts, int a) const {
  int finish = 0;
  for (int p : m_predecessors[a]) finish = std::max(finish, starts[p] + m_durations[p]);
  return finish;
}

int CTSScheduleGenerator::LatestShortPeriod(const int* freeCapacity, const RequiredCapacity* required,
                                            const RequiredCapacity* requiredEnd, int begin, int end) {
  // An activity that requires nothing fits anywhere, however long it is.
  if (required == requiredEnd) return begin - 1;
  // The first type's row and amount stay in registers over the periods.
  const int* firstRow = freeCapacity + required->row;
  const int firstAmount = required->amount;
  for (int t = end - 1; t >= begin; --t) {
    if (firstRow[t] < firstAmount) return t;
    for (const RequiredCapacity* r = required + 1; r != requiredEnd; ++r)
      if (freeCapacity[r->row + t] < r->amount) return t;
  }
  return begin - 1;
}

int CTSScheduleGenerator::DecodePositions(const int* list, int* starts, int from, int H) {
  const int n = m_n;
  const std::size_t stride = m_sumOfDurations;
  // Read once: the reports of CountWork change none of them.
  int* freeCapacity = m_freeCapacity.data();
  const RequiredCapacity* requiredCapacities = m_requiredCapacities.data();
  const std::size_t* firstRequiredCapacity = m_firstRequiredCapacity.data();
  for (int position = from; position <= n - 2; ++position) {
    const int a = list[position];
    if (a < 1 || a > n - 1) throw platform::SchedulingError(kTabuSearchError);
    const int duration = m_durations[a];
    const std::vector<int>& requirement = *m_requirements[a];
    const RequiredCapacity* required = requiredCapacities + firstRequiredCapacity[a];
    const RequiredCapacity* requiredEnd = requiredCapacities + firstRequiredCapacity[a + 1];
    const int earliestStart = LatestPredecessorFinish(starts, a);
    int es = earliestStart;
    for (;;) {
      // An activity that would finish at or beyond the horizon ends the decoding:
      // this list cannot beat the horizon (and an activity that needs more than
      // an availability stops here instead of moving up for ever).
      if (es + duration >= H) {
        CountWork(es + duration - earliestStart + 1);
        return position;
      }
      // The latest period of [es, es + duration) short of some resource type
      // rules out every start up to it, so the search goes on just after it.
      // This finds the same earliest feasible start as a scan from es upward.
      const int shortPeriod = LatestShortPeriod(freeCapacity, required, requiredEnd, es, es + duration);
      if (shortPeriod < es) break;
      es = shortPeriod + 1;
    }
    starts[a] = es;
    for (int k = 0; k < m_K; ++k) {
      int* row = freeCapacity + k * stride;
      for (int t = es; t < es + duration; ++t) {
        row[t] -= requirement[k];
        if (row[t] < 0) throw platform::SchedulingError(kTabuSearchError);
      }
    }
    // The capacity tests and the placement covered [earliestStart, es + duration)
    // (the tests of a position cut off above, at most that).
    CountWork(es + duration - earliestStart + 1);
  }
  return n - 1;
}

int CTSScheduleGenerator::Decode(const int* list, int* starts, int horizon) {
  const int H = std::min(horizon, m_sumOfDurations);
  const std::size_t stride = m_sumOfDurations;
  for (int k = 0; k < m_K; ++k) std::fill_n(m_freeCapacity.begin() + k * stride, H, m_availability[k]);
  CountWork(H);
  starts[0] = 0;
  const int end = DecodePositions(list, starts, 1, H);
  starts[m_n - 1] = end < m_n - 1 ? m_cutOffMakespan : LatestPredecessorFinish(starts, m_n - 1);
  return end;
}

void CTSScheduleGenerator::DecodeActivityList(const int* list, int* starts, int horizon) {
  Decode(list, starts, horizon);
}

void CTSScheduleGenerator::DecodeCurrentList(const int* list) {
  m_listStarts.resize(m_n);
  m_listEnd = Decode(list, m_listStarts.data(), INT_MAX);
  m_prefixLatestFinish.assign(m_n, INT_MAX);
  m_prefixLatestFinish[1] = -1;  // nothing placed yet
  for (int position = 1; position < m_listEnd; ++position) {
    const int a = list[position];
    m_prefixLatestFinish[position + 1] = std::max(m_prefixLatestFinish[position], m_listStarts[a] + m_durations[a]);
  }
}

void CTSScheduleGenerator::ResetPrefix() {
  const std::size_t stride = m_sumOfDurations;
  for (int k = 0; k < m_K; ++k) std::fill_n(m_prefixCapacity.begin() + k * stride, stride, m_availability[k]);
  CountWork(m_sumOfDurations);
  m_prefixEnd = 1;
}

void CTSScheduleGenerator::ChangePrefixUsage(const int* list, int position, int sign) {
  if (position >= m_listEnd) return;  // never placed: the list's decoding stopped before it
  const int a = list[position];
  const std::vector<int>& requirement = *m_requirements[a];
  const std::size_t stride = m_sumOfDurations;
  const int start = m_listStarts[a];
  for (int k = 0; k < m_K; ++k) {
    int* row = &m_prefixCapacity[k * stride];
    for (int t = start; t < start + m_durations[a]; ++t) row[t] -= sign * requirement[k];
  }
  CountWork(m_durations[a] + 1);
}

void CTSScheduleGenerator::ExtendPrefix(const int* list, int end) {
  for (; m_prefixEnd < end; ++m_prefixEnd) ChangePrefixUsage(list, m_prefixEnd, +1);
}

void CTSScheduleGenerator::ShortenPrefix(const int* list) {
  --m_prefixEnd;
  ChangePrefixUsage(list, m_prefixEnd, -1);
}

void CTSScheduleGenerator::EvaluateSwap(int q, int p, int* list, int* starts, int horizon) {
  const int from = std::min(q, p);
  const int H = std::min(horizon, m_sumOfDurations);
  std::swap(list[q], list[p]);
  // The positions before the swap keep their start times from the decoding of
  // the current list; an activity among them that finishes at or beyond the
  // horizon cuts the decoding off there.
  if (m_prefixLatestFinish[from] >= H) {
    starts[m_n - 1] = m_cutOffMakespan;
  } else {
    const std::size_t stride = m_sumOfDurations;
    for (int k = 0; k < m_K; ++k)
      std::copy_n(m_prefixCapacity.begin() + k * stride, H, m_freeCapacity.begin() + k * stride);
    CountWork(H);
    std::copy(m_listStarts.begin(), m_listStarts.end(), starts);
    const int end = DecodePositions(list, starts, from, H);
    starts[m_n - 1] = end < m_n - 1 ? m_cutOffMakespan : LatestPredecessorFinish(starts, m_n - 1);
  }
  std::swap(list[q], list[p]);
}

void CTSScheduleGenerator::Search(std::vector<int> current) {
  const int n = m_n;
  const int initialTenure = n / 5;
  const int tenureStep = n / 10;
  const int maximumTenure = n / 2;
  const int blockSize = std::max(2, 1000 / n);

  // Tabu values count relative to the current block: i + tenure when picked,
  // less one block size at every block end.
  std::vector<int> tabu(n, 0);
  std::vector<int> frequency(n, 0);
  std::vector<int> list(n);
  std::iota(list.begin(), list.end(), 0);  // precedence-feasible in internal numbering
  if (current.empty()) {
    current.assign(n, 0);
    DecodeActivityList(list.data(), current.data(), INT_MAX);
  }
  DecodeCurrentList(list.data());
  m_bestStarts = current;
  int bestMakespan = m_bestStarts[n - 1];
  NotifyObjective(bestMakespan);
  NotifyProgress(0);
  int tenure = initialTenure;
  int stallCount = 0;
  m_completedIterations = 0;
  const long long clockAtStart = platform::ElapsedMilliseconds();
  std::vector<std::uint32_t> window(m_words);

  for (;;) {
    for (int i = 0; i < blockSize; ++i) {
      int p = RandomInt(1, n - 2);
      while (tabu[list[p]] > i) p = RandomInt(1, n - 2);
      const int a = list[p];
      int heldValue = INT_MAX;
      int heldPartner = -1;

      auto evaluate = [&](int q) {
        const int b = list[q];
        const int horizon = std::max(heldValue - frequency[b], bestMakespan);
        EvaluateSwap(q, p, list.data(), current.data(), horizon);
        const int makespan = current[n - 1];
        if (makespan < bestMakespan) {
          heldPartner = q;
          heldValue = makespan;
        } else if (tabu[b] < i && static_cast<long long>(makespan) + frequency[b] < heldValue) {
          heldPartner = q;
          heldValue = makespan + frequency[b];
        }
      };
      auto isSetIn = [&](const std::vector<std::uint32_t>& sets, int owner, int member) {
        return (SetOf(sets, owner)[member / 32] & BitMask(member % 32)) != 0;
      };

      // Backward window: partners between a's nearest predecessor (or the
      // dummy start) and a that no activity in between must follow.
      int qp = p - 1;
      while (qp > 0 && !isSetIn(m_predecessorSets, a, list[qp])) --qp;
      std::fill(window.begin(), window.end(), 0);
      ResetPrefix();
      ExtendPrefix(list.data(), p - 1);
      for (int q = p - 1; q > qp; --q) {
        const int b = list[q];
        if (!Intersects(SetOf(m_successorSets, b), window)) evaluate(q);
        window[b / 32] |= BitMask(b % 32);
        ShortenPrefix(list.data());
      }
      // Forward window: up to a's nearest successor (or the dummy end).
      int qs = p + 1;
      while (qs < n - 1 && !isSetIn(m_successorSets, a, list[qs])) ++qs;
      std::fill(window.begin(), window.end(), 0);
      ExtendPrefix(list.data(), p);
      for (int q = p + 1; q < qs; ++q) {
        const int b = list[q];
        if (!Intersects(SetOf(m_predecessorSets, b), window)) evaluate(q);
        window[b / 32] |= BitMask(b % 32);
      }

      tabu[a] = i + tenure;
      if (heldPartner < 0) continue;
      ++frequency[list[heldPartner]];
      ++frequency[a];
      std::swap(list[heldPartner], list[p]);
      DecodeCurrentList(list.data());
      if (heldValue < bestMakespan) {
        current = m_listStarts;
        m_bestStarts = current;
        if (current[n - 1] != heldValue) throw platform::SchedulingError(kTabuSearchError);
        NotifyObjective(heldValue);
        bestMakespan = heldValue;
        tenure = initialTenure;
        stallCount = 0;
      } else if (++stallCount >= n) {
        stallCount = 0;
        tenure = std::min(tenure + tenureStep, maximumTenure);
      }
    }

    m_completedIterations += blockSize;
    const float elapsed = static_cast<float>(platform::ElapsedMilliseconds() - clockAtStart) * 0.001f;
    // A limit that is not positive runs one block, which uses the whole limit.
    const bool positiveLimit = m_timeLimit > 0.0f;
    const bool limitReached = !positiveLimit || elapsed >= m_timeLimit;
    const float share = positiveLimit ? std::floor(elapsed / m_timeLimit * 100.0f) : 100.0f;
    NotifyProgress(static_cast<int>(std::min(share, static_cast<float>(INT_MAX / 2))));
    if (limitReached || m_completedIterations >= INT_MAX - blockSize) break;
    for (int c = 1; c <= n - 2; ++c) tabu[c] -= blockSize;
  }
  NotifyProgress(100);
}
