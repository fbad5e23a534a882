#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "workbench/computation/ServiceLevelModel.h"

namespace {

// Simulated makespans 10..20: F is 0 up to 11, then rises by 1/9 a period to 1 at 20.
double Rising(int t) { return t >= 20 ? 1.0 : t < 12 ? 0.0 : (t - 11) / 9.0; }

// The first t in minMS..maxMS-1 whose F reaches the level, else maxMS; minMS for level 0.
ServiceLevelModel::Quantile QuantileOf(ServiceLevelModel::Distribution F, int minimum, int maximum) {
  return [F, minimum, maximum](double level) {
    if (level == 0.0) return minimum;
    for (int t = minimum; t < maximum; ++t)
      if (F(t) + 1e-8 >= level) return t;
    return maximum;
  };
}

ServiceLevelModel RisingModel(int baselineMakespan) {
  return ServiceLevelModel(Rising, QuantileOf(Rising, 10, 20), baselineMakespan, 10, 20);
}

}  // namespace

TEST(ServiceLevelModel, OpensAtLevel95WithTheDeadlineNeverBelowTheBaseline) {
  ServiceLevelModel model = RisingModel(14);
  EXPECT_EQ(model.GetMinimumLevel(), 33);
  EXPECT_EQ(model.GetMaximumLevel(), 100);
  EXPECT_EQ(model.GetLevel(), 95);
  EXPECT_EQ(model.GetDeadline(), 20);  // q(0.95)
  EXPECT_EQ(model.GetLevelSliderPosition(), 38);
  EXPECT_EQ(model.GetDeadlineMinimum(), 14);
  EXPECT_EQ(model.GetDeadlineMaximum(), 20);

  // The 95 % quantile below the baseline makespan: the deadline is the baseline makespan.
  auto early = [](int t) { return t >= 20 ? 1.0 : t < 12 ? 0.0 : 0.96; };
  ServiceLevelModel late(early, QuantileOf(early, 10, 20), 16, 10, 20);
  EXPECT_EQ(late.GetDeadline(), 16);
  // F(m0) of 0.96: the minimum level exceeds the 95 shown at opening.
  EXPECT_EQ(late.GetMinimumLevel(), 96);
  EXPECT_EQ(late.GetLevel(), 95);
}

TEST(ServiceLevelModel, EachSliderMovesTheOther) {
  ServiceLevelModel model = RisingModel(14);
  model.OnDeadlineMoved(16);
  EXPECT_EQ(model.GetLevel(), 55);  // floor(100 * 5/9)
  EXPECT_EQ(model.GetLevelSliderPosition(), 78);
  EXPECT_EQ(model.GetDeadline(), 16);

  struct Case {
    int position;  // the level slider runs downward: 33 + 100 - level
    int level;
    int deadline;
  } cases[] = {
      {33, 100, 20},  // the top: q(1.0)
      {83, 50, 16},   // q(0.5)
      {100, 33, 14},  // the bottom: F(m0)
      {113, 20, 14},  // q(0.2) = 13 lies below the baseline makespan
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.position);
    model.OnLevelMoved(c.position);
    EXPECT_EQ(model.GetLevel(), c.level);
    EXPECT_EQ(model.GetDeadline(), c.deadline);
  }
}

TEST(ServiceLevelModel, CurveRunsFromWhereItLeavesTheAxisToFullHeightAtTheLargestMakespan) {
  struct Case {
    int baselineMakespan;
    int firstTime;
  } cases[] = {{14, 12}, {11, 11}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.baselineMakespan);
    ServiceLevelModel model = RisingModel(c.baselineMakespan);
    model.ComputePoints(80, 90, 200, 90);
    ASSERT_TRUE(model.HasPoints());
    EXPECT_EQ(model.GetFirstTime(), c.firstTime);
    ASSERT_EQ(model.GetPointsX().size(), static_cast<std::size_t>(20 - c.firstTime + 1));
    EXPECT_EQ(model.GetPointsX().front(), 80);
    EXPECT_EQ(model.GetPointsX().back(), 170);
    EXPECT_EQ(model.GetPointsY().back(), 110);
    EXPECT_EQ(model.X(c.firstTime, 80, 90), 80);
  }
  ServiceLevelModel model = RisingModel(14);
  model.ComputePoints(80, 90, 200, 90);
  EXPECT_EQ(model.GetPointsY()[0], 200 - 10);  // floor(90 / 9) at t0 = 12
  EXPECT_EQ(model.X(16, 80, 90), 80 + 45);
  // Computed once: a later call with another area keeps the points.
  model.ComputePoints(0, 10, 10, 10);
  EXPECT_EQ(model.GetPointsX().front(), 80);
}

// A straight rise from minMS to maxMS over spans of periods narrower and wider
// than the width of 90 pixels: one point per period while there are fewer
// periods than columns (the points of every period, as ever), else one per
// column, at the column's last period.
TEST(ServiceLevelModel, TheCurveHasOnePointPerPeriodOrAtMostOnePerColumn) {
  const int width = 90, height = 90;
  for (int span : {8, 89, 91, 1000, 2000000000}) {
    SCOPED_TRACE(span);
    const int minimum = 5, maximum = minimum + span;
    const ServiceLevelModel::Distribution F = [=](int t) {
      return t >= maximum ? 1.0 : t < minimum ? 0.0 : (t - minimum + 1.0) / (span + 1.0);
    };
    // The curve needs no quantile.
    ServiceLevelModel model(
        F, [maximum](double) { return maximum; }, minimum, minimum, maximum);
    model.ComputePoints(80, width, 200, height);
    ASSERT_EQ(model.GetFirstTime(), minimum);
    const std::vector<int>& x = model.GetPointsX();
    const std::vector<int>& y = model.GetPointsY();
    ASSERT_EQ(x.size(), static_cast<std::size_t>(std::min(span, width) + 1));
    EXPECT_EQ(x.back(), 80 + width);
    EXPECT_EQ(y.back(), 200 - height);
    if (span < width) {
      for (int t = minimum; t <= maximum; ++t) {
        EXPECT_EQ(x[t - minimum], model.X(t, 80, width));
        EXPECT_EQ(y[t - minimum], 200 - static_cast<int>(std::floor(height * F(t))));
      }
    } else {
      for (int column = 0; column <= width; ++column) EXPECT_EQ(x[column], 80 + column);
      for (std::size_t i = 1; i < y.size(); ++i) EXPECT_GE(y[i - 1], y[i]);
    }
  }
}

TEST(ServiceLevelModel, DegenerateDistributionsGiveFiniteCoordinates) {
  auto step = [](int t) { return t >= 15 ? 1.0 : 0.0; };
  struct Case {
    const char* name;
    int baselineMakespan;
    int height;
    int firstTime;
    int deadline;
    int deadlineMaximum;
    int baselineX;
  } cases[] = {
      {"every simulated makespan equal to the baseline", 15, 90, 15, 15, 15, 80},
      {"baseline above every simulated makespan", 18, 90, 15, 18, 18, 80 + 3 * 90},
      {"no height: the curve never leaves the axis", 15, 0, 15, 15, 15, 80},
      // Maximum durations far below the durations: the baseline's line lies
      // 9 * 10^10 pixels to the right, held at the edge of the pixel range.
      {"baseline a billion periods above every simulated makespan", 1000000015, 90, 15, 1000000015, 1000000015,
       80 + (1 << 24)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ServiceLevelModel model(step, QuantileOf(step, 15, 15), c.baselineMakespan, 15, 15);
    model.ComputePoints(80, 90, 200, c.height);
    EXPECT_EQ(model.GetFirstTime(), c.firstTime);
    EXPECT_EQ(model.GetPointsX(), std::vector<int>{80});
    EXPECT_EQ(model.GetPointsY(), std::vector<int>{200 - c.height});
    EXPECT_EQ(model.GetDeadline(), c.deadline);
    EXPECT_EQ(model.GetDeadlineMinimum(), c.baselineMakespan);
    EXPECT_EQ(model.GetDeadlineMaximum(), c.deadlineMaximum);
    EXPECT_EQ(model.X(c.baselineMakespan, 80, 90), c.baselineX);
  }
}
