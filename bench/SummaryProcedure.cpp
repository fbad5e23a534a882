// The performance summary's runs (RunSummary): the 42 constructive variants
// and, with --include-tabu, tabu search for --time-limit whole seconds
// (default 5). Extra columns: the ms of the 42 constructive runs alone and the
// best makespan of all runs. With tabu search the constructive runs are timed
// in a run of their own first. --report-gaps adds the longest ms between the
// reports of that run (with tabu search, of the second).
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>

#include "bench/BenchProcedure.h"
#include "bench/ReportGaps.h"
#include "workbench/computation/SummaryRuns.h"

namespace {

BenchResult RunOnce(const CProject& project, const SummaryOptions& tabu, bool reportGaps) {
  ReportGaps gaps;
  SummaryListeners listeners;
  if (reportGaps) {
    listeners.tabu = &gaps;
    listeners.afterConstructiveRun = [&gaps](int) { gaps.Mark(); };
  }
  const auto begin = std::chrono::steady_clock::now();
  std::vector<AlgorithmResult> records = RunSummary(project, {}, tabu.includeTabu ? SummaryListeners{} : listeners);
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
  if (tabu.includeTabu) {
    gaps = ReportGaps();
    records = RunSummary(project, tabu, listeners);
  }
  char constructiveMs[32];
  std::snprintf(constructiveMs, sizeof constructiveMs, "%.3f", ms);
  BenchResult result{{}, "ok", {constructiveMs, std::to_string(records.front().makespan)}};
  if (reportGaps) result.extraColumns.push_back(gaps.End());
  return result;
}

const bool kRegistered = RegisterBenchProcedure(
    {"summary",
     "the performance summary's 42 constructive runs [--include-tabu for --time-limit whole seconds (default 5)]; "
     "no schedules kept; extra: constructive ms, best makespan [, longest ms between reports]",
     {"time-limit", "reference"},
     [](const BenchOptions& options) {
       SummaryOptions tabu;
       tabu.includeTabu = options.Has("include-tabu");
       tabu.seconds = static_cast<int>(std::lround(TimeLimitSeconds(options, 5.0)));
       const bool reportGaps = options.Has("report-gaps");
       return std::vector<BenchRun>{
           {tabu.includeTabu ? "summary+tabu" : "summary", true,
            [tabu, reportGaps](const CProject& project) { return RunOnce(project, tabu, reportGaps); }}};
     },
     {"include-tabu", "report-gaps"},
     [](const BenchOptions& options) {
       return options.Has("include-tabu")
                  ? std::map<std::string, std::string>{}
                  : std::map<std::string, std::string>{{"time-limit", "without --include-tabu"}};
     }});

}  // namespace
