#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/Heuristic.h"
#include "core/ScheduleGenerator.h"

// The schemes; the generator class is the scheme, so generators store no scheme code.
using SchemeCode = std::uint16_t;
constexpr SchemeCode kSchemeSerial = 301;
constexpr SchemeCode kSchemeParallel = 302;

using DirectionCode = std::uint16_t;
constexpr DirectionCode kDirectionForward = 201;
constexpr DirectionCode kDirectionBackward = 202;
constexpr DirectionCode kDirectionBidirectional = 203;

// Records sorted by CompareKeyThenActivity: a key, then an activity number.
struct KeyActivityRecord {
  int key;
  int activity;
};

// qsort-form comparator over records that begin with two ints, key then
// activity: ascending key, equal keys ascending activity.
int CompareKeyThenActivity(const void* a, const void* b);

// The base of the two priority-rule schemes (serial and parallel): holds the
// direction and the rule, creates the rule object of a run and dispatches on
// the direction, and provides the left shift that the schemes use to pull a
// schedule together afterwards.
class CConstructiveScheduleGenerator : public CScheduleGenerator {
 public:
  CConstructiveScheduleGenerator(RuleCode rule, DirectionCode direction);

  // "No schedule" for an unknown rule or direction code and for a project
  // outside the limits of the schemes (traced); nothing runs then.
  StartTimeArray GenerateSchedule(const CProject* project) override;

  DirectionCode GetDirection() const { return m_direction; }
  RuleCode GetRule() const { return m_rule; }
  // The direction phrase followed by the rule phrase.
  std::string GetDescription() const;

  // A new rule object of the code; null for an unknown code.
  static std::unique_ptr<CHeuristic> CreateHeuristic(RuleCode rule, const CProject* project);
  // True when the network holds the invariants the schemes rely on and every
  // activity of positive duration fits the availabilities; otherwise traces why.
  static bool IsWithinSchedulingLimits(const CProject* project);

  // Closes the first run of idle periods by moving every later activity back.
  // Tests resources only.
  void RemoveFirstIdleGap(const CProject* project, RemainingCapacityProfile& profile, StartTimeArray& starts);
  bool IsPeriodIdle(const RemainingCapacityProfile& profile, const CProject* project, int t) const;
  // Left shift passes until one moves nothing, then the schedule is moved to begin at 0.
  void LeftJustify(const CProject* project, StartTimeArray& starts, RemainingCapacityProfile& profile);

  // Each pass owns the rule object it receives. An empty result means "no schedule".
  virtual StartTimeArray ScheduleForward(const CProject* project, std::unique_ptr<CHeuristic> rule) = 0;
  virtual StartTimeArray ScheduleBackward(const CProject* project, std::unique_ptr<CHeuristic> rule) = 0;
  virtual StartTimeArray ScheduleBidirectional(const CProject* project, std::unique_ptr<CHeuristic> rule) = 0;

  // One pass over the activities in order of their start times, each moved to
  // its earliest precedence- and resource-feasible start not after its own;
  // returns whether any moved. The profile stays exact with every move.
  virtual bool LeftShiftPass(const CProject* project, RemainingCapacityProfile& profile, StartTimeArray& starts);

 protected:
  // IsResourceFeasible limited to the profile's periods: false for a start
  // below 0 or a finish beyond the last period.
  bool FitsAt(const CProject* project, int activity, int start, const RemainingCapacityProfile& profile);

 private:
  DirectionCode m_direction;
  RuleCode m_rule;
};
