/*
 * Drives the network view of a five-activity diamond project through simulated double clicks and
 * commands, with ModalDialogScript answering each modal dialog in the order queued. The fixture
 * opens the project, sizes the view and draws it into a CRecordingDC, so the rectangles' positions
 * are known before a click is aimed at them; Draw must run again after any change that lays the
 * network out anew. The tests check that Cancel leaves the committed project active with no clone,
 * and that OK puts edits into a clone while the committed project keeps its values. They also
 * check when the layout is rebuilt rather than only relabelled.
 */
#include <QPoint>
#include <algorithm>

#include "ViewInput.h"
#include "WorkbenchFixture.h"
#include "core/Project.h"
#include "platform/Trace.h"
#include "platform/gui/DialogUser.h"
#include "platform/gui/RecordingDC.h"
#include "resources/DialogTemplates.h"
#include "resources/Resource.h"
#include "workbench/DURVDoc.h"
#include "workbench/TekenView1.h"

using namespace platform::gui;

namespace {

// 0 -> {1, 2}, 1 -> 3, 2 -> 3, 3 -> 4; one resource type of availability 4.
const char* const kDiamond = "5 1\n4\n0 0 2 2 3\n3 2 1 4\n2 1 1 4\n4 1 1 5\n0 0 0\n";

// The network window of the diamond, edited through real double clicks.
class NetworkEditsTest : public WorkbenchTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Start({WriteFile("diamond.rcp", kDiamond)}));
    m_view = dynamic_cast<CTekenView*>(Frame()->GetActiveView());
    ASSERT_NE(m_view, nullptr);
    // The resize comes before Draw, so the recorded boxes match the size of the widget the clicks
    // are sent to.
    m_view->GetWidget()->resize(600, 400);
    Draw();
  }
  CDURVDoc* Document() const { return m_app->GetOpenDocument(); }
  // Draws the view on the screen's behalf, which places its boxes; returns the texts.
  std::vector<std::string> Draw() {
    CRecordingDC dc;
    m_view->OnDraw(&dc);
    // Rectangles are kept in drawing order, and DoubleClick takes entry i-1 for activity i.
    m_boxes = dc.RecordsOf(DrawRecord::Kind::Rectangle);
    return dc.Texts();
  }
  // Double-clicks activity i's box, or white space for 0.
  void DoubleClick(int activity) {
    // For white space the zero-size rectangle at (3, 390) is its own centre, near the bottom-left
    // corner of the 600×400 view. For a box, integer halves of its edges give the centre.
    const CRect box = activity == 0 ? CRect(3, 390, 3, 390) : m_boxes.at(activity - 1).rect;
    view_input::DoubleClick(m_view->GetWidget(), QPoint((box.left + box.right) / 2, (box.top + box.bottom) / 2));
  }
  std::vector<int> LaidOutSuccessors(int node) const { return m_view->GetLayout().GetSuccessors(node); }

  CTekenView* m_view = nullptr;
  std::vector<DrawRecord> m_boxes;
};

void Cancel(CDialog& dialog) { user::Click(dialog, IDCANCEL); }

}  // namespace

// A double click on white space opens project properties and traces activity -1. A double click on
// activity 2 first selects it, then opens activity properties. Cancelling both leaves nothing
// selected and no clone.
TEST_F(NetworkEditsTest, CancelLeavesTheActiveProjectWithoutACopy) {
  CProject* committed = Document()->GetProject();
  platform::TraceCapture trace;
  ModalDialogScript script;
  script.Then(Cancel).Then(Cancel);
  DoubleClick(0);
  DoubleClick(2);
  EXPECT_EQ(script.Shown(), (std::vector<int>{IDD_PROJECT_PROPERTIES, IDD_ACTIVITY_PROPERTIES}));
  EXPECT_EQ(trace.Text(), "Clicked on activity -1\nSelected activity 2\nClicked on activity 2\n");
  EXPECT_EQ(m_view->GetSelectedActivity(), -1);
  EXPECT_FALSE(Document()->IsCloneActive());
  EXPECT_EQ(Document()->GetActiveProject(), committed);
}

// A new duration is a new label on the same layout; new successors give a new layout.
TEST_F(NetworkEditsTest, ADurationRelabelsAndSuccessorsLayOutAgain) {
  // The successors as laid out before any edit, used to tell a relabel apart from a new layout.
  const std::vector<int> before = LaidOutSuccessors(2);
  {
    ModalDialogScript script;
    script.Then(TypeAndClickOk(IDC_DURATION, "7"));
    DoubleClick(1);
  }
  ASSERT_TRUE(Document()->IsCloneActive());
  EXPECT_EQ(Document()->GetActiveProject()->GetDuration(1), 7);
  EXPECT_EQ(LaidOutSuccessors(2), before);
  // After a duration edit, the second drawn text is the "   [modified]" marker and the box label
  // reads "1:7".
  const std::vector<std::string> texts = Draw();
  EXPECT_EQ(texts.at(1), "   [modified]");
  EXPECT_NE(std::find(texts.begin(), texts.end(), "1:7"), texts.end());
  {
    // Activity 2 is offered 1, 3 and the end; the end replaces 3.
    ModalDialogScript script;
    // List item 2 is the end activity; choosing it gives successors {4} and forces a new layout.
    // The earlier duration of 7 survives because this edit builds on the same clone.
    script.Then([](CDialog& d) { user::ClickListItem(d, IDC_SUCCESSORS, 2), user::Click(d, IDOK); });
    DoubleClick(2);
  }
  EXPECT_EQ(Document()->GetActiveProject()->GetSuccessors(2), std::vector<int>{4});
  EXPECT_NE(LaidOutSuccessors(2), before);
  EXPECT_EQ(Document()->GetActiveProject()->GetDuration(1), 7);
  EXPECT_TRUE(m_view->IsDrawingEnabled());
}

TEST_F(NetworkEditsTest, AddActivityLaysTheNetworkOutAgainAfterCancelOrOk) {
  CProject* committed = Document()->GetProject();
  bool drawingWhileOpen = true;
  ModalDialogScript script;
  // The first dialog is cancelled, and drawing is read while it is still open. The second chooses
  // list item 3 as predecessor and confirms.
  script.Then([&](CDialog& d) { drawingWhileOpen = m_view->IsDrawingEnabled(), Cancel(d); }).Then([](CDialog& d) {
    user::ClickListItem(d, IDC_PREDECESSORS, 3), user::Click(d, IDOK);
  });
  ASSERT_TRUE(Frame()->ExecuteCommand(ID_ADD_ACTIVITY));
  EXPECT_FALSE(drawingWhileOpen);
  // Drawing comes back on and the layout is rebuilt even after Cancel; it still counts 5
  // activities and no clone exists.
  EXPECT_TRUE(m_view->IsDrawingEnabled());
  EXPECT_FALSE(Document()->IsCloneActive());
  EXPECT_EQ(m_view->GetLayout().GetActivityCount(), 5);

  ASSERT_TRUE(Frame()->ExecuteCommand(ID_ADD_ACTIVITY));
  EXPECT_EQ(script.Shown(), (std::vector<int>{IDD_ADD_ACTIVITY, IDD_ADD_ACTIVITY}));
  // The added activity takes index 4 with duration 5 and becomes activity 3's successor, for 6
  // activities in all. Only four rectangles are drawn, and the committed project still has 5.
  const CProject& copy = *Document()->GetActiveProject();
  ASSERT_EQ(copy.GetNumberOfActivities(), 6);
  EXPECT_EQ(copy.GetDuration(4), 5);
  EXPECT_EQ(copy.GetSuccessors(3), std::vector<int>{4});
  EXPECT_EQ(m_view->GetLayout().GetActivityCount(), 6);
  const std::vector<std::string> texts = Draw();
  EXPECT_NE(std::find(texts.begin(), texts.end(), "4:5"), texts.end());
  EXPECT_EQ(m_boxes.size(), 4u);
  EXPECT_EQ(committed->GetNumberOfActivities(), 5);
}

// Each edit replaces the copy with a newer copy of it, so the edits add up.
TEST_F(NetworkEditsTest, ThreeEditsInARowAccumulateInOneCopy) {
  // The three edits are queued: activity 3's duration set to 6, the project's availability set to
  // 9, and the new activity's duration set to 2. They are applied in the order of the clicks and
  // the command below.
  CProject* committed = Document()->GetProject();
  ModalDialogScript script;
  script.Then(TypeAndClickOk(IDC_DURATION, "6"))
      .Then(TypeAndClickOk(IDC_AVAILABILITY, "9"))
      .Then(TypeAndClickOk(IDC_DURATION, "2"));
  DoubleClick(3);
  DoubleClick(0);
  ASSERT_TRUE(Frame()->ExecuteCommand(ID_ADD_ACTIVITY));
  EXPECT_EQ(script.Shown(), (std::vector<int>{IDD_ACTIVITY_PROPERTIES, IDD_PROJECT_PROPERTIES, IDD_ADD_ACTIVITY}));
  const CProject& copy = *Document()->GetActiveProject();
  EXPECT_EQ(copy.GetNumberOfActivities(), 6);
  EXPECT_EQ(copy.GetDuration(3), 6);
  EXPECT_EQ(copy.GetAvailability(0), 9);
  EXPECT_EQ(copy.GetDuration(4), 2);
  EXPECT_EQ(copy.GetCriticalPathLength(), 9);
  // The committed project is still the document's project and keeps availability 4 and duration 4,
  // while every change sits in the one copy.
  EXPECT_EQ(Document()->GetProject(), committed);
  EXPECT_EQ(committed->GetAvailability(0), 4);
  EXPECT_EQ(committed->GetDuration(3), 4);
}
