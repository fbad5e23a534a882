#include "core/TopologicalNumbering.h"

#include <algorithm>

TopologicalNumbering ComputeTopologicalNumbering(const CProject& project) {
  const int n = project.GetNumberOfActivities();
  TopologicalNumbering numbering;
  numbering.newNumber.assign(n, -1);
  numbering.oldNumber.reserve(n);
  std::vector<int> remaining(n);
  for (int i = 0; i < n; ++i) remaining[i] = project.GetNumberOfPredecessors(i);
  std::vector<int> stack{0};
  while (!stack.empty()) {
    const int v = stack.back();
    stack.pop_back();
    numbering.newNumber[v] = static_cast<int>(numbering.oldNumber.size());
    numbering.oldNumber.push_back(v);
    for (int s : project.GetSuccessors(v))
      if (--remaining[s] == 0) stack.push_back(s);
  }
  // An arc back into the start numbers it twice, so the count alone could hide
  // an activity that was never numbered.
  numbering.complete =
      static_cast<int>(numbering.oldNumber.size()) == n &&
      std::find(numbering.newNumber.begin(), numbering.newNumber.end(), -1) == numbering.newNumber.end();
  return numbering;
}
