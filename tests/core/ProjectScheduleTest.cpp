#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <random>
#include <vector>

#include "ProjectFixtures.h"

namespace {

// K = 1 with availability 2; 0 -> {1, 2}, 1 -> 3, 2 -> 3; activity 1 (d 2, r 1),
// activity 2 (d 2, r 2).
std::unique_ptr<CProject> UsageExample() {
  return MakeProject({0, 2, 2, 0}, {{1, 2}, {3}, {3}, {}}, {2}, {{0}, {1}, {2}, {0}});
}

std::vector<int> Usage(const CProject& project, int k) {
  std::vector<int> usage;
  for (int t = 0; t < project.GetMakespan(); ++t) usage.push_back(project.GetResourceUsage(k, t));
  return usage;
}

void ExpectInterval(const ShiftInterval& interval, int left, int right) {
  EXPECT_EQ(interval.left, left);
  EXPECT_EQ(interval.right, right);
}

}  // namespace

TEST(ProjectSchedule, UsagePeakAndShiftIntervals) {
  auto project = UsageExample();
  project->SetSchedule({0, 0, 2, 4});
  ASSERT_TRUE(project->HasSchedule());
  EXPECT_EQ(Usage(*project, 0), (std::vector<int>{1, 1, 2, 2}));
  EXPECT_EQ(project->GetPeakUsage(0), 2);
  EXPECT_EQ(project->GetFinishTime(2), 4);
  // Outside 0..M-1 and outside 0..K-1 there is no usage.
  EXPECT_EQ(project->GetResourceUsage(0, -1), 0);
  EXPECT_EQ(project->GetResourceUsage(0, 4), 0);
  EXPECT_EQ(project->GetResourceUsage(1, 0), 0);

  ExpectInterval(project->GetShiftInterval(1, false), 0, 2);
  ExpectInterval(project->GetShiftInterval(2, false), 2, 4);
  // The time window follows the precedence relations alone.
  ExpectInterval(project->GetShiftInterval(2, true), 0, 2);

  const auto intervals = project->GetShiftIntervals(false);
  ASSERT_EQ(intervals.size(), 4u);
  EXPECT_FALSE(intervals[0].has_value());
  EXPECT_FALSE(intervals[3].has_value());
  ASSERT_TRUE(intervals[2].has_value());
  ExpectInterval(*intervals[2], 2, 4);
}

TEST(ProjectSchedule, ShiftIntervalsStopAtTheFirstOverloadedPeriod) {
  // K = 1 with availability 2; activity 1 (d 2, r 2) at 0, activity 2 (d 1, r 1) at 3.
  auto project = MakeProject({0, 2, 1, 0}, {{1, 2}, {3}, {3}, {}}, {2}, {{0}, {2}, {1}, {0}});
  project->SetSchedule({0, 0, 3, 4});
  ExpectInterval(project->GetShiftInterval(2, false), 2, 4);  // period 1 is full
  ExpectInterval(project->GetShiftInterval(1, false), 0, 3);  // period 3 would exceed 2
}

TEST(ProjectSchedule, NoScheduleChangesNothing) {
  auto project = UsageExample();
  // Before any schedule the queries answer as for an all-zero schedule.
  EXPECT_FALSE(project->HasSchedule());
  EXPECT_EQ(project->GetMakespan(), 0);
  EXPECT_EQ(project->GetStartTime(2), 0);
  EXPECT_EQ(project->GetPeakUsage(0), 0);
  EXPECT_EQ(project->GetResourceUsage(0, 0), 0);
  ExpectInterval(project->GetShiftInterval(1, false), 0, 2);

  project->SetSchedule({});
  EXPECT_FALSE(project->HasSchedule());
  project->SetSchedule({0, 0, 2, 4});
  project->SetSchedule({});
  project->SetSchedule({0, 1, 2});  // not a schedule of four activities
  EXPECT_EQ(project->GetStartTimes(), (StartTimeArray{0, 0, 2, 4}));
  EXPECT_EQ(Usage(*project, 0), (std::vector<int>{1, 1, 2, 2}));
}

// Edits may give a resource type requirements that sum past the largest int,
// which no project file holds: a period whose usage passes it shows it as the
// largest int.
TEST(ProjectSchedule, AUsageBeyondTheIntRangeShowsAsTheLargestInt) {
  auto project = MakeProject({0, 1, 1, 0}, {{1, 2}, {3}, {3}, {}}, {INT_MAX}, {{0}, {INT_MAX}, {INT_MAX}, {0}});
  project->SetSchedule({0, 0, 0, 1});
  EXPECT_EQ(Usage(*project, 0), (std::vector<int>{INT_MAX}));
  EXPECT_EQ(project->GetPeakUsage(0), INT_MAX);
}

TEST(ProjectSchedule, MakespanZeroHasNoPeriods) {
  CProject project(2, {3, 3});
  project.SetSchedule({0, 0});
  EXPECT_TRUE(project.HasSchedule());
  EXPECT_EQ(project.GetPeakUsage(0), 0);
  EXPECT_EQ(project.GetPeakUsage(1), 0);
  EXPECT_EQ(project.GetResourceUsage(0, 0), 0);
  for (const auto& interval : project.GetShiftIntervals(false)) EXPECT_FALSE(interval.has_value());
}

TEST(ProjectSchedule, ZeroDurationActivitiesNeverCount) {
  auto project = MakeProject({0, 0, 3, 0}, {{1}, {2}, {3}, {}}, {9}, {{0}, {7}, {2}, {0}});
  project->SetSchedule({0, 1, 1, 4});
  EXPECT_EQ(Usage(*project, 0), (std::vector<int>{0, 2, 2, 2}));
  EXPECT_EQ(project->GetPeakUsage(0), 2);
}

TEST(ProjectSchedule, RequirementsAddAndSubtract) {
  auto project = MakeProject({0, 1, 0}, {{1}, {2}, {}}, {5, 5}, {{0, 0}, {2, 3}, {0, 0}});
  int totals[2] = {1, 1};
  project->AddRequirements(1, totals);
  EXPECT_EQ(totals[0], 3);
  EXPECT_EQ(totals[1], 4);
  project->SubtractRequirements(1, totals);
  project->SubtractRequirements(1, totals);
  EXPECT_EQ(totals[0], -1);
  EXPECT_EQ(totals[1], -2);
}

// Usage kept per start and finish answers as the usage summed period by
// period over the activities running in it, and the shift intervals, which
// search the runs of equal usage in a tree, end where a period-by-period
// search on that usage ends, one activity at a time or all at once; schedules
// here ignore precedences and availabilities, and every fourth ends before
// some activities finish, so that periods past the makespan (no usage) count.
TEST(ProjectSchedule, UsageAndShiftIntervalsAsSummedPeriodByPeriod) {
  for (unsigned seed = 1; seed <= 200; ++seed) {
    SCOPED_TRACE(seed);
    std::mt19937 random(seed);
    auto draw = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    auto project = RandomForwardProject(seed, draw(1, 25), draw(1, 3));
    const int n = project->GetNumberOfActivities(), K = project->GetNumberOfResources();
    StartTimeArray starts(n, 0);
    for (int i = 1; i < n - 1; ++i) {
      starts[i] = draw(0, 20);
      starts[n - 1] = std::max(starts[n - 1], starts[i] + project->GetDuration(i));
    }
    if (seed % 4 == 0) starts[n - 1] = draw(0, starts[n - 1]);
    project->SetSchedule(starts);
    const int M = starts[n - 1];
    std::vector<std::vector<int>> usage(K, std::vector<int>(M, 0));
    for (int i = 0; i < n; ++i)
      for (int t = starts[i]; t < std::min(M, starts[i] + project->GetDuration(i)); ++t)
        for (int k = 0; k < K; ++k) usage[k][t] += project->GetResourceRequirement(i, k);
    auto usageAt = [&](int k, int t) { return t < 0 || t >= M ? 0 : usage[k][t]; };
    for (int k = 0; k < K; ++k) {
      for (int t = -1; t <= M; ++t) EXPECT_EQ(project->GetResourceUsage(k, t), usageAt(k, t));
      EXPECT_EQ(project->GetPeakUsage(k), M == 0 ? 0 : *std::max_element(usage[k].begin(), usage[k].end()));
    }
    auto exceeds = [&](int i, int t) {
      for (int k = 0; k < K; ++k)
        if (usageAt(k, t) + project->GetResourceRequirement(i, k) > project->GetAvailability(k)) return true;
      return false;
    };
    const std::vector<std::optional<ShiftInterval>> intervals = project->GetShiftIntervals(false);
    for (int i = 1; i < n - 1; ++i) {
      SCOPED_TRACE(i);
      int latestPredecessorFinish = 0, earliestSuccessorStart = M;
      for (int p : project->GetPredecessors(i))
        latestPredecessorFinish = std::max(latestPredecessorFinish, project->GetFinishTime(p));
      for (int s : project->GetSuccessors(i)) earliestSuccessorStart = std::min(earliestSuccessorStart, starts[s]);
      const int finish = project->GetFinishTime(i);
      int left = std::min(starts[i], latestPredecessorFinish);
      for (int t = starts[i] - 1; t >= latestPredecessorFinish && left < t + 1; --t)
        if (exceeds(i, t)) left = t + 1;
      int right = std::max(finish, earliestSuccessorStart);
      for (int t = finish; t < earliestSuccessorStart && right > t; ++t)
        if (exceeds(i, t)) right = t;
      ExpectInterval(project->GetShiftInterval(i, false), left, right);
      ASSERT_TRUE(intervals[i].has_value());
      ExpectInterval(*intervals[i], left, right);
    }
  }
}

// A schedule with a gap of two thousand million periods keeps a few steps,
// not one entry per period.
TEST(ProjectSchedule, AScheduleOfTwoThousandMillionPeriodsIsKeptPerStartAndFinish) {
  auto project = UsageExample();
  project->SetSchedule({0, 2000000000, 0, 2000000002});
  EXPECT_EQ(project->GetPeakUsage(0), 2);
  for (int t : {0, 1, 2, 1999999999}) EXPECT_EQ(project->GetResourceUsage(0, t), t < 2 ? 2 : 0) << t;
  for (int t : {2000000000, 2000000001}) EXPECT_EQ(project->GetResourceUsage(0, t), 1) << t;
  EXPECT_EQ(project->GetResourceUsage(0, 2000000002), 0);
  // Searched past the gap: 1 fits from period 2 on, 2 until 1 starts.
  ExpectInterval(project->GetShiftInterval(1, false), 2, 2000000002);
  ExpectInterval(project->GetShiftInterval(2, false), 0, 2000000000);
}
