/*
 * Holds the capacity-profile bookkeeping shared by the generators. InitResourceProfile checks the
 * cell budget, sizes a profile for 2T periods and fills it with the availabilities. Reserve,
 * release and the short-period scans then subtract, add back or test an activity's requirements
 * over its periods [start, start + d). Each operation passes the cells it worked through to
 * CountProfileWork, so the work listener fires after fixed amounts of work. The profile must be
 * initialised before the other operations are used, and they check no bounds.
 */
#include "core/ScheduleGenerator.h"

#include <algorithm>
#include <cstdio>

#include "core/Utilities.h"
#include "platform/Trace.h"

namespace {

// True as soon as one resource type in this period row has less left than the activity needs.
bool IsShort(const CProject* project, int activity, const int* period, int K) {
  for (int k = 0; k < K; ++k)
    if (period[k] < project->GetResourceRequirement(activity, k)) return true;
  return false;
}

}  // namespace

bool CScheduleGenerator::IsWithinProfileBudget(const CProject* project, std::int64_t periods) {
  // The product is taken in 64 bits. For example, 2^24 periods over 4 types is exactly the budget
  // of 2^26 cells and passes; 5 types fails.
  const std::int64_t cells = periods * project->GetNumberOfResources();
  if (cells <= kProfileBudgetCells) return true;
  char reason[256];
  std::snprintf(reason, sizeof reason,
                "a horizon of %lld periods over %s needs %lld MiB of capacity profile, more than the %lld MiB allowed",
                static_cast<long long>(periods),
                CountOf(project->GetNumberOfResources(), "resource type", "resource types").c_str(),
                static_cast<long long>(cells * sizeof(int) >> 20),
                static_cast<long long>(kProfileBudgetCells * sizeof(int) >> 20));
  m_noScheduleReason = reason;
  platform::Trace("No schedule: %s\n", reason);
  return false;
}

bool CScheduleGenerator::InitResourceProfile(const CProject* project, RemainingCapacityProfile& profile) {
  const int K = project->GetNumberOfResources();
  // The doubling happens in 64 bits, so twice a large duration sum does not overflow before the
  // budget check.
  const std::int64_t periods = 2 * std::int64_t{project->GetSumOfDurations()};
  // The profile is emptied before the budget check, so a rejected run leaves no periods and no
  // storage.
  profile.m_periods = 0;
  profile.m_K = K;
  profile.m_free.reset();
  if (!IsWithinProfileBudget(project, periods)) return false;
  profile.m_periods = static_cast<int>(periods);
  // Without resource types the rows are empty, however long the horizon.
  if (K == 0) return true;
  profile.m_free.reset(new int[static_cast<std::size_t>(periods) * K]);
  // Filled a report's worth of rows at a time: the whole profile can take
  // longer than a report may wait.
  const int rowsPerReport = static_cast<int>(std::max<std::int64_t>(1, kCellsPerReport / K));
  for (int first = 0; first < profile.m_periods;) {
    const int last = first + std::min(rowsPerReport, profile.m_periods - first);
    for (int t = first; t < last; ++t)
      for (int k = 0; k < K; ++k) profile[t][k] = project->GetAvailability(k);
    CountProfileWork(std::int64_t{last - first} * K);
    first = last;
  }
  return true;
}

void CScheduleGenerator::ReserveResources(const CProject* project, int activity, int start,
                                          RemainingCapacityProfile& profile) {
  // The finish is exclusive: the activity occupies periods start through finish - 1.
  const int finish = start + project->GetDuration(activity);
  for (int k = 0; k < project->GetNumberOfResources(); ++k)
    for (int t = start; t < finish; ++t) profile[t][k] -= project->GetResourceRequirement(activity, k);
  CountProfileWork(std::int64_t{finish - start} * project->GetNumberOfResources());
}

void CScheduleGenerator::ReleaseResources(const CProject* project, int activity, int start,
                                          RemainingCapacityProfile& profile) {
  const int finish = start + project->GetDuration(activity);
  for (int k = 0; k < project->GetNumberOfResources(); ++k)
    for (int t = start; t < finish; ++t) profile[t][k] += project->GetResourceRequirement(activity, k);
  CountProfileWork(std::int64_t{finish - start} * project->GetNumberOfResources());
}

bool CScheduleGenerator::IsResourceFeasible(const CProject* project, int activity, int start,
                                            const RemainingCapacityProfile& profile) {
  // Feasible means that no period of the activity's span is short.
  return FirstShortPeriod(project, activity, start, profile) < 0;
}

int CScheduleGenerator::FirstShortPeriod(const CProject* project, int activity, int start,
                                         const RemainingCapacityProfile& profile) {
  const int K = project->GetNumberOfResources();
  // Without resource types no period is short, however long the activity.
  if (K == 0) return -1;
  const int finish = start + project->GetDuration(activity);
  for (int t = start; t < finish; ++t) {
    if (IsShort(project, activity, profile[t], K)) {
      // Only the periods scanned are counted: with K = 3 and a shortage at start + 2, that is 9
      // cells.
      CountProfileWork(std::int64_t{t - start + 1} * K);
      return t;
    }
  }
  CountProfileWork(std::int64_t{finish - start} * K);
  return -1;
}

int CScheduleGenerator::LastShortPeriod(const CProject* project, int activity, int start,
                                        const RemainingCapacityProfile& profile) {
  const int K = project->GetNumberOfResources();
  if (K == 0) return -1;
  const int finish = start + project->GetDuration(activity);
  for (int t = finish - 1; t >= start; --t) {
    if (IsShort(project, activity, profile[t], K)) {
      // Counted downward from finish - 1 to the short period t inclusive.
      CountProfileWork(std::int64_t{finish - t} * K);
      return t;
    }
  }
  CountProfileWork(std::int64_t{finish - start} * K);
  return -1;
}
