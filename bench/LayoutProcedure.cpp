// varnek-bench --procedure layout: the network layout on every project, with
// its crossings after each phase and its times, and optionally Graphviz dot's
// drawing of the same arcs as a peer, both counted by the same geometric rule.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>

#include "bench/BenchFiles.h"
#include "bench/BenchProcedure.h"
#include "bench/DotDrawing.h"
#include "bench/GeometricCrossings.h"
#include "core/RcpFile.h"
#include "core/layout/NetworkLayout.h"

namespace {

// The arcs the network view draws, as straight segments through their dummy
// chains at (level, coordinate).
std::vector<DrawnArc> DrawnArcsOf(const CNetworkLayout& layout) {
  const int n = layout.GetActivityCount();
  std::vector<DrawnArc> arcs;
  const auto at = [&](int v) { return DrawnPoint{double(layout.GetLevel(v)), double(layout.GetCoordinate(v))}; };
  for (int u = 1; u <= n - 2; ++u) {
    for (int s : layout.GetSuccessors(u)) {
      DrawnArc arc{u, 0, {at(u)}};
      while (s >= n) {
        arc.points.push_back(at(s));
        s = layout.GetSuccessors(s)[0];
      }
      if (s == n - 1) continue;
      arc.head = s;
      arc.points.push_back(at(s));
      arcs.push_back(std::move(arc));
    }
  }
  return arcs;
}

struct Sums {
  int networks = 0;
  double ordering = 0, search = 0, end = 0, drawn = 0, iterations = 0;
  long long maxPhaseMs = 0, maxTotalMs = 0;
  double phaseMs = 0, totalMs = 0;
  int compared = 0, notWorse = 0;
  double dot = 0;
};

// "-" where there is nothing to take the mean of.
std::string Mean(double sum, int count) {
  if (count == 0) return "-";
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", sum / count);
  return text;
}

std::string Maximum(long long value, int count) { return count ? std::to_string(value) : "-"; }

// LayOutFile's status when the dot program failed: the driver ends at once.
constexpr int kDotFailed = -1;

// Lays out the project at `path` and prints its line: returns 0, 1 for a
// network without a drawing, 2 for a file that is no project, or kDotFailed.
// Throws std::bad_alloc when memory runs out.
int LayOutFile(const std::string& path, const std::string& name, const std::string& dotProgram, int budget,
               Sums& sums) {
  const RcpReadResult read = ReadProjectFile(path);
  if (!read.project) {
    std::fprintf(stderr, "varnek-bench: %s\n", Refusal(path, read.error).c_str());
    return 2;
  }
  CNetworkLayout layout;
  layout.SetSearchIterationBudget(budget);
  layout.LayoutNetwork(*read.project);
  if (layout.IsEmpty()) {
    std::printf("%s\tempty\n", name.c_str());
    return 1;
  }
  const LayoutStatistics& statistics = layout.GetStatistics();
  const long long phaseMs = statistics.totalMilliseconds - statistics.searchMilliseconds;
  const long long drawn = CountGeometricCrossings(DrawnArcsOf(layout));
  std::string dotColumn = "-";
  if (!dotProgram.empty()) {
    std::string error;
    const std::vector<DrawnArc> dotArcs = DrawWithDot(dotProgram, *read.project, error);
    if (!error.empty()) {
      std::fprintf(stderr, "varnek-bench: %s: %s\n", name.c_str(), error.c_str());
      return kDotFailed;
    }
    const long long dot = CountGeometricCrossings(dotArcs);
    dotColumn = std::to_string(dot);
    ++sums.compared;
    sums.dot += static_cast<double>(dot);
    if (drawn <= dot) ++sums.notWorse;
  }
  std::printf("%s\t%d\t%d\t%d\t%d\t%lld\t%lld\t%lld\t%d\t%lld\t%lld\t%lld\t%s\n", name.c_str(),
              layout.GetActivityCount(), layout.GetNodeCount(), layout.GetLastLevel(), layout.GetDummyCount(),
              statistics.crossingsAfterOrdering, statistics.crossingsAfterSearch,
              statistics.crossingsAfterTransposition, statistics.searchIterations, phaseMs,
              statistics.totalMilliseconds, drawn, dotColumn.c_str());
  std::fflush(stdout);
  ++sums.networks;
  sums.ordering += static_cast<double>(statistics.crossingsAfterOrdering);
  sums.search += static_cast<double>(statistics.crossingsAfterSearch);
  sums.end += static_cast<double>(statistics.crossingsAfterTransposition);
  sums.drawn += static_cast<double>(drawn);
  sums.iterations += statistics.searchIterations;
  sums.phaseMs += static_cast<double>(phaseMs);
  sums.totalMs += static_cast<double>(statistics.totalMilliseconds);
  sums.maxPhaseMs = std::max(sums.maxPhaseMs, phaseMs);
  sums.maxTotalMs = std::max(sums.maxTotalMs, statistics.totalMilliseconds);
  return 0;
}

int RunLayout(const std::vector<std::string>& files, const BenchOptions& options) {
  int budget = -1;
  if (options.Has("iterations")) {
    const std::string text = options.Get("iterations", "");
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || value < 0 || value > 1000000000) {
      std::fprintf(stderr, "varnek-bench: --iterations needs a whole number >= 0\n");
      return 2;
    }
    budget = static_cast<int>(value);
  }
  const std::string dotProgram = options.Get("dot", "");
  std::printf(
      "# file\tn\tN\tL\tdummies\tcrossings_ordering\tcrossings_search\tcrossings_end\titerations\t"
      "phases_ms\ttotal_ms\tdrawn_crossings\tdot_crossings\n");
  Sums sums;
  int status = 0;
  for (const std::string& path : files) {
    const std::string name = EscapedName(path.substr(path.find_last_of('/') + 1));
    try {
      const int fileStatus = LayOutFile(path, name, dotProgram, budget, sums);
      if (fileStatus == kDotFailed) return 2;
      status = std::max(status, fileStatus);
    } catch (const std::bad_alloc&) {
      // Reading, building, the layout or the count: what they held is free
      // again, and the next file may fit.
      std::printf("%s\terror out-of-memory\n", name.c_str());
      std::fflush(stdout);
    }
  }
  const int count = sums.networks;
  std::string share = "-";
  if (sums.compared) share = Mean(100.0 * sums.notWorse, sums.compared) + "%";
  std::printf(
      "# networks %d\tmean crossings ordering %s search %s end %s drawn %s dot %s\tmean iterations %s\t"
      "phases ms mean %s max %s\ttotal ms mean %s max %s\tdrawn <= dot %s\n",
      count, Mean(sums.ordering, count).c_str(), Mean(sums.search, count).c_str(), Mean(sums.end, count).c_str(),
      Mean(sums.drawn, count).c_str(), Mean(sums.dot, sums.compared).c_str(), Mean(sums.iterations, count).c_str(),
      Mean(sums.phaseMs, count).c_str(), Maximum(sums.maxPhaseMs, count).c_str(), Mean(sums.totalMs, count).c_str(),
      Maximum(sums.maxTotalMs, count).c_str(), share.c_str());
  return status;
}

const bool kRegistered = RegisterBenchProcedure(
    {"layout",
     "network layout: crossings per phase, search iterations and times; --iterations caps the search, "
     "--dot PROGRAM draws the same arcs with Graphviz dot for comparison",
     {"iterations", "dot"},
     [](const BenchOptions&) { return std::vector<BenchRun>{}; },
     {},
     nullptr,
     RunLayout});

}  // namespace
