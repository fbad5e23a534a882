/*
 * Values duration below the largest duration, so longer activities come first.
 */
#include "core/LPTHeuristic.h"

int CLPTHeuristic::ComputePriority(int activity) {
  return m_project->GetLargestDuration() - m_project->GetDuration(activity);
}
