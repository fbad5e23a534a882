#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ProjectFixtures.h"
#include "core/ConstructiveScheduleGenerator.h"
#include "core/ParallelScheduleGenerator.h"
#include "core/SerialScheduleGenerator.h"
#include "platform/SchedulingError.h"
#include "platform/Trace.h"

using constructive_fixtures::DummiesOnly;
using constructive_fixtures::ProfileOf;
using constructive_fixtures::ThreeInParallel;
using constructive_fixtures::TwoExclusive;

namespace {

struct PassCase {
  const char* name;
  SchemeCode scheme;
  std::unique_ptr<CProject> (*project)();
  RuleCode rule;
  DirectionCode direction;
  StartTimeArray expected;
  std::string trace;  // of bidirectional planning; empty: not checked
};

std::unique_ptr<CScheduleGenerator> MakeScheme(SchemeCode scheme, RuleCode rule, DirectionCode direction) {
  if (scheme == kSchemeSerial) return std::make_unique<CSerialScheduleGenerator>(rule, direction);
  return std::make_unique<CParallelScheduleGenerator>(rule, direction);
}

// A chain of three unit activities without requirements.
std::unique_ptr<CProject> ChainOfThree() { return MakeProject({0, 1, 1, 1, 0}, {{1}, {2}, {3}, {4}, {}}, {1}); }

}  // namespace

// Start times worked out by hand, for both schemes; both fixtures have a resource conflict.
TEST(ConstructiveSchemes, PassesInEveryDirection) {
  const std::vector<PassCase> cases{
      // Serial. Forward: 1 at 0, then 2 after it. Backward: backward list 0, 2, 1, 3 and
      // 2T = 8 place 3 at 8, 1 at 6, 2 at 4, 0 at 4; justified to 0, 2, 0, 4.
      {"serial exclusive forward", kSchemeSerial, TwoExclusive, kRuleSPT, kDirectionForward, {0, 0, 2, 4}, ""},
      {"serial exclusive backward", kSchemeSerial, TwoExclusive, kRuleSPT, kDirectionBackward, {0, 2, 0, 4}, ""},
      {"serial exclusive bidirectional",
       kSchemeSerial,
       TwoExclusive,
       kRuleSPT,
       kDirectionBidirectional,
       {0, 0, 2, 4},
       "0 forward\n3 backward\n1 forward\n2 forward\n"},
      // List 0, 3, 1, 2, 4: 3 and 1 share period 0, 2 needs the whole availability from 2.
      {"serial three forward", kSchemeSerial, ThreeInParallel, kRuleSPT, kDirectionForward, {0, 0, 2, 0, 5}, ""},
      // 2T = 12: 4 at 12, 3 at 11, 1 at 10, 2 at 7, 0 at 7; the left shift moves 3 to 10.
      {"serial three backward", kSchemeSerial, ThreeInParallel, kRuleSPT, kDirectionBackward, {0, 3, 0, 3, 5}, ""},
      {"serial three bidirectional",
       kSchemeSerial,
       ThreeInParallel,
       kRuleSPT,
       kDirectionBidirectional,
       {0, 0, 2, 0, 5},
       "0 forward\n4 backward\n3 forward\n1 forward\n2 forward\n"},
      // Under LPT the long activity 2 goes first; 1 and 3 follow it at 3.
      {"serial three forward LPT", kSchemeSerial, ThreeInParallel, kRuleLPT, kDirectionForward, {0, 3, 0, 3, 5}, ""},
      // Parallel. Forward: 1 starts at 0, 2 is retried at decision time 2.
      {"parallel exclusive forward", kSchemeParallel, TwoExclusive, kRuleSPT, kDirectionForward, {0, 0, 2, 4}, ""},
      // Backward (2T = 8): 1 finishes at 8, 2 at 6, the dummy start at 4; justified.
      {"parallel exclusive backward", kSchemeParallel, TwoExclusive, kRuleSPT, kDirectionBackward, {0, 2, 0, 4}, ""},
      // Bidirectional: 1 forward at 0, 2 backward at 6; the left shift pulls 2 to 2 and the end to 4.
      {"parallel exclusive bidirectional",
       kSchemeParallel,
       TwoExclusive,
       kRuleSPT,
       kDirectionBidirectional,
       {0, 0, 2, 4},
       ""},
      // At 0: 3 and 1 start, 2 waits until 1 finishes at 2.
      {"parallel three forward", kSchemeParallel, ThreeInParallel, kRuleSPT, kDirectionForward, {0, 0, 2, 0, 5}, ""},
      // At 12: 3 at 11, 1 at 10; 2 fits only from decision time 10, at 7; the left shift moves 3 to 10.
      {"parallel three backward", kSchemeParallel, ThreeInParallel, kRuleSPT, kDirectionBackward, {0, 3, 0, 3, 5}, ""},
      // 3 and 1 forward at 0, 2 backward at 9, shifted to 2.
      {"parallel three bidirectional",
       kSchemeParallel,
       ThreeInParallel,
       kRuleSPT,
       kDirectionBidirectional,
       {0, 0, 2, 0, 5},
       ""},
      {"parallel chain bidirectional",
       kSchemeParallel,
       ChainOfThree,
       kRuleSPT,
       kDirectionBidirectional,
       {0, 0, 1, 2, 3},
       ""},
  };
  for (const PassCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto project = c.project();
    platform::TraceCapture capture;
    EXPECT_EQ(MakeScheme(c.scheme, c.rule, c.direction)->GenerateSchedule(project.get()), c.expected);
    if (!c.trace.empty()) {
      EXPECT_EQ(capture.Text(), c.trace);
    }
  }
}

TEST(ConstructiveGenerator, DescriptionJoinsDirectionAndRulePhrases) {
  EXPECT_EQ(CSerialScheduleGenerator(400, 201).GetDescription(),
            "Forward planning with shortest processing time heuristic, ");
  EXPECT_EQ(CParallelScheduleGenerator(407, 203).GetDescription(),
            "Bidirectional planning with random priority heuristic, ");
  EXPECT_EQ(CSerialScheduleGenerator(400, 205).GetDescription(), "with shortest processing time heuristic, ");
  EXPECT_EQ(CSerialScheduleGenerator(408, 202).GetDescription(), "Backward planning ");
}

TEST(ConstructiveGenerator, PrintNameEndsWithTheScheme) {
  platform::TraceCapture capture;
  CSerialScheduleGenerator(406, 202).PrintName();
  CParallelScheduleGenerator(402, 201).PrintName();
  EXPECT_EQ(capture.Text(),
            "Backward planning with late finish time heuristic, serial scheduling scheme\n"
            "Forward planning with minimum slack heuristic, parallel scheduling scheme\n");
}

TEST(ConstructiveGenerator, CompareKeyThenActivity) {
  const KeyActivityRecord a{3, 7}, b{3, 2}, c{1, 9}, d{2, 0};
  EXPECT_GT(CompareKeyThenActivity(&a, &b), 0);
  EXPECT_LT(CompareKeyThenActivity(&b, &a), 0);
  EXPECT_LT(CompareKeyThenActivity(&c, &d), 0);
  EXPECT_EQ(CompareKeyThenActivity(&a, &a), 0);
}

// Unknown codes and projects beyond the schemes' limits give "no schedule".
TEST(ConstructiveGenerator, NoScheduleForUnknownCodesAndOversizedRequirements) {
  auto project = TwoExclusive();
  EXPECT_TRUE(CSerialScheduleGenerator(408, 201).GenerateSchedule(project.get()).empty());
  EXPECT_TRUE(CParallelScheduleGenerator(399, 202).GenerateSchedule(project.get()).empty());
  EXPECT_TRUE(CSerialScheduleGenerator(400, 204).GenerateSchedule(project.get()).empty());
  EXPECT_TRUE(CParallelScheduleGenerator(400, 0).GenerateSchedule(project.get()).empty());

  // Activity 2 needs 3 of an availability 2; activity 1 of duration 0 may need 5.
  auto oversized = MakeProject({0, 0, 2, 0}, {{1, 2}, {3}, {3}, {}}, {2}, {{0}, {5}, {3}, {0}});
  for (DirectionCode direction : {kDirectionForward, kDirectionBackward, kDirectionBidirectional}) {
    platform::TraceCapture capture;
    EXPECT_TRUE(CSerialScheduleGenerator(400, direction).GenerateSchedule(oversized.get()).empty());
    EXPECT_TRUE(CParallelScheduleGenerator(400, direction).GenerateSchedule(oversized.get()).empty());
    EXPECT_TRUE(capture.Contains("activity 3 requires 3 of resource type 1")) << capture.Text();
  }
  auto zeroDuration = MakeProject({0, 0, 0}, {{1}, {2}, {}}, {2}, {{0}, {5}, {0}});
  EXPECT_EQ(CParallelScheduleGenerator(400, 202).GenerateSchedule(zeroDuration.get()), (StartTimeArray{0, 0, 0}));
}

TEST(ConstructiveGenerator, NoScheduleForNetworksOutsideTheInvariants) {
  // Activity 2 has no successor; 1 and 2 form a cycle.
  auto deadEnd = MakeProject({0, 1, 1, 0}, {{1, 2}, {3}, {}, {}}, {1}, {{0}, {1}, {1}, {0}});
  auto cycle = MakeProject({0, 1, 1, 0}, {{1}, {2}, {1, 3}, {}}, {1}, {{0}, {1}, {1}, {0}});
  for (const CProject* project : {deadEnd.get(), cycle.get()}) {
    for (DirectionCode direction : {kDirectionForward, kDirectionBackward, kDirectionBidirectional}) {
      platform::TraceCapture capture;
      EXPECT_TRUE(CSerialScheduleGenerator(kRuleRAND, direction).GenerateSchedule(project).empty());
      EXPECT_TRUE(CParallelScheduleGenerator(kRuleEST, direction).GenerateSchedule(project).empty());
      EXPECT_TRUE(capture.Contains("Constructive heuristic not run: ")) << capture.Text();
      EXPECT_FALSE(capture.Contains("rand created"));
    }
  }
}

TEST(LeftShift, PassMovesInStartOrderSeeingEarlierMoves) {
  auto project = MakeProject({0, 2, 1, 0}, {{1}, {2}, {3}, {}}, {1}, {{0}, {1}, {1}, {0}});
  CSerialScheduleGenerator generator(400, 201);
  // 2T = 6 periods. Activity 2 moves only because it sees 1's new finish.
  StartTimeArray starts{0, 2, 4, 5};
  RemainingCapacityProfile profile = ProfileOf(generator, *project, starts);
  EXPECT_TRUE(generator.LeftShiftPass(project.get(), profile, starts));
  EXPECT_EQ(starts, (StartTimeArray{0, 0, 2, 3}));
  EXPECT_FALSE(generator.LeftShiftPass(project.get(), profile, starts));
  EXPECT_EQ(starts, (StartTimeArray{0, 0, 2, 3}));
  // The profile stayed exact: it equals the profile of the final schedule.
  RemainingCapacityProfile expected = ProfileOf(generator, *project, starts);
  for (int t = 0; t < profile.Periods(); ++t) EXPECT_EQ(profile[t][0], expected[t][0]) << t;
}

TEST(LeftShift, JustifyMovesTheScheduleToZero) {
  auto project = TwoExclusive();
  CParallelScheduleGenerator generator(400, 202);
  StartTimeArray starts{4, 6, 4, 8};
  RemainingCapacityProfile profile = ProfileOf(generator, *project, starts);
  EXPECT_FALSE(generator.LeftShiftPass(project.get(), profile, starts));
  generator.LeftJustify(project.get(), starts, profile);
  EXPECT_EQ(starts, (StartTimeArray{0, 2, 0, 4}));

  StartTimeArray tight{0, 0, 2, 4};
  RemainingCapacityProfile tightProfile = ProfileOf(generator, *project, tight);
  generator.LeftJustify(project.get(), tight, tightProfile);
  EXPECT_EQ(tight, (StartTimeArray{0, 0, 2, 4}));
}

TEST(LeftShift, ZeroDurationGoesStraightToItsPrecedenceBound) {
  // Activity 2 (duration 0) follows 1; the resource is full where it lies.
  auto project = MakeProject({0, 1, 0, 3, 0}, {{1, 3}, {2}, {4}, {4}, {}}, {1}, {{0}, {1}, {1}, {1}, {0}});
  CSerialScheduleGenerator generator(400, 201);
  StartTimeArray starts{0, 0, 2, 1, 4};
  RemainingCapacityProfile profile = ProfileOf(generator, *project, starts);
  EXPECT_TRUE(generator.LeftShiftPass(project.get(), profile, starts));
  EXPECT_EQ(starts[2], 1);
}

TEST(IdleGap, FirstIdleRunIsClosed) {
  auto project = TwoExclusive();
  CSerialScheduleGenerator generator(400, 201);
  StartTimeArray starts{0, 0, 4, 6};
  RemainingCapacityProfile profile = ProfileOf(generator, *project, starts);
  EXPECT_FALSE(generator.IsPeriodIdle(profile, project.get(), 1));
  EXPECT_TRUE(generator.IsPeriodIdle(profile, project.get(), 2));
  generator.RemoveFirstIdleGap(project.get(), profile, starts);
  EXPECT_EQ(starts, (StartTimeArray{0, 0, 2, 4}));
  EXPECT_TRUE(generator.IsPeriodIdle(profile, project.get(), 4));
  EXPECT_FALSE(generator.IsPeriodIdle(profile, project.get(), 3));
}

TEST(IdleGap, ActivityInsideTheGapStaysInsideTheProfile) {
  // 0 -> 1 (d 1) -> 2 (d 1) -> 3 (d 1) -> 4; only 3 needs the resource, so
  // periods 0 and 1 are idle although 1 and 2 run there. Moving 2 back by the
  // whole gap would put it at -1, before the profile's first period.
  auto project = MakeProject({0, 1, 1, 1, 0}, {{1}, {2}, {3}, {4}, {}}, {1}, {{0}, {0}, {0}, {1}, {0}});
  CSerialScheduleGenerator generator(400, 201);
  StartTimeArray starts{0, 0, 1, 2, 3};
  RemainingCapacityProfile profile = ProfileOf(generator, *project, starts);
  generator.RemoveFirstIdleGap(project.get(), profile, starts);
  EXPECT_EQ(starts, (StartTimeArray{0, 0, 0, 0, 1}));
  EXPECT_FALSE(generator.IsPeriodIdle(profile, project.get(), 0));
  EXPECT_TRUE(generator.IsPeriodIdle(profile, project.get(), 1));
}

TEST(ConstructiveGenerator, DummiesOnlyAndAllZeroDurationsGiveZeros) {
  auto dummies = DummiesOnly();
  auto zero = MakeProject({0, 0, 0, 0}, {{1, 2}, {3}, {3}, {}}, {1}, {{0}, {1}, {1}, {0}});
  for (DirectionCode direction : {kDirectionForward, kDirectionBackward, kDirectionBidirectional}) {
    for (RuleCode rule : {kRuleSPT, kRuleLFT}) {
      EXPECT_EQ(CSerialScheduleGenerator(rule, direction).GenerateSchedule(dummies.get()), (StartTimeArray{0, 0}));
      EXPECT_EQ(CParallelScheduleGenerator(rule, direction).GenerateSchedule(dummies.get()), (StartTimeArray{0, 0}));
      EXPECT_EQ(CSerialScheduleGenerator(rule, direction).GenerateSchedule(zero.get()), (StartTimeArray{0, 0, 0, 0}));
      EXPECT_EQ(CParallelScheduleGenerator(rule, direction).GenerateSchedule(zero.get()), (StartTimeArray{0, 0, 0, 0}));
    }
  }
}

// The generator keeps the reason in the words of the trace, and a later run
// that schedules forgets it.
TEST(ConstructiveGenerator, AHorizonAboveTheProfileBudgetGivesNoScheduleAndSaysWhy) {
  // Two activities of 500 million periods that exclude each other: the
  // profile would span 2 x 10^9 periods.
  auto huge = MakeProject({0, 500000000, 500000000, 0}, {{1, 2}, {3}, {3}, {}}, {1}, {{0}, {1}, {1}, {0}});
  const std::string reason =
      "a horizon of 2000000000 periods over 1 resource type needs 7629 MiB of capacity profile, more than the 256 MiB "
      "allowed";
  auto small = MakeProject({0, 2, 0}, {{1}, {2}, {}}, {1}, {{0}, {1}, {0}});
  for (DirectionCode direction : {kDirectionForward, kDirectionBackward, kDirectionBidirectional}) {
    CSerialScheduleGenerator serial(kRuleSPT, direction);
    CParallelScheduleGenerator parallel(kRuleSPT, direction);
    for (CConstructiveScheduleGenerator* generator : {static_cast<CConstructiveScheduleGenerator*>(&serial),
                                                      static_cast<CConstructiveScheduleGenerator*>(&parallel)}) {
      platform::TraceCapture trace;
      EXPECT_TRUE(generator->GenerateSchedule(huge.get()).empty());
      EXPECT_EQ(generator->GetNoScheduleReason(), reason);
      EXPECT_EQ(trace.Text(), "No schedule: " + reason + "\n");
      EXPECT_EQ(generator->GenerateSchedule(small.get()).size(), 3u);
      EXPECT_EQ(generator->GetNoScheduleReason(), "");
    }
  }
}

// A run over long activities is heard from while it works, after every
// kCellsPerReport cells of work on its profile (here 8 million cells to fill
// alone), so that a caller can show it and stop it by raising from the call.
TEST(ConstructiveGenerator, LongActivitiesThatExcludeEachOtherOnTheSecondTypeAreScheduledInOneStepAndHeardFrom) {
  // Both fit together on the first type and not on the second; every
  // variant puts one after the other.
  auto two = MakeProject({0, 1000000, 1000000, 0}, {{1, 2}, {3}, {3}, {}}, {2, 1}, {{0, 0}, {1, 1}, {1, 1}, {0, 0}});
  for (DirectionCode direction : {kDirectionForward, kDirectionBackward, kDirectionBidirectional}) {
    for (SchemeCode scheme : {kSchemeSerial, kSchemeParallel}) {
      const std::unique_ptr<CScheduleGenerator> generator = MakeScheme(scheme, kRuleSPT, direction);
      int calls = 0;
      generator->SetWorkListener([&calls] { ++calls; });
      EXPECT_EQ(generator->GenerateSchedule(two.get()).back(), 2000000) << scheme << " " << direction;
      EXPECT_GE(calls, 2) << scheme << " " << direction;
    }
  }
  CSerialScheduleGenerator stopped(kRuleSPT, kDirectionForward);
  stopped.SetWorkListener([] { throw platform::SchedulingError(platform::kCalculationStopped); });
  EXPECT_THROW(stopped.GenerateSchedule(two.get()), platform::SchedulingError);
}

// A run reports after its own work only, whatever runs the generator made before.
TEST(ConstructiveGenerator, EachRunCountsItsOwnWorkFromZero) {
  // One activity of 600 000 periods: its profile filled (1.2 million cells),
  // tested and reserved make 2.4 million cells per run, fewer than one report's
  // worth; two runs together would make more.
  auto project = MakeProject({0, 600000, 0}, {{1}, {2}, {}}, {1}, {{0}, {1}, {0}});
  ASSERT_GT(2 * 2400000, CScheduleGenerator::kCellsPerReport);
  for (DirectionCode direction : {kDirectionForward, kDirectionBackward, kDirectionBidirectional}) {
    for (SchemeCode scheme : {kSchemeSerial, kSchemeParallel}) {
      const std::unique_ptr<CScheduleGenerator> generator = MakeScheme(scheme, kRuleSPT, direction);
      int calls = 0;
      generator->SetWorkListener([&calls] { ++calls; });
      for (int run = 0; run < 3; ++run) {
        EXPECT_EQ(generator->GenerateSchedule(project.get()).back(), 600000);
        EXPECT_EQ(calls, 0) << scheme << " " << direction << " run " << run;
      }
    }
  }
}
