#include <gtest/gtest.h>

#include "workbench/computation/ChartAxes.h"

namespace {

struct TimeAxisCase {
  int makespan;
  int xE;
  int step, nT, tickPx, rest, W;
};

}  // namespace

TEST(ChartAxes, TimeAxisStepsTicksAndMakespanPixel) {
  const TimeAxisCase cases[] = {
      // 5 up to a makespan of 99; on a tick the makespan has no rest.
      {30, 410, 5, 7, 50, 0, 300},
      // 5 x floor(123 / 50) = 10; 13 ticks, 3 periods past the last one at or before 123.
      {123, 710, 10, 13, 50, 3, 615},
      {99, 260, 5, 20, 10, 4, 198},
      // Empty schedule: one tick, everything on the vertical axis.
      {0, 410, 5, 1, 350, 0, 0},
  };
  for (const TimeAxisCase& c : cases) {
    const TimeAxis axis = ComputeTimeAxis(c.makespan, c.xE);
    EXPECT_EQ(axis.step, c.step) << c.makespan;
    EXPECT_EQ(axis.nT, c.nT) << c.makespan;
    EXPECT_EQ(axis.tickPx, c.tickPx) << c.makespan;
    EXPECT_EQ(axis.rest, c.rest) << c.makespan;
    EXPECT_EQ(axis.W, c.W) << c.makespan;
    EXPECT_DOUBLE_EQ(axis.scale, c.makespan == 0 ? 0.0 : static_cast<double>(c.W) / c.makespan) << c.makespan;
  }
  EXPECT_EQ(ComputeTimeAxis(-3, 410).nT, 1);
}

TEST(ChartAxes, UnitAxisStepsAndLevels) {
  // Availability 12 above a peak of 7: the scale reaches 12, ticks 5, 10, 15.
  const UnitAxis axis = ComputeUnitAxis(7, 12, 400, 80);
  EXPECT_EQ(axis.V, 12);
  EXPECT_EQ(axis.stepV, 5);
  EXPECT_EQ(axis.nV, 3);
  EXPECT_EQ(axis.tickPy, 100);
  EXPECT_EQ(axis.LevelY(0), 400);
  EXPECT_EQ(axis.LevelY(5), 300);
  EXPECT_EQ(axis.LevelY(7), 400 - 100 - 40);
  EXPECT_EQ(axis.LevelY(12), 400 - 200 - 40);
  // A peak above the availability sets the scale.
  EXPECT_EQ(ComputeUnitAxis(230, 40, 400, 80).stepV, 20);
  EXPECT_EQ(ComputeUnitAxis(0, 0, 400, 80).nV, 1);
}

TEST(ChartAxes, DigitCountsOfPrintedValues) {
  EXPECT_EQ(GetDigitCount(0), 1);
  EXPECT_EQ(GetDigitCount(15), 2);
  EXPECT_EQ(GetDigitCount(-7), 2);
  EXPECT_EQ(GetDigitCount(10000), 5);
}

// The makespan marker: on a tick it ends on the axis without a text; otherwise it
// reaches below the tick labels and carries the makespan there.
