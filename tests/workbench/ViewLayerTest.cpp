#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <optional>
#include <string>
#include <vector>

#include "FileSizeLimitChild.h"
#include "ViewInput.h"
#include "WorkbenchFixture.h"
#include "platform/TextFile.h"
#include "platform/gui/DC.h"
#include "platform/gui/DocTemplate.h"
#include "platform/gui/Document.h"
#include "platform/gui/MessageBox.h"
#include "platform/gui/PrintDialog.h"
#include "platform/gui/PrintInfo.h"
#include "platform/gui/View.h"
#include "platform/gui/WindowWidgets.h"
#include "resources/Resource.h"
#include "workbench/ChildFrm.h"

namespace {

// A view that logs the messages its window receives.
class LoggingView : public CView {
 public:
  void OnDraw(CDC* dc) override {
    Log(dc->IsPrinting() ? "print" : "draw");
    dc->Rectangle(0, 0, 40, 40);
  }
  void OnInitialUpdate() override { Log("init"); }
  void OnLButtonUp(UINT, CPoint point) override { Log("up " + std::to_string(point.x)); }
  void OnLButtonDblClk(UINT, CPoint point) override { Log("double " + std::to_string(point.x)); }
  BOOL OnMouseWheel(UINT, short delta, CPoint) override {
    Log("wheel " + std::to_string(delta));
    return TRUE;
  }
  void OnKeyDown(UINT key, UINT, UINT) override { Log("down " + std::to_string(key)); }
  void OnKeyUp(UINT key, UINT, UINT) override { Log("up " + std::to_string(key)); }
  void OnBeginPrinting(CDC*, CPrintInfo*) override { Log("begin"); }
  void OnEndPrinting(CDC*, CPrintInfo*) override { Log("end"); }

  void Log(const std::string& entry) { log.push_back(entry); }
  std::vector<std::string> log;
};

// A window of its own around a logging view.
struct ViewWindow {
  ViewWindow() {
    widget = new platform::gui::WndWidget(&view);
    view.AttachWidget(widget);
    widget->resize(300, 200);
  }
  LoggingView view;
  QWidget* widget;
};

using Log = std::vector<std::string>;

}  // namespace

TEST(ViewLayer, KeysReachTheViewAsVirtualKeysAndAHeldKeyIsReleasedOnce) {
  const struct {
    int key;
    Qt::KeyboardModifiers modifiers;
    Log expected;
  } cases[] = {
      {Qt::Key_Delete, Qt::NoModifier, {"down 46", "up 46"}},
      {Qt::Key_Plus, Qt::KeypadModifier, {"down 107", "up 107"}},
      {Qt::Key_Minus, Qt::KeypadModifier, {"down 109", "up 109"}},
      // The main keyboard's plus and minus, and keys whose toolkit codes equal
      // a virtual key (the full stop is 46, like Delete), are no keys of ours.
      {Qt::Key_Plus, Qt::NoModifier, {}},
      {Qt::Key_Minus, Qt::NoModifier, {}},
      {Qt::Key_Period, Qt::NoModifier, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    ViewWindow window;
    view_input::PressKey(window.widget, c.key, c.modifiers);
    EXPECT_EQ(window.view.log, c.expected);
  }
  ViewWindow window;
  view_input::PressKey(window.widget, Qt::Key_Delete, Qt::NoModifier, 3);
  EXPECT_EQ(window.view.log, (Log{"down 46", "down 46", "down 46", "down 46", "up 46"}));
}

TEST(ViewLayer, TheReleaseAfterADoubleClickIsNoButtonUp) {
  ViewWindow window;
  view_input::DoubleClick(window.widget, QPoint(7, 5));
  view_input::Click(window.widget, QPoint(9, 5));
  EXPECT_EQ(window.view.log, (Log{"up 7", "double 7", "up 9"}));
}

TEST(ViewLayer, OnlyAVerticalWheelTurnsTheWheel) {
  ViewWindow window;
  view_input::Wheel(window.widget, QPoint(120, 0));
  view_input::Wheel(window.widget, QPoint(0, -120));
  view_input::Wheel(window.widget, QPoint(0, 240));
  EXPECT_EQ(window.view.log, (Log{"wheel -120", "wheel 240"}));
}

TEST(ViewLayer, AClientAreaFillsThePageWithItsAspectRatioKept) {
  const QRect page(10, 20, 1000, 800);
  EXPECT_EQ(platform::gui::FitToPage(QSize(400, 200), page), QRect(10, 20, 1000, 500));
  EXPECT_EQ(platform::gui::FitToPage(QSize(200, 400), page), QRect(10, 20, 400, 800));
  EXPECT_EQ(platform::gui::FitToPage(QSize(0, 0), page), QRect(10, 20, 800, 800));
  EXPECT_EQ(platform::gui::PageOrientationFor(QSize(400, 200)), QPageLayout::Landscape);
  EXPECT_EQ(platform::gui::PageOrientationFor(QSize(200, 400)), QPageLayout::Portrait);
  EXPECT_EQ(platform::gui::PageOrientationFor(QSize(300, 300)), QPageLayout::Portrait);
}

// A wide window prints on a landscape page, a tall one on a portrait page.
TEST(ViewLayer, PrintingTurnsThePageToTheWindowsAspect) {
  QTemporaryDir directory;
  for (const QSize& size : {QSize(600, 300), QSize(300, 600)}) {
    const std::string path = (directory.path() + "/page.pdf").toStdString();
    platform::gui::PrintDialogScript script;
    script.QueueAnswer(path);
    ViewWindow window;
    window.widget->resize(size);
    window.view.OnFilePrint();
    QFile pdf(QString::fromStdString(path));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    const int box = bytes.indexOf("/MediaBox [");
    ASSERT_GE(box, 0);
    const QList<QByteArray> numbers = bytes.mid(box + 11, bytes.indexOf(']', box) - box - 11).simplified().split(' ');
    ASSERT_EQ(numbers.size(), 4);
    EXPECT_EQ(numbers[2].toDouble() > numbers[3].toDouble(), size.width() > size.height()) << bytes.mid(box, 40).data();
  }
}

TEST(ViewLayer, PrintingDrawsOnePageOnThePrinterOrNothingWhenCancelled) {
  QTemporaryDir directory;
  const std::string path = (directory.path() + "/page.pdf").toStdString();
  platform::gui::PrintDialogScript script;
  script.QueueAnswer(std::nullopt);
  script.QueueAnswer(path);

  ViewWindow window;
  window.view.OnFilePrint();
  EXPECT_EQ(script.Shown(), 1);
  EXPECT_TRUE(window.view.log.empty());
  EXPECT_FALSE(QFile::exists(QString::fromStdString(path)));

  window.view.OnFilePrint();
  EXPECT_EQ(window.view.log, (Log{"begin", "print", "end"}));
  QFile pdf(QString::fromStdString(path));
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  const QByteArray bytes = pdf.readAll();
  EXPECT_TRUE(bytes.startsWith("%PDF"));
  EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "), 1);

  // A printer that cannot be opened (a PDF file without a name) says so and draws nothing.
  platform::gui::MessageBoxRecorder boxes;
  script.QueueAnswer(std::string());
  window.view.log.clear();
  window.view.OnFilePrint();
  EXPECT_TRUE(window.view.log.empty());
  ASSERT_EQ(boxes.Entries().size(), 1u);
  EXPECT_EQ(boxes.Entries()[0].text, "The printer could not be opened; nothing was printed.");
}

// A PDF file that cannot be written whole says why in the words of a save and
// leaves any file of that name as it was, and no other file: past the
// file-size limit, where the program goes on, or in a folder that is missing.
TEST(ViewLayer, APrintToAFileThatCannotBeWrittenSaysWhyAndLeavesAnyOldFile) {
  QTemporaryDir directory;
  const std::string old = directory.filePath("old.pdf").toStdString();
  ASSERT_FALSE(platform::WriteTextFile(old, "%PDF old"));
  const struct {
    const char* what;
    std::string path;
    const char* reason;
    std::optional<std::string> bytes;  // of the path afterwards
  } cases[] = {
      {"a new file", directory.filePath("new.pdf").toStdString(),
       "the file would be larger than the size allowed for your files", std::nullopt},
      {"an old file", old, "the file would be larger than the size allowed for your files", "%PDF old"},
      {"a missing folder", directory.filePath("missing/new.pdf").toStdString(), "the folder does not exist",
       std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The page's PDF takes more than 1 KiB.
    const std::string told = UnderFileSizeLimit(1024, [&c] {
      platform::gui::PrintDialogScript script;
      script.QueueAnswer(c.path);
      platform::gui::MessageBoxRecorder boxes;
      ViewWindow window;
      window.view.OnFilePrint();
      return boxes.Texts().size() == 1 ? boxes.Texts()[0] : "boxes: " + std::to_string(boxes.Texts().size());
    });
    EXPECT_EQ(told, "The page could not be printed: writing " + c.path + " failed because " + c.reason +
                        "; any file of that name is unchanged.");
    EXPECT_EQ(platform::ReadTextFile(c.path), c.bytes);
    EXPECT_EQ(QDir(directory.path()).entryList(QDir::Files | QDir::Hidden).join(' ').toStdString(), "old.pdf");
  }
}

namespace {

// A view that draws a red square and prints it in colour or, as the print
// dialog can ask, in grayscale.
class RedSquareView : public CView {
 public:
  explicit RedSquareView(bool grayscale) : m_grayscale(grayscale) {}
  void OnDraw(CDC* dc) override {
    CPen red(PS_SOLID, 1, RGB(255, 0, 0));
    CPen* previous = dc->SelectObject(&red);
    dc->Rectangle(0, 0, 40, 40);
    dc->SelectObject(previous);
  }
  BOOL OnPreparePrinting(CPrintInfo* info) override {
    if (!DoPreparePrinting(info)) return FALSE;
    if (m_grayscale) info->GetPrinter()->setColorMode(QPrinter::GrayScale);
    return TRUE;
  }

 private:
  bool m_grayscale;
};

// The drawing operators of a PDF: its streams, unpacked.
std::string PdfOperators(const QByteArray& pdf) {
  std::string operators;
  for (qsizetype start = pdf.indexOf("stream\n"); start >= 0; start = pdf.indexOf("stream\n", start)) {
    start += 7;
    const qsizetype end = pdf.indexOf("endstream", start);
    if (end < 0) break;
    // Flate streams, with the expected size that the unpacking reads first.
    operators += qUncompress(QByteArray("\0\1\0\0", 4) + pdf.mid(start, end - start)).toStdString();
    start = end + 9;
  }
  return operators;
}

}  // namespace

TEST(ViewLayer, APageAskedForInGrayscaleIsPrintedInGrays) {
  QTemporaryDir directory;
  const std::string path = directory.filePath("page.pdf").toStdString();
  for (bool grayscale : {false, true}) {
    SCOPED_TRACE(grayscale ? "grayscale" : "colour");
    RedSquareView view(grayscale);
    view.AttachWidget(new platform::gui::WndWidget(&view));
    platform::gui::PrintDialogScript script;
    script.QueueAnswer(path);
    view.OnFilePrint();
    const std::string operators = PdfOperators(QByteArray::fromStdString(platform::ReadTextFile(path).value_or("")));
    // The red stroke, or its gray: 87 of 255.
    EXPECT_EQ(operators.find("1 0 0 SCN") != std::string::npos, !grayscale) << operators;
    EXPECT_EQ(operators.find("0.3411764") != std::string::npos, grayscale) << operators;
  }
}

// A document template whose view logs; its document processes events while it
// loads, as a dialog shown then would.
class EventfulDocument : public CDocument {
 public:
  BOOL OnNewDocument() override {
    QCoreApplication::processEvents();
    return TRUE;
  }
};

TEST_F(WorkbenchTest, ADocumentWindowPaintsItsViewOnlyAfterTheInitialUpdateAndFocusesIt) {
  ASSERT_TRUE(Start());
  CMultiDocTemplate docTemplate(IDR_MAINFRAME, RUNTIME_CLASS(EventfulDocument), RUNTIME_CLASS(CChildFrame),
                                RUNTIME_CLASS(LoggingView));
  CDocument* document = docTemplate.OpenDocumentFile(nullptr);
  ASSERT_NE(document, nullptr);
  auto* view = dynamic_cast<LoggingView*>(document->GetViews().front());
  view->GetWidget()->repaint();
  QCoreApplication::processEvents();
  ASSERT_FALSE(view->log.empty());
  EXPECT_EQ(view->log.front(), "init");
  EXPECT_EQ(view->log.back(), "draw");
  EXPECT_TRUE(view->GetWidget()->hasFocus());
  docTemplate.CloseAllDocuments();
}
