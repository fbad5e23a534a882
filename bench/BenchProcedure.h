#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/Project.h"

// The procedures of varnek-bench. Each family lives in its own source file
// (EarlyLateProcedures.cpp, ...) and registers its entries from there with a
// namespace-scope
//
//   const bool kRegistered =
//       RegisterBenchProcedure({"name", "usage text", {"reference", "own-option"}, Expand, {"schedules"}});
//
// so adding a family touches no shared line: CMake picks up every bench/*.cpp.
// A procedure names every option it reads; the driver refuses any other before
// a run, so that no option is given in vain.
// Expand turns the parsed options into the runs of one project, one per
// variant: a constructive family, say, makes one run per element of
// SelectedSchemes x SelectedDirections x SelectedRules, labelled like
// "serial-forward-SPT". The driver times each run, checks its schedule with the
// independent checker and prints one line per run.

// The command line's options by name without dashes ("scheme" -> "all", a
// flag -> "1"); the driver keeps the --reference tables itself. The common ones
// are checked by the driver before any procedure reads them: scheme,
// direction, rule and time-limit.
struct BenchOptions {
  std::map<std::string, std::string> values;

  bool Has(const std::string& name) const { return values.count(name) != 0; }
  std::string Get(const std::string& name, const std::string& fallback) const;
};

// The selections of the common options, in their canonical order; the
// defaults are the workbench's: serial, forward, SPT.
std::vector<std::string> SelectedSchemes(const BenchOptions& options);     // "serial", "parallel"
std::vector<std::string> SelectedDirections(const BenchOptions& options);  // "forward", "backward", "bidirectional"
std::vector<std::string> SelectedRules(const BenchOptions& options);       // "SPT" .. "RAND"
double TimeLimitSeconds(const BenchOptions& options, double fallback);

// What one run returns. With an empty status the driver decides it from the
// schedule ("ok", "infeasible: <why>", "no-schedule"); a procedure sets it only
// for what the schedule cannot tell ("error <code>", "timeout").
struct BenchResult {
  StartTimeArray startTimes;  // empty: no schedule
  std::string status;
  std::vector<std::string> extraColumns;  // printed after the status
  // Why there is no schedule, in the procedure's words where it gave them:
  // printed on standard error.
  std::string noScheduleReason = {};
};

struct BenchRun {
  std::string label;      // the procedure column of the output line
  bool resourceFeasible;  // false: the procedure ignores resources (checked for precedence only)
  std::function<BenchResult(const CProject& project)> run;  // may throw platform::SchedulingError
  // True: buffers in front of the dummy end may leave it after the last finish
  // (STC); the schedule is checked with the end moved back to that finish.
  bool endMayTrail = false;
};

struct BenchProcedure {
  std::string name;   // --procedure NAME
  std::string usage;  // one line for --help
  // The value options it reads, without dashes, common ("rule", "reference")
  // and its own alike.
  std::vector<std::string> options;
  std::function<std::vector<BenchRun>(const BenchOptions& options)> expand;
  std::vector<std::string> flags = {};  // the options without a value it reads, without dashes; given, they read "1"
  // Of `options` and `flags`, those that the other options given leave unread,
  // each with the words that say so ("with --base tabu"); null where every one
  // is always read.
  std::function<std::map<std::string, std::string>(const BenchOptions& options)> unread = nullptr;
  // Set by a procedure that measures something other than a schedule: it gets
  // the project files, prints its own lines and returns the exit status.
  std::function<int(const std::vector<std::string>& files, const BenchOptions& options)> runFiles = nullptr;
};

bool RegisterBenchProcedure(BenchProcedure procedure);
const BenchProcedure* FindBenchProcedure(const std::string& name);
const std::vector<BenchProcedure>& BenchProcedures();  // in the order of their names
