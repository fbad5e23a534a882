/*
 * Exercises the workbench's schedule commands: choosing a procedure, Calculate, and the STC road
 * through its base procedure's dialog and the service level dialog. Each test opens a project
 * through the fixture, loads a user library variant, and runs commands while a ModalDialogScript
 * answers dialogs in the order they appear and message boxes are recorded. Calculate runs on the
 * active copy, commits it and opens a profile window for each resource type. Choosing a procedure
 * while schedule windows are open recalculates the committed project in place. Cancels, procedure
 * errors, excess requirements and failed runs leave the copy uncommitted and without a schedule.
 */
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ChartTestProjects.h"
#include "ProjectFixtures.h"
#include "WorkbenchFixture.h"
#include "core/EarlyStartScheduleGenerator.h"
#include "platform/SchedulingError.h"
#include "platform/TextFile.h"
#include "platform/Trace.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/DialogUser.h"
#include "platform/gui/Document.h"
#include "platform/gui/MDIChildWnd.h"
#include "platform/gui/RecordingDC.h"
#include "resources/DialogTemplates.h"
#include "resources/Resource.h"
#include "workbench/DURVDoc.h"
#include "workbench/GanttView.h"
#include "workbench/ProfileView.h"
#include "workbench/ServiceLevelDialog.h"
#include "workbench/computation/ProjectStatistics.h"
#include "workbench/computation/RequirementCheck.h"
#include "workbench/computation/SummaryRuns.h"

using namespace platform::gui;

namespace {

// Two real activities of durations 2 and 5 side by side, each needing 1 of
// the 4 units of one resource type: activity 1 starts at 0 early and at 3 late.
const char* const kTwoActivities = "4 1\n4\n0 0 2 2 3\n2 1 1 4\n5 1 1 4\n0 0 0\n";
// Three resource types, one real activity.
const char* const kThreeTypes = "3 3\n5 5 5\n0 0 0 0 1 2\n2 1 1 1 1 3\n0 0 0 0 0\n";

// The variants used here are early_start, missing and infeasible, each a folder under the
// configured test library directory.
std::string LibraryDirectory(const char* variant) { return std::string(VARNEK_TEST_LIBRARY_DIR) + "/" + variant; }

void Ok(CDialog& dialog) { user::Click(dialog, IDOK); }
void Cancel(CDialog& dialog) { user::Click(dialog, IDCANCEL); }

// A procedure that stops with an internal error.
class FailingGenerator : public CScheduleGenerator {
 public:
  // Throws as soon as it is asked, so any road that reaches schedule generation reports an
  // internal error.
  StartTimeArray GenerateSchedule(const CProject*) override { throw platform::SchedulingError(7); }
  void PrintName() override {}
};

// A procedure that finds no schedule.
class EmptyGenerator : public CScheduleGenerator {
 public:
  // Returns no start times at all; used as STC's generator, it makes the run report an internal
  // error.
  StartTimeArray GenerateSchedule(const CProject*) override { return {}; }
  void PrintName() override {}
};

class ScheduleCalculationTest : public WorkbenchTest {
 protected:
  // Every project opened here has the early_start library loaded, so the user-defined procedure is
  // enabled unless a test loads another variant.
  void Open(const char* text) {
    ASSERT_TRUE(Start({WriteFile("project.rcp", text)}));
    m_app->LoadUserLibraryFrom(LibraryDirectory("early_start"));
  }
  CDURVDoc* Document() const { return m_app->GetOpenDocument(); }
  // Installs an edited copy of the committed project and returns it.
  CProject* EditCopy() {
    // After this, the clone is the active project, while GetProject still returns the committed
    // one until a calculation commits the clone.
    Document()->SetClone(Document()->GetProject()->Clone());
    return Document()->GetActiveProject();
  }
  // Keeps the document's view order; one test relies on it to match profile windows to resource
  // indices.
  std::vector<CProfileView*> Profiles() const {
    std::vector<CProfileView*> profiles;
    for (CView* view : Document()->GetViews())
      if (auto* profile = dynamic_cast<CProfileView*>(view)) profiles.push_back(profile);
    return profiles;
  }
  // Returns the first Gantt view of the document, or nullptr when none is open.
  CGanttView* Gantt() const {
    for (CView* view : Document()->GetViews())
      if (auto* gantt = dynamic_cast<CGanttView*>(view)) return gantt;
    return nullptr;
  }
  // With only the project window open, the tests expect 1.
  std::size_t Windows() const { return Frame()->GetChildren().size(); }
  bool Run(UINT id) { return Frame()->ExecuteCommand(id); }
};

}  // namespace

TEST_F(ScheduleCalculationTest, EachChoiceStoresItsCodeAndChecksItsEntryAndCancelChangesNothing) {
  Open(kTwoActivities);
  struct Choice {
    UINT id;
    AlgorithmCode code;
    int dialog;  // template of the dialog it asks, 0 for none
  } choices[] = {
      {ID_LATE_START_SCHEDULE, kAlgorithmLateStart, 0},
      {ID_CONSTRUCTIVE_HEURISTIC, kAlgorithmConstructive, IDD_HEURISTIC},
      {ID_BRAKMOOR_QUESSEL, kAlgorithmBranchAndBound, 0},
      {ID_TABU_SEARCH, kAlgorithmTabuSearch, IDD_TABU_SEARCH},
      {ID_USER_DEFINED_DLL, kAlgorithmUserLibrary, 0},
      {ID_STC, kAlgorithmSTC, IDD_ALGORITHM_SELECTION},
      {ID_EARLY_START_SCHEDULE, kAlgorithmEarlyStart, 0},
  };
  for (const Choice& choice : choices) {
    SCOPED_TRACE(choice.id);
    // Captured so the check below can show that a cancelled dialog leaves the selection alone.
    const AlgorithmCode before = m_app->m_selectedAlgorithm;
    // Only choices that ask a dialog get the cancel pass, which must show exactly that dialog and
    // keep the previous selection.
    if (choice.dialog != 0) {
      ModalDialogScript script;
      script.Then(Cancel);
      ASSERT_TRUE(Run(choice.id));
      EXPECT_EQ(script.Shown(), std::vector<int>{choice.dialog});
      EXPECT_EQ(m_app->m_selectedAlgorithm, before);
    }
    ModalDialogScript script;
    if (choice.dialog != 0) script.Then(Ok);
    // OK, or a choice without a dialog, stores the code. Every choice then stays enabled, and only
    // this one is checked.
    ASSERT_TRUE(Run(choice.id));
    EXPECT_EQ(script.Shown().size(), choice.dialog != 0 ? 1u : 0u);
    EXPECT_EQ(m_app->m_selectedAlgorithm, choice.code);
    for (const Choice& other : choices) {
      EXPECT_TRUE(Frame()->QueryCommandState(other.id).IsEnabled());
      EXPECT_EQ(Frame()->QueryCommandState(other.id).GetCheck() != 0, other.id == choice.id) << other.id;
    }
  }
  // The STC choice was confirmed with its selection dialog untouched, and that leaves tabu search
  // as the base.
  EXPECT_EQ(m_app->m_stcBaseAlgorithm, kAlgorithmTabuSearch);
  // No schedule window: nothing was calculated.
  EXPECT_FALSE(Document()->GetProject()->HasSchedule());
  EXPECT_EQ(Windows(), 1u);
  EXPECT_TRUE(Frame()->QueryCommandState(ID_CALCULATE_SCHEDULE).IsEnabled());
}

TEST_F(ScheduleCalculationTest, WithoutTheLibraryUserDefinedIsDisabledAndNeverChecked) {
  Open(kTwoActivities);
  // Loading from the missing variant drops the library, so the command is disabled and unchecked
  // even though it is the stored selection.
  m_app->LoadUserLibraryFrom(LibraryDirectory("missing"));
  m_app->m_selectedAlgorithm = kAlgorithmUserLibrary;
  EXPECT_FALSE(Frame()->QueryCommandState(ID_USER_DEFINED_DLL).IsEnabled());
  EXPECT_FALSE(Frame()->QueryCommandState(ID_USER_DEFINED_DLL).GetCheck());
  ModalDialogScript script;
  script.Then([](CDialog& d) {
    // The STC selection dialog cannot offer the user library as a base either.
    EXPECT_FALSE(d.GetDlgItem(IDC_BASE_USER_DEFINED)->IsWindowEnabled());
    Cancel(d);
  });
  ASSERT_TRUE(Run(ID_STC));
  EXPECT_EQ(script.Shown(), std::vector<int>{IDD_ALGORITHM_SELECTION});
}

TEST_F(ScheduleCalculationTest, CalculateIsEnabledOnlyForAProjectWithRealActivities) {
  // The project holds only its two dummy activities.
  ASSERT_TRUE(Start({WriteFile("empty.rcp", "2 1\n4\n0 0 1 2\n0 0 0\n")}));
  EXPECT_FALSE(Frame()->QueryCommandState(ID_CALCULATE_SCHEDULE).IsEnabled());
}

TEST_F(ScheduleCalculationTest, ChoosingWithScheduleWindowsOpenRecalculatesAndRedrawsWithoutCommitting) {
  Open(kTwoActivities);
  m_app->m_selectedAlgorithm = kAlgorithmConstructive;
  // Opens a profile view and then a vertical Gantt chart, so choosing a procedure has open windows
  // to refresh.
  Frame()->ShowProfileView(m_app->m_profileTemplate, RUNTIME_CLASS(CProfileView), 0, kAppearanceContiguousBlocks);
  ASSERT_TRUE(Run(ID_SHOW_VERTICAL_GANTT_CHART));
  ASSERT_NE(Gantt(), nullptr);
  EXPECT_FALSE(Gantt()->GetShowTimeWindows());
  const std::size_t windows = Windows();
  const CProject* committed = Document()->GetProject();
  // The open charts draw the committed project as new views of it draw it,
  // whatever they drew before: its schedule changes in place.
  CProfileView* profile = Profiles().front();
  // Draws the open views and fresh views of the committed project into recording DCs, each at the
  // open view's client rectangle, and compares the transcripts. The fresh Gantt view copies the
  // time-window flag, so only the schedule can make the drawings differ.
  auto drawsAsNewViews = [&] {
    CRect client;
    profile->GetClientRect(&client);
    CRecordingDC shownProfile, newProfile, shownGantt, newGantt;
    profile->OnDraw(&shownProfile);
    CProfileView().DrawProfile(&newProfile, *committed, client);
    Gantt()->OnDraw(&shownGantt);
    CGanttView fresh;
    fresh.SetShowTimeWindows(Gantt()->GetShowTimeWindows());
    Gantt()->GetClientRect(&client);
    fresh.DrawGanttChart(&newGantt, *committed, client);
    return Transcript(shownProfile) == Transcript(newProfile) && Transcript(shownGantt) == Transcript(newGantt);
  };
  EXPECT_TRUE(drawsAsNewViews());

  struct Case {
    UINT id;
    int firstStart;
    bool timeWindows;
  } cases[] = {{ID_LATE_START_SCHEDULE, 3, true}, {ID_EARLY_START_SCHEDULE, 0, true}, {ID_BRAKMOOR_QUESSEL, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    // Each choice recalculates the same committed project object, without opening or closing
    // windows.
    ASSERT_TRUE(Run(c.id));
    ASSERT_TRUE(committed->HasSchedule());
    EXPECT_EQ(committed->GetStartTime(1), c.firstStart);
    EXPECT_EQ(Gantt()->GetShowTimeWindows(), c.timeWindows);
    EXPECT_EQ(Windows(), windows);
    EXPECT_EQ(Document()->GetProject(), committed);
    EXPECT_TRUE(drawsAsNewViews());
  }

  // With an edited copy, choosing never runs; Calculate runs on the copy and commits it.
  CProject* copy = EditCopy();
  // With activity 2 lengthened to 7, activity 1's late start becomes 7 - 2 = 5.
  copy->SetDuration(2, 7);
  ASSERT_TRUE(Run(ID_LATE_START_SCHEDULE));
  // The choice only stores late start: the copy gets no schedule, and the committed project keeps
  // branch and bound's start of 0 for activity 1.
  EXPECT_FALSE(copy->HasSchedule());
  EXPECT_EQ(committed->GetStartTime(1), 0);
  EXPECT_TRUE(Document()->IsCloneActive());
  // Calculate runs the stored late start procedure on the copy, commits the copy and turns time
  // windows back on.
  ASSERT_TRUE(Run(ID_CALCULATE_SCHEDULE));
  EXPECT_FALSE(Document()->IsCloneActive());
  ASSERT_EQ(Document()->GetProject(), copy);
  EXPECT_EQ(copy->GetStartTime(1), 5);
  EXPECT_TRUE(Gantt()->GetShowTimeWindows());
}

TEST_F(ScheduleCalculationTest, CalculateCommitsTheCopyAndOpensAProfileWindowPerResourceTypeTheLastActive) {
  Open(kThreeTypes);
  CProject* copy = EditCopy();
  // The only real activity now lasts 4, so the makespan is 4.
  copy->SetDuration(1, 4);
  platform::TraceCapture trace;
  ASSERT_TRUE(Run(ID_CALCULATE_SCHEDULE));
  EXPECT_FALSE(Document()->IsCloneActive());
  ASSERT_EQ(Document()->GetProject(), copy);
  EXPECT_EQ(copy->GetMakespan(), 4);
  const std::vector<CProfileView*> profiles = Profiles();
  ASSERT_EQ(profiles.size(), 3u);
  // Profile window k shows resource type k, and the third window is the active one.
  for (int k = 0; k < 3; ++k) EXPECT_EQ(profiles[k]->GetResource(), k);
  EXPECT_EQ(Frame()->GetActiveView(), profiles[2]);
  // The trace shows the copy was recalculated before it was activated.
  EXPECT_TRUE(trace.Contains("Clone recalculated\nAPP: Clone Activated\n"));

  // A second calculation activates the three windows again and opens none.
  ASSERT_TRUE(Run(ID_CALCULATE_SCHEDULE));
  // Four windows: the project window plus the three profile windows.
  EXPECT_EQ(Windows(), 4u);
}

TEST_F(ScheduleCalculationTest, STCOnEachBaseInstallsItsScheduleOnTheActiveProject) {
  struct Case {
    AlgorithmCode base;
    std::vector<int> dialogs;
  } cases[] = {
      {kAlgorithmConstructive, {IDD_HEURISTIC, IDD_SERVICE_LEVEL}},
      {kAlgorithmBranchAndBound, {IDD_SERVICE_LEVEL}},
      {kAlgorithmTabuSearch, {IDD_TABU_SEARCH, IDD_SERVICE_LEVEL}},
      {kAlgorithmUserLibrary, {IDD_SERVICE_LEVEL}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.base);
    // Restarting for each case gives each base a fresh project, copy and set of windows.
    Stop();
    Open(kTwoActivities);
    m_app->m_selectedAlgorithm = kAlgorithmSTC;
    m_app->m_stcBaseAlgorithm = c.base;
    CProject* copy = EditCopy();
    ModalDialogScript script;
    std::string presetSeconds;
    for (int id : c.dialogs) {
      // Each step confirms its dialog; the tabu search step first reads the time limit the dialog
      // was preset with.
      script.Then([&, id](CDialog& d) {
        if (id == IDD_TABU_SEARCH) presetSeconds = d.GetDlgItemText(IDC_TS_TIME_LIMIT);
        Ok(d);
      });
    }
    ASSERT_TRUE(Run(ID_CALCULATE_SCHEDULE));
    EXPECT_EQ(script.Shown(), c.dialogs);
    EXPECT_EQ(Document()->GetProject(), copy);
    ASSERT_TRUE(copy->HasSchedule());
    // Activity 2 alone lasts 5, so no schedule can end earlier.
    EXPECT_GE(copy->GetMakespan(), 5);
    EXPECT_EQ(m_app->m_selectedAlgorithm, kAlgorithmSTC);
    // Although the STC road's tabu dialog shows 1, the application's stored tabu limit stays 5.
    EXPECT_FLOAT_EQ(m_app->m_tabuTimeLimit, 5.0f);
    EXPECT_EQ(Profiles().size(), 1u);
    if (c.base == kAlgorithmTabuSearch) {
      EXPECT_EQ(presetSeconds, "1");
      const std::string pane = Frame()->GetStatusBar()->GetPaneText(0);
      int percent = -1, objective = -1;
      // Parses both numbers from the pane and rebuilds the text with four-wide fields and a final
      // period, so equality checks the exact layout. For example, 50 and 12 must read "  50%
      // completed -- current objective value =   12.".
      ASSERT_EQ(std::sscanf(pane.c_str(), "%d%% completed -- current objective value = %d", &percent, &objective), 2)
          << pane;
      char expected[80];
      std::snprintf(expected, sizeof expected, "%4d%% completed -- current objective value = %4d.", percent, objective);
      EXPECT_EQ(pane, expected);
    }
    if (c.base == kAlgorithmBranchAndBound) {
      // Branch and bound leaves the finished progress text in the status bar.
      EXPECT_EQ(Frame()->GetStatusBar()->GetPaneText(0), "100% completed");
    }
  }
}

TEST_F(ScheduleCalculationTest, CancelAnywhereOnTheSTCRoadLeavesProjectCopyAndWindowsAsTheyWere) {
  struct Case {
    AlgorithmCode base;
    int cancelAt;  // index of the dialog cancelled; those before it get OK
  } cases[] = {{kAlgorithmTabuSearch, 0},   {kAlgorithmTabuSearch, 1},     {kAlgorithmConstructive, 0},
               {kAlgorithmConstructive, 1}, {kAlgorithmBranchAndBound, 0}, {kAlgorithmUserLibrary, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.base) + " at " + std::to_string(c.cancelAt));
    Stop();
    Open(kTwoActivities);
    m_app->m_selectedAlgorithm = kAlgorithmSTC;
    m_app->m_stcBaseAlgorithm = c.base;
    CProject* committed = Document()->GetProject();
    CProject* copy = EditCopy();
    ModalDialogScript script;
    // Every dialog before the cancelled one gets OK, so cancelAt is also the number of OKs.
    for (int i = 0; i < c.cancelAt; ++i) {
      script.Then([](CDialog& d) {
        // A confirmed heuristic dialog keeps its choices.
        if (d.GetTemplateId() == IDD_HEURISTIC) user::Click(d, IDC_PARALLEL_SCHEME);
        Ok(d);
      });
    }
    script.Then(Cancel);
    ASSERT_TRUE(Run(ID_CALCULATE_SCHEDULE));
    // The script stopped at the cancel, so no later dialog appeared.
    EXPECT_EQ(script.Shown().size(), static_cast<std::size_t>(c.cancelAt + 1));
    EXPECT_TRUE(Document()->IsCloneActive());
    EXPECT_EQ(Document()->GetProject(), committed);
    EXPECT_EQ(Document()->GetActiveProject(), copy);
    EXPECT_FALSE(copy->HasSchedule());
    EXPECT_FALSE(committed->HasSchedule());
    EXPECT_EQ(Windows(), 1u);
    EXPECT_EQ(m_app->m_selectedAlgorithm, kAlgorithmSTC);
    // The parallel scheme survives only when the heuristic dialog was confirmed before the cancel;
    // otherwise the scheme stays serial.
    EXPECT_EQ(m_app->m_scheme, c.base == kAlgorithmConstructive && c.cancelAt == 1 ? kSchemeParallel : kSchemeSerial);
    // A cancel shows no message.
    EXPECT_TRUE(m_boxes.Texts().empty());
  }
}

TEST_F(ScheduleCalculationTest, AnErrorOfAProcedureIsReportedAndNothingIsStoredOrCommitted) {
  struct Case {
    const char* name;
    AlgorithmCode algorithm;
    std::function<std::unique_ptr<CScheduleGenerator>()> generator;
  } cases[] = {
      {"the run", kAlgorithmBranchAndBound, [] { return std::make_unique<FailingGenerator>(); }},
      {"the baseline analysis", kAlgorithmSTC, [] { return std::make_unique<EmptyGenerator>(); }},
      {"the STC baseline run", kAlgorithmSTC, [] { return std::make_unique<FailingGenerator>(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Stop();
    Open(kTwoActivities);
    const std::size_t boxes = m_boxes.Entries().size();
    m_app->m_selectedAlgorithm = c.algorithm;
    m_app->m_stcBaseAlgorithm = kAlgorithmBranchAndBound;
    // The factory ignores its code and float arguments and returns this case's generator. It is
    // cleared below, so the follow-up run uses the application's own procedures.
    m_app->SetGeneratorFactory([&](AlgorithmCode, float) { return c.generator(); });
    CProject* copy = EditCopy();
    ModalDialogScript script;
    // Run's result is not checked here; the message box is.
    Run(ID_CALCULATE_SCHEDULE);
    // Each failure comes before any dialog, including STC's service level dialog.
    EXPECT_TRUE(script.Shown().empty());
    ASSERT_EQ(m_boxes.Entries().size(), boxes + 1);
    EXPECT_NE(m_boxes.Entries().back().text.find("internal error"), std::string::npos) << m_boxes.Entries().back().text;
    EXPECT_TRUE(Document()->IsCloneActive());
    EXPECT_FALSE(copy->HasSchedule());
    EXPECT_EQ(Windows(), 1u);

    // The application keeps working.
    m_app->SetGeneratorFactory(nullptr);
    m_app->m_selectedAlgorithm = kAlgorithmEarlyStart;
    // Once the factory is cleared, early start commits the copy and shows no further message.
    ASSERT_TRUE(Run(ID_CALCULATE_SCHEDULE));
    EXPECT_EQ(Document()->GetProject(), copy);
    EXPECT_TRUE(copy->HasSchedule());
    EXPECT_EQ(m_boxes.Entries().size(), boxes + 1);
  }
}

// Robust data whose maxima add up to two thousand million periods take the
// STC road as any other: the service level dialog offers deadlines up to
// where F reaches 1, and the schedule under the deadline the user picks, here
// the baseline makespan at the slider's left end, is committed.
TEST_F(ScheduleCalculationTest, STCTakesRobustDataOfAnyHorizonToTheServiceLevelDialogAndCommits) {
  Open(kTwoActivities);
  m_app->m_selectedAlgorithm = kAlgorithmSTC;
  m_app->m_stcBaseAlgorithm = kAlgorithmConstructive;
  CProject* copy = EditCopy();
  // Activity 1 gets weight 10, a and c equal to its duration, and a maximum of 2000000000.
  copy->SetActivityRobustData(1, 10, copy->GetDuration(1), 2000000000, copy->GetDuration(1));
  ModalDialogScript script;
  script.Then(Ok);
  int largestDeadline = 0;
  script.Then([&](CDialog& d) {
    // The cast holds because this step answers IDD_SERVICE_LEVEL, the second dialog on the
    // constructive STC road.
    largestDeadline = static_cast<CServiceLevelDialog&>(d).GetModel().GetDeadlineMaximum();
    // Position 0 is the slider's left end, the baseline makespan of 5.
    user::DragSlider(d, IDC_DEADLINE_SLIDER, 0);
    Ok(d);
  });
  ASSERT_TRUE(Run(ID_CALCULATE_SCHEDULE));
  EXPECT_EQ(script.Shown(), (std::vector<int>{IDD_HEURISTIC, IDD_SERVICE_LEVEL}));
  // The largest offered deadline exceeds 100000000, so the dialog spans the long horizon.
  EXPECT_GT(largestDeadline, 100000000);
  EXPECT_TRUE(m_boxes.Texts().empty());
  EXPECT_EQ(Document()->GetProject(), copy);
  ASSERT_TRUE(copy->HasSchedule());
  EXPECT_EQ(copy->GetMakespan(), 5);
}

// A project without resource types: the procedures schedule it by its
// precedences, no profile window opens, the Gantt chart, the performance
// summary and the statistics report work, and it exports as it was read.
TEST_F(ScheduleCalculationTest, AProjectWithoutResourceTypesWorksThroughout) {
  // The header names no resource types, so each activity line holds only a duration, a successor
  // count and the successors. Durations 3 and 2 run side by side, so every procedure reaches
  // makespan 3.
  const char* const kNoTypes = "4 0\n\n0 2 2 3 \n3 1 4 \n2 1 4 \n0 0 \n";
  Open(kNoTypes);
  for (AlgorithmCode algorithm : {kAlgorithmConstructive, kAlgorithmBranchAndBound, kAlgorithmEarlyStart}) {
    SCOPED_TRACE(algorithm);
    m_app->m_selectedAlgorithm = algorithm;
    // A fresh copy each round, so each procedure's Calculate commits a new project.
    EditCopy();
    ASSERT_TRUE(Run(ID_CALCULATE_SCHEDULE));
    EXPECT_FALSE(Document()->IsCloneActive());
    ASSERT_TRUE(Document()->GetProject()->HasSchedule());
    EXPECT_EQ(Document()->GetProject()->GetMakespan(), 3);
    EXPECT_TRUE(Profiles().empty());
  }
  EXPECT_EQ(Windows(), 1u);
  // Without profile windows the Gantt chart opens from the committed schedule.
  EXPECT_TRUE(Frame()->QueryCommandState(ID_SHOW_VERTICAL_GANTT_CHART).IsEnabled());
  ASSERT_TRUE(Run(ID_SHOW_VERTICAL_GANTT_CHART));
  ASSERT_NE(Gantt(), nullptr);
  CRecordingDC dc;
  Gantt()->OnDraw(&dc);
  EXPECT_FALSE(dc.Records().empty());

  const CProject& project = *Document()->GetProject();
  // Every result of the performance summary also has makespan 3.
  for (const AlgorithmResult& result : RunSummary(project, {true, false, 1}, {})) EXPECT_EQ(result.makespan, 3);
  EXPECT_NE(ProjectStatisticsText(project).find("Resource constrainedness:\n\nAverage resource constrainedness: "),
            std::string::npos);

  const std::string exported = PathOf("exported.rcp");
  m_files.QueueAnswer(exported);
  ASSERT_TRUE(Run(ID_EXPORT_PROJECT_AS_RCP));
  // The export must reproduce the text that was read exactly, including the trailing blanks and
  // the empty availability line.
  EXPECT_EQ(platform::ReadTextFile(exported), std::string(kNoTypes));
  EXPECT_EQ(m_boxes.Texts(), std::vector<std::string>{"Project exported as " + exported});
}

TEST_F(ScheduleCalculationTest, ARequirementAboveItsAvailabilityIsReportedBeforeAnyResourceConstrainedRun) {
  Open(kTwoActivities);
  m_app->m_stcBaseAlgorithm = kAlgorithmTabuSearch;
  CProject* copy = EditCopy();
  // Activity 2 now needs 5 units of resource index 0, which the message calls type 1, above its
  // availability of 4.
  copy->SetResourceRequirement(2, 0, 5);
  const std::string warning = RequirementExcessMessage(*copy);
  EXPECT_EQ(warning,
            "No schedule can be calculated: activity 2 requires 5 units of resource type 1, more than its "
            "availability of 4.");
  // Each resource-constrained procedure, STC included, stops with the warning before any dialog,
  // shows the exclamation icon and leaves the copy uncommitted.
  for (AlgorithmCode algorithm :
       {kAlgorithmConstructive, kAlgorithmBranchAndBound, kAlgorithmTabuSearch, kAlgorithmSTC}) {
    SCOPED_TRACE(algorithm);
    m_app->m_selectedAlgorithm = algorithm;
    const std::size_t boxes = m_boxes.Entries().size();
    ModalDialogScript script;
    ASSERT_TRUE(Run(ID_CALCULATE_SCHEDULE));
    EXPECT_TRUE(script.Shown().empty());
    ASSERT_EQ(m_boxes.Entries().size(), boxes + 1);
    EXPECT_EQ(m_boxes.Entries().back().text, warning);
    EXPECT_EQ(m_boxes.Entries().back().Icon(), static_cast<UINT>(MB_ICONEXCLAMATION));
    EXPECT_TRUE(Document()->IsCloneActive());
    EXPECT_FALSE(copy->HasSchedule());
    EXPECT_EQ(Windows(), 1u);
  }
  // Precedence-only schedules need no capacity check.
  m_app->m_selectedAlgorithm = kAlgorithmLateStart;
  // Late start runs despite the excess and commits the copy.
  ASSERT_TRUE(Run(ID_CALCULATE_SCHEDULE));
  EXPECT_TRUE(copy->HasSchedule());
  EXPECT_EQ(Document()->GetProject(), copy);
}

// A horizon beyond the capacity-profile budget: every road that runs a
// constructive scheme or tabu search says so in the words of their trace.
TEST_F(ScheduleCalculationTest, AHorizonBeyondTheProfileBudgetIsSaidInWordsOnEveryRoad) {
  Open(kBeyondTheProfileBudgetRcp);
  const std::string reason = kBeyondTheProfileBudgetReason;
  const std::string calculated = "No schedule was calculated: " + reason + ".";
  const std::string baseline = "The baseline procedure found no schedule: " + reason + ". No schedule was calculated.";
  // Non-STC roads carry 0 as their base.
  const struct {
    AlgorithmCode algorithm;
    AlgorithmCode base;     // of the STC procedure
    std::vector<int> asks;  // the dialogs the run asks, each confirmed
    std::string box;
  } roads[] = {
      {kAlgorithmConstructive, 0, {}, calculated},
      {kAlgorithmTabuSearch, 0, {}, calculated},
      {kAlgorithmSTC, kAlgorithmConstructive, {IDD_HEURISTIC}, baseline},
      {kAlgorithmSTC, kAlgorithmTabuSearch, {IDD_TABU_SEARCH}, baseline},
  };
  // Each road confirms its dialogs and then gives the reason in one exclamation box; on the STC
  // roads it is worded as a failure of the baseline procedure.
  for (const auto& road : roads) {
    SCOPED_TRACE(std::to_string(road.algorithm) + "/" + std::to_string(road.base));
    m_app->m_selectedAlgorithm = road.algorithm;
    m_app->m_stcBaseAlgorithm = road.base;
    const std::size_t boxes = m_boxes.Entries().size();
    ModalDialogScript script;
    for (std::size_t i = 0; i < road.asks.size(); ++i) script.Then(Ok);
    ASSERT_TRUE(Run(ID_CALCULATE_SCHEDULE));
    EXPECT_EQ(script.Shown(), road.asks);
    ASSERT_EQ(m_boxes.Entries().size(), boxes + 1);
    EXPECT_EQ(m_boxes.Entries().back().text, road.box);
    EXPECT_EQ(m_boxes.Entries().back().Icon(), static_cast<UINT>(MB_ICONEXCLAMATION));
    // No road committed a schedule.
    EXPECT_FALSE(Document()->GetProject()->HasSchedule());
  }
}

TEST_F(ScheduleCalculationTest, AProcedureThatFindsNoScheduleCommitsNothingAndSaysSo) {
  Open(kTwoActivities);
  m_app->m_selectedAlgorithm = kAlgorithmUserLibrary;
  ASSERT_TRUE(Run(ID_CALCULATE_SCHEDULE));
  ASSERT_TRUE(Document()->GetProject()->HasSchedule());
  // Both activities start at 0 and the end dummy at 5, activity 2's duration: the early-start
  // schedule that the early_start library returns.
  EXPECT_EQ(Document()->GetProject()->GetStartTimes(), (StartTimeArray{0, 0, 0, 5}));
  EXPECT_EQ(Profiles().size(), 1u);
  EXPECT_TRUE(m_boxes.Texts().empty());

  // The library's schedule is rejected.
  m_app->LoadUserLibraryFrom(LibraryDirectory("infeasible"));
  CProject* copy = EditCopy();
  // Closes the profile window first, so the check below shows that the failed run opened none.
  static_cast<CMDIChildWnd*>(Profiles()[0]->GetParentFrame())->OnClose();
  ASSERT_TRUE(Run(ID_CALCULATE_SCHEDULE));
  const std::string noSchedule = "No schedule was calculated: the selected procedure found none for this project.";
  EXPECT_EQ(m_boxes.Texts(), std::vector<std::string>{noSchedule});
  EXPECT_TRUE(Document()->IsCloneActive());
  EXPECT_FALSE(copy->HasSchedule());
  EXPECT_TRUE(Profiles().empty());

  // Choosing it again with a schedule window open and no copy only redraws.
  Document()->CommitClone();
  Frame()->ShowProfileView(m_app->m_profileTemplate, RUNTIME_CLASS(CProfileView), 0, kAppearanceContiguousBlocks);
  ASSERT_TRUE(Run(ID_USER_DEFINED_DLL));
  // The only message is still the earlier one, and the committed copy still has no schedule.
  EXPECT_EQ(m_boxes.Texts().size(), 1u);
  EXPECT_FALSE(copy->HasSchedule());
}
