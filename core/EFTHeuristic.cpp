/*
 * Priority is the earliest finish; the backward list comes from a temporary latest start rule,
 * mirrored in time.
 */
#include "core/EFTHeuristic.h"

#include "core/LSTHeuristic.h"

int CEFTHeuristic::ComputePriority(int activity) { return m_project->GetEarliestFinish(activity); }

void CEFTHeuristic::BuildBackwardList() {
  CLSTHeuristic mirror(m_project);
  BuildMirroredBackwardList(mirror);
}
