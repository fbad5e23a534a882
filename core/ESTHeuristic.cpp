/*
 * Priority is the earliest start; the backward list comes from a temporary latest finish rule,
 * mirrored in time.
 */
#include "core/ESTHeuristic.h"

#include "core/LFTHeuristic.h"

int CESTHeuristic::ComputePriority(int activity) { return m_project->GetEarliestStart(activity); }

void CESTHeuristic::BuildBackwardList() {
  CLFTHeuristic mirror(m_project);
  BuildMirroredBackwardList(mirror);
}
