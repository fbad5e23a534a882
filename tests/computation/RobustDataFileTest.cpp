/*
 * Tests the robust-data text of a project. WriteRobustData writes one group of five integers per
 * activity: an index, then w, a, c and b. ReadRobustData reads such groups back against a project.
 * It moves weights into 0..100, and moves a or b onto the activity's duration when they lie on the
 * wrong side of it, listing each move in a report. It refuses a file with a reason and a place.
 * Chain and ChainFile give a five-activity project and files that differ only in activity 1's
 * numbers.
 */
#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ProjectFixtures.h"
#include "core/Project.h"
#include "core/RcpFile.h"
#include "workbench/computation/RobustDataFile.h"

namespace {

// The chain 0 -> 1 -> 2 -> 3 -> 4 with durations 5, 3 and 0.
std::unique_ptr<CProject> Chain() { return MakeProject({0, 5, 3, 0, 0}, {{1}, {2}, {3}, {4}, {}}, {4}); }

// A file for the chain whose activity 1 line holds the given numbers.
std::string ChainFile(const std::string& activity1) {
  // Activity 2's numbers 5 2 3 4 put a = 2 and b = 4 on either side of its duration 3, so every
  // case reads them unchanged.
  return "0 0 0 0 0\n1 " + activity1 + "\n2 5 2 3 4\n3 1 0 0 0\n4 38 0 0 0\n";
}

// A refusal is "Invalid input file: ", then the reason, then this tail, and then the place on a
// line of its own after a blank line.
const char* const kRejectionTail = "\nNo changes to the project have been made.\n";

}  // namespace

TEST(RobustDataFile, TheEmptyProjectWritesItsTwoDummies) {
  CProject project(1, {5});
  // Each number is right-aligned in three characters, with a space between numbers, and the end
  // dummy has weight 38.
  EXPECT_EQ(WriteRobustData(project), "  0   0   0   0   0\n  1  38   0   0   0\n");
  const RobustDataReading reading = ReadRobustData(WriteRobustData(project), project);
  EXPECT_EQ(reading.rejection, "");
  EXPECT_EQ(reading.report, "");
  EXPECT_EQ(reading.data.w, (std::vector<int>{0, 38}));
}

// Patterson projects with real activities of duration 0: the random defaults
// and every other value survive a save and a read unchanged.
TEST(RobustDataFile, SavedDataReadBackUnchanged) {
  for (const char* name : {"pat9.rcp", "pat13.rcp"}) {
    SCOPED_TRACE(name);
    std::ifstream file(std::string(VARNEK_DATA_DIR) + "/patterson/" + name);
    std::ostringstream text;
    text << file.rdbuf();
    RcpReadResult read = ReadRcpText(text.str());
    ASSERT_NE(read.project, nullptr) << read.error;
    const CProject& project = *read.project;
    const RobustDataReading reading = ReadRobustData(WriteRobustData(project), project);
    ASSERT_EQ(reading.rejection, "");
    EXPECT_EQ(reading.report, "");
    // Set when some activity other than the two dummies has duration 0, so each file is known to
    // exercise that case.
    bool zeroDuration = false;
    for (int i = 0; i < project.GetNumberOfActivities(); ++i) {
      zeroDuration |= i > 0 && i < project.GetNumberOfActivities() - 1 && project.GetDuration(i) == 0;
      EXPECT_EQ(reading.data.w[i], project.GetWeight(i));
      EXPECT_EQ(reading.data.a[i], project.GetMinimumDuration(i));
      EXPECT_EQ(reading.data.c[i], project.GetMostLikelyDuration(i));
      EXPECT_EQ(reading.data.b[i], project.GetMaximumDuration(i));
    }
    EXPECT_TRUE(zeroDuration);
  }
}

TEST(RobustDataFile, WeightsAndBoundsOutsideTheDurationAreCorrectedAndReported) {
  struct Case {
    const char* activity1;  // w a c b of activity 1 (duration 5)
    std::vector<int> wacb;
    const char* report;
  } cases[] = {
      {"150 2 5 8", {100, 2, 5, 8}, "Weight of activity 1 decreased to 100\n"},
      {"-3 2 5 8", {0, 2, 5, 8}, "Weight of activity 1 increased to 0\n"},
      {"7 6 7 8", {7, 5, 7, 8}, "Parameter value a of activity 1 decreased to 5\n"},
      {"7 2 3 4", {7, 2, 3, 5}, "Parameter value b of activity 1 increased to 5\n"},
      {"7 2 5 8", {7, 2, 5, 8}, nullptr},
  };
  // In "7 6 7 8", a = 6 lies above the duration 5 and drops to 5 while c = 7 stays. In "7 2 3 4",
  // b = 4 lies below the duration and rises to 5, which leaves a = 2 <= c = 3 <= b = 5 still
  // valid.
  const std::unique_ptr<CProject> project = Chain();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.activity1);
    const RobustDataReading reading = ReadRobustData(ChainFile(c.activity1), *project);
    ASSERT_EQ(reading.rejection, "");
    EXPECT_EQ((std::vector<int>{reading.data.w[1], reading.data.a[1], reading.data.c[1], reading.data.b[1]}), c.wacb);
    // A corrected reading opens its report with a header line and a blank line before the list of
    // changes.
    EXPECT_EQ(reading.report,
              c.report ? std::string("The following changes were made to the input data:\n\n") + c.report : "");
    // Activity 2 (duration 3) is read as written, by position.
    EXPECT_EQ((std::vector<int>{reading.data.w[2], reading.data.a[2], reading.data.c[2], reading.data.b[2]}),
              (std::vector<int>{5, 2, 3, 4}));
  }
}

TEST(RobustDataFile, NumbersAreReadByPositionUpToTheLastActivity) {
  const std::unique_ptr<CProject> project = Chain();
  // Groups are read by position, whatever the line ends or tabs. The leading number of each group
  // (9 here) is not matched against the activity, and the words after the fifth group are left
  // unread.
  const RobustDataReading reading =
      ReadRobustData("9 0 0 0 0 9 7 2 5 8\n\t9 5 2 3 4 9 1 0 0 0 9 38 0 0 0 and more words", *project);
  ASSERT_EQ(reading.rejection, "");
  EXPECT_EQ(reading.data.w, (std::vector<int>{0, 7, 5, 1, 38}));
  EXPECT_EQ(reading.data.b, (std::vector<int>{0, 8, 4, 0, 0}));
}

// Every refusal names the line or the activity, with any line ends.
TEST(RobustDataFile, RejectedFilesGiveTheirReasonAndPlaceAndNoReport) {
  struct Case {
    std::string text;
    std::string reason;
    std::string where;
  } cases[] = {
      // a > c on activity 2 after activity 1's weight was corrected.
      {"0 0 0 0 0\n1 150 2 5 8\n2 5 4 3 6\n3 1 0 0 0\n4 38 0 0 0\n",
       "not all of the data satisfied the constraint a <= c <= b", "Activity 2, on line 3: a = 4, c = 3, b = 6."},
      {ChainFile("7 2 5 4"), "not all of the data satisfied the constraint a <= c <= b",
       "Activity 1, on line 2: a = 2, c = 5, b = 4."},
      {"0 0 0 0 0\r1 7 2 5 8\r2 5 2 3 4\r\r3 1 0 0 0\r4 38 0 0\r",
       "the file holds fewer than 5 groups of five integers",
       "Its last number stands on line 6, in the group of activity 4."},
      {"", "the file holds fewer than 5 groups of five integers", "The file holds no numbers."},
      {"0 0 0 0 0\r\n1 7 2\r\n5.0 8\r\n", "\"5.0\" is not an integer", "On line 3, in the group of activity 1."},
      {ChainFile("7 2 five 8"), "\"five\" is not an integer", "On line 2, in the group of activity 1."},
      {ChainFile("7 2 5 99999999999"), "99999999999 lies outside the range of int",
       "On line 2, in the group of activity 1."},
      // Bytes outside printable ASCII are escaped, a long token is cut.
      {ChainFile("7 2 \x01\xFF\\5\xC3\xA9 8"), "\"\\x01\\xFF\\\\5\\xC3\\xA9\" is not an integer",
       "On line 2, in the group of activity 1."},
      {ChainFile("7 2 5 " + std::string(50, '9')), std::string(40, '9') + "... lies outside the range of int",
       "On line 2, in the group of activity 1."},
      {ChainFile("7 -2 0 8"), "activity 1 has a negative duration parameter",
       "Activity 1, on line 2: a = -2, c = 0, b = 8."},
      {"0 0 0 0 0\n1 7 2 5 " + std::to_string(INT_MAX) + "\n2 5 2 3 4\n3 1 0 0 0\n4 38 0 0 0\n",
       "the parameters b add up to more than the largest integer", "The sum passes it at activity 2, on line 3."},
  };
  const std::unique_ptr<CProject> project = Chain();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const RobustDataReading reading = ReadRobustData(c.text, *project);
    EXPECT_EQ(reading.rejection, "Invalid input file: " + c.reason + kRejectionTail + "\n" + c.where + "\n");
    // A refusal brings no report, even in the first case, where activity 1's weight 150 was
    // corrected before activity 2's a = 4 > c = 3 refused the file.
    EXPECT_EQ(reading.report, "");
  }
}
