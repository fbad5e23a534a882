// varnek-bench --procedure charts: what the resource profiles and the Gantt
// chart compute once for a schedule, on the early-start schedule that
// "Calculate schedule" gives with the default procedure: the rectangles of
// every resource type in both appearances and the shift intervals, with their
// times. A profile window repaints from what it computed; these are the costs
// of a new schedule.
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>

#include "bench/BenchFiles.h"
#include "bench/BenchProcedure.h"
#include "core/EarlyStartScheduleGenerator.h"
#include "core/RcpFile.h"
#include "workbench/computation/ProfileGeometry.h"

namespace {

double MillisecondsSince(std::chrono::steady_clock::time_point begin) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
}

// The rectangles of every resource type in one appearance: their count and the milliseconds they took.
std::pair<long long, double> TimeBlocks(const CProject& project, ProfileAppearance appearance) {
  long long blocks = 0;
  const auto begin = std::chrono::steady_clock::now();
  for (int k = 0; k < project.GetNumberOfResources(); ++k)
    blocks += static_cast<long long>(ComputeProfileBlocks(project, k, appearance).size());
  return {blocks, MillisecondsSince(begin)};
}

int RunCharts(const std::vector<std::string>& files, const BenchOptions&) {
  std::printf(
      "# file\tn\tK\tmakespan\tcells\tcontiguous_ms\tcontiguous_blocks\tskyline_ms\tskyline_blocks\t"
      "intervals_ms\n");
  int projects = 0;
  int status = 0;
  for (const std::string& path : files) {
    RcpReadResult read;
    const std::optional<std::string> text = ReadWholeFile(path, read.error);
    if (text) read = ReadRcpText(*text);
    if (!read.project) {
      std::fprintf(stderr, "varnek-bench: %s\n", Refusal(path, read.error).c_str());
      status = 2;
      continue;
    }
    CProject& project = *read.project;
    project.SetSchedule(CEarlyStartScheduleGenerator().GenerateSchedule(&project));
    long long cells = 0;
    for (int k = 0; k < project.GetNumberOfResources(); ++k)
      cells += static_cast<long long>(project.GetPeakUsage(k)) * project.GetMakespan();
    const auto [contiguousBlocks, contiguousMs] = TimeBlocks(project, kAppearanceContiguousBlocks);
    const auto [skylineBlocks, skylineMs] = TimeBlocks(project, kAppearanceSkyline);
    const auto begin = std::chrono::steady_clock::now();
    project.GetShiftIntervals(false);
    const double intervalsMs = MillisecondsSince(begin);
    std::printf("%s\t%d\t%d\t%d\t%lld\t%.1f\t%lld\t%.1f\t%lld\t%.1f\n",
                EscapedName(path.substr(path.find_last_of('/') + 1)).c_str(), project.GetNumberOfActivities(),
                project.GetNumberOfResources(), project.GetMakespan(), cells, contiguousMs, contiguousBlocks, skylineMs,
                skylineBlocks, intervalsMs);
    std::fflush(stdout);
    ++projects;
  }
  std::printf("# projects %d\n", projects);
  return status;
}

const bool kRegistered = RegisterBenchProcedure(
    {"charts",
     "the rectangles of the resource profiles in both appearances and the Gantt chart's shift intervals of the "
     "early-start schedule, with their times",
     {},
     [](const BenchOptions&) { return std::vector<BenchRun>{}; },
     {},
     nullptr,
     RunCharts});

}  // namespace
