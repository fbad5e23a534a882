#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/Project.h"
#include "workbench/computation/GanttGeometry.h"

namespace {

// 0 -> {1, 2, 3} -> 4; durations 4, 2, 1, each requiring 1 of 3 units.
std::unique_ptr<CProject> ThreeBars(StartTimeArray schedule) {
  auto project = std::make_unique<CProject>(5, 1, std::vector<int>{3}, std::vector<int>{0, 4, 2, 1, 0},
                                            std::vector<std::vector<int>>{{0}, {1}, {1}, {1}, {0}},
                                            std::vector<std::vector<int>>{{1, 2, 3}, {4}, {4}, {4}, {}});
  project->SetSchedule(std::move(schedule));
  return project;
}

// The frame of a 400 x 300 client under a title 30 pixels high.
const ChartFrame kFrame{250, 80, 350};

}  // namespace

TEST(GanttGeometry, BarsLabelsAndShiftIntervalBoxes) {
  const auto project = ThreeBars({0, 0, 0, 2, 4});
  const GanttGeometry g = ComputeGanttGeometry(*project, project->GetShiftIntervals(false), kFrame);
  // Makespan 4 in 290-pixel ticks of 5 periods: 232 pixels, 58 per period;
  // three rows of 50 pixels from yTop = yT + 20 down to the time axis.
  EXPECT_EQ(g.yTop, 100);
  EXPECT_EQ(g.axis.W, 232);
  EXPECT_EQ(g.labelFontTenths, 62);  // a quarter of the time axis's y, at most 100
  ASSERT_EQ(g.bars.size(), 3u);
  // A bar from time 0 starts one pixel right of the axis.
  EXPECT_EQ(g.bars[0].bar, CRect(51, 100, 282, 150));
  EXPECT_EQ(g.bars[1].bar, CRect(51, 150, 166, 200));
  EXPECT_EQ(g.bars[2].bar, CRect(166, 200, 224, 250));
  EXPECT_EQ(g.bars[2].activity, 3);
  EXPECT_EQ(g.bars[2].label, CPoint(168, 202));
  // Activity 1 cannot move; 2 could stretch to the makespan; 3 from 0 to the
  // makespan. The boxes fill the middle third of the row (ceil of 33.3 and 16.7).
  EXPECT_FALSE(g.bars[0].earlierBox);
  EXPECT_FALSE(g.bars[0].laterBox);
  EXPECT_FALSE(g.bars[1].earlierBox);
  EXPECT_EQ(g.bars[1].laterBox, CRect(166, 166, 282, 183));
  EXPECT_EQ(g.bars[2].earlierBox, CRect(51, 216, 166, 233));  // from time 0, clear of the axis as the bars
  EXPECT_EQ(g.bars[2].laterBox, CRect(224, 216, 282, 233));
}

TEST(GanttGeometry, TimeWindowsLeaveCriticalActivitiesWithoutBoxes) {
  // The end waits one period, so activity 1 could stretch in the schedule.
  const auto project = ThreeBars({0, 0, 0, 2, 5});
  const GanttGeometry shifts = ComputeGanttGeometry(*project, project->GetShiftIntervals(false), kFrame);
  EXPECT_TRUE(shifts.bars[0].laterBox);
  const GanttGeometry windows = ComputeGanttGeometry(*project, project->GetShiftIntervals(true), kFrame);
  EXPECT_FALSE(windows.bars[0].earlierBox || windows.bars[0].laterBox);
  EXPECT_TRUE(windows.bars[1].laterBox);  // finishes 2 before its latest finish 4
  EXPECT_FALSE(windows.bars[1].earlierBox);
  EXPECT_TRUE(windows.bars[2].earlierBox && windows.bars[2].laterBox);
}

// An empty schedule has makespan 0: no scale to divide by; the bars collapse
// onto the vertical axis.
TEST(GanttGeometry, MakespanZeroPutsEveryBarOnTheAxis) {
  auto project = std::make_unique<CProject>(4, 1, std::vector<int>{2}, std::vector<int>{0, 0, 0, 0},
                                            std::vector<std::vector<int>>{{0}, {2}, {1}, {0}},
                                            std::vector<std::vector<int>>{{1, 2}, {3}, {3}, {}});
  ASSERT_EQ(project->GetMakespan(), 0);
  const GanttGeometry g = ComputeGanttGeometry(*project, project->GetShiftIntervals(false), kFrame);
  ASSERT_EQ(g.bars.size(), 2u);
  for (const GanttBar& bar : g.bars) {
    EXPECT_EQ(bar.bar.left, 51);
    EXPECT_EQ(bar.bar.right, 50);
  }
}
