#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/Project.h"

class CProgressListener;
class CTSListener;

// One run of the performance summary. scheme: 301 serial, 302 parallel, 104
// the optimal procedure, 106 tabu search; direction 201..203 and rule 400..406
// for the constructive runs, the scheme's code again for the other two. The
// makespan comes first: the records are sorted by their first int.
struct AlgorithmResult {
  std::int32_t makespan;
  std::int32_t scheme;
  std::int32_t direction;
  std::int32_t rule;
};

struct SummaryOptions {
  bool includeOptimal = false;
  bool includeTabu = false;
  int seconds = 5;  // time limit of the tabu search run
};

// The listeners are not owned; each is handed to its procedure when that one
// runs. afterConstructiveRun hears, after each of the 42 constructive runs and
// during a long one (after a fixed amount of its work), how many of them have
// finished, so that the series can show its progress and be stopped by raising
// from the call.
struct SummaryListeners {
  CProgressListener* progress = nullptr;
  CTSListener* tabu = nullptr;
  std::function<void(int finished)> afterConstructiveRun;
};

constexpr int kSummaryConstructiveRuns = 42;

// The code of the SchedulingError raised when a run finds no schedule: the
// optimal procedure uses it for the same failure.
constexpr int kSummaryRunWithoutSchedule = 6;

// Runs the 42 constructive variants (directions 201..203 outer, rules
// 400..406 inner, the serial before the parallel scheme), then the optimal
// procedure and tabu search when included, on the project, and returns their
// records sorted by makespan, equal makespans in run order. Raises
// platform::SchedulingError when a procedure does, or when a run finds no
// schedule: with the reason in words where the procedure gives one, and before
// any run when a requirement exceeds its availability.
std::vector<AlgorithmResult> RunSummary(const CProject& project, const SummaryOptions& options,
                                        const SummaryListeners& listeners);
