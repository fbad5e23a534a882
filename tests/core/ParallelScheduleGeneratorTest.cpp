#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "ProjectFixtures.h"
#include "core/ParallelScheduleGenerator.h"

namespace {

// 0 -> {1, 2} -> 3, availability 1: 1 (d 2) and 2 (d 1) each need it whole.
std::unique_ptr<CProject> LongAndShort() {
  return MakeProject({0, 2, 1, 0}, {{1, 2}, {3}, {3}, {}}, {1}, {{0}, {1}, {1}, {0}});
}

}  // namespace

TEST(ParallelScheme, ActivityThatDoesNotFitKeepsNoLaterOneWaiting) {
  // Under LPT 1 (d 2) comes first; at time 0 2 (d 1) no longer fits, so the
  // forward pass retries it at 2.
  auto project = LongAndShort();
  EXPECT_EQ(CParallelScheduleGenerator(kRuleLPT, kDirectionForward).GenerateSchedule(project.get()),
            (StartTimeArray{0, 0, 2, 3}));
  // Availability 2; at decision time 1, 3 (first under LPT) needs the whole
  // availability and waits, while 4 behind it fits and starts.
  auto project2 =
      MakeProject({0, 2, 1, 2, 1, 0}, {{1, 2}, {5}, {3, 4}, {5}, {5}, {}}, {2}, {{0}, {1}, {1}, {2}, {1}, {0}});
  EXPECT_EQ(CParallelScheduleGenerator(kRuleLPT, kDirectionForward).GenerateSchedule(project2.get()),
            (StartTimeArray{0, 0, 0, 2, 1, 4}));
}

TEST(ParallelScheme, BidirectionalStepsTheSideThatAdvancedLess) {
  // LPT, availability 2, 2T = 14. Cycle 2 places 2 forward at 0 (to 3) and 4
  // backward at 13: progress 3 forward, 1 backward, so only the backward events
  // are handled and cycle 3 is backward only: 3 goes backward to 11. (Stepping
  // both sides would release 3 forward at 3 and give 0, 5, 0, 3, 6, 7.) Progress
  // is then equal; cycle 4 places 1 forward at 3, and the left shift moves 3 to
  // 4, 4 to 6 and the end to 7.
  auto project = MakeProject({0, 1, 3, 2, 1, 0}, {{1, 2}, {4}, {3}, {4}, {5}, {}}, {2}, {{0}, {2}, {2}, {1}, {1}, {0}});
  EXPECT_EQ(CParallelScheduleGenerator(kRuleLPT, kDirectionBidirectional).GenerateSchedule(project.get()),
            (StartTimeArray{0, 3, 0, 4, 6, 7}));
}

TEST(ParallelScheme, ZeroDurationStartsAtOnceAndReleasesAtTheSameTime) {
  // 2 (d 0) needs five times the availability yet starts at 0; its successor 3
  // becomes eligible at 0 too, but waits for 1 to free the resource at 2.
  auto project = MakeProject({0, 2, 0, 1, 0}, {{1, 2}, {4}, {3}, {4}, {}}, {1}, {{0}, {1}, {5}, {1}, {0}});
  EXPECT_EQ(CParallelScheduleGenerator(kRuleSPT, kDirectionForward).GenerateSchedule(project.get()),
            (StartTimeArray{0, 0, 0, 2, 3}));
}

TEST(ParallelScheme, BidirectionalTieBetweenRecordsOfOneActivityGoesForward) {
  // In the second cycle activity 2 has a forward and a backward record of value 1
  // (SPT); forward wins and places it at 0, so 1 goes backward and is shifted to 1.
  // Placed backward, 2 would have given 0, 0, 2, 3.
  auto project = LongAndShort();
  EXPECT_EQ(CParallelScheduleGenerator(kRuleSPT, kDirectionBidirectional).GenerateSchedule(project.get()),
            (StartTimeArray{0, 1, 0, 3}));
}

TEST(ParallelScheme, ActivitiesThatNeedNoCapacityStartWhenTheResourceIsFull) {
  // Availability 1; under SPT the order is 3 (d 0, needs 1), 1 (d 2), 4 (d 2),
  // 2 (d 3, needs nothing). At the first decision time 3 and 1 take the
  // resource, 4 waits, and 2 still starts beside them.
  auto project =
      MakeProject({0, 2, 3, 0, 2, 0}, {{1, 2, 3, 4}, {5}, {5}, {5}, {5}, {}}, {1}, {{0}, {1}, {0}, {1}, {1}, {0}});
  const std::vector<std::pair<DirectionCode, StartTimeArray>> cases{{kDirectionForward, {0, 0, 0, 0, 2, 4}},
                                                                    {kDirectionBackward, {0, 2, 0, 0, 0, 4}},
                                                                    {kDirectionBidirectional, {0, 0, 0, 0, 2, 4}}};
  for (const auto& [direction, expected] : cases) {
    EXPECT_EQ(CParallelScheduleGenerator(kRuleSPT, direction).GenerateSchedule(project.get()), expected) << direction;
  }
}
