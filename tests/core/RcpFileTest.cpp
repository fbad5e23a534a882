/*
 * Tests ReadRcpText and WriteRcpText on the RCP text format: the activity and resource type
 * counts, the availabilities, then one record per activity made of its duration, its requirements,
 * its successor count and its successors, counted from 1. The reader treats the text as a stream
 * of integers in any whitespace layout, skips a byte-order mark only at the very start, and
 * ignores numbers after the last activity. A bad file gives no project and a message naming the
 * line, the quoted token and the field it was meant to fill. Writing puts the counts on one line,
 * then the availabilities, then one line per activity.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/RcpFile.h"

namespace {

// Start 1 -> {2, 3}; 2 (d 3, r 2) -> 4; 3 (d 2, r 1) -> 4; one resource of 4.
const char* const kValid =
    "4 1\n"
    "4\n"
    "0 0 2 2 3\n"
    "3 2 1 4\n"
    "2 1 1 4\n"
    "0 0 0\n";

// Reads in binary mode so CR bytes reach the parser unchanged, since the fixtures exercise line
// ends and trailing data.
std::string ReadFixture(const std::string& name) {
  std::ifstream in(std::string(VARNEK_FIXTURE_DIR) + "/" + name, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Indexes here start at 0 while the file counts from 1: file activity 2 is index 1, with duration
// 3 and requirement 2. The critical path is the larger of 3 and 2, which is 3.
void ExpectValidNetwork(const CProject& project) {
  ASSERT_EQ(project.GetNumberOfActivities(), 4);
  ASSERT_EQ(project.GetNumberOfResources(), 1);
  EXPECT_EQ(project.GetAvailability(0), 4);
  EXPECT_EQ(project.GetDuration(1), 3);
  EXPECT_EQ(project.GetResourceRequirement(1, 0), 2);
  EXPECT_EQ(project.GetDuration(2), 2);
  EXPECT_EQ(project.GetSuccessors(0), (std::vector<int>{1, 2}));
  EXPECT_EQ(project.GetSuccessors(1), (std::vector<int>{3}));
  EXPECT_EQ(project.GetCriticalPathLength(), 3);
}

}  // namespace

TEST(RcpFile, ReadsTheNumbersInOrder) {
  RcpReadResult read = ReadRcpText(kValid);
  ASSERT_TRUE(read.project) << read.error;
  EXPECT_TRUE(read.error.empty());
  ExpectValidNetwork(*read.project);
}

TEST(RcpFile, AcceptsAnyWhitespaceLayoutAndTrailingData) {
  // These are the same nineteen numbers as kValid, and onePerLine turns every blank into a
  // newline; each layout must give the same network.
  const std::string oneLine = "4 1 4 0 0 2 2 3 3 2 1 4 2 1 1 4 0 0 0";
  std::string onePerLine = oneLine;
  for (char& c : onePerLine)
    if (c == ' ') c = '\n';
  for (const std::string& text : {oneLine, onePerLine, ReadFixture("tabs-crlf-blank-lines.rcp"),
                                  ReadFixture("trailing-data.rcp"), std::string(kValid) + "1 2 3"}) {
    RcpReadResult read = ReadRcpText(text);
    ASSERT_TRUE(read.project) << read.error << "\n" << text;
    ExpectValidNetwork(*read.project);
  }
}

TEST(RcpFile, AcceptsWhatTheFormatAllows) {
  // A requirement above its availability, an activity with the dummy end and
  // another successor, and the successor order of the file.
  RcpReadResult read = ReadRcpText("4 1\n4\n0 0 1 2\n3 9 2 4 3\n2 1 1 4\n0 0 0\n");
  ASSERT_TRUE(read.project) << read.error;
  EXPECT_EQ(read.project->GetResourceRequirement(1, 0), 9);
  EXPECT_EQ(read.project->GetSuccessors(1), (std::vector<int>{3, 2}));
}

TEST(RcpFile, RejectsBadFilesWithAMessageThatSaysWhereAndWhat) {
  struct Case {
    const char* text;
    const char* message;  // a fragment of the expected message
  };
  // Truncation is found from the counts before the numbers run out. In the fourth case, after
  // activity 3's successor count of 1, one successor plus activity 4's duration, requirement and
  // count make 4 numbers, but only "4 0 0" follow. Out-of-range integers, negative values, bad
  // successors, cycles, dummies with duration or requirements, activities without a predecessor or
  // successor, and sums past the int range are each named.
  const Case cases[] = {
      {"", "the file ends before the number of activities"},
      {"4", "the file ends before the number of resource types"},
      {"4 1\n4\n0 0 2 2 3\n3 2 1 4\n2 1 1 4\n", "truncated"},
      {"4 1\n4\n0 0 2 2 3\n3 2 1 4\n2 1 1 4\n0 0\n",
       "truncated: the 1 successor of activity 3 and the activities after it need at least 4 more numbers, only 3 "
       "follow"},
      {"2 1\n4\n0 0 1 2\n0 0 1",
       "the 1 successor of activity 2 and the activities after it need at least 1 more "
       "number, only 0 follow"},
      {"4 1\n4\n0 0 2 2 3\nx3 2 1 4\n2 1 1 4\n0 0 0\n",
       "line 4: \"x3\" is not an integer in the int range (the duration of activity 2)"},
      {"4 1\n4\n0 0 2 2 3\n3 2 1 4.0\n2 1 1 4\n0 0 0\n", "\"4.0\" is not an integer"},
      {"4 1\n4\n0 0 2 2 3\n2147483648 2 1 4\n2 1 1 4\n0 0 0\n", "\"2147483648\" is not an integer in the int range"},
      {"4 1\n-2147483649\n0 0 2 2 3\n3 2 1 4\n2 1 1 4\n0 0 0\n", "\"-2147483649\" is not an integer"},
      {"4 1\n4\n0 0 2 2 -\n3 2 1 4\n2 1 1 4\n0 0 0\n", "\"-\" is not an integer"},
      {"1 1\n4\n0 0 0\n", "the number of activities is 1, at least 2"},
      {"-5 1\n4\n", "the number of activities is -5"},
      {"2 -3\n", "the number of resource types is -3, it cannot be negative"},
      {"2000000000 1\n4\n0 0 0\n", "truncated: 2000000000 activities and 1 resource type need"},
      // Bytes outside printable ASCII are shown escaped, the backslash too.
      {"4 1\n4\n0 0 2 2 3\n3\x1b[31m 2 1 4\n2 1 1 4\n0 0 0\n", "line 4: \"3\\x1B[31m\" is not an integer"},
      {"4 1\n4\n0 0 2 2 3\n3 2 1 4\n2 \xC3\xA4\\ 1 4\n0 0 0\n", "line 5: \"\\xC3\\xA4\\\\\" is not an integer"},
      {"4 1\n4\n0 0 2 2 3\n3 2 1 \x7F\n2 1 1 4\n0 0 0\n", "\"\\x7F\" is not an integer"},
      // A byte-order mark anywhere but at the very start stays an error.
      {" \xEF\xBB\xBF"
       "4 1\n4\n0 0 2 2 3\n3 2 1 4\n2 1 1 4\n0 0 0\n",
       "\"\\xEF\\xBB\\xBF"
       "4\" is not an integer"},
      {"2 2000000000\n4\n", "truncated: 2 activities and 2000000000 resource types need"},
      {"2147483647 2147483647\n1 2 3\n", "truncated"},
      {"4 1\n4\n0 0 2000000000 2 3\n3 2 1 4\n2 1 1 4\n0 0 0\n", "truncated: the 2000000000 successors of activity 1"},
      {"4 1\n-4\n0 0 2 2 3\n3 2 1 4\n2 1 1 4\n0 0 0\n", "resource type 1 has the negative availability -4"},
      {"4 1\n4\n0 0 2 2 3\n-3 2 1 4\n2 1 1 4\n0 0 0\n", "activity 2 has the negative duration -3"},
      {"4 1\n4\n0 0 2 2 3\n3 -2 1 4\n2 1 1 4\n0 0 0\n",
       "activity 2 has the negative requirement -2 of resource type 1"},
      {"4 1\n4\n0 0 2 2 3\n3 2 -1 4\n2 1 1 4\n0 0 0\n", "activity 2 has the negative successor count -1"},
      {"4 1\n4\n0 0 2 2 3\n3 2 1 0\n2 1 1 4\n0 0 0\n", "activity 2 has the successor 0, outside 1..4"},
      {"4 1\n4\n0 0 2 2 3\n3 2 1 5\n2 1 1 4\n0 0 0\n", "activity 2 has the successor 5, outside 1..4"},
      {"4 1\n4\n0 0 3 2 3 2\n3 2 1 4\n2 1 1 4\n0 0 0\n", "activity 1 lists the successor 2 more than once"},
      {"4 1\n4\n0 0 2 2 3\n3 2 2 2 4\n2 1 1 4\n0 0 0\n", "activity 2 has itself as successor"},
      {"4 1\n4\n0 0 2 2 3\n3 2 1 3\n2 1 2 2 4\n0 0 0\n", "the precedence relations contain the cycle 3 -> 2 -> 3"},
      {"4 1\n4\n0 0 1 2\n3 2 1 3\n2 1 1 4\n0 0 1 2\n", "activity 4 is the dummy end and must have no successors"},
      {"4 1\n4\n1 0 2 2 3\n3 2 1 4\n2 1 1 4\n0 0 0\n", "activity 1 is a dummy and must have duration 0, not 1"},
      {"4 1\n4\n0 1 2 2 3\n3 2 1 4\n2 1 1 4\n0 0 0\n",
       "activity 1 is a dummy and must require nothing, but requires 1"},
      {"4 1\n4\n0 0 2 2 3\n3 2 1 4\n2 1 1 4\n5 0 0\n", "activity 4 is a dummy and must have duration 0, not 5"},
      {"4 1\n4\n0 0 2 2 3\n3 2 1 4\n2 1 1 4\n0 2 0\n", "activity 4 is a dummy and must require nothing"},
      {"4 1\n4\n0 0 2 2 3\n3 2 1 4\n2 1 0\n0 0 0\n", "activity 3 has no successor"},
      {"4 1\n4\n0 0 1 2\n3 2 1 4\n2 1 1 4\n0 0 0\n", "activity 3 has no predecessor"},
      {"4 1\n4\n0 0 2 2 3\n2000000000 2 1 4\n2000000000 1 1 4\n0 0 0\n", "the durations sum to 4000000000"},
      {"4 1\n4\n0 0 2 2 3\n3 2000000000 1 4\n2 2000000000 1 4\n0 0 0\n",
       "the requirements of resource type 1 sum to 4000000000"},
  };
  // EXPECT rather than ASSERT lets every failing case be reported. Each case must yield no project
  // and a message containing its fragment.
  for (const Case& c : cases) {
    RcpReadResult read = ReadRcpText(c.text);
    EXPECT_FALSE(read.project) << c.text;
    EXPECT_NE(read.error.find(c.message), std::string::npos) << "text:\n" << c.text << "\nmessage: " << read.error;
  }
}

// The bad token stands on line 6 whatever ends the lines: LF, CR LF, a lone
// CR, or a mix with empty lines; CR LF counts once.
TEST(RcpFile, LineNumbersHoldForEveryLineEnd) {
  for (const char* text :
       {"4 1\n4\n0 0 2 2 3\n3 2 1 4\n\n2 x 1 4\n0 0 0\n",
        "4 1\r\n4\r\n0 0 2 2 3\r\n3 2 1 4\r\n\r\n2 x 1 4\r\n0 0 0\r\n",
        "4 1\r4\r0 0 2 2 3\r3 2 1 4\r\r2 x 1 4\r0 0 0\r", "4 1\r\n4\r0 0 2 2 3\n3 2 1 4\r\n\r2 x 1 4\n0 0 0"}) {
    // The whole message is compared: "x" is the second token of activity 3's record, so it is
    // named as that activity's requirement of resource type 1.
    EXPECT_EQ(ReadRcpText(text).error,
              "line 6: \"x\" is not an integer in the int range (the requirement of activity 3 of resource type 1)")
        << text;
  }
}

// Only a mark at the very first byte is skipped; one after a blank is rejected in the cases above.
TEST(RcpFile, SkipsAByteOrderMarkAtTheVeryStart) {
  RcpReadResult read = ReadRcpText(
      "\xEF\xBB\xBF"
      "3 1\n4\n0 0 1 2\n3 2 1 3\n0 0 0\n");
  ASSERT_TRUE(read.project) << read.error;
  EXPECT_EQ(read.project->GetDuration(1), 3);
}

TEST(RcpFile, WritesTheLayoutOfTheFormat) {
  // The input is one line with double blanks. The output puts the counts on the first line and
  // ends every later line with a blank before its newline.
  RcpReadResult read = ReadRcpText("3 1 4  0 0 1 2  3 2 1 3  0 0 0");
  ASSERT_TRUE(read.project) << read.error;
  EXPECT_EQ(WriteRcpText(*read.project), "3 1\n4 \n0 0 1 2 \n3 2 1 3 \n0 0 0 \n");

  // The dummy start is written as duration 0, two zero requirements, one successor and that
  // successor 2.
  CProject empty(2, {5, 5});
  EXPECT_EQ(WriteRcpText(empty), "2 2\n5 5 \n0 0 0 1 2 \n0 0 0 0 \n");

  // Without resource types the availability line is empty, and the text reads back the same.
  const std::string noTypes = "4 0\n\n0 2 2 3 \n3 1 4 \n2 1 4 \n0 0 \n";
  // With zero resource types the blank availability line reads back, and writing gives the input
  // text unchanged.
  read = ReadRcpText(noTypes);
  ASSERT_TRUE(read.project) << read.error;
  EXPECT_EQ(read.project->GetNumberOfResources(), 0);
  EXPECT_EQ(WriteRcpText(*read.project), noTypes);
}
