/*
 * Checks that RequirementExcessMessage returns an empty string when every requirement fits or
 * comes from an activity of duration 0, and that otherwise it names only the first activity and
 * resource type whose requirement exceeds the availability.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ProjectFixtures.h"
#include "core/Project.h"
#include "workbench/computation/RequirementCheck.h"

namespace {

// Two real activities 1 and 2 in a chain, two resource types of availability 4 and 3.
std::unique_ptr<CProject> TwoTypeProject(std::vector<int> durations, std::vector<std::vector<int>> requirements) {
  // Activities 0 and 3 are the chain's ends, and each case gives them a duration and requirements
  // of zero.
  return MakeProject(std::move(durations), {{1}, {2}, {3}, {}}, {4, 3}, std::move(requirements));
}

}  // namespace

TEST(RequirementExcessMessage, NamesTheFirstExcessOfAnActivityThatTakesTime) {
  struct Case {
    const char* name;
    std::vector<int> durations;
    std::vector<std::vector<int>> requirements;
    const char* message;
  } cases[] = {
      {"all fit, at the limit", {0, 2, 5, 0}, {{0, 0}, {4, 3}, {1, 1}, {0, 0}}, ""},
      {"duration 0 uses no capacity", {0, 0, 5, 0}, {{0, 0}, {9, 9}, {1, 1}, {0, 0}}, ""},
      {"one excess",
       {0, 2, 5, 0},
       {{0, 0}, {1, 1}, {2, 4}, {0, 0}},
       "No schedule can be calculated: activity 2 requires 4 units of resource type 2, more than its availability "
       "of 3."},
      {"the first of two",
       {0, 2, 5, 0},
       {{0, 0}, {5, 0}, {2, 4}, {0, 0}},
       "No schedule can be calculated: activity 1 requires 5 units of resource type 1, more than its availability "
       "of 4."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // In "the first of two", activity 1 exceeds type 1 (5 > 4) and activity 2 exceeds type 2 (4 >
    // 3), and only activity 1 is named.
    EXPECT_EQ(RequirementExcessMessage(*TwoTypeProject(c.durations, c.requirements)), c.message);
  }
}
