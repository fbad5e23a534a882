// The priority-rule schemes: one run per selected scheme, direction and rule.
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchProcedure.h"
#include "core/ParallelScheduleGenerator.h"
#include "core/SerialScheduleGenerator.h"

namespace {

// Any name other than "backward" or "bidirectional" maps to forward, including names this function
// does not know.
DirectionCode DirectionOf(const std::string& name) {
  if (name == "backward") return kDirectionBackward;
  if (name == "bidirectional") return kDirectionBidirectional;
  return kDirectionForward;
}

// The code relies on RuleCode listing these rules consecutively from kRuleSPT in exactly this
// order. For example, "EST" at index 3 maps to kRuleSPT + 3. An unknown name maps to SPT.
RuleCode RuleOf(const std::string& name) {
  const std::vector<std::string> names{"SPT", "LPT", "MINSLK", "EST", "LST", "EFT", "LFT", "RAND"};
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i] == name) return static_cast<RuleCode>(kRuleSPT + i);
  }
  return kRuleSPT;
}

// Scheme is the outer loop, then direction, then rule. With every option set to "all" this gives 2
// × 3 × 8 = 48 runs, from "serial-forward-SPT" to "parallel-bidirectional-RAND".
std::vector<BenchRun> ExpandConstructive(const BenchOptions& options) {
  std::vector<BenchRun> runs;
  for (const std::string& scheme : SelectedSchemes(options)) {
    for (const std::string& direction : SelectedDirections(options)) {
      for (const std::string& rule : SelectedRules(options)) {
        const bool serial = scheme == "serial";
        const RuleCode ruleCode = RuleOf(rule);
        const DirectionCode directionCode = DirectionOf(direction);
        // The capture is by value because the runs outlive this loop. Each call builds a fresh
        // generator, so no state carries from one project to the next.
        runs.push_back({scheme + "-" + direction + "-" + rule, true, [=](const CProject& project) {
                          std::unique_ptr<CConstructiveScheduleGenerator> generator;
                          if (serial) {
                            generator = std::make_unique<CSerialScheduleGenerator>(ruleCode, directionCode);
                          } else {
                            generator = std::make_unique<CParallelScheduleGenerator>(ruleCode, directionCode);
                          }
                          BenchResult result{generator->GenerateSchedule(&project), {}, {}};
                          // The reason is read after the run, because the generator sets it while
                          // it schedules. The driver prints it when the start-time array is empty.
                          result.noScheduleReason = generator->GetNoScheduleReason();
                          return result;
                        }});
      }
    }
  }
  return runs;
}

const bool kConstructiveRegistered =
    RegisterBenchProcedure({"constructive",
                            "priority-rule schemes; --scheme, --direction and --rule select, all: every one",
                            {"scheme", "direction", "rule", "reference"},
                            ExpandConstructive,
                            {"schedules"}});

}  // namespace
