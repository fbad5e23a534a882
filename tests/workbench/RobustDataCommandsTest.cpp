/*
 * Drives the robust-data commands through the frame's command dispatch, using a queued file-dialog
 * answer and recorded message boxes, on a small project. Saving writes the active project's data
 * and names the path. Reading checks the file, corrects values that are out of range and installs
 * the result on a copy, leaving the committed project as it was. A file that is refused or cannot
 * be read shows one message and installs no copy. The data dialog edits a copy that only OK
 * installs, and a read over an edited copy corrects against that copy's durations.
 */
#include <fstream>
#include <sstream>

#include "WorkbenchFixture.h"
#include "core/Project.h"
#include "platform/TextFile.h"
#include "platform/gui/DialogUser.h"
#include "resources/DialogTemplates.h"
#include "resources/Resource.h"
#include "workbench/DURVDoc.h"
#include "workbench/RobustDataDialog.h"
#include "workbench/computation/RobustDataFile.h"

using namespace platform::gui;

namespace {

// Activity 1 of the small project has duration 3.
class RobustDataCommandsTest : public WorkbenchTest {
 protected:
  // Recording the box count after start-up keeps any messages shown while the project opens out of
  // NewBoxes.
  void SetUp() override {
    ASSERT_TRUE(Start({WriteFile("small.rcp", kSmallProject)}));
    m_document = m_app->GetOpenDocument();
    m_seenBoxes = m_boxes.Texts().size();
  }
  // Reads the whole file into a string, so tests compare exact text, including spacing and
  // newlines.
  std::string ReadBack(const std::string& path) const {
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
  }
  // Reads a file of this text through the command.
  void Read(const std::string& text) {
    // Queues the path as the file dialog's answer before the command asks for one.
    m_files.QueueAnswer(WriteFile("data.txt", text));
    ASSERT_TRUE(Frame()->ExecuteCommand(ID_READ_ROBUST_DATA));
  }
  // Returns only the texts shown since the previous call, or since SetUp, and moves the mark
  // forward, so each check sees just the boxes its own commands produced.
  std::vector<std::string> NewBoxes() {
    std::vector<std::string> texts = m_boxes.Texts();
    texts.erase(texts.begin(), texts.begin() + static_cast<long>(m_seenBoxes));
    m_seenBoxes = m_boxes.Texts().size();
    return texts;
  }

  CDURVDoc* m_document = nullptr;
  std::size_t m_seenBoxes = 0;
};

}  // namespace

TEST_F(RobustDataCommandsTest, SavingWritesTheActiveProjectsDataAndSaysWhere) {
  // The expected file below shows how these arguments come out: weight 7, then a, c, b as 2, 3, 6.
  // The call passes 6 before 3, while the file writes a, c, b in that order.
  m_document->GetProject()->SetActivityRobustData(1, 7, 2, 6, 3);
  for (UINT id : {ID_READ_ROBUST_DATA, ID_SAVE_ROBUST_DATA, ID_SHOW_ROBUST_DATA})
    EXPECT_TRUE(Frame()->QueryCommandState(id).IsEnabled()) << id;
  const std::string path = PathOf("saved.txt");
  m_files.QueueAnswer(path);
  ASSERT_TRUE(Frame()->ExecuteCommand(ID_SAVE_ROBUST_DATA));
  ASSERT_EQ(m_files.Requests().size(), 1u);
  const FileDialogRequest& request = m_files.Requests()[0];
  EXPECT_FALSE(request.open);
  EXPECT_EQ(request.defaultExtension, "txt");
  EXPECT_EQ(request.fileName, "robust_data");
  ASSERT_EQ(request.filters.size(), 1u);
  EXPECT_EQ(request.filters[0].description, "TXT File (*.txt)");
  EXPECT_EQ(request.filters[0].patterns, "*.txt");
  // Each number is right-aligned in three characters, with one space between numbers and one line
  // per activity, both dummies included.
  EXPECT_EQ(ReadBack(path), "  0   0   0   0   0\n  1   7   2   3   6\n  2  38   0   0   0\n");
  EXPECT_EQ(NewBoxes(), std::vector<std::string>{"Robust scheduling data exported as " + path});

  // Read back: nothing to report, and the copy holds the same data.
  m_files.QueueAnswer(path);
  // Reading the saved file back reports no corrections, so the written values already pass the
  // read checks.
  ASSERT_TRUE(Frame()->ExecuteCommand(ID_READ_ROBUST_DATA));
  EXPECT_EQ(m_files.Requests()[1].open, true);
  EXPECT_EQ(NewBoxes(), std::vector<std::string>{"Robust scheduling data read\n"});
  ASSERT_TRUE(m_document->IsCloneActive());
  // Writing the installed copy reproduces the saved file exactly, so saving and reading
  // round-trip.
  EXPECT_EQ(WriteRobustData(*m_document->GetActiveProject()), ReadBack(path));
}

TEST_F(RobustDataCommandsTest, AFileThatCannotBeWrittenOrReadIsNamedAndChangesNothing) {
  // The folder does not exist, so the save cannot create the file.
  const std::string missing = PathOf("no such folder/data.txt");
  m_files.QueueAnswer(missing);
  ASSERT_TRUE(Frame()->ExecuteCommand(ID_SAVE_ROBUST_DATA));
  // A disk that fills up part-way leaves the file the save was to replace.
  const std::string full = WriteFile("full.txt", "the old data\n");
  m_files.QueueAnswer(full);
  // Caps writing so this save fails part-way. The cap must be cleared afterwards, or later writes
  // in this test would be cut short too.
  platform::SetWriteLimitForTesting(10);
  ASSERT_TRUE(Frame()->ExecuteCommand(ID_SAVE_ROBUST_DATA));
  platform::SetWriteLimitForTesting(std::nullopt);
  EXPECT_EQ(ReadBack(full), "the old data\n");
  m_files.QueueAnswer(missing);
  ASSERT_TRUE(Frame()->ExecuteCommand(ID_READ_ROBUST_DATA));
  m_files.QueueAnswer(PathOf(""));  // a folder opens but does not read
  ASSERT_TRUE(Frame()->ExecuteCommand(ID_READ_ROBUST_DATA));
  // The replace question for full.txt comes before that file's failed save, and each failure
  // message names the path and its cause.
  EXPECT_EQ(NewBoxes(), (std::vector<std::string>{
                            "The robust scheduling data could not be saved: writing " + missing +
                                " failed because the folder does not exist; any file of that name is unchanged.",
                            "full.txt already exists.\nDo you want to replace it?",
                            "The robust scheduling data could not be saved: writing " + full +
                                " failed because there is no room left on the disk; any file of that name is "
                                "unchanged.",
                            "The robust scheduling data could not be read: reading " + missing + " failed.",
                            "The robust scheduling data could not be read: reading " + PathOf("") + " failed."}));
  EXPECT_EQ(m_boxes.Entries().back().Icon(), static_cast<UINT>(MB_ICONEXCLAMATION));
  // None of the failed reads installed a copy.
  EXPECT_FALSE(m_document->IsCloneActive());
}

TEST_F(RobustDataCommandsTest, ReadingReportsCorrectionsAndInstallsThemOnACopy) {
  const int committedWeight = m_document->GetProject()->GetWeight(1);
  // Weight 150 is lowered to 100, and b = 2 is raised to 3, activity 1's duration, so 1 <= 2 <= 3
  // holds. The corrections come in one box, before the confirmation box.
  Read("0 0 0 0 0\n1 150 1 2 2\n2 38 0 0 0\n");
  EXPECT_EQ(NewBoxes(), (std::vector<std::string>{"The following changes were made to the input data:\n\n"
                                                  "Weight of activity 1 decreased to 100\n"
                                                  "Parameter value b of activity 1 increased to 3\n",
                                                  "Robust scheduling data read\n"}));
  ASSERT_TRUE(m_document->IsCloneActive());
  const CProject& copy = *m_document->GetActiveProject();
  EXPECT_EQ(copy.GetWeight(1), 100);
  EXPECT_EQ(copy.GetMinimumDuration(1), 1);
  EXPECT_EQ(copy.GetMostLikelyDuration(1), 2);
  EXPECT_EQ(copy.GetMaximumDuration(1), 3);
  // The corrections reach only the copy.
  EXPECT_EQ(m_document->GetProject()->GetWeight(1), committedWeight);
}

TEST_F(RobustDataCommandsTest, ARejectedFileShowsOnlyItsReason) {
  // Here a = 4 exceeds c = 3, so the whole file is refused rather than corrected.
  Read("0 0 0 0 0\n1 150 4 3 6\n2 38 0 0 0\n");
  // The second group stops after four numbers, so the file holds fewer than the three groups of
  // five the message names.
  Read("0 0 0 0 0\n1 5 1 2\n");
  EXPECT_EQ(NewBoxes(),
            (std::vector<std::string>{"Invalid input file: not all of the data satisfied the constraint a <= c <= b\n"
                                      "No changes to the project have been made.\n\n"
                                      "Activity 1, on line 2: a = 4, c = 3, b = 6.\n",
                                      "Invalid input file: the file holds fewer than 3 groups of five integers\n"
                                      "No changes to the project have been made.\n\n"
                                      "Its last number stands on line 2, in the group of activity 1.\n"}));
  // Neither refused file installed a copy.
  EXPECT_FALSE(m_document->IsCloneActive());
}

// The dialog works on a copy: Cancel drops it, OK installs it with every change.
TEST_F(RobustDataCommandsTest, TheDataDialogInstallsItsCopyOnlyOnOk) {
  CProject* committed = m_document->GetProject();
  const std::string before = WriteRobustData(*committed);
  // Row 2 of the list is activity 2, whose weight is checked afterwards. Change Selected opens the
  // activity properties dialog, and the script's next step answers it.
  auto changeWeight = [](CDialog& d) {
    user::ClickListItem(d, IDC_ROBUST_DATA_LIST, 2);
    user::Click(d, IDC_CHANGE_SELECTED);
  };
  {
    ModalDialogScript script;
    // The comma operator runs changeWeight, including the nested properties dialog, before the
    // outer Cancel. So the second script step runs inside the first.
    script.Then([&](CDialog& d) { changeWeight(d), user::Click(d, IDCANCEL); }).Then([](CDialog& d) {
      user::TypeText(d, IDC_WEIGHT, "60"), user::Click(d, IDOK);
    });
    ASSERT_TRUE(Frame()->ExecuteCommand(ID_SHOW_ROBUST_DATA));
    EXPECT_EQ(script.Shown(), (std::vector<int>{IDD_ROBUST_DATA, IDD_ACTIVITY_PROPERTIES}));
  }
  // Cancel drops the copy even though the properties dialog got OK.
  EXPECT_FALSE(m_document->IsCloneActive());
  EXPECT_EQ(WriteRobustData(*committed), before);
  {
    ModalDialogScript script;
    script.Then([&](CDialog& d) { changeWeight(d), user::Click(d, IDOK); }).Then([](CDialog& d) {
      user::TypeText(d, IDC_WEIGHT, "60"), user::Click(d, IDOK);
    });
    ASSERT_TRUE(Frame()->ExecuteCommand(ID_SHOW_ROBUST_DATA));
  }
  // OK installs the copy with weight 60 as the active project, while the committed project still
  // writes the same data.
  ASSERT_TRUE(m_document->IsCloneActive());
  EXPECT_EQ(m_document->GetActiveProject()->GetWeight(2), 60);
  EXPECT_EQ(WriteRobustData(*committed), before);
}

// The corrections follow the edited copy's durations, and the newer copy keeps its edits.
TEST_F(RobustDataCommandsTest, ReadingOverAnEditedCopyKeepsItsEdits) {
  // Installs an edited clone with duration 9, so the read finds a copy that is already active.
  std::unique_ptr<CProject> edited = m_document->GetProject()->Clone();
  edited->SetDuration(1, 9);
  m_document->SetClone(std::move(edited));
  // b = 4 is below the copy's duration 9, so it is raised to 9 rather than to the committed 3.
  // Weight 5 and the other values need no change.
  Read("0 0 0 0 0\n1 5 1 2 4\n2 38 0 0 0\n");
  EXPECT_EQ(NewBoxes(), (std::vector<std::string>{"The following changes were made to the input data:\n\n"
                                                  "Parameter value b of activity 1 increased to 9\n",
                                                  "Robust scheduling data read\n"}));
  const CProject& copy = *m_document->GetActiveProject();
  EXPECT_EQ(copy.GetDuration(1), 9);
  EXPECT_EQ(copy.GetMaximumDuration(1), 9);
  // The committed project keeps duration 3.
  EXPECT_EQ(m_document->GetProject()->GetDuration(1), 3);
}
