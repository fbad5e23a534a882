#pragma once

#include <vector>

#include "core/Project.h"

// The internal numbering of the procedures that work on a topological order:
// a stack holds the dummy start; the activity popped gets the next number; each
// successor, in the order of the popped activity's successor list, is pushed
// when its last predecessor has been numbered. On a valid network the dummy
// start keeps 0 and the dummy end becomes n-1.
struct TopologicalNumbering {
  std::vector<int> newNumber;  // indexed by project number
  std::vector<int> oldNumber;  // indexed by internal number
  bool complete = false;       // false when a cycle or an unreachable activity left some unnumbered
};

TopologicalNumbering ComputeTopologicalNumbering(const CProject& project);
