/*
 * Draws each activity's random priority on its first ComputePriority call and caches it, so later
 * calls for that activity return the same value.
 */
#include "core/RANDHeuristic.h"

#include <cmath>

#include "platform/Random.h"
#include "platform/Trace.h"

CRANDHeuristic::CRANDHeuristic(const CProject* project) : CHeuristic(project) {
  platform::Trace("rand created\n");
  // One flag and one value per activity; every flag starts unset.
  m_drawn.assign(project->GetNumberOfActivities(), 0);
  m_values.assign(project->GetNumberOfActivities(), 0);
}

int CRANDHeuristic::ComputePriority(int activity) {
  if (!m_drawn[activity]) {
    // 32767, not 32768: the largest draw maps to exactly 100.
    m_values[activity] = static_cast<int>(std::ceil(platform::Rand() * 100.0 / platform::kRandMax));
    m_drawn[activity] = 1;
  }
  return m_values[activity];
}
