#pragma once

#include <cstdint>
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
  int* operator[](int t) { return &m_free[static_cast<std::size_t>(t) * m_K]; }
  const int* operator[](int t) const { return &m_free[static_cast<std::size_t>(t) * m_K]; }

 private:
  friend class CScheduleGenerator;
  int m_periods = 0;
  int m_K = 0;
  std::vector<int> m_free;
};

// The interface of every scheduling procedure. A generator receives a project
// for one run, reads it without changing it, and returns a new schedule, or an
// empty array when it cannot schedule.
class CScheduleGenerator {
 public:
  virtual StartTimeArray GenerateSchedule(const CProject* project) = 0;
  virtual void PrintName() = 0;
  virtual ~CScheduleGenerator() = default;

  // The remaining-capacity operations check no bounds: start + d(activity) must
  // not exceed 2T.
  void InitResourceProfile(const CProject* project, RemainingCapacityProfile& profile);
  void ReserveResources(const CProject* project, int activity, int start, RemainingCapacityProfile& profile);
  void ReleaseResources(const CProject* project, int activity, int start, RemainingCapacityProfile& profile);
  bool IsResourceFeasible(const CProject* project, int activity, int start,
                          const RemainingCapacityProfile& profile) const;
};
