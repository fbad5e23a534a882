/*
 * Checks the rule and direction codes and whether the project suits the priority-rule schemes,
 * then creates the rule object and hands it to the derived scheme's forward, backward or
 * bidirectional pass. The compaction helpers take a start-time array together with a
 * remaining-capacity profile that must match those starts exactly. Each move releases the
 * activity's requirements at its old start and reserves them at the new one, so the profile stays
 * true. RemoveFirstIdleGap closes one run of fully idle periods, while LeftJustify repeats left
 * shift passes and then moves the schedule so that it begins at 0.
 */
#include "core/ConstructiveScheduleGenerator.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/EFTHeuristic.h"
#include "core/ESTHeuristic.h"
#include "core/LFTHeuristic.h"
#include "core/LPTHeuristic.h"
#include "core/LSTHeuristic.h"
#include "core/MINSLKHeuristic.h"
#include "core/NetworkCheck.h"
#include "core/RANDHeuristic.h"
#include "core/SPTHeuristic.h"
#include "platform/StableSort.h"
#include "platform/Trace.h"

// Records (3, 7) and (3, 2) compare as greater, because their keys tie and activity 7 is after
// activity 2.
int CompareKeyThenActivity(const void* a, const void* b) {
  const int* x = static_cast<const int*>(a);
  const int* y = static_cast<const int*>(b);
  if (x[0] != y[0]) return x[0] < y[0] ? -1 : 1;
  if (x[1] != y[1]) return x[1] < y[1] ? -1 : 1;
  return 0;
}

CConstructiveScheduleGenerator::CConstructiveScheduleGenerator(RuleCode rule, DirectionCode direction)
    : m_direction(direction), m_rule(rule) {}

std::unique_ptr<CHeuristic> CConstructiveScheduleGenerator::CreateHeuristic(RuleCode rule, const CProject* project) {
  switch (rule) {
    case kRuleSPT:
      return std::make_unique<CSPTHeuristic>(project);
    case kRuleLPT:
      return std::make_unique<CLPTHeuristic>(project);
    case kRuleMINSLK:
      return std::make_unique<CMINSLKHeuristic>(project);
    case kRuleEST:
      return std::make_unique<CESTHeuristic>(project);
    case kRuleLST:
      return std::make_unique<CLSTHeuristic>(project);
    case kRuleEFT:
      return std::make_unique<CEFTHeuristic>(project);
    case kRuleLFT:
      return std::make_unique<CLFTHeuristic>(project);
    case kRuleRAND:
      return std::make_unique<CRANDHeuristic>(project);
    default:
      return nullptr;
  }
}

// The first network fault found is traced and stops the check; activity and resource numbers are
// traced counting from 1.
bool CConstructiveScheduleGenerator::IsWithinSchedulingLimits(const CProject* project) {
  const std::string fault = FindNetworkFault(*project);
  if (!fault.empty()) {
    platform::Trace("Constructive heuristic not run: %s\n", fault.c_str());
    return false;
  }
  for (int i = 0; i < project->GetNumberOfActivities(); ++i) {
    // An activity of duration 0 or less occupies no period, so its requirements are not held
    // against the availabilities.
    if (project->GetDuration(i) <= 0) continue;
    for (int k = 0; k < project->GetNumberOfResources(); ++k) {
      if (project->GetResourceRequirement(i, k) > project->GetAvailability(k)) {
        platform::Trace(
            "Constructive heuristic not run: activity %d requires %d of resource type %d, more than its "
            "availability %d\n",
            i + 1, project->GetResourceRequirement(i, k), k + 1, project->GetAvailability(k));
        return false;
      }
    }
  }
  return true;
}

StartTimeArray CConstructiveScheduleGenerator::GenerateSchedule(const CProject* project) {
  // BeginRun is called even when the run then returns no schedule.
  BeginRun();
  if (m_direction != kDirectionForward && m_direction != kDirectionBackward && m_direction != kDirectionBidirectional) {
    return {};
  }
  // The rule code is checked before the project limits, so an unknown rule traces nothing.
  if (m_rule < kRuleSPT || m_rule > kRuleRAND || !IsWithinSchedulingLimits(project)) return {};
  std::unique_ptr<CHeuristic> rule = CreateHeuristic(m_rule, project);
  switch (m_direction) {
    case kDirectionForward:
      return ScheduleForward(project, std::move(rule));
    case kDirectionBackward:
      return ScheduleBackward(project, std::move(rule));
    // Only the bidirectional code can reach this branch, because other codes already returned.
    default:
      return ScheduleBidirectional(project, std::move(rule));
  }
}

std::string CConstructiveScheduleGenerator::GetDescription() const {
  std::string text;
  switch (m_direction) {
    case kDirectionForward:
      text = "Forward planning ";
      break;
    case kDirectionBackward:
      text = "Backward planning ";
      break;
    case kDirectionBidirectional:
      text = "Bidirectional planning ";
      break;
    default:
      break;
  }
  static constexpr const char* kRulePhrases[kNumberOfRules] = {"with shortest processing time heuristic, ",
                                                               "with longest processing time heuristic, ",
                                                               "with minimum slack heuristic, ",
                                                               "with early start time heuristic, ",
                                                               "with late start time heuristic, ",
                                                               "with early finish time heuristic, ",
                                                               "with late finish time heuristic, ",
                                                               "with random priority heuristic, "};
  // An unknown rule code leaves only the direction phrase, and an unknown direction leaves only
  // the rule phrase.
  if (m_rule >= kRuleSPT && m_rule < kRuleSPT + kNumberOfRules) text += kRulePhrases[m_rule - kRuleSPT];
  return text;
}

bool CConstructiveScheduleGenerator::FitsAt(const CProject* project, int activity, int start,
                                            const RemainingCapacityProfile& profile) {
  // With 10 periods and a duration of 3, start 7 ends at 10 and passes this test, while start 8
  // fails.
  return start >= 0 && start + project->GetDuration(activity) <= profile.Periods() &&
         IsResourceFeasible(project, activity, start, profile);
}

bool CConstructiveScheduleGenerator::IsPeriodIdle(const RemainingCapacityProfile& profile, const CProject* project,
                                                  int t) const {
  for (int k = 0; k < project->GetNumberOfResources(); ++k) {
    // A period is idle only when every resource type still has its full availability.
    if (profile[t][k] != project->GetAvailability(k)) return false;
  }
  return true;
}

void CConstructiveScheduleGenerator::RemoveFirstIdleGap(const CProject* project, RemainingCapacityProfile& profile,
                                                        StartTimeArray& starts) {
  const int periods = profile.Periods();
  int first = 0;
  while (first < periods && !IsPeriodIdle(profile, project, first)) ++first;
  if (first == periods) {
    // The scan covered every period for every resource type, and that work is counted.
    CountProfileWork(std::int64_t{periods} * project->GetNumberOfResources());
    return;
  }
  int end = first + 1;
  while (end < periods && IsPeriodIdle(profile, project, end)) ++end;
  CountProfileWork(std::int64_t{end} * project->GetNumberOfResources());
  // If periods 3 and 4 are idle, first is 3, end is 5 and gap is 2. A start at 6 moves to 4, a
  // start at 4 moves to 3, and starts at or before 3 stay where they are.
  const int gap = end - first;
  for (int i = 0; i < project->GetNumberOfActivities(); ++i) {
    if (starts[i] <= first) continue;
    // An activity inside the gap (it needs no resource there) moves to the
    // gap's start, not before it: a full gap would take it below period 0.
    const int moved = std::max(starts[i] - gap, first);
    ReleaseResources(project, i, starts[i], profile);
    ReserveResources(project, i, moved, profile);
    starts[i] = moved;
  }
}

bool CConstructiveScheduleGenerator::LeftShiftPass(const CProject* project, RemainingCapacityProfile& profile,
                                                   StartTimeArray& starts) {
  const int n = project->GetNumberOfActivities();
  // Activities already at the first activity's start cannot move lower, because no start is
  // searched below base.
  const int base = starts[0];
  std::vector<KeyActivityRecord> order(n);
  for (int i = 0; i < n; ++i) order[i] = {starts[i], i};
  platform::StableSort(order, CompareKeyThenActivity);

  bool moved = false;
  int r = 0;
  while (r < n && order[r].key == base) ++r;
  for (; r < n; ++r) {
    const int a = order[r].activity;
    const int old = order[r].key;
    int est = base;
    // The finishes of predecessors are read from starts, so any move made earlier in this pass
    // counts.
    for (int p : project->GetPredecessors(a)) est = std::max(est, starts[p] + project->GetDuration(p));
    if (est >= old) continue;
    ReleaseResources(project, a, old, profile);
    // The first start from est that fits; old always does, as a's own
    // requirement was just released there. A start that covers a short period
    // cannot fit, so the search skips past each one it meets.
    int t = est;
    // With est 2, old 6 and a short period at 3, the search goes on from 4.
    for (int shortPeriod; t < old && (shortPeriod = FirstShortPeriod(project, a, t, profile)) >= 0;)
      t = std::min(shortPeriod + 1, old);
    ReserveResources(project, a, t, profile);
    starts[a] = t;
    if (t < old) moved = true;
  }
  return moved;
}

void CConstructiveScheduleGenerator::LeftJustify(const CProject* project, StartTimeArray& starts,
                                                 RemainingCapacityProfile& profile) {
  // A pass never raises a start, and no start goes below starts[0], so passes that report a move
  // cannot repeat forever.
  while (LeftShiftPass(project, profile, starts)) {
  }
  // If starts[0] is 3, every start is lowered by 3. The profile is not shifted with them.
  const int offset = starts[0];
  for (int& s : starts) s -= offset;
}
