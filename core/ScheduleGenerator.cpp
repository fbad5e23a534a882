#include "core/ScheduleGenerator.h"

void CScheduleGenerator::InitResourceProfile(const CProject* project, RemainingCapacityProfile& profile) {
  const int K = project->GetNumberOfResources();
  profile.m_periods = 2 * project->GetSumOfDurations();
  profile.m_K = K;
  profile.m_free.assign(static_cast<std::size_t>(profile.m_periods) * K, 0);
  for (int t = 0; t < profile.m_periods; ++t)
    for (int k = 0; k < K; ++k) profile[t][k] = project->GetAvailability(k);
}

void CScheduleGenerator::ReserveResources(const CProject* project, int activity, int start,
                                          RemainingCapacityProfile& profile) {
  const int finish = start + project->GetDuration(activity);
  for (int k = 0; k < project->GetNumberOfResources(); ++k)
    for (int t = start; t < finish; ++t) profile[t][k] -= project->GetResourceRequirement(activity, k);
}

void CScheduleGenerator::ReleaseResources(const CProject* project, int activity, int start,
                                          RemainingCapacityProfile& profile) {
  const int finish = start + project->GetDuration(activity);
  for (int k = 0; k < project->GetNumberOfResources(); ++k)
    for (int t = start; t < finish; ++t) profile[t][k] += project->GetResourceRequirement(activity, k);
}

bool CScheduleGenerator::IsResourceFeasible(const CProject* project, int activity, int start,
                                            const RemainingCapacityProfile& profile) const {
  const int finish = start + project->GetDuration(activity);
  for (int k = 0; k < project->GetNumberOfResources(); ++k)
    for (int t = start; t < finish; ++t)
      if (profile[t][k] < project->GetResourceRequirement(activity, k)) return false;
  return true;
}
