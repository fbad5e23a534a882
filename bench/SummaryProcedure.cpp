// The performance summary's runs (RunSummary): the 42 constructive variants
// and, with --include-tabu, tabu search for --time-limit whole seconds
// (default 5). Extra columns: the ms of the 42 constructive runs alone and the
// best makespan of all runs. With tabu search the constructive runs are timed
// in a run of their own first.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>

#include "bench/BenchProcedure.h"
#include "workbench/computation/SummaryRuns.h"

namespace {

BenchResult RunOnce(const CProject& project, const SummaryOptions& tabu) {
  const auto begin = std::chrono::steady_clock::now();
  std::vector<AlgorithmResult> records = RunSummary(project, {}, {});
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
  if (tabu.includeTabu) records = RunSummary(project, tabu, {});
  char constructiveMs[32];
  std::snprintf(constructiveMs, sizeof constructiveMs, "%.3f", ms);
  return {{}, "ok", {constructiveMs, std::to_string(records.front().makespan)}};
}

const bool kRegistered = RegisterBenchProcedure(
    {"summary",
     "the performance summary's 42 constructive runs [--include-tabu for --time-limit whole seconds (default 5)]; "
     "no schedules kept; extra: constructive ms, best makespan",
     {"time-limit", "reference"},
     [](const BenchOptions& options) {
       SummaryOptions tabu;
       tabu.includeTabu = options.Has("include-tabu");
       tabu.seconds = static_cast<int>(std::lround(TimeLimitSeconds(options, 5.0)));
       return std::vector<BenchRun>{{tabu.includeTabu ? "summary+tabu" : "summary", true,
                                     [tabu](const CProject& project) { return RunOnce(project, tabu); }}};
     },
     {"include-tabu"},
     [](const BenchOptions& options) {
       return options.Has("include-tabu")
                  ? std::map<std::string, std::string>{}
                  : std::map<std::string, std::string>{{"time-limit", "without --include-tabu"}};
     }});

}  // namespace
