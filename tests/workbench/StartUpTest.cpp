#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMdiSubWindow>
#include <QMetaEnum>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "ChildProcess.h"
#include "WorkbenchFixture.h"
#include "core/RcpFile.h"
#include "platform/Trace.h"
#include "platform/gui/CalculationProgress.h"
#include "platform/gui/ControlBars.h"
#include "platform/gui/MDIChildWnd.h"
#include "platform/gui/RecentFileList.h"
#include "resources/Resource.h"
#include "workbench/DURVDoc.h"
#include "workbench/TekenView1.h"

TEST_F(WorkbenchTest, StartsWithTheMainFrameAlone) {
  ASSERT_TRUE(Start());
  CMainFrame* frame = Frame();
  EXPECT_EQ(frame->GetMenuId(), IDR_MAINFRAME);
  EXPECT_EQ(frame->GetMenuTitles(), (std::vector<std::string>{"&File", "&View", "&Help"}));
  EXPECT_TRUE(frame->GetChildren().empty());
  EXPECT_FALSE(m_app->HasOpenDocument());
  EXPECT_EQ(frame->GetWindowText(), "VARNEK");
  EXPECT_EQ(frame->GetStatusBar()->GetPaneText(0), "Ready");
  EXPECT_TRUE(frame->QueryCommandState(ID_FILE_NEW).IsEnabled());
  EXPECT_TRUE(frame->QueryCommandState(ID_FILE_OPEN).IsEnabled());
  EXPECT_TRUE(m_boxes.Entries().empty());
}

TEST_F(WorkbenchTest, AProjectOnTheCommandLineOpensInOneNetworkWindow) {
  const std::string path = WriteFile("small.rcp", kSmallProject);
  ASSERT_TRUE(Start({path}));
  CMainFrame* frame = Frame();
  ASSERT_EQ(frame->GetChildren().size(), 1u);
  EXPECT_TRUE(frame->GetActiveView()->IsKindOf(RUNTIME_CLASS(CTekenView)));
  EXPECT_EQ(frame->GetMenuId(), IDR_DURVTYPE);
  EXPECT_EQ(frame->GetWindowText(), "VARNEK - small.rcp");
  EXPECT_EQ(frame->MDIGetActive()->GetWindowText(), "small.rcp");
  ASSERT_TRUE(m_app->HasOpenDocument());
  const CProject* project = m_app->GetOpenDocument()->GetProject();
  ASSERT_NE(project, nullptr);
  EXPECT_EQ(project->GetNumberOfActivities(), 3);
  EXPECT_EQ(project->GetAvailability(0), 4);
  EXPECT_EQ(m_app->GetRecentFileList()->GetFiles(), std::vector<std::string>{path});
}

// A rejected or unreadable file named at start ends the program with status 1
// after its message; nothing of it stays open.
TEST_F(WorkbenchTest, ARejectedFileOnTheCommandLineEndsTheProgram) {
  const std::string corrupt = WriteFile("corrupt.rcp", "3 1\n4\n0 0 1 2\n3 2 1 7\n0 0 0\n");
  m_app = std::make_unique<CDURVApp>();
  EXPECT_EQ(platform::gui::RunApplication(*m_app, {corrupt}), 1);
  ASSERT_EQ(m_boxes.Entries().size(), 1u);
  EXPECT_EQ(m_boxes.Entries()[0].text,
            "Inputfile is corrupt: " + ReadRcpText("3 1\n4\n0 0 1 2\n3 2 1 7\n0 0 0\n").error);
  EXPECT_EQ(m_boxes.Entries()[0].Icon(), MB_ICONSTOP);
  EXPECT_FALSE(m_app->HasOpenDocument());

  m_app = std::make_unique<CDURVApp>();
  const std::string missing = PathOf("missing.rcp");
  EXPECT_EQ(platform::gui::RunApplication(*m_app, {missing}), 1);
  ASSERT_EQ(m_boxes.Entries().size(), 2u);
  EXPECT_NE(m_boxes.Entries()[1].text.find(missing), std::string::npos);
  EXPECT_EQ(m_boxes.Entries()[1].Icon(), MB_ICONEXCLAMATION);
}

// The command line's bytes reach the system as they are: a name that is not
// UTF-8 opens, shows with its odd byte spelled out and opens again from the
// recent-file list after a restart; a FIFO is refused at once rather than
// waiting for a writer.
TEST_F(WorkbenchTest, ANameThatIsNotUtf8OpensAndAFifoIsRefused) {
  const std::string path = WriteFile("caf\xE9.rcp", kSmallProject);
  ASSERT_TRUE(Start({path}));
  EXPECT_TRUE(m_app->HasOpenDocument());
  EXPECT_EQ(Frame()->GetWidget()->windowTitle().toStdString(), "VARNEK - caf\\xE9.rcp");
  Stop();
  ASSERT_TRUE(Start());
  EXPECT_EQ(Frame()->GetPopupItems("&File")[3], "&1 " + PathOf("caf\\xE9.rcp"));
  EXPECT_TRUE(Frame()->ExecuteCommand(ID_FILE_MRU_FILE1));
  ASSERT_TRUE(m_app->HasOpenDocument());
  EXPECT_EQ(m_app->GetOpenDocument()->GetPathName(), path);
  Stop();
  const std::string fifo = PathOf("pipe.rcp");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  m_app = std::make_unique<CDURVApp>();
  EXPECT_EQ(platform::gui::RunApplication(*m_app, {fifo}), 1);
  EXPECT_EQ(m_boxes.Texts().back(), "Cannot open the file " + fifo + ".");
}

// Every entry shows its path as it is, a long one shortened in its middle to
// half the screen's width, and opens its own file.
TEST_F(WorkbenchTest, RecentFilesSurviveARestartAndAFailingEntryIsRemoved) {
  std::string deep;
  for (char c = 'a'; c < 'f'; ++c) deep += std::string(40, c) + "/";
  const std::vector<std::string> names = {"first.rcp", "R&D dept/a&b.rcp", "tab\there/t.rcp", deep + "far.rcp"};
  std::vector<std::string> paths;
  for (const std::string& name : names) {
    QDir().mkpath(QFileInfo(QString::fromStdString(PathOf(name))).path());
    paths.push_back(WriteFile(name, kSmallProject));
  }
  ASSERT_TRUE(Start({paths[0]}));
  for (std::size_t i = 1; i < paths.size(); ++i) {
    Frame()->ExecuteCommand(ID_FILE_CLOSE);
    m_files.QueueAnswer(paths[i]);
    ASSERT_TRUE(Frame()->ExecuteCommand(ID_FILE_OPEN));
  }
  Frame()->ExecuteCommand(ID_FILE_CLOSE);
  Stop();

  ASSERT_TRUE(Start());
  EXPECT_EQ(m_app->GetRecentFileList()->GetFiles(), (std::vector<std::string>{paths.rbegin(), paths.rend()}));
  const std::vector<std::string> items = Frame()->GetPopupItems("&File");
  ASSERT_EQ(items.size(), 9u);
  EXPECT_EQ(std::vector<std::string>(items.begin() + 4, items.end()),
            (std::vector<std::string>{"&2 " + PathOf("tab\\there/t.rcp"), "&3 " + PathOf("R&&D dept/a&&b.rcp"),
                                      "&4 " + paths[0], "", "E&xit"}));
  const QString shortened = QString::fromStdString(items[3]);
  const std::string start = paths[0].substr(0, paths[0].find('/', 1));  // the first folder, as "/tmp"
  EXPECT_TRUE(shortened.startsWith(QString::fromStdString("&1 " + start + "/\xE2\x80\xA6/"))) << items[3];
  EXPECT_TRUE(shortened.endsWith("/far.rcp")) << items[3];
  const QScreen* screen = QGuiApplication::primaryScreen();
  EXPECT_LE(QFontMetrics(QApplication::font("QMenu")).horizontalAdvance(shortened.mid(3)),
            screen->availableGeometry().width() / 2);

  EXPECT_TRUE(Frame()->ExecuteCommand(ID_FILE_MRU_FILE1));
  ASSERT_TRUE(m_app->HasOpenDocument());
  EXPECT_EQ(m_app->GetOpenDocument()->GetPathName(), paths[3]);
  Frame()->ExecuteCommand(ID_FILE_CLOSE);
  std::remove(paths[2].c_str());
  EXPECT_TRUE(Frame()->ExecuteCommand(ID_FILE_MRU_FILE1 + 1));
  EXPECT_FALSE(m_app->HasOpenDocument());
  EXPECT_EQ(m_app->GetRecentFileList()->GetFiles(), (std::vector<std::string>{paths[3], paths[1], paths[0]}));
  EXPECT_TRUE(Frame()->ExecuteCommand(ID_FILE_MRU_FILE1 + 1));
  ASSERT_TRUE(m_app->HasOpenDocument());
  EXPECT_EQ(m_app->GetOpenDocument()->GetPathName(), paths[1]);
}

namespace {

// A chain of `n` one-period activities, each requiring the availability 1.
std::string ChainText(int n) {
  std::string text = std::to_string(n + 2) + " 1\n1\n0 0 1 2\n";
  for (int i = 1; i <= n; ++i) text += "1 1 1 " + std::to_string(i + 2) + "\n";
  return text + "0 0 0\n";
}

// Lets the process's address space grow by `bytes` from its size now.
bool LimitAddressSpaceGrowth(rlim_t bytes) {
  std::ifstream statm("/proc/self/statm");
  rlim_t pages = 0;
  if (!(statm >> pages)) return false;
  const rlim_t limit = pages * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE)) + bytes;
  const rlimit value{limit, limit};
  return ::setrlimit(RLIMIT_AS, &value) == 0;
}

}  // namespace

// A project too large for the memory left opens neither from File > Open, nor
// from the recent-file list, nor from the command line: a box says so each
// time, nothing of it stays open, its entry stays in the list, to open once
// more memory is free, and the start goes on. A small project opens after it.
TEST_F(WorkbenchTest, AProjectBeyondTheMemoryLeftIsSaidInABoxWhereverItComesFrom) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "the address sanitizer needs more address space than any limit that shows this";
#endif
  // Its text alone takes 13 MB, its project many times the 64 MiB left.
  const std::string chain = WriteFile("chain.rcp", ChainText(1000000));
  const std::string small = WriteFile("small.rcp", kSmallProject);
  const std::string told = InChildProcess([&] {
    std::string seen;
    const auto look = [&](const std::string& how) {
      seen += how + ": " + std::to_string(m_boxes.Texts().size()) +
              " boxes, the last: " + (m_boxes.Texts().empty() ? std::string("none") : m_boxes.Texts().back()) +
              (m_app->HasOpenDocument() ? " open" : " none open") + ", windows " +
              std::to_string(Frame()->GetChildren().size()) + ", recent";
      for (const std::string& file : m_app->GetRecentFileList()->GetFiles()) seen += " " + file;
      seen += "\n";
    };
    if (!Start()) return std::string("no start");
    m_app->GetRecentFileList()->Add(small);
    m_app->GetRecentFileList()->Add(chain);
    if (!LimitAddressSpaceGrowth(rlim_t{64} << 20)) return std::string("no limit");
    m_files.QueueAnswer(chain);
    Frame()->ExecuteCommand(ID_FILE_OPEN);
    look("File > Open");
    Frame()->ExecuteCommand(ID_FILE_MRU_FILE1);
    look("recent file");
    Stop();
    look(Start({chain}) ? "command line" : "command line, no start");
    m_files.QueueAnswer(small);
    Frame()->ExecuteCommand(ID_FILE_OPEN);
    look("then small.rcp");
    return seen;
  });
  const std::string box = "the last: There is not enough memory to open the file " + chain + ".";
  EXPECT_EQ(told, "File > Open: 1 boxes, " + box + " none open, windows 0, recent " + chain + " " + small +
                      "\nrecent file: 2 boxes, " + box + " none open, windows 0, recent " + chain + " " + small +
                      "\ncommand line: 3 boxes, " + box + " none open, windows 0, recent " + chain + " " + small +
                      "\nthen small.rcp: 3 boxes, " + box + " open, windows 1, recent " + small + " " + chain + "\n");
}

TEST_F(WorkbenchTest, RecentFileMenuShowsAGreyedPlaceholderWhenEmpty) {
  ASSERT_TRUE(Start());
  const std::vector<std::string> items = Frame()->GetPopupItems("&File");
  ASSERT_GE(items.size(), 4u);
  EXPECT_EQ(items[3], "Recent File");
  EXPECT_FALSE(Frame()->QueryCommandState(ID_FILE_MRU_FILE1).IsEnabled());
}

TEST(UserLibrary, LoadsOnlyFromTheNamedDirectory) {
  platform::TraceCapture trace;
  EXPECT_NE(LoadUserLibrary(std::string(VARNEK_TEST_LIBRARY_DIR) + "/early_start"), nullptr);
  EXPECT_EQ(trace.Text(), "Library loaded\n");
  platform::TraceCapture missing;
  EXPECT_EQ(LoadUserLibrary(VARNEK_TEST_LIBRARY_DIR), nullptr);
  EXPECT_FALSE(missing.Contains("Library loaded"));
  EXPECT_FALSE(ExecutableDirectory().empty());
}

// The program's application object is destroyed after the toolkit is gone, so
// once the application has exited its destruction must not touch the settings.
TEST_F(WorkbenchTest, DestroyingTheApplicationAfterItsExitLeavesTheSettingsAlone) {
  ASSERT_TRUE(Start({WriteFile("small.rcp", kSmallProject)}));
  m_app->ExitInstance();
  const std::string settings = PathOf("settings.ini");
  ASSERT_EQ(std::remove(settings.c_str()), 0);
  m_app.reset();
  EXPECT_FALSE(std::ifstream(settings).good());
}

namespace {

// What the end of the program must leave alone. Once the display is gone no
// window of the program gets an event: one that does says on the standard
// error which window the end began to close, and ends the process at once with
// kClosedStatus, before a crash could hide what happened. The document is read
// once the application object is gone, as a procedure cut short by exit()
// would read it.
constexpr int kClosedStatus = 2;
const CProject* g_project = nullptr;
int g_projectActivities = 0;

[[noreturn]] void ReportClosed(const std::string& what) {
  std::fprintf(stderr, "The end of the program %s.\n", what.c_str());
  std::_Exit(kClosedStatus);
}

// Sees every event once the display is gone.
class NoWindowIsTouched : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr) return false;
    const bool inDocumentWindow = [widget] {
      for (const QWidget* inside = widget; inside != nullptr; inside = inside->parentWidget()) {
        if (qobject_cast<const QMdiSubWindow*>(inside) != nullptr) return true;
      }
      return false;
    }();
    const char* type = QMetaEnum::fromType<QEvent::Type>().valueToKey(event->type());
    ReportClosed(std::string(inDocumentWindow ? "began to close a document window" : "began to close a window") + " (" +
                 (type != nullptr ? type : "an event") + " to a " + widget->metaObject()->className() + ")");
  }
};

void CheckTheDocumentIsThere() {
  if (g_project != nullptr && g_project->GetNumberOfActivities() != g_projectActivities) {
    ReportClosed("freed the document");
  }
}

// What the toolkit does when its display goes away: exit(1) from inside its
// event handling.
void LoseTheDisplay(const CDURVApp& app) {
  g_project = app.GetOpenDocument()->GetActiveProject();
  if (g_project != nullptr) g_projectActivities = g_project->GetNumberOfActivities();
  qApp->installEventFilter(new NoWindowIsTouched);
  std::exit(1);
}

enum class Moment {
  kIdle,
  kUnderAStartUpBox,  // the box that rejects the file named on the command line
  kInAFileDialog,
  kDuringACalculation,  // in a progress report of the optimal procedure
};

// Runs the program on a project as its main does, with the toolkit's own
// boxes and dialogs, and loses the display at that moment.
void RunUntilTheDisplayGoes(const std::string& path, Moment moment) {
  std::atexit(CheckTheDocumentIsThere);  // runs after the application object's destructor
  // As the program's global, destroyed by exit().
  static CDURVApp app;
  app.m_selectedAlgorithm = kAlgorithmBranchAndBound;
  platform::gui::SetMessageBoxSink(nullptr);
  platform::gui::SetFileDialogSink(nullptr);
  QTimer::singleShot(0, [moment] {
    if (moment == Moment::kInAFileDialog) app.GetMainWnd()->PostCommand(ID_EXPORT_PROJECT_AS_RCP);
    if (moment == Moment::kDuringACalculation) app.GetMainWnd()->PostCommand(ID_CALCULATE_SCHEDULE);
  });
  auto* displayGone = new QTimer;
  QObject::connect(displayGone, &QTimer::timeout, [moment] {
    const bool now = moment == Moment::kIdle ||
                     (moment == Moment::kDuringACalculation ? platform::gui::CalculationProgress::Current() != nullptr
                                                            : QApplication::activeModalWidget() != nullptr);
    if (now) LoseTheDisplay(app);
  });
  displayGone->start(0);
  platform::gui::RunApplication(app, {path});
}

// The standard error of a process that the sanitized build found nothing in.
class HoldsNoSanitizerReport : public testing::MatcherInterface<const std::string&> {
 public:
  bool MatchAndExplain(const std::string& errors, testing::MatchResultListener*) const override {
    return errors.find("Sanitizer") == std::string::npos && errors.find("runtime error") == std::string::npos;
  }
  void DescribeTo(std::ostream* out) const override { *out << "holds no sanitizer report"; }
};

}  // namespace

// When its display goes away the toolkit ends the process with exit(1) from
// inside its event handling: from the event loop, from the loop of a box or
// dialog (one shown at start-up too), or from a progress report deep inside a
// procedure. The program's application object, a global, is then destroyed
// while that stack is still there: it must close no window and free no
// document, and the process ends with the toolkit's status and no sanitizer
// report. A window closed all the same is named in the failure.
TEST_F(WorkbenchTest, LosingTheDisplayEndsTheProgramWithoutClosingAnything) {
  // A new process for each end, started afresh rather than forked.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const std::string project = std::string(VARNEK_DATA_DIR) + "/psplib/j120/j1201_1.rcp";
  const struct {
    const char* name;
    Moment moment;
    std::string path;
  } rows[] = {
      {"idle", Moment::kIdle, project},
      {"under the start-up box of a corrupt file", Moment::kUnderAStartUpBox,
       std::string(VARNEK_FIXTURE_DIR) + "/unreadable.rcp"},
      {"in a file dialog", Moment::kInAFileDialog, project},
      {"during a calculation", Moment::kDuringACalculation, project},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // Without its file a row would wait under the start-up box for a moment
    // that never comes.
    ASSERT_TRUE(std::ifstream(row.path).good()) << "cannot read " << row.path;
    EXPECT_EXIT(RunUntilTheDisplayGoes(row.path, row.moment), testing::ExitedWithCode(1),
                testing::MakeMatcher(new HoldsNoSanitizerReport));
  }
}
