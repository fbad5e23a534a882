#pragma once

#include <memory>

#include "core/ConstructiveScheduleGenerator.h"

// The serial (activity-incrementing) schedule generation scheme: activities in
// priority-list order, each at its earliest (forward) or latest (backward)
// precedence- and resource-feasible start; bidirectional planning interleaves
// the forward and the backward list.
class CSerialScheduleGenerator : public CConstructiveScheduleGenerator {
 public:
  CSerialScheduleGenerator(RuleCode rule, DirectionCode direction);

  void PrintName() override;

  StartTimeArray ScheduleForward(const CProject* project, std::unique_ptr<CHeuristic> rule) override;
  StartTimeArray ScheduleBackward(const CProject* project, std::unique_ptr<CHeuristic> rule) override;
  StartTimeArray ScheduleBidirectional(const CProject* project, std::unique_ptr<CHeuristic> rule) override;

  // The latest start that finishes by every placed successor (and by the end
  // of the profile) and fits the remaining capacity; -1 when none fits.
  virtual int LatestFeasibleStart(const CProject* project, int activity, const RemainingCapacityProfile& profile,
                                  const StartTimeArray& starts);
  // The earliest start after every placed predecessor that fits the remaining
  // capacity within the profile; -1 when none fits.
  virtual int EarliestFeasibleStart(const CProject* project, int activity, const RemainingCapacityProfile& profile,
                                    const StartTimeArray& starts);

  // Place one activity at its feasible start and reserve its requirement;
  // false when no start fits (the project lies outside the scheme's limits).
  bool ScheduleActivityForward(const CProject* project, int activity, RemainingCapacityProfile& profile,
                               StartTimeArray& starts);
  bool ScheduleActivityBackward(const CProject* project, int activity, RemainingCapacityProfile& profile,
                                StartTimeArray& starts);
};
