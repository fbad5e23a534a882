/*
 * Runs FindPrecedenceFault and FindScheduleFault on small projects parsed from RCP text and checks
 * the message each returns. A case passes when the message starts with the expected text and is
 * empty exactly when the expected text is empty. The second test shows that activities of duration
 * zero add nothing to resource use.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/RcpFile.h"
#include "core/ScheduleCheck.h"

namespace {

// Records the reader's error through a nonfatal expectation and returns whatever project the
// reader produced.
std::unique_ptr<CProject> Read(const char* text) {
  RcpReadResult read = ReadRcpText(text);
  EXPECT_TRUE(read.project) << read.error;
  return std::move(read.project);
}

}  // namespace

TEST(ScheduleCheck, NamesTheFirstFaultOfASchedule) {
  // 1 -> {2, 3} -> 4; activity 2 (d 3, r 3), activity 3 (d 2, r 2), availability 4.
  const auto project = Read("4 1\n4\n0 0 2 2 3\n3 3 1 4\n2 2 1 4\n0 0 0\n");
  struct Case {
    StartTimeArray starts;
    const char* precedenceFault;  // "" when the precedence checks pass
    // Only a prefix is given, since the schedule check's messages are matched by their start.
    const char* scheduleFault;
  };
  const Case cases[] = {
      {{0, 0, 3, 5}, "", ""},  // back to back: the release at 3 comes before the start
      {{0, 3, 0, 6}, "", ""},
      {{0, 0, 0, 3}, "", "resource type 1 is used 5 > availability 4 in period 0 (activities 2, 3)"},
      {{0, 0, 2, 4}, "", "resource type 1 is used 5 > availability 4 in period 2 (activities 2, 3)"},
      {{0, 0, 3}, "the schedule has 3 start times for 4 activities", "the schedule has 3 start times"},
      {{0, -1, 3, 5}, "activity 2 starts at -1, before 0", "activity 2 starts at -1"},
      {{0, 0, 3, 4}, "activity 4 starts at 4, before its predecessor 3 finishes at 5", "activity 4 starts at 4"},
      {{1, 0, 3, 5}, "activity 2 starts at 0, before its predecessor 1 finishes at 1", "activity 2 starts at 0"},
      {{0, 0, 3, 6},
       "the makespan (start of the dummy end) is 6, but the largest finish of the other activities is 5",
       "the makespan"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.starts));
    const std::string precedence = FindPrecedenceFault(*project, c.starts);
    const std::string schedule = FindScheduleFault(*project, c.starts);
    // find returns 0 for an empty prefix too, so the next check is what requires an empty message.
    EXPECT_EQ(precedence.find(c.precedenceFault), 0u) << precedence;
    EXPECT_EQ(std::string(c.precedenceFault).empty(), precedence.empty()) << precedence;
    EXPECT_EQ(schedule.find(c.scheduleFault), 0u) << schedule;
    EXPECT_EQ(std::string(c.scheduleFault).empty(), schedule.empty()) << schedule;
  }
}

TEST(ScheduleCheck, ActivitiesOfDurationZeroUseNothing) {
  // Activity 2 has duration 0 and requires 9 of 4; activity 3 requires all 4.
  const auto project = Read("4 1\n4\n0 0 2 2 3\n0 9 1 4\n2 4 1 4\n0 0 0\n");
  // Activity 2 starts at 0 alongside activity 3, which uses all 4 units, yet the check finds no
  // fault.
  EXPECT_EQ(FindScheduleFault(*project, {0, 0, 0, 2}), "");
  // Starting activity 2 at 1, while activity 3 still uses all 4 units, passes as well.
  EXPECT_EQ(FindScheduleFault(*project, {0, 1, 0, 2}), "");
}
