/*
 * Runs every scheduling procedure of the summary on one project and gathers one makespan record
 * per run. The requirement check comes first, then the constructive runs, then the optional
 * optimal and tabu runs. Each run goes through MakespanOf, which turns a missing schedule into a
 * SchedulingError. The records are finally reordered by a stable sort on makespan.
 */
#include "workbench/computation/SummaryRuns.h"

#include <string>

#include "core/NewBQScheduleGenerator.h"
#include "core/ParallelScheduleGenerator.h"
#include "core/SerialScheduleGenerator.h"
#include "core/TSScheduleGenerator.h"
#include "core/Utilities.h"
#include "platform/SchedulingError.h"
#include "platform/StableSort.h"
#include "workbench/computation/RequirementCheck.h"

namespace {

// `run` names the run in the reason: "A constructive run", "Tabu search".
int MakespanOf(CScheduleGenerator& generator, const char* run, const CProject& project, int n) {
  const StartTimeArray starts = generator.GenerateSchedule(&project);
  // A full schedule has one start per activity, and the last activity's start is taken as the
  // makespan; any other size means the run found no schedule.
  if (starts.size() == static_cast<std::size_t>(n)) return starts[n - 1];
  const std::string& reason = generator.GetNoScheduleReason();
  // Without a reason from the procedure, the error carries only its code.
  if (reason.empty()) throw platform::SchedulingError(kSummaryRunWithoutSchedule);
  throw platform::SchedulingError(kSummaryRunWithoutSchedule, std::string(run) + " found no schedule: " + reason + ".");
}

}  // namespace

std::vector<AlgorithmResult> RunSummary(const CProject& project, const SummaryOptions& options,
                                        const SummaryListeners& listeners) {
  // No run can schedule an activity that needs more than there is: said
  // before any of them starts.
  const std::string excess = RequirementExcessMessage(project);
  if (!excess.empty()) throw platform::SchedulingError(kSummaryRunWithoutSchedule, excess);
  const int n = project.GetNumberOfActivities();
  std::vector<AlgorithmResult> records;
  // 42 constructive runs plus at most the optimal and tabu runs.
  records.reserve(44);
  // Reports how many records exist. During a run that is the number of runs finished before it;
  // after the push it includes that run.
  auto tellFinished = [&listeners, &records] {
    if (listeners.afterConstructiveRun) listeners.afterConstructiveRun(static_cast<int>(records.size()));
  };
  for (DirectionCode direction : {kDirectionForward, kDirectionBackward, kDirectionBidirectional}) {
    for (RuleCode rule = kRuleSPT; rule <= kRuleLFT; ++rule) {
      CSerialScheduleGenerator serial(rule, direction);
      serial.SetWorkListener(tellFinished);
      records.push_back({MakespanOf(serial, "A constructive run", project, n), kSchemeSerial, direction, rule});
      tellFinished();
      CParallelScheduleGenerator parallel(rule, direction);
      parallel.SetWorkListener(tellFinished);
      records.push_back({MakespanOf(parallel, "A constructive run", project, n), kSchemeParallel, direction, rule});
      tellFinished();
    }
  }
  if (options.includeOptimal) {
    CNewBQScheduleGenerator optimal;
    if (listeners.progress != nullptr) optimal.AddListener(listeners.progress);
    // The optimal and tabu records repeat their scheme code as direction and rule.
    records.push_back({MakespanOf(optimal, "The optimal procedure", project, n), kAlgorithmOptimalRecord,
                       kAlgorithmOptimalRecord, kAlgorithmOptimalRecord});
  }
  if (options.includeTabu) {
    CTSScheduleGenerator tabu(static_cast<float>(options.seconds));
    if (listeners.tabu != nullptr) tabu.AddListener(listeners.tabu);
    records.push_back({MakespanOf(tabu, "Tabu search", project, n), kAlgorithmTabuSearch, kAlgorithmTabuSearch,
                       kAlgorithmTabuSearch});
  }
  // The comparator reads the first int of the record each element points to.
  std::vector<const AlgorithmResult*> order;
  for (const AlgorithmResult& record : records) order.push_back(&record);
  // Sorting pointers with a stable sort keeps equal makespans in run order.
  platform::StableSort(order, CompareFirstAscending);
  std::vector<AlgorithmResult> sorted;
  sorted.reserve(records.size());
  for (const AlgorithmResult* record : order) sorted.push_back(*record);
  return sorted;
}
