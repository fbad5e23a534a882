#pragma once

#include <memory>

#include "core/ConstructiveScheduleGenerator.h"

// The parallel (time-incrementing) schedule generation scheme: at each decision
// time the eligible activities are tried in priority order and every one that
// fits starts (forward) or finishes (backward) there; then the scheme moves to
// the next finish (forward) or start (backward) of a placed activity.
// Bidirectional planning runs both sides at once on one candidate list.
class CParallelScheduleGenerator : public CConstructiveScheduleGenerator {
 public:
  CParallelScheduleGenerator(RuleCode rule, DirectionCode direction);

  void PrintName() override;

  StartTimeArray ScheduleForward(const CProject* project, std::unique_ptr<CHeuristic> rule) override;
  StartTimeArray ScheduleBackward(const CProject* project, std::unique_ptr<CHeuristic> rule) override;
  StartTimeArray ScheduleBidirectional(const CProject* project, std::unique_ptr<CHeuristic> rule) override;
};
