/*
 * Lets Graphviz dot lay out the same arcs the network view draws, so the crossings of the two
 * layouts can be compared. The real activities 1..n-2 go into a dot graph, leaving out the dummy
 * start and any arc into the dummy end n-1. The graph is written to a temporary file named after
 * the process id, and the dot program named by the caller runs on it in plain output format. Each
 * "edge" line of that output is read as cubic pieces and sampled into a polyline for
 * CountGeometricCrossings.
 */
#include "bench/DotDrawing.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Points per cubic piece of a dot edge.
constexpr int kSamplesPerPiece = 8;

// This is the Bernstein form, so t = 0 gives p[0] and t = 1 gives p[3]. `p` must point to four
// points.
DrawnPoint Bezier(const DrawnPoint* p, double t) {
  const double u = 1 - t;
  const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
  return {a * p[0].x + b * p[1].x + c * p[2].x + d * p[3].x, a * p[0].y + b * p[1].y + c * p[2].y + d * p[3].y};
}

}  // namespace

std::vector<DrawnArc> DrawWithDot(const std::string& dotProgram, const CProject& project, std::string& error) {
  const int n = project.GetNumberOfActivities();
  std::ostringstream graph;
  graph << "digraph network {\nrankdir=LR;\nnode [shape=box];\n";
  // Every real activity is declared as a node, so dot also places activities that have no drawn
  // arcs.
  for (int i = 1; i <= n - 2; ++i) graph << i << ";\n";
  for (int i = 1; i <= n - 2; ++i)
    for (int s : project.GetSuccessors(i))
      if (s != n - 1) graph << i << " -> " << s << ";\n";
  graph << "}\n";

  const std::filesystem::path input =
      std::filesystem::temp_directory_path() / ("varnek-layout-" + std::to_string(getpid()) + ".dot");
  // The temporary stream is flushed and closed at the end of this statement, before dot reads the
  // file.
  std::ofstream(input) << graph.str();
  const std::string command = dotProgram + " -Tplain '" + input.string() + "'";
  std::FILE* pipe = popen(command.c_str(), "r");
  std::string output;
  if (pipe) {
    char buffer[4096];
    std::size_t read;
    while ((read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, read);
    // A nonzero exit status counts as failure just like a failed popen, and any output is ignored.
    if (pclose(pipe) != 0) pipe = nullptr;
  }
  std::filesystem::remove(input);
  if (!pipe) {
    error = "\"" + command + "\" failed";
    return {};
  }

  // "edge tail head count x1 y1 ... [label x y] style color" per arc.
  std::vector<DrawnArc> arcs;
  std::istringstream lines(output);
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    std::string kind;
    DrawnArc arc;
    int count = 0;
    // Lines other than edge lines, and curves with fewer than four points, are skipped. Any label
    // fields after the points stay unread.
    if (!(fields >> kind) || kind != "edge" || !(fields >> arc.tail >> arc.head >> count) || count < 4) continue;
    std::vector<DrawnPoint> control(count);
    for (DrawnPoint& p : control) fields >> p.x >> p.y;
    arc.points.push_back(control[0]);
    // Neighbouring pieces share an end point, so k starts at 1 and the point is not repeated. With
    // 7 points there are pieces at 0 and 3, which gives 1 + 2 × 8 = 17 points.
    for (int piece = 0; piece + 3 < count; piece += 3)
      for (int k = 1; k <= kSamplesPerPiece; ++k)
        arc.points.push_back(Bezier(&control[piece], static_cast<double>(k) / kSamplesPerPiece));
    arcs.push_back(std::move(arc));
  }
  return arcs;
}
