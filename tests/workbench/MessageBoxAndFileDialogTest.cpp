#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/gui/FileDialog.h"
#include "platform/gui/MessageBox.h"

using namespace platform::gui;

TEST(MessageBox, CaptionIsTheProgramsAndTheIconWarnsUnlessTheStyleNamesOne) {
  MessageBoxRecorder boxes;
  EXPECT_EQ(ShowMessageBox("plain"), IDOK);
  EXPECT_EQ(ShowMessageBox("stop", MB_OK | MB_ICONSTOP), IDOK);
  boxes.QueueAnswer(IDNO);
  EXPECT_EQ(ShowMessageBox("ask", MB_YESNO), IDNO);
  EXPECT_EQ(ShowMessageBox("ask again", MB_YESNO), IDYES);
  ASSERT_EQ(boxes.Entries().size(), 4u);
  EXPECT_EQ(boxes.Entries()[0].caption, "VARNEK");
  EXPECT_EQ(boxes.Entries()[0].Icon(), static_cast<UINT>(MB_ICONEXCLAMATION));
  EXPECT_EQ(boxes.Entries()[1].Icon(), static_cast<UINT>(MB_ICONSTOP));
  EXPECT_EQ(boxes.Entries()[2].Icon(), static_cast<UINT>(MB_ICONQUESTION));
}

TEST(FileDialog, FilterStringsSplitIntoDescriptionAndPatterns) {
  std::vector<FileFilter> filters = ParseFileFilter("Project files (*.rcp)|*.rcp|Data (*.txt;*.csv)|*.txt;*.csv||");
  ASSERT_EQ(filters.size(), 2u);
  EXPECT_EQ(filters[0].description, "Project files (*.rcp)");
  EXPECT_EQ(filters[0].patterns, "*.rcp");
  EXPECT_EQ(filters[1].patterns, "*.txt;*.csv");
  EXPECT_TRUE(ParseFileFilter("").empty());
}

class FileDialogFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    m_dir = std::filesystem::temp_directory_path() /
            ("varnek-file-dialog-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(m_dir);
  }
  void TearDown() override { std::filesystem::remove_all(m_dir); }
  std::string Path(const std::string& name) const { return (m_dir / name).string(); }
  void Touch(const std::string& name) const { std::ofstream(Path(name)) << "x"; }

  std::filesystem::path m_dir;
};

TEST_F(FileDialogFiles, SaveAddsTheDefaultExtensionAndPassesTheRequest) {
  FileDialogScript script;
  script.QueueAnswer(Path("out"));
  CFileDialog dialog(FALSE, "rcp", "project.rcp", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                     "Project files (*.rcp)|*.rcp|All Files (*)|*||");
  ASSERT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.GetPathName(), Path("out.rcp"));
  ASSERT_EQ(script.Requests().size(), 1u);
  const FileDialogRequest& request = script.Requests()[0];
  EXPECT_FALSE(request.open);
  EXPECT_EQ(request.defaultExtension, "rcp");
  EXPECT_EQ(request.fileName, "project.rcp");
  ASSERT_EQ(request.filters.size(), 2u);
  EXPECT_EQ(request.filters[1].description, "All Files (*)");
}

// Replacing an existing file is asked first; No returns to the dialog.
TEST_F(FileDialogFiles, SaveOverAnExistingFileAsksBeforeReplacing) {
  Touch("old.rcp");
  FileDialogScript script;
  MessageBoxRecorder boxes;
  script.QueueAnswer(Path("old"));
  script.QueueAnswer(Path("old.rcp"));
  boxes.QueueAnswer(IDNO);
  boxes.QueueAnswer(IDYES);
  CFileDialog dialog(FALSE, "rcp", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, "Project files (*.rcp)|*.rcp||");
  ASSERT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.GetPathName(), Path("old.rcp"));
  EXPECT_EQ(script.Requests().size(), 2u);
  EXPECT_EQ(boxes.Texts(), (std::vector<std::string>(2, "old.rcp already exists.\nDo you want to replace it?")));
  EXPECT_EQ(boxes.Entries()[0].style, static_cast<UINT>(MB_YESNO | MB_ICONEXCLAMATION));
}

TEST_F(FileDialogFiles, OpenTakesAFileWithoutExtensionAsChosen) {
  Touch("plain");
  Touch("other.rcp");
  FileDialogScript script;
  script.QueueAnswer(Path("plain"));
  script.QueueAnswer(Path("other"));
  script.QueueAnswer(std::nullopt);
  CFileDialog first(TRUE, "rcp", nullptr, OFN_HIDEREADONLY, "Project files (*.rcp)|*.rcp|All Files (*)|*||");
  ASSERT_EQ(first.DoModal(), IDOK);
  EXPECT_EQ(first.GetPathName(), Path("plain"));
  CFileDialog second(TRUE, "rcp", nullptr, OFN_HIDEREADONLY, "Project files (*.rcp)|*.rcp||");
  ASSERT_EQ(second.DoModal(), IDOK);
  EXPECT_EQ(second.GetPathName(), Path("other.rcp"));
  CFileDialog third(TRUE, "rcp", nullptr, OFN_HIDEREADONLY, "Project files (*.rcp)|*.rcp||");
  EXPECT_EQ(third.DoModal(), IDCANCEL);
}
