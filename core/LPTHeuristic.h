#pragma once

#include "core/Heuristic.h"

// Longest processing time first: the value is the largest duration minus the duration.
class CLPTHeuristic : public CHeuristic {
 public:
  explicit CLPTHeuristic(const CProject* project) : CHeuristic(project) {}
  int ComputePriority(int activity) override;
};
