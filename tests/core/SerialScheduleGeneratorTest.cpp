#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ProjectFixtures.h"
#include "core/SerialScheduleGenerator.h"
#include "platform/Trace.h"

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
  std::string trace;  // of bidirectional planning; empty: not checked
};

}  // namespace

// Start times worked out by hand; both fixtures have a resource conflict.
TEST(SerialScheme, PassesInEveryDirection) {
  const std::vector<PassCase> cases{
      // Forward: 1 at 0, then 2 after it. Backward: backward list 0, 2, 1, 3 and 2T = 8
      // place 3 at 8, 1 at 6, 2 at 4, 0 at 4; justified to 0, 2, 0, 4.
      {"exclusive forward", TwoExclusive, kRuleSPT, kDirectionForward, {0, 0, 2, 4}, ""},
      {"exclusive backward", TwoExclusive, kRuleSPT, kDirectionBackward, {0, 2, 0, 4}, ""},
      {"exclusive bidirectional",
       TwoExclusive,
       kRuleSPT,
       kDirectionBidirectional,
       {0, 0, 2, 4},
       "0 forward\n3 backward\n1 forward\n2 forward\n"},
      // List 0, 3, 1, 2, 4: 3 and 1 share period 0, 2 needs the whole availability from 2.
      {"three forward", ThreeInParallel, kRuleSPT, kDirectionForward, {0, 0, 2, 0, 5}, ""},
      // 2T = 12: 4 at 12, 3 at 11, 1 at 10, 2 at 7, 0 at 7; the left shift moves 3 to 10.
      {"three backward", ThreeInParallel, kRuleSPT, kDirectionBackward, {0, 3, 0, 3, 5}, ""},
      {"three bidirectional",
       ThreeInParallel,
       kRuleSPT,
       kDirectionBidirectional,
       {0, 0, 2, 0, 5},
       "0 forward\n4 backward\n3 forward\n1 forward\n2 forward\n"},
      // Under LPT the long activity 2 goes first; 1 and 3 follow it at 3.
      {"three forward LPT", ThreeInParallel, kRuleLPT, kDirectionForward, {0, 3, 0, 3, 5}, ""},
  };
  for (const PassCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto project = c.project();
    platform::TraceCapture capture;
    EXPECT_EQ(CSerialScheduleGenerator(c.rule, c.direction).GenerateSchedule(project.get()), c.expected);
    if (!c.trace.empty()) {
      EXPECT_EQ(capture.Text(), c.trace);
    }
  }
}

TEST(SerialScheme, BidirectionalTieBetweenCandidatesGoesForward) {
  // Activity 1 has duration 0, so its forward value equals the dummy end's
  // backward value: the tie places 1 forward, and the end follows it forward.
  auto project = MakeProjectFromSpecs({1}, {{0, {0}, {1}}, {0, {0}, {2}}, {0, {0}, {}}});
  platform::TraceCapture capture;
  EXPECT_EQ(CSerialScheduleGenerator(kRuleSPT, kDirectionBidirectional).GenerateSchedule(project.get()),
            (StartTimeArray{0, 0, 0}));
  EXPECT_EQ(capture.Text(), "0 forward\n1 forward\n2 forward\n");
}

TEST(SerialScheme, FeasibleStartSearchesStayInsideTheProfile) {
  auto project = TwoExclusive();
  CSerialScheduleGenerator generator(kRuleSPT, kDirectionForward);
  RemainingCapacityProfile profile;
  generator.InitResourceProfile(project.get(), profile);
  StartTimeArray starts{0, 0, 0, 0};
  generator.ReserveResources(project.get(), 1, 0, profile);
  EXPECT_EQ(generator.EarliestFeasibleStart(project.get(), 2, profile, starts), 2);
  starts[3] = 8;
  EXPECT_EQ(generator.LatestFeasibleStart(project.get(), 2, profile, starts), 6);
  // With every period but the first two taken, nothing fits anywhere.
  for (int t = 2; t < 8; t += 2) generator.ReserveResources(project.get(), 2, t, profile);
  EXPECT_EQ(generator.EarliestFeasibleStart(project.get(), 2, profile, starts), -1);
  EXPECT_EQ(generator.LatestFeasibleStart(project.get(), 2, profile, starts), -1);
}
