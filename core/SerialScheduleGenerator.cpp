/*
 * Builds schedules with the serial scheme: activities are taken one at a time in the heuristic's
 * list order. Each activity goes to its earliest (forward) or latest (backward) start that fits
 * the remaining capacity, given the activities already placed, and is then reserved in the run's
 * profile. The start bound reads the starts of predecessors (forward) or successors (backward), so
 * those entries count only once they are placed. The bidirectional variant interleaves both lists
 * and picks a direction at each step by priority. Any placement that fails, or a profile beyond
 * the budget, makes the run return an empty array.
 */
#include "core/SerialScheduleGenerator.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/Trace.h"

CSerialScheduleGenerator::CSerialScheduleGenerator(RuleCode rule, DirectionCode direction)
    : CConstructiveScheduleGenerator(rule, direction) {}

void CSerialScheduleGenerator::PrintName() {
  platform::Trace("%s", (GetDescription() + "serial scheduling scheme\n").c_str());
}

int CSerialScheduleGenerator::EarliestFeasibleStart(const CProject* project, int activity,
                                                    const RemainingCapacityProfile& profile,
                                                    const StartTimeArray& starts) {
  int t = 0;
  // The lower bound is the largest predecessor finish, or 0 without predecessors.
  for (int p : project->GetPredecessors(activity)) t = std::max(t, starts[p] + project->GetDuration(p));
  // The last start that still finishes within the profile: with 2T = 20 and d = 3 it is 17.
  const int latest = profile.Periods() - project->GetDuration(activity);
  // A start that covers a short period cannot fit, so the next candidate
  // after a shortage at period s is s + 1.
  while (t <= latest) {
    const int shortPeriod = FirstShortPeriod(project, activity, t, profile);
    if (shortPeriod < 0) return t;
    // For example, t = 4 and d = 3 with a shortage at period 5 make 6 the next start to try.
    t = shortPeriod + 1;
  }
  return -1;
}

int CSerialScheduleGenerator::LatestFeasibleStart(const CProject* project, int activity,
                                                  const RemainingCapacityProfile& profile,
                                                  const StartTimeArray& starts) {
  // Without successors the finish is bounded only by the end of the profile.
  int finish = profile.Periods();
  for (int s : project->GetSuccessors(activity)) finish = std::min(finish, starts[s]);
  const int d = project->GetDuration(activity);
  int t = finish - d;
  // Downward, the next candidate after a shortage at period s is the latest
  // start that finishes by s.
  while (t >= 0) {
    const int shortPeriod = LastShortPeriod(project, activity, t, profile);
    if (shortPeriod < 0) return t;
    // For example, a shortage at period 9 with d = 3 gives t = 6, covering periods 6..8 and
    // finishing at 9.
    t = shortPeriod - d;
  }
  return -1;
}

bool CSerialScheduleGenerator::ScheduleActivityForward(const CProject* project, int activity,
                                                       RemainingCapacityProfile& profile, StartTimeArray& starts) {
  const int s = EarliestFeasibleStart(project, activity, profile, starts);
  if (s < 0) return false;
  // The activity is reserved right away so that later placements see its usage.
  ReserveResources(project, activity, s, profile);
  starts[activity] = s;
  return true;
}

bool CSerialScheduleGenerator::ScheduleActivityBackward(const CProject* project, int activity,
                                                        RemainingCapacityProfile& profile, StartTimeArray& starts) {
  const int s = LatestFeasibleStart(project, activity, profile, starts);
  if (s < 0) return false;
  ReserveResources(project, activity, s, profile);
  starts[activity] = s;
  return true;
}

StartTimeArray CSerialScheduleGenerator::ScheduleForward(const CProject* project, std::unique_ptr<CHeuristic> rule) {
  const int n = project->GetNumberOfActivities();
  rule->BuildForwardList();
  StartTimeArray starts(n, 0);
  RemainingCapacityProfile profile;
  // When the budget is exceeded, IsWithinProfileBudget has already kept the reason for
  // GetNoScheduleReason.
  if (!InitResourceProfile(project, profile)) return {};
  for (int i = 0; i < n; ++i) {
    if (!ScheduleActivityForward(project, rule->GetForwardListItem(i), profile, starts)) return {};
  }
  return starts;
}

StartTimeArray CSerialScheduleGenerator::ScheduleBackward(const CProject* project, std::unique_ptr<CHeuristic> rule) {
  const int n = project->GetNumberOfActivities();
  rule->BuildBackwardList();
  StartTimeArray starts(n, 0);
  RemainingCapacityProfile profile;
  if (!InitResourceProfile(project, profile)) return {};
  // The backward list is taken from its last item to its first.
  for (int i = n - 1; i >= 0; --i) {
    if (!ScheduleActivityBackward(project, rule->GetBackwardListItem(i), profile, starts)) return {};
  }
  LeftJustify(project, starts, profile);
  return starts;
}

StartTimeArray CSerialScheduleGenerator::ScheduleBidirectional(const CProject* project,
                                                               std::unique_ptr<CHeuristic> rule) {
  const int n = project->GetNumberOfActivities();
  rule->BuildForwardList();
  rule->BuildBackwardList();
  std::vector<char> scheduled(n, 0);
  StartTimeArray starts(n, 0);
  RemainingCapacityProfile profile;
  if (!InitResourceProfile(project, profile)) return {};
  int f = 0;
  int b = n - 1;
  for (int step = 0; step < n; ++step) {
    while (f < n && scheduled[rule->GetForwardListItem(f)]) ++f;
    while (b >= 0 && scheduled[rule->GetBackwardListItem(b)]) --b;
    // Returns an empty array when a cursor runs past its list before all n activities are placed.
    if (f == n || b < 0) return {};  // the lists are no permutation: the network breaks its invariants
    const int fa = rule->GetForwardListItem(f);
    const int ba = rule->GetBackwardListItem(b);
    bool forward = true;
    if (fa != ba) {
      const int y = rule->GetForwardPriorityAt(f);
      const int x = rule->GetBackwardPriorityAt(b);
      // The lower priority value wins, and BreakTie settles equal values. For example, y = 3 and x
      // = 5 schedule forward; when both lists offer the same activity, it goes forward.
      forward = y < x || (y == x && rule->BreakTie(fa, ba) == fa);
    }
    const int activity = forward ? fa : ba;
    if (forward) {
      platform::Trace("%d forward\n", activity);
      if (!ScheduleActivityForward(project, activity, profile, starts)) return {};
    } else {
      platform::Trace("%d backward\n", activity);
      if (!ScheduleActivityBackward(project, activity, profile, starts)) return {};
    }
    // Marked so that neither cursor offers this activity again.
    scheduled[activity] = 1;
  }
  // LeftShiftPass is repeated until it returns false.
  while (LeftShiftPass(project, profile, starts)) {
  }
  return starts;
}
