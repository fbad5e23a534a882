/*
 * Tests the precedence-only schedules and the shared resource-profile arithmetic of the schedule
 * generators. Early and late start passes are checked against hand-worked small networks, a deep
 * layered network and networks that break the usual invariants. Every procedure is then run on
 * random projects without resource types, where only precedences can delay an activity. The
 * project-wide clock is replaced with a stepping fake for that test and reset to the real one at
 * its end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ProjectFixtures.h"
#include "core/EarlyStartScheduleGenerator.h"
#include "core/LateStartScheduleGenerator.h"
#include "core/NewBQScheduleGenerator.h"
#include "core/ParallelScheduleGenerator.h"
#include "core/STCHelperClass.h"
#include "core/STCScheduleGenerator.h"
#include "core/ScheduleCheck.h"
#include "core/SerialScheduleGenerator.h"
#include "core/TSScheduleGenerator.h"
#include "platform/Clock.h"
#include "platform/Trace.h"

namespace {

// One network given by per-activity durations and successor lists, with activity 0 as the dummy
// start and the last activity as the dummy end. It also holds the expected early starts, the late
// starts measured against the critical path, and the late starts measured against an explicit
// deadline.
struct PassCase {
  std::string name;
  std::vector<int> durations;
  std::vector<std::vector<int>> successors;
  std::vector<int> early;
  std::vector<int> late;  // without deadline
  int deadline;
  std::vector<int> lateWithDeadline;
};

// Worked example, "fork": activity 1 lasts 4 and activity 2 lasts 1, so the end starts at 4 and
// activity 2 may start as late as 4 - 1 = 3. A deadline of 6 moves the end to 6, activity 1 to 2
// and activity 2 to 5, and the dummy start to the smaller of the two, 2.
const std::vector<PassCase> kPassCases{
    {"empty", {0, 0}, {{1}, {}}, {0, 0}, {0, 0}, 3, {3, 3}},
    {"chain", {0, 3, 2, 0}, {{1}, {2}, {3}, {}}, {0, 0, 3, 5}, {0, 0, 3, 5}, 7, {2, 2, 5, 7}},
    {"fork", {0, 4, 1, 0}, {{1, 2}, {3}, {3}, {}}, {0, 0, 0, 4}, {0, 0, 3, 4}, 6, {2, 2, 5, 6}},
    {"zero duration", {0, 0, 2, 0}, {{1}, {2}, {3}, {}}, {0, 0, 0, 2}, {0, 0, 0, 2}, 2, {0, 0, 0, 2}},
    {"join after unequal branches",
     {0, 2, 5, 1, 0},
     {{1, 2}, {3}, {4}, {4}, {}},
     {0, 0, 0, 2, 5},
     {0, 2, 0, 4, 5},
     5,
     {0, 2, 0, 4, 5}},
};

}  // namespace

TEST(PrecedenceSchedules, EarlyAndLateStartExamples) {
  for (const PassCase& c : kPassCases) {
    SCOPED_TRACE(c.name);
    auto project = MakeProject(c.durations, c.successors);
    CEarlyStartScheduleGenerator early;
    EXPECT_EQ(early.GenerateSchedule(project.get()), c.early);
    CLateStartScheduleGenerator late;
    EXPECT_EQ(late.GenerateSchedule(project.get()), c.late);
    // With a deadline, every late start is measured back from the deadline instead of from the
    // critical path length.
    CLateStartScheduleGenerator lateWithDeadline(c.deadline);
    EXPECT_EQ(lateWithDeadline.GenerateSchedule(project.get()), c.lateWithDeadline);
    // The project's own time windows are the two passes with the critical path as deadline.
    EXPECT_EQ(EarliestStarts(*project), c.early);
    EXPECT_EQ(LatestStarts(*project), c.late);
  }
}

TEST(PrecedenceSchedules, LongestPathIsLinearOnDeepNetworks) {
  // Sixty layers of two activities, each joined to both of the next layer:
  // 2^60 paths, which only a remembered longest path gets through.
  const int layers = 60;
  // The network has 120 real activities plus the two dummies: layer l holds activities 2l+1 and
  // 2l+2.
  const int n = 2 * layers + 2;
  std::vector<int> durations(n, 1);
  durations[0] = durations[n - 1] = 0;
  std::vector<std::vector<int>> successors(n);
  successors[0] = {1, 2};
  for (int layer = 0; layer < layers; ++layer)
    for (int j = 1; j <= 2; ++j) {
      const int v = 2 * layer + j;
      // The last layer has no next layer, so both of its activities lead only to the dummy end.
      successors[v] = layer + 1 < layers ? std::vector<int>{2 * layer + 3, 2 * layer + 4} : std::vector<int>{n - 1};
    }
  auto project = MakeProject(durations, successors);
  CLateStartScheduleGenerator late;
  // Every path crosses exactly one activity per layer, and each lasts 1, so the longest path from
  // the start is 60.
  EXPECT_EQ(late.LongestPathFrom(0, project.get()), layers);
  EXPECT_EQ(late.LongestPathFrom(n - 1, project.get()), 0);
  const StartTimeArray starts = late.GenerateSchedule(project.get());
  EXPECT_EQ(starts[0], 0);
  EXPECT_EQ(starts[n - 1], layers);
}

// Only termination and the result length are checked here, since these networks have no meaningful
// expected starts.
TEST(PrecedenceSchedules, PassesEndOnBrokenNetworks) {
  // Networks outside the invariants: the passes must end and return n values.
  const std::vector<std::pair<std::string, std::vector<std::vector<int>>>> networks{
      {"cycle", {{1}, {2}, {1, 3}, {}}},       {"cycle through the start", {{1}, {2}, {0, 3}, {}}},
      {"self-arc", {{1}, {1, 2}, {3}, {}}},    {"no predecessor", {{1}, {3}, {3}, {}}},
      {"no successor", {{1, 2}, {3}, {}, {}}}, {"arc out of the end", {{1}, {2}, {3}, {1}}},
  };
  for (const auto& [name, successors] : networks) {
    SCOPED_TRACE(name);
    auto project = MakeProject({0, 2, 3, 0}, successors);
    CEarlyStartScheduleGenerator early;
    EXPECT_EQ(early.GenerateSchedule(project.get()).size(), 4u);
    CLateStartScheduleGenerator late;
    EXPECT_EQ(late.GenerateSchedule(project.get()).size(), 4u);
    EXPECT_GE(late.LongestPathFrom(0, project.get()), 0);
  }
}

TEST(PrecedenceSchedules, GeneratorsTraceTheirNames) {
  // The capture collects traced text in call order, one line per PrintName.
  platform::TraceCapture capture;
  CEarlyStartScheduleGenerator().PrintName();
  CLateStartScheduleGenerator().PrintName();
  EXPECT_EQ(capture.Text(), "Early start schedule generator\nLate start schedule generator\n");
}

namespace {
// An empty concrete generator, so the inherited resource-profile methods can be exercised without
// any scheduling procedure around them.
class ProfileUser : public CScheduleGenerator {
 public:
  StartTimeArray GenerateSchedule(const CProject*) override { return {}; }
  void PrintName() override {}
};
}  // namespace

// Without resource types every procedure is left with the precedences: each
// gives a feasible schedule of the critical path length (STC one that keeps
// the precedences within its deadline, which may lie beyond it).
TEST(ProjectWithoutResourceTypes, EveryProcedureSchedulesItByItsPrecedences) {
  long long now = 0;
  // Each clock reading advances it by 10, so the time-limited tabu search ends after a fixed
  // number of readings. The fake clock must be cleared at the end of the test so later tests read
  // the real clock.
  platform::SetClockForTesting([&now] { return now += 10; });
  for (unsigned seed : {1u, 2u, 3u}) {
    const std::unique_ptr<CProject> project = RandomForwardProject(seed, 12, 0);
    const int criticalPath = project->GetCriticalPathLength();
    std::vector<std::pair<std::string, std::unique_ptr<CScheduleGenerator>>> generators;
    generators.emplace_back("early start", std::make_unique<CEarlyStartScheduleGenerator>());
    generators.emplace_back("late start", std::make_unique<CLateStartScheduleGenerator>());
    // This relies on the direction and rule codes being consecutive integers. Each direction and
    // rule pair yields one serial and one parallel generator.
    for (int direction = kDirectionForward; direction <= kDirectionBidirectional; ++direction)
      for (int rule = kRuleSPT; rule <= kRuleRAND; ++rule) {
        const std::string variant = std::to_string(direction) + "/" + std::to_string(rule);
        generators.emplace_back("serial " + variant,
                                std::make_unique<CSerialScheduleGenerator>(static_cast<RuleCode>(rule),
                                                                           static_cast<DirectionCode>(direction)));
        generators.emplace_back("parallel " + variant,
                                std::make_unique<CParallelScheduleGenerator>(static_cast<RuleCode>(rule),
                                                                             static_cast<DirectionCode>(direction)));
      }
    generators.emplace_back("branch and bound", std::make_unique<CNewBQScheduleGenerator>());
    generators.emplace_back("tabu search", std::make_unique<CTSScheduleGenerator>(1.0f));
    for (auto& [name, generator] : generators) {
      const StartTimeArray starts = generator->GenerateSchedule(project.get());
      ASSERT_EQ(FindScheduleFault(*project, starts), "") << seed << " " << name;
      // The dummy end's start is the makespan, and with nothing but precedences it must equal the
      // critical path length.
      EXPECT_EQ(starts.back(), criticalPath) << seed << " " << name;
    }

    auto helper = std::make_unique<CSTCHelperClass>(project.get());
    helper->SetBaselineGenerator(std::make_unique<CSerialScheduleGenerator>(kRuleLFT, kDirectionForward));
    helper->AnalyseBaselineSchedule();
    EXPECT_TRUE(helper->GetResourceFlows().empty());
    // The deadline is never below the baseline makespan, even when the 0.95 service-level deadline
    // is shorter.
    const int deadline = std::max(helper->GetBaselineMakespan(), helper->GetDeadlineForServiceLevel(0.95));
    CSTCScheduleGenerator stc;
    stc.SetDeadline(deadline);
    // The helper is configured and analysed before ownership moves into the STC generator.
    stc.SetHelper(std::move(helper));
    StartTimeArray robust = stc.GenerateSchedule(project.get());
    ASSERT_EQ(static_cast<int>(robust.size()), project->GetNumberOfActivities());
    EXPECT_LE(robust.back(), deadline) << seed;
    // Buffers in front of the dummy end may leave it after the last finish.
    const int end = project->GetNumberOfActivities() - 1;
    robust[end] = 0;
    // The end is placed at the latest finish of the other activities, dropping any buffer in front
    // of it. For example, if the end sat at 14 and the last finish is 12, the end moves to 12
    // before the fault check.
    for (int i = 0; i < end; ++i) robust[end] = std::max(robust[end], robust[i] + project->GetDuration(i));
    EXPECT_EQ(FindScheduleFault(*project, robust), "") << seed;
  }
  platform::SetClockForTesting(nullptr);
}

TEST(RemainingCapacity, ReserveReleaseAndFeasibility) {
  // K = 2 with availabilities 3 and 2; activity 1 (d 2, r {2, 1}), activity 2 (d 0, r {9, 9}).
  auto project = MakeProject({0, 2, 0, 0}, {{1, 2}, {3}, {3}, {}}, {3, 2}, {{0, 0}, {2, 1}, {9, 9}, {0, 0}});
  ProfileUser user;
  RemainingCapacityProfile profile;
  user.InitResourceProfile(project.get(), profile);
  // The durations sum to 2, so the profile spans 4 periods.
  ASSERT_EQ(profile.Periods(), 4);  // twice the sum of durations
  EXPECT_EQ(profile[3][0], 3);
  EXPECT_EQ(profile[3][1], 2);

  EXPECT_TRUE(user.IsResourceFeasible(project.get(), 1, 1, profile));
  // Starting at 1, activity 1 occupies periods 1 and 2. Period 1 keeps 3 - 2 = 1 of type 0 and
  // period 2 keeps 2 - 1 = 1 of type 1, while periods 0 and 3 stay full.
  user.ReserveResources(project.get(), 1, 1, profile);
  EXPECT_EQ(profile[0][0], 3);
  EXPECT_EQ(profile[1][0], 1);
  EXPECT_EQ(profile[2][1], 1);
  EXPECT_EQ(profile[3][0], 3);
  // A start of 0 would use period 1, and a start of 2 would use period 2. Each of those has only 1
  // unit of type 0 left against a need of 2.
  EXPECT_FALSE(user.IsResourceFeasible(project.get(), 1, 0, profile));
  EXPECT_FALSE(user.IsResourceFeasible(project.get(), 1, 2, profile));

  // Duration 0: always feasible, and reserving changes nothing.
  EXPECT_TRUE(user.IsResourceFeasible(project.get(), 2, 1, profile));
  user.ReserveResources(project.get(), 2, 1, profile);
  EXPECT_EQ(profile[1][0], 1);

  // Releasing at the same start undoes the reservation, restoring the full availability in all
  // four periods.
  user.ReleaseResources(project.get(), 1, 1, profile);
  for (int t = 0; t < 4; ++t) {
    EXPECT_EQ(profile[t][0], 3);
    EXPECT_EQ(profile[t][1], 2);
  }

  auto empty = MakeProject({0, 0}, {{1}, {}}, {5});
  // Reusing a filled profile on a project of zero total duration must leave it with no periods.
  user.InitResourceProfile(empty.get(), profile);
  EXPECT_EQ(profile.Periods(), 0);
}
