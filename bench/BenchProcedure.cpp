/*
 * Holds the registry of bench procedures and reads the common options. Registry is a
 * function-local static, so namespace-scope registrations in other files work whatever order those
 * files initialize in. RegisterBenchProcedure keeps the list sorted by name, which puts
 * BenchProcedures in name order. FindBenchProcedure searches that list linearly. The Selected*
 * functions expand "all" into the canonical list and otherwise pass the given value through
 * unchecked.
 */
#include "bench/BenchProcedure.h"

#include <algorithm>
#include <cstdlib>

namespace {

std::vector<BenchProcedure>& Registry() {
  static std::vector<BenchProcedure> procedures;
  return procedures;
}

// "all" selects every choice; otherwise the one named.
std::vector<std::string> Select(const BenchOptions& options, const std::string& name, const std::string& fallback,
                                std::vector<std::string> all) {
  const std::string value = options.Get(name, fallback);
  if (value == "all") return all;
  return {value};
}

}  // namespace

std::string BenchOptions::Get(const std::string& name, const std::string& fallback) const {
  auto it = values.find(name);
  return it == values.end() ? fallback : it->second;
}

std::vector<std::string> SelectedSchemes(const BenchOptions& options) {
  return Select(options, "scheme", "serial", {"serial", "parallel"});
}

std::vector<std::string> SelectedDirections(const BenchOptions& options) {
  return Select(options, "direction", "forward", {"forward", "backward", "bidirectional"});
}

std::vector<std::string> SelectedRules(const BenchOptions& options) {
  return Select(options, "rule", "SPT", {"SPT", "LPT", "MINSLK", "EST", "LST", "EFT", "LFT", "RAND"});
}

double TimeLimitSeconds(const BenchOptions& options, double fallback) {
  // strtod yields 0 for text it cannot parse; "--time-limit 2.5" yields 2.5.
  return options.Has("time-limit") ? std::strtod(options.Get("time-limit", "").c_str(), nullptr) : fallback;
}

bool RegisterBenchProcedure(BenchProcedure procedure) {
  std::vector<BenchProcedure>& procedures = Registry();
  // lower_bound places a new procedure before any existing one with the same name, so with
  // duplicate names FindBenchProcedure returns the one registered last.
  auto at = std::lower_bound(procedures.begin(), procedures.end(), procedure.name,
                             [](const BenchProcedure& p, const std::string& name) { return p.name < name; });
  procedures.insert(at, std::move(procedure));
  // The result is always true. It exists only so that registration can initialize a
  // namespace-scope const bool.
  return true;
}

const BenchProcedure* FindBenchProcedure(const std::string& name) {
  for (const BenchProcedure& procedure : Registry())
    if (procedure.name == name) return &procedure;
  return nullptr;
}

const std::vector<BenchProcedure>& BenchProcedures() { return Registry(); }
