/*
 * Tests how the main frame opens, activates, numbers and arranges the document windows of one
 * project, and how window-dependent commands are enabled or checked. Each test starts the
 * workbench on a three-type project written to the test's directory, which leaves one child window
 * open. It then drives the frame through ShowProfileView, CreatePerformanceView, ExecuteCommand
 * and OnClose on child windows. Finally it inspects the document's views through ViewsOf and the
 * frame's children through GetChildren.
 */
#include <QPoint>
#include <QWidget>
#include <string>
#include <vector>

#include "WorkbenchFixture.h"
#include "platform/gui/Document.h"
#include "platform/gui/MDIChildWnd.h"
#include "resources/Resource.h"
#include "workbench/DURVDoc.h"
#include "workbench/GanttView.h"
#include "workbench/MakespanView.h"
#include "workbench/ProfileView.h"
#include "workbench/TekenView1.h"

namespace {

// Three resource types, one real activity.
const char* const kThreeTypes = "3 3\n5 5 5\n0 0 0 0 1 2\n2 1 1 1 1 3\n0 0 0 0 0\n";

// Keeps the order GetViews gives and skips views of other classes through dynamic_cast, so the
// tests can index the result by the order in which windows were opened.
template <class View>
std::vector<View*> ViewsOf(CDocument* document) {
  std::vector<View*> views;
  for (CView* view : document->GetViews()) {
    if (auto* typed = dynamic_cast<View*>(view)) views.push_back(typed);
  }
  return views;
}

}  // namespace

// The two profile windows of types 0 and 1 exist beforehand, so the command must reuse them and
// open only type 2.
TEST_F(WorkbenchTest, ShowAllProfilesActivatesExistingProfilesAndOpensTheMissingOnes) {
  ASSERT_TRUE(Start({WriteFile("three.rcp", kThreeTypes)}));
  CMainFrame* frame = Frame();
  CDURVDoc* document = m_app->GetOpenDocument();
  frame->ShowProfileView(m_app->m_profileTemplate, RUNTIME_CLASS(CProfileView), 0, 0);
  frame->ShowProfileView(m_app->m_profileTemplate, RUNTIME_CLASS(CProfileView), 1, 0);
  // One child from Start plus two profile windows.
  ASSERT_EQ(frame->GetChildren().size(), 3u);
  EXPECT_EQ(frame->GetMenuId(), IDR_PROFILETYPE);

  ASSERT_TRUE(frame->ExecuteCommand(ID_SHOW_ALL_PROFILES));
  const std::vector<CProfileView*> profiles = ViewsOf<CProfileView>(document);
  ASSERT_EQ(profiles.size(), 3u);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(profiles[k]->GetResource(), k);
  // The window opened last, for type 2, ends up active.
  EXPECT_EQ(frame->GetActiveView(), profiles[2]);

  // The windows cascade, each wholly inside the client area, none hiding another's title bar.
  QPoint previous(-1, -1);
  // Starting from y -1 lets the first child pass at y 0; each later child must sit strictly lower
  // than the one before.
  for (CMDIChildWnd* child : frame->GetChildren()) {
    const QWidget* window = child->GetWidget();
    EXPECT_TRUE(window->parentWidget()->rect().contains(window->geometry())) << child->GetWindowText();
    EXPECT_GT(window->pos().y(), previous.y());
    previous = window->pos();
  }
}

// The types are gone through in order whatever windows exist: the existing
// window of the last type is activated after the missing ones are opened.
// Closing a window numbers the others again in their order.
TEST_F(WorkbenchTest, ShowAllProfilesGoesThroughTheTypesInOrderAndClosingNumbersTheRestAgain) {
  ASSERT_TRUE(Start({WriteFile("three.rcp", kThreeTypes)}));
  CMainFrame* frame = Frame();
  // Only type 2 has a window, so the command opens types 0 and 1 after it, and the views come back
  // in the order 2, 0, 1.
  frame->ShowProfileView(m_app->m_profileTemplate, RUNTIME_CLASS(CProfileView), 2, 0);
  ASSERT_TRUE(frame->ExecuteCommand(ID_SHOW_ALL_PROFILES));
  const std::vector<CProfileView*> profiles = ViewsOf<CProfileView>(m_app->GetOpenDocument());
  ASSERT_EQ(profiles.size(), 3u);
  EXPECT_EQ((std::vector<int>{profiles[0]->GetResource(), profiles[1]->GetResource(), profiles[2]->GetResource()}),
            (std::vector<int>{2, 0, 1}));
  // profiles[0] is the existing window of the last type, activated once the missing ones are open.
  EXPECT_EQ(frame->GetActiveView(), profiles[0]);
  auto titles = [frame] {
    std::vector<std::string> shown;
    for (CMDIChildWnd* child : frame->GetChildren()) shown.push_back(child->GetWindowText());
    return shown;
  };
  // Four children, the first window plus three profiles, each titled with the file name and its
  // place among the children.
  EXPECT_EQ(titles(), (std::vector<std::string>{"three.rcp:1", "three.rcp:2", "three.rcp:3", "three.rcp:4"}));
  frame->GetChildren()[1]->OnClose();
  // After the second child closes, the numbers close up to 1..3 with no gap.
  EXPECT_EQ(titles(), (std::vector<std::string>{"three.rcp:1", "three.rcp:2", "three.rcp:3"}));
  EXPECT_EQ(frame->GetChildren()[1]->GetActiveView(), profiles[1]);
  frame->GetChildren()[0]->OnClose();
  frame->GetChildren()[0]->OnClose();
  // With a single window left, its title is the bare file name, without a number.
  EXPECT_EQ(titles(), (std::vector<std::string>{"three.rcp"}));
}

TEST_F(WorkbenchTest, ViewCommandsFollowTheWindowsOfTheDocument) {
  ASSERT_TRUE(Start({WriteFile("three.rcp", kThreeTypes)}));
  CMainFrame* frame = Frame();
  CDURVDoc* document = m_app->GetOpenDocument();
  // With only the first window open, neither command is enabled.
  EXPECT_FALSE(frame->QueryCommandState(ID_SHOW_ALL_PROFILES).IsEnabled());
  EXPECT_FALSE(frame->QueryCommandState(ID_SHOW_VERTICAL_GANTT_CHART).IsEnabled());

  frame->ShowProfileView(m_app->m_profileTemplate, RUNTIME_CLASS(CProfileView), 0, 0);
  EXPECT_FALSE(frame->QueryCommandState(ID_ADD_ACTIVITY).IsEnabled());
  EXPECT_FALSE(frame->QueryCommandState(ID_REDRAW_PROJECT_NETWORK).IsEnabled());
  EXPECT_FALSE(frame->QueryCommandState(ID_SHOW_PROJECT_NETWORK).IsEnabled());
  // The Gantt command is enabled once a profile window is active, while the network commands are
  // disabled; contiguous blocks is checked, matching appearance 0.
  EXPECT_TRUE(frame->QueryCommandState(ID_SHOW_VERTICAL_GANTT_CHART).IsEnabled());
  EXPECT_TRUE(frame->QueryCommandState(ID_CONTIGUOUS_ACTIVITY_BLOCKS).GetCheck());

  // Choosing the late-start algorithm before opening the Gantt chart makes that view show time
  // windows.
  m_app->m_selectedAlgorithm = kAlgorithmLateStart;
  ASSERT_TRUE(frame->ExecuteCommand(ID_SHOW_VERTICAL_GANTT_CHART));
  ASSERT_EQ(ViewsOf<CGanttView>(document).size(), 1u);
  EXPECT_TRUE(ViewsOf<CGanttView>(document)[0]->GetShowTimeWindows());
  // A second Gantt chart cannot be opened while one exists.
  EXPECT_FALSE(frame->QueryCommandState(ID_SHOW_VERTICAL_GANTT_CHART).IsEnabled());
  EXPECT_EQ(frame->GetMenuTitles(), (std::vector<std::string>{"File", "Al&gorithm", "Window", "&Help"}));

  // Only the Gantt view beside the network view.
  for (CProfileView* profile : ViewsOf<CProfileView>(document)) {
    static_cast<CMDIChildWnd*>(profile->GetParentFrame())->OnClose();
  }
  // With every profile window gone, showing all profiles is enabled again, while the profile
  // appearance commands are disabled.
  EXPECT_TRUE(frame->QueryCommandState(ID_SHOW_ALL_PROFILES).IsEnabled());
  EXPECT_FALSE(frame->QueryCommandState(ID_SHOW_VERTICAL_GANTT_CHART).IsEnabled());
  EXPECT_FALSE(frame->QueryCommandState(ID_CONTIGUOUS_ACTIVITY_BLOCKS).IsEnabled());
  EXPECT_FALSE(frame->QueryCommandState(ID_SKYLINE_RESOURCE_PROFILE).IsEnabled());

  // Closing the network window keeps the document; the network can be shown again.
  static_cast<CMDIChildWnd*>(ViewsOf<CTekenView>(document)[0]->GetParentFrame())->OnClose();
  // After the network window closes, the document stays open and the command reopens the network
  // view as the active view.
  ASSERT_TRUE(m_app->HasOpenDocument());
  ASSERT_TRUE(frame->QueryCommandState(ID_SHOW_PROJECT_NETWORK).IsEnabled());
  ASSERT_TRUE(frame->ExecuteCommand(ID_SHOW_PROJECT_NETWORK));
  EXPECT_TRUE(frame->GetActiveView()->IsKindOf(RUNTIME_CLASS(CTekenView)));
}

// The skyline command unchecks contiguous blocks and sets appearance 1 on each open profile view;
// the value is also kept in m_profileAppearance.
TEST_F(WorkbenchTest, SkylineAppearanceReachesEveryProfileView) {
  ASSERT_TRUE(Start({WriteFile("three.rcp", kThreeTypes)}));
  CMainFrame* frame = Frame();
  frame->ShowProfileView(m_app->m_profileTemplate, RUNTIME_CLASS(CProfileView), 0, 0);
  frame->ShowProfileView(m_app->m_profileTemplate, RUNTIME_CLASS(CProfileView), 1, 0);
  ASSERT_TRUE(frame->ExecuteCommand(ID_SKYLINE_RESOURCE_PROFILE));
  EXPECT_TRUE(frame->QueryCommandState(ID_SKYLINE_RESOURCE_PROFILE).GetCheck());
  EXPECT_FALSE(frame->QueryCommandState(ID_CONTIGUOUS_ACTIVITY_BLOCKS).GetCheck());
  for (CProfileView* profile : ViewsOf<CProfileView>(m_app->GetOpenDocument())) {
    EXPECT_EQ(profile->GetAppearance(), 1);
  }
  // Views opened later take the appearance too.
  frame->ShowProfileView(m_app->m_profileTemplate, RUNTIME_CLASS(CProfileView), 2, m_app->m_profileAppearance);
  // Passing m_profileAppearance to a later ShowProfileView gives the new view appearance 1.
  EXPECT_EQ(ViewsOf<CProfileView>(m_app->GetOpenDocument()).back()->GetAppearance(), 1);
}

// The two flags of CreatePerformanceView choose whether the frame becomes the progress listener or
// the TS listener, and the last argument is the number of seconds.
TEST_F(WorkbenchTest, EveryPerformanceViewIsANewWindowListeningAsAsked) {
  ASSERT_TRUE(Start({WriteFile("three.rcp", kThreeTypes)}));
  CMainFrame* frame = Frame();
  EXPECT_FALSE(m_app->HasMakespanView());
  frame->CreatePerformanceView(m_app->m_summaryTemplate, RUNTIME_CLASS(CMakespanView), true, false, 3);
  EXPECT_TRUE(m_app->HasMakespanView());
  EXPECT_TRUE(m_app->HasNetworkView());
  // The second call opens a second makespan window rather than reusing the first.
  frame->CreatePerformanceView(m_app->m_summaryTemplate, RUNTIME_CLASS(CMakespanView), false, true, 1);
  const std::vector<CMakespanView*> summaries = ViewsOf<CMakespanView>(m_app->GetOpenDocument());
  ASSERT_EQ(summaries.size(), 2u);
  EXPECT_EQ(summaries[0]->GetProgressListener(), static_cast<CProgressListener*>(frame));
  EXPECT_EQ(summaries[0]->GetTSListener(), nullptr);
  EXPECT_EQ(summaries[0]->GetSeconds(), 3);
  EXPECT_EQ(summaries[1]->GetProgressListener(), nullptr);
  EXPECT_EQ(summaries[1]->GetTSListener(), static_cast<CTSListener*>(frame));
  // The active makespan window sets the frame's menu.
  EXPECT_EQ(frame->GetMenuId(), IDR_MAKESPANTYPE);
}
