/*
 * Tests the activity network, statistics, drawn robust data and revision counter of CProject,
 * built mostly with MakeProject from ProjectFixtures.h (durations, successor lists and optionally
 * availabilities and requirements). The robust-data tests reseed platform::SeedRand before
 * building a project, because building it takes draws from that shared stream, so the expected
 * weights and durations hold only for that exact stream state. Other tests show that derived
 * values (critical path, sum of durations) change only after Recalculate, that Clone drops the
 * schedule, and that every changing member gives the project a revision no other project has.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ProjectFixtures.h"
#include "platform/Random.h"

namespace {

// Collects GetWeight for every activity in index order, so a whole weight vector can be compared
// in one assertion.
std::vector<int> Weights(const CProject& project) {
  std::vector<int> weights;
  for (int i = 0; i < project.GetNumberOfActivities(); ++i) weights.push_back(project.GetWeight(i));
  return weights;
}

}  // namespace

TEST(Project, EmptyProjectOfANewDocument) {
  // A new document holds only the dummy start and end, start linked to end, with all durations
  // zero, so every earliest and latest start, the critical path and the duration statistics are 0,
  // and HasActivities is false because no real activity exists.
  CProject project(2, {4, 6});
  EXPECT_EQ(project.GetNumberOfActivities(), 2);
  EXPECT_EQ(SuccessorLists(project), (std::vector<std::vector<int>>{{1}, {}}));
  EXPECT_EQ(EarliestStarts(project), (std::vector<int>{0, 0}));
  EXPECT_EQ(LatestStarts(project), (std::vector<int>{0, 0}));
  EXPECT_EQ(project.GetLatestFinish(1), 0);
  EXPECT_EQ(project.GetCriticalPathLength(), 0);
  EXPECT_EQ(project.GetLargestDuration(), 0);
  EXPECT_EQ(project.GetSumOfDurations(), 0);
  EXPECT_FALSE(project.HasActivities());
  EXPECT_EQ(Weights(project), (std::vector<int>{0, 38}));
  EXPECT_EQ(project.GetMinimumDuration(1), 0);
  EXPECT_EQ(project.GetMaximumDuration(1), 0);
  EXPECT_EQ(project.GetAvailability(1), 6);
  EXPECT_EQ(project.GetResourceRequirement(1, 1), 0);
}

TEST(Project, RandomRobustDataForAKnownStateOfTheStream) {
  // Draws 41, 18467, 6334 give the weights; then two draws per real activity.
  platform::SeedRand(1);
  // The draws are taken while the project is built, so SeedRand(1) must come before MakeProject
  // for the expected values below to hold.
  auto project = MakeProject({0, 10, 1, 0, 0}, {{1, 2, 3}, {4}, {4}, {4}, {}});
  EXPECT_EQ(Weights(*project), (std::vector<int>{0, 3, 5, 2, 38}));
  struct Expected {
    int activity, a, c, b;
  };
  // Activity 2 (d 1) gets a = 1, b = 2; activity 3 (d 0) gets a = c = 0, b = 1,
  // keeping a <= c, so its data survive a save and read.
  const std::vector<Expected> expected{{0, 0, 0, 0}, {1, 4, 10, 16}, {2, 1, 1, 2}, {3, 0, 0, 1}, {4, 0, 0, 0}};
  // Activity 1 has duration 10, and its most likely duration c equals it, with a = 4 and b = 16;
  // the dummies 0 and 4 keep all three at 0.
  for (const Expected& e : expected) {
    SCOPED_TRACE(e.activity);
    EXPECT_EQ(project->GetMinimumDuration(e.activity), e.a);
    EXPECT_EQ(project->GetMostLikelyDuration(e.activity), e.c);
    EXPECT_EQ(project->GetMaximumDuration(e.activity), e.b);
  }
  // Three weight draws plus two for each of the three real activities make nine; one more or one
  // fewer draw during construction would change the next value of the stream.
  EXPECT_EQ(platform::Rand(), 24464);  // exactly nine draws were taken
}

TEST(Project, RandomWeightsFollowTheCumulativeTable) {
  platform::SeedRand(0);
  // chain[i] = {i + 1} for i < 31 and chain[31] stays empty, giving the single path 0 -> 1 -> ...
  // -> 31 with all durations 0.
  std::vector<std::vector<int>> chain(32);
  for (int i = 0; i < 31; ++i) chain[i] = {i + 1};
  auto project = MakeProject(std::vector<int>(32, 0), chain);
  const std::vector<int> expected{0, 3, 2, 3, 3, 4, 9, 5, 7, 3, 1, 4, 1, 3, 6, 3,
                                  2, 3, 7, 9, 6, 6, 8, 4, 1, 4, 2, 6, 3, 2, 6, 38};
  EXPECT_EQ(Weights(*project), expected);
}

// The result is the lowest direct successor of the start that can also be reached through another
// successor. In the first case, 0 -> {1, 2} with 1 -> 2 makes 2 redundant. In the second, both 2
// and 3 are reachable through 1, and the lower one, 2, is returned. In the third, no link is
// redundant, so the result is -1.
TEST(Project, FindRedundantStartLinkReturnsTheLowestActivity) {
  const std::vector<std::pair<std::vector<std::vector<int>>, int>> cases{
      {{{1, 2}, {2}, {3}, {}}, 2},
      {{{1, 2, 3}, {2, 3}, {4}, {4}, {}}, 2},
      {{{1, 2}, {3}, {3}, {}}, -1},
  };
  for (const auto& [successors, expected] : cases) {
    // All durations are 0, since only the links matter here.
    auto project = MakeProject(std::vector<int>(successors.size(), 0), successors);
    EXPECT_EQ(project->FindRedundantStartLink(), expected);
  }
}

TEST(Project, PredecessorListsAreAscendingInverses) {
  // The successor lists are deliberately out of order. Activity 1 is reached from 0, 2 and 3, and
  // its predecessors still come back ascending as {0, 2, 3}.
  auto project = MakeProject({0, 1, 1, 1, 0}, {{3, 1, 2}, {4}, {1, 4}, {2, 1}, {}});
  EXPECT_EQ(project->GetPredecessors(1), (std::vector<int>{0, 2, 3}));
  EXPECT_EQ(project->GetPredecessors(4), (std::vector<int>{1, 2}));
  EXPECT_EQ(project->GetNumberOfPredecessors(0), 0);
}

TEST(Project, StatisticsAndSettersThatRecomputeNothing) {
  // The critical path takes the longer of 0 -> 1 (4) and 0 -> 2 (7), giving 7, and the durations
  // sum to 11. No activity needs resource type 1, so its maximum requirement is 0.
  auto project = MakeProject({0, 4, 7, 0}, {{1, 2}, {3}, {3}, {}}, {5, 3}, {{0, 0}, {2, 0}, {5, 0}, {0, 0}});
  EXPECT_EQ(project->GetLargestDuration(), 7);
  EXPECT_EQ(project->GetSumOfDurations(), 11);
  EXPECT_EQ(project->GetMaximumRequirement(0), 5);
  EXPECT_EQ(project->GetMaximumRequirement(1), 0);

  // SetDuration changes only the stored duration: the critical path and the sum stay 7 and 11
  // until Recalculate gives 9 and 13, and then activity 1 has slack 9 - 4 = 5.
  project->SetDuration(2, 9);
  EXPECT_EQ(project->GetDuration(2), 9);
  EXPECT_EQ(project->GetCriticalPathLength(), 7);
  EXPECT_EQ(project->GetSumOfDurations(), 11);
  project->Recalculate();
  EXPECT_EQ(project->GetCriticalPathLength(), 9);
  EXPECT_EQ(project->GetSumOfDurations(), 13);
  EXPECT_EQ(project->GetSlack(1), 5);
}

TEST(Project, CloneKeepsRobustDataAndDropsTheSchedule) {
  auto project = MakeProject({0, 3, 0}, {{1}, {2}, {}}, {2}, {{0}, {1}, {0}});
  // The arguments after the activity are weight 7, minimum 2, maximum 5 and most likely 3, as the
  // checks on the copy below show.
  project->SetActivityRobustData(1, 7, 2, 5, 3);
  project->SetSchedule({0, 1, 4});
  // The copy keeps the network and robust data but no schedule, so its makespan and peak usage
  // read 0, while the original keeps makespan 4.
  auto copy = project->Clone();
  EXPECT_EQ(copy->GetWeight(1), 7);
  EXPECT_EQ(copy->GetMinimumDuration(1), 2);
  EXPECT_EQ(copy->GetMaximumDuration(1), 5);
  EXPECT_EQ(copy->GetMostLikelyDuration(1), 3);
  EXPECT_EQ(copy->GetWeight(2), project->GetWeight(2));
  EXPECT_FALSE(copy->HasSchedule());
  EXPECT_EQ(copy->GetMakespan(), 0);
  EXPECT_EQ(copy->GetPeakUsage(0), 0);
  EXPECT_EQ(copy->GetCriticalPathLength(), 3);
  EXPECT_EQ(project->GetMakespan(), 4);
}

TEST(Project, RobustDataReplacedAsAWhole) {
  auto project = MakeProject({0, 3, 0}, {{1}, {2}, {}});
  // After FreeRobustData, SetRobustData installs four whole vectors, one entry per activity:
  // weights, minima, maxima and most likely durations, in that order.
  project->FreeRobustData();
  project->SetRobustData({0, 9, 38}, {0, 1, 0}, {0, 6, 0}, {0, 3, 0});
  EXPECT_EQ(project->GetWeight(1), 9);
  EXPECT_EQ(project->GetMinimumDuration(1), 1);
  EXPECT_EQ(project->GetMaximumDuration(1), 6);
  EXPECT_EQ(project->GetMostLikelyDuration(1), 3);
}

TEST(Project, UsedResourceListsHoldPositiveRequirementsAscending) {
  // Activity 1 needs 3 of type 0, nothing of type 1 and 1 of type 2, so its list is {0, 2}.
  // Activity 2 needs nothing, so its list is empty. BuildUsedResourceLists must run before the
  // lists are read.
  auto project =
      MakeProject({0, 1, 1, 0}, {{1, 2}, {3}, {3}, {}}, {5, 5, 5}, {{0, 0, 0}, {3, 0, 1}, {0, 0, 0}, {0, 0, 0}});
  project->BuildUsedResourceLists();
  ASSERT_EQ(project->GetNumberOfUsedResources(1), 2);
  EXPECT_EQ(project->GetUsedResource(1, 0), 0);
  EXPECT_EQ(project->GetUsedResource(1, 1), 2);
  EXPECT_EQ(project->GetNumberOfUsedResources(2), 0);
}

// Whatever is computed from a project holds while its revision stays: every
// member that changes the project gives it a revision that no project had,
// and the queries, the metrics and the edits that return a new project keep it.
TEST(Project, EveryChangeAndNoQueryGivesANewRevision) {
  auto project = MakeProject({0, 3, 2, 0}, {{1, 2}, {3}, {3}, {}}, {4}, {{0}, {1}, {2}, {0}});
  auto clone = project->Clone();
  // A fresh clone already differs from its source, so the set starts with two distinct revisions.
  std::set<std::uint64_t> seen = {project->GetRevision(), clone->GetRevision()};
  EXPECT_EQ(seen.size(), 2u);
  // Each change is applied in turn to the same project, including members that only recompute
  // derived data from unchanged input, and each must leave a revision not seen before.
  const struct {
    const char* change;
    std::function<void(CProject&)> apply;
  } changes[] = {
      {"SetSchedule",
       [](CProject& p) {
         p.SetSchedule({0, 0, 3, 5});
       }},
      {"ComputeResourceProfiles", [](CProject& p) { p.ComputeResourceProfiles(); }},
      {"SetDuration", [](CProject& p) { p.SetDuration(1, 4); }},
      {"SetResourceRequirement", [](CProject& p) { p.SetResourceRequirement(1, 0, 3); }},
      {"SetAvailability", [](CProject& p) { p.SetAvailability(0, 6); }},
      {"SetSuccessors",
       [](CProject& p) {
         p.SetSuccessors(1, {1, 2});
       }},
      {"Recalculate", [](CProject& p) { p.Recalculate(); }},
      {"ComputePredecessors", [](CProject& p) { p.ComputePredecessors(); }},
      {"ComputeTimeWindows", [](CProject& p) { p.ComputeTimeWindows(); }},
      {"ComputeDurationStatistics", [](CProject& p) { p.ComputeDurationStatistics(); }},
      {"SetActivityRobustData", [](CProject& p) { p.SetActivityRobustData(1, 5, 1, 6, 4); }},
      {"GenerateRandomDistributions", [](CProject& p) { p.GenerateRandomDistributions(); }},
      {"GenerateRandomDistribution", [](CProject& p) { p.GenerateRandomDistribution(2); }},
      {"BuildUsedResourceLists", [](CProject& p) { p.BuildUsedResourceLists(); }},
      {"FreeRobustData", [](CProject& p) { p.FreeRobustData(); }},
      {"SetRobustData",
       [](CProject& p) {
         p.SetRobustData({0, 1, 1, 38}, {0, 1, 1, 0}, {0, 5, 3, 0}, {0, 4, 2, 0});
       }},
  };
  for (const auto& change : changes) {
    SCOPED_TRACE(change.change);
    change.apply(*project);
    // insert returns false in .second when the revision was already in the set, which would mean a
    // repeated revision.
    EXPECT_TRUE(seen.insert(project->GetRevision()).second);
  }
  const std::uint64_t revision = project->GetRevision();
  // A shift-interval query, a metric and a precedence count must leave the revision unchanged, as
  // checked at the end.
  project->GetShiftIntervals(false);
  project->GetResourceStrength(0);
  project->CountTransitivePrecedences();
  // Clone, AddActivity and RemoveActivity return new projects; each one gets a fresh revision
  // while the source keeps its own.
  const std::unique_ptr<CProject> made[] = {project->Clone(), project->AddActivity(1, {1}), project->RemoveActivity(2)};
  for (const std::unique_ptr<CProject>& other : made) EXPECT_TRUE(seen.insert(other->GetRevision()).second);
  EXPECT_EQ(project->GetRevision(), revision);
}
