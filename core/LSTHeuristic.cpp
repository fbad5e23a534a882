/*
 * Values an activity by its latest start; an earliest finish rule supplies the backward list.
 */
#include "core/LSTHeuristic.h"

#include "core/EFTHeuristic.h"

int CLSTHeuristic::ComputePriority(int activity) { return m_project->GetLatestStart(activity); }

void CLSTHeuristic::BuildBackwardList() {
  CEFTHeuristic mirror(m_project);
  BuildMirroredBackwardList(mirror);
}
