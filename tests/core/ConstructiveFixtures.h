#pragma once

#include <memory>
#include <vector>

#include "core/Project.h"
#include "core/ScheduleGenerator.h"

// Small hand-checked projects of the constructive-scheme tests.
namespace constructive_fixtures {

struct ActivitySpec {
  int duration;
  std::vector<int> requirements;
  std::vector<int> successors;
};

inline std::unique_ptr<CProject> MakeProject(std::vector<int> availabilities,
                                             const std::vector<ActivitySpec>& activities) {
  std::vector<int> durations;
  std::vector<std::vector<int>> requirements;
  std::vector<std::vector<int>> successors;
  for (const ActivitySpec& a : activities) {
    durations.push_back(a.duration);
    requirements.push_back(a.requirements);
    successors.push_back(a.successors);
  }
  const int K = static_cast<int>(availabilities.size());
  return std::make_unique<CProject>(static_cast<int>(activities.size()), K, std::move(availabilities),
                                    std::move(durations), std::move(requirements), std::move(successors));
}

// Only the two dummies.
inline std::unique_ptr<CProject> DummiesOnly() { return MakeProject({1}, {{0, {0}, {1}}, {0, {0}, {}}}); }

// Activities 1 and 2 of duration 2 between the dummies, each needing the whole
// availability of the one resource type: they cannot overlap.
inline std::unique_ptr<CProject> TwoExclusive() {
  return MakeProject({2}, {{0, {0}, {1, 2}}, {2, {2}, {3}}, {2, {2}, {3}}, {0, {0}, {}}});
}

// 0 -> {1, 2, 3} -> 4; durations 2, 3, 1; requirements 1, 2, 1 of an availability 2.
inline std::unique_ptr<CProject> ThreeInParallel() {
  return MakeProject({2}, {{0, {0}, {1, 2, 3}}, {2, {1}, {4}}, {3, {2}, {4}}, {1, {1}, {4}}, {0, {0}, {}}});
}

// 0 -> 1 (d 2) -> 2 (d 1) -> 4 and 0 -> 3 (d 5) -> 4, no requirements.
// ES = (0, 0, 2, 0, 5), LS = (0, 2, 4, 0, 5), critical path length 5.
inline std::unique_ptr<CProject> TwoPaths() {
  return MakeProject({1}, {{0, {0}, {1, 3}}, {2, {0}, {2}}, {1, {0}, {4}}, {5, {0}, {4}}, {0, {0}, {}}});
}

// The remaining capacity of a schedule: every activity reserved at its start.
inline RemainingCapacityProfile ProfileOf(CScheduleGenerator& generator, const CProject& project,
                                          const StartTimeArray& starts) {
  RemainingCapacityProfile profile;
  generator.InitResourceProfile(&project, profile);
  for (int i = 0; i < project.GetNumberOfActivities(); ++i) generator.ReserveResources(&project, i, starts[i], profile);
  return profile;
}

}  // namespace constructive_fixtures
