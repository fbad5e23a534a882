#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <numeric>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "core/Project.h"
#include "core/ReferenceTable.h"
#include "core/ScheduleGenerator.h"
#include "platform/TextFile.h"

// The projects of the tests, core and workbench alike: built by MakeProject
// from plain lists or drawn at random from a seed; and the data sets' files.

// The text of a file; empty, with a test failure, when it cannot be read.
inline std::string FileText(const std::string& path) {
  std::optional<std::string> text = platform::ReadTextFile(path);
  if (!text) ADD_FAILURE() << path << " cannot be read";
  return text.value_or(std::string());
}

// The rows of a data set's reference table, by problem; a test failure when
// the table cannot be read.
inline std::map<std::string, ReferenceRow> ReferenceRows(const std::string& path) {
  ReferenceTable table = ReadReferenceTable(FileText(path));
  if (!table.error.empty()) ADD_FAILURE() << path << ": " << table.error;
  return std::move(table.rows);
}

// Builds a project from durations and 0-based successor lists, one entry per
// activity; requirements (one list per activity) default to all 0 over the
// given resource types; the schedule is set when one is given.
inline std::unique_ptr<CProject> MakeProject(std::vector<int> durations, std::vector<std::vector<int>> successors,
                                             std::vector<int> availabilities = {},
                                             std::vector<std::vector<int>> requirements = {},
                                             StartTimeArray schedule = {}) {
  const int n = static_cast<int>(durations.size());
  const int K = static_cast<int>(availabilities.size());
  if (requirements.empty()) requirements.assign(n, std::vector<int>(K, 0));
  auto project = std::make_unique<CProject>(n, K, std::move(availabilities), std::move(durations),
                                            std::move(requirements), std::move(successors));
  if (!schedule.empty()) project->SetSchedule(std::move(schedule));
  return project;
}

inline std::vector<std::vector<int>> SuccessorLists(const CProject& project) {
  std::vector<std::vector<int>> lists;
  for (int i = 0; i < project.GetNumberOfActivities(); ++i) lists.push_back(project.GetSuccessors(i));
  return lists;
}

inline std::vector<int> EarliestStarts(const CProject& project) {
  std::vector<int> starts;
  for (int i = 0; i < project.GetNumberOfActivities(); ++i) starts.push_back(project.GetEarliestStart(i));
  return starts;
}

inline std::vector<int> LatestStarts(const CProject& project) {
  std::vector<int> starts;
  for (int i = 0; i < project.GetNumberOfActivities(); ++i) starts.push_back(project.GetLatestStart(i));
  return starts;
}

// Successor lists of a random network of `real` activities between the
// dummies: each pair i < j of real activities is an arc with chance
// `percent` in 100; an activity without predecessor follows the dummy start,
// one without successor precedes the dummy end.
inline std::vector<std::vector<int>> RandomForwardNetwork(std::mt19937& random, int real, int percent) {
  const int n = real + 2;
  std::vector<std::vector<int>> successors(n);
  std::vector<bool> hasPredecessor(n, false);
  for (int i = 1; i <= real; ++i)
    for (int j = i + 1; j <= real; ++j)
      if (std::uniform_int_distribution<int>(0, 99)(random) < percent) {
        successors[i].push_back(j);
        hasPredecessor[j] = true;
      }
  for (int i = 1; i <= real; ++i) {
    if (!hasPredecessor[i]) successors[0].push_back(i);
    if (successors[i].empty()) successors[i].push_back(n - 1);
  }
  return successors;
}

// A random project with real activities 1..real on K resource types, arcs
// only from lower to higher numbers, successor lists in random order.
// Activities of duration 0 occupy no period, so their requirements may even
// exceed the availability.
inline std::unique_ptr<CProject> RandomForwardProject(unsigned seed, int real, int K) {
  std::mt19937 random(seed);
  auto draw = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
  const int density = draw(0, 40);
  const int n = real + 2;
  std::vector<std::vector<int>> successors = RandomForwardNetwork(random, real, density);
  for (auto& list : successors) std::shuffle(list.begin(), list.end(), random);
  std::vector<int> availabilities(K);
  for (int& a : availabilities) a = draw(2, 8);
  std::vector<int> durations(n, 0);
  std::vector<std::vector<int>> requirements(n, std::vector<int>(K, 0));
  for (int i = 1; i <= real; ++i) {
    durations[i] = draw(0, 9) == 0 ? 0 : draw(1, 6);
    for (int k = 0; k < K; ++k) requirements[i][k] = draw(0, availabilities[k] + (durations[i] == 0 ? 2 : 0));
  }
  return MakeProject(std::move(durations), std::move(successors), std::move(availabilities), std::move(requirements));
}

// Random successor lists of `realActivities` activities whose numbers are
// shuffled against the precedence order, so that the search's internal
// numbering differs from the project's: each activity may follow any of the
// `window` created before it, each arc with chance 1/`oneIn`.
inline std::vector<std::vector<int>> ShuffledNetwork(std::mt19937& random, int realActivities, int window, int oneIn) {
  const int n = realActivities + 2;
  std::vector<int> number(realActivities);  // creation order -> project number
  std::iota(number.begin(), number.end(), 1);
  std::shuffle(number.begin(), number.end(), random);
  std::vector<std::vector<int>> successors(n);
  std::vector<bool> hasPredecessor(n, false);
  for (int t = 1; t < realActivities; ++t)
    for (int u = std::max(0, t - window); u < t; ++u)
      if (random() % oneIn == 0) {
        successors[number[u]].push_back(number[t]);
        hasPredecessor[number[t]] = true;
      }
  for (int a = 1; a <= realActivities; ++a) {
    if (!hasPredecessor[a]) successors[0].push_back(a);
    if (successors[a].empty()) successors[a].push_back(n - 1);
  }
  return successors;
}

// A random project of `realActivities` activities on two resource types of
// availability 6, numbered against the precedence order (ShuffledNetwork).
inline std::unique_ptr<CProject> RandomShuffledTwoTypeProject(unsigned seed, int realActivities) {
  std::mt19937 random(seed);
  const int n = realActivities + 2;
  std::vector<std::vector<int>> successors = ShuffledNetwork(random, realActivities, 6, 4);
  std::vector<int> durations(n, 0);
  std::vector<std::vector<int>> requirements(n, std::vector<int>(2, 0));
  for (int a = 1; a <= realActivities; ++a) {
    durations[a] = 1 + static_cast<int>(random() % 9);
    for (int& r : requirements[a]) r = static_cast<int>(random() % 7);
  }
  return MakeProject(std::move(durations), std::move(successors), {6, 6}, std::move(requirements));
}

// One activity of 1 073 741 823 periods on one resource type, as a ".rcp"
// text: the capacity profile of a resource-constrained run would span
// 2 147 483 646 periods, far beyond its budget. The reason the procedures give:
constexpr const char* kBeyondTheProfileBudgetRcp = "3 1\n1\n0 0 1 2\n1073741823 1 1 3\n0 0 0\n";
constexpr const char* kBeyondTheProfileBudgetReason =
    "a horizon of 2147483646 periods over 1 resource type needs 8191 MiB of capacity profile, more than the 256 MiB "
    "allowed";

// Small hand-checked projects of the constructive-scheme tests.
namespace constructive_fixtures {

// Only the two dummies.
inline std::unique_ptr<CProject> DummiesOnly() { return MakeProject({0, 0}, {{1}, {}}, {1}); }

// Activities 1 and 2 of duration 2 between the dummies, each needing the whole
// availability of the one resource type: they cannot overlap.
inline std::unique_ptr<CProject> TwoExclusive() {
  return MakeProject({0, 2, 2, 0}, {{1, 2}, {3}, {3}, {}}, {2}, {{0}, {2}, {2}, {0}});
}

// 0 -> {1, 2, 3} -> 4; durations 2, 3, 1; requirements 1, 2, 1 of an availability 2.
inline std::unique_ptr<CProject> ThreeInParallel() {
  return MakeProject({0, 2, 3, 1, 0}, {{1, 2, 3}, {4}, {4}, {4}, {}}, {2}, {{0}, {1}, {2}, {1}, {0}});
}

// 0 -> 1 (d 2) -> 2 (d 1) -> 4 and 0 -> 3 (d 5) -> 4, no requirements.
// ES = (0, 0, 2, 0, 5), LS = (0, 2, 4, 0, 5), critical path length 5.
inline std::unique_ptr<CProject> TwoPaths() { return MakeProject({0, 2, 1, 5, 0}, {{1, 3}, {2}, {4}, {4}, {}}, {1}); }

// The remaining capacity of a schedule: every activity reserved at its start.
inline RemainingCapacityProfile ProfileOf(CScheduleGenerator& generator, const CProject& project,
                                          const StartTimeArray& starts) {
  RemainingCapacityProfile profile;
  generator.InitResourceProfile(&project, profile);
  for (int i = 0; i < project.GetNumberOfActivities(); ++i) generator.ReserveResources(&project, i, starts[i], profile);
  return profile;
}

}  // namespace constructive_fixtures
