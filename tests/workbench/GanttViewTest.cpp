#include <gtest/gtest.h>

#include <functional>

#include "ChartTestProjects.h"
#include "platform/Color.h"
#include "workbench/DURV.h"
#include "workbench/GanttView.h"
#include "workbench/computation/ChartFrame.h"
#include "workbench/computation/ChartPalette.h"
#include "workbench/computation/GanttGeometry.h"

namespace {

const COLORREF kGrey = RGB(100, 100, 100);

// 0 -> {1, 2, 3} -> 4; durations 4, 2, 1, each requiring 1 of 3 units.
std::unique_ptr<CProject> ThreeBars(StartTimeArray schedule) {
  return MakeProject({0, 4, 2, 1, 0}, {{1, 2, 3}, {4}, {4}, {4}, {}}, {3}, {{0}, {1}, {1}, {1}, {0}},
                     std::move(schedule));
}

struct Drawn {
  std::vector<DrawRecord> bars;
  std::vector<std::vector<CRect>> boxes;  // per bar, the grey boxes drawn after it
  ChartFrame frame;                       // under the title as drawn
};

Drawn DrawChart(const CGanttView& view, const CProject& project, const CRect& client, CRecordingDC& dc) {
  view.DrawGanttChart(&dc, project, client);
  Drawn drawn;
  drawn.frame = ComputeChartFrame(client, dc.RecordsOf(DrawRecord::Kind::Text).front().rect.Height());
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

TEST(GanttChart, DrawsTheBarsBoxesAndLabelsOfItsGeometry) {
  CGanttView view;
  // The end waits one period, so the time windows and the shift intervals differ.
  const auto project = ThreeBars({0, 0, 0, 2, 5});
  for (bool timeWindows : {false, true}) {
    SCOPED_TRACE(timeWindows);
    view.SetShowTimeWindows(timeWindows);
    CRecordingDC dc;
    const CRect client(0, 0, 400, 300);
    const Drawn drawn = DrawChart(view, *project, client, dc);
    const GanttGeometry geometry = ComputeGanttGeometry(*project, project->GetShiftIntervals(timeWindows), drawn.frame);
    ASSERT_EQ(drawn.bars.size(), geometry.bars.size());
    const std::vector<DrawRecord> texts = dc.RecordsOf(DrawRecord::Kind::Text);
    for (std::size_t i = 0; i < geometry.bars.size(); ++i) {
      const GanttBar& bar = geometry.bars[i];
      EXPECT_EQ(drawn.bars[i].rect, bar.bar);
      std::vector<CRect> boxes;
      if (bar.earlierBox) boxes.push_back(*bar.earlierBox);
      if (bar.laterBox) boxes.push_back(*bar.laterBox);
      EXPECT_EQ(drawn.boxes[i], boxes) << i;
      // The bar labels come last.
      const DrawRecord& label = texts[texts.size() - geometry.bars.size() + i];
      EXPECT_EQ(label.text, std::to_string(bar.activity));
      EXPECT_EQ(CPoint(label.rect.left, label.rect.top), bar.label);
    }
    for (const DrawRecord& rect : dc.RecordsOf(DrawRecord::Kind::Rectangle)) {
      if (rect.fill == kGrey) {
        EXPECT_EQ(rect.pen.m_color, RGB(0, 0, 0));
      }
    }
    // Title, the ticks (the makespan 5 on a tick has no label of its own), the bar labels.
    EXPECT_EQ(dc.Texts(), (std::vector<std::string>{"Vertical Gantt Chart", "5", "10", "1", "2", "3"}));
  }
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
  const auto project = MakeProject(durations, successors, {1}, {}, schedule);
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

// A view keeps its intervals from paint to paint, and draws exactly what a
// new view draws after every change they depend on: the kind of box, a new
// schedule or an edit of the same project, another project. Each step changes
// the boxes, so intervals kept too long show.
TEST(GanttChart, APaintAfterAChangeDrawsWhatANewViewDraws) {
  auto project = ThreeBars({0, 0, 0, 2, 5});
  const auto other = ThreeBars({0, 0, 0, 3, 5});
  const CProject* shown = project.get();
  const CRect client(0, 0, 400, 300);
  CGanttView view;
  auto paint = [&] {
    CRecordingDC dc;
    view.DrawGanttChart(&dc, *shown, client);
    return Transcript(dc);
  };
  auto paintAnew = [&] {
    CGanttView fresh;
    fresh.SetShowTimeWindows(view.GetShowTimeWindows());
    CRecordingDC dc;
    fresh.DrawGanttChart(&dc, *shown, client);
    return Transcript(dc);
  };
  const struct {
    const char* change;
    std::function<void()> apply;
  } steps[] = {
      {"time windows", [&] { view.SetShowTimeWindows(true); }},
      {"shift intervals", [&] { view.SetShowTimeWindows(false); }},
      {"new schedule",
       [&] {
         project->SetSchedule({0, 1, 0, 0, 5});
       }},
      {"requirement", [&] { project->SetResourceRequirement(1, 0, 2); }},
      {"availability", [&] { project->SetAvailability(0, 4); }},
      {"another project", [&] { shown = other.get(); }},
  };
  std::vector<std::string> before = paint();
  EXPECT_EQ(before, paintAnew());
  for (const auto& step : steps) {
    SCOPED_TRACE(step.change);
    step.apply();
    const std::vector<std::string> drawn = paint();
    EXPECT_NE(drawn, before);
    EXPECT_EQ(drawn, paintAnew());
    EXPECT_EQ(paint(), drawn);  // the kept intervals draw the same again
    before = drawn;
  }
}

// An empty schedule has makespan 0: no scale to divide by. The chart keeps its
// frame, the single tick and the marker on the vertical axis; the bars collapse
// onto the axis with their labels.
TEST(GanttChart, MakespanZeroAndTinyWindowsStayOnTheAxes) {
  const auto project = MakeProject({0, 0, 0, 0}, {{1, 2}, {3}, {3}, {}}, {2}, {{0}, {2}, {1}, {0}});
  ASSERT_EQ(project->GetMakespan(), 0);
  const CGanttView view;
  CRecordingDC dc;
  const Drawn drawn = DrawChart(view, *project, CRect(0, 0, 400, 300), dc);
  EXPECT_EQ(dc.Texts(), (std::vector<std::string>{"Vertical Gantt Chart", "5", "1", "2"}));
  const std::vector<DrawRecord> lines = dc.RecordsOf(DrawRecord::Kind::Line);
  ASSERT_EQ(lines.size(), 8u);  // six axis strokes, the tick, the marker; no grid
  EXPECT_EQ(lines[6].rect, CRect(50 + 290, 250, 50 + 290, 255));
  EXPECT_EQ(lines[7].rect, CRect(50, drawn.frame.yT, 50, 250));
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
