
/*
 * Exercises the project document through the workbench. Its cases are opening rejected or
 * cancelled files, creating new projects through the count and properties dialogs, and exporting
 * to RCP, including write failures. It then checks how edited copies accumulate and commit.
 * FixedGenerator stands in for a scheduling procedure: it returns a fixed schedule or throws a
 * coded error, and counts its own destruction, so the tests can show when the document ends a
 * procedure. Other cases check errors caught at the command boundary and document numbering.
 */
#include "WorkbenchFixture.h"
#include "core/RcpFile.h"
#include "platform/SchedulingError.h"
#include "platform/TextFile.h"
#include "platform/gui/CommandBoundary.h"
#include "platform/gui/DialogUser.h"
#include "platform/gui/DocTemplate.h"
#include "resources/DialogTemplates.h"
#include "resources/Resource.h"
#include "workbench/ChildFrm.h"
#include "workbench/DURVDoc.h"
#include "workbench/TekenView1.h"

namespace {

namespace user = platform::gui::user;

// An unreadable file reads as the empty string.
std::string ReadAll(const std::string& path) { return platform::ReadTextFile(path).value_or(std::string()); }

// A procedure that returns a fixed schedule (or throws) and counts its own end.
class FixedGenerator : public CScheduleGenerator {
 public:
  // The destruction counter is borrowed and must outlive the generator; a nonzero error code makes
  // each run throw instead of returning.
  FixedGenerator(StartTimeArray schedule, int* destroyed, int errorCode = 0)
      : m_schedule(std::move(schedule)), m_destroyed(destroyed), m_errorCode(errorCode) {}
  // Each destruction bumps the shared counter, which is how the tests see the document end the
  // procedure.
  ~FixedGenerator() override { ++*m_destroyed; }
  StartTimeArray GenerateSchedule(const CProject*) override {
    // Throws the coded scheduling error for the command boundary to report.
    if (m_errorCode != 0) throw platform::SchedulingError(m_errorCode);
    return m_schedule;
  }
  void PrintName() override {}

 private:
  StartTimeArray m_schedule;
  int* m_destroyed;
  int m_errorCode;
};

}  // namespace

TEST_F(WorkbenchTest, OpeningARejectedFileShowsTheReasonAndOpensNothing) {
  struct Case {
    const char* name;
    const char* text;
  };
  const Case cases[] = {
      {"not a number", "3 1\n4\n0 0 1 2\n3 x 1 3\n0 0 0\n"},
      {"truncated", "3 1\n4\n0 0 1 2\n3 2 1\n"},
      {"successor out of range", "3 1\n4\n0 0 1 2\n3 2 1 9\n0 0 0\n"},
      {"cycle", "4 1\n4\n0 0 1 2\n1 1 1 3\n1 1 1 2\n0 0 0\n"},
      {"empty", ""},
  };
  // One started workbench serves every case; each failed open must leave it as it was.
  ASSERT_TRUE(Start());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = WriteFile("bad.rcp", c.text);
    // The queued path answers the next open-file dialog.
    m_files.QueueAnswer(path);
    const size_t before = m_boxes.Entries().size();
    ASSERT_TRUE(Frame()->ExecuteCommand(ID_FILE_OPEN));
    ASSERT_EQ(m_boxes.Entries().size(), before + 1);
    // The expected reason comes from the parser on the same text, so the test pins the prefix and
    // the icon but not the parser's wording.
    const std::string reason = ReadRcpText(c.text).error;
    ASSERT_FALSE(reason.empty());
    EXPECT_EQ(m_boxes.Entries().back().text, "Inputfile is corrupt: " + reason);
    EXPECT_EQ(m_boxes.Entries().back().Icon(), MB_ICONSTOP);
    EXPECT_FALSE(m_app->HasOpenDocument());
    EXPECT_TRUE(Frame()->GetChildren().empty());
    // With no document open, the frame returns to its main menu.
    EXPECT_EQ(Frame()->GetMenuId(), IDR_MAINFRAME);
  }
}

TEST_F(WorkbenchTest, ARedundantLinkFromTheDummyStartIsRejectedWithItsOwnMessage) {
  // Activity 2 has the dummy start and activity 1 as predecessors.
  const std::string path = WriteFile("redundant.rcp", "4 1\n5\n0 0 2 2 3\n1 1 1 3\n1 1 1 4\n0 0 0\n");
  ASSERT_TRUE(Start());
  m_files.QueueAnswer(path);
  Frame()->ExecuteCommand(ID_FILE_OPEN);
  EXPECT_EQ(m_boxes.Texts(),
            std::vector<std::string>{"Inputfile is corrupt: in addition to the dummy start activity, activity 2 has at "
                                     "least one non-dummy as predecessor.\n\n\n(activity indices starting at 0)"});
  EXPECT_EQ(m_boxes.Entries()[0].Icon(), MB_ICONSTOP);
  EXPECT_FALSE(m_app->HasOpenDocument());
}

TEST_F(WorkbenchTest, FileOpenListsEveryFileAndACancelOpensNothing) {
  ASSERT_TRUE(Start());
  // No answer is queued, so the file dialog returns nothing and no document opens.
  Frame()->ExecuteCommand(ID_FILE_OPEN);
  ASSERT_EQ(m_files.Requests().size(), 1u);
  const platform::gui::FileDialogRequest& request = m_files.Requests()[0];
  EXPECT_TRUE(request.open);
  ASSERT_EQ(request.filters.size(), 1u);
  EXPECT_EQ(request.filters[0].description, "All Files (*)");
  EXPECT_EQ(request.filters[0].patterns, "*");
  EXPECT_FALSE(m_app->HasOpenDocument());
  EXPECT_TRUE(m_boxes.Entries().empty());
}

TEST_F(WorkbenchTest, NewAsksTheCountThenTheAvailabilities) {
  struct Case {
    const char* name;
    std::function<void(CDialog&)> countDialog;
    int expectedTypes;
  };
  const Case cases[] = {
      {"OK with 3", TypeAndClickOk(IDC_NB_RESOURCES, "3"), 3},
      {"Cancel", [](CDialog& d) { user::Click(d, IDCANCEL); }, 1},
      {"typed 0", TypeAndClickOk(IDC_NB_RESOURCES, "0"), 0},
  };
  ASSERT_TRUE(Start());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::gui::ModalDialogScript script;
    script.Then(c.countDialog).Then([](CDialog& d) { user::Click(d, IDCANCEL); });
    // The properties dialog is cancelled in every case, so the availabilities stay at the default
    // 5.
    ASSERT_TRUE(Frame()->ExecuteCommand(ID_FILE_NEW));
    EXPECT_EQ(script.Shown(), (std::vector<int>{IDD_NB_RESOURCES, IDD_PROJECT_PROPERTIES}));
    ASSERT_TRUE(m_app->HasOpenDocument());
    const CProject* project = m_app->GetOpenDocument()->GetProject();
    EXPECT_EQ(project->GetNumberOfActivities(), 2);
    ASSERT_EQ(project->GetNumberOfResources(), c.expectedTypes);
    for (int k = 0; k < c.expectedTypes; ++k) EXPECT_EQ(project->GetAvailability(k), 5);
    EXPECT_EQ(Frame()->GetChildren().size(), 1u);
    // rfind at position 0 serves as a prefix test on the window title.
    EXPECT_EQ(Frame()->GetWindowText().rfind("VARNEK - DURV", 0), 0u);
    // Closing after each case lets the next New start with no document open.
    Frame()->ExecuteCommand(ID_FILE_CLOSE);
    EXPECT_FALSE(m_app->HasOpenDocument());
  }
  EXPECT_TRUE(m_boxes.Entries().empty());
}

TEST_F(WorkbenchTest, NewWithPropertiesAppliedOnOk) {
  ASSERT_TRUE(Start());
  platform::gui::ModalDialogScript script;
  script.Then(TypeAndClickOk(IDC_NB_RESOURCES, "2")).Then(TypeAndClickOk(IDC_AVAILABILITY, "8"));
  Frame()->ExecuteCommand(ID_FILE_NEW);
  ASSERT_TRUE(m_app->HasOpenDocument());
  const CProject* project = m_app->GetOpenDocument()->GetProject();
  EXPECT_EQ(project->GetAvailability(0), 8);
  // Only the first type was typed; the second keeps the default 5.
  EXPECT_EQ(project->GetAvailability(1), 5);
}

TEST_F(WorkbenchTest, ExportWritesTheActiveProjectAndReadsBackTheSame) {
  const std::string source = WriteFile("small.rcp", kSmallProject);
  ASSERT_TRUE(Start({source}));
  CDURVDoc* document = m_app->GetOpenDocument();
  std::unique_ptr<CProject> copy = document->GetProject()->Clone();
  // The change is made only on the edited copy; the committed project keeps availability 4.
  copy->SetAvailability(0, 9);
  document->SetClone(std::move(copy));

  const std::string target = PathOf("exported.rcp");
  m_files.QueueAnswer(target);
  ASSERT_TRUE(Frame()->ExecuteCommand(ID_EXPORT_PROJECT_AS_RCP));
  ASSERT_EQ(m_files.Requests().size(), 1u);
  const platform::gui::FileDialogRequest& request = m_files.Requests()[0];
  EXPECT_FALSE(request.open);
  EXPECT_EQ(request.defaultExtension, "rcp");
  EXPECT_EQ(request.fileName, "project");
  // The save dialog is asked to prompt before overwriting an existing file.
  EXPECT_TRUE(request.flags & OFN_OVERWRITEPROMPT);
  ASSERT_EQ(request.filters.size(), 1u);
  EXPECT_EQ(request.filters[0].description, "RCP File (*.rcp)");
  EXPECT_EQ(m_boxes.Texts(), std::vector<std::string>{"Project exported as " + target});

  const std::string written = ReadAll(target);
  // The written 9 shows that export writes the active edited copy.
  EXPECT_EQ(written, "3 1\n9 \n0 0 1 2 \n3 2 1 3 \n0 0 0 \n");
  EXPECT_TRUE(document->IsCloneActive());
  EXPECT_EQ(document->GetProject()->GetAvailability(0), 4);
  // Export neither commits the copy nor renames the document.
  EXPECT_EQ(document->GetTitle(), "small.rcp");
}

// A folder that is missing, or a disk that fills up part-way over an existing
// file: the message names the path and the reason, and the file there stays as it was.
TEST_F(WorkbenchTest, AFailedExportNamesThePathAndLeavesTheOldFile) {
  const std::string source = WriteFile("small.rcp", kSmallProject);
  ASSERT_TRUE(Start({source}));
  const std::string good = WriteFile("pat1.rcp", "2 1\n4 \n0 0 1 2 \n0 0 0 \n");
  for (const std::string& target : {PathOf("no-such-directory/exported.rcp"), good}) {
    const std::size_t seen = m_boxes.Entries().size();
    m_files.QueueAnswer(target);
    // Writes are limited to 8 bytes to mimic a full disk, and the limit is cleared right
    // afterwards so later writes in the test are unaffected.
    platform::SetWriteLimitForTesting(8);
    Frame()->ExecuteCommand(ID_EXPORT_PROJECT_AS_RCP);
    platform::SetWriteLimitForTesting(std::nullopt);
    // The overwrite prompt comes first for the existing file.
    ASSERT_EQ(m_boxes.Entries().size(), seen + (target == good ? 2 : 1));
    EXPECT_EQ(m_boxes.Entries().back().text,
              "The project could not be exported: writing " + target + " failed because " +
                  (target == good ? "there is no room left on the disk" : "the folder does not exist") +
                  "; any file of that name is unchanged.");
    EXPECT_EQ(m_boxes.Entries().back().Icon(), MB_ICONEXCLAMATION);
  }
  // The existing file keeps its earlier content after the failed write.
  EXPECT_EQ(ReadAll(good), "2 1\n4 \n0 0 1 2 \n0 0 0 \n");
}

TEST(ProjectDocument, EditedCopiesAccumulateAndCommitOnlyWhenActive) {
  CDURVDoc document;
  document.SetClone(std::make_unique<CProject>(1, std::vector<int>{5}));
  EXPECT_TRUE(document.IsCloneActive());
  // Committing makes the copy the document's project and leaves no copy active.
  document.CommitClone();
  const CProject* committed = document.GetProject();
  ASSERT_NE(committed, nullptr);
  EXPECT_FALSE(document.IsCloneActive());
  // A commit with no active copy changes nothing: the project pointer stays the same.
  document.CommitClone();
  EXPECT_EQ(document.GetProject(), committed);

  document.SetClone(std::make_unique<CProject>(2, std::vector<int>{5, 5}));
  auto second = std::make_unique<CProject>(3, std::vector<int>{5, 5, 5});
  const CProject* secondCopy = second.get();
  // A second copy replaces the first as the active project, while the committed project stays put.
  document.SetClone(std::move(second));
  EXPECT_EQ(document.GetActiveProject(), secondCopy);
  EXPECT_EQ(document.GetProject(), committed);
}

TEST(ProjectDocument, ACalculationStoresItsScheduleInTheActiveProjectAndEndsTheProcedure) {
  CDURVDoc document;
  document.SetClone(std::make_unique<CProject>(1, std::vector<int>{5}));
  document.CommitClone();
  document.SetClone(document.GetProject()->Clone());
  int destroyed = 0;

  document.SetScheduleGenerator(std::make_unique<FixedGenerator>(StartTimeArray{0, 0}, &destroyed));
  // One successful run stores the schedule and destroys the generator.
  EXPECT_TRUE(document.CalculateSchedule());
  EXPECT_EQ(destroyed, 1);
  EXPECT_TRUE(document.GetActiveProject()->HasSchedule());
  // The schedule goes into the active copy only.
  EXPECT_FALSE(document.GetProject()->HasSchedule());
  // The generator was used up, so a second calculation has nothing to run.
  EXPECT_FALSE(document.CalculateSchedule());

  // No schedule: nothing stored.
  CDURVDoc fresh;
  fresh.SetClone(std::make_unique<CProject>(1, std::vector<int>{5}));
  fresh.SetScheduleGenerator(std::make_unique<FixedGenerator>(StartTimeArray{}, &destroyed));
  // An empty schedule counts as failure: nothing is stored, but the generator is still destroyed.
  EXPECT_FALSE(fresh.CalculateSchedule());
  EXPECT_EQ(destroyed, 2);
  EXPECT_FALSE(fresh.GetActiveProject()->HasSchedule());

  // A pending procedure is ended when another replaces it.
  fresh.SetScheduleGenerator(std::make_unique<FixedGenerator>(StartTimeArray{0, 0}, &destroyed));
  fresh.SetScheduleGenerator(std::make_unique<FixedGenerator>(StartTimeArray{0, 0}, &destroyed));
  // Setting a generator while another is pending destroys the old one.
  EXPECT_EQ(destroyed, 3);
}

TEST_F(WorkbenchTest, AProceduresInternalErrorStopsAtTheCommandBoundary) {
  CDURVDoc document;
  document.SetClone(std::make_unique<CProject>(1, std::vector<int>{5}));
  int destroyed = 0;
  document.SetScheduleGenerator(std::make_unique<FixedGenerator>(StartTimeArray{0, 0}, &destroyed, 7));
  // The generator throws code 7; the command boundary catches it and reports it, so the test
  // itself sees no exception.
  platform::gui::RunAtCommandBoundary(platform::gui::Handler::kAction, [&] { document.CalculateSchedule(); });
  // The generator is destroyed even though its run threw.
  EXPECT_EQ(destroyed, 1);
  EXPECT_FALSE(document.GetActiveProject()->HasSchedule());
  EXPECT_EQ(
      m_boxes.Texts(),
      std::vector<std::string>{"The scheduling procedure stopped with internal error 7. No schedule was calculated."});
}

TEST_F(WorkbenchTest, ANewProjectTooLargeToAllocateIsRefusedWithAWarning) {
  ASSERT_TRUE(Start());
  platform::gui::ModalDialogScript script;
  // Two billion resource types is too many to allocate, so this New is refused with a single
  // warning.
  script.Then(TypeAndClickOk(IDC_NB_RESOURCES, "2000000000"));
  ASSERT_TRUE(Frame()->ExecuteCommand(ID_FILE_NEW));
  EXPECT_EQ(script.Shown(), std::vector<int>{IDD_NB_RESOURCES});
  ASSERT_EQ(m_boxes.Entries().size(), 1u);
  EXPECT_FALSE(m_app->HasOpenDocument());
  EXPECT_TRUE(Frame()->GetChildren().empty());
  // After the refusal, New is still available.
  EXPECT_TRUE(Frame()->QueryCommandState(ID_FILE_NEW).IsEnabled());
}

TEST_F(WorkbenchTest, TheEmptyProjectOfANewDocumentExportsAsFourLines) {
  ASSERT_TRUE(Start());
  platform::gui::ModalDialogScript script;
  script.Then(TypeAndClickOk(IDC_NB_RESOURCES, "2")).Then([](CDialog& d) { user::Click(d, IDOK); });
  Frame()->ExecuteCommand(ID_FILE_NEW);
  const std::string target = PathOf("new.rcp");
  m_files.QueueAnswer(target);
  Frame()->ExecuteCommand(ID_EXPORT_PROJECT_AS_RCP);
  // Header, both availabilities, then the two dummy activities: the start's only successor is the
  // end, and neither needs any resource.
  EXPECT_EQ(ReadAll(target), "2 2\n5 5 \n0 0 0 1 2 \n0 0 0 0 \n");
}

namespace {
// A document whose loading always fails by throwing an allocation failure.
class ThrowingDocument : public CDocument {
 public:
  BOOL OnOpenDocument(const char*) override { throw std::bad_alloc(); }
};
}  // namespace

TEST_F(WorkbenchTest, ADocumentThatFailsWhileLoadingLeavesNothingBehind) {
  ASSERT_TRUE(Start());
  CDocTemplate* docTemplate = m_app->AddDocTemplate(std::make_unique<CMultiDocTemplate>(
      IDR_DURVTYPE, RUNTIME_CLASS(ThrowingDocument), RUNTIME_CLASS(CChildFrame), RUNTIME_CLASS(CTekenView)));
  // The boundary catches the exception and reports it in one box; the template must keep no
  // half-opened document or child frame.
  platform::gui::RunAtCommandBoundary(platform::gui::Handler::kAction,
                                      [&] { docTemplate->OpenDocumentFile("anything.rcp"); });
  EXPECT_EQ(m_boxes.Entries().size(), 1u);
  EXPECT_TRUE(docTemplate->GetDocuments().empty());
  EXPECT_TRUE(Frame()->GetChildren().empty());
  EXPECT_EQ(Frame()->GetMenuId(), IDR_MAINFRAME);
}

// New documents are numbered in order; a new document that was refused uses up
// no number.
TEST_F(WorkbenchTest, ARefusedNewDocumentUsesUpNoNumber) {
  ASSERT_TRUE(Start());
  platform::gui::ModalDialogScript script;
  // The first New is refused; the second cancels the count, which still gives one type, and then
  // cancels the properties.
  script.Then(TypeAndClickOk(IDC_NB_RESOURCES, "2000000000"))
      .Then([](CDialog& d) { user::Click(d, IDCANCEL); })
      .Then([](CDialog& d) { user::Click(d, IDCANCEL); });
  ASSERT_TRUE(Frame()->ExecuteCommand(ID_FILE_NEW));
  ASSERT_FALSE(m_app->HasOpenDocument());
  ASSERT_TRUE(Frame()->ExecuteCommand(ID_FILE_NEW));
  ASSERT_TRUE(m_app->HasOpenDocument());
  // The refused attempt consumed no number, so the first document opened is numbered 1.
  EXPECT_EQ(m_app->GetOpenDocument()->GetTitle(), "DURV1");
}
