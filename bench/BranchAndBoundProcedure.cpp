// The optimal branch and bound. It has no time limit of its own, so each
// project runs in a child process that the bench kills when --time-limit runs
// out; the child sends back its schedule and work counters through a pipe.
// --report-gaps adds the longest ms between the run's reports ("-" when the
// child was killed).
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "bench/BenchProcedure.h"
#include "bench/ReportGaps.h"
#include "core/NewBQScheduleGenerator.h"
#include "platform/SchedulingError.h"

namespace {

// What the child writes: an error code (0: none), the two counters, the
// longest gap between reports, the count of start times and the start times.
struct ChildReport {
  std::int64_t errorCode = 0;
  std::int64_t nodes = 0;
  std::int64_t cutsets = 0;
  char longestGap[32] = "-";
  std::int64_t starts = 0;
};

bool WriteAll(int fd, const void* data, std::size_t size) {
  const char* bytes = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t written = write(fd, bytes, size);
    if (written <= 0) return false;
    bytes += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

[[noreturn]] void RunChild(const CProject& project, bool reportGaps, int fd) {
  ChildReport report;
  StartTimeArray startTimes;
  CNewBQScheduleGenerator generator;
  ReportGaps gaps;
  if (reportGaps) generator.AddListener(&gaps);
  try {
    startTimes = generator.GenerateSchedule(&project);
  } catch (const platform::SchedulingError& error) {
    report.errorCode = error.Code();
  }
  report.nodes = generator.GetNodesExplored();
  report.cutsets = generator.GetCutsetsStored();
  if (reportGaps) std::snprintf(report.longestGap, sizeof report.longestGap, "%s", gaps.End().c_str());
  report.starts = static_cast<std::int64_t>(startTimes.size());
  const bool sent =
      WriteAll(fd, &report, sizeof report) && WriteAll(fd, startTimes.data(), startTimes.size() * sizeof(int));
  _exit(sent ? 0 : 1);
}

// Reads until end of file or the deadline; false when the deadline came first.
bool ReadUntil(int fd, std::string& received, double limitSeconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(limitSeconds);
  char buffer[65536];
  for (;;) {
    int timeout = -1;
    if (limitSeconds > 0) {
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0) return false;
      timeout = static_cast<int>(left.count()) + 1;
    }
    pollfd poller{fd, POLLIN, 0};
    const int ready = poll(&poller, 1, timeout);
    if (ready == 0) continue;
    if (ready < 0) continue;
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got <= 0) return true;
    received.append(buffer, static_cast<std::size_t>(got));
  }
}

std::string Megabytes(long kilobytes) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", kilobytes / 1024.0);
  return text;
}

// The extra columns; the longest gap only with --report-gaps.
std::vector<std::string> Columns(bool reportGaps, const std::string& nodes, const std::string& cutsets,
                                 const std::string& peak, const std::string& longestGap) {
  std::vector<std::string> columns{nodes, cutsets, peak};
  if (reportGaps) columns.push_back(longestGap);
  return columns;
}

BenchResult RunInChild(const CProject& project, double limitSeconds, bool reportGaps) {
  int fds[2];
  if (pipe(fds) != 0) return {{}, "error fork", Columns(reportGaps, "-", "-", "-", "-")};
  std::fflush(stdout);
  const pid_t child = fork();
  if (child < 0) {
    close(fds[0]);
    close(fds[1]);
    return {{}, "error fork", Columns(reportGaps, "-", "-", "-", "-")};
  }
  if (child == 0) {
    close(fds[0]);
    RunChild(project, reportGaps, fds[1]);
  }
  close(fds[1]);
  std::string received;
  const bool finished = ReadUntil(fds[0], received, limitSeconds);
  close(fds[0]);
  if (!finished) kill(child, SIGKILL);
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  const std::string peak = Megabytes(usage.ru_maxrss);

  if (!finished) return {{}, "timeout", Columns(reportGaps, "-", "-", peak, "-")};
  ChildReport report;
  if (received.size() < sizeof report) return {{}, "error child", Columns(reportGaps, "-", "-", peak, "-")};
  std::memcpy(&report, received.data(), sizeof report);
  if (received.size() != sizeof report + std::size_t(report.starts) * sizeof(int))
    return {{}, "error child", Columns(reportGaps, "-", "-", peak, "-")};
  BenchResult result;
  result.startTimes.resize(std::size_t(report.starts));
  // A run that ended with an error sends no start times (and the empty array no destination).
  if (!result.startTimes.empty())
    std::memcpy(result.startTimes.data(), received.data() + sizeof report, result.startTimes.size() * sizeof(int));
  if (report.errorCode != 0) result.status = "error " + std::to_string(report.errorCode);
  report.longestGap[sizeof report.longestGap - 1] = '\0';
  result.extraColumns =
      Columns(reportGaps, std::to_string(report.nodes), std::to_string(report.cutsets), peak, report.longestGap);
  return result;
}

const bool kRegistered = RegisterBenchProcedure(
    {"bb",
     "optimal branch and bound, each project in a child process killed after --time-limit (default none); "
     "extra columns: nodes, cutsets stored, peak MB [, longest ms between reports]",
     {"time-limit", "reference"},
     [](const BenchOptions& options) {
       const double limit = TimeLimitSeconds(options, 0.0);
       const bool reportGaps = options.Has("report-gaps");
       return std::vector<BenchRun>{{"bb", true, [limit, reportGaps](const CProject& project) {
                                       return RunInChild(project, limit, reportGaps);
                                     }}};
     },
     {"schedules", "report-gaps"}});

}  // namespace
