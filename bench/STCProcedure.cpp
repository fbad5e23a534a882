// The STC procedure: a baseline from the chosen base procedure, its analysis
// with the makespan simulation, and the buffering under the deadline of the
// chosen service level (the service level dialog's rule: at least the baseline
// makespan). --report-gaps adds the longest ms between the buffering's reports
// (the analysis reports nothing; its ms are a column of their own).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchFiles.h"
#include "bench/BenchProcedure.h"
#include "bench/ReportGaps.h"
#include "core/ExternalScheduleGenerator.h"
#include "core/NewBQScheduleGenerator.h"
#include "core/ParallelScheduleGenerator.h"
#include "core/STCHelperClass.h"
#include "core/STCScheduleGenerator.h"
#include "core/SerialScheduleGenerator.h"
#include "core/TSScheduleGenerator.h"
#include "platform/DynamicLibrary.h"

namespace {

using BaseFactory = std::function<std::unique_ptr<CScheduleGenerator>()>;

// A baseline procedure for STC: its label follows "stc/" in the run label, and create makes a
// fresh generator for each RunSTC call, so no generator state carries over between projects.
struct Base {
  std::string label;
  BaseFactory create;
};

// Exits with status 2 after printing the message, so option errors found while the runs are
// expanded stop the program before any project is run.
[[noreturn]] void Reject(const std::string& message) {
  std::fprintf(stderr, "varnek-bench: %s\n", message.c_str());
  std::exit(2);
}

RuleCode RuleOf(const std::string& name) {
  static const char* const kNames[kNumberOfRules] = {"SPT", "LPT", "MINSLK", "EST", "LST", "EFT", "LFT", "RAND"};
  for (int r = 0; r < kNumberOfRules; ++r)
    if (name == kNames[r]) return static_cast<RuleCode>(kRuleSPT + r);
  Reject("unknown rule " + name);
}

DirectionCode DirectionOf(const std::string& name) {
  if (name == "forward") return kDirectionForward;
  if (name == "backward") return kDirectionBackward;
  // Any other name gives the bidirectional direction.
  return kDirectionBidirectional;
}

std::vector<Base> ConstructiveBases(const BenchOptions& options) {
  std::vector<Base> bases;
  for (const std::string& scheme : SelectedSchemes(options))
    for (const std::string& direction : SelectedDirections(options))
      for (const std::string& rule : SelectedRules(options)) {
        // Names become codes here, before the factories are made, so an unknown rule is refused
        // while the runs are expanded, and the lambdas capture only the codes.
        const RuleCode ruleCode = RuleOf(rule);
        const DirectionCode directionCode = DirectionOf(direction);
        BaseFactory create;
        // Any scheme other than "serial" gives the parallel generator.
        if (scheme == "serial")
          create = [=] { return std::make_unique<CSerialScheduleGenerator>(ruleCode, directionCode); };
        else
          create = [=] { return std::make_unique<CParallelScheduleGenerator>(ruleCode, directionCode); };
        // One base per scheme, direction and rule: two schemes, one direction and three rules give
        // 6 bases, labelled like "serial-forward-SPT".
        bases.push_back({scheme + "-" + direction + "-" + rule, create});
      }
  return bases;
}

std::vector<Base> SelectedBases(const BenchOptions& options) {
  const std::string base = options.Get("base", "constructive");
  if (base == "constructive") return ConstructiveBases(options);
  if (base == "tabu") {
    // The workbench presets a tabu search base to 1 second.
    const float seconds = static_cast<float>(TimeLimitSeconds(options, 1.0));
    return {{"tabu", [seconds] { return std::make_unique<CTSScheduleGenerator>(seconds); }}};
  }
  if (base == "bb") {
    // No time limit, as in the workbench: meant for sets the search finishes quickly.
    return {{"bb", [] { return std::make_unique<CNewBQScheduleGenerator>(); }}};
  }
  if (base == "library") {
    const std::string path = options.Get("library", "./dlltest.dll");
    std::string why;
    // The library is loaded once; each generator gets a raw pointer, while the factory's copy of
    // the shared pointer keeps the library loaded.
    std::shared_ptr<platform::DynamicLibrary> library = LoadSchedulingLibrary(path, why);
    if (!library) Reject(Refusal(path, why));
    return {{"library", [library] {
               auto generator = std::make_unique<CExternalScheduleGenerator>();
               generator->SetLibrary(library.get());
               return generator;
             }}};
  }
  Reject("--base accepts constructive, bb, tabu or library, not " + base);
}

// The options that each base reads beyond those of every STC run.
const std::map<std::string, std::vector<std::string>> kBaseOptions = {
    {"constructive", {"scheme", "direction", "rule"}}, {"bb", {}}, {"tabu", {"time-limit"}}, {"library", {"library"}}};

// The options of the bases but the chosen one; none for a --base that the
// runs refuse in their own words.
std::map<std::string, std::string> UnreadByBase(const BenchOptions& options) {
  const std::string base = options.Get("base", "constructive");
  std::map<std::string, std::string> unread;
  // An unknown base gives no refusals here, so the later message of SelectedBases about --base is
  // the one printed.
  if (!kBaseOptions.count(base)) return unread;
  // With --base tabu, for example, scheme, direction, rule and library each map to "with --base
  // tabu", while time-limit stays readable.
  for (const auto& [other, reads] : kBaseOptions)
    if (other != base)
      for (const std::string& option : reads) unread[option] = "with --base " + base;
  return unread;
}

double ServiceLevel(const BenchOptions& options) {
  const std::string text = options.Get("service-level", "0.95");
  char* end = nullptr;
  const double level = std::strtod(text.c_str(), &end);
  // The whole text must be a number: "0.9x" leaves end at "x" and is refused, and the negated
  // range test also refuses NaN.
  if (text.empty() || *end != '\0' || !(level >= 0.0 && level <= 1.0))
    Reject("--service-level needs a probability 0..1, not " + text);
  return level;
}

double MillisecondsSince(std::chrono::steady_clock::time_point begin) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
}

std::string Format(const char* format, double value) {
  char text[32];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

BenchResult RunSTC(const CProject& project, const BaseFactory& createBase, double level, bool reportGaps) {
  auto helper = std::make_unique<CSTCHelperClass>(&project);
  // The baseline generator is set before the analysis runs, and the analysis time leaves out
  // making the helper and the generator.
  helper->SetBaselineGenerator(createBase());
  const auto analysisBegin = std::chrono::steady_clock::now();
  helper->AnalyseBaselineSchedule();
  const double analysisMs = MillisecondsSince(analysisBegin);
  const int baselineMakespan = helper->GetBaselineMakespan();
  // The deadline is never below the baseline makespan: a baseline of 50 with a service-level
  // deadline of 47 gives 50.
  const int deadline = std::max(baselineMakespan, helper->GetDeadlineForServiceLevel(level));

  // gaps is declared before the generator, so it is destroyed after it and outlives the listener
  // pointer the generator holds; its clock starts here, just before buffering.
  ReportGaps gaps;
  CSTCScheduleGenerator generator;
  generator.SetDeadline(deadline);
  // The helper is handed over after its last use above; the local pointer is empty from here on.
  generator.SetHelper(std::move(helper));
  if (reportGaps) generator.AddListener(&gaps);
  const auto bufferingBegin = std::chrono::steady_clock::now();
  StartTimeArray starts = generator.GenerateSchedule(&project);
  const double bufferingMs = MillisecondsSince(bufferingBegin);
  // The extra columns follow the order named in the usage text, from baseline_makespan to
  // buffering_ms.
  BenchResult result{
      std::move(starts),
      {},
      {std::to_string(baselineMakespan), std::to_string(deadline), Format("%.2f", generator.GetInitialTotal()),
       Format("%.2f", generator.GetFinalTotal()), std::to_string(generator.GetNumberOfBuffers()),
       Format("%.3f", analysisMs), Format("%.3f", bufferingMs)}};
  // The gap column comes last and only with --report-gaps, matching the usage's optional bracketed
  // column.
  if (reportGaps) result.extraColumns.push_back(gaps.End());
  return result;
}

const bool kRegistered = RegisterBenchProcedure(
    {"stc",
     "STC robust schedule; --base constructive (the default; with --scheme, --direction, --rule), bb (no time "
     "limit), tabu (with --time-limit, default 1) or library (with --library PATH, default ./dlltest.dll); "
     "deadline by --service-level (default 0.95); makespan = buffered; extra: "
     "baseline_makespan deadline stc_before stc_after buffers analysis_ms buffering_ms [longest ms between reports]",
     {"base", "service-level", "scheme", "direction", "rule", "time-limit", "library", "reference"},
     [](const BenchOptions& options) {
       // The service level is parsed once while the runs are expanded, so an invalid value ends
       // the program before any run.
       const double level = ServiceLevel(options);
       const bool reportGaps = options.Has("report-gaps");
       std::vector<BenchRun> runs;
       for (Base& base : SelectedBases(options))
         runs.push_back({"stc/" + base.label, true,
                         [create = base.create, level, reportGaps](const CProject& project) {
                           return RunSTC(project, create, level, reportGaps);
                         },
                         true});
       return runs;
     },
     {"schedules", "report-gaps"},
     UnreadByBase});

}  // namespace
