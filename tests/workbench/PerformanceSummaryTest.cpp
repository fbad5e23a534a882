/*
 * Checks the performance summary in three layers. The pure geometry and drawing functions are
 * checked through a recording device context, and the makespan view is run inside the workbench
 * fixture. Last comes the command that opens the summary through its algorithm dialog. The view
 * tests rely on the order the view keeps: a paint queues the runs, and the event loop computes
 * them afterwards. Message boxes and dialogs are captured by the fixture's recorders, so each test
 * can count warnings and the dialogs shown.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <algorithm>
#include <map>
#include <set>
#include <tuple>

#include "ProjectFixtures.h"
#include "SummaryRecords.h"
#include "WorkbenchFixture.h"
#include "core/RcpFile.h"
#include "platform/SchedulingError.h"
#include "platform/TextFile.h"
#include "platform/gui/DialogUser.h"
#include "platform/gui/Document.h"
#include "platform/gui/RecordingDC.h"
#include "resources/DialogTemplates.h"
#include "resources/Resource.h"
#include "workbench/DURVDoc.h"
#include "workbench/MakespanView.h"
#include "workbench/SummaryDrawing.h"
#include "workbench/computation/RequirementCheck.h"

namespace {

// Pen colour expected for the thick direction marks, which the drawing test finds by their pen
// width of 4.
const COLORREF kMarker = RGB(200, 200, 255);

}  // namespace

// Too small for rows: r is 0, every row lies on the axis and nothing has an
// extent or runs backwards.
TEST(SummaryGeometry, TinyClientsStayOnTheAxis) {
  // The last client has zero size, so the geometry must not produce negative extents even with no
  // room at all.
  for (const CRect& client : {CRect(0, 0, 120, 80), CRect(0, 0, 10, 10), CRect(0, 0, 0, 0)}) {
    const SummaryGeometry g = ComputeSummaryGeometry(client, AllEqual(40), FakeMeasure);
    // Comparing the six lengths as one tuple reports all of them together when any one is nonzero.
    EXPECT_EQ(std::make_tuple(g.r, g.A, g.B, g.C, g.P, g.D), std::make_tuple(0, 0, 0, 0, 0, 0));
    EXPECT_GE(g.W, 0);
    // The label font size is expected to stay at 11 tenths even when no row fits.
    EXPECT_EQ(g.labelFontTenths, 11);

    CRecordingDC dc;
    DrawSummary(dc, client, AllEqual(40));
    // With r at 0 every ellipse the drawing emits collapses to a point.
    for (const DrawRecord& ellipse : dc.RecordsOf(DrawRecord::Kind::Ellipse)) {
      EXPECT_EQ(ellipse.rect.Width(), 0);
      EXPECT_EQ(ellipse.rect.Height(), 0);
    }
    const std::vector<DrawRecord> lines = dc.RecordsOf(DrawRecord::Kind::Line);
    // Per row: stem, forward mark, leader and tick, all starting on the axis.
    ASSERT_GE(lines.size(), 42u * 4);
    // Only the last 42 * 4 lines are checked, on the assumption that the rows' four lines each are
    // drawn after everything else.
    for (std::size_t i = lines.size() - 42 * 4; i < lines.size(); ++i) EXPECT_EQ(lines[i].rect.top, g.yA) << i;
  }
}

// Seven records that differ only in their last field must produce 3 single glyphs and 4
// circle-and-half pairs, in drawing order.
TEST(SummaryDrawing, RuleGlyphs) {
  CRecordingDC dc;
  DrawSummary(dc, CRect(0, 0, 800, 600),
              Records({{10, 301, 203, 400},
                       {11, 301, 203, 401},
                       {12, 301, 203, 402},
                       {13, 301, 203, 403},
                       {14, 301, 203, 404},
                       {15, 301, 203, 405},
                       {16, 301, 203, 406}}));
  std::vector<DrawRecord> shapes;
  for (const DrawRecord& r : dc.Records())
    if (r.kind == DrawRecord::Kind::Ellipse || r.kind == DrawRecord::Kind::Pie) shapes.push_back(r);
  // 3 + 4 * 2 = 11 filled shapes; the ellipses and pies are taken in the order they were recorded,
  // so the indices below depend on that order.
  ASSERT_EQ(shapes.size(), 3u + 4 * 2);
  const COLORREF black = RGB(0, 0, 0), green = RGB(0, 255, 0), red = RGB(255, 0, 0);
  EXPECT_EQ(shapes[0].fill, RGB(200, 200, 0));
  EXPECT_GT(shapes[0].rect.Height(), shapes[0].rect.Width());  // SPT upright
  EXPECT_EQ(shapes[1].fill, RGB(200, 200, 0));
  EXPECT_LT(shapes[1].rect.Height(), shapes[1].rect.Width());  // LPT flat
  EXPECT_EQ(shapes[2].fill, RGB(200, 50, 255));
  EXPECT_EQ(shapes[2].rect.Height(), shapes[2].rect.Width());
  // Expected fill and side of the half disc for each of the four pairs, in the order named in the
  // trailing comment.
  const struct {
    COLORREF half;
    bool left;
  } halves[] = {{green, true}, {red, true}, {green, false}, {red, false}};  // EST, LST, EFT, LFT
  for (int h = 0; h < 4; ++h) {
    // Pair h sits at shapes 3 + 2h (circle) and 4 + 2h (pie); for h = 2 these are shapes 7 and 8.
    const DrawRecord& circle = shapes[3 + 2 * h];
    const DrawRecord& pie = shapes[4 + 2 * h];
    EXPECT_EQ(circle.kind, DrawRecord::Kind::Ellipse);
    EXPECT_EQ(circle.fill, black);
    EXPECT_EQ(pie.kind, DrawRecord::Kind::Pie);
    EXPECT_EQ(pie.rect, circle.rect);
    EXPECT_EQ(pie.fill, halves[h].half) << h;
    // Both pie end points lie on the circle's vertical diameter, so the pie covers exactly half
    // the disc.
    const int centre = (circle.rect.left + circle.rect.right) / 2;
    EXPECT_EQ(pie.start.x, centre);
    EXPECT_EQ(pie.end.x, centre);
    // Counterclockwise from the top to the bottom point is the left half.
    EXPECT_EQ(pie.start.y < pie.end.y, halves[h].left) << h;
    // The circle's outline is drawn with a 1-wide pen.
    EXPECT_EQ(circle.pen.m_width, 1);
  }
}

// Five records with different scheme and direction codes: two of them must get a direction mark,
// and every label text must take its scheme's colour.
TEST(SummaryDrawing, DirectionMarksAndSchemeColours) {
  CRecordingDC dc;
  DrawSummary(
      dc, CRect(0, 0, 800, 600),
      Records(
          {{10, 301, 201, 402}, {11, 302, 202, 402}, {12, 301, 203, 402}, {13, 104, 104, 104}, {14, 106, 106, 106}}));
  const std::vector<DrawRecord> lines = dc.RecordsOf(DrawRecord::Kind::Line);
  std::vector<std::size_t> marks;
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines[i].pen.m_width == 4) marks.push_back(i);
  ASSERT_EQ(marks.size(), 2u);
  for (std::size_t m : marks) EXPECT_EQ(lines[m].pen.m_color, kMarker);
  // The mark comes right before its leader: forward covers the far half,
  // backward the near half from the stem's top.
  const DrawRecord& forward = lines[marks[0]];
  const DrawRecord& forwardLeader = lines[marks[0] + 1];
  // The forward mark ends where its leader ends.
  EXPECT_EQ(CPoint(forward.rect.right, forward.rect.bottom),
            CPoint(forwardLeader.rect.right, forwardLeader.rect.bottom));
  // It starts at the leader's midpoint, so it covers the far half.
  EXPECT_EQ(forward.rect.left, (forwardLeader.rect.left + forwardLeader.rect.right) / 2);
  const DrawRecord& backward = lines[marks[1]];
  const DrawRecord& backwardLeader = lines[marks[1] + 1];
  // The backward mark starts where its leader starts and ends at the leader's midpoint.
  EXPECT_EQ(CPoint(backward.rect.left, backward.rect.top), CPoint(backwardLeader.rect.left, backwardLeader.rect.top));
  EXPECT_EQ(backward.rect.right, (backwardLeader.rect.left + backwardLeader.rect.right) / 2);
  // The leader after a mark goes back to a 1-wide pen, so only the mark itself is thick.
  EXPECT_EQ(lines[marks[1] + 1].pen.m_width, 1);

  // The map keeps the colour of the last text drawn with each string, so a repeated label is
  // checked by its final draw.
  std::map<std::string, COLORREF> colours;
  for (const DrawRecord& text : dc.RecordsOf(DrawRecord::Kind::Text)) colours[text.text] = text.textColor;
  EXPECT_EQ(colours.at("Serial "), RGB(0, 0, 200));
  EXPECT_EQ(colours.at("Parallel "), RGB(200, 0, 0));
  EXPECT_EQ(colours.at("Brakmoor-Quessel"), RGB(0, 150, 0));
  EXPECT_EQ(colours.at("Tabu search"), RGB(122, 0, 225));
  EXPECT_EQ(colours.at("forward MINSLK"), RGB(0, 0, 0));
  EXPECT_EQ(colours.at("12"), RGB(0, 0, 0));
  EXPECT_EQ(dc.Texts().front(), kSummaryTitle);
  // After drawing, the device context's text colour is back to black.
  EXPECT_EQ(dc.GetTextColor(), RGB(0, 0, 0));
}

namespace {

// Opens a summary window through the frame and returns the first makespan view among the open
// document's views, or nullptr if there is none.
CMakespanView* OpenSummary(CMainFrame* frame, CDURVApp* app, bool includeOptimal, bool includeTabu, int seconds) {
  frame->CreatePerformanceView(app->m_summaryTemplate, RUNTIME_CLASS(CMakespanView), includeOptimal, includeTabu,
                               seconds);
  for (CView* view : app->GetOpenDocument()->GetViews())
    if (auto* summary = dynamic_cast<CMakespanView*>(view)) return summary;
  return nullptr;
}

}  // namespace

// The paint runs nothing; the runs come from the event loop right after it,
// with the tabu search progress in the status bar.
TEST_F(WorkbenchTest, SummaryRunsAfterThePaintThatAskedForThem) {
  ASSERT_TRUE(Start({WriteFile("small.rcp", kSmallProject)}));
  CMakespanView* view = OpenSummary(Frame(), m_app.get(), false, true, 1);
  ASSERT_NE(view, nullptr);
  // The row count is known before anything is computed.
  EXPECT_EQ(view->GetCount(), 43);
  CRecordingDC blank;
  // The first paint records no drawing and does not compute; it only queues the runs.
  view->OnDraw(&blank);
  EXPECT_TRUE(blank.Records().empty());
  EXPECT_FALSE(view->IsComputed());

  // Running the event loop once executes the queued runs synchronously.
  QCoreApplication::processEvents();
  ASSERT_TRUE(view->IsComputed());
  EXPECT_EQ(view->GetResults().size(), 43u);
  // The status bar shows the tabu search's final progress text.
  EXPECT_EQ(Frame()->GetStatusBar()->GetPaneText(0), " 100% completed -- current objective value =    3.");
  // After the runs, the application's tabu time limit and selected algorithm read 5.0 and 101, not
  // the 1 second the view was given.
  EXPECT_EQ(m_app->m_tabuTimeLimit, 5.0f);
  EXPECT_EQ(m_app->m_selectedAlgorithm, 101);

  CRecordingDC drawn;
  view->OnDraw(&drawn);
  EXPECT_EQ(drawn.Texts().front(), kSummaryTitle);
  // A successful run raises no message box.
  EXPECT_TRUE(m_boxes.Entries().empty());
}

TEST_F(WorkbenchTest, SummaryRunsOnTheEditedCopy) {
  ASSERT_TRUE(Start({WriteFile("small.rcp", kSmallProject)}));
  CDURVDoc* document = m_app->GetOpenDocument();
  std::unique_ptr<CProject> copy = document->GetProject()->Clone();
  // The edited copy has activity 1's duration changed to 7; in the small project that activity
  // alone makes up the makespan, so the makespan becomes 7.
  copy->SetDuration(1, 7);
  document->SetClone(copy->Clone());  // a new project recomputes the duration statistics
  CMakespanView* view = OpenSummary(Frame(), m_app.get(), false, false, 5);
  CRecordingDC dc;
  view->OnDraw(&dc);
  QCoreApplication::processEvents();
  ASSERT_TRUE(view->IsComputed());
  // Every algorithm reporting 7 shows that the runs used the active edited copy, not the committed
  // project.
  for (const AlgorithmResult& r : view->GetResults()) EXPECT_EQ(r.makespan, 7);
}

// A run without a schedule marks the view failed with one warning that says
// why; later paints draw the failure, in lines within the window's width,
// and run nothing again.
TEST_F(WorkbenchTest, SummaryFailsOnceWhenARunFindsNoScheduleAndSaysWhy) {
  ASSERT_TRUE(Start({WriteFile("beyond.rcp", kBeyondTheProfileBudgetRcp)}));
  CMakespanView* view = OpenSummary(Frame(), m_app.get(), false, false, 5);
  CRecordingDC blank;
  view->OnDraw(&blank);
  QCoreApplication::processEvents();
  // A failed view is neither computed nor holds partial results.
  EXPECT_TRUE(view->HasFailed());
  EXPECT_FALSE(view->IsComputed());
  EXPECT_TRUE(view->GetResults().empty());
  const std::string reason =
      std::string("A constructive run found no schedule: ") + kBeyondTheProfileBudgetReason + ".";
  // Exactly one box, containing the reason followed by the no-schedule sentence.
  EXPECT_EQ(m_boxes.Texts(), std::vector<std::string>{reason + " No schedule was calculated."});

  CRect client;
  view->GetClientRect(&client);
  // Three further paints must each draw the same failure and queue no new run.
  for (int paint = 0; paint < 3; ++paint) {
    CRecordingDC dc;
    view->OnDraw(&dc);
    const std::vector<DrawRecord> texts = dc.RecordsOf(DrawRecord::Kind::Text);
    ASSERT_GE(texts.size(), 3u);
    EXPECT_EQ(texts[0].text, kSummaryTitle);
    std::string said = texts[1].text;
    for (std::size_t i = 2; i < texts.size(); ++i) {
      said += " " + texts[i].text;
      // The wrapped lines stack directly, with each top equal to the previous bottom.
      EXPECT_EQ(texts[i].rect.top, texts[i - 1].rect.bottom);
    }
    // Joining the wrapped lines with single spaces must give back the whole message, so the
    // wrapping drops or changes no words.
    EXPECT_EQ(said, "The summary could not be computed. " + reason);
    for (std::size_t i = 1; i < texts.size(); ++i) {
      EXPECT_EQ(texts[i].rect.left, 5);
      // Each wrapped line stays inside a 5-pixel margin on both sides of the client area.
      EXPECT_LE(texts[i].rect.right, client.right - 5) << texts[i].text;
    }
    // Running the event loop after each paint would show any re-queued run as a second box.
    QCoreApplication::processEvents();
  }
  EXPECT_EQ(m_boxes.Entries().size(), 1u);
}

// Without a reason the failure gives the procedure's code.
TEST(SummaryDrawing, FailureWithoutReasonGivesTheCode) {
  CRecordingDC dc;
  // An empty reason selects the wording that reports the procedure's numeric code.
  DrawSummaryFailure(dc, CRect(0, 0, 800, 600), 6, "");
  EXPECT_EQ(dc.Texts(),
            (std::vector<std::string>{
                kSummaryTitle, "The summary could not be computed: a procedure stopped with internal error 6."}));
}

namespace {

int CountSummaries(CDURVApp* app) {
  int count = 0;
  // Adds 1 for each view that is a makespan view, counting by the bool-to-int conversion.
  for (CView* view : app->GetOpenDocument()->GetViews()) count += dynamic_cast<CMakespanView*>(view) != nullptr;
  return count;
}

}  // namespace

// Enabled with real activities and no summary window; the dialog's choices
// reach the new window, Cancel opens none.
TEST_F(WorkbenchTest, SummaryCommandOpensOneWindowWithTheDialogsChoices) {
  ASSERT_TRUE(Start({WriteFile("small.rcp", kSmallProject)}));
  EXPECT_TRUE(Frame()->QueryCommandState(ID_SHOW_PERFORMANCE_SUMMARY).IsEnabled());
  platform::gui::ModalDialogScript script;
  // Scripted steps answer the dialogs in the order they are shown: the first opening is cancelled,
  // the second toggles both boxes and confirms.
  script.Then([](CDialog& d) { platform::gui::user::Click(d, IDCANCEL); }).Then([](CDialog& d) {
    platform::gui::user::Click(d, IDC_INCLUDE_TABU);
    platform::gui::user::Click(d, IDC_INCLUDE_OPTIMAL);
    platform::gui::user::Click(d, IDOK);
  });
  ASSERT_TRUE(Frame()->ExecuteCommand(ID_SHOW_PERFORMANCE_SUMMARY));
  // A cancelled dialog opens no summary window.
  EXPECT_EQ(CountSummaries(m_app.get()), 0);
  ASSERT_TRUE(Frame()->ExecuteCommand(ID_SHOW_PERFORMANCE_SUMMARY));
  // The dialog appeared once per command.
  EXPECT_EQ(script.Shown(), (std::vector<int>{IDD_SUMMARY_ALGORITHMS, IDD_SUMMARY_ALGORITHMS}));
  ASSERT_EQ(CountSummaries(m_app.get()), 1);
  CMakespanView* view = nullptr;
  for (CView* v : m_app->GetOpenDocument()->GetViews())
    if (auto* summary = dynamic_cast<CMakespanView*>(v)) view = summary;
  // The clicks leave optimal included and tabu excluded.
  EXPECT_TRUE(view->IncludesOptimal());
  EXPECT_FALSE(view->IncludesTabu());
  // The seconds were not touched and stay at 5.
  EXPECT_EQ(view->GetSeconds(), 5);
  // The new view reports progress to the main frame.
  EXPECT_EQ(view->GetProgressListener(), static_cast<CProgressListener*>(Frame()));
  // With a summary window open, the command is disabled, so a second window cannot be opened.
  EXPECT_FALSE(Frame()->QueryCommandState(ID_SHOW_PERFORMANCE_SUMMARY).IsEnabled());
  EXPECT_TRUE(m_boxes.Entries().empty());
}

TEST_F(WorkbenchTest, SummaryCommandIsDisabledForAProjectWithoutRealActivities) {
  // The file holds only the two dummy activities, so there is no real activity to schedule.
  ASSERT_TRUE(Start({WriteFile("empty.rcp", "2 1\n5 \n0 0 1 2 \n0 0 0 \n")}));
  EXPECT_FALSE(Frame()->QueryCommandState(ID_SHOW_PERFORMANCE_SUMMARY).IsEnabled());
}

// A requirement above its availability: the warning, no dialog, no window.
TEST_F(WorkbenchTest, SummaryCommandWarnsOfARequirementAboveItsAvailability) {
  // The single real activity needs 5 units of a resource whose availability is 4.
  ASSERT_TRUE(Start({WriteFile("over.rcp", "3 1\n4 \n0 0 1 2 \n3 5 1 3 \n0 0 0 \n")}));
  platform::gui::ModalDialogScript script;
  ASSERT_TRUE(Frame()->ExecuteCommand(ID_SHOW_PERFORMANCE_SUMMARY));
  // The check runs before any dialog, so the script sees nothing shown.
  EXPECT_TRUE(script.Shown().empty());
  EXPECT_EQ(CountSummaries(m_app.get()), 0);
  ASSERT_EQ(m_boxes.Entries().size(), 1u);
  // The warning text is exactly what the requirement check builds for this project.
  EXPECT_EQ(m_boxes.Entries()[0].text, RequirementExcessMessage(*m_app->GetOpenDocument()->GetProject()));
}
