#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "ProjectFixtures.h"
#include "workbench/computation/ProfileGeometry.h"

namespace {

// The frame of a 400 x 300 client under a title 30 pixels high: the time axis
// at y = 250, ending at x = 350.
const ChartFrame kFrame{250, 80, 350};

// Labels 7 pixels wide per character and 13 pixels high.
CSize MeasureLabel(int /*pointTenths*/, const std::string& text) {
  return CSize(7 * static_cast<int>(text.size()), 13);
}

ProfileGeometry Compute(const CProject& project, ProfileAppearance appearance = kAppearanceContiguousBlocks) {
  return ComputeProfileGeometry(project, 0, ComputeProfileBlocks(project, 0, appearance), kFrame, MeasureLabel);
}

// One real activity of duration 3 requiring `requirement` of `availability`.
std::unique_ptr<CProject> OneActivity(int requirement, int availability) {
  return MakeProject({0, 3, 0}, {{1}, {2}, {}}, {availability}, {{0}, {requirement}, {0}}, {0, 0, 3});
}

// Three parallel activities of one unit each: 1 over [0, 2), 2 over [1, 3), 3 over [2, 3).
std::unique_ptr<CProject> ThreeUnits(StartTimeArray schedule = {0, 0, 1, 2, 3}) {
  return MakeProject({0, 2, 2, 1, 0}, {{1, 2, 3}, {4}, {4}, {4}, {}}, {2}, {{0}, {1}, {1}, {1}, {0}},
                     std::move(schedule));
}

// The labels in drawing order: unit ticks, the peak's, the blocks', the availability's.
std::vector<std::string> Labels(const ProfileGeometry& g) {
  std::vector<std::string> labels;
  for (const ProfileTick& tick : g.unitTicks) labels.push_back(tick.label.text);
  if (g.peakLine && g.peakLine->label) labels.push_back(g.peakLine->label->text);
  for (const ProfileBlock& block : g.blocks) labels.push_back(std::to_string(block.activity));
  if (g.availabilityLine.label) labels.push_back(g.availabilityLine.label->text);
  return labels;
}

bool HasLabel(const ProfileGeometry& g, const std::string& text) {
  const std::vector<std::string> labels = Labels(g);
  return std::find(labels.begin(), labels.end(), text) != labels.end();
}

}  // namespace

TEST(ProfileGeometry, PeakAndAvailabilityLines) {
  const int xT = 50 + 174;  // makespan 3 in one 290-pixel tick of 5 periods
  {
    // Availability 12 over a peak of 7: ticks 5, 10, 15, both lines labelled.
    const ProfileGeometry g = Compute(*OneActivity(7, 12));
    EXPECT_EQ(g.xT, xT);
    for (const char* tick : {"5", "10", "15", "7", "12"}) EXPECT_TRUE(HasLabel(g, tick)) << tick;
    // The tick labels end near x = 40, centred on their tick.
    ASSERT_EQ(g.unitTicks.size(), 3u);
    EXPECT_EQ(g.unitTicks[1].y, 250 - 2 * g.unitAxis.tickPy);
    EXPECT_EQ(g.unitTicks[1].label.topLeft, CPoint(40 - 2 * 7, g.unitTicks[1].y - 13 / 2));
    const int wA = MeasureLabel(100, "12").cx;
    ASSERT_TRUE(g.peakLine);
    EXPECT_EQ(g.peakLine->y, g.unitAxis.LevelY(7));
    EXPECT_EQ(g.peakLine->xEnd, 40 - wA);
    EXPECT_EQ(g.availabilityLine.y, g.unitAxis.LevelY(12));
    ASSERT_TRUE(g.availabilityLine.label);
    EXPECT_EQ(g.availabilityLine.label->text, "12");
    EXPECT_EQ(g.availabilityLine.label->topLeft.x, 2 * (19 - wA));
  }
  {
    // Peak equal to the availability: only the availability line.
    const ProfileGeometry g = Compute(*OneActivity(7, 7));
    EXPECT_FALSE(g.peakLine);
  }
  {
    // Peak on a multiple of the step: the line ends on the axis without a label.
    const ProfileGeometry g = Compute(*OneActivity(5, 7));
    ASSERT_TRUE(g.peakLine);
    EXPECT_EQ(g.peakLine->xEnd, 50);
    EXPECT_EQ(Labels(g), (std::vector<std::string>{"5", "10", "1", "7"}));
  }
  {
    // No usage: no grids and no blocks, an unlabelled line on the axis, the availability line.
    const ProfileGeometry g = Compute(*OneActivity(0, 4));
    EXPECT_FALSE(g.hasCells);
    EXPECT_TRUE(g.blocks.empty());
    EXPECT_TRUE(g.unitGrid.empty());
    ASSERT_TRUE(g.peakLine);
    EXPECT_EQ(g.peakLine->y, 250);
    EXPECT_EQ(g.peakLine->xEnd, 50);
    EXPECT_EQ(Labels(g), (std::vector<std::string>{"5", "4"}));
  }
}

TEST(ProfileGeometry, BlocksAreTheGridRectanglesInPixels) {
  const auto project = ThreeUnits();
  const ProfileGeometry g = Compute(*project);
  // Contiguous: 1 in the bottom row of periods 0 and 1, 2 hanging from the top, 3 below it.
  ASSERT_EQ(g.blocks.size(), 3u);
  const int yU = g.unitAxis.LevelY(2);
  EXPECT_EQ(g.yU, yU);
  const double unitScale = (250 - yU) / 2.0;
  const double timeScale = 174.0 / 3;
  EXPECT_EQ(g.blocks[0].rect, CRect(51, yU + static_cast<int>(std::ceil(unitScale)),
                                    50 + static_cast<int>(std::ceil(2 * timeScale)), 250));
  EXPECT_EQ(g.blocks[0].activity, 1);
  EXPECT_EQ(g.blocks[0].label, CPoint(53, g.blocks[0].rect.top + 2));
  EXPECT_EQ(g.blocks[1].rect.top, yU);
  EXPECT_EQ(g.blocks[1].rect.left, 50 + static_cast<int>(std::ceil(timeScale)));
  EXPECT_EQ(g.blocks[1].activity, 2);
  // One unit grid line between the two rows.
  ASSERT_EQ(g.unitGrid.size(), 1u);
  EXPECT_EQ(g.unitGrid[0].y, yU + static_cast<int>(std::ceil(unitScale)));
  EXPECT_FALSE(g.unitGrid[0].major);

  // The skyline splits activity 2 into two labelled rectangles.
  const ProfileGeometry skyline = Compute(*project, kAppearanceSkyline);
  ASSERT_EQ(skyline.blocks.size(), 4u);
  EXPECT_EQ(std::count_if(skyline.blocks.begin(), skyline.blocks.end(),
                          [](const ProfileBlock& block) { return block.activity == 2; }),
            2);
}

// A start past the makespan and grids too large to hold give everything but
// what does not fit.
TEST(ProfileGeometry, OddSchedulesAndHugeGrids) {
  {
    const ProfileGeometry g = Compute(*ThreeUnits({0, 0, 9, 2, 3}));
    for (const ProfileBlock& block : g.blocks) EXPECT_LE(block.rect.right, 50 + 174);
    EXPECT_EQ(g.blocks.size(), 2u);
  }
  {
    // 10000 units over 2000 periods: above the cell cap, so the grids and lines
    // without blocks; the unit grid has one line per pixel, the last that falls there.
    const auto huge = MakeProject({0, 2000, 0}, {{1}, {2}, {}}, {10}, {{0}, {10000}, {0}}, {0, 0, 2000});
    const ProfileGeometry g = Compute(*huge);
    EXPECT_TRUE(g.hasCells);
    EXPECT_TRUE(g.blocks.empty());
    EXPECT_LT(g.unitGrid.size(), 700u);
    ASSERT_TRUE(g.availabilityLine.label);
    EXPECT_EQ(g.availabilityLine.label->text, "10");
  }
  {
    // An availability of INT_MAX puts the tick above it beyond INT_MAX; a
    // million units still give one grid line per pixel.
    const int duration = 10000000;
    const auto vast = MakeProject({0, duration, 0}, {{1}, {2}, {}}, {INT_MAX}, {{0}, {1000000}, {0}}, {0, 0, duration});
    const ProfileGeometry g = Compute(*vast);
    EXPECT_TRUE(HasLabel(g, "2362231960"));
    EXPECT_LT(g.unitGrid.size(), 700u);
  }
  {
    // Before any schedule: makespan 0, no usage, the frame and both level lines.
    const ProfileGeometry g = Compute(*MakeProject({0, 2, 0}, {{1}, {2}, {}}, {3}, {{0}, {1}, {0}}));
    EXPECT_FALSE(g.hasCells);
    EXPECT_TRUE(g.blocks.empty());
    EXPECT_EQ(Labels(g), (std::vector<std::string>{"5", "3"}));
    EXPECT_EQ(g.xT, 50);
    ASSERT_TRUE(g.peakLine);  // the peak 0 on the axis
    EXPECT_EQ(g.peakLine->y, 250);
    EXPECT_EQ(g.peakLine->xEnd, 50);
  }
}
