#include <gtest/gtest.h>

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
