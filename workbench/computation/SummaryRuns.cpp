#include "workbench/computation/SummaryRuns.h"

#include "core/NewBQScheduleGenerator.h"
#include "core/ParallelScheduleGenerator.h"
#include "core/SerialScheduleGenerator.h"
#include "core/TSScheduleGenerator.h"
#include "core/Utilities.h"
#include "platform/SchedulingError.h"
#include "platform/StableSort.h"

namespace {

int MakespanOf(CScheduleGenerator& generator, const CProject& project, int n) {
  const StartTimeArray starts = generator.GenerateSchedule(&project);
  if (starts.size() != static_cast<std::size_t>(n)) throw platform::SchedulingError(kSummaryRunWithoutSchedule);
  return starts[n - 1];
}

}  // namespace

std::vector<AlgorithmResult> RunSummary(const CProject& project, const SummaryOptions& options,
                                        const SummaryListeners& listeners) {
  const int n = project.GetNumberOfActivities();
  std::vector<AlgorithmResult> records;
  records.reserve(44);
  for (DirectionCode direction : {kDirectionForward, kDirectionBackward, kDirectionBidirectional}) {
    for (RuleCode rule = kRuleSPT; rule <= kRuleLFT; ++rule) {
      CSerialScheduleGenerator serial(rule, direction);
      records.push_back({MakespanOf(serial, project, n), kSchemeSerial, direction, rule});
      if (listeners.afterConstructiveRun) listeners.afterConstructiveRun(static_cast<int>(records.size()));
      CParallelScheduleGenerator parallel(rule, direction);
      records.push_back({MakespanOf(parallel, project, n), kSchemeParallel, direction, rule});
      if (listeners.afterConstructiveRun) listeners.afterConstructiveRun(static_cast<int>(records.size()));
    }
  }
  if (options.includeOptimal) {
    CNewBQScheduleGenerator optimal;
    if (listeners.progress != nullptr) optimal.AddListener(listeners.progress);
    records.push_back(
        {MakespanOf(optimal, project, n), kAlgorithmOptimalRecord, kAlgorithmOptimalRecord, kAlgorithmOptimalRecord});
  }
  if (options.includeTabu) {
    CTSScheduleGenerator tabu(static_cast<float>(options.seconds));
    if (listeners.tabu != nullptr) tabu.AddListener(listeners.tabu);
    records.push_back({MakespanOf(tabu, project, n), kAlgorithmTabuSearch, kAlgorithmTabuSearch, kAlgorithmTabuSearch});
  }
  // The comparator reads the first int of the record each element points to.
  std::vector<const AlgorithmResult*> order;
  for (const AlgorithmResult& record : records) order.push_back(&record);
  platform::StableSort(order, CompareFirstAscending);
  std::vector<AlgorithmResult> sorted;
  sorted.reserve(records.size());
  for (const AlgorithmResult* record : order) sorted.push_back(*record);
  return sorted;
}
