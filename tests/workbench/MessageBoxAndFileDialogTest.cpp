/*
 * Tests the message box and file dialog wrappers in two ways. Some tests use recorders and
 * scripts: MessageBoxRecorder and FileDialogScript capture what would be shown and hand back
 * queued answers instead of opening a window. Others build the real Qt box with CreateMessageBox,
 * lay it out on screen, and inspect its QTextEdit for size, scrolling, wrapping and byte escaping.
 * FileDialogFiles gives each test its own temporary directory, removed at teardown, so a check for
 * whether a file exists sees only the files that test created.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/gui/FileDialog.h"
#include "platform/gui/MessageBox.h"

using namespace platform::gui;

// The one queued IDNO answers only the first Yes/No box; the second Yes/No box, with nothing
// queued, gets IDYES, and the OK boxes get IDOK. Entry 0 had no icon bit in its style yet records
// MB_ICONEXCLAMATION, and the Yes/No box records MB_ICONQUESTION.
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

namespace {

// The box as the screen shows it, laid out, with its text area.
struct ShownBox {
  // Showing the box and processing events lets Qt lay it out, so the geometry, scroll range and
  // document size read by the tests are final. body stays null if no QTextEdit child exists, which
  // the tests assert before using it.
  explicit ShownBox(const std::string& text, UINT style = MB_OK) : box(CreateMessageBox(text, style)) {
    box->show();
    QApplication::processEvents();
    body = box->findChild<QTextEdit*>();
  }
  QRect Screen() const { return box->screen()->availableGeometry(); }

  std::unique_ptr<QDialog> box;
  QTextEdit* body = nullptr;
};

}  // namespace

// The report of 244 corrections (every weight 500 and every b 0 on a J120
// project) scrolls inside a box that fits the screen and holds every line.
TEST(MessageBox, ALongReportScrollsWithinTheScreen) {
  // The loop runs 122 times with two lines each, giving the 244 correction lines. The whole text
  // is compared back at the end, so none of it may be cut off to make the box fit.
  std::string report = "The following changes were made to the input data:\n\n";
  for (int i = 0; i < 122; ++i)
    report += "Weight of activity " + std::to_string(i) + " decreased to 100\nParameter value b of activity " +
              std::to_string(i) + " increased to 7\n";
  const ShownBox shown(report);
  ASSERT_NE(shown.body, nullptr);
  EXPECT_LE(shown.box->height(), shown.Screen().height());
  EXPECT_LE(shown.box->width(), shown.Screen().width());
  // A vertical scroll maximum above 0 means the text is taller than the viewport. The brief
  // message below keeps a maximum of 0.
  EXPECT_GT(shown.body->verticalScrollBar()->maximum(), 0);
  EXPECT_EQ(shown.body->toPlainText().toStdString(), report);
  // A short message needs no scrolling.
  const ShownBox brief("Robust scheduling data read\n");
  EXPECT_EQ(brief.body->verticalScrollBar()->maximum(), 0);
}

// An escaped token of 160 characters and a long path without blanks wrap
// inside the box: no line is wider than the text area, the closing quote shows.
TEST(MessageBox, LongTokensWrapInsideTheBox) {
  // The second text has two 160-character tokens joined by slashes, so there is no blank to break
  // at anywhere in the path.
  const std::string token(160, 'x');
  for (const std::string& text : {"Invalid input file: line 2: \"" + token + "\" is not an integer",
                                  "Cannot open the file /" + token + "/" + token + "/project.rcp."}) {
    const ShownBox shown(text);
    EXPECT_LE(shown.box->width(), shown.Screen().width());
    // A document no wider than the viewport means nothing spills sideways. More than one line in
    // the first (and only) block proves the single paragraph was broken inside the token.
    EXPECT_LE(shown.body->document()->size().width(), shown.body->viewport()->width()) << text;
    EXPECT_GT(shown.body->document()->firstBlock().layout()->lineCount(), 1) << text;
    EXPECT_EQ(shown.body->toPlainText().toStdString(), text);
  }
}

// Bytes that belong to no UTF-8 character (a file name in another encoding)
// show as \xHH; valid characters, of any length, show as they are.
TEST(MessageBox, BytesOutsideUtf8ShowAsHex) {
  // The lone high byte after "caf" and the four malformed or cut-off sequences before ".rcp" are
  // each escaped byte by byte. The two-byte and four-byte sequences in the middle pass through
  // unchanged.
  const ShownBox shown(
      "Cannot open the file /tmp/caf\xE9 \xC3\xBC\xF0\x9F\x98\x80 \xC0\xAF\xED\xA0\x80\xF4\x90\x80\x80\xE2\x82.rcp.");
  EXPECT_EQ(shown.body->toPlainText(),
            QString::fromUtf8("Cannot open the file /tmp/caf\\xE9 \xC3\xBC\xF0\x9F\x98\x80 "
                              "\\xC0\\xAF\\xED\\xA0\\x80\\xF4\\x90\\x80\\x80\\xE2\\x82.rcp."));
}

// On the screen the buttons answer with their ids, and Escape means No in a
// Yes/No box and OK in an OK box.
TEST(MessageBox, TheScreensBoxAnswersWithItsButtonsAndEscape) {
  // Each press queues a zero-delay timer, so it fires only once the blocking ShowMessageBox has
  // entered its modal loop; it must therefore be queued before the call it answers. An empty name
  // sends Escape; any other name clicks the button whose text matches once the '&' mnemonic marker
  // is removed.
  auto press = [](const QString& button) {
    QTimer::singleShot(0, [button] {
      QWidget* box = QApplication::activeModalWidget();
      ASSERT_NE(box, nullptr);
      if (button.isEmpty()) {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(box, &escape);
        return;
      }
      for (QPushButton* candidate : box->findChildren<QPushButton*>())
        if (candidate->text().remove('&') == button) candidate->click();
    });
  };
  press("No");
  EXPECT_EQ(ShowMessageBox("ask", MB_YESNO), IDNO);
  press("Yes");
  EXPECT_EQ(ShowMessageBox("ask", MB_YESNO), IDYES);
  // Escape in a Yes/No box yields IDNO, while Escape in an OK box below yields IDOK.
  press("");
  EXPECT_EQ(ShowMessageBox("ask", MB_YESNO), IDNO);
  press("OK");
  EXPECT_EQ(ShowMessageBox("tell"), IDOK);
  press("");
  EXPECT_EQ(ShowMessageBox("tell"), IDOK);
}

// The string is read as '|'-separated pairs of description and patterns, and the closing "||" adds
// no filter. Two pairs give two filters, and an empty string gives none.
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
    // The directory name joins the run's random seed and the test name, so each test writes into a
    // directory of its own.
    m_dir = std::filesystem::temp_directory_path() /
            ("varnek-file-dialog-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(m_dir);
  }
  void TearDown() override { std::filesystem::remove_all(m_dir); }
  std::string Path(const std::string& name) const { return (m_dir / name).string(); }
  // Writes a single byte, which is enough to make the file exist for the overwrite and open
  // checks.
  void Touch(const std::string& name) const { std::ofstream(Path(name)) << "x"; }

  std::filesystem::path m_dir;
};

// The answer "out" has no extension, so the default "rcp" is appended. The request records
// open=false, the default extension, the initial file name and both parsed filters.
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
  // The first answer "old" becomes old.rcp, which exists, so the box asks; the queued IDNO reopens
  // the dialog and makes a second request. The second answer also exists, and IDYES accepts it.
  // Both questions name only the file, not its directory.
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

// "plain" exists, so it is taken as typed. For "other" no file has that bare name, so it comes
// back as other.rcp. A nullopt answer stands for the user cancelling, which makes DoModal return
// IDCANCEL.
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
