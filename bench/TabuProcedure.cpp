// Tabu search with the time limit of --time-limit (1 second by default). Extra
// columns: the best makespan of the 42 constructive runs it starts from, and
// the iterations it completed; both "-" without a schedule, which it returns
// only when its profiles would exceed the budget: it then stops before any
// constructive run, so there is neither a start nor a search. --report-gaps
// adds the longest ms between the run's reports.
#include <string>

#include "bench/BenchProcedure.h"
#include "bench/ReportGaps.h"
#include "core/TSScheduleGenerator.h"

namespace {

const bool kRegistered = RegisterBenchProcedure(
    {"tabu",
     "tabu search within --time-limit seconds (default 1); extra: best constructive, iterations "
     "[, longest ms between reports]",
     {"time-limit", "reference"},
     [](const BenchOptions& options) {
       const float seconds = static_cast<float>(TimeLimitSeconds(options, 1.0));
       const bool reportGaps = options.Has("report-gaps");
       return std::vector<BenchRun>{{"tabu", true, [seconds, reportGaps](const CProject& project) {
                                       ReportGaps gaps;
                                       CTSScheduleGenerator generator(seconds);
                                       if (reportGaps) generator.AddListener(&gaps);
                                       BenchResult result{generator.GenerateSchedule(&project), {}, {"-", "-"}};
                                       if (!result.startTimes.empty())
                                         result.extraColumns = {std::to_string(generator.GetBestConstructiveMakespan()),
                                                                std::to_string(generator.GetCompletedIterations())};
                                       if (reportGaps) result.extraColumns.push_back(gaps.End());
                                       result.noScheduleReason = generator.GetNoScheduleReason();
                                       return result;
                                     }}};
     },
     {"schedules", "report-gaps"}});

}  // namespace
