#pragma once

#include "core/Heuristic.h"

// Shortest processing time first: the value is the duration.
class CSPTHeuristic : public CHeuristic {
 public:
  explicit CSPTHeuristic(const CProject* project) : CHeuristic(project) {}
  int ComputePriority(int activity) override;
};
