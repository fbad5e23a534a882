// varnek-bench: runs a procedure over project files, checks every schedule with
// the independent checker and prints one tab-separated line per run, then a
// summary line. A developer's tool; see README.md.
#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <new>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "bench/BenchFiles.h"
#include "bench/BenchProcedure.h"
#include "core/RcpFile.h"
#include "core/ReferenceTable.h"
#include "core/ScheduleCheck.h"
#include "platform/SchedulingError.h"

namespace fs = std::filesystem;

namespace {

struct CommandLine {
  std::string procedure;
  BenchOptions options;
  std::vector<std::string> referenceFiles;
  std::vector<std::string> given;  // the options given but --procedure, without dashes, in their order
  std::vector<std::string> paths;
};

const std::map<std::string, std::set<std::string>> kCommonChoices = {
    {"scheme", {"serial", "parallel", "all"}},
    {"direction", {"forward", "backward", "bidirectional", "all"}},
    {"rule", {"SPT", "LPT", "MINSLK", "EST", "LST", "EFT", "LFT", "RAND", "all"}},
};

// The longest time limit, about 11 days: every procedure converts it to its
// own units (float seconds, whole seconds, milliseconds) without overflow.
constexpr double kMostSeconds = 1e6;

void PrintUsage(std::FILE* out) {
  std::fprintf(out,
               "usage: varnek-bench --procedure NAME [OPTION]... PATH...\n"
               "PATH is a project file or a folder searched for .rcp files. Each procedure takes the options\n"
               "listed with it below and refuses any other (exit status 2). Options of several procedures:\n"
               "  --scheme serial|parallel|all  --direction forward|backward|bidirectional|all\n"
               "  --rule SPT|LPT|MINSLK|EST|LST|EFT|LFT|RAND|all\n"
               "                         defaults serial, forward, SPT; all: one run per choice\n"
               "  --time-limit SECONDS   0 to %d\n"
               "  --reference FILE.csv   the optimum per problem, shown in the reference column (repeatable)\n"
               "  --schedules            each run's start times on a line after its own\n"
               "Output per run: file n K procedure makespan critical_path reference ms status [extra...]\n"
               "procedures:\n",
               static_cast<int>(kMostSeconds));
  for (const BenchProcedure& procedure : BenchProcedures()) {
    std::string takes;
    for (const std::string& option : procedure.options) takes += " --" + option;
    for (const std::string& flag : procedure.flags) takes += " --" + flag;
    std::fprintf(out, "  %-14s %s\n  %-14s options:%s\n", procedure.name.c_str(), procedure.usage.c_str(), "",
                 takes.c_str());
  }
}

// The first option given that the procedure does not read, in words; empty
// when it reads every one.
std::string UnusedOption(const BenchProcedure& procedure, const CommandLine& line) {
  std::set<std::string> reads(procedure.options.begin(), procedure.options.end());
  reads.insert(procedure.flags.begin(), procedure.flags.end());
  const std::map<std::string, std::string> unread =
      procedure.unread ? procedure.unread(line.options) : std::map<std::string, std::string>{};
  for (const std::string& name : line.given) {
    const std::string refusal = "--" + name + " is not used by the procedure " + procedure.name;
    if (!reads.count(name)) return refusal;
    auto it = unread.find(name);
    if (it != unread.end()) return refusal + " " + it->second;
  }
  return {};
}

// Fills `line`; returns an error message, empty when the command line is sound.
std::string ParseCommandLine(int argc, char** argv, CommandLine& line) {
  std::set<std::string> known{"procedure"};
  std::set<std::string> flags;
  for (const BenchProcedure& procedure : BenchProcedures()) {
    known.insert(procedure.options.begin(), procedure.options.end());
    flags.insert(procedure.flags.begin(), procedure.flags.end());
  }

  for (int a = 1; a < argc; ++a) {
    const std::string arg = argv[a];
    if (arg.rfind("--", 0) != 0) {
      line.paths.push_back(arg);
      continue;
    }
    const std::string name = arg.substr(2);
    if (flags.count(name)) {
      line.options.values[name] = "1";
      line.given.push_back(name);
      continue;
    }
    if (!known.count(name)) return "unknown option " + arg;
    if (a + 1 == argc) return "option " + arg + " needs a value";
    const std::string value = argv[++a];
    if (name == "procedure") {
      line.procedure = value;
      continue;
    }
    if (name == "reference")
      line.referenceFiles.push_back(value);
    else
      line.options.values[name] = value;
    line.given.push_back(name);
  }
  if (line.procedure.empty()) return "--procedure is required";
  const BenchProcedure* procedure = FindBenchProcedure(line.procedure);
  if (!procedure) return "unknown procedure " + line.procedure;
  const std::string unused = UnusedOption(*procedure, line);
  if (!unused.empty()) return unused;
  if (line.paths.empty()) return "no project file or folder given";
  for (const auto& common : kCommonChoices)
    if (line.options.Has(common.first) && !common.second.count(line.options.Get(common.first, "")))
      return "--" + common.first + " does not accept " + line.options.Get(common.first, "");
  if (line.options.Has("time-limit")) {
    const std::string text = line.options.Get("time-limit", "");
    char* end = nullptr;
    const double seconds = std::strtod(text.c_str(), &end);
    if (text.empty() || *end != '\0' || !(seconds >= 0 && seconds <= kMostSeconds))
      return "--time-limit needs a number of seconds from 0 to " + std::to_string(static_cast<int>(kMostSeconds));
  }
  return {};
}

// Orders "j301_2" before "j301_10": digit runs compare by value.
bool NaturalLess(const std::string& a, const std::string& b) {
  std::size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    if (std::isdigit(static_cast<unsigned char>(a[i])) && std::isdigit(static_cast<unsigned char>(b[j]))) {
      std::size_t iEnd = i, jEnd = j;
      while (iEnd < a.size() && std::isdigit(static_cast<unsigned char>(a[iEnd]))) ++iEnd;
      while (jEnd < b.size() && std::isdigit(static_cast<unsigned char>(b[jEnd]))) ++jEnd;
      const std::string x = a.substr(i, iEnd - i), y = b.substr(j, jEnd - j);
      const std::size_t xLead = std::min(x.find_first_not_of('0'), x.size());
      const std::size_t yLead = std::min(y.find_first_not_of('0'), y.size());
      const std::string xs = x.substr(xLead), ys = y.substr(yLead);
      if (xs.size() != ys.size()) return xs.size() < ys.size();
      if (xs != ys) return xs < ys;
      i = iEnd;
      j = jEnd;
    } else {
      if (a[i] != b[j]) return a[i] < b[j];
      ++i;
      ++j;
    }
  }
  return a.size() - i < b.size() - j;
}

// A folder that cannot be walked: the path was looked up, so a refused
// permission is the folder's own.
std::string FolderProblem(const std::string& folder, const std::error_code& error) {
  return Refusal(folder, RefusalWords(error.value(), "no such folder", "you have no permission to read that folder"));
}

std::vector<std::string> CollectProjectFiles(const std::vector<std::string>& paths, std::string& error) {
  std::vector<std::string> files;
  for (const std::string& path : paths) {
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (fs::is_directory(status)) {
      // Entries that cannot be examined (a link that leads in a circle) are no
      // project files; a folder that cannot be read ends the search.
      std::vector<std::string> found;
      fs::recursive_directory_iterator entry(path, ec);
      while (!ec && entry != fs::recursive_directory_iterator()) {
        std::error_code typeError;
        if (entry->path().extension() == ".rcp" && entry->is_regular_file(typeError))
          found.push_back(entry->path().string());
        const fs::path current = entry->path();
        entry.increment(ec);
        if (ec) {
          error = FolderProblem(current.string(), ec);
          return {};
        }
      }
      if (ec) {
        error = FolderProblem(path, ec);
        return {};
      }
      if (found.empty()) {
        error = Refusal(path, "no .rcp files in this folder");
        return {};
      }
      std::sort(found.begin(), found.end(), NaturalLess);
      files.insert(files.end(), found.begin(), found.end());
    } else if (fs::is_regular_file(status)) {
      files.push_back(path);
    } else {
      error = Refusal(path, PathProblem(status, ec, "no such file or folder"));
      return {};
    }
  }
  return files;
}

// The reference table: per problem (file name without extension) the optimum
// column as written ("42" or "104..112") and its lower value.
struct Reference {
  std::string text;
  long long lower;
};

std::string LoadReferences(const std::string& path, std::map<std::string, Reference>& references) {
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  if (!fs::is_regular_file(status)) return Refusal(path, PathProblem(status, ec, "no such file"));
  std::string why;
  const std::optional<std::string> text = ReadWholeFile(path, why);
  if (!text) return Refusal(path, why);
  const ReferenceTable table = ReadReferenceTable(*text);
  if (!table.error.empty()) return Refusal(path, table.error);
  for (const auto& [problem, row] : table.rows) references[problem] = {row.optimumText, row.optimumLower};
  return {};
}

struct Totals {
  int runs = 0;
  int infeasible = 0;
  int noSchedule = 0;
  int errors = 0;
  double deviationSum = 0;  // percent
  int deviationCount = 0;
  double milliseconds = 0;
};

std::string FormatDecimal(double ms) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", ms);
  return text;
}

// Moves the dummy end back to the largest finish of the other activities when
// it starts later; an end before that finish stays for the checker to report.
void MoveEndToLastFinish(const CProject& project, StartTimeArray& startTimes) {
  const int end = project.GetNumberOfActivities() - 1;
  long long lastFinish = 0;
  for (int i = 0; i < end; ++i)
    lastFinish = std::max(lastFinish, static_cast<long long>(startTimes[i]) + project.GetDuration(i));
  if (startTimes[end] > lastFinish) startTimes[end] = static_cast<int>(lastFinish);
}

// The status of a run's result: the procedure's own, or the checker's verdict
// on its schedule.
std::string StatusOf(const CProject& project, const BenchRun& run, const BenchResult& result) {
  if (!result.status.empty()) return result.status;
  if (result.startTimes.empty()) return "no-schedule";
  StartTimeArray checked = result.startTimes;
  if (run.endMayTrail && checked.size() == static_cast<std::size_t>(project.GetNumberOfActivities()))
    MoveEndToLastFinish(project, checked);
  const std::string fault =
      run.resourceFeasible ? FindScheduleFault(project, checked) : FindPrecedenceFault(project, checked);
  return fault.empty() ? "ok" : "infeasible: " + fault;
}

void Count(const std::string& status, double ms, Totals& totals) {
  ++totals.runs;
  totals.milliseconds += ms;
  if (status.rfind("infeasible", 0) == 0) ++totals.infeasible;
  if (status == "no-schedule") ++totals.noSchedule;
  if (status.rfind("error", 0) == 0) ++totals.errors;
}

void RunOne(const std::string& fileName, const CProject& project, const BenchRun& run, const Reference* reference,
            bool printSchedules, Totals& totals) {
  BenchResult result;
  std::string status;
  const auto begin = std::chrono::steady_clock::now();
  try {
    result = run.run(project);
    status = StatusOf(project, run, result);
  } catch (const platform::SchedulingError& error) {
    // The status keeps the code that scripts read; the reason goes to standard error.
    result = {{}, "error " + std::to_string(error.Code()), {}, error.Reason()};
    status = result.status;
  } catch (const std::bad_alloc&) {
    // The run and its check alike: what they held is free again.
    result = {{}, "error out-of-memory", {}};
    status = result.status;
  }
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
  Count(status, ms, totals);

  const int n = project.GetNumberOfActivities();
  const bool hasSchedule = result.status.empty() && !result.startTimes.empty();
  const bool ok = status == "ok";
  // A schedule of the wrong length is reported by the checker, and a run that
  // keeps no schedule (the summary's) reports its own figures: neither has a
  // makespan to show or to compare.
  const bool hasMakespan = hasSchedule && result.startTimes.size() == static_cast<std::size_t>(n);
  const std::string makespan = hasMakespan ? std::to_string(result.startTimes[n - 1]) : "-";
  if (ok && hasMakespan && reference && reference->lower > 0) {
    totals.deviationSum += 100.0 * (result.startTimes[n - 1] - reference->lower) / reference->lower;
    ++totals.deviationCount;
  }
  std::string out = EscapedName(fileName) + "\t" + std::to_string(n) + "\t" +
                    std::to_string(project.GetNumberOfResources()) + "\t" + run.label + "\t" + makespan + "\t" +
                    std::to_string(project.GetCriticalPathLength()) + "\t" + (reference ? reference->text : "-") +
                    "\t" + FormatDecimal(ms) + "\t" + status;
  for (const std::string& column : result.extraColumns) out += "\t" + column;
  std::printf("%s\n", out.c_str());
  if (!hasSchedule && !result.noScheduleReason.empty()) {
    std::fflush(stdout);
    std::fprintf(stderr, "varnek-bench: %s: %s: %s%s\n", EscapedName(fileName).c_str(), run.label.c_str(),
                 status == "no-schedule" ? "no schedule: " : "", result.noScheduleReason.c_str());
  }
  if (printSchedules && hasSchedule) {
    std::string starts = "starts";
    for (int s : result.startTimes) starts += "\t" + std::to_string(s);
    std::printf("%s\n", starts.c_str());
  }
  std::fflush(stdout);
}

// The lines of the runs of a file whose text or project did not fit in memory:
// each run ends as one that runs out of memory, with nothing known of the
// project ("-") and no time of its own.
void ReportUnreadForMemory(const std::string& fileName, const std::vector<BenchRun>& runs, const Reference* reference,
                           Totals& totals) {
  for (const BenchRun& run : runs) {
    Count("error out-of-memory", 0, totals);
    std::printf("%s\t-\t-\t%s\t-\t-\t%s\t-\terror out-of-memory\n", EscapedName(fileName).c_str(), run.label.c_str(),
                reference ? reference->text.c_str() : "-");
  }
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  for (int a = 1; a < argc; ++a) {
    if (std::string(argv[a]) == "--help" || std::string(argv[a]) == "-h") {
      PrintUsage(stdout);
      return 0;
    }
  }
  CommandLine line;
  std::string error = ParseCommandLine(argc, argv, line);
  std::map<std::string, Reference> references;
  for (const std::string& file : line.referenceFiles)
    if (error.empty()) error = LoadReferences(file, references);
  std::vector<std::string> files;
  if (error.empty()) files = CollectProjectFiles(line.paths, error);
  if (!error.empty()) {
    std::fprintf(stderr, "varnek-bench: %s (--help lists the options and procedures)\n", error.c_str());
    return 2;
  }

  const BenchProcedure& procedure = *FindBenchProcedure(line.procedure);
  if (procedure.runFiles) return procedure.runFiles(files, line.options);
  const std::vector<BenchRun> runs = procedure.expand(line.options);
  Totals totals;
  bool unreadable = false;
  for (const std::string& path : files) {
    const fs::path filePath(path);
    auto found = references.find(filePath.stem().string());
    const Reference* reference = found == references.end() ? nullptr : &found->second;
    std::unique_ptr<CProject> project;
    std::string why;
    try {
      RcpReadResult read = ReadProjectFile(path);
      project = std::move(read.project);
      why = std::move(read.error);
    } catch (const std::bad_alloc&) {
      ReportUnreadForMemory(filePath.filename().string(), runs, reference, totals);
      continue;
    }
    if (!project) {
      std::fprintf(stderr, "varnek-bench: %s\n", Refusal(path, why).c_str());
      unreadable = true;
      ++totals.errors;
      continue;
    }
    for (const BenchRun& run : runs)
      RunOne(filePath.filename().string(), *project, run, reference, line.options.Has("schedules"), totals);
  }

  const std::string deviation =
      totals.deviationCount ? FormatDecimal(totals.deviationSum / totals.deviationCount) + "%" : "-";
  const std::string meanMs = totals.runs ? FormatDecimal(totals.milliseconds / totals.runs) : "-";
  std::printf("# runs %d\tinfeasible %d\tno-schedule %d\terrors %d\tmean deviation %s\ttotal ms %s\tmean ms %s\n",
              totals.runs, totals.infeasible, totals.noSchedule, totals.errors, deviation.c_str(),
              FormatDecimal(totals.milliseconds).c_str(), meanMs.c_str());
  if (totals.infeasible > 0) return 1;
  return unreadable ? 2 : 0;
}
