// The precedence-only schedules: they ignore resources, so the driver checks
// their schedules for precedence, start times and makespan only.
#include "bench/BenchProcedure.h"
#include "core/EarlyStartScheduleGenerator.h"
#include "core/LateStartScheduleGenerator.h"

namespace {

template <class Generator>
std::vector<BenchRun> SingleRun(const std::string& label) {
  return {{label, false, [](const CProject& project) {
             Generator generator;
             return BenchResult{generator.GenerateSchedule(&project), {}, {}};
           }}};
}

std::vector<BenchRun> ExpandEarly(const BenchOptions&) { return SingleRun<CEarlyStartScheduleGenerator>("early"); }
std::vector<BenchRun> ExpandLate(const BenchOptions&) { return SingleRun<CLateStartScheduleGenerator>("late"); }

const bool kEarlyRegistered =
    RegisterBenchProcedure({"early", "early-start schedule", {"reference"}, ExpandEarly, {"schedules"}});
const bool kLateRegistered = RegisterBenchProcedure(
    {"late", "late-start schedule, deadline the longest path", {"reference"}, ExpandLate, {"schedules"}});

}  // namespace
