#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/RcpFile.h"
#include "platform/Trace.h"
#include "workbench/computation/ProjectStatistics.h"

namespace {

// One resource type of availability 4; activities of durations 2 and 3
// requiring 2 and 3, both between the dummies.
const char* const kExample = "4 1\n4 \n0 0 2 2 3 \n2 2 1 4 \n3 3 1 4 \n0 0 0 \n";

const char* const kExampleText =
    "Coefficient of network complexity: 0.000000\n"
    "Order strength: 0.000000\n\n"
    "Resource factor: 1.000000\n"
    "Resource strengths:\n"
    "       - RS 1: 0.500000\n"
    "Average resource strength: 0.500000\n"
    "Resource constrainedness:\n"
    "       - RC 1: 0.625000\n"
    "\nAverage resource constrainedness: 0.625000";

std::string TextOf(const char* rcp) {
  const std::unique_ptr<CProject> project = ReadRcpText(rcp).project;
  EXPECT_TRUE(project);
  return project ? ProjectStatisticsText(*project) : std::string();
}

// Only the dummies and one activity of duration 3 that needs 2 of the 4 units.
const char* const kOneActivity = "3 1\n4 \n0 0 1 2 \n3 2 1 3 \n0 0 0 \n";

}  // namespace

TEST(ProjectStatistics, ExampleGivesTheWholeTextAndTracesTheCount) {
  platform::TraceCapture trace;
  EXPECT_EQ(TextOf(kExample), kExampleText);
  EXPECT_TRUE(trace.Contains("count: 0\n"));
}

// Type 2's earliest-start peak equals its largest requirement: RS undefined.
TEST(ProjectStatistics, UndefinedStrengthReadsInfinityAndLeavesTheAverage) {
  const std::string text = TextOf("4 2\n4 5 \n0 0 0 2 2 3 \n2 2 1 1 4 \n3 3 0 1 4 \n0 0 0 0 \n");
  EXPECT_NE(text.find("       - RS 1: 0.500000\n       - RS 2: +Infinity\nAverage resource strength: 0.500000\n"),
            std::string::npos)
      << text;
}

TEST(ProjectStatistics, EveryStrengthUndefinedGivesTheCLibrarysNan) {
  const std::string text = TextOf(kOneActivity);
  const bool nan = text.find("Average resource strength: nan\n") != std::string::npos ||
                   text.find("Average resource strength: -nan\n") != std::string::npos;
  EXPECT_TRUE(nan) << text;
}

// RC 1000/3 and 1/3: the double mean prints 166.833333, the single-precision
// sum gives 166.833344.
TEST(ProjectStatistics, ConstrainednessAverageComesFromASinglePrecisionSum) {
  const std::string text = TextOf("3 2\n3 3 \n0 0 0 1 2 \n3 1000 1 1 3 \n0 0 0 0 \n");
  EXPECT_NE(text.find("       - RC 1: 333.333333\n       - RC 2: 0.333333\n\nAverage resource constrainedness: "
                      "166.833344"),
            std::string::npos)
      << text;
}
