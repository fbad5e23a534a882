#include <gtest/gtest.h>

#include <cmath>

#include "ChartTestProjects.h"
#include "platform/Color.h"
#include "workbench/DURV.h"
#include "workbench/GanttView.h"
#include "workbench/computation/ChartPalette.h"

namespace {

const COLORREF kGrey = RGB(100, 100, 100);

// 0 -> {1, 2, 3} -> 4; durations 4, 2, 1, each requiring 1 of 3 units.
std::unique_ptr<CProject> ThreeBars(StartTimeArray schedule) {
  return MakeChartProject({0, 4, 2, 1, 0}, {0, 1, 1, 1, 0}, {{1, 2, 3}, {4}, {4}, {4}, {}}, 3, std::move(schedule));
}

struct Drawn {
  std::vector<DrawRecord> bars;
  std::vector<std::vector<CRect>> boxes;  // per bar, the grey boxes drawn after it
  int yA = 0;
  int yT = 0;
};

Drawn DrawChart(const CGanttView& view, const CProject& project, const CRect& client, CRecordingDC& dc) {
  view.DrawGanttChart(&dc, project, client);
  Drawn drawn;
  const std::vector<DrawRecord> lines = dc.RecordsOf(DrawRecord::Kind::Line);
  drawn.yA = lines[3].rect.top;  // the vertical axis, from the time axis up
  drawn.yT = lines[3].rect.bottom;
  for (const DrawRecord& rect : dc.RecordsOf(DrawRecord::Kind::Rectangle)) {
    if (rect.fill == kGrey) {
      drawn.boxes.back().push_back(rect.rect);
    } else {
      drawn.bars.push_back(rect);
      drawn.boxes.emplace_back();
    }
  }
  return drawn;
}

}  // namespace

TEST(GanttChart, BarsAndShiftIntervalBoxes) {
  const CGanttView view;
  const auto project = ThreeBars({0, 0, 0, 2, 4});
  CRecordingDC dc;
  const Drawn drawn = DrawChart(view, *project, CRect(0, 0, 400, 300), dc);
  ASSERT_EQ(drawn.yA, 250);
  // Makespan 4 in 290-pixel ticks of 5 periods: 232 pixels, 58 per period.
  const double rowHeight = (250 - drawn.yT - 20) / 3.0;
  const int yTop = drawn.yT + 20;
  ASSERT_EQ(drawn.bars.size(), 3u);
  auto row = [&](int i, int x1, int x2) {
    return CRect(x1, yTop + static_cast<int>(std::ceil((i - 1) * rowHeight)), x2,
                 yTop + static_cast<int>(std::ceil(i * rowHeight)));
  };
  // A bar from time 0 starts one pixel right of the axis.
  EXPECT_EQ(drawn.bars[0].rect, row(1, 51, 282));
  EXPECT_EQ(drawn.bars[1].rect, row(2, 51, 166));
  EXPECT_EQ(drawn.bars[2].rect, row(3, 166, 224));
  // Activity 1 cannot move; 2 could stretch to the makespan; 3 from 0 to the makespan.
  EXPECT_TRUE(drawn.boxes[0].empty());
  ASSERT_EQ(drawn.boxes[1].size(), 1u);
  EXPECT_EQ(drawn.boxes[1][0].left, 166);
  EXPECT_EQ(drawn.boxes[1][0].right, 282);
  ASSERT_EQ(drawn.boxes[2].size(), 2u);
  EXPECT_EQ(drawn.boxes[2][0].left, 51);  // from time 0, clear of the axis as the bars
  EXPECT_EQ(drawn.boxes[2][0].right, 166);
  EXPECT_EQ(drawn.boxes[2][1].left, 224);
  // The boxes fill the middle third of the row.
  const CRect bar3 = drawn.bars[2].rect;
  EXPECT_EQ(drawn.boxes[2][0].top, bar3.bottom - static_cast<int>(std::ceil(2 * rowHeight / 3)));
  EXPECT_EQ(drawn.boxes[2][0].bottom, bar3.bottom - static_cast<int>(std::ceil(rowHeight / 3)));
  for (const DrawRecord& rect : dc.RecordsOf(DrawRecord::Kind::Rectangle)) {
    if (rect.fill == kGrey) {
      EXPECT_EQ(rect.pen.m_color, RGB(0, 0, 0));
    }
  }
  // Title, the one tick, the makespan between ticks, the bar labels at their corners.
  EXPECT_EQ(dc.Texts(), (std::vector<std::string>{"Vertical Gantt Chart", "5", "4", "1", "2", "3"}));
  const DrawRecord label = dc.RecordsOf(DrawRecord::Kind::Text)[5];
  EXPECT_EQ(label.rect.left, bar3.left + 2);
  EXPECT_EQ(label.rect.top, bar3.top + 2);
}

TEST(GanttChart, TimeWindowsLeaveCriticalActivitiesWithoutBoxes) {
  CGanttView view;
  // The end waits one period, so activity 1 could stretch in the schedule.
  const auto project = ThreeBars({0, 0, 0, 2, 5});
  {
    CRecordingDC dc;
    EXPECT_EQ(DrawChart(view, *project, CRect(0, 0, 400, 300), dc).boxes[0].size(), 1u);
  }
  view.SetShowTimeWindows(true);
  CRecordingDC dc;
  const Drawn drawn = DrawChart(view, *project, CRect(0, 0, 400, 300), dc);
  EXPECT_TRUE(drawn.boxes[0].empty());
  EXPECT_EQ(drawn.boxes[1].size(), 1u);  // finishes 2 before its latest finish 4
  EXPECT_EQ(drawn.boxes[2].size(), 2u);
}

TEST(GanttChart, BarsTakeTheActivityColours) {
  // 26 parallel activities of one period.
  std::vector<int> durations(28, 1);
  durations.front() = durations.back() = 0;
  std::vector<std::vector<int>> successors(28, {27});
  successors[0].clear();
  for (int i = 1; i <= 26; ++i) successors[0].push_back(i);
  successors[27].clear();
  StartTimeArray schedule(28, 0);
  schedule[27] = 1;
  const auto project = MakeChartProject(durations, std::vector<int>(28, 0), successors, 1, schedule);
  const CGanttView view;
  CRecordingDC dc;
  const Drawn drawn = DrawChart(view, *project, CRect(0, 0, 600, 800), dc);
  ASSERT_EQ(drawn.bars.size(), 26u);
  const std::vector<platform::ColorRef> palette = CreateColorPalette();
  for (int i = 1; i <= 26; ++i) {
    EXPECT_EQ(drawn.bars[i - 1].fill, GetActivityFillColor(palette, i)) << i;
    EXPECT_EQ(drawn.bars[i - 1].pen.m_color, GetActivityOutlineColor(palette, i)) << i;
  }
  EXPECT_EQ(drawn.bars[12].fill, RGB(255, 127, 127));
  EXPECT_EQ(drawn.bars[12].pen.m_color, RGB(255, 0, 0));
  EXPECT_EQ(drawn.bars[24].fill, drawn.bars[0].fill);
  // Bar labels in 10 points where the window is tall enough.
  const std::vector<DrawRecord> texts = dc.RecordsOf(DrawRecord::Kind::Text);
  EXPECT_EQ(texts.back().text, "26");
  EXPECT_EQ(texts.back().fontPixelSize, 13);
}

// An empty schedule has makespan 0: no scale to divide by. The chart keeps its
// frame, the single tick and the marker on the vertical axis; the bars collapse
// onto the axis with their labels.
TEST(GanttChart, MakespanZeroAndTinyWindowsStayOnTheAxes) {
  const auto project = MakeChartProject({0, 0, 0, 0}, {0, 2, 1, 0}, {{1, 2}, {3}, {3}, {}}, 2);
  ASSERT_EQ(project->GetMakespan(), 0);
  const CGanttView view;
  CRecordingDC dc;
  const Drawn drawn = DrawChart(view, *project, CRect(0, 0, 400, 300), dc);
  EXPECT_EQ(dc.Texts(), (std::vector<std::string>{"Vertical Gantt Chart", "5", "1", "2"}));
  const std::vector<DrawRecord> lines = dc.RecordsOf(DrawRecord::Kind::Line);
  ASSERT_EQ(lines.size(), 8u);  // six axis strokes, the tick, the marker; no grid
  EXPECT_EQ(lines[6].rect, CRect(50 + 290, 250, 50 + 290, 255));
  EXPECT_EQ(lines[7].rect, CRect(50, drawn.yT, 50, 250));
  for (const DrawRecord& bar : drawn.bars) {
    EXPECT_EQ(bar.rect.left, 51);
    EXPECT_EQ(bar.rect.right, 50);
  }

  const auto scheduled = ThreeBars({0, 0, 0, 2, 4});
  for (const CRect client : {CRect(0, 0, 60, 60), CRect(0, 0, 20, 10)}) {
    for (const CProject* shown : {project.get(), scheduled.get()}) {
      CRecordingDC tiny;
      view.DrawGanttChart(&tiny, *shown, client);
      EXPECT_TRUE(StaysNear(tiny, client, 200));
      for (const DrawRecord& text : tiny.RecordsOf(DrawRecord::Kind::Text)) EXPECT_GT(text.fontPixelSize, 0);
    }
  }
}
