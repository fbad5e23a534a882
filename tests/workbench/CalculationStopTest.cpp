#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QTimer>
#include <functional>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>

#include "FakeClock.h"
#include "ViewInput.h"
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
#include "platform/gui/PrintDialog.h"
#include "platform/gui/RecordingDC.h"
#include "platform/gui/WindowWidgets.h"
#include "platform/gui/Wnd.h"
#include "resources/Resource.h"
#include "workbench/DURVDoc.h"
#include "workbench/MakespanView.h"
#include "workbench/SummaryDrawing.h"
#include "workbench/TekenView1.h"

using platform::gui::CalculationProgress;

namespace {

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

// The progress window, or null while none is shown.
QWidget* ProgressWindow() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (qobject_cast<QDialog*>(widget) != nullptr && widget->isVisible() && widget->windowTitle() == "VARNEK")
      return widget;
  }
  return nullptr;
}

std::vector<std::string> LabelTexts(QWidget* window) {
  std::vector<std::string> texts;
  for (QLabel* label : window->findChildren<QLabel*>())
    if (label->isVisibleTo(window)) texts.push_back(label->text().toStdString());
  return texts;
}

void Press(QWidget* widget, Qt::Key key, const QString& text = QString()) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(widget, &press);
}

}  // namespace

TEST(CalculationProgress, WindowShowsAfterHalfASecondWithTheTimeElapsedAndOnlyEscapeThereStops) {
  FakeClock clock;
  {
    CalculationProgress progress;
    EXPECT_EQ(CalculationProgress::Current(), &progress);
    EXPECT_EQ(ReportCode(progress), -1);
    clock.now = CalculationProgress::kShowAfterMilliseconds - 1;
    EXPECT_EQ(ReportCode(progress), -1);
    EXPECT_FALSE(progress.IsWindowShown());

    clock.now = 61000;
    progress.Report(40, "40% completed", "Nodes explored: 1 234");
    ASSERT_TRUE(progress.IsWindowShown());
    QWidget* window = ProgressWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(LabelTexts(window), (std::vector<std::string>{"Calculating a schedule...", "40% completed",
                                                            "Elapsed time: 1:01", "Nodes explored: 1 234"}));
    // A Return or a space typed ahead for another window does not stop it.
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) Press(window, key, " ");
    EXPECT_EQ(ReportCode(progress), -1);
    Press(window, Qt::Key_Escape);
    // Seen at once, though the pump interval has not passed.
    EXPECT_EQ(ReportCode(progress), platform::kCalculationStopped);
    EXPECT_EQ(ReportCode(progress), platform::kCalculationStopped);
  }
  EXPECT_EQ(CalculationProgress::Current(), nullptr);
  EXPECT_EQ(ProgressWindow(), nullptr);
}

// Before the progress window shows, a key meant for another window does not
// reach it: it brings the progress window at once, saying why; Escape there
// stops the calculation.
TEST(CalculationProgress, InputElsewhereIsDroppedAndEscapeAnywhereStopsFromTheStart) {
  FakeClock clock;
  QLineEdit other;
  other.show();
  CalculationProgress progress;
  EXPECT_EQ(ReportCode(progress), -1);
  Press(&other, Qt::Key_A, "a");
  EXPECT_TRUE(other.text().isEmpty());
  ASSERT_TRUE(progress.IsWindowShown());
  EXPECT_EQ(LabelTexts(ProgressWindow()).back(), CalculationProgress::kBusyText);
  EXPECT_EQ(ReportCode(progress), -1);
  Press(&other, Qt::Key_Escape);
  EXPECT_EQ(ReportCode(progress), platform::kCalculationStopped);
}

TEST(CalculationProgress, AMinimisedProgressWindowComesBack) {
  FakeClock clock;
  CalculationProgress progress;
  clock.now = CalculationProgress::kShowAfterMilliseconds;
  EXPECT_EQ(ReportCode(progress), -1);
  QWidget* window = ProgressWindow();
  ASSERT_NE(window, nullptr);
  window->showMinimized();
  clock.now += CalculationProgress::kPumpIntervalMilliseconds;
  EXPECT_EQ(ReportCode(progress), -1);
  EXPECT_FALSE(window->isMinimized());
  EXPECT_TRUE(window->isVisible());
}

// Minimising the progress window minimises the main window with it (a window
// manager minimises a dialog together with the window it belongs to); done in
// the last moment of a calculation, no report follows that could bring either
// back. However the calculation ends, the main window is then as it was.
TEST_F(WorkbenchTest, TheMainWindowIsAsBeforeTheCalculationWhateverItsLastMomentDid) {
  const struct {
    const char* name;
    Qt::WindowStates before;
    bool minimiseProgressWindow;
    bool minimiseMainWindow;
  } cases[] = {
      {"progress window minimised, and the main window with it", Qt::WindowNoState, true, true},
      {"progress window minimised over a maximised main window", Qt::WindowMaximized, true, true},
      {"main window minimised", Qt::WindowNoState, false, true},
      {"main window minimised before the calculation stays so", Qt::WindowMinimized, false, false},
  };
  ASSERT_TRUE(Start());
  QWidget* main = Frame()->GetWidget();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    main->setWindowState(c.before);
    main->show();
    QApplication::processEvents();
    FakeClock clock;
    for (bool stopped : {false, true}) {
      try {
        CalculationProgress progress;
        clock.now += CalculationProgress::kShowAfterMilliseconds;
        progress.Report(100, "100% completed");
        ASSERT_NE(ProgressWindow(), nullptr);
        if (c.minimiseProgressWindow) ProgressWindow()->showMinimized();
        if (c.minimiseMainWindow) main->showMinimized();
        if (stopped) progress.RequestStop();
        // The last report lets no event through any more.
        progress.Report(100, "100% completed");
      } catch (const platform::SchedulingError&) {
        EXPECT_TRUE(stopped);
      }
      QApplication::processEvents();
      EXPECT_EQ(main->windowState(), c.before) << (stopped ? "stopped" : "ended");
      EXPECT_TRUE(main->isVisible());
    }
  }
}

// What waits for the gate resumes last when a calculation ends, once the main
// window is as it was before the calculation: what it does starts from the
// program as the user left it.
TEST_F(WorkbenchTest, WhatWaitsForTheGateResumesOnceTheMainWindowIsBack) {
  ASSERT_TRUE(Start());
  QWidget* main = Frame()->GetWidget();
  main->show();
  QApplication::processEvents();
  std::optional<bool> minimisedWhenResumed;
  {
    CalculationProgress progress;
    main->showMinimized();
    platform::gui::ResumeWhenActionsPass(main, [&] { minimisedWhenResumed = main->isMinimized(); });
    EXPECT_FALSE(minimisedWhenResumed.has_value());
  }
  EXPECT_EQ(minimisedWhenResumed, std::optional<bool>(false));
}

TEST(CalculationProgress, OneAtATime) {
  CalculationProgress progress;
  EXPECT_THROW(CalculationProgress(), std::logic_error);
  EXPECT_EQ(CalculationProgress::Current(), &progress);
}

TEST(CalculationProgress, ReportsWithoutACalculationDoNothing) {
  EXPECT_NO_THROW(CalculationProgress::ReportToCurrent(10, "10% completed"));
}

// A stop is said in the status bar, a failure in a box; the gate counts both
// as handlers it ended early.
TEST_F(WorkbenchTest, AStopIsSaidInTheStatusBarAndAReasonInWordsInTheBox) {
  ASSERT_TRUE(Start());
  const int endedEarly = platform::gui::HandlersEndedEarly();
  platform::gui::RunAtCommandBoundary(platform::gui::Handler::kAction, [] {});
  EXPECT_EQ(platform::gui::HandlersEndedEarly(), endedEarly);
  platform::gui::RunAtCommandBoundary(platform::gui::Handler::kAction,
                                      [] { throw platform::SchedulingError(platform::kCalculationStopped, "x"); });
  EXPECT_TRUE(m_boxes.Entries().empty());
  EXPECT_EQ(Frame()->GetStatusBar()->GetPaneText(0), platform::gui::kCalculationStoppedText);

  platform::gui::RunAtCommandBoundary(platform::gui::Handler::kAction,
                                      [] { throw platform::SchedulingError(5, "The search ran out of room."); });
  platform::gui::RunAtCommandBoundary(platform::gui::Handler::kAction, [] { throw platform::SchedulingError(5); });
  EXPECT_EQ(m_boxes.Texts(),
            (std::vector<std::string>{
                "The search ran out of room. No schedule was calculated.",
                "The scheduling procedure stopped with internal error 5. No schedule was calculated."}));
  EXPECT_EQ(platform::gui::HandlersEndedEarly(), endedEarly + 3);
}

// A paint that fails says so in the status bar: a box over its window would
// uncover the window again when it closes, and the paint would fail again.
TEST_F(WorkbenchTest, APaintThatFailsIsSaidInTheStatusBarNotInABox) {
  ASSERT_TRUE(Start());
  const int endedEarly = platform::gui::HandlersEndedEarly();
  platform::gui::RunAtCommandBoundary(platform::gui::Handler::kPaint, [] { throw std::bad_alloc(); });
  EXPECT_TRUE(m_boxes.Entries().empty());
  EXPECT_EQ(Frame()->GetStatusBar()->GetPaneText(0), platform::gui::kPaintOutOfMemoryText);
  EXPECT_EQ(platform::gui::HandlersEndedEarly(), endedEarly + 1);
}

namespace {

// The item of a menu of the menu bar shown now, with its lists filled.
QAction* MenuItem(CMainFrame* frame, const std::string& popup, const std::string& item) {
  frame->GetPopupItems(popup);
  for (QAction* title : frame->GetWidget()->findChild<QMenuBar*>()->actions()) {
    if (title->text().toStdString() != popup || title->menu() == nullptr) continue;
    for (QAction* action : title->menu()->actions())
      if (action->text().toStdString() == item) return action;
  }
  return nullptr;
}

// Gives `give` once, from inside the calculation under way, as soon as it
// lets events through.
class GiveDuringTheCalculation {
 public:
  explicit GiveDuringTheCalculation(std::function<void()> give) : m_give(std::move(give)) {
    QObject::connect(&m_timer, &QTimer::timeout, [this] {
      if (CalculationProgress::Current() == nullptr) return;
      m_timer.stop();
      m_give();
      QWidget* window = ProgressWindow();
      m_saidWhy = window != nullptr && LabelTexts(window).back() == CalculationProgress::kBusyText;
      m_given = true;
    });
    m_timer.start(0);
  }
  bool Given() const { return m_given; }
  bool SaidWhy() const { return m_saidWhy; }

 private:
  std::function<void()> m_give;
  QTimer m_timer;
  bool m_given = false;
  bool m_saidWhy = false;
};

}  // namespace

// Every way a command reaches the program, given from inside a calculation
// (tabu search on a clock on which every report lets events through): none
// runs inside it, so the document and its windows stay for the procedure,
// which ends and commits its schedule. A refused close says why.
TEST_F(WorkbenchTest, NothingGivenDuringACalculationRunsInsideIt) {
  struct EntryPoint {
    const char* name;
    std::function<std::function<void()>(CMainFrame*)> prepare;  // returns what gives the command
    bool saysWhy;
  };
  auto menu = [](std::string popup, std::string item) {
    return [popup, item](CMainFrame* frame) -> std::function<void()> {
      QAction* action = MenuItem(frame, popup, item);
      EXPECT_NE(action, nullptr) << item;
      return [action] {
        if (action != nullptr) action->trigger();
      };
    };
  };
  auto networkView = [](CMainFrame* frame) {
    CView* view = nullptr;
    for (CMDIChildWnd* child : frame->GetChildren())
      if (dynamic_cast<CTekenView*>(child->GetActiveView()) != nullptr) view = child->GetActiveView();
    return view;
  };
  const EntryPoint entryPoints[] = {
      {"menu: Close", menu("&File", "Close"), false},
      {"menu: Exit", menu("&File", "E&xit"), false},
      {"menu: Calculate schedule", menu("&Action", "Calculate schedule"), false},
      {"menu: Export project", menu("&File", "Export project as rcp..."), false},
      {"menu: Performance summary", menu("&Window", "Show Algorithm Performance Summary Window"), false},
      {"window list", menu("&Window", "&1 j301_1.rcp"), false},
      {"recent file",
       [](CMainFrame* frame) -> std::function<void()> { return [frame] { frame->PostCommand(ID_FILE_MRU_FILE1); }; },
       false},
      {"toolbar: Close",
       [](CMainFrame* frame) -> std::function<void()> {
         return [frame] { frame->GetToolBar()->PressButton(ID_FILE_CLOSE); };
       },
       false},
      {"shortcut: Ctrl+P",
       [](CMainFrame* frame) -> std::function<void()> { return [frame] { frame->PressKeys("Ctrl+P"); }; }, false},
      {"Delete in the network window",
       [networkView](CMainFrame* frame) -> std::function<void()> {
         auto* view = dynamic_cast<CTekenView*>(networkView(frame));
         view->SetSelectedActivity(5);
         return [view] { Press(view->GetWidget(), Qt::Key_Delete); };
       },
       true},
      {"double click in the network window",
       [networkView](CMainFrame* frame) -> std::function<void()> {
         CView* view = networkView(frame);
         return [view] { view_input::DoubleClick(view->GetWidget(), QPoint(5, 5)); };
       },
       true},
      {"close button of the main window",
       [](CMainFrame* frame) -> std::function<void()> { return [frame] { frame->GetWidget()->close(); }; }, true},
      {"close button of the document window",
       [](CMainFrame* frame) -> std::function<void()> {
         CMDIChildWnd* child = frame->MDIGetActive();
         return [child] { child->GetWidget()->close(); };
       },
       true},
  };
  const std::string path = std::string(VARNEK_DATA_DIR) + "/psplib/j30/j301_1.rcp";
  for (const EntryPoint& entry : entryPoints) {
    SCOPED_TRACE(entry.name);
    Stop();
    ASSERT_TRUE(Start({path}));
    m_app->m_selectedAlgorithm = kAlgorithmTabuSearch;
    m_app->m_tabuTimeLimit = 2.0f;
    CDURVDoc* document = m_app->GetOpenDocument();
    const int resourceTypes = document->GetProject()->GetNumberOfResources();
    platform::gui::ModalDialogScript dialogs;
    platform::gui::PrintDialogScript printing;
    GiveDuringTheCalculation give(entry.prepare(Frame()));
    {
      FakeClock clock(25);
      ASSERT_TRUE(Frame()->ExecuteCommand(ID_CALCULATE_SCHEDULE));
    }
    QApplication::processEvents();
    EXPECT_TRUE(give.Given());
    EXPECT_EQ(give.SaidWhy(), entry.saysWhy);
    ASSERT_TRUE(m_app->HasOpenDocument());
    EXPECT_EQ(m_app->GetOpenDocument(), document);
    EXPECT_TRUE(document->GetProject()->HasSchedule());
    EXPECT_EQ(document->GetProject()->GetNumberOfActivities(), 32);
    EXPECT_EQ(Frame()->GetChildren().size(), 1u + resourceTypes);
    EXPECT_TRUE(m_boxes.Entries().empty()) << m_boxes.Texts().front();
    EXPECT_TRUE(dialogs.Shown().empty());
    EXPECT_TRUE(m_files.Requests().empty());
    EXPECT_EQ(printing.Shown(), 0);
    EXPECT_EQ(CalculationProgress::Current(), nullptr);
  }
}

// During a calculation only painting passes the command boundary; an action
// never runs inside another, and a window's timer that fell inside a
// calculation fires again after it.
TEST(CommandBoundary, OnlyPaintingRunsDuringACalculationAndActionsNeverNest) {
  std::vector<std::string> ran;
  auto record = [&ran](const char* what) { return [&ran, what] { ran.push_back(what); }; };
  using platform::gui::Handler;
  using platform::gui::RunAtCommandBoundary;
  RunAtCommandBoundary(Handler::kAction, [&] {
    RunAtCommandBoundary(Handler::kAction, record("nested action"));
    RunAtCommandBoundary(Handler::kFollowUp, record("follow-up in an action"));
    RunAtCommandBoundary(Handler::kPaint, record("paint in an action"));
  });
  {
    CalculationProgress progress;
    for (Handler kind : {Handler::kAction, Handler::kFollowUp}) RunAtCommandBoundary(kind, record("in a calculation"));
    RunAtCommandBoundary(Handler::kPaint, record("paint in a calculation"));
  }
  RunAtCommandBoundary(Handler::kAction, record("action after"));
  EXPECT_EQ(ran, (std::vector<std::string>{"follow-up in an action", "paint in an action", "paint in a calculation",
                                           "action after"}));

  class TimedWindow : public CWnd {
   public:
    TimedWindow() { AttachWidget(new platform::gui::WndWidget(this)); }
    void OnTimer(UINT) override { ++calls; }
    int calls = 0;
  } window;
  window.SetTimer(1, 0);
  {
    FakeClock clock;
    CalculationProgress progress;
    EXPECT_EQ(ReportCode(progress), -1);
    EXPECT_EQ(window.calls, 0);
  }
  QApplication::processEvents();
  EXPECT_EQ(window.calls, 1);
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

// A summary of j1201_1 with the optimal run, which takes minutes.
class SummaryStopTest : public WorkbenchTest {
 protected:
  CMakespanView* OpenSummaryWithTheOptimalRun() {
    if (!Start({std::string(VARNEK_DATA_DIR) + "/psplib/j120/j1201_1.rcp"})) return nullptr;
    Frame()->CreatePerformanceView(m_app->m_summaryTemplate, RUNTIME_CLASS(CMakespanView), true, false, 5);
    for (CView* view : m_app->GetOpenDocument()->GetViews())
      if (auto* summary = dynamic_cast<CMakespanView*>(view)) return summary;
    return nullptr;
  }
};

// The summary keeps its window, shows that it was stopped and draws none of
// the runs that finished before.
TEST_F(SummaryStopTest, AStoppedSummaryDrawsNoRunAndNeverRunsAgain) {
  CMakespanView* view = OpenSummaryWithTheOptimalRun();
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

// Stop and a close of the summary's window in one burst of events: the close
// is refused while the runs unwind, and the view that records the stop is
// still there.
TEST_F(SummaryStopTest, StoppedAndClosedInOneBurstTheWindowStaysUntilTheRunsHaveUnwound) {
  CMakespanView* view = OpenSummaryWithTheOptimalRun();
  ASSERT_NE(view, nullptr);
  CMDIChildWnd* window = Frame()->MDIGetActive();
  GiveDuringTheCalculation burst([window] {
    QWidget* progress = ProgressWindow();
    Press(progress != nullptr ? progress : window->GetWidget(), Qt::Key_Escape);
    window->GetWidget()->close();
  });
  view->GetWidget()->repaint();
  for (int i = 0; i < 100 && !view->HasFailed(); ++i) QApplication::processEvents();
  ASSERT_TRUE(burst.Given());
  ASSERT_TRUE(view->HasFailed());
  EXPECT_EQ(Frame()->GetStatusBar()->GetPaneText(0), platform::gui::kCalculationStoppedText);
  EXPECT_EQ(Frame()->GetChildren().size(), 2u);
  // Once the runs have unwound, the window closes as usual.
  window->GetWidget()->close();
  QApplication::processEvents();
  EXPECT_EQ(Frame()->GetChildren().size(), 1u);
}
