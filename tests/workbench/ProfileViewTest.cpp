#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "ChartTestProjects.h"
#include "WorkbenchFixture.h"
#include "resources/Resource.h"
#include "workbench/DURVDoc.h"
#include "workbench/ProfileView.h"
#include "workbench/computation/ChartAxes.h"

namespace {

const CRect kClient(0, 0, 400, 300);  // time axis at y = 250, ending at x = 350

// One real activity of duration 3 requiring `requirement` of `availability`.
std::unique_ptr<CProject> OneActivity(int requirement, int availability) {
  return MakeProject({0, 3, 0}, {{1}, {2}, {}}, {availability}, {{0}, {requirement}, {0}}, {0, 0, 3});
}

// Three parallel activities of one unit each: 1 over [0, 2), 2 over [1, 3), 3 over [2, 3).
std::unique_ptr<CProject> ThreeUnits(StartTimeArray schedule = {0, 0, 1, 2, 3}) {
  return MakeProject({0, 2, 2, 1, 0}, {{1, 2, 3}, {4}, {4}, {4}, {}}, {2}, {{0}, {1}, {1}, {1}, {0}},
                     std::move(schedule));
}

struct LevelLine {
  int y;
  int xEnd;
  COLORREF color;
};

// The horizontal lines drawn leftward from the makespan's x: the level lines.
std::vector<LevelLine> LevelLines(const CRecordingDC& dc, int xT) {
  std::vector<LevelLine> lines;
  for (const DrawRecord& line : dc.RecordsOf(DrawRecord::Kind::Line)) {
    if (line.rect.left == xT && line.rect.top == line.rect.bottom) {
      lines.push_back({line.rect.top, line.rect.right, line.pen.m_color});
    }
  }
  return lines;
}

int TopOfVerticalAxis(const CRecordingDC& dc) { return dc.RecordsOf(DrawRecord::Kind::Line)[3].rect.bottom; }

bool HasText(const CRecordingDC& dc, const std::string& text) {
  const std::vector<std::string> texts = dc.Texts();
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

}  // namespace

TEST(ResourceProfile, PeakAndAvailabilityLines) {
  const int xT = 50 + 174;  // makespan 3 in one 290-pixel tick of 5 periods
  CProfileView view;
  {
    // Availability 12 over a peak of 7: ticks 5, 10, 15, both lines labelled.
    CRecordingDC dc;
    view.DrawProfile(&dc, *OneActivity(7, 12), kClient);
    const UnitAxis axis = ComputeUnitAxis(7, 12, 250, TopOfVerticalAxis(dc));
    for (const char* tick : {"5", "10", "15", "7", "12"}) EXPECT_TRUE(HasText(dc, tick)) << tick;
    CFont tickFont;
    tickFont.CreatePointFont(100, "");
    CFont* previousFont = dc.SelectObject(&tickFont);
    const int wA = dc.GetTextExtent("12").cx;
    dc.SelectObject(previousFont);
    const std::vector<LevelLine> lines = LevelLines(dc, xT);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].y, axis.LevelY(7));
    EXPECT_EQ(lines[0].xEnd, 40 - wA);
    EXPECT_EQ(lines[0].color, RGB(0, 0, 0));
    EXPECT_EQ(lines[1].y, axis.LevelY(12));
    EXPECT_EQ(lines[1].color, RGB(255, 0, 0));
    const DrawRecord availabilityLabel = dc.RecordsOf(DrawRecord::Kind::Text).back();
    EXPECT_EQ(availabilityLabel.text, "12");
    EXPECT_EQ(availabilityLabel.rect.left, 2 * (19 - wA));
    // The red line is the last thing drawn, over the blocks.
    EXPECT_EQ(dc.Records()[dc.Records().size() - 2].pen.m_color, RGB(255, 0, 0));
  }
  {
    // Peak equal to the availability: only the red line.
    CRecordingDC dc;
    view.DrawProfile(&dc, *OneActivity(7, 7), kClient);
    const std::vector<LevelLine> lines = LevelLines(dc, xT);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].color, RGB(255, 0, 0));
  }
  {
    // Peak on a multiple of the step: the line ends on the axis without a label.
    CRecordingDC dc;
    view.DrawProfile(&dc, *OneActivity(5, 7), kClient);
    const std::vector<LevelLine> lines = LevelLines(dc, xT);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].xEnd, 50);
    EXPECT_EQ(dc.Texts(), (std::vector<std::string>{"Resource profile 1", "5", "3", "5", "10", "1", "7"}));
  }
  {
    // No usage: no grids and no blocks, an unlabelled black line on the axis, the red line.
    CRecordingDC dc;
    view.DrawProfile(&dc, *OneActivity(0, 4), kClient);
    EXPECT_TRUE(dc.RecordsOf(DrawRecord::Kind::Rectangle).empty());
    for (const DrawRecord& line : dc.RecordsOf(DrawRecord::Kind::Line)) EXPECT_NE(line.pen.m_color, RGB(200, 200, 200));
    const std::vector<LevelLine> lines = LevelLines(dc, xT);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].y, 250);
    EXPECT_EQ(lines[0].xEnd, 50);
    EXPECT_EQ(lines[0].color, RGB(0, 0, 0));
    EXPECT_EQ(lines[1].color, RGB(255, 0, 0));
    EXPECT_EQ(dc.Texts(), (std::vector<std::string>{"Resource profile 1", "5", "3", "5", "4"}));
  }
}

TEST(ResourceProfile, BlocksAreTheGridRectanglesInPixels) {
  const auto project = ThreeUnits();
  CProfileView view;
  CRecordingDC dc;
  view.DrawProfile(&dc, *project, kClient);
  const std::vector<DrawRecord> rects = dc.RecordsOf(DrawRecord::Kind::Rectangle);
  // Contiguous: 1 in the bottom row of periods 0 and 1, 2 hanging from the top, 3 below it.
  ASSERT_EQ(rects.size(), 3u);
  const int yU = ComputeUnitAxis(2, 2, 250, TopOfVerticalAxis(dc)).LevelY(2);
  const double unitScale = (250 - yU) / 2.0;
  const double timeScale = 174.0 / 3;
  EXPECT_EQ(rects[0].rect, CRect(51, yU + static_cast<int>(std::ceil(unitScale)),
                                 50 + static_cast<int>(std::ceil(2 * timeScale)), 250));
  EXPECT_EQ(rects[0].fill, RGB(255, 0, 0));
  EXPECT_EQ(rects[1].rect.top, yU);
  EXPECT_EQ(rects[1].rect.left, 50 + static_cast<int>(std::ceil(timeScale)));
  EXPECT_EQ(rects[1].fill, RGB(0, 255, 0));
  // One unit grid line between the two rows, two period lines.
  int gridLines = 0;
  for (const DrawRecord& line : dc.RecordsOf(DrawRecord::Kind::Line))
    gridLines += line.pen.m_color == RGB(200, 200, 200);
  EXPECT_EQ(gridLines, 3);

  // The skyline splits activity 2 into two labelled rectangles.
  view.SetAppearance(1);
  CRecordingDC skyline;
  view.DrawProfile(&skyline, *project, kClient);
  std::vector<std::string> labels;
  for (const DrawRecord& text : skyline.RecordsOf(DrawRecord::Kind::Text)) {
    if (text.rect.left > 50 && text.rect.top < 250) labels.push_back(text.text);
  }
  ASSERT_EQ(skyline.RecordsOf(DrawRecord::Kind::Rectangle).size(), 4u);
  EXPECT_EQ(std::count(labels.begin(), labels.end(), "2"), 2);
}

// A start past the makespan and grids too large to hold draw everything but
// what does not fit, and never outside the client area's neighbourhood.
TEST(ResourceProfile, OddSchedulesAndHugeGridsDrawSoundly) {
  CProfileView view;
  {
    CRecordingDC dc;
    view.DrawProfile(&dc, *ThreeUnits({0, 0, 9, 2, 3}), kClient);
    for (const DrawRecord& rect : dc.RecordsOf(DrawRecord::Kind::Rectangle)) EXPECT_LE(rect.rect.right, 50 + 174);
    EXPECT_EQ(dc.RecordsOf(DrawRecord::Kind::Rectangle).size(), 2u);
    EXPECT_TRUE(StaysNear(dc, kClient, 0));
  }
  {
    // 10000 units over 2000 periods: above the cell cap, so the grids and lines
    // without blocks; the grids draw one line per pixel, the last that falls there.
    const auto huge = MakeProject({0, 2000, 0}, {{1}, {2}, {}}, {10}, {{0}, {10000}, {0}}, {0, 0, 2000});
    CRecordingDC dc;
    view.DrawProfile(&dc, *huge, kClient);
    EXPECT_TRUE(dc.RecordsOf(DrawRecord::Kind::Rectangle).empty());
    EXPECT_LT(dc.RecordsOf(DrawRecord::Kind::Line).size(), 700u);
    EXPECT_EQ(dc.Records().back().text, "10");
  }
  {
    // An availability of INT_MAX puts the tick above it beyond INT_MAX; ten
    // million periods and a million units still give one grid line per pixel.
    const int duration = 10000000;
    const auto vast = MakeProject({0, duration, 0}, {{1}, {2}, {}}, {INT_MAX}, {{0}, {1000000}, {0}}, {0, 0, duration});
    CRecordingDC dc;
    view.DrawProfile(&dc, *vast, kClient);
    EXPECT_TRUE(HasText(dc, "2362231960"));
    EXPECT_LT(dc.RecordsOf(DrawRecord::Kind::Line).size(), 700u);
    EXPECT_TRUE(StaysNear(dc, kClient, 150));  // wide level labels reach left of the axis
  }
  {
    // Before any schedule: makespan 0, no usage, the frame and both level lines.
    CRecordingDC dc;
    view.DrawProfile(&dc, *MakeProject({0, 2, 0}, {{1}, {2}, {}}, {3}, {{0}, {1}, {0}}), kClient);
    EXPECT_TRUE(dc.RecordsOf(DrawRecord::Kind::Rectangle).empty());
    EXPECT_EQ(dc.Texts(), (std::vector<std::string>{"Resource profile 1", "5", "5", "3"}));
    const std::vector<DrawRecord> lines = dc.RecordsOf(DrawRecord::Kind::Line);
    EXPECT_EQ(lines[lines.size() - 2].rect, CRect(50, 250, 50, 250));  // the peak 0 on the axis
    EXPECT_EQ(lines.back().pen.m_color, RGB(255, 0, 0));
  }
  const auto project = ThreeUnits();
  for (const CRect client : {CRect(0, 0, 60, 60), CRect(0, 0, 20, 10)}) {
    for (int appearance : {0, 1}) {
      view.SetAppearance(appearance);
      CRecordingDC dc;
      view.DrawProfile(&dc, *project, client);
      EXPECT_TRUE(StaysNear(dc, client, 200));
    }
  }
}

TEST_F(WorkbenchTest, ChangingTheAppearanceRepaintsTheProfile) {
  ASSERT_TRUE(Start({WriteFile("small.rcp", kSmallProject)}));
  m_app->GetOpenDocument()->GetProject()->SetSchedule({0, 0, 3});
  CMainFrame* frame = Frame();
  frame->ShowProfileView(m_app->m_profileTemplate, RUNTIME_CLASS(CProfileView), 0, 0);
  auto* view = dynamic_cast<CProfileView*>(frame->GetActiveView());
  ASSERT_NE(view, nullptr);
  frame->GetWidget()->show();
  PaintCounter counter(view->GetWidget());
  counter.Take();
  ASSERT_TRUE(frame->ExecuteCommand(ID_SKYLINE_RESOURCE_PROFILE));
  EXPECT_EQ(view->GetAppearance(), 1);
  EXPECT_GT(counter.Take(), 0);
}
