#pragma once

#include "core/AssymetricPriorityHeuristic.h"

// Latest finish first; mirrored by the earliest start rule.
class CLFTHeuristic : public CAssymetricPriorityHeuristic {
 public:
  explicit CLFTHeuristic(const CProject* project) : CAssymetricPriorityHeuristic(project) {}
  void BuildBackwardList() override;
  int ComputePriority(int activity) override;
};
