#pragma once

#include <cstdint>
#include <vector>

#include "core/ScheduleGenerator.h"
#include "core/TSListener.h"

// Tabu search within a time limit: starts from the best of 42 constructive
// schedules (serial and parallel scheme, three directions, seven rules) and
// improves an activity list by pairwise swaps, each list decoded by the serial
// scheme, until the time limit has passed. Reports the best makespan and the
// share of the time limit used to its listeners.
class CTSScheduleGenerator : public CScheduleGenerator {
 public:
  explicit CTSScheduleGenerator(float seconds);

  // Raises platform::SchedulingError(1) when an internal check fails or the
  // project lies outside the limits of the constructive schemes (a network
  // that breaks the invariants, an activity that needs more than is available).
  // "No schedule" (traced) when its capacity profiles would exceed the budget.
  StartTimeArray GenerateSchedule(const CProject* project) override;
  void PrintName() override {}

  // Listeners are not owned and are called in the order added.
  virtual void AddListener(CTSListener* listener);
  // The best of the 42 constructive schedules, in internal numbering.
  virtual std::vector<int> BuildInitialSchedule(const CProject* project, const std::vector<int>& oldToNew);
  virtual void NotifyProgress(int percent);
  virtual void NotifyObjective(int makespan);

  // Figures of the last run.
  int GetBestConstructiveMakespan() const { return m_bestConstructiveMakespan; }
  long long GetCompletedIterations() const { return m_completedIterations; }

 private:
  void ComputeSumOfDurations();
  // Serial decoding of list into starts; cut off (makespan = cut-off
  // makespan, later starts unset) when an activity would finish at or beyond
  // min(horizon, sum of durations).
  void DecodeActivityList(const int* list, int* starts, int horizon);
  // Decodes the list with q and p exchanged into starts. The prefix profile
  // must hold the positions before min(q, p) of the current list: they keep
  // their start times, so only the rest is decoded.
  void EvaluateSwap(int q, int p, int* list, int* starts, int horizon);
  // The decoding steps: places positions from..n-2 on the work profile, which
  // holds the positions before; returns the position where the horizon H cut
  // the decoding off, n-1 when every position was placed.
  int DecodePositions(const int* list, int* starts, int from, int H);
  int Decode(const int* list, int* starts, int horizon);  // returns as DecodePositions
  int LatestPredecessorFinish(const int* starts, int a) const;
  // A resource type that an activity requires: the first cell of its row in
  // the decoding profile, and the amount.
  struct RequiredCapacity {
    std::size_t row;
    int amount;
  };
  // The latest period of [begin, end) in which a decoding profile has less
  // free capacity of a required type than the activity requires, begin - 1
  // when there is none.
  static int LatestShortPeriod(const int* freeCapacity, const RequiredCapacity* required,
                               const RequiredCapacity* requiredEnd, int begin, int end);
  // Counts work on the capacity profiles, in periods of all resource types,
  // and repeats the last report once kCellsPerReport cells have been worked
  // through since the listeners last heard from the search: a block of long
  // activities can take seconds, and its listeners must be able to show that
  // the search goes on and to stop it. Counted, not timed: the search reads
  // its clock only at its start and at the ends of its blocks, where its
  // results depend on it.
  void CountWork(std::int64_t periods) {
    m_workSinceReport += periods;
    if (m_workSinceReport >= m_periodsPerReport) RepeatProgress();
  }
  // Reports the last percentage again; the listeners keep the objective.
  void RepeatProgress();
  // Decodes the current list once, for the prefixes of its evaluations.
  void DecodeCurrentList(const int* list);
  void ResetPrefix();
  void ExtendPrefix(const int* list, int end);  // places positions up to end-1
  void ShortenPrefix(const int* list);          // removes the last position placed
  void ChangePrefixUsage(const int* list, int position, int sign);
  void Search(std::vector<int> initialStarts);
  void BuildPrecedenceSets();
  void ListRequiredCapacities();
  // Sizes the two decoding profiles of T periods per resource type, a
  // report's worth of cells at a time: hundreds of megabytes touched at once
  // would keep the listeners waiting.
  void AllocateProfiles();
  void FreePrecedenceSets();
  bool Intersects(const std::uint32_t* set, const std::vector<std::uint32_t>& other) const;
  // Activity a's set among n sets of m_words words. The offset takes the
  // width of size_t: n * m_words passes the int range beyond 262 144 activities.
  const std::uint32_t* SetOf(const std::vector<std::uint32_t>& sets, int a) const {
    return sets.data() + static_cast<std::size_t>(a) * m_words;
  }
  std::uint32_t* SetOf(std::vector<std::uint32_t>& sets, int a) const {
    return sets.data() + static_cast<std::size_t>(a) * m_words;
  }

  // The project of the current run, in internal numbering.
  int m_n = 0;
  int m_K = 0;
  std::vector<int> m_availability;
  std::vector<int> m_durations;
  std::vector<const std::vector<int>*> m_requirements;  // the project's own rows
  // The capacity tests of activity a look only at the resource types it
  // requires, decided once per run: m_requiredCapacities from index
  // m_firstRequiredCapacity[a] up to m_firstRequiredCapacity[a + 1]; a
  // project may require more than 2^31 of them.
  std::vector<RequiredCapacity> m_requiredCapacities;
  std::vector<std::size_t> m_firstRequiredCapacity;  // n + 1 entries
  std::vector<std::vector<int>> m_predecessors;
  std::vector<std::vector<int>> m_successors;
  int m_sumOfDurations = 0;
  int m_cutOffMakespan = 0;
  int m_words = 0;                               // 32-bit words per bit set
  std::vector<std::uint32_t> m_predecessorSets;  // n sets of m_words words
  std::vector<std::uint32_t> m_successorSets;
  std::vector<int> m_freeCapacity;  // decoding profile, row k at k * sum of durations
  // The current list's decoding: start times, the first position it did not
  // place (n-1 when complete), and per position s the largest finish over the
  // positions before s (-1 for none, INT_MAX when one was not placed).
  std::vector<int> m_listStarts;
  int m_listEnd = 0;
  std::vector<int> m_prefixLatestFinish;
  // Free capacity with positions 1..m_prefixEnd-1 of the current list placed.
  std::vector<int> m_prefixCapacity;
  int m_prefixEnd = 1;
  std::vector<int> m_bestStarts;

  std::vector<CTSListener*> m_listeners;
  int m_reportedProgress = 0;          // the percentage last reported
  std::int64_t m_workSinceReport = 0;  // periods
  std::int64_t m_periodsPerReport = kCellsPerReport;
  float m_timeLimit;  // seconds
  int m_bestConstructiveMakespan = 0;
  long long m_completedIterations = 0;
};
