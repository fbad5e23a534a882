/*
 * Checks the layout ComputeSummaryGeometry derives for an 800 x 600 client whose text sizes come
 * from FakeMeasure. It covers fixed pixel positions, font sizes, and the tick step and makespan
 * range lo..hi, which X maps linearly onto the W pixels that start at x0.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "SummaryRecords.h"
#include "workbench/computation/SummaryGeometry.h"

TEST(SummaryGeometry, AxisAndScaleOfAn800By600Client) {
  const SummaryGeometry g = ComputeSummaryGeometry(CRect(0, 0, 800, 600), AllEqual(40), FakeMeasure);
  EXPECT_EQ(g.th, 16);
  EXPECT_EQ(g.yA, 550);
  EXPECT_EQ(g.xE, 750);
  EXPECT_EQ(g.yT, 66);
  EXPECT_EQ(g.L, 18);
  EXPECT_EQ(g.dottedFrom, 68);
  EXPECT_EQ(g.dottedTo, 104);
  EXPECT_EQ(g.x0, 122);
  EXPECT_EQ(g.axisFontTenths, 100);
  // W runs from x0 to 20 pixels short of the axis end xE.
  EXPECT_EQ(g.W, 750 - 122 - 20);
  // r = floor(534 / 90.2) = 5.
  EXPECT_EQ(std::make_tuple(g.r, g.A, g.B, g.C, g.P, g.D), std::make_tuple(5, 7, 2, 0, 9, 3));
  // The first size whose half height exceeds 3 (C + A - h/2 < 4) is 64 tenths.
  EXPECT_EQ(g.labelFontTenths, 65);
}

TEST(SummaryGeometry, TicksAndRange) {
  const struct {
    std::vector<AlgorithmResult> records;
    int tick, lo, hi;
  } cases[] = {
      {AllEqual(40), 5, 35, 40},
      {AllEqual(42), 5, 37, 45},
      {Records({{100, 301, 201, 400}, {160, 301, 201, 400}, {220, 301, 201, 400}}), 10, 90, 220},
      {Records({{100, 301, 201, 400}, {221, 301, 201, 400}}), 10, 90, 230},
      {Records({{7, 301, 201, 400}, {8, 301, 201, 400}}), 5, 2, 10},
  };
  for (const auto& c : cases) {
    const SummaryGeometry g = ComputeSummaryGeometry(CRect(0, 0, 800, 600), c.records, FakeMeasure);
    // In every case, lo is the smallest makespan less one tick and hi is the largest rounded up to
    // a multiple of the tick: 42 gives 37..45, and 221 gives 90..230.
    EXPECT_EQ(std::make_tuple(g.tick, g.lo, g.hi), std::make_tuple(c.tick, c.lo, c.hi)) << c.records[0].makespan;
  }
  const SummaryGeometry forty = ComputeSummaryGeometry(CRect(0, 0, 800, 600), AllEqual(40), FakeMeasure);
  EXPECT_EQ(forty.X(40), forty.x0 + forty.W);
  const SummaryGeometry fortyTwo = ComputeSummaryGeometry(CRect(0, 0, 800, 600), AllEqual(42), FakeMeasure);
  // 42 lies 5 of the 8 periods from lo 37 to hi 45, so X places it 5/8 of W to the right of x0.
  EXPECT_EQ(fortyTwo.X(42), fortyTwo.x0 + (5 * fortyTwo.W) / 8);
}
