/*
 * Gives the time-window rules a backward list taken from a mirror rule's forward list, with each
 * value turned around the critical path length.
 */
#include "core/AssymetricPriorityHeuristic.h"

CAssymetricPriorityHeuristic::CAssymetricPriorityHeuristic(const CProject* project)
    : CHeuristic(project),
      m_backwardPriorities(project->GetNumberOfActivities(), 0),
      m_hasBackwardPriority(project->GetNumberOfActivities(), 0) {}

int CAssymetricPriorityHeuristic::GetBackwardPriority(int activity) {
  return m_hasBackwardPriority[activity] ? m_backwardPriorities[activity] : activity;
}

void CAssymetricPriorityHeuristic::BuildMirroredBackwardList(CHeuristic& mirror) {
  const int n = m_project->GetNumberOfActivities();
  // The mirror's forward list must be built before its items and values are read.
  mirror.BuildForwardList();
  const int criticalPathLength = m_project->GetCriticalPathLength();
  for (int p = 1; p <= n - 2; ++p) {
    const int activity = mirror.GetForwardListItem(p);
    m_backwardList[p] = activity;
    // With critical path length 12 and mirror value 5, the backward value is 7.
    m_backwardPriorities[activity] = criticalPathLength - mirror.GetForwardPriorityAt(p);
    m_hasBackwardPriority[activity] = 1;
  }
  for (int dummy : {0, n - 1}) {
    m_backwardList[dummy] = dummy;
    m_backwardPriorities[dummy] = 0;
    m_hasBackwardPriority[dummy] = 1;
  }
}
