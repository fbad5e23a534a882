#include "WorkbenchFixture.h"
#include "platform/gui/ControlBars.h"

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
