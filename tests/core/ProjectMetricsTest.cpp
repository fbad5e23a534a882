#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ProjectFixtures.h"
#include "platform/Trace.h"

TEST(ProjectMetrics, TwoParallelActivities) {
  // K = 1, a = 4; activities 1 (d 2, r 2) and 2 (d 3, r 3) between the dummies.
  auto project = MakeProject({0, 2, 3, 0}, {{1, 2}, {3}, {3}, {}}, {4}, {{0}, {2}, {3}, {0}});
  EXPECT_DOUBLE_EQ(project->GetCoefficientOfNetworkComplexity(), 0.0);
  EXPECT_DOUBLE_EQ(project->GetOrderStrength(), 0.0);
  EXPECT_DOUBLE_EQ(project->GetResourceFactor(), 1.0);
  EXPECT_DOUBLE_EQ(project->GetResourceStrength(0), 0.5);  // peak 5, rmax 3
  EXPECT_DOUBLE_EQ(project->GetResourceConstrainedness(0), 0.625);
}

TEST(ProjectMetrics, ChainCountsItsTransitivePrecedence) {
  auto project = MakeProject({0, 1, 1, 0}, {{1}, {2}, {3}, {}}, {1}, {{0}, {1}, {0}, {0}});
  platform::TraceCapture capture;
  EXPECT_EQ(project->CountTransitivePrecedences(), 1);
  EXPECT_EQ(capture.Text(), "count: 1\n");
  EXPECT_DOUBLE_EQ(project->GetOrderStrength(), 1.0);
  EXPECT_DOUBLE_EQ(project->GetCoefficientOfNetworkComplexity(), 0.5);
  EXPECT_DOUBLE_EQ(project->GetResourceFactor(), 0.5);
}

TEST(ProjectMetrics, TransitivePrecedencesAcrossWordBoundaries) {
  // A chain of 40 real activities spans two words per bit set.
  const int n = 42;
  std::vector<std::vector<int>> successors(n);
  for (int i = 0; i < n - 1; ++i) successors[i] = {i + 1};
  std::vector<int> durations(n, 1);
  durations[0] = durations[n - 1] = 0;
  auto project = MakeProject(durations, successors);
  EXPECT_EQ(project->CountTransitivePrecedences(), 40 * 39 / 2);
  EXPECT_DOUBLE_EQ(project->GetOrderStrength(), 1.0);
}

TEST(ProjectMetrics, UndefinedQuotientsAreNotANumberOrInfinite) {
  CProject empty(1, {5});
  EXPECT_TRUE(std::isnan(empty.GetCoefficientOfNetworkComplexity()));
  EXPECT_TRUE(std::isnan(empty.GetOrderStrength()));
  EXPECT_TRUE(std::isnan(empty.GetResourceFactor()));
  EXPECT_TRUE(std::isnan(empty.GetResourceConstrainedness(0)));

  // One real activity: OS is 0/0; its peak equals its requirement, so RS is undefined.
  auto single = MakeProject({0, 3, 0}, {{1}, {2}, {}}, {5}, {{0}, {2}, {0}});
  EXPECT_TRUE(std::isnan(single->GetOrderStrength()));
  EXPECT_DOUBLE_EQ(single->GetResourceStrength(0), -1.0);

  // Availability 0: RC is infinite.
  auto unavailable = MakeProject({0, 3, 0}, {{1}, {2}, {}}, {0}, {{0}, {2}, {0}});
  EXPECT_TRUE(std::isinf(unavailable->GetResourceConstrainedness(0)));
}

TEST(ProjectMetrics, ResourceStrengthLeavesTheScheduleAlone) {
  auto project = MakeProject({0, 2, 3, 0}, {{1, 2}, {3}, {3}, {}}, {4}, {{0}, {2}, {3}, {0}});
  project->SetSchedule({0, 0, 2, 5});
  EXPECT_DOUBLE_EQ(project->GetResourceStrength(0), 0.5);
  EXPECT_EQ(project->GetPeakUsage(0), 3);
  EXPECT_EQ(project->GetResourceUsage(0, 0), 2);
  EXPECT_EQ(project->GetResourceUsage(0, 4), 3);
}

// A chain of 65 537 real activities orders 65 537 * 65 536 / 2 = 2 147 516 416
// pairs, and its (n - 3)(n - 2) ordered pairs of real activities are twice
// that: both pass the int range. The count runs over them in full, in an
// n x n bit set of 512 MiB, once: its trace line shows it.
TEST(ProjectMetrics, OrderStrengthOfAChainBeyondTheIntRange) {
  const int real = 65537;
  const int n = real + 2;
  std::vector<std::vector<int>> successors(n);
  for (int i = 0; i < n - 1; ++i) successors[i] = {i + 1};
  std::vector<int> durations(n, 1);
  durations[0] = durations[n - 1] = 0;
  const auto project = MakeProject(std::move(durations), std::move(successors));
  platform::TraceCapture capture;
  EXPECT_DOUBLE_EQ(project->GetOrderStrength(), 1.0);
  EXPECT_EQ(capture.Text(), "count: 2147516416\n");
}
