#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <utility>
#include <vector>

#include "core/ChunkArena.h"
#include "core/ProgressReporter.h"
#include "core/SavedCutset_IDA2.h"
#include "core/ScheduleGenerator.h"
#include "core/TopologicalNumbering.h"

// Where the resource types lie in a packed vector: one bit field per type, a
// guard bit above its value bits, fields never straddling two words.
struct PackedLayout {
  int words = 0;
  std::vector<int> fieldWord;           // per resource type
  std::vector<int> fieldShift;          // lowest bit of the field in its word
  std::vector<int> fieldWidth;          // value bits plus the guard bit
  std::vector<std::uint32_t> capacity;  // availabilities with their guard bits
  std::vector<std::uint32_t> guard;     // the guard bits alone
};

// The optimal procedure: a depth-first branch and bound over partial
// schedules that branches on minimal delaying alternatives, prunes with a
// critical-path and a critical-sequence bound, a left-shift rule and saved
// cutsets, and returns a schedule of minimum makespan. Resource tests work on
// packed capacity vectors (a few word operations whatever the number of
// resource types); precedence tests on bit sets.
class CNewBQScheduleGenerator : public CScheduleGenerator {
 public:
  // Codes of the SchedulingError a run may raise.
  enum ErrorCode {
    kInconsistentState = 1,  // a saved cutset lacks an activity it must hold
    kInvalidProject = 2,     // the project breaks what the search relies on
    kLimitExceeded = 3,      // too many activities in progress or alternatives at a branching point, or time overflow
    kFieldTooWide = 4,       // a resource type's sums do not fit a 32-bit field
    kOutOfMemory = 5,        // the search reached its memory budget, or memory ran out
    kNoSchedule = 6,         // the search ended without a complete schedule
  };
  static constexpr int kMaxInProgressAtBranching = 32;
  // The most minimal delaying alternatives one branching point may store:
  // C(18, 9). With up to 18 activities in progress no conflict has more (its
  // minimal alternatives form an antichain of subsets of the positions, at
  // most C(m, m/2) sets), so only a wider conflict reaches the cap; the run
  // then ends with kLimitExceeded.
  static constexpr int kMaxAlternativesAtBranching = 48620;
  // The memory a run may hold in its two precedence bit sets (N x N bits
  // each), the state of its levels, alternatives and saved cutsets, in bytes;
  // reaching it ends the run with kOutOfMemory.
  static constexpr std::size_t kSearchMemoryBudget = std::size_t{1} << 30;

  // Tests pass a smaller budget.
  explicit CNewBQScheduleGenerator(std::size_t memoryBudget = kSearchMemoryBudget) : m_memoryBudget(memoryBudget) {}

  StartTimeArray GenerateSchedule(const CProject* project) override;
  void PrintName() override {}

  // The listeners belong to the caller and must outlive the run. Besides the
  // reports of the first level's records they hear the last percentage again
  // at least every CProgressReporter::kIntervalMilliseconds of the search.
  void AddListener(CProgressListener* listener) { m_progress.AddListener(listener); }
  void NotifyProgress(int percent);

  // Lays out fields for the given availabilities and requirement sums (the
  // sum of the n-2 largest requirements of each type). Raises kFieldTooWide
  // when a field would need more than 32 bits.
  static PackedLayout PackCapacities(const std::vector<int>& availabilities, const std::vector<std::int64_t>& sums);

  // The percentage a level-1 node reports for its record index of count,
  // under root branch rootIndex of rootCount.
  static int ProgressPercent(int rootIndex, int rootCount, int index, int count);

  // Renumbers the project and builds every table of the search, without
  // searching; GenerateSchedule starts with it. Raises kInvalidProject and
  // kFieldTooWide.
  void Prepare(const CProject& project);
  // The search number of a project activity, after Prepare.
  int SearchNumber(int activity) const { return m_numbering.newNumber[activity]; }
  // The bound of delaying the row positions in delayed (bit i = position i)
  // with next decision time tnext; activities in search numbering, the
  // completed activities' finish times taken from the search's finish times.
  // A result of at least the current best makespan means the alternative is
  // dropped.
  int BoundAlternative(const int* rowActivities, const int* rowFinishTimes, int m, std::uint64_t delayed, int tnext,
                       const std::uint32_t* completed);

  // Work done by the last run.
  std::int64_t GetNodesExplored() const { return m_nodesExplored; }
  std::int64_t GetBranchings() const { return m_branchings; }
  std::int64_t GetAlternatives() const { return m_alternatives; }
  std::int64_t GetCriticalPathPrunes() const { return m_criticalPathPrunes; }
  std::int64_t GetCriticalSequencePrunes() const { return m_criticalSequencePrunes; }
  std::int64_t GetLeftShiftRejections() const { return m_leftShiftRejections; }
  std::int64_t GetDominanceHits() const { return m_dominanceHits; }
  std::int64_t GetCutsetsStored() const { return m_cutsetsStored; }

 private:
  // One word of a packed vector.
  using PackedWord = std::uint64_t;

  // A delaying alternative that survived its bounds. The children are sorted
  // through pointers to bound with CompareFirstAscending and the pointers cast
  // back, which needs bound at offset 0 of a standard-layout struct.
  struct Alternative {
    int bound;
    int tnext;
    int availabilityIndex;
    std::uint64_t delayed;
  };
  // What one level of the search keeps; a node at level L works in entry L
  // and prepares entry L+1 for its children.
  struct LevelState {
    std::vector<int> rowActivities;
    std::vector<int> rowFinishTimes;
    std::vector<std::uint32_t> completed;
    std::vector<std::uint32_t> started;
    std::vector<std::uint32_t> cutset;
    std::vector<PackedWord> availability;
    std::vector<PackedWord> entryAvailability;
    std::vector<PackedWord> scratch;
    std::vector<std::uint64_t> minimalAlternatives;
    std::vector<PackedWord> positionRequirements;   // P words per row position
    std::vector<PackedWord> laterRequirements;      // per position the sum from it to the row's end
    std::vector<PackedWord> partialAvailabilities;  // P words per depth of the enumeration
    std::vector<Alternative> alternatives;
    std::vector<PackedWord> alternativeAvailabilities;  // P words per alternative
    std::vector<int*> order;
    std::size_t chargedBytes = 0;  // what the vectors above hold, as charged to the budget
  };

  // The critical-path bound of an alternative: its value, the critical
  // activity (first row position with that value) with its critical finish,
  // and the lowest activity in the row.
  struct CriticalPath {
    int bound;
    int activity;
    int finish;
    int lowest;
  };
  CriticalPath CriticalPathBound(const int* rowActivities, const int* rowFinishTimes, int m, std::uint64_t delayed,
                                 int tnext) const;
  int CriticalSequenceBound(const int* rowActivities, const int* rowFinishTimes, int m, std::uint64_t delayed,
                            int tnext, const std::uint32_t* completed, const CriticalPath& path);
  void CheckProject(const CProject& project) const;
  void Solve();
  void ExploreNode(int m, std::uint64_t delayMask, const CSavedCutset_IDA2* lastSaved);
  void CollectMinimalAlternatives(LevelState& node, int m);
  // The left-shift rule for delaying the positions in delayed; startedBefore
  // holds the positions started before t, restarted those delayed on entry
  // and started again at t.
  bool LeftShiftAccepts(const LevelState& node, std::uint64_t delayed, std::uint64_t startedBefore,
                        std::uint64_t restarted);
  // The saved cutsets, grouped by exact cutset: a group keeps the decision
  // times of its records beside them, so a lookup scans only the records of
  // its own cutset and passes over later ones without touching them.
  struct CutsetGroup {
    const std::uint32_t* bits;
    std::uint64_t hash;
    int next;                                                       // the next group of the same bucket, or -1
    std::vector<std::pair<int, const CSavedCutset_IDA2*>> records;  // decision time, record
  };
  int FindCutsetGroup(const std::uint32_t* cutset, std::uint64_t hash) const;
  bool IsDominated(const CSavedCutset_IDA2& current, const std::uint32_t* completed, int group) const;
  const CSavedCutset_IDA2* SaveCutset(const CSavedCutset_IDA2& state, int group, std::uint64_t hash);
  LevelState& Level(int level);
  void ReleaseSearchState();
  // Counts bytes the search is about to hold; raises kOutOfMemory when they
  // take it past the budget.
  void ChargeMemory(std::size_t bytes);
  // Charges what a level's growable vectors have grown by since last charged.
  void ChargeLevelGrowth(LevelState& state);

  // Packed-vector operations; P and the guard are read into locals first, as
  // the stores through the vectors could otherwise alias them.
  void AddPacked(PackedWord* destination, const PackedWord* source) const {
    const int P = m_P;
    for (int w = 0; w < P; ++w) destination[w] += source[w];
  }
  void SubtractPacked(PackedWord* destination, const PackedWord* source) const {
    const int P = m_P;
    for (int w = 0; w < P; ++w) destination[w] -= source[w];
  }
  bool IsOverloaded(const PackedWord* vector) const {
    const int P = m_P;
    const PackedWord* guard = m_guard.data();
    for (int w = 0; w < P; ++w)
      if ((vector[w] & guard[w]) != guard[w]) return true;
    return false;
  }
  // Whether vector minus requirement is overloaded, without writing it.
  bool IsOverloadedWithout(const PackedWord* vector, const PackedWord* requirement) const {
    const int P = m_P;
    const PackedWord* guard = m_guard.data();
    for (int w = 0; w < P; ++w)
      if (((vector[w] - requirement[w]) & guard[w]) != guard[w]) return true;
    return false;
  }
  const PackedWord* Requirement(int activity) const { return &m_requirementVectors[std::size_t(activity) * m_P]; }
  const std::uint32_t* PredecessorSet(int activity) const { return &m_predecessorSets[std::size_t(activity) * m_W]; }
  const std::uint32_t* SuccessorSet(int activity) const { return &m_successorSets[std::size_t(activity) * m_W]; }

  CProgressReporter m_progress;
  std::size_t m_memoryBudget;
  std::size_t m_memoryInUse = 0;

  // The project in search numbering.
  TopologicalNumbering m_numbering;
  int m_N = 0;
  int m_K = 0;
  int m_W = 0;
  std::vector<int> m_durations;
  std::vector<std::vector<int>> m_predecessors;
  std::vector<std::vector<int>> m_successors;
  std::vector<int> m_predecessorStart;  // the predecessors of j: list entries start[j]..start[j+1]-1
  std::vector<int> m_predecessorList;
  std::vector<int> m_fullTails;
  std::vector<int> m_tails;
  // The next activity of each one's critical successor chain, which ends at
  // the dummy end (-1 for the dummy end itself).
  std::vector<int> m_chainSuccessor;
  int m_P = 0;  // 64-bit words per packed vector: the layout's 32-bit words in pairs
  std::vector<PackedWord> m_guard;
  std::vector<PackedWord> m_capacity;
  std::vector<PackedWord> m_requirementVectors;  // P words per activity
  std::vector<std::uint32_t> m_predecessorSets;  // W words per activity
  std::vector<std::uint32_t> m_successorSets;    // transitive, W words per activity
  std::vector<std::uint32_t> m_allActivities;

  // The search.
  int m_UB = 0;
  int m_t = 0;
  int m_level = 0;
  int m_rootIndex = 0;
  int m_rootCount = 0;
  std::vector<int> m_finishTimes;
  std::vector<int> m_bestFinishTimes;
  std::vector<int> m_eligible;
  std::vector<int> m_delayed;
  std::vector<LevelState> m_levels;
  std::vector<int> m_cutsetBuckets;  // a power of two of group chains
  std::vector<CutsetGroup> m_cutsetGroups;
  std::deque<CSavedCutset_IDA2> m_cutsets;
  ChunkArena<std::uint32_t> m_cutsetBits;
  ChunkArena<int> m_cutsetTimes;

  // Scratch of the bounds.
  std::vector<int> m_earliestFinish;
  std::vector<int> m_segmentEnds;
  std::vector<int> m_segmentActivities;         // -1: a segment that nothing holds
  std::vector<PackedWord> m_segmentCapacities;  // P words per segment: the capacity its holder leaves
  std::vector<std::uint32_t> m_candidates;
  std::vector<PackedWord> m_freed;

  std::int64_t m_nodesExplored = 0;
  std::int64_t m_branchings = 0;
  std::int64_t m_alternatives = 0;
  std::int64_t m_criticalPathPrunes = 0;
  std::int64_t m_criticalSequencePrunes = 0;
  std::int64_t m_leftShiftRejections = 0;
  std::int64_t m_dominanceHits = 0;
  std::int64_t m_cutsetsStored = 0;
};
