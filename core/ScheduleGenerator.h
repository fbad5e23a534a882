#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Project.h"

// The procedures the user chooses between.
using AlgorithmCode = std::uint16_t;
constexpr AlgorithmCode kAlgorithmEarlyStart = 101;
constexpr AlgorithmCode kAlgorithmLateStart = 102;
constexpr AlgorithmCode kAlgorithmConstructive = 103;
// Marks the optimal procedure's record in the performance summary.
constexpr AlgorithmCode kAlgorithmOptimalRecord = 104;
constexpr AlgorithmCode kAlgorithmBranchAndBound = 105;
constexpr AlgorithmCode kAlgorithmTabuSearch = 106;
constexpr AlgorithmCode kAlgorithmUserLibrary = 107;
constexpr AlgorithmCode kAlgorithmSTC = 108;

// Capacity still free per period and resource type, for the periods 0..2T-1
// (T = sum of durations) of one run of a resource-constrained procedure.
class RemainingCapacityProfile {
 public:
  int Periods() const { return m_periods; }
  // Without resource types a row is empty and the profile holds no element.
  int* operator[](int t) { return m_free.get() + static_cast<std::size_t>(t) * m_K; }
  const int* operator[](int t) const { return m_free.get() + static_cast<std::size_t>(t) * m_K; }

 private:
  friend class CScheduleGenerator;
  int m_periods = 0;
  int m_K = 0;
  // Left uninitialised when allocated: InitResourceProfile fills every cell,
  // a report's worth at a time, so a large profile is touched only once.
  std::unique_ptr<int[]> m_free;
};

// The interface of every scheduling procedure. A generator receives a project
// for one run, reads it without changing it, and returns a new schedule, or an
// empty array when it cannot schedule.
class CScheduleGenerator {
 public:
  // The most ints a run may hold in its capacity profiles (periods times
  // resource types): 256 MiB. The profile grows with the durations, not with
  // the size of the project file, so a legal project can ask for far more.
  static constexpr std::int64_t kProfileBudgetCells = std::int64_t{1} << 26;
  // The capacity-profile cells that a run works through between two calls of
  // its work listener: a few milliseconds of work.
  static constexpr std::int64_t kCellsPerReport = std::int64_t{1} << 22;

  virtual StartTimeArray GenerateSchedule(const CProject* project) = 0;
  virtual void PrintName() = 0;
  virtual ~CScheduleGenerator() = default;

  // Why the last run returned no schedule, in words, where the procedure knows
  // it: "a horizon of ... allowed" for capacity profiles beyond the budget.
  // Empty after a run that found one or that cannot say why.
  const std::string& GetNoScheduleReason() const { return m_noScheduleReason; }

  // Called during a run after every kCellsPerReport cells of that run's own
  // work on the capacity profile (filling, scanning, reserving), so that a
  // caller can show that a long run goes on and stop it by raising from the
  // call. The work is counted, not timed, so the call changes nothing of the run.
  void SetWorkListener(std::function<void()> listener) { m_workListener = std::move(listener); }

  // Whether profiles of `periods` rows of K ints stay within the budget; when
  // not, keeps the reason for GetNoScheduleReason and traces it after
  // "No schedule: ".
  bool IsWithinProfileBudget(const CProject* project, std::int64_t periods);

  // Fills the profile with the availabilities over 2T periods; false (traced,
  // profile left empty) when that exceeds the budget.
  bool InitResourceProfile(const CProject* project, RemainingCapacityProfile& profile);
  // The remaining-capacity operations check no bounds: start + d(activity) must
  // not exceed 2T. Each counts the cells it works through towards the run's
  // reports, so none of them is const.
  void ReserveResources(const CProject* project, int activity, int start, RemainingCapacityProfile& profile);
  void ReleaseResources(const CProject* project, int activity, int start, RemainingCapacityProfile& profile);
  bool IsResourceFeasible(const CProject* project, int activity, int start, const RemainingCapacityProfile& profile);

  // The periods of [start, start + d(activity)) in which some resource type
  // has less capacity left than the activity requires: the first of them
  // (scanning upward) or the last (scanning downward), or -1 when there is
  // none. No start that covers such a period can fit, which lets a start
  // search skip past it; each period is tested for all types before the
  // next, so a shortage is found after as few periods as possible.
  int FirstShortPeriod(const CProject* project, int activity, int start, const RemainingCapacityProfile& profile);
  int LastShortPeriod(const CProject* project, int activity, int start, const RemainingCapacityProfile& profile);

 protected:
  // Forgets the last run: its reason for no schedule and its count of work.
  void BeginRun() {
    m_noScheduleReason.clear();
    m_cellsSinceWorkReport = 0;
  }

  // Counts cells of work on a capacity profile and calls the work listener
  // once kCellsPerReport of them have added up since the last call or since
  // the run began.
  void CountProfileWork(std::int64_t cells) {
    m_cellsSinceWorkReport += cells;
    if (m_cellsSinceWorkReport < kCellsPerReport) return;
    m_cellsSinceWorkReport = 0;
    if (m_workListener) m_workListener();
  }

  // Cleared by BeginRun, set where the run gives up.
  std::string m_noScheduleReason;

 private:
  std::function<void()> m_workListener;
  std::int64_t m_cellsSinceWorkReport = 0;
};
