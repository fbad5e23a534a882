#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "ProjectFixtures.h"
#include "core/RcpFile.h"
#include "platform/SchedulingError.h"
#include "platform/TextFile.h"
#include "platform/Trace.h"
#include "workbench/computation/SummaryGeometry.h"
#include "workbench/computation/SummaryRuns.h"

namespace {

// One real activity of duration 3 needing 2 of the 4 units of one resource type.
const char* const kOneActivity = "3 1\n4 \n0 0 1 2 \n3 2 1 3 \n0 0 0 \n";

std::unique_ptr<CProject> ReadProject(const std::string& path) {
  return ReadRcpText(platform::ReadTextFile(path).value_or(std::string())).project;
}

// The position of a constructive record in the run order.
int RunIndex(const AlgorithmResult& r) { return (r.direction - 201) * 14 + (r.rule - 400) * 2 + (r.scheme - 301); }

}  // namespace

TEST(SummaryRuns, CountsCodesAndOrder) {
  const std::unique_ptr<CProject> project = ReadProject(VARNEK_DATA_DIR "/psplib/j30/j301_1.rcp");
  ASSERT_TRUE(project);
  const std::vector<AlgorithmResult> plain = RunSummary(*project, {}, {});
  ASSERT_EQ(plain.size(), 42u);
  std::set<std::tuple<int, int, int>> codes;
  for (const AlgorithmResult& r : plain) codes.insert({r.scheme, r.direction, r.rule});
  std::set<std::tuple<int, int, int>> expected;
  for (int scheme : {301, 302})
    for (int direction = 201; direction <= 203; ++direction)
      for (int rule = 400; rule <= 406; ++rule) expected.insert({scheme, direction, rule});
  EXPECT_EQ(codes, expected);
  for (std::size_t i = 1; i < plain.size(); ++i) {
    ASSERT_LE(plain[i - 1].makespan, plain[i].makespan);
    if (plain[i - 1].makespan == plain[i].makespan) {
      EXPECT_LT(RunIndex(plain[i - 1]), RunIndex(plain[i]));
    }
  }

  SummaryOptions optimal;
  optimal.includeOptimal = true;
  const std::vector<AlgorithmResult> withOptimal = RunSummary(*project, optimal, {});
  ASSERT_EQ(withOptimal.size(), 43u);
  const auto optimum =
      std::find_if(withOptimal.begin(), withOptimal.end(), [](const AlgorithmResult& r) { return r.scheme == 104; });
  ASSERT_NE(optimum, withOptimal.end());
  EXPECT_EQ(optimum->makespan, 43);  // the optimum of j301_1
  EXPECT_EQ(withOptimal.front().makespan, 43);
  EXPECT_EQ(optimum->direction, 104);
  EXPECT_EQ(optimum->rule, 104);

  SummaryOptions both = optimal;
  both.includeTabu = true;
  both.seconds = 0;
  const std::vector<AlgorithmResult> withBoth = RunSummary(*project, both, {});
  ASSERT_EQ(withBoth.size(), 44u);
  EXPECT_EQ(std::count_if(withBoth.begin(), withBoth.end(), [](const AlgorithmResult& r) { return r.rule == 106; }), 1);
}

TEST(SummaryRuns, EqualMakespansKeepRunOrder) {
  const std::unique_ptr<CProject> project = ReadRcpText(kOneActivity).project;
  const std::vector<AlgorithmResult> records = RunSummary(*project, {}, {});
  for (int i = 0; i < 42; ++i) {
    EXPECT_EQ(records[i].makespan, 3);
    EXPECT_EQ(RunIndex(records[i]), i);
  }
}

// A run without a schedule is an error, never a makespan, and says why:
// before any run for a requirement above the availability, from the first
// constructive run for a horizon beyond the capacity-profile budget, and then
// in the words of the schemes' trace.
TEST(SummaryRuns, RunWithoutScheduleRaisesWithTheReason) {
  const struct {
    const char* rcp;
    std::string reason;
  } cases[] = {
      {"3 1\n4 \n0 0 1 2 \n3 5 1 3 \n0 0 0 \n",
       "No schedule can be calculated: activity 1 requires 5 units of resource type 1, more than its availability of "
       "4."},
      {kBeyondTheProfileBudgetRcp,
       std::string("A constructive run found no schedule: ") + kBeyondTheProfileBudgetReason + "."},
  };
  for (const auto& c : cases) {
    const std::unique_ptr<CProject> project = ReadRcpText(c.rcp).project;
    ASSERT_TRUE(project);
    int runs = 0;
    SummaryListeners listeners;
    listeners.afterConstructiveRun = [&runs](int) { ++runs; };
    try {
      RunSummary(*project, {}, listeners);
      ADD_FAILURE() << "no error";
    } catch (const platform::SchedulingError& error) {
      EXPECT_EQ(error.Code(), kSummaryRunWithoutSchedule);
      EXPECT_EQ(error.Reason(), c.reason);
    }
    EXPECT_EQ(runs, 0);
  }
  // The trace says it in the same words.
  platform::TraceCapture trace;
  EXPECT_THROW(RunSummary(*ReadRcpText(kBeyondTheProfileBudgetRcp).project, {}, {}), platform::SchedulingError);
  EXPECT_EQ(trace.Text(), std::string("No schedule: ") + kBeyondTheProfileBudgetReason + "\n");
}

// Each constructive run is heard as it ends, so that a long series shows its
// progress; a raise from the call ends the series there.
TEST(SummaryRuns, EveryConstructiveRunIsHeardAndARaiseEndsTheSeries) {
  const std::unique_ptr<CProject> project = ReadRcpText(kOneActivity).project;
  std::vector<int> heard;
  SummaryListeners listeners;
  listeners.afterConstructiveRun = [&heard](int finished) { heard.push_back(finished); };
  RunSummary(*project, {}, listeners);
  std::vector<int> expected(kSummaryConstructiveRuns);
  for (int i = 0; i < kSummaryConstructiveRuns; ++i) expected[i] = i + 1;
  EXPECT_EQ(heard, expected);

  heard.clear();
  listeners.afterConstructiveRun = [&heard](int finished) {
    heard.push_back(finished);
    if (finished == 5) throw platform::SchedulingError(platform::kCalculationStopped);
  };
  EXPECT_THROW(RunSummary(*project, {}, listeners), platform::SchedulingError);
  EXPECT_EQ(heard.size(), 5u);

  // A long run is heard while it works, with the count of runs finished
  // before it, and can be stopped there.
  const auto longRuns =
      MakeProject({0, 1000000, 1000000, 0}, {{1, 2}, {3}, {3}, {}}, {2, 1}, {{0, 0}, {1, 1}, {1, 1}, {0, 0}});
  heard.clear();
  listeners.afterConstructiveRun = [&heard](int finished) {
    heard.push_back(finished);
    throw platform::SchedulingError(platform::kCalculationStopped);
  };
  EXPECT_THROW(RunSummary(*longRuns, {}, listeners), platform::SchedulingError);
  EXPECT_EQ(heard, std::vector<int>{0});
}

TEST(SummaryRuns, LabelsOfEveryCode) {
  const struct {
    AlgorithmResult record;
    std::array<std::string, 3> labels;
  } cases[] = {
      {{1, 301, 201, 400}, {"Serial ", "forward ", "SPT"}},
      {{1, 302, 202, 401}, {"Parallel ", "backward ", "LPT"}},
      {{1, 301, 203, 402}, {"Serial ", "bidirectional ", "MINSLK"}},
      {{1, 301, 201, 403}, {"Serial ", "forward ", "EST"}},
      {{1, 301, 201, 404}, {"Serial ", "forward ", "LST"}},
      {{1, 301, 201, 405}, {"Serial ", "forward ", "EFT"}},
      {{1, 301, 201, 406}, {"Serial ", "forward ", "LFT"}},
      {{1, 104, 104, 104}, {"Brakmoor-Quessel", "", ""}},
      {{1, 106, 106, 106}, {"Tabu search", "", ""}},
      {{1, 105, 200, 407}, {"", "", ""}},
      {{1, 0, 204, 399}, {"", "", ""}},
  };
  for (const auto& c : cases) EXPECT_EQ(MakeSummaryLabels(c.record), c.labels) << c.record.rule;
}
