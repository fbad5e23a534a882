#pragma once

#include "core/Heuristic.h"

// Minimum slack first: the value is latest minus earliest start.
class CMINSLKHeuristic : public CHeuristic {
 public:
  explicit CMINSLKHeuristic(const CProject* project) : CHeuristic(project) {}
  int ComputePriority(int activity) override;
};
