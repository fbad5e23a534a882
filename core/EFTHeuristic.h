#pragma once

#include "core/AssymetricPriorityHeuristic.h"

// Earliest finish first; mirrored by the latest start rule.
class CEFTHeuristic : public CAssymetricPriorityHeuristic {
 public:
  explicit CEFTHeuristic(const CProject* project) : CAssymetricPriorityHeuristic(project) {}
  void BuildBackwardList() override;
  int ComputePriority(int activity) override;
};
