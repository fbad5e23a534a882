#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "ChartTestProjects.h"
#include "WorkbenchFixture.h"
#include "resources/Resource.h"
#include "workbench/ChartFrameDrawing.h"
#include "workbench/DCTextMeasure.h"
#include "workbench/DURV.h"
#include "workbench/DURVDoc.h"
#include "workbench/ProfileView.h"
#include "workbench/computation/ChartPalette.h"
#include "workbench/computation/ProfileGeometry.h"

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

// A drawing operation as text: its kind, its points, its text, the colours of
// its pen and brush (texts take theirs from the text colour).
std::string Describe(DrawRecord::Kind kind, const CRect& rect, const std::string& text, COLORREF pen, COLORREF fill) {
  std::ostringstream out;
  switch (kind) {
    case DrawRecord::Kind::Line:
      out << "line " << rect.left << "," << rect.top << " " << rect.right << "," << rect.bottom << " pen " << pen;
      break;
    case DrawRecord::Kind::Rectangle:
      out << "rectangle " << rect.left << "," << rect.top << " " << rect.right << "," << rect.bottom << " pen " << pen
          << " fill " << fill;
      break;
    case DrawRecord::Kind::Text:
      out << "text " << text << " at " << rect.left << "," << rect.top;
      break;
    default:
      out << "other";
  }
  return out.str();
}

std::string Describe(const DrawRecord& record) {
  return Describe(record.kind, record.rect, record.text, record.pen.m_color, record.fill);
}

// What the profile draws after its frame and time ticks, as its geometry says.
std::vector<std::string> ExpectedDrawing(const ProfileGeometry& g, const ChartFrame& frame) {
  const COLORREF black = RGB(0, 0, 0);
  const std::vector<platform::ColorRef> palette = CreateColorPalette();
  std::vector<std::string> drawn;
  auto line = [&](int x1, int y1, int x2, int y2, COLORREF pen) {
    drawn.push_back(Describe(DrawRecord::Kind::Line, CRect(x1, y1, x2, y2), "", pen, 0));
  };
  auto text = [&](const ChartLabel& label) {
    drawn.push_back(Describe(DrawRecord::Kind::Text, CRect(label.topLeft.x, label.topLeft.y, 0, 0), label.text, 0, 0));
  };
  auto levelLine = [&](const ProfileLevelLine& level, COLORREF pen) {
    line(g.xT, level.y, level.xEnd, level.y, pen);
    if (level.label) text(*level.label);
  };
  for (const ProfileTick& tick : g.unitTicks) {
    line(50, tick.y, 45, tick.y, black);
    text(tick.label);
  }
  if (g.peakLine) levelLine(*g.peakLine, black);
  if (g.hasCells) {
    for (const ProfileGridLine& grid : g.unitGrid)
      line(50, grid.y, g.xT, grid.y, grid.major ? black : RGB(200, 200, 200));
    CRecordingDC timeGrid;
    DrawTimeGrid(&timeGrid, g.timeAxis.scale, frame.yA, g.yU, g.makespan);
    for (const DrawRecord& record : timeGrid.Records()) drawn.push_back(Describe(record));
    for (const ProfileBlock& block : g.blocks) {
      drawn.push_back(Describe(DrawRecord::Kind::Rectangle, block.rect, "",
                               GetActivityOutlineColor(palette, block.activity),
                               GetActivityFillColor(palette, block.activity)));
      text({std::to_string(block.activity), block.label});
    }
  }
  levelLine(g.availabilityLine, RGB(255, 0, 0));
  return drawn;
}

}  // namespace

// After its frame and time ticks the profile draws its geometry and nothing
// else: the unit ticks, the peak line in black, the unit and time grids, the
// blocks in the activity colours, and the availability line in red, last.
TEST(ResourceProfile, DrawsItsGeometry) {
  CProfileView view;
  const auto projects = {ThreeUnits(), OneActivity(7, 12), OneActivity(5, 7), OneActivity(0, 4)};
  for (const std::unique_ptr<CProject>& project : projects) {
    for (int appearance : {0, 1}) {
      SCOPED_TRACE(appearance);
      view.SetAppearance(appearance);
      CRecordingDC dc;
      view.DrawProfile(&dc, *project, kClient);
      const ChartFrame frame = ComputeChartFrame(kClient, dc.RecordsOf(DrawRecord::Kind::Text).front().rect.Height());
      const ProfileGeometry geometry = ComputeProfileGeometry(
          *project, 0, ComputeProfileBlocks(*project, 0, static_cast<ProfileAppearance>(appearance)), frame,
          MeasureTextOn(dc));
      const std::vector<std::string> expected = ExpectedDrawing(geometry, frame);
      const std::vector<DrawRecord>& records = dc.Records();
      ASSERT_GE(records.size(), expected.size());
      std::vector<std::string> drawn;
      for (std::size_t i = records.size() - expected.size(); i < records.size(); ++i)
        drawn.push_back(Describe(records[i]));
      EXPECT_EQ(drawn, expected);
    }
  }
}

// A start past the makespan, grids too large to hold and tiny windows draw
// soundly, never outside the client area's neighbourhood.
TEST(ResourceProfile, OddSchedulesAndTinyWindowsStayNearTheClient) {
  CProfileView view;
  {
    CRecordingDC dc;
    view.DrawProfile(&dc, *ThreeUnits({0, 0, 9, 2, 3}), kClient);
    EXPECT_TRUE(StaysNear(dc, kClient, 0));
  }
  {
    // An availability of INT_MAX and ten million periods.
    const int duration = 10000000;
    const auto vast = MakeProject({0, duration, 0}, {{1}, {2}, {}}, {INT_MAX}, {{0}, {1000000}, {0}}, {0, 0, duration});
    CRecordingDC dc;
    view.DrawProfile(&dc, *vast, kClient);
    EXPECT_TRUE(StaysNear(dc, kClient, 150));  // wide level labels reach left of the axis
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

// A view keeps its placement from paint to paint, and draws exactly what a
// new view draws after every change of what the placement depends on: a new
// schedule or an edit of the same project, the appearance, the resource type,
// another project. Each step changes the picture, so a placement kept too
// long shows.
TEST(ResourceProfile, APaintAfterAChangeDrawsWhatANewViewDraws) {
  // ThreeUnits with a second resource type of availability 3.
  auto project = MakeProject({0, 2, 2, 1, 0}, {{1, 2, 3}, {4}, {4}, {4}, {}}, {2, 3},
                             {{0, 0}, {1, 2}, {1, 1}, {1, 0}, {0, 0}}, {0, 0, 1, 2, 3});
  const auto other = ThreeUnits({0, 1, 0, 2, 3});
  const CProject* shown = project.get();
  CProfileView view;
  auto paint = [&] {
    CRecordingDC dc;
    view.DrawProfile(&dc, *shown, kClient);
    return Transcript(dc);
  };
  auto paintAnew = [&] {
    CProfileView fresh;
    fresh.SetResource(view.GetResource());
    fresh.SetAppearance(view.GetAppearance());
    CRecordingDC dc;
    fresh.DrawProfile(&dc, *shown, kClient);
    return Transcript(dc);
  };
  const struct {
    const char* change;
    std::function<void()> apply;
  } steps[] = {
      {"skyline", [&] { view.SetAppearance(1); }},
      {"new schedule",
       [&] {
         project->SetSchedule({0, 1, 0, 0, 3});
       }},
      {"duration", [&] { project->SetDuration(3, 3); }},
      {"requirement", [&] { project->SetResourceRequirement(2, 0, 2); }},
      {"contiguous blocks", [&] { view.SetAppearance(0); }},
      {"resource type", [&] { view.SetResource(1); }},
      {"another project",
       [&] {
         view.SetResource(0);
         shown = other.get();
       }},
  };
  std::vector<std::string> before = paint();
  EXPECT_EQ(before, paintAnew());
  for (const auto& step : steps) {
    SCOPED_TRACE(step.change);
    step.apply();
    const std::vector<std::string> drawn = paint();
    EXPECT_NE(drawn, before);
    EXPECT_EQ(drawn, paintAnew());
    EXPECT_EQ(paint(), drawn);  // the kept placement draws the same again
    before = drawn;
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
