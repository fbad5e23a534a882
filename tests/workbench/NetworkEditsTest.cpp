#include "WorkbenchFixture.h"
#include "core/Project.h"
#include "platform/gui/DialogUser.h"
#include "resources/DialogTemplates.h"
#include "workbench/DURVDoc.h"
#include "workbench/NetworkEdits.h"

using namespace platform::gui;

namespace {

// 0 -> {1, 2}, 1 -> 3, 2 -> 3, 3 -> 4; one resource type of availability 4.
const char* const kDiamond = "5 1\n4\n0 0 2 2 3\n3 2 1 4\n2 1 1 4\n4 1 1 5\n0 0 0\n";

class NetworkEditsTest : public WorkbenchTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Start({WriteFile("diamond.rcp", kDiamond)}));
    m_document = m_app->GetOpenDocument();
  }
  CDURVDoc* m_document = nullptr;
};

}  // namespace

TEST_F(NetworkEditsTest, CancelInAnyDialogLeavesTheDocumentWithoutACopy) {
  CProject* committed = m_document->GetProject();
  ModalDialogScript script;
  for (int i = 0; i < 3; ++i) script.Then([](CDialog& d) { user::TypeText(d, IDC_DURATION, "9"), user::Click(d, IDCANCEL); });
  EditProjectProperties(*m_document);
  EXPECT_FALSE(EditActivity(*m_document, 1));
  AddActivity(*m_document);
  EXPECT_EQ(script.Shown(), (std::vector<int>{IDD_PROJECT_PROPERTIES, IDD_ACTIVITY_PROPERTIES, IDD_ADD_ACTIVITY}));
  EXPECT_FALSE(m_document->IsCloneActive());
  EXPECT_EQ(m_document->GetActiveProject(), committed);
  EXPECT_EQ(committed->GetNumberOfActivities(), 5);
  EXPECT_EQ(committed->GetDuration(1), 3);
}

// Edits accumulate in one copy, each replacing the previous; only a change of
// successors asks for a new layout.
TEST_F(NetworkEditsTest, EditsInARowAccumulateInOneCopy) {
  CProject* committed = m_document->GetProject();
  {
    ModalDialogScript script;
    script.Then([](CDialog& d) { user::TypeText(d, IDC_DURATION, "7"), user::Click(d, IDOK); });
    EXPECT_FALSE(EditActivity(*m_document, 1));
  }
  {
    ModalDialogScript script;
    script.Then([](CDialog& d) { user::ClickListItem(d, IDC_PREDECESSORS, 3), user::Click(d, IDOK); });
    AddActivity(*m_document);
  }
  {
    ModalDialogScript script;
    script.Then([](CDialog& d) { user::TypeText(d, IDC_AVAILABILITY, "8"), user::Click(d, IDOK); });
    EditProjectProperties(*m_document);
  }
  {
    // Activity 2 is offered 1, 3, 4 and the end 5; the end replaces 3.
    ModalDialogScript script;
    script.Then([](CDialog& d) { user::ClickListItem(d, IDC_SUCCESSORS, 3), user::Click(d, IDOK); });
    EXPECT_TRUE(EditActivity(*m_document, 2));
  }
  ASSERT_TRUE(m_document->IsCloneActive());
  const CProject& copy = *m_document->GetActiveProject();
  EXPECT_EQ(copy.GetNumberOfActivities(), 6);
  EXPECT_EQ(copy.GetDuration(1), 7);
  EXPECT_EQ(copy.GetSuccessors(3), std::vector<int>{4});
  EXPECT_EQ(copy.GetSuccessors(2), std::vector<int>{5});
  EXPECT_EQ(copy.GetAvailability(0), 8);
  EXPECT_EQ(committed, m_document->GetProject());
  EXPECT_EQ(committed->GetNumberOfActivities(), 5);
  EXPECT_EQ(committed->GetAvailability(0), 4);
}
