#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <functional>
#include <string>

#include "WorkbenchFixture.h"
#include "platform/Clock.h"
#include "platform/SchedulingError.h"
#include "platform/gui/CalculationProgress.h"
#include "platform/gui/CommandBoundary.h"
#include "platform/gui/ControlBars.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/DialogUser.h"
#include "platform/gui/Document.h"
#include "platform/gui/MDIChildWnd.h"
#include "platform/gui/RecordingDC.h"
#include "resources/Resource.h"
#include "workbench/DURVDoc.h"
#include "workbench/MakespanView.h"
#include "workbench/SummaryDrawing.h"

using platform::gui::CalculationProgress;

namespace {

// A fake clock that stands still until moved.
struct StillClock {
  StillClock() {
    platform::SetClockForTesting([this] { return now; });
  }
  ~StillClock() { platform::SetClockForTesting(nullptr); }
  long long now = 0;
};

// The code a report raises, or -1 when it raises nothing.
int ReportCode(CalculationProgress& progress) {
  try {
    progress.Report(50, "50% completed");
  } catch (const platform::SchedulingError& error) {
    return error.Code();
  }
  return -1;
}

// Requests a stop, as the Stop button does, as soon as a calculation is under
// way and has let events through: from inside a running procedure.
class StopAsSoonAsRunning {
 public:
  StopAsSoonAsRunning() {
    QObject::connect(&m_timer, &QTimer::timeout, [this] {
      if (CalculationProgress* progress = CalculationProgress::Current()) {
        progress->RequestStop();
        m_timer.stop();
      }
    });
    m_timer.start(1);
  }

 private:
  QTimer m_timer;
};

}  // namespace

TEST(CalculationProgress, WindowShowsOnlyAfterHalfASecondAndEscapeStopsAtTheNextReport) {
  StillClock clock;
  {
    CalculationProgress progress;
    EXPECT_EQ(CalculationProgress::Current(), &progress);
    EXPECT_EQ(ReportCode(progress), -1);
    clock.now = CalculationProgress::kShowAfterMilliseconds - 1;
    EXPECT_EQ(ReportCode(progress), -1);
    EXPECT_FALSE(progress.IsWindowShown());

    clock.now = CalculationProgress::kShowAfterMilliseconds + CalculationProgress::kPumpIntervalMilliseconds;
    EXPECT_EQ(ReportCode(progress), -1);
    ASSERT_TRUE(progress.IsWindowShown());
    QWidget* window = QApplication::activeModalWidget();
    ASSERT_NE(window, nullptr);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(window->focusWidget() ? window->focusWidget() : window, &escape);
    // Seen at once, though the pump interval has not passed.
    EXPECT_EQ(ReportCode(progress), platform::kCalculationStopped);
    EXPECT_EQ(ReportCode(progress), platform::kCalculationStopped);
  }
  EXPECT_EQ(CalculationProgress::Current(), nullptr);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(CalculationProgress, ReportsWithoutACalculationDoNothing) {
  EXPECT_NO_THROW(CalculationProgress::ReportToCurrent(10, "10% completed"));
}

TEST_F(WorkbenchTest, AStopIsSaidInTheStatusBarAndAReasonInWordsInTheBox) {
  ASSERT_TRUE(Start());
  platform::gui::RunAtCommandBoundary([] { throw platform::SchedulingError(platform::kCalculationStopped, "x"); });
  EXPECT_TRUE(m_boxes.Entries().empty());
  EXPECT_EQ(Frame()->GetStatusBar()->GetPaneText(0), platform::gui::kCalculationStoppedText);

  platform::gui::RunAtCommandBoundary([] { throw platform::SchedulingError(5, "The search ran out of room."); });
  platform::gui::RunAtCommandBoundary([] { throw platform::SchedulingError(5); });
  EXPECT_EQ(m_boxes.Texts(),
            (std::vector<std::string>{
                "The search ran out of room. No schedule was calculated.",
                "The scheduling procedure stopped with internal error 5. No schedule was calculated."}));
}

TEST_F(WorkbenchTest, ClosingTheProgramDuringACalculationIsRefused) {
  ASSERT_TRUE(Start({std::string(VARNEK_DATA_DIR) + "/psplib/j30/j301_1.rcp"}));
  {
    CalculationProgress progress;
    Frame()->GetWidget()->close();
    QApplication::processEvents();
    EXPECT_TRUE(m_app->HasOpenDocument());
    EXPECT_EQ(Frame()->GetChildren().size(), 1u);
  }
}

// Every road that runs a long procedure: the stop ends the run, nothing is
// stored or committed, no window opens, the edited copy stays, no box.
TEST_F(WorkbenchTest, AStoppedRunLeavesProjectCopyAndWindowsAsTheyWere) {
  struct Road {
    const char* name;
    AlgorithmCode algorithm;
    AlgorithmCode stcBase;
    int widening;  // b = widening x duration; 0 keeps the robust data read
  } roads[] = {
      {"optimal", kAlgorithmBranchAndBound, kAlgorithmBranchAndBound, 0},
      {"tabu search", kAlgorithmTabuSearch, kAlgorithmBranchAndBound, 0},
      {"STC, analysis on the optimal base", kAlgorithmSTC, kAlgorithmBranchAndBound, 0},
      {"STC, buffering of a constructive baseline", kAlgorithmSTC, kAlgorithmConstructive, 20},
  };
  for (const Road& road : roads) {
    SCOPED_TRACE(road.name);
    Stop();
    ASSERT_TRUE(Start({std::string(VARNEK_DATA_DIR) + "/psplib/j120/j1201_1.rcp"}));
    CDURVDoc* document = m_app->GetOpenDocument();
    document->SetClone(document->GetProject()->Clone());
    const CProject* committed = document->GetProject();
    CProject* copy = document->GetActiveProject();
    if (road.widening > 0) {
      const int n = copy->GetNumberOfActivities();
      std::vector<int> w(n, 50), a(n), b(n), c(n);
      for (int i = 0; i < n; ++i) {
        a[i] = c[i] = copy->GetDuration(i);
        b[i] = road.widening * copy->GetDuration(i);
      }
      copy->SetRobustData(w, a, b, c);
    }
    m_app->m_selectedAlgorithm = road.algorithm;
    m_app->m_stcBaseAlgorithm = road.stcBase;
    m_app->m_tabuTimeLimit = 120.0f;

    platform::gui::ModalDialogScript dialogs;  // the heuristic and the service level
    dialogs.Then([](CDialog& d) { platform::gui::user::Click(d, IDOK); });
    dialogs.Then([](CDialog& d) { platform::gui::user::Click(d, IDOK); });
    StopAsSoonAsRunning stop;
    ASSERT_TRUE(Frame()->ExecuteCommand(ID_CALCULATE_SCHEDULE));
    EXPECT_EQ(CalculationProgress::Current(), nullptr);
    EXPECT_TRUE(m_boxes.Entries().empty()) << m_boxes.Texts().front();
    EXPECT_EQ(Frame()->GetStatusBar()->GetPaneText(0), platform::gui::kCalculationStoppedText);
    EXPECT_EQ(document->GetProject(), committed);
    EXPECT_EQ(document->GetActiveProject(), copy);
    EXPECT_TRUE(document->IsCloneActive());
    EXPECT_FALSE(copy->HasSchedule());
    EXPECT_FALSE(committed->HasSchedule());
    EXPECT_EQ(Frame()->GetChildren().size(), 1u);
  }
}

// The summary keeps its window, shows that it was stopped and draws none of
// the runs that finished before.
TEST_F(WorkbenchTest, AStoppedSummaryDrawsNoRunAndNeverRunsAgain) {
  ASSERT_TRUE(Start({std::string(VARNEK_DATA_DIR) + "/psplib/j120/j1201_1.rcp"}));
  Frame()->CreatePerformanceView(m_app->m_summaryTemplate, RUNTIME_CLASS(CMakespanView), true, false, 5);
  CMakespanView* view = nullptr;
  for (CView* v : m_app->GetOpenDocument()->GetViews())
    if (auto* summary = dynamic_cast<CMakespanView*>(v)) view = summary;
  ASSERT_NE(view, nullptr);
  StopAsSoonAsRunning stop;
  view->GetWidget()->repaint();
  for (int i = 0; i < 100 && !view->HasFailed(); ++i) QApplication::processEvents();
  ASSERT_TRUE(view->HasFailed());
  EXPECT_TRUE(view->GetResults().empty());
  EXPECT_FALSE(view->IsComputed());
  EXPECT_TRUE(m_boxes.Entries().empty());
  EXPECT_EQ(Frame()->GetStatusBar()->GetPaneText(0), platform::gui::kCalculationStoppedText);
  CRecordingDC dc;
  view->OnDraw(&dc);
  EXPECT_EQ(dc.Texts(), (std::vector<std::string>{kSummaryTitle, "The summary was stopped before its runs ended."}));
  for (int i = 0; i < 10; ++i) QApplication::processEvents();
  EXPECT_FALSE(view->IsComputed());
}
