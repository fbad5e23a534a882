#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ProjectFixtures.h"
#include "core/ParallelScheduleGenerator.h"

using constructive_fixtures::MakeProjectFromSpecs;
using constructive_fixtures::ThreeInParallel;
using constructive_fixtures::TwoExclusive;

namespace {

struct PassCase {
  const char* name;
  std::unique_ptr<CProject> (*project)();
  RuleCode rule;
  DirectionCode direction;
  StartTimeArray expected;
};

// 0 -> {1, 2} -> 3, availability 1: 1 (d 2) and 2 (d 1) each need it whole.
std::unique_ptr<CProject> LongAndShort() {
  return MakeProjectFromSpecs({1}, {{0, {0}, {1, 2}}, {2, {1}, {3}}, {1, {1}, {3}}, {0, {0}, {}}});
}

// A chain of three unit activities without requirements.
std::unique_ptr<CProject> Chain() {
  return MakeProjectFromSpecs({1}, {{0, {0}, {1}}, {1, {0}, {2}}, {1, {0}, {3}}, {1, {0}, {4}}, {0, {0}, {}}});
}

}  // namespace

// Start times worked out by hand.
TEST(ParallelScheme, PassesInEveryDirection) {
  const std::vector<PassCase> cases{
      // Forward: 1 starts at 0, 2 is retried at decision time 2.
      {"exclusive forward", TwoExclusive, kRuleSPT, kDirectionForward, {0, 0, 2, 4}},
      // Backward (2T = 8): 1 finishes at 8, 2 at 6, the dummy start at 4; justified.
      {"exclusive backward", TwoExclusive, kRuleSPT, kDirectionBackward, {0, 2, 0, 4}},
      // Bidirectional: 1 forward at 0, 2 backward at 6; the left shift pulls 2 to 2 and the end to 4.
      {"exclusive bidirectional", TwoExclusive, kRuleSPT, kDirectionBidirectional, {0, 0, 2, 4}},
      // At 0: 3 and 1 start, 2 waits until 1 finishes at 2.
      {"three forward", ThreeInParallel, kRuleSPT, kDirectionForward, {0, 0, 2, 0, 5}},
      // At 12: 3 at 11, 1 at 10; 2 fits only from decision time 10, at 7; the left shift moves 3 to 10.
      {"three backward", ThreeInParallel, kRuleSPT, kDirectionBackward, {0, 3, 0, 3, 5}},
      // 3 and 1 forward at 0, 2 backward at 9, shifted to 2.
      {"three bidirectional", ThreeInParallel, kRuleSPT, kDirectionBidirectional, {0, 0, 2, 0, 5}},
      {"chain bidirectional", Chain, kRuleSPT, kDirectionBidirectional, {0, 0, 1, 2, 3}},
  };
  for (const PassCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto project = c.project();
    EXPECT_EQ(CParallelScheduleGenerator(c.rule, c.direction).GenerateSchedule(project.get()), c.expected);
  }
}

TEST(ParallelScheme, ActivityThatDoesNotFitKeepsNoLaterOneWaiting) {
  // Under LPT 1 (d 2) comes first; at time 0 2 (d 1) no longer fits, so the
  // forward pass retries it at 2.
  auto project = LongAndShort();
  EXPECT_EQ(CParallelScheduleGenerator(kRuleLPT, kDirectionForward).GenerateSchedule(project.get()),
            (StartTimeArray{0, 0, 2, 3}));
  // Availability 2; at decision time 1, 3 (first under LPT) needs the whole
  // availability and waits, while 4 behind it fits and starts.
  auto project2 =
      MakeProjectFromSpecs({2}, {{0, {0}, {1, 2}}, {2, {1}, {5}}, {1, {1}, {3, 4}}, {2, {2}, {5}}, {1, {1}, {5}}, {0, {0}, {}}});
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
  auto project =
      MakeProjectFromSpecs({2}, {{0, {0}, {1, 2}}, {1, {2}, {4}}, {3, {2}, {3}}, {2, {1}, {4}}, {1, {1}, {5}}, {0, {0}, {}}});
  EXPECT_EQ(CParallelScheduleGenerator(kRuleLPT, kDirectionBidirectional).GenerateSchedule(project.get()),
            (StartTimeArray{0, 3, 0, 4, 6, 7}));
}

TEST(ParallelScheme, ZeroDurationStartsAtOnceAndReleasesAtTheSameTime) {
  // 2 (d 0) needs five times the availability yet starts at 0; its successor 3
  // becomes eligible at 0 too, but waits for 1 to free the resource at 2.
  auto project = MakeProjectFromSpecs({1}, {{0, {0}, {1, 2}}, {2, {1}, {4}}, {0, {5}, {3}}, {1, {1}, {4}}, {0, {0}, {}}});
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
