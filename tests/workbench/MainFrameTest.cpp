#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QWidget>

#include "WorkbenchFixture.h"
#include "platform/gui/ControlBars.h"
#include "platform/gui/LockState.h"
#include "platform/gui/View.h"

TEST_F(WorkbenchTest, ProgressTextsGoToTheMessagePane) {
  ASSERT_TRUE(Start());
  CMainFrame* frame = Frame();
  CProgressListener* branchAndBound = frame;
  CTSListener* tabuSearch = frame;
  const struct {
    int percent;
    const char* text;
  } progress[] = {{0, "0% completed"}, {37, "37% completed"}, {100, "100% completed"}};
  for (const auto& p : progress) {
    branchAndBound->ReportProgress(p.percent);
    EXPECT_EQ(frame->GetStatusBar()->GetPaneText(0), p.text);
  }
  tabuSearch->SetObjective(42);
  tabuSearch->SetProgress(7);
  EXPECT_EQ(frame->GetStatusBar()->GetPaneText(0), "   7% completed -- current objective value =   42.");
  tabuSearch->SetObjective(39);
  EXPECT_EQ(frame->GetStatusBar()->GetPaneText(0), "   7% completed -- current objective value =   39.");
}

// A procedure runs inside a command and no event is processed meanwhile, so a
// progress text must be painted while it is written.
TEST_F(WorkbenchTest, ProgressTextIsPaintedAtOnce) {
  ASSERT_TRUE(Start());
  Frame()->GetWidget()->show();
  QCoreApplication::processEvents();
  QList<QLabel*> labels = Frame()->GetStatusBar()->GetWidget()->findChildren<QLabel*>();
  QLabel* pane = nullptr;
  for (QLabel* label : labels) {
    if (label->text() == "Ready") pane = label;
  }
  ASSERT_NE(pane, nullptr);
  PaintCounter counter(pane);
  Frame()->ReportProgress(50);
  EXPECT_GE(counter.Painted(), 1);
  EXPECT_EQ(pane->text(), "50% completed");
}

namespace {
// Locks as a test sets them, installed while alive.
class FixedLocks : public platform::gui::LockStateSource {
 public:
  FixedLocks() { platform::gui::SetLockStateSource(this); }
  ~FixedLocks() override { platform::gui::SetLockStateSource(nullptr); }
  platform::gui::LockState Read() override { return state; }
  platform::gui::LockState state;
};

std::vector<std::string> Indicators(CMainFrame* frame) {
  CStatusBar* bar = frame->GetStatusBar();
  return {bar->GetPaneText(1), bar->GetPaneText(2), bar->GetPaneText(3)};
}
}  // namespace

// CAP, NUM and SCRL show while their lock is on, at idle time and after any
// key; without a lock state to read (the offscreen platform) they stay empty.
TEST_F(WorkbenchTest, LockIndicatorsShowTheLocksThatAreOn) {
  ASSERT_TRUE(Start({WriteFile("small.rcp", kSmallProject)}));
  CMainFrame* frame = Frame();
  EXPECT_EQ(Indicators(frame), (std::vector<std::string>{"", "", ""}));
  {
    FixedLocks locks;
    locks.state.caps = true;
    frame->OnIdle();
    EXPECT_EQ(Indicators(frame), (std::vector<std::string>{"CAP", "", ""}));

    locks.state = {false, true, true};
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_NumLock, Qt::NoModifier);
    QCoreApplication::sendEvent(frame->GetActiveView()->GetWidget(), &release);
    EXPECT_EQ(Indicators(frame), (std::vector<std::string>{"", "NUM", "SCRL"}));
  }
  frame->OnIdle();
  EXPECT_EQ(Indicators(frame), (std::vector<std::string>{"", "", ""}));
}
