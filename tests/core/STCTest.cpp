#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ProjectFixtures.h"
#include "core/ParallelScheduleGenerator.h"
#include "core/Project.h"
#include "core/RcpFile.h"
#include "core/STCHelperClass.h"
#include "core/STCScheduleGenerator.h"
#include "core/ScheduleCheck.h"
#include "core/SerialScheduleGenerator.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "platform/SchedulingError.h"
#include "platform/Trace.h"

namespace {

// A baseline generator that returns fixed start times (project numbering).
class FixedScheduleGenerator : public CScheduleGenerator {
 public:
  explicit FixedScheduleGenerator(StartTimeArray starts) : m_starts(std::move(starts)) {}
  StartTimeArray GenerateSchedule(const CProject*) override { return m_starts; }
  void PrintName() override {}

 private:
  StartTimeArray m_starts;
};

struct RobustData {
  int w, a, c, b;
};

// Runs f and returns the SchedulingError it raises, if any.
template <class F>
std::optional<platform::SchedulingError> RaisedError(F f) {
  try {
    f();
  } catch (const platform::SchedulingError& error) {
    return error;
  }
  return std::nullopt;
}

// The code of the SchedulingError that f raises, or -1.
template <class F>
int ErrorCode(F f) {
  const std::optional<platform::SchedulingError> error = RaisedError(f);
  return error ? error->Code() : -1;
}

// The project with each activity's robust data set.
std::unique_ptr<CProject> WithRobustData(std::unique_ptr<CProject> project, const std::vector<RobustData>& robust) {
  for (int i = 0; i < project->GetNumberOfActivities(); ++i)
    project->SetActivityRobustData(i, robust[i].w, robust[i].a, robust[i].b, robust[i].c);
  return project;
}

// The steps of the makespan distribution as (makespan, probability) pairs.
std::vector<std::pair<int, double>> Steps(const CSTCHelperClass& helper) {
  std::vector<std::pair<int, double>> steps;
  for (const MakespanStep& step : helper.GetMakespanSteps()) steps.emplace_back(step.makespan, step.probability);
  return steps;
}

std::unique_ptr<CSTCHelperClass> Analyse(const CProject& project, const StartTimeArray& baseline) {
  auto helper = std::make_unique<CSTCHelperClass>(&project);
  helper->SetBaselineGenerator(std::make_unique<FixedScheduleGenerator>(baseline));
  helper->AnalyseBaselineSchedule();
  return helper;
}

// One resource type of 2 units. Activity 2 holds both units first; then 1 and
// 4 share them, and 3 takes the unit of 4. So 2 passes a unit to 1 and 4 one
// to 3 without an arc between them.
//   0 -> 1 (d 3, r 1) -> 3 (d 2, r 1) -> 5
//   0 -> 2 (d 2, r 2) -> 4 (d 1, r 1) -> 5
struct FlowFixture {
  std::vector<RobustData> robust{{0, 0, 0, 0}, {3, 2, 3, 5}, {5, 1, 2, 4}, {2, 1, 2, 3}, {4, 1, 1, 2}, {1, 0, 0, 0}};
  std::unique_ptr<CProject> project = WithRobustData(
      MakeProject({0, 3, 2, 2, 1, 0}, {{1, 2}, {3}, {4}, {5}, {5}, {}}, {2}, {{0}, {1}, {2}, {1}, {1}, {0}}), robust);
  StartTimeArray baseline{0, 2, 0, 5, 2, 7};
};

// A sample of J30: two instances of every fourth parameter group.
std::vector<std::string> SampleOfJ30() {
  std::vector<std::string> names;
  for (int group = 1; group <= 48; group += 4)
    for (int instance = 1; instance <= 2; ++instance)
      names.push_back("j30" + std::to_string(group) + "_" + std::to_string(instance));
  return names;
}

std::unique_ptr<CProject> ReadJ30(const std::string& name) {
  return ReadRcpText(FileText(std::string(VARNEK_DATA_DIR) + "/psplib/j30/" + name + ".rcp")).project;
}

struct ConstructiveBase {
  bool serial;
  RuleCode rule;
  DirectionCode direction;
};

const ConstructiveBase kBases[] = {{true, kRuleLFT, kDirectionForward},
                                   {false, kRuleMINSLK, kDirectionBackward},
                                   {true, kRuleRAND, kDirectionBidirectional}};

std::unique_ptr<CScheduleGenerator> MakeBase(const ConstructiveBase& base) {
  if (base.serial) return std::make_unique<CSerialScheduleGenerator>(base.rule, base.direction);
  return std::make_unique<CParallelScheduleGenerator>(base.rule, base.direction);
}

std::unique_ptr<CSTCHelperClass> AnalyseWith(const CProject& project, const ConstructiveBase& base) {
  auto helper = std::make_unique<CSTCHelperClass>(&project);
  helper->SetBaselineGenerator(MakeBase(base));
  helper->AnalyseBaselineSchedule();
  return helper;
}

}  // namespace

TEST(STCTriangularDistribution, CoversEveryCaseOfTheFormula) {
  struct Case {
    int x, a, c, b;
    double expected;
  };
  const Case cases[] = {
      {1, 2, 4, 8, 0.0},             // at or below a
      {3, 3, 3, 3, 1.0},             // a = b: certain from a on
      {2, 3, 3, 3, 1.0},             // a = b below a
      {3, 1, 4, 5, 4.0 / 12.0},      // between a and c
      {4, 1, 4, 5, 9.0 / 12.0},      // at c
      {6, 1, 4, 5, 1.0},             // at or beyond b
      {4, 0, 2, 6, 1.0 - 4.0 / 24},  // between c and b
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(CSTCScheduleGenerator::TriangularDistribution(c.x, c.a, c.c, c.b), c.expected)
        << "x=" << c.x << " a=" << c.a << " c=" << c.c << " b=" << c.b;
  // A mode below the minimum gives 1 - 49/40.
  EXPECT_EQ(ErrorCode([] { CSTCScheduleGenerator::TriangularDistribution(3, 5, 2, 10); }), kSTCInconsistent);
}

TEST(STCHelperClass, DerivesFlowArcsTransitivePredecessorsAndDistances) {
  FlowFixture f;
  auto helper = Analyse(*f.project, f.baseline);
  const CSTCHelperClass& h = *helper;
  ASSERT_EQ(h.GetNumberOfActivities(), 6);
  EXPECT_EQ(h.GetBaselineMakespan(), 7);
  // Topological numbering: 0, 2, 4, 1, 3, 5.
  EXPECT_EQ((std::vector<int>{0, 3, 1, 4, 2, 5}),
            (std::vector<int>{h.GetNewNumber(0), h.GetNewNumber(1), h.GetNewNumber(2), h.GetNewNumber(3),
                              h.GetNewNumber(4), h.GetNewNumber(5)}));
  auto in = [&](int project) { return h.GetNewNumber(project); };
  EXPECT_EQ(h.GetFlowPredecessors(in(1)), std::vector<int>{in(2)});
  EXPECT_EQ(h.GetFlowPredecessors(in(3)), std::vector<int>{in(4)});
  EXPECT_TRUE(h.GetFlowPredecessors(in(4)).empty());  // 2 passes its other unit along the arc 2 -> 4
  EXPECT_EQ(h.GetTransitivePredecessors(in(3)), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(h.GetTransitivePredecessors(in(5)), (std::vector<int>{0, 1, 2, 3, 4}));
  // Longest chains strictly between: 0-2-1-3 holds 2 + 3, 2-4-3 holds 1.
  EXPECT_EQ(h.GetDistance(in(0), in(3)), 5);
  EXPECT_EQ(h.GetDistance(in(2), in(3)), 3);
  EXPECT_EQ(h.GetDistance(in(4), in(3)), 0);
  EXPECT_EQ(h.GetDistance(in(1), in(5)), 2);
  EXPECT_EQ(h.GetDistance(in(3), in(1)), -1);
}

TEST(STCHelperClass, EqualMinimumAndMaximumDurationsGiveOneStepWithoutDrawing) {
  FlowFixture f;
  for (int i = 0; i < 6; ++i) {
    const int d = f.project->GetDuration(i);
    f.project->SetActivityRobustData(i, 1, d, d, d);
  }
  auto helper = Analyse(*f.project, f.baseline);
  // Durations as planned: the longest chain 0-2-1-3-5 takes 7.
  EXPECT_EQ(helper->GetMinimumMakespan(), 7);
  EXPECT_EQ(helper->GetMaximumMakespan(), 7);
  ASSERT_EQ(helper->GetMakespanSteps().size(), 1u);
  EXPECT_EQ(helper->GetMakespanSteps()[0].makespan, 7);
  for (int t = -1; t < 10; ++t) EXPECT_EQ(helper->GetMakespanDistribution(t), t < 7 ? 0.0 : 1.0) << t;
  // The analysis seeded the stream with 0 and drew nothing after.
  const int next = platform::Rand();
  platform::SeedRand(0);
  EXPECT_EQ(next, platform::Rand());
}

TEST(STCHelperClass, SameProjectGivesTheSameDistributionAndQuantiles) {
  FlowFixture f;
  auto first = Analyse(*f.project, f.baseline);
  for (int i = 0; i < 5; ++i) platform::Rand();
  auto second = Analyse(*f.project, f.baseline);
  EXPECT_EQ(Steps(*first), Steps(*second));

  const CSTCHelperClass& h = *first;
  auto F = [&h](int t) { return h.GetMakespanDistribution(t); };
  ASSERT_LT(h.GetMinimumMakespan(), h.GetMaximumMakespan());
  EXPECT_GT(F(h.GetMinimumMakespan()), 0.0);
  EXPECT_EQ(F(h.GetMinimumMakespan() - 1), 0.0);
  for (int t = 1; t <= 20; ++t) EXPECT_LE(F(t - 1), F(t));
  EXPECT_EQ(F(h.GetMaximumMakespan()), 1.0);

  EXPECT_EQ(h.GetDeadlineForServiceLevel(0.0), h.GetMinimumMakespan());
  EXPECT_LE(h.GetDeadlineForServiceLevel(1.0), h.GetMaximumMakespan());
  EXPECT_EQ(h.GetDeadlineForServiceLevel(1.5), h.GetMaximumMakespan());
  for (double level : {0.01, 0.5, 0.95}) {
    const int t = h.GetDeadlineForServiceLevel(level);
    EXPECT_GE(F(t) + 1e-8, level);
    if (t > h.GetMinimumMakespan()) {
      EXPECT_LT(F(t - 1) + 1e-8, level);
    }
  }
}

TEST(STCHelperClass, RejectsRobustDataTheSimulationCannotUse) {
  struct Case {
    const char* what;
    RobustData activity1;
    int expected;
  };
  const Case cases[] = {
      {"a > b", {1, 4, 3, 3}, kSTCInvalidRobustData},
      {"a < 0", {1, -1, 1, 2}, kSTCInvalidRobustData},
      {"c unchecked", {1, 2, 0, 2}, -1},
  };
  for (const Case& c : cases) {
    FlowFixture f;
    f.project->SetActivityRobustData(1, c.activity1.w, c.activity1.a, c.activity1.b, c.activity1.c);
    CSTCHelperClass helper(f.project.get());
    helper.SetBaselineGenerator(std::make_unique<FixedScheduleGenerator>(f.baseline));
    EXPECT_EQ(ErrorCode([&] { helper.AnalyseBaselineSchedule(); }), c.expected) << c.what;
    EXPECT_EQ(helper.IsAnalysed(), c.expected == -1) << c.what;
  }
}

// The distribution keeps one step per distinct simulated makespan, so any
// horizon the robust data reach, up to the largest int, is analysed with at
// most 10000 steps; beyond that the simulated makespans could leave the range
// of times, and the analysis refuses in words.
TEST(STCHelperClass, AnalysesEveryHorizonUpToTheLargestIntInAtMostOneStepPerRun) {
  const int rest = 9;  // the sum of b without activity 1
  for (int b : {(1 << 24) - 1 - rest, 1 << 24, 2000000000, INT_MAX - rest}) {
    FlowFixture f;
    f.project->SetActivityRobustData(1, 3, 2, b, 3);
    CSTCHelperClass helper(f.project.get());
    helper.SetBaselineGenerator(std::make_unique<FixedScheduleGenerator>(f.baseline));
    helper.AnalyseBaselineSchedule();
    ASSERT_TRUE(helper.IsAnalysed()) << b;
    const std::vector<MakespanStep>& steps = helper.GetMakespanSteps();
    EXPECT_GT(steps.size(), 1000u) << b;
    EXPECT_LE(steps.size(), static_cast<std::size_t>(CSTCHelperClass::kSimulationRuns)) << b;
    EXPECT_LE(helper.GetMaximumMakespan(), b + rest);
    EXPECT_EQ(helper.GetMakespanDistribution(b + rest), 1.0);
    EXPECT_EQ(helper.GetDeadlineForServiceLevel(1.0), helper.GetMaximumMakespan());
    const int median = helper.GetDeadlineForServiceLevel(0.5);
    EXPECT_GE(helper.GetMakespanDistribution(median) + 1e-8, 0.5) << b;
    EXPECT_LT(helper.GetMakespanDistribution(median - 1) + 1e-8, 0.5) << b;
  }

  FlowFixture f;
  f.project->SetActivityRobustData(1, 3, 2, INT_MAX - rest + 1, 3);
  CSTCHelperClass helper(f.project.get());
  helper.SetBaselineGenerator(std::make_unique<FixedScheduleGenerator>(f.baseline));
  const std::optional<platform::SchedulingError> error = RaisedError([&] { helper.AnalyseBaselineSchedule(); });
  ASSERT_TRUE(error) << "no error";
  EXPECT_EQ(error->Code(), kSTCInvalidRobustData);
  EXPECT_EQ(error->Reason(),
            "The maximum durations (b) of the robust scheduling data add up to more than the largest integer, "
            "2147483647.");
  EXPECT_FALSE(helper.IsAnalysed());
}

TEST(STCHelperClass, RaisesWithoutBaselineOrAnalysis) {
  FlowFixture f;
  CSTCHelperClass withoutGenerator(f.project.get());
  EXPECT_EQ(ErrorCode([&] { withoutGenerator.AnalyseBaselineSchedule(); }), kSTCNoBaseline);

  CSTCHelperClass withoutSchedule(f.project.get());
  withoutSchedule.SetBaselineGenerator(std::make_unique<FixedScheduleGenerator>(StartTimeArray{}));
  EXPECT_EQ(ErrorCode([&] { withoutSchedule.AnalyseBaselineSchedule(); }), kSTCNoBaseline);
  EXPECT_EQ(ErrorCode([&] { withoutSchedule.GetDeadlineForServiceLevel(0.5); }), kSTCNotAnalysed);
  EXPECT_EQ(ErrorCode([&] { withoutSchedule.GetBaselineMakespan(); }), kSTCNotAnalysed);

  // A baseline that breaks a precedence leaves a distance missing.
  auto broken = std::make_unique<CSTCHelperClass>(f.project.get());
  broken->SetBaselineGenerator(std::make_unique<FixedScheduleGenerator>(StartTimeArray{0, 2, 0, 1, 2, 7}));
  EXPECT_EQ(ErrorCode([&] { broken->AnalyseBaselineSchedule(); }), kSTCInconsistent);
  CSTCScheduleGenerator generator;
  generator.SetDeadline(20);
  generator.SetHelper(std::move(broken));
  EXPECT_EQ(ErrorCode([&] { generator.GenerateSchedule(f.project.get()); }), kSTCNotAnalysed);

  CSTCScheduleGenerator withoutHelper;
  EXPECT_EQ(ErrorCode([&] { withoutHelper.GenerateSchedule(f.project.get()); }), kSTCNotAnalysed);
}

// A constructive baseline that finds no schedule gives its reason in words.
TEST(STCHelperClass, ABaselineBeyondTheProfileBudgetSaysWhy) {
  const std::unique_ptr<CProject> project = ReadRcpText(kBeyondTheProfileBudgetRcp).project;
  ASSERT_TRUE(project);
  CSTCHelperClass helper(project.get());
  helper.SetBaselineGenerator(std::make_unique<CParallelScheduleGenerator>(kRuleLFT, kDirectionBackward));
  const std::optional<platform::SchedulingError> error = RaisedError([&] { helper.AnalyseBaselineSchedule(); });
  ASSERT_TRUE(error) << "no error";
  EXPECT_EQ(error->Code(), kSTCNoBaseline);
  EXPECT_EQ(error->Reason(),
            std::string("The baseline procedure found no schedule: ") + kBeyondTheProfileBudgetReason + ".");
}

TEST(STCHelperClass, LeavesANeedWithoutDonorUnmet) {
  // Activity 2 of duration 0 needs the one unit while 1 holds it.
  const std::vector<RobustData> robust{{0, 0, 0, 0}, {1, 1, 2, 3}, {1, 1, 0, 1}, {1, 0, 0, 0}};
  auto project = WithRobustData(MakeProject({0, 2, 0, 0}, {{1, 2}, {3}, {3}, {}}, {1}, {{0}, {1}, {1}, {0}}), robust);
  platform::TraceCapture trace;
  auto helper = Analyse(*project, {0, 0, 1, 2});
  EXPECT_TRUE(trace.Contains("resource flow: 1 units of resource 1 for activity 2 found no donor\n")) << trace.Text();
  EXPECT_TRUE(helper->GetFlowPredecessors(helper->GetNewNumber(2)).empty());
  EXPECT_EQ(helper->GetBaselineMakespan(), 2);
}

TEST(STCScheduleGenerator, ZeroKeysReturnTheBaseline) {
  FlowFixture f;
  for (int i = 0; i < 6; ++i) {
    const RobustData& r = f.robust[i];
    f.project->SetActivityRobustData(i, 0, r.a, r.b, r.c);
  }
  CSTCScheduleGenerator generator;
  generator.SetDeadline(12);
  generator.SetHelper(Analyse(*f.project, f.baseline));
  platform::TraceCapture trace;
  EXPECT_EQ(generator.GenerateSchedule(f.project.get()), f.baseline);
  EXPECT_EQ(trace.Text(), "deadline = 12\nremaining candidates have zero STC\n");
  EXPECT_EQ(generator.GetNumberOfBuffers(), 0);
}

TEST(STCScheduleGenerator, BuffersWithinTheDeadlineAndLowersTheTotal) {
  for (int slack : {0, 2, 6}) {
    FlowFixture f;
    auto helper = Analyse(*f.project, f.baseline);
    const CSTCHelperClass& h = *helper;
    const int deadline = h.GetBaselineMakespan() + slack;
    const double baselineTotal = CSTCScheduleGenerator::ComputeTotalCriticality(h, f.baseline);
    CSTCScheduleGenerator generator;
    generator.SetDeadline(deadline);
    generator.SetHelper(std::move(helper));
    platform::TraceCapture trace;
    const StartTimeArray result = generator.GenerateSchedule(f.project.get());
    ASSERT_EQ(result.size(), 6u);
    EXPECT_LE(result[5], deadline);
    EXPECT_EQ(result[0], 0);
    for (int i = 0; i < 6; ++i) EXPECT_GE(result[i], f.baseline[i]) << i;
    for (int i = 0; i < 6; ++i)
      for (int j : f.project->GetSuccessors(i)) EXPECT_GE(result[j], result[i] + f.project->GetDuration(i));
    EXPECT_GE(result[1], result[2] + 2);  // flow arc 2 -> 1
    EXPECT_GE(result[3], result[4] + 1);  // flow arc 4 -> 3
    EXPECT_DOUBLE_EQ(generator.GetInitialTotal(), baselineTotal);
    if (trace.Contains("was buffered")) {
      EXPECT_LT(generator.GetFinalTotal(), baselineTotal) << slack;
      EXPECT_GT(generator.GetNumberOfBuffers(), 0);
    } else {
      EXPECT_EQ(result, f.baseline);
    }
    if (slack == 6) {
      EXPECT_TRUE(trace.Contains("was buffered")) << trace.Text();
    }
  }
}

TEST(STCScheduleGenerator, ABufferInFrontOfTheEndMovesOnlyTheEnd) {
  FlowFixture f;
  for (int i = 0; i < 6; ++i) {
    const RobustData& r = f.robust[i];
    f.project->SetActivityRobustData(i, i == 5 ? 10 : 0, r.a, r.b, r.c);
  }
  CSTCScheduleGenerator generator;
  generator.SetDeadline(10);
  generator.SetHelper(Analyse(*f.project, f.baseline));
  StartTimeArray result = generator.GenerateSchedule(f.project.get());
  EXPECT_GT(result[5], 7);
  EXPECT_LE(result[5], 10);
  EXPECT_EQ(generator.GetNumberOfBuffers(), result[5] - 7);
  result[5] = 7;
  EXPECT_EQ(result, f.baseline);
}

TEST(STCScheduleGenerator, EqualKeysGoInActivityOrder) {
  // 2 and 3 follow 1 alike and get equal keys; the numbering puts 3 first.
  const std::vector<RobustData> robust{{0, 0, 0, 0}, {1, 1, 3, 5}, {4, 1, 1, 1}, {4, 1, 1, 1}, {0, 0, 0, 0}};
  auto project = WithRobustData(MakeProject({0, 3, 1, 1, 0}, {{1}, {2, 3}, {4}, {4}, {}}, {1}), robust);
  auto helper = Analyse(*project, {0, 0, 3, 3, 4});
  ASSERT_LT(helper->GetNewNumber(3), helper->GetNewNumber(2));
  CSTCScheduleGenerator generator;
  generator.SetDeadline(10);
  generator.SetHelper(std::move(helper));
  platform::TraceCapture trace;
  generator.GenerateSchedule(project.get());
  EXPECT_EQ(trace.Text().rfind("deadline = 10\n3 was buffered @ old stc sum = 4.00\n", 0), 0u) << trace.Text();
}

// A key is 1000 times an activity's criticality, its weight times the sum over
// its transitive predecessors: weight 100 over 21 475 real predecessors at full
// criticality gives 2 147 500 000, beyond the int range. Every activity is a
// transitive predecessor of the end, so 21 475 one-period activities without
// slack (a = c = 1, b = 2) show it, the fewest that can; side by side, as a
// star, they hold about 2n transitive pairs where a chain would hold n²/2.
// The end's key, the only one above 0, is tried first, and the buffer in front
// of the end that a deadline one period later admits takes its criticality to
// 0. (The analysis holds n x n distances, 1.8 GB here.)
TEST(STCScheduleGenerator, AKeyBeyondTheIntRangeIsTriedFirst) {
  const int real = 21475;
  const int n = real + 2;
  std::vector<std::vector<int>> successors(n);
  for (int i = 1; i < n - 1; ++i) {
    successors[0].push_back(i);
    successors[i] = {n - 1};
  }
  std::vector<int> durations(n, 1);
  durations[0] = durations[n - 1] = 0;
  auto project = MakeProject(std::move(durations), std::move(successors));
  for (int i = 1; i < n - 1; ++i) project->SetActivityRobustData(i, 100, 1, 2, 1);
  project->SetActivityRobustData(0, 0, 0, 0, 0);
  project->SetActivityRobustData(n - 1, 100, 0, 0, 0);
  StartTimeArray baseline(n, 0);
  baseline[n - 1] = 1;

  CSTCScheduleGenerator generator;
  generator.SetDeadline(2);
  generator.SetHelper(Analyse(*project, baseline));
  platform::TraceCapture trace;
  const StartTimeArray result = generator.GenerateSchedule(project.get());
  EXPECT_EQ(trace.Text(),
            "deadline = 2\n21476 was buffered @ old stc sum = 2147500.00\nremaining candidates have zero STC\n");
  StartTimeArray expected = baseline;
  expected[n - 1] = 2;
  EXPECT_EQ(result, expected);
}

// Under a deadline of INT_MAX a baseline that ends there takes no buffer:
// neither in front of the end, which stands at the deadline, nor in front of
// 2, which would take the end one period past it, beyond the int range.
TEST(STCScheduleGenerator, NoStartPassesADeadlineOfTheLargestInt) {
  const std::vector<RobustData> robust{{0, 0, 0, 0}, {1, 1, 1, 2}, {1, 1, 1, 2}, {1, 0, 0, 0}};
  auto project = WithRobustData(MakeProject({0, 1, 1, 0}, {{1}, {2}, {3}, {}}), robust);
  const StartTimeArray baseline{0, INT_MAX - 2, INT_MAX - 1, INT_MAX};
  CSTCScheduleGenerator generator;
  generator.SetDeadline(INT_MAX);
  generator.SetHelper(Analyse(*project, baseline));
  platform::TraceCapture trace;
  EXPECT_EQ(generator.GenerateSchedule(project.get()), baseline);
  EXPECT_EQ(trace.Text(), "deadline = 2147483647\nremaining candidates have zero STC\n");
}

TEST(STCOnJ30Sample, FlowsMeetEveryRequirementAndBuffersKeepTheNetwork) {
  for (const std::string& name : SampleOfJ30()) {
    auto project = ReadJ30(name);
    ASSERT_TRUE(project) << name;
    const int n = project->GetNumberOfActivities();
    const int K = project->GetNumberOfResources();
    for (const ConstructiveBase& base : kBases) {
      SCOPED_TRACE(name + " rule " + std::to_string(base.rule) + " direction " + std::to_string(base.direction));
      auto helper = AnalyseWith(*project, base);
      const CSTCHelperClass& h = *helper;

      std::vector<int> received(static_cast<std::size_t>(n) * K, 0);
      for (const ResourceFlow& flow : h.GetResourceFlows()) {
        ASSERT_GT(flow.amount, 0);
        ASSERT_LE(h.GetBaselineStart(flow.from) + h.GetDuration(flow.from), h.GetBaselineStart(flow.to));
        received[static_cast<std::size_t>(h.GetOldNumber(flow.to)) * K + flow.resource] += flow.amount;
      }
      for (int i = 0; i < n; ++i) {
        if (project->GetDuration(i) == 0) continue;
        for (int k = 0; k < K; ++k)
          EXPECT_EQ(received[static_cast<std::size_t>(i) * K + k], project->GetResourceRequirement(i, k))
              << "activity " << i << " resource " << k;
      }

      StartTimeArray baseline(n);
      for (int i = 0; i < n; ++i) baseline[h.GetOldNumber(i)] = h.GetBaselineStart(i);
      std::vector<std::vector<int>> flowPredecessors(n);
      for (int i = 0; i < n; ++i)
        for (int v : h.GetFlowPredecessors(i)) flowPredecessors[h.GetOldNumber(i)].push_back(h.GetOldNumber(v));
      const int deadline = std::max(h.GetBaselineMakespan(), h.GetDeadlineForServiceLevel(0.95));
      const double baselineTotal = CSTCScheduleGenerator::ComputeTotalCriticality(h, baseline);

      CSTCScheduleGenerator generator;
      generator.SetDeadline(deadline);
      generator.SetHelper(std::move(helper));
      platform::TraceCapture trace;
      const StartTimeArray result = generator.GenerateSchedule(project.get());
      ASSERT_EQ(static_cast<int>(result.size()), n);
      EXPECT_LE(result[n - 1], deadline);
      // Buffers in front of the dummy end may leave it after the last finish.
      StartTimeArray lastFinish = result;
      lastFinish[n - 1] = 0;
      for (int i = 0; i < n - 1; ++i)
        lastFinish[n - 1] = std::max(lastFinish[n - 1], result[i] + project->GetDuration(i));
      EXPECT_EQ(FindScheduleFault(*project, lastFinish), "");
      for (int i = 0; i < n; ++i) {
        EXPECT_GE(result[i], baseline[i]) << i;
        for (int v : flowPredecessors[i]) EXPECT_GE(result[i], result[v] + project->GetDuration(v)) << v << "->" << i;
      }
      EXPECT_DOUBLE_EQ(generator.GetInitialTotal(), baselineTotal);
      if (trace.Contains("was buffered")) {
        EXPECT_LT(generator.GetFinalTotal(), baselineTotal);
      } else {
        EXPECT_EQ(result, baseline);
      }
    }
  }
}

TEST(STCOnJ30Sample, AConstructiveBaseGivesTheSameDistributionTwice) {
  for (const std::string& name : {std::string("j301_1"), std::string("j3037_2")}) {
    auto project = ReadJ30(name);
    ASSERT_TRUE(project) << name;
    for (const ConstructiveBase& base : kBases) {
      auto first = AnalyseWith(*project, base);
      platform::Rand();
      auto second = AnalyseWith(*project, base);
      EXPECT_EQ(first->GetBaselineMakespan(), second->GetBaselineMakespan()) << name;
      EXPECT_EQ(Steps(*first), Steps(*second)) << name;
    }
  }
}

// Long buffering (wide distributions, a late deadline) reports the share of
// the room taken at least every interval of (fake) time, and raising from a
// report ends the run.
TEST(STCScheduleGenerator, LongBufferingReportsAndCanBeStopped) {
  auto project = ReadJ30("j301_1");
  ASSERT_TRUE(project);
  const int n = project->GetNumberOfActivities();
  std::vector<int> w(n, 50), a(n), b(n), c(n);
  for (int i = 0; i < n; ++i) {
    a[i] = c[i] = project->GetDuration(i);
    b[i] = 20 * project->GetDuration(i);
  }
  project->SetRobustData(w, a, b, c);
  auto helper = AnalyseWith(*project, kBases[0]);
  const int deadline = helper->GetDeadlineForServiceLevel(1.0);
  ASSERT_GT(deadline, helper->GetBaselineMakespan() + 100);

  long long now = 0;
  platform::SetClockForTesting([&now] { return ++now; });
  struct StoppingListener : CProgressListener {
    std::vector<int> percents;
    void ReportProgress(int percent) override {
      percents.push_back(percent);
      if (percents.size() == 3) throw platform::SchedulingError(platform::kCalculationStopped);
    }
    void Finish() override {}
  } listener;
  CSTCScheduleGenerator generator;
  generator.SetDeadline(deadline);
  generator.SetHelper(std::move(helper));
  generator.AddListener(&listener);
  EXPECT_EQ(ErrorCode([&] { generator.GenerateSchedule(project.get()); }), platform::kCalculationStopped);
  platform::SetClockForTesting(nullptr);
  ASSERT_EQ(listener.percents.size(), 3u);
  EXPECT_TRUE(std::is_sorted(listener.percents.begin(), listener.percents.end()));
  EXPECT_LT(listener.percents.back(), 100);
}
