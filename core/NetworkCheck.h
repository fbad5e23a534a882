#pragma once

#include <string>
#include <vector>

#include "core/Project.h"

// The raw network of a project file, before a project is built from it.
struct NetworkData {
  int n = 0;
  int K = 0;
  std::vector<int> availabilities;
  std::vector<int> durations;
  std::vector<std::vector<int>> requirements;    // [i][k]
  std::vector<std::vector<int>> successorLists;  // [i], 0-based
};

// Checks the invariants every procedure relies on (sizes, signs, successor
// range, repeats, self-arcs, acyclicity, dummies, every activity but the end
// with a successor, every activity but the start with a predecessor), and
// that the sum of durations (doubled) and each resource type's sum of
// requirements fit an int.
// Returns an empty string when the network holds them, otherwise a message
// that names what is wrong and where (activities shown 1-based).
std::string FindNetworkFault(const NetworkData& network);
std::string FindNetworkFault(const CProject& project);
