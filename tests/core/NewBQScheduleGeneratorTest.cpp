#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "ProjectFixtures.h"
#include "core/NewBQScheduleGenerator.h"
#include "core/ParallelScheduleGenerator.h"
#include "core/RcpFile.h"
#include "core/SavedCutset_IDA2.h"
#include "core/ScheduleCheck.h"
#include "core/SerialScheduleGenerator.h"
#include "core/TSScheduleGenerator.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "platform/SchedulingError.h"
#include "platform/Trace.h"

namespace {

class RecordingListener : public CProgressListener {
 public:
  void ReportProgress(int percent) override { reports.push_back(percent); }
  void Finish() override {}
  std::vector<int> reports;
};

int ErrorCodeOf(const std::function<void()>& run) {
  try {
    run();
  } catch (const platform::SchedulingError& error) {
    return error.Code();
  }
  return 0;
}

// The optimum by exhaustion: every precedence-feasible list of the real
// activities decoded serially (each activity at its earliest precedence- and
// resource-feasible start); the serial decodings of all lists include an
// optimal schedule.
int BruteForceMakespan(const CProject& project) {
  const int n = project.GetNumberOfActivities();
  const int K = project.GetNumberOfResources();
  int horizon = 0;
  for (int i = 0; i < n; ++i) horizon += project.GetDuration(i);
  std::vector<std::vector<int>> usage(horizon + 1, std::vector<int>(K, 0));
  std::vector<int> finish(n, -1);
  finish[0] = 0;
  int best = INT_MAX;
  std::function<void(int)> extend = [&](int placed) {
    if (placed == n - 2) {
      int makespan = 0;
      for (int i = 1; i < n - 1; ++i) makespan = std::max(makespan, finish[i]);
      best = std::min(best, makespan);
      return;
    }
    for (int a = 1; a < n - 1; ++a) {
      if (finish[a] >= 0) continue;
      int earliest = 0;
      bool ready = true;
      for (int p : project.GetPredecessors(a)) {
        if (finish[p] < 0) ready = false;
        earliest = std::max(earliest, finish[p]);
      }
      if (!ready) continue;
      const int d = project.GetDuration(a);
      int start = earliest;
      for (;; ++start) {
        bool fits = true;
        for (int t = start; t < start + d && fits; ++t)
          for (int k = 0; k < K; ++k)
            if (usage[t][k] + project.GetResourceRequirement(a, k) > project.GetAvailability(k)) fits = false;
        if (fits) break;
      }
      for (int t = start; t < start + d; ++t)
        for (int k = 0; k < K; ++k) usage[t][k] += project.GetResourceRequirement(a, k);
      finish[a] = start + d;
      extend(placed + 1);
      finish[a] = -1;
      for (int t = start; t < start + d; ++t)
        for (int k = 0; k < K; ++k) usage[t][k] -= project.GetResourceRequirement(a, k);
    }
  };
  extend(0);
  return best;
}

std::string Describe(const CProject& project) { return WriteRcpText(project); }

}  // namespace

TEST(BranchAndBoundPacking, PacksTheFieldsOfTheExample) {
  const PackedLayout layout = CNewBQScheduleGenerator::PackCapacities({10, 4, 1000}, {25, 4, 0});
  EXPECT_EQ(layout.fieldWidth, (std::vector<int>{5, 4, 11}));
  EXPECT_EQ(layout.fieldShift, (std::vector<int>{0, 5, 9}));
  EXPECT_EQ(layout.words, 1);
  EXPECT_EQ(layout.capacity, (std::vector<std::uint32_t>{0xFD19A}));
  EXPECT_EQ(layout.guard, (std::vector<std::uint32_t>{0x80110}));
}

TEST(BranchAndBoundPacking, StartsANewWordForAFieldThatDoesNotFit) {
  // Widths 20 and 13, then a field of 2 bits that still fits beside the 13.
  const PackedLayout layout = CNewBQScheduleGenerator::PackCapacities({300000, 3000, 0}, {0, 0, 0});
  EXPECT_EQ(layout.fieldWidth, (std::vector<int>{20, 13, 2}));
  EXPECT_EQ(layout.fieldWord, (std::vector<int>{0, 1, 1}));
  EXPECT_EQ(layout.fieldShift, (std::vector<int>{0, 0, 13}));
  EXPECT_EQ(layout.words, 2);
}

TEST(BranchAndBoundPacking, SumsBeyondThirtyTwoBitsRaiseInsteadOfOverflowing) {
  EXPECT_EQ(CNewBQScheduleGenerator::PackCapacities({INT_MAX}, {0}).fieldWidth, (std::vector<int>{32}));
  EXPECT_EQ(ErrorCodeOf([] { CNewBQScheduleGenerator::PackCapacities({5}, {std::int64_t{1} << 33}); }),
            CNewBQScheduleGenerator::kFieldTooWide);
}

TEST(BranchAndBoundProgress, FollowsTheDisplayedArithmetic) {
  EXPECT_EQ(CNewBQScheduleGenerator::ProgressPercent(1, 3, 2, 4), 49);
  EXPECT_EQ(CNewBQScheduleGenerator::ProgressPercent(0, 49, 49, 50), 1);
  EXPECT_EQ(CNewBQScheduleGenerator::ProgressPercent(0, 1, 0, 1), 0);
}

TEST(BranchAndBoundBounds, CriticalSequenceExample) {
  // One resource of capacity 2: b (0 required, 1 period), c (2 required, 5
  // periods), j (1 required, 3 periods), all started at 0. Delaying j gives
  // tnext 1 and critical-path bound 5 through c; c leaves j no capacity in
  // j's window 1..4, so the bound rises by j's whole duration to 8.
  auto project = MakeProject({0, 1, 5, 3, 0}, {{1, 2, 3}, {4}, {4}, {4}, {}}, {2}, {{0}, {0}, {2}, {1}, {0}});
  CNewBQScheduleGenerator generator;
  generator.Prepare(*project);
  const int b = generator.SearchNumber(1), c = generator.SearchNumber(2), j = generator.SearchNumber(3);
  const std::vector<int> row{b, c, j};
  const std::vector<int> finishes{1, 5, 3};
  std::vector<std::uint32_t> completed(1, 1u);  // the dummy start
  EXPECT_EQ(generator.BoundAlternative(row.data(), finishes.data(), 3, 0b100, 1, completed.data()), 8);
  // Delaying c instead leaves j in progress and nothing to scan: the bound is
  // c's path from tnext, 1 + 5.
  EXPECT_EQ(generator.BoundAlternative(row.data(), finishes.data(), 3, 0b010, 1, completed.data()), 6);
  EXPECT_EQ(generator.GenerateSchedule(project.get())[4], 8);
}

TEST(BranchAndBoundCutsets, DominanceTruthTable) {
  // A saved state at t = 5 with cutset {4}: activity 2 in progress until 7.
  const std::uint32_t savedBits = 1u << 4;
  const int savedActivities[] = {2};
  const int savedFinishes[] = {7};
  const CSavedCutset_IDA2 saved(1, savedActivities, savedFinishes, 2, 5, &savedBits, nullptr);

  struct Case {
    const char* name;
    int t;
    std::uint32_t bits;
    bool twoCompleted;  // otherwise in progress until finish
    int finish;
    bool expected;
  };
  const std::vector<Case> cases{
      {"same state", 5, 1u << 4, false, 7, true},
      {"later time, later finish", 6, 1u << 4, false, 9, true},
      {"earlier decision time", 4, 1u << 4, false, 9, false},
      {"other cutset", 5, 1u << 3, false, 7, false},
      {"finishes earlier now", 6, 1u << 4, false, 6, false},
      {"completed after the saved finish", 7, 1u << 4, true, 0, true},
      {"completed, saved finish later than now", 6, 1u << 4, true, 0, false},
  };
  for (const Case& c : cases) {
    const std::uint32_t completed = c.twoCompleted ? (1u << 2) | 1u : 1u;
    const int activities[] = {2};
    const int finishes[] = {c.finish};
    const CSavedCutset_IDA2 current(c.twoCompleted ? 0 : 1, activities, finishes, 3, c.t, &c.bits, nullptr);
    EXPECT_EQ(saved.Dominates(current, &completed, 1), c.expected) << c.name;
  }

  // A record saved earlier on the current path never prunes it.
  const std::uint32_t completed = 1u;
  const int activities[] = {2};
  const int finishes[] = {7};
  const CSavedCutset_IDA2 onPath(1, activities, finishes, 3, 5, &savedBits, &saved);
  EXPECT_FALSE(saved.Dominates(onPath, &completed, 1));
}

TEST(BranchAndBoundCutsets, AStateWithoutTheSavedActivityIsAnInternalError) {
  const std::uint32_t bits = 1u << 4;
  const std::uint32_t completed = 1u;
  const int savedActivities[] = {2};
  const int savedFinishes[] = {7};
  const CSavedCutset_IDA2 saved(1, savedActivities, savedFinishes, 2, 5, &bits, nullptr);
  const int activities[] = {3};
  const CSavedCutset_IDA2 current(1, activities, savedFinishes, 3, 5, &bits, nullptr);
  EXPECT_EQ(ErrorCodeOf([&] { saved.Dominates(current, &completed, 1); }), CNewBQScheduleGenerator::kInconsistentState);
}

TEST(BranchAndBound, DummiesOnlyGiveZeroAndReportOneHundredOnce) {
  auto project = MakeProject({0, 0}, {{1}, {}}, {3});
  CNewBQScheduleGenerator generator;
  RecordingListener first, second;
  generator.AddListener(&first);
  generator.AddListener(&second);
  EXPECT_EQ(generator.GenerateSchedule(project.get()), (StartTimeArray{0, 0}));
  EXPECT_EQ(first.reports, (std::vector<int>{100}));
  EXPECT_EQ(second.reports, (std::vector<int>{100}));
}

TEST(BranchAndBound, WithoutConflictsTheRootAloneSolvesIt) {
  auto project = MakeProject({0, 3, 2, 4, 0}, {{3, 1}, {2}, {4}, {4}, {}}, {5}, {{0}, {2}, {3}, {2}, {0}});
  CNewBQScheduleGenerator generator;
  RecordingListener listener;
  generator.AddListener(&listener);
  const StartTimeArray starts = generator.GenerateSchedule(project.get());
  EXPECT_EQ(starts, (StartTimeArray{0, 0, 3, 0, 5}));
  EXPECT_EQ(generator.GetNodesExplored(), 1);
  EXPECT_EQ(generator.GetCutsetsStored(), 0);
  EXPECT_EQ(listener.reports, (std::vector<int>{100}));
}

TEST(BranchAndBound, RejectsProjectsOutsideWhatTheSearchReliesOn) {
  struct Case {
    const char* name;
    std::vector<int> durations;
    std::vector<std::vector<int>> requirements;
  };
  const std::vector<Case> cases{
      {"requirement above availability", {0, 2, 3, 0}, {{0}, {5}, {1}, {0}}},
      {"negative requirement", {0, 2, 3, 0}, {{0}, {-1}, {1}, {0}}},
      {"negative duration", {0, -2, 3, 0}, {{0}, {1}, {1}, {0}}},
      {"dummy with a duration", {1, 2, 3, 0}, {{0}, {1}, {1}, {0}}},
      {"dummy with a requirement", {0, 2, 3, 0}, {{0}, {1}, {1}, {2}}},
  };
  for (const Case& c : cases) {
    auto project = MakeProject(c.durations, {{1, 2}, {3}, {3}, {}}, {4}, c.requirements);
    CNewBQScheduleGenerator generator;
    EXPECT_EQ(ErrorCodeOf([&] { generator.GenerateSchedule(project.get()); }), CNewBQScheduleGenerator::kInvalidProject)
        << c.name;
  }
}

TEST(BranchAndBound, ABranchingPointBeyondTheLimitsRaises) {
  // Parallel activities of one period requiring 1 each: 34 of them on 33 are
  // more in progress than a branching point takes; 30 on 15 have C(30, 15),
  // about 155 million, minimal delaying alternatives, and the search stops
  // when it has found one more than the cap.
  for (const auto& [real, capacity] : std::vector<std::pair<int, int>>{{34, 33}, {30, 15}}) {
    std::vector<int> durations(real + 2, 1);
    durations.front() = durations.back() = 0;
    std::vector<std::vector<int>> successors(real + 2, std::vector<int>{real + 1});
    successors[0].clear();
    for (int i = 1; i <= real; ++i) successors[0].push_back(i);
    successors.back().clear();
    std::vector<std::vector<int>> requirements(real + 2, std::vector<int>{1});
    requirements.front() = requirements.back() = {0};
    auto project = MakeProject(durations, successors, {capacity}, requirements);
    CNewBQScheduleGenerator generator;
    platform::TraceCapture trace;
    EXPECT_EQ(ErrorCodeOf([&] { generator.GenerateSchedule(project.get()); }), CNewBQScheduleGenerator::kLimitExceeded)
        << real;
    EXPECT_TRUE(trace.Contains(real > 32 ? "too many activities in progress" : "too many delaying alternatives"))
        << trace.Text();
  }
}

TEST(BranchAndBound, ASearchThatReachesItsMemoryBudgetRaises) {
  // j3013_1 stores about a million cutsets; a budget of 4 MiB is reached
  // early, and the run ends with the error instead of growing on.
  RcpReadResult read = ReadRcpText(FileText(std::string(VARNEK_DATA_DIR) + "/psplib/j30/j3013_1.rcp"));
  ASSERT_TRUE(read.project) << read.error;
  CNewBQScheduleGenerator generator(std::size_t{4} << 20);
  EXPECT_EQ(ErrorCodeOf([&] { generator.GenerateSchedule(read.project.get()); }),
            CNewBQScheduleGenerator::kOutOfMemory);
  EXPECT_GT(generator.GetCutsetsStored(), 1000);
  // The same generator runs a small project afterwards.
  auto small = RandomForwardProject(3, 6, 1);
  EXPECT_EQ(generator.GenerateSchedule(small.get()).back(), BruteForceMakespan(*small));
}

// The precedence bit sets hold the square of the width and count against the
// budget before they are made: on a chain of 3 000 activities they take
// 2 x 3 002 x 94 words (2.3 MB), so a budget of 2 MiB ends the run before the
// search, while 8 MiB see it solved.
TEST(BranchAndBound, ItsPrecedenceSetsCountAgainstTheBudgetBeforeTheyAreMade) {
  const int real = 3000;
  std::vector<int> durations(real + 2, 1);
  durations.front() = durations.back() = 0;
  std::vector<std::vector<int>> successors(real + 2);
  for (int i = 0; i <= real; ++i) successors[i] = {i + 1};
  std::vector<std::vector<int>> requirements(real + 2, std::vector<int>{1});
  requirements.front() = requirements.back() = std::vector<int>{0};
  auto chain = MakeProject(durations, successors, {1}, requirements);

  CNewBQScheduleGenerator tight(std::size_t{2} << 20);
  EXPECT_EQ(ErrorCodeOf([&] { tight.GenerateSchedule(chain.get()); }), CNewBQScheduleGenerator::kOutOfMemory);
  EXPECT_EQ(tight.GetNodesExplored(), 0);
  CNewBQScheduleGenerator ample(std::size_t{8} << 20);
  EXPECT_EQ(ample.GenerateSchedule(chain.get()).back(), real);
}

TEST(BranchAndBound, EqualsBruteForceOnRandomProjects) {
  // Every heuristic must give a feasible schedule no shorter than the optimum:
  // the 48 constructive variants and a tabu search of one block (each clock
  // reading moves the fake clock past the limit).
  platform::SetClockForTesting([] {
    static long long now = 0;
    return now += 1000;
  });
  platform::SeedRand(1);
  for (unsigned seed = 1; seed <= 400; ++seed) {
    const int real = 1 + static_cast<int>(seed % 8);
    const int K = 1 + static_cast<int>(seed % 2);
    auto project = RandomForwardProject(seed, real, K);
    const std::string context = "seed " + std::to_string(seed) + "\n" + Describe(*project);
    CNewBQScheduleGenerator generator;
    const StartTimeArray starts = generator.GenerateSchedule(project.get());
    ASSERT_EQ(starts.size(), std::size_t(real + 2)) << context;
    EXPECT_EQ(FindScheduleFault(*project, starts), "") << context;
    const int optimum = BruteForceMakespan(*project);
    EXPECT_EQ(starts.back(), optimum) << context;

    std::vector<std::pair<std::string, StartTimeArray>> heuristics;
    for (DirectionCode direction : {kDirectionForward, kDirectionBackward, kDirectionBidirectional})
      for (RuleCode rule = kRuleSPT; rule <= kRuleRAND; ++rule) {
        CSerialScheduleGenerator serial(rule, direction);
        heuristics.emplace_back(serial.GetDescription() + "serial", serial.GenerateSchedule(project.get()));
        CParallelScheduleGenerator parallel(rule, direction);
        heuristics.emplace_back(parallel.GetDescription() + "parallel", parallel.GenerateSchedule(project.get()));
      }
    heuristics.emplace_back("tabu search", CTSScheduleGenerator(0.5f).GenerateSchedule(project.get()));
    for (const auto& [name, schedule] : heuristics) {
      ASSERT_EQ(schedule.size(), std::size_t(real + 2)) << name << ", " << context;
      EXPECT_EQ(FindScheduleFault(*project, schedule), "") << name << ", " << context;
      EXPECT_GE(schedule.back(), optimum) << name << ", " << context;
    }
  }
  platform::SetClockForTesting(nullptr);
}

TEST(BranchAndBound, ActivitiesOfDurationZeroTakeNoCapacity) {
  // Availability 1: A (10 periods, requires 1) from the start, and the chain
  // C (3 periods) -> Z (duration 0, requires 1) -> D (5 periods). Z starts and
  // completes at 3 while A runs, so D runs from 3 to 8 and the optimum is 10.
  // Z's requirement is not held against the availability either.
  for (int required : {1, 4}) {
    auto project =
        MakeProject({0, 10, 3, 0, 5, 0}, {{1, 2}, {5}, {3}, {4}, {5}, {}}, {1}, {{0}, {1}, {0}, {required}, {0}, {0}});
    CNewBQScheduleGenerator generator;
    const StartTimeArray starts = generator.GenerateSchedule(project.get());
    EXPECT_EQ(starts, (StartTimeArray{0, 0, 0, 3, 3, 10})) << required;
    EXPECT_EQ(FindScheduleFault(*project, starts), "") << required;
  }
}

TEST(BranchAndBound, RunsAreReproducibleAndLeaveTheProjectUnchanged) {
  auto project = RandomForwardProject(7, 8, 2);
  const std::string before = WriteRcpText(*project);
  CNewBQScheduleGenerator generator;
  const StartTimeArray first = generator.GenerateSchedule(project.get());
  const std::int64_t nodes = generator.GetNodesExplored();
  EXPECT_EQ(generator.GenerateSchedule(project.get()), first);
  EXPECT_EQ(generator.GetNodesExplored(), nodes);
  EXPECT_EQ(WriteRcpText(*project), before);
}

TEST(BranchAndBound, BranchesOverTheMinimalDelayingAlternativesOnly) {
  // Three parallel activities of 2 periods, each requiring 1, capacity 2:
  // every single delay resolves the conflict, so there are three
  // alternatives; the first child finds the optimum 4 and the others, whose
  // bound is 4 too, are not explored.
  auto singles = MakeProject({0, 2, 2, 2, 0}, {{1, 2, 3}, {4}, {4}, {4}, {}}, {2}, {{0}, {1}, {1}, {1}, {0}});
  CNewBQScheduleGenerator generator;
  // Equal bounds keep the order in which the alternatives were found: the
  // first delays row position 0, the activity started first (the eligible
  // list is started from its end, and the search numbering puts activity 3
  // there).
  EXPECT_EQ(generator.GenerateSchedule(singles.get()), (StartTimeArray{0, 0, 0, 2, 4}));
  EXPECT_EQ(generator.GetBranchings(), 1);
  EXPECT_EQ(generator.GetAlternatives(), 3);
  EXPECT_EQ(generator.GetNodesExplored(), 2);
}

TEST(BranchAndBound, SolvesASampleOfThePublicSetsToTheirOptima) {
  // An easy instance from every other J30 parameter class (and j3010_1, a few
  // thousand nodes) and every fifth Patterson instance; the benchmark runs
  // the whole sets.
  const std::string data = VARNEK_DATA_DIR;
  struct Set {
    std::string folder;
    std::string reference;
    std::vector<std::string> problems;
  };
  const std::vector<Set> sets{
      {data + "/psplib/j30",
       data + "/psplib/j30-reference.csv",
       {"j302_1",  "j304_1",  "j306_1",  "j3010_1", "j308_1",  "j3011_1", "j3014_5",
        "j3016_1", "j3018_1", "j3020_1", "j3022_1", "j3024_1", "j3027_1", "j3030_8",
        "j3032_1", "j3034_1", "j3036_1", "j3038_1", "j3040_1", "j3042_1", "j3044_1"}},
      {data + "/patterson",
       data + "/patterson/reference.csv",
       {"pat1",  "pat6",  "pat11", "pat16", "pat21", "pat26", "pat31", "pat36", "pat41", "pat46",
        "pat52", "pat57", "pat62", "pat67", "pat73", "pat78", "pat83", "pat88", "pat95", "pat102"}},
  };
  for (const Set& set : sets) {
    const std::map<std::string, ReferenceRow> optima = ReferenceRows(set.reference);
    for (const std::string& problem : set.problems) {
      RcpReadResult read = ReadRcpText(FileText(set.folder + "/" + problem + ".rcp"));
      ASSERT_TRUE(read.project) << problem << ": " << read.error;
      ASSERT_EQ(optima.count(problem), 1u) << problem;
      CNewBQScheduleGenerator generator;
      const StartTimeArray starts = generator.GenerateSchedule(read.project.get());
      EXPECT_EQ(FindScheduleFault(*read.project, starts), "") << problem;
      EXPECT_EQ(starts.back(), optima.at(problem).optimumLower) << problem;
    }
  }
}

TEST(BranchAndBound, ProgressRisesToOneHundredOnceAtTheEnd) {
  RcpReadResult read = ReadRcpText(FileText(std::string(VARNEK_DATA_DIR) + "/psplib/j30/j3010_1.rcp"));
  ASSERT_TRUE(read.project) << read.error;
  CNewBQScheduleGenerator generator;
  RecordingListener listener;
  generator.AddListener(&listener);
  generator.GenerateSchedule(read.project.get());
  const std::vector<int>& reports = listener.reports;
  ASSERT_GT(reports.size(), 2u);
  EXPECT_TRUE(std::is_sorted(reports.begin(), reports.end()));
  EXPECT_GE(reports.front(), 0);
  EXPECT_EQ(reports.back(), 100);
  EXPECT_EQ(std::count(reports.begin(), reports.end(), 100), 1);
}

TEST(BranchAndBound, FindsEveryMinimalAlternativeForFewAndManyInProgress) {
  // n parallel activities of 1 period requiring 1 each, capacity c < n: the
  // minimal alternatives are the subsets of n - c positions. The first child
  // reaches the optimum 2, and every other has bound 2, so only the root
  // branches.
  struct Case {
    int activities;
    int capacity;
    int alternatives;
  };
  for (const Case& c :
       std::vector<Case>{{3, 2, 3}, {10, 8, 45}, {12, 9, 220}, {13, 12, 13}, {14, 12, 91}, {14, 11, 364}}) {
    const int n = c.activities + 2;
    std::vector<int> durations(n, 1);
    durations.front() = durations.back() = 0;
    std::vector<std::vector<int>> successors(n, std::vector<int>{n - 1});
    successors.front().clear();
    for (int i = 1; i < n - 1; ++i) successors.front().push_back(i);
    successors.back().clear();
    std::vector<std::vector<int>> requirements(n, std::vector<int>{1});
    requirements.front() = requirements.back() = {0};
    auto project = MakeProject(durations, successors, {c.capacity}, requirements);
    CNewBQScheduleGenerator generator;
    EXPECT_EQ(generator.GenerateSchedule(project.get()).back(), 2) << c.activities;
    EXPECT_EQ(generator.GetBranchings(), 1) << c.activities;
    EXPECT_EQ(generator.GetAlternatives(), c.alternatives) << c.activities;
  }
}

TEST(BranchAndBound, RunsStartedFromAProgressReportShareNothingWithTheRunningOne) {
  RcpReadResult read = ReadRcpText(FileText(std::string(VARNEK_DATA_DIR) + "/psplib/j30/j3010_1.rcp"));
  ASSERT_TRUE(read.project) << read.error;
  auto other = RandomForwardProject(11, 8, 2);
  CNewBQScheduleGenerator alone;
  const StartTimeArray expected = alone.GenerateSchedule(read.project.get());
  const std::int64_t expectedNodes = alone.GetNodesExplored();
  CNewBQScheduleGenerator otherAlone;
  const StartTimeArray otherExpected = otherAlone.GenerateSchedule(other.get());

  // Every progress report of the outer run runs a whole second search.
  struct NestingListener : CProgressListener {
    void ReportProgress(int) override { results.push_back(CNewBQScheduleGenerator().GenerateSchedule(project)); }
    void Finish() override {}
    const CProject* project = nullptr;
    std::vector<StartTimeArray> results;
  } nesting;
  nesting.project = other.get();
  CNewBQScheduleGenerator outer;
  outer.AddListener(&nesting);
  EXPECT_EQ(outer.GenerateSchedule(read.project.get()), expected);
  EXPECT_EQ(outer.GetNodesExplored(), expectedNodes);
  ASSERT_GT(nesting.results.size(), 2u);
  for (const StartTimeArray& result : nesting.results) EXPECT_EQ(result, otherExpected);
}

// On a project the search needs minutes for, the listener hears from it at
// least every report interval of (fake) time, and raising from a report ends
// the run, after which the same generator solves the next project.
TEST(BranchAndBound, ListenersHearFromALongSearchEveryIntervalAndCanStopIt) {
  RcpReadResult read = ReadRcpText(FileText(std::string(VARNEK_DATA_DIR) + "/psplib/j120/j1201_1.rcp"));
  ASSERT_TRUE(read.project) << read.error;
  long long now = 0;
  platform::SetClockForTesting([&now] { return ++now; });  // a millisecond per reading
  struct StoppingListener : CProgressListener {
    const long long* clock;
    std::vector<long long> times;
    void ReportProgress(int) override {
      times.push_back(*clock);
      if (times.size() == 200) throw platform::SchedulingError(platform::kCalculationStopped);
    }
    void Finish() override {}
  } listener;
  listener.clock = &now;
  CNewBQScheduleGenerator generator;
  generator.AddListener(&listener);
  EXPECT_EQ(ErrorCodeOf([&] { generator.GenerateSchedule(read.project.get()); }), platform::kCalculationStopped);
  platform::SetClockForTesting(nullptr);
  ASSERT_EQ(listener.times.size(), 200u);
  long long widest = 0;
  for (std::size_t i = 1; i < listener.times.size(); ++i)
    widest = std::max(widest, listener.times[i] - listener.times[i - 1]);
  // The reading that finds the interval passed and the one of the report.
  EXPECT_LE(widest, CProgressReporter::kIntervalMilliseconds + 2);

  auto small = RandomForwardProject(3, 6, 2);
  EXPECT_EQ(generator.GenerateSchedule(small.get()).back(), BruteForceMakespan(*small));
}

// The words a user reads when a large project meets the search's limits.
TEST(BranchAndBound, ItsLimitsAreExplainedInWords) {
  auto project = RandomForwardProject(5, 12, 1);
  CNewBQScheduleGenerator generator(1);
  try {
    generator.GenerateSchedule(project.get());
    FAIL() << "the budget of 1 byte was not reached";
  } catch (const platform::SchedulingError& error) {
    EXPECT_EQ(error.Code(), CNewBQScheduleGenerator::kOutOfMemory);
    EXPECT_EQ(error.Reason(),
              "The optimal procedure reached its memory budget on this project before it could finish its search.");
  }
}
