#pragma once

#include <vector>

#include "core/Heuristic.h"

// The shared base of the four time-window rules (EST, LST, EFT, LFT). Their
// backward list is the forward list of a mirror rule, with values mirrored in
// time (critical path length minus the mirror's value), so that each rule
// applies its own measure in the reversed network.
class CAssymetricPriorityHeuristic : public CHeuristic {
 public:
  explicit CAssymetricPriorityHeuristic(const CProject* project);

  // The mirrored value; the activity's own number before the backward list is built.
  int GetBackwardPriority(int activity) override;

 protected:
  // Takes the mirror's forward list position by position as the backward list;
  // the dummies keep their places and the value 0.
  void BuildMirroredBackwardList(CHeuristic& mirror);

 private:
  std::vector<int> m_backwardPriorities;
  std::vector<char> m_hasBackwardPriority;
};
