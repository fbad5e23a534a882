#include "core/NewBQScheduleGenerator.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <functional>
#include <new>
#include <type_traits>

#include "core/NetworkCheck.h"
#include "core/Utilities.h"
#include "platform/SchedulingError.h"
#include "platform/StableSort.h"
#include "platform/Trace.h"

namespace {

bool Contains(const std::uint32_t* set, int activity) { return (set[activity >> 5] >> (activity & 31)) & 1u; }
void Insert(std::uint32_t* set, int activity) { set[activity >> 5] |= std::uint32_t{1} << (activity & 31); }
void Erase(std::uint32_t* set, int activity) { set[activity >> 5] &= ~(std::uint32_t{1} << (activity & 31)); }
bool InMask(std::uint64_t mask, int position) { return (mask >> position) & 1u; }

// why goes to the trace; reason, for the ends a large project can meet,
// tells the user in words.
[[noreturn]] void Raise(int code, const char* why, const char* reason = nullptr) {
  platform::Trace("Branch and bound stopped: %s\n", why);
  if (reason != nullptr) throw platform::SchedulingError(code, reason);
  throw platform::SchedulingError(code);
}

// A hash of every word of a cutset, so that cutsets that differ only beyond
// their first word still fall into different buckets.
std::uint64_t HashCutset(const std::uint32_t* bits, int W) {
  std::uint64_t hash = 0xcbf29ce484222325ull;
  for (int w = 0; w < W; ++w) hash = (hash ^ bits[w]) * 0x100000001b3ull;
  return hash ^ (hash >> 29);
}

}  // namespace

void CNewBQScheduleGenerator::NotifyProgress(int percent) { m_progress.Report(percent); }

int CNewBQScheduleGenerator::ProgressPercent(int rootIndex, int rootCount, int index, int count) {
  // The share of the finished root branches plus the share of this node's
  // records within one root branch, each evaluated in double precision and
  // truncated on its own; the second multiplies by the reciprocal of the root
  // count instead of dividing by it, which may round down one more percent
  // (record 49 of 50 under root 0 of 49 gives 1, not 2).
  const int a = static_cast<int>(rootIndex * 100.0 / rootCount);
  const int b = static_cast<int>((index * 100.0 / count) * (1.0 / rootCount));
  return a + b;
}

PackedLayout CNewBQScheduleGenerator::PackCapacities(const std::vector<int>& availabilities,
                                                     const std::vector<std::int64_t>& sums) {
  PackedLayout layout;
  const int K = static_cast<int>(availabilities.size());
  layout.fieldWord.resize(K);
  layout.fieldShift.resize(K);
  layout.fieldWidth.resize(K);
  layout.capacity.assign(1, 0);
  layout.guard.assign(1, 0);
  int word = 0;
  int shift = 0;
  for (int k = 0; k < K; ++k) {
    const std::int64_t a = availabilities[k];
    const std::int64_t difference = a - sums[k];
    const std::int64_t most = std::max(a, difference < 0 ? -difference : difference);
    // The value bits must hold most: the smallest v with 2^v - 1 >= most.
    int valueBits = 1;
    while (valueBits < 32 && ((std::int64_t{1} << valueBits) - 1) < most) ++valueBits;
    const int width = valueBits + 1;
    if (width > 32) Raise(kFieldTooWide, "a resource type's requirements do not fit a packed field");
    if (shift + width > 32) {
      ++word;
      shift = 0;
      layout.capacity.push_back(0);
      layout.guard.push_back(0);
    }
    const std::uint32_t guardBit = std::uint32_t{1} << (width - 1);
    layout.guard[word] |= guardBit << shift;
    layout.capacity[word] |= (static_cast<std::uint32_t>(a) | guardBit) << shift;
    layout.fieldWord[k] = word;
    layout.fieldShift[k] = shift;
    layout.fieldWidth[k] = width;
    shift += width;
  }
  layout.words = word + 1;
  return layout;
}

void CNewBQScheduleGenerator::CheckProject(const CProject& project) const {
  const int n = project.GetNumberOfActivities();
  const int K = project.GetNumberOfResources();
  if (n < 2) Raise(kInvalidProject, "the project lacks its dummy activities");
  const std::string fault = FindNetworkFault(project);
  if (!fault.empty()) Raise(kInvalidProject, fault.c_str());
  std::int64_t sumOfDurations = 0;
  for (int i = 0; i < n; ++i) {
    const int d = project.GetDuration(i);
    if (d < 0) Raise(kInvalidProject, "an activity has a negative duration");
    sumOfDurations += d;
    for (int k = 0; k < K; ++k) {
      const int r = project.GetResourceRequirement(i, k);
      // An activity of duration 0 occupies no period, so its requirements
      // take no capacity and need not fit.
      if (r < 0 || (d > 0 && r > project.GetAvailability(k)))
        Raise(kInvalidProject, "a requirement lies outside 0 and its availability");
      if (r != 0 && (i == 0 || i == n - 1)) Raise(kInvalidProject, "a dummy activity requires a resource");
    }
  }
  if (project.GetDuration(0) != 0 || project.GetDuration(n - 1) != 0)
    Raise(kInvalidProject, "a dummy activity has a duration");
  // Bounds add a duration to a time at most twice the sum of durations.
  if (sumOfDurations > INT_MAX / 2) Raise(kLimitExceeded, "the durations sum beyond the range of times");
}

void CNewBQScheduleGenerator::Prepare(const CProject& project) {
  m_memoryInUse = 0;
  CheckProject(project);
  m_numbering = ComputeTopologicalNumbering(project);
  if (!m_numbering.complete) Raise(kInvalidProject, "the network has no topological order");
  const std::vector<int>& oldNumber = m_numbering.oldNumber;
  const std::vector<int>& newNumber = m_numbering.newNumber;
  m_N = project.GetNumberOfActivities();
  m_K = project.GetNumberOfResources();
  const int N = m_N;

  m_durations.resize(N);
  m_predecessors.assign(N, {});
  m_successors.assign(N, {});
  for (int k = 0; k < N; ++k) {
    const int i = oldNumber[k];
    m_durations[k] = project.GetDuration(i);
    for (int p : project.GetPredecessors(i)) m_predecessors[k].push_back(newNumber[p]);
    for (int s : project.GetSuccessors(i)) m_successors[k].push_back(newNumber[s]);
  }

  m_predecessorStart.assign(1, 0);
  m_predecessorList.clear();
  for (int j = 0; j < N; ++j) {
    m_predecessorList.insert(m_predecessorList.end(), m_predecessors[j].begin(), m_predecessors[j].end());
    m_predecessorStart.push_back(static_cast<int>(m_predecessorList.size()));
  }

  // Bit sets. The predecessor and the transitive successor sets hold N x W
  // words, the square of the width, and the search keeps a table of N + 1
  // levels: they count against the budget before any of them is made, so
  // that a project too wide for it ends the run at once.
  m_W = (N + 31) / 32;
  const int W = m_W;
  ChargeMemory(2 * std::size_t(N) * W * sizeof(std::uint32_t) + (std::size_t(N) + 1) * sizeof(LevelState));
  m_allActivities.assign(W, ~std::uint32_t{0});
  const int lastBits = N - 32 * (W - 1);
  if (lastBits < 32) m_allActivities[W - 1] = (std::uint32_t{1} << lastBits) - 1;
  m_predecessorSets.assign(std::size_t(N) * W, 0);
  for (int j = 0; j < N; ++j)
    for (int p : m_predecessors[j]) Insert(&m_predecessorSets[std::size_t(j) * W], p);

  // Tails and critical successor chains.
  m_fullTails.assign(N, 0);
  m_tails.assign(N, 0);
  m_chainSuccessor.assign(N, -1);
  for (int i = N - 2; i >= 0; --i) {
    int best = -1;
    for (int s : m_successors[i]) {
      if (best < 0 || m_fullTails[s] > m_fullTails[best]) best = s;
    }
    m_fullTails[i] = m_durations[i] + (best < 0 ? 0 : m_fullTails[best]);
    m_tails[i] = m_fullTails[i] - m_durations[i];
    m_chainSuccessor[i] = best;
  }
  for (int p : m_predecessors[N - 1]) m_chainSuccessor[p] = N - 1;

  m_successorSets.assign(std::size_t(N) * W, 0);
  for (int i = N - 2; i >= 0; --i) {
    std::uint32_t* set = &m_successorSets[std::size_t(i) * W];
    for (int s : m_successors[i]) {
      UniteInto(set, &m_successorSets[std::size_t(s) * W], W);
      Insert(set, s);
    }
  }

  // Packed capacities and requirements. An activity of duration 0 starts
  // and completes at the same instant and takes no capacity: its packed
  // requirements are 0.
  auto packedRequirement = [&project](int activity, int k) {
    return project.GetDuration(activity) == 0 ? 0 : project.GetResourceRequirement(activity, k);
  };
  std::vector<int> availabilities(m_K);
  std::vector<std::int64_t> sums(m_K, 0);
  std::vector<int> column(N);
  for (int k = 0; k < m_K; ++k) {
    availabilities[k] = project.GetAvailability(k);
    for (int i = 0; i < N; ++i) column[i] = packedRequirement(i, k);
    std::sort(column.begin(), column.end(), std::greater<int>());
    for (int i = 0; i < N - 2; ++i) sums[k] += column[i];
  }
  // The search joins the layout's 32-bit words in pairs: since no carry or
  // borrow ever leaves a field, 64-bit arithmetic gives every field the
  // value the 32-bit words would hold, with half the operations.
  const PackedLayout layout = PackCapacities(availabilities, sums);
  // Half the words, rounded up, without passing the int range at K = INT_MAX.
  m_P = layout.words / 2 + layout.words % 2;
  auto half = [](int word) { return (word % 2) * 32; };
  m_capacity.assign(m_P, 0);
  m_guard.assign(m_P, 0);
  for (int w = 0; w < layout.words; ++w) {
    m_capacity[w / 2] |= PackedWord{layout.capacity[w]} << half(w);
    m_guard[w / 2] |= PackedWord{layout.guard[w]} << half(w);
  }
  m_requirementVectors.assign(std::size_t(N) * m_P, 0);
  for (int j = 0; j < N; ++j)
    for (int k = 0; k < m_K; ++k)
      m_requirementVectors[std::size_t(j) * m_P + layout.fieldWord[k] / 2] |=
          PackedWord{static_cast<std::uint32_t>(packedRequirement(oldNumber[j], k))}
          << (layout.fieldShift[k] + half(layout.fieldWord[k]));

  m_UB = INT_MAX;
  m_t = 0;
  m_level = 0;
  m_finishTimes.assign(N, 0);
  m_bestFinishTimes.assign(N, 0);
  m_earliestFinish.assign(N, 0);
  m_candidates.assign(W, 0);
  m_freed.assign(m_P, 0);
}

StartTimeArray CNewBQScheduleGenerator::GenerateSchedule(const CProject* project) {
  struct ReleaseOnExit {
    CNewBQScheduleGenerator* generator;
    ~ReleaseOnExit() { generator->ReleaseSearchState(); }
  } release{this};
  try {
    Prepare(*project);
    Solve();
  } catch (const std::bad_alloc&) {
    ReleaseSearchState();
    Raise(kOutOfMemory, "memory ran out", "There was not enough memory for the optimal procedure on this project.");
  }
  if (m_UB == INT_MAX) Raise(kNoSchedule, "the search found no complete schedule");
  StartTimeArray startTimes(m_N);
  for (int k = 0; k < m_N; ++k) startTimes[m_numbering.oldNumber[k]] = m_bestFinishTimes[k] - m_durations[k];
  return startTimes;
}

void CNewBQScheduleGenerator::ChargeMemory(std::size_t bytes) {
  m_memoryInUse += bytes;
  if (m_memoryInUse > m_memoryBudget)
    Raise(kOutOfMemory, "the search reached its memory budget",
          "The optimal procedure reached its memory budget on this project before it could finish its search.");
}

void CNewBQScheduleGenerator::ChargeLevelGrowth(LevelState& state) {
  auto bytes = [](const auto& vector) { return vector.capacity() * sizeof(vector[0]); };
  const std::size_t held = bytes(state.minimalAlternatives) + bytes(state.positionRequirements) +
                           bytes(state.laterRequirements) + bytes(state.partialAvailabilities) +
                           bytes(state.alternatives) + bytes(state.alternativeAvailabilities) + bytes(state.order);
  if (held <= state.chargedBytes) return;
  const std::size_t growth = held - state.chargedBytes;
  state.chargedBytes = held;
  ChargeMemory(growth);
}

void CNewBQScheduleGenerator::ReleaseSearchState() {
  m_memoryInUse = 0;
  std::vector<LevelState>().swap(m_levels);
  std::vector<int>().swap(m_cutsetBuckets);
  std::vector<CutsetGroup>().swap(m_cutsetGroups);
  std::deque<CSavedCutset_IDA2>().swap(m_cutsets);
  m_cutsetBits.Clear();
  m_cutsetTimes.Clear();
}

CNewBQScheduleGenerator::LevelState& CNewBQScheduleGenerator::Level(int level) {
  // A child completes at least one activity on entry, so a path has at most N
  // levels below the root; the table never grows while nodes hold entries.
  if (level >= static_cast<int>(m_levels.size()))
    Raise(kInconsistentState, "the search went deeper than its activities");
  LevelState& state = m_levels[level];
  if (state.rowActivities.empty()) {
    ChargeMemory(2 * std::size_t(m_N) * sizeof(int) + 3 * std::size_t(m_W) * sizeof(std::uint32_t) +
                 3 * std::size_t(m_P) * sizeof(PackedWord));
    state.rowActivities.resize(m_N);
    state.rowFinishTimes.resize(m_N);
    state.completed.resize(m_W);
    state.started.resize(m_W);
    state.cutset.resize(m_W);
    state.availability.resize(m_P);
    state.entryAvailability.resize(m_P);
    state.scratch.resize(m_P);
  }
  return state;
}

void CNewBQScheduleGenerator::Solve() {
  m_UB = INT_MAX;
  m_t = 0;
  m_level = 0;
  m_nodesExplored = m_branchings = m_alternatives = 0;
  m_criticalPathPrunes = m_criticalSequencePrunes = m_leftShiftRejections = 0;
  m_dominanceHits = m_cutsetsStored = 0;
  m_eligible.assign(m_N, 0);
  m_delayed.assign(m_N, 0);
  m_cutsetBuckets.assign(1024, -1);
  m_cutsetGroups.clear();
  m_levels.clear();
  m_levels.resize(m_N + 1);

  LevelState& root = Level(0);
  root.rowActivities[0] = 0;
  root.rowFinishTimes[0] = 0;
  std::fill(root.completed.begin(), root.completed.end(), 0);
  std::fill(root.started.begin(), root.started.end(), 0);
  std::fill(root.cutset.begin(), root.cutset.end(), 0);
  Insert(root.started.data(), 0);
  for (int s : m_successors[0]) Insert(root.cutset.data(), s);
  root.availability = m_capacity;
  m_progress.Start(&m_nodesExplored);
  ExploreNode(1, 0, nullptr);
  NotifyProgress(100);
}

int CNewBQScheduleGenerator::FindCutsetGroup(const std::uint32_t* cutset, std::uint64_t hash) const {
  for (int g = m_cutsetBuckets[hash & (m_cutsetBuckets.size() - 1)]; g >= 0; g = m_cutsetGroups[g].next) {
    const CutsetGroup& group = m_cutsetGroups[g];
    if (group.hash == hash && std::equal(cutset, cutset + m_W, group.bits)) return g;
  }
  return -1;
}

bool CNewBQScheduleGenerator::IsDominated(const CSavedCutset_IDA2& current, const std::uint32_t* completed,
                                          int group) const {
  const CutsetGroup& saved = m_cutsetGroups[group];
  const int t = current.GetTime();
  for (const auto& [time, record] : saved.records)
    if (time <= t && record->Dominates(current, completed, m_W)) return true;
  return false;
}

const CSavedCutset_IDA2* CNewBQScheduleGenerator::SaveCutset(const CSavedCutset_IDA2& state, int group,
                                                             std::uint64_t hash) {
  const int m = state.GetNumberInProgress();
  // The record, its activities and finish times, and its place in the group
  // (whose list may hold twice its size); a new group adds its cutset, itself
  // and up to two bucket heads.
  ChargeMemory(sizeof(CSavedCutset_IDA2) + 2 * std::size_t(m) * sizeof(int) +
               2 * sizeof(std::pair<int, const CSavedCutset_IDA2*>) +
               (group < 0 ? std::size_t(m_W) * sizeof(std::uint32_t) + sizeof(CutsetGroup) + 2 * sizeof(int) : 0));
  if (group < 0) {
    std::uint32_t* bits = m_cutsetBits.Allocate(m_W);
    std::copy(state.GetBits(), state.GetBits() + m_W, bits);
    if (m_cutsetGroups.size() >= m_cutsetBuckets.size()) {
      // Keep the chains short: double the buckets and spread the groups anew.
      m_cutsetBuckets.assign(m_cutsetBuckets.size() * 2, -1);
      for (std::size_t g = 0; g < m_cutsetGroups.size(); ++g) {
        int& head = m_cutsetBuckets[m_cutsetGroups[g].hash & (m_cutsetBuckets.size() - 1)];
        m_cutsetGroups[g].next = head;
        head = static_cast<int>(g);
      }
    }
    int& head = m_cutsetBuckets[hash & (m_cutsetBuckets.size() - 1)];
    m_cutsetGroups.push_back({bits, hash, head, {}});
    group = head = static_cast<int>(m_cutsetGroups.size() - 1);
  }
  CutsetGroup& saved = m_cutsetGroups[group];
  int* times = m > 0 ? m_cutsetTimes.Allocate(2 * std::size_t(m)) : nullptr;
  if (m > 0) {
    std::copy(state.GetActivities(), state.GetActivities() + m, times);
    std::copy(state.GetFinishTimes(), state.GetFinishTimes() + m, times + m);
  }
  const CSavedCutset_IDA2& record =
      m_cutsets.emplace_back(m, times, times + m, state.GetLevel(), state.GetTime(), saved.bits, state.GetParent());
  saved.records.emplace_back(state.GetTime(), &record);
  ++m_cutsetsStored;
  return &record;
}

int CNewBQScheduleGenerator::BoundAlternative(const int* rowActivities, const int* rowFinishTimes, int m,
                                              std::uint64_t delayed, int tnext, const std::uint32_t* completed) {
  const CriticalPath path = CriticalPathBound(rowActivities, rowFinishTimes, m, delayed, tnext);
  if (path.bound >= m_UB) return path.bound;
  return CriticalSequenceBound(rowActivities, rowFinishTimes, m, delayed, tnext, completed, path);
}

CNewBQScheduleGenerator::CriticalPath CNewBQScheduleGenerator::CriticalPathBound(const int* rowActivities,
                                                                                 const int* rowFinishTimes, int m,
                                                                                 std::uint64_t delayed,
                                                                                 int tnext) const {
  CriticalPath path{0, -1, 0, m_N};
  for (int pos = 0; pos < m; ++pos) {
    const int a = rowActivities[pos];
    path.lowest = std::min(path.lowest, a);
    const bool isDelayed = InMask(delayed, pos);
    const int value = isDelayed ? tnext + m_fullTails[a] : rowFinishTimes[pos] + m_tails[a];
    if (path.activity < 0 || value > path.bound) {
      path.bound = value;
      path.activity = a;
      path.finish = isDelayed ? tnext + m_durations[a] : rowFinishTimes[pos];
    }
  }
  return path;
}

int CNewBQScheduleGenerator::CriticalSequenceBound(const int* rowActivities, const int* rowFinishTimes, int m,
                                                   std::uint64_t delayed, int tnext, const std::uint32_t* completed,
                                                   const CriticalPath& path) {
  const int lb0 = path.bound;
  const int critical = path.activity;
  const int criticalFinish = path.finish;
  const int lowest = path.lowest;
  // Earliest finish times: completed activities keep their finish times,
  // those in progress the finish given above (their predecessors are
  // completed), and the others follow from their predecessors in increasing
  // order (every activity below the lowest in progress is completed).
  int* ef = m_earliestFinish.data();
  std::copy(m_finishTimes.begin(), m_finishTimes.end(), ef);
  std::uint32_t* open = m_candidates.data();
  for (int w = 0; w < m_W; ++w) open[w] = m_allActivities[w] & ~completed[w];
  for (int pos = 0; pos < m; ++pos) {
    const int a = rowActivities[pos];
    ef[a] = InMask(delayed, pos) ? tnext + m_durations[a] : rowFinishTimes[pos];
    Erase(open, a);
  }
  const int* predecessorStart = m_predecessorStart.data();
  const int* predecessorList = m_predecessorList.data();
  for (int w = lowest >> 5; w < m_W; ++w) {
    for (std::uint32_t bits = open[w]; bits != 0; bits &= bits - 1) {
      const int j = (w << 5) + __builtin_ctz(bits);
      int finish = 0;
      const int d = m_durations[j];
      for (int e = predecessorStart[j]; e < predecessorStart[j + 1]; ++e)
        finish = std::max(finish, ef[predecessorList[e]] + d);
      ef[j] = finish;
    }
  }

  // Critical-sequence bound: the critical activity and its chain hold their
  // earliest periods; every other unfinished activity must find a run of
  // free periods as long as itself within its window. The profile is a
  // sequence of segments, each taken by at most one activity (the critical
  // activity, then its chain in order, then none up to lb0), so a run is
  // measured segment by segment rather than period by period.
  m_segmentEnds.clear();
  m_segmentActivities.clear();
  m_segmentEnds.push_back(criticalFinish);
  m_segmentActivities.push_back(critical);
  int from = criticalFinish;
  for (int s = m_chainSuccessor[critical]; s >= 0 && s != m_N - 1; s = m_chainSuccessor[s]) {
    from += m_durations[s];
    m_segmentEnds.push_back(from);
    m_segmentActivities.push_back(s);
  }
  m_segmentEnds.push_back(lb0);
  m_segmentActivities.push_back(-1);
  const int segments = static_cast<int>(m_segmentEnds.size());

  // The candidates: every activity not completed but the kept ones, the
  // critical activity and its chain.
  std::uint32_t* candidates = open;
  for (int pos = 0; pos < m; ++pos)
    if (InMask(delayed, pos)) Insert(candidates, rowActivities[pos]);
  for (int g = 0; g < segments - 1; ++g) Erase(candidates, m_segmentActivities[g]);

  const int P = m_P;
  const PackedWord* guard = m_guard.data();
  m_segmentCapacities.resize(std::size_t(segments) * P);
  PackedWord* segmentCapacities = m_segmentCapacities.data();
  for (int g = 0; g < segments; ++g) {
    const int holder = m_segmentActivities[g];
    for (int w = 0; w < P; ++w)
      segmentCapacities[std::size_t(g) * P + w] = m_capacity[w] - (holder >= 0 ? Requirement(holder)[w] : 0);
  }
  const int* segmentEnds = m_segmentEnds.data();
  const int* durations = m_durations.data();
  const int* tails = m_tails.data();
  const int upperBound = m_UB;
  int lb = lb0;
  for (int w = lowest >> 5; w < m_W && lb < upperBound; ++w) {
    for (std::uint32_t bits = candidates[w]; bits != 0 && lb < upperBound; bits &= bits - 1) {
      const int j = (w << 5) + __builtin_ctz(bits);
      const int d = durations[j];
      if (d == 0) continue;
      const int es = ef[j] - d;
      const int lf = lb0 - tails[j];
      const PackedWord* requirement = Requirement(j);
      int run = 0;
      int longest = 0;
      int segmentStart = tnext;
      for (int g = 0; g < segments && longest < d && segmentStart < lf; ++g) {
        const int segmentEnd = segmentEnds[g];
        const int first = std::max(segmentStart, es);
        const int end = std::min(segmentEnd, lf);
        segmentStart = segmentEnd;
        if (first >= end) continue;
        bool fits = true;
        for (int v = 0; v < P && fits; ++v)
          fits = ((segmentCapacities[std::size_t(g) * P + v] - requirement[v]) & guard[v]) == guard[v];
        if (fits) {
          run += end - first;
          longest = std::max(longest, run);
        } else {
          run = 0;
        }
      }
      if (longest < d) lb = std::max(lb, lb0 + d - longest);
    }
  }
  return lb;
}

bool CNewBQScheduleGenerator::LeftShiftAccepts(const LevelState& node, std::uint64_t delayed,
                                               std::uint64_t startedBefore, std::uint64_t restarted) {
  const std::uint64_t delayedEarlier = delayed & startedBefore;
  if (delayedEarlier == 0) return true;
  PackedWord* freed = m_freed.data();
  std::copy(node.entryAvailability.begin(), node.entryAvailability.end(), freed);
  for (std::uint64_t positions = delayedEarlier; positions != 0; positions &= positions - 1)
    AddPacked(freed, Requirement(node.rowActivities[__builtin_ctzll(positions)]));
  for (std::uint64_t positions = restarted & ~delayed; positions != 0; positions &= positions - 1)
    if (!IsOverloadedWithout(freed, Requirement(node.rowActivities[__builtin_ctzll(positions)]))) return false;
  return true;
}

void CNewBQScheduleGenerator::ExploreNode(int m, std::uint64_t delayMask, const CSavedCutset_IDA2* lastSaved) {
  ++m_nodesExplored;
  m_progress.KeepInformed();
  const int N = m_N;
  const int W = m_W;
  LevelState& node = m_levels[m_level];
  int* rowActivities = node.rowActivities.data();
  int* rowFinishTimes = node.rowFinishTimes.data();
  std::uint32_t* completed = node.completed.data();
  std::uint32_t* started = node.started.data();
  std::uint32_t* cutset = node.cutset.data();
  PackedWord* availability = node.availability.data();
  node.entryAvailability = node.availability;
  int eligibleCount = 0;
  int delayedCount = 0;

  auto removeFromRow = [&](int pos) {
    --m;
    rowActivities[pos] = rowActivities[m];
    rowFinishTimes[pos] = rowFinishTimes[m];
  };
  auto start = [&](int a) {
    rowActivities[m] = a;
    rowFinishTimes[m] = m_t + m_durations[a];
    ++m;
    Insert(started, a);
    Erase(cutset, a);
    for (int s : m_successors[a])
      if (IsSubset(PredecessorSet(s), started, W)) Insert(cutset, s);
    SubtractPacked(availability, Requirement(a));
  };
  auto removeEligible = [&](int index) { m_eligible[index] = m_eligible[--eligibleCount]; };

  // The parent has already given back what the delayed activities required.
  for (int pos = m - 1; pos >= 0; --pos) {
    if (!InMask(delayMask, pos)) continue;
    const int a = rowActivities[pos];
    Erase(started, a);
    for (int s : m_successors[a]) Erase(cutset, s);
    Insert(cutset, a);
    m_delayed[delayedCount++] = a;
    m_eligible[eligibleCount++] = a;
    removeFromRow(pos);
  }
  bool advanced = false;

  for (;;) {
    if (m > 0 && rowActivities[0] == N - 1) {
      if (m_t < m_UB) {
        m_finishTimes[N - 1] = m_t;
        m_bestFinishTimes = m_finishTimes;
        m_UB = m_t;
      }
      return;
    }

    for (int pos = m - 1; pos >= 0; --pos) {
      if (rowFinishTimes[pos] > m_t) continue;
      const int a = rowActivities[pos];
      m_finishTimes[a] = rowFinishTimes[pos];
      AddPacked(availability, Requirement(a));
      Insert(completed, a);
      for (int s : m_successors[a])
        if (IsSubset(PredecessorSet(s), completed, W)) m_eligible[eligibleCount++] = s;
      removeFromRow(pos);
    }

    if (m_level >= 1) {
      const CSavedCutset_IDA2 current(m, rowActivities, rowFinishTimes, m_level, m_t, cutset, lastSaved);
      const std::uint64_t hash = HashCutset(cutset, W);
      const int group = FindCutsetGroup(cutset, hash);
      if (group >= 0 && IsDominated(current, completed, group)) {
        ++m_dominanceHits;
        return;
      }
      lastSaved = SaveCutset(current, group, hash);
    }

    // With nothing in progress, an activity that fits with no other open
    // activity runs alone, and one that fits with a single eligible activity
    // no longer than itself runs together with it.
    if (m == 0 && eligibleCount > 0) {
      bool shortcut = false;
      for (int e = 0; e < eligibleCount && !shortcut; ++e) {
        const int a = m_eligible[e];
        PackedWord* withA = node.scratch.data();
        std::copy(availability, availability + m_P, withA);
        SubtractPacked(withA, Requirement(a));
        int count = 0;
        int partner = -1;
        const std::uint32_t* successorsOfA = SuccessorSet(a);
        for (int j = 1; j < N - 1 && count < 2; ++j) {
          if (j == a || Contains(completed, j) || Contains(successorsOfA, j)) continue;
          if (!IsOverloadedWithout(withA, Requirement(j))) {
            ++count;
            partner = j;
          }
        }
        if (count == 0) {
          start(a);
          m_t += m_durations[a];
          removeEligible(e);
          shortcut = true;
        } else if (count == 1 && m_durations[partner] <= m_durations[a]) {
          const int f = static_cast<int>(std::find(m_eligible.begin(), m_eligible.begin() + eligibleCount, partner) -
                                         m_eligible.begin());
          if (f < eligibleCount) {
            start(a);
            start(partner);
            m_t += m_durations[a];
            removeEligible(std::max(e, f));
            removeEligible(std::min(e, f));
            shortcut = true;
          }
        }
      }
      if (shortcut) {
        advanced = true;
        continue;
      }
    }

    for (int e = eligibleCount - 1; e >= 0; --e) start(m_eligible[e]);
    eligibleCount = 0;

    if (!IsOverloaded(availability)) {
      if (m == 0) Raise(kInconsistentState, "nothing is in progress and nothing is eligible");
      m_t = *std::min_element(rowFinishTimes, rowFinishTimes + m);
      advanced = true;
      continue;
    }
    break;
  }

  // Branch over the minimal delaying alternatives (minimal sets of row
  // positions whose delay resolves the conflict), taken in increasing mask
  // order.
  ++m_branchings;
  if (m > kMaxInProgressAtBranching)
    Raise(kLimitExceeded, "too many activities in progress at a branching point",
          "The optimal procedure cannot solve this project: more than 32 activities would be in progress at one "
          "decision point.");
  CollectMinimalAlternatives(node, m);
  node.alternatives.clear();
  node.alternativeAvailabilities.clear();
  // For the left-shift rule: the positions started before t, and those of
  // activities delayed on entry and started again at t.
  std::uint64_t startedBefore = 0;
  std::uint64_t restarted = 0;
  if (!advanced) {
    for (int pos = 0; pos < m; ++pos) {
      const int a = rowActivities[pos];
      if (rowFinishTimes[pos] - m_durations[a] < m_t) startedBefore |= std::uint64_t{1} << pos;
      if (std::find(m_delayed.begin(), m_delayed.begin() + delayedCount, a) != m_delayed.begin() + delayedCount)
        restarted |= std::uint64_t{1} << pos;
    }
  }
  for (const std::uint64_t delayed : node.minimalAlternatives) {
    ++m_alternatives;
    int tnext = INT_MAX;
    for (int pos = 0; pos < m; ++pos)
      if (!InMask(delayed, pos)) tnext = std::min(tnext, rowFinishTimes[pos]);
    // The cheap tests first: the critical-path bound, the left-shift rule
    // (while the node has not advanced its time), then the critical-sequence
    // bound. Each only drops alternatives, so their order changes no result.
    const CriticalPath path = CriticalPathBound(rowActivities, rowFinishTimes, m, delayed, tnext);
    bool keep = true;
    int bound = path.bound;
    if (bound >= m_UB) {
      keep = false;
      ++m_criticalPathPrunes;
    } else if (!advanced && !LeftShiftAccepts(node, delayed, startedBefore, restarted)) {
      keep = false;
      ++m_leftShiftRejections;
    } else {
      bound = CriticalSequenceBound(rowActivities, rowFinishTimes, m, delayed, tnext, completed, path);
      if (bound >= m_UB) {
        keep = false;
        ++m_criticalSequencePrunes;
      }
    }
    if (keep) {
      const int index = static_cast<int>(node.alternatives.size());
      node.alternatives.push_back({bound, tnext, index, delayed});
      node.alternativeAvailabilities.insert(node.alternativeAvailabilities.end(), availability, availability + m_P);
      PackedWord* child = &node.alternativeAvailabilities[std::size_t(index) * m_P];
      for (std::uint64_t positions = delayed; positions != 0; positions &= positions - 1)
        AddPacked(child, Requirement(rowActivities[__builtin_ctzll(positions)]));
    }
  }

  node.order.clear();
  for (Alternative& alternative : node.alternatives) node.order.push_back(&alternative.bound);
  ChargeLevelGrowth(node);
  const int count = static_cast<int>(node.alternatives.size());
  if (count == 0) return;
  static_assert(std::is_standard_layout_v<Alternative> && offsetof(Alternative, bound) == 0,
                "a pointer to bound must be a pointer to its Alternative");
  platform::StableSort(node.order, CompareFirstAscending);
  for (int i = 0; i < count; ++i) {
    const Alternative& alternative = *reinterpret_cast<const Alternative*>(node.order[i]);
    if (m_level == 0) {
      m_rootIndex = i;
      m_rootCount = count;
    } else if (m_level == 1) {
      NotifyProgress(ProgressPercent(m_rootIndex, m_rootCount, i, count));
    }
    if (alternative.bound >= m_UB) continue;
    LevelState& next = Level(m_level + 1);
    std::copy(rowActivities, rowActivities + m, next.rowActivities.begin());
    std::copy(rowFinishTimes, rowFinishTimes + m, next.rowFinishTimes.begin());
    next.completed = node.completed;
    next.started = node.started;
    next.cutset = node.cutset;
    const PackedWord* childAvailability =
        &node.alternativeAvailabilities[std::size_t(alternative.availabilityIndex) * m_P];
    std::copy(childAvailability, childAvailability + m_P, next.availability.begin());
    m_t = alternative.tnext;
    ++m_level;
    ExploreNode(m, alternative.delayed, lastSaved);
    --m_level;
  }
}

void CNewBQScheduleGenerator::CollectMinimalAlternatives(LevelState& node, int m) {
  // Depth first over sets built in increasing position order: a set that
  // resolves the conflict is not extended (its supersets are not minimal), and
  // a set that cannot resolve it even with every later position added is
  // abandoned. The result is sorted, so it is the same list, in the same order,
  // as a walk over all masks in increasing order would give.
  const int P = m_P;
  node.minimalAlternatives.clear();
  node.positionRequirements.resize(std::size_t(m) * P);
  node.laterRequirements.assign(std::size_t(m + 1) * P, 0);
  node.partialAvailabilities.resize(std::size_t(m + 1) * P);
  for (int pos = 0; pos < m; ++pos)
    std::copy(Requirement(node.rowActivities[pos]), Requirement(node.rowActivities[pos]) + P,
              &node.positionRequirements[std::size_t(pos) * P]);
  for (int pos = m - 1; pos >= 0; --pos)
    for (int w = 0; w < P; ++w)
      node.laterRequirements[std::size_t(pos) * P + w] =
          node.laterRequirements[std::size_t(pos + 1) * P + w] + node.positionRequirements[std::size_t(pos) * P + w];
  std::copy(node.availability.begin(), node.availability.end(), node.partialAvailabilities.begin());
  const std::uint64_t all = (std::uint64_t{1} << m) - 1;

  // Explicit stack: depth k holds the set's availability at
  // partialAvailabilities[k] and the next position to try.
  std::uint64_t sets[kMaxInProgressAtBranching + 1];
  int nextPosition[kMaxInProgressAtBranching + 1];
  sets[0] = 0;
  nextPosition[0] = 0;
  int depth = 0;
  const PackedWord* guard = m_guard.data();
  const PackedWord* positionRequirements = node.positionRequirements.data();
  const PackedWord* laterRequirements = node.laterRequirements.data();
  PackedWord* partial = node.partialAvailabilities.data();
  auto overloaded = [P, guard](const PackedWord* base, const PackedWord* added) {
    for (int w = 0; w < P; ++w)
      if (((base[w] + added[w]) & guard[w]) != guard[w]) return true;
    return false;
  };
  while (depth >= 0) {
    const int pos = nextPosition[depth]++;
    if (pos >= m) {
      --depth;
      continue;
    }
    const PackedWord* base = partial + std::size_t(depth) * P;
    if (overloaded(base, laterRequirements + std::size_t(pos) * P)) {
      // Not even every position from pos on resolves it.
      --depth;
      continue;
    }
    const std::uint64_t set = sets[depth] | (std::uint64_t{1} << pos);
    const PackedWord* requirement = positionRequirements + std::size_t(pos) * P;
    if (overloaded(base, requirement)) {
      PackedWord* extended = partial + std::size_t(depth + 1) * P;
      for (int w = 0; w < P; ++w) extended[w] = base[w] + requirement[w];
      sets[depth + 1] = set;
      nextPosition[depth + 1] = pos + 1;
      ++depth;
      continue;
    }
    if (set == all) continue;
    // Without pos the set does not resolve it; it is minimal when no other
    // member can be left out either: the set without that member, plus pos.
    bool minimal = true;
    for (std::uint64_t others = sets[depth]; others != 0 && minimal; others &= others - 1) {
      const int other = __builtin_ctzll(others);
      bool overloadedWithout = false;
      const PackedWord* left = positionRequirements + std::size_t(other) * P;
      for (int w = 0; w < P && !overloadedWithout; ++w)
        overloadedWithout = ((base[w] + requirement[w] - left[w]) & guard[w]) != guard[w];
      minimal = overloadedWithout;
    }
    if (minimal) {
      if (node.minimalAlternatives.size() == std::size_t(kMaxAlternativesAtBranching))
        Raise(kLimitExceeded, "too many delaying alternatives at a branching point",
              "The optimal procedure cannot solve this project: one resource conflict has more than 48620 ways to "
              "be resolved.");
      node.minimalAlternatives.push_back(set);
    }
  }
  std::sort(node.minimalAlternatives.begin(), node.minimalAlternatives.end());
}
