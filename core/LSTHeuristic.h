#pragma once

#include "core/AssymetricPriorityHeuristic.h"

// Latest start first; mirrored by the earliest finish rule.
class CLSTHeuristic : public CAssymetricPriorityHeuristic {
 public:
  explicit CLSTHeuristic(const CProject* project) : CAssymetricPriorityHeuristic(project) {}
  void BuildBackwardList() override;
  int ComputePriority(int activity) override;
};
