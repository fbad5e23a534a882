#pragma once

#include "core/AssymetricPriorityHeuristic.h"

// Earliest start first; mirrored by the latest finish rule.
class CESTHeuristic : public CAssymetricPriorityHeuristic {
 public:
  explicit CESTHeuristic(const CProject* project) : CAssymetricPriorityHeuristic(project) {}
  void BuildBackwardList() override;
  int ComputePriority(int activity) override;
};
