/*
 * Tests the structural edits of a project (adding and removing an activity, replacing a successor
 * list) and the allowed-predecessor and allowed-successor flags. Projects are built from successor
 * lists through the shared fixtures. AddActivity and RemoveActivity return a new project, so
 * several tests also check that the source is unchanged. SetSuccessors edits in place and is
 * checked for its trace output and for recalculated timing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProjectFixtures.h"
#include "platform/Random.h"
#include "platform/Trace.h"

namespace {

using Lists = std::vector<std::vector<int>>;

// Every real activity gets duration 1 and both dummies 0, so that only the shape of the network
// varies between cases.
std::unique_ptr<CProject> FromLists(const Lists& successors) {
  std::vector<int> durations(successors.size(), 1);
  durations.front() = durations.back() = 0;
  return MakeProject(durations, successors);
}

// The list starts with its element count: Prefixed({3}) yields 1, 3.
CountPrefixedList Prefixed(std::vector<int> activities) {
  CountPrefixedList list{static_cast<int>(activities.size())};
  list.insert(list.end(), activities.begin(), activities.end());
  return list;
}

}  // namespace

// The empty project has only the two dummies over one resource type of availability 3. The added
// activity takes index 1 and pushes the dummy end to 2.
TEST(ProjectEdits, AddActivityToTheEmptyProject) {
  CProject empty(1, {3});
  auto project = empty.AddActivity(4, empty.CreateUnitRequirements());
  ASSERT_EQ(project->GetNumberOfActivities(), 3);
  EXPECT_EQ(SuccessorLists(*project), (Lists{{1}, {2}, {}}));
  EXPECT_EQ(project->GetWeight(0), 0);
  EXPECT_EQ(project->GetWeight(1), 5);
  EXPECT_EQ(project->GetWeight(2), 38);
  EXPECT_EQ(project->GetMinimumDuration(1), 4);
  EXPECT_EQ(project->GetMostLikelyDuration(1), 4);
  EXPECT_EQ(project->GetMaximumDuration(1), 4);
  EXPECT_EQ(project->GetResourceRequirement(1, 0), 1);
  EXPECT_EQ(project->GetResourceRequirement(2, 0), 0);
  EXPECT_EQ(EarliestStarts(*project), (std::vector<int>{0, 0, 4}));
  // The source project still has two activities, because AddActivity built a separate copy.
  EXPECT_EQ(empty.GetNumberOfActivities(), 2);
}

// The new activity takes index 3 and the old end moves to 4. Every arc that led to 3 now leads to
// 4, and the start gains 3 as a successor.
TEST(ProjectEdits, AddActivityRedirectsArcsToTheNewEnd) {
  auto project = FromLists({{1, 2}, {3}, {3}, {}});
  project->SetActivityRobustData(3, 40, 0, 0, 0);
  project->SetSchedule({0, 0, 0, 1});
  auto added = project->AddActivity(2, {});
  EXPECT_EQ(SuccessorLists(*added), (Lists{{1, 2, 3}, {4}, {4}, {4}, {}}));
  EXPECT_EQ(added->GetWeight(4), 40);
  EXPECT_EQ(added->GetWeight(1), project->GetWeight(1));
  EXPECT_FALSE(added->HasSchedule());
  // The new activity's duration 2 is the longest path, ahead of the unit-length activities 1 and
  // 2.
  EXPECT_EQ(added->GetCriticalPathLength(), 2);
  EXPECT_EQ(SuccessorLists(*project), (Lists{{1, 2}, {3}, {3}, {}}));
}

TEST(ProjectEdits, RemoveActivityCases) {
  struct Case {
    std::string name;
    Lists before;
    int removed;
    Lists after;
  };
  // Indices after the removed activity shift down by one. A successor left without predecessors
  // hangs from the start, and a predecessor left without successors leads to the end.
  const std::vector<Case> cases{
      {"orphan hangs from the start", {{1, 2}, {3}, {4}, {4}, {}}, 1, {{1, 2}, {3}, {3}, {}}},
      {"predecessor keeps its other successors", {{1, 2}, {3}, {3}, {}}, 2, {{1}, {2}, {}}},
      {"only real activity", {{1}, {2}, {}}, 1, {{1}, {}}},
      {"predecessor leads to the end", {{1}, {2}, {3}, {}}, 2, {{1}, {2}, {}}},
      // The start's only successor leaves orphans: they replace it, and the end
      // is not added beside them.
      {"start's only successor with orphans", {{1}, {2, 3}, {4}, {4}, {}}, 1, {{1, 2}, {3}, {3}, {}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto project = FromLists(c.before);
    auto result = project->RemoveActivity(c.removed);
    EXPECT_EQ(SuccessorLists(*result), c.after);
    // A result of -1 means no start arc duplicates a path that already exists.
    EXPECT_EQ(result->FindRedundantStartLink(), -1);
    EXPECT_EQ(SuccessorLists(*project), c.before);
  }
}

TEST(ProjectEdits, RemoveActivityKeepsRobustDataAndAdvancesTheStream) {
  auto project = FromLists({{1, 2, 3}, {4}, {4}, {4}, {}});
  for (int i = 0; i < 5; ++i) project->SetActivityRobustData(i, 10 + i, 20 + i, 30 + i, 40 + i);
  project->SetSchedule({0, 0, 0, 0, 1});

  platform::SeedRand(1);
  auto result = project->RemoveActivity(2);
  // Two real activities remain: three draws each.
  EXPECT_EQ(platform::Rand(), 11478);
  // Position j in the result holds the data of old activity kept[j]; activity 2 is skipped.
  const std::vector<int> kept{0, 1, 3, 4};
  for (int j = 0; j < 4; ++j) {
    const int i = kept[j];
    EXPECT_EQ(result->GetWeight(j), 10 + i);
    EXPECT_EQ(result->GetMinimumDuration(j), 20 + i);
    EXPECT_EQ(result->GetMaximumDuration(j), 30 + i);
    EXPECT_EQ(result->GetMostLikelyDuration(j), 40 + i);
  }
  EXPECT_FALSE(result->HasSchedule());
}

TEST(ProjectEdits, SetSuccessorsCases) {
  struct Case {
    std::string name;
    Lists before;
    int activity;
    std::vector<int> successors;
    Lists after;
    // Expected number of trace lines, one for each activity that loses its arc from the dummy
    // start.
    int detachTraces;
  };
  const std::vector<Case> cases{
      {"new successor leaves the start", {{1, 2, 3}, {4}, {4}, {4}, {}}, 1, {3}, {{1, 2}, {3}, {4}, {4}, {}}, 1},
      {"old successor hangs from the start", {{1}, {2}, {3}, {}}, 1, {3}, {{1, 2}, {3}, {3}, {}}, 0},
      {"successor kept", {{1, 2}, {3}, {3}, {}}, 1, {3}, {{1, 2}, {3}, {3}, {}}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto project = FromLists(c.before);
    project->SetSchedule(std::vector<int>(c.before.size(), 0));
    platform::TraceCapture capture;
    project->SetSuccessors(c.activity, Prefixed(c.successors));
    EXPECT_EQ(SuccessorLists(*project), c.after);
    std::string expectedTrace;
    for (int t = 0; t < c.detachTraces; ++t) expectedTrace += "Een activiteit werd losgekoppeld van dummy start\n";
    EXPECT_EQ(capture.Text(), expectedTrace);
    EXPECT_EQ(project->FindRedundantStartLink(), -1);
    EXPECT_TRUE(project->HasSchedule());  // no edit touches the schedule
  }
}

TEST(ProjectEdits, SetSuccessorsRecalculates) {
  auto project = MakeProject({0, 2, 3, 0}, {{1, 2}, {3}, {3}, {}});
  EXPECT_EQ(project->GetCriticalPathLength(), 3);
  // With the arc 1 to 2, the path 1 then 2 takes 2 + 3 = 5, replacing the earlier critical length
  // 3.
  project->SetSuccessors(1, Prefixed({2}));
  EXPECT_EQ(project->GetPredecessors(2), (std::vector<int>{1}));
  EXPECT_EQ(project->GetCriticalPathLength(), 5);
  EXPECT_EQ(LatestStarts(*project), (std::vector<int>{0, 0, 2, 5}));
}

TEST(ProjectEdits, AllowedPredecessorsAndSuccessors) {
  auto chain = FromLists({{1}, {2}, {3}, {}});
  // In the chain, only activities earlier than 3 are flagged as allowed predecessors. An activity
  // is never flagged as its own predecessor.
  EXPECT_EQ(chain->GetAllowedPredecessors(3), (std::vector<unsigned char>{1, 1, 1, 0}));
  EXPECT_EQ(chain->GetAllowedPredecessors(1), (std::vector<unsigned char>{1, 0, 0, 0}));
  EXPECT_EQ(chain->GetAllowedSuccessors(2), (std::vector<int>{0, 0, 0, 1}));

  auto fork = FromLists({{1, 2}, {3}, {3}, {}});
  // Activity 2 runs beside 1, so it can be either a predecessor or a successor of 1. Activity 3 is
  // only allowed after 1.
  EXPECT_EQ(fork->GetAllowedPredecessors(1), (std::vector<unsigned char>{1, 0, 1, 0}));
  EXPECT_EQ(fork->GetAllowedSuccessors(1), (std::vector<int>{0, 0, 1, 1}));
  // A project without resource types gets an empty requirement vector.
  EXPECT_EQ(fork->CreateUnitRequirements(), std::vector<int>{});
}
