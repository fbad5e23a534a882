/*
 * Values an activity by its latest finish; an earliest start rule supplies the backward list.
 */
#include "core/LFTHeuristic.h"

#include "core/ESTHeuristic.h"

int CLFTHeuristic::ComputePriority(int activity) { return m_project->GetLatestFinish(activity); }

void CLFTHeuristic::BuildBackwardList() {
  CESTHeuristic mirror(m_project);
  BuildMirroredBackwardList(mirror);
}
