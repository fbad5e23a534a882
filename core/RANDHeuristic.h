#pragma once

#include <vector>

#include "core/Heuristic.h"

// Random priorities: each activity draws one value 0..100 from the program's
// random stream the first time it is asked, and keeps it for the object's life.
class CRANDHeuristic : public CHeuristic {
 public:
  explicit CRANDHeuristic(const CProject* project);
  int ComputePriority(int activity) override;

 private:
  std::vector<char> m_drawn;
  std::vector<int> m_values;
};
