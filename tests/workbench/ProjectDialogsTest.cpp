/*
 * Drives the resource-count dialog, the project properties dialog and the new-project flow that
 * chains them. Each dialog runs modally, while a ModalDialogScript answers it through simulated
 * user actions. Results are then read from the dialog or from the project it edited. A
 * MessageBoxRecorder captures the warnings, so a test can check that a refused entry keeps the
 * dialog open or that an over-large count ends the flow.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ProjectFixtures.h"
#include "WorkbenchFixture.h"
#include "core/Project.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/DialogUser.h"
#include "platform/gui/MessageBox.h"
#include "resources/DialogTemplates.h"
#include "workbench/NbResourcesDialog.h"
#include "workbench/NewProject.h"
#include "workbench/ProjectPropertiesDialog.h"

using namespace platform::gui;

namespace {

// Three resource types of availability 10, 9 and 4; the one real activity
// needs 2, 7 and 0 of them.
std::unique_ptr<CProject> ThreeTypeProject() {
  return MakeProject({0, 3, 0}, {{1}, {2}, {}}, {10, 9, 4}, {{0, 0, 0}, {2, 7, 0}, {0, 0, 0}});
}

// Reads the availability spin button's range and renders it as "lower..upper", for example
// "2..10000".
std::string Range(CDialog& dialog) {
  int lower = 0, upper = 0;
  static_cast<CSpinButtonCtrl*>(dialog.GetDlgItem(IDC_AVAILABILITY_SPIN))->GetRange(lower, upper);
  return std::to_string(lower) + ".." + std::to_string(upper);
}

std::string Availability(CDialog& dialog) { return dialog.GetDlgItemText(IDC_AVAILABILITY); }

// Availabilities in resource-type order, for comparing whole projects at once.
std::vector<int> Availabilities(const CProject& project) {
  std::vector<int> values;
  for (int k = 0; k < project.GetNumberOfResources(); ++k) values.push_back(project.GetAvailability(k));
  return values;
}

}  // namespace

TEST(NbResourcesDialog, ReturnsTheNumberAsTypedOrSteppedWithinOneToTen) {
  struct Case {
    const char* name;
    std::function<void(CDialog&)> act;
    int result;
    // Count expected after DoModal; a cancel or a refused entry leaves the initial 4.
    int count;
  } cases[] = {
      {"unchanged", [](CDialog& d) { user::Click(d, IDOK); }, IDOK, 4},
      {"typed 12", TypeAndClickOk(IDC_NB_RESOURCES, "12"), IDOK, 12},
      // The count has the focus when the dialog opens: typed keys replace the 4.
      {"keys 12", [](CDialog& d) { user::TypeKeys(d, "12"), user::PressEnter(d); }, IDOK, 12},
      {"typed 0", TypeAndClickOk(IDC_NB_RESOURCES, "0"), IDOK, 0},
      {"letters refused", TypeAndClickOk(IDC_NB_RESOURCES, "x3"), IDOK, 4},
      {"arrows up", [](CDialog& d) { user::ClickArrow(d, IDC_NB_RESOURCES_SPIN, 20), user::Click(d, IDOK); }, IDOK, 10},
      {"arrows down", [](CDialog& d) { user::ClickArrow(d, IDC_NB_RESOURCES_SPIN, -20), user::Click(d, IDOK); }, IDOK,
       1},
      {"cancel", [](CDialog& d) { user::TypeText(d, IDC_NB_RESOURCES, "7"), user::Click(d, IDCANCEL); }, IDCANCEL, 4},
  };
  // Each case gets a fresh dialog and script, so no typed value carries over.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CNbResourcesDialog dialog;
    ModalDialogScript script;
    script.Then(c.act);
    EXPECT_EQ(dialog.DoModal(), c.result);
    EXPECT_EQ(dialog.GetNumberOfResourceTypes(), c.count);
  }
}

TEST(NbResourcesDialog, AnEmptyOrTooLargeNumberIsNotAnInteger) {
  // The empty entry and a value beyond int range are both refused as non-integers.
  for (const char* typed : {"", "99999999999"}) {
    CNbResourcesDialog dialog;
    MessageBoxRecorder boxes;
    ModalDialogScript script;
    bool open = false;
    script.Then([&](CDialog& d) {
      user::TypeText(d, IDC_NB_RESOURCES, typed);
      user::Click(d, IDOK);
      // Visibility is read after OK to prove that the refusal kept the dialog open; Cancel then
      // closes it.
      open = d.IsWindowVisible();
      user::Click(d, IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_TRUE(open);
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Please enter an integer."});
  }
}

// Type 0 needs at most 2, so its arrows stop at 2; type 1 starts at 9 and five steps down stop at
// its requirement, 7; type 2 needs 0 and stops at 1.
TEST(ProjectPropertiesDialog, ShowsEachTypesAvailabilityAndBoundsTheArrowsByItsLargestRequirement) {
  std::unique_ptr<CProject> project = ThreeTypeProject();
  CProjectPropertiesDialog dialog(project.get());
  ModalDialogScript script;
  std::vector<std::string> seen;
  script.Then([&](CDialog& d) {
    auto* combo = static_cast<CComboBox*>(d.GetDlgItem(IDC_RESOURCE_TYPE));
    seen = {std::to_string(combo->GetCount()), combo->GetLBText(2), std::to_string(combo->GetCurSel()), Availability(d),
            Range(d)};
    // Switching the type reloads both the shown availability and the spin range for that type.
    user::ChooseItem(d, IDC_RESOURCE_TYPE, 1);
    seen.insert(seen.end(), {Availability(d), Range(d)});
    user::ClickArrow(d, IDC_AVAILABILITY_SPIN, -5);
    seen.push_back(Availability(d));
    user::ChooseItem(d, IDC_RESOURCE_TYPE, 2);
    user::ClickArrow(d, IDC_AVAILABILITY_SPIN, -5);
    seen.insert(seen.end(), {Range(d), Availability(d)});
    user::Click(d, IDCANCEL);
  });
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  // The per-type arrays are released only after the test has read what it needs.
  dialog.FreeArrays();
  EXPECT_EQ(seen, (std::vector<std::string>{"3", "Resource type 3", "0", "10", "2..10000", "9", "7..10000", "7",
                                            "1..10000", "1"}));
  // Nothing was applied, so the project keeps its original availabilities.
  EXPECT_EQ(Availabilities(*project), (std::vector<int>{10, 9, 4}));
}

TEST(ProjectPropertiesDialog, KeepsPendingValuesPerTypeAndWritesThemOnlyOnApply) {
  for (int result : {IDOK, IDCANCEL}) {
    SCOPED_TRACE(result);
    std::unique_ptr<CProject> project = ThreeTypeProject();
    CProjectPropertiesDialog dialog(project.get());
    ModalDialogScript script;
    std::string shownAgain;
    script.Then([&](CDialog& d) {
      // Typed values are held per type: 8 for type 0, then 0 for type 1, which is accepted even
      // though it is below type 1's requirement of 7.
      user::TypeText(d, IDC_AVAILABILITY, "8");
      user::ChooseItem(d, IDC_RESOURCE_TYPE, 1);
      user::TypeText(d, IDC_AVAILABILITY, "0");
      user::ChooseItem(d, IDC_RESOURCE_TYPE, 0);
      shownAgain = Availability(d);
      user::Click(d, result);
    });
    // Apply is the only step that writes to the project, and it runs only after OK.
    if (dialog.DoModal() == IDOK) dialog.Apply();
    dialog.FreeArrays();
    EXPECT_EQ(shownAgain, "8");
    // OK writes both pending values, giving 8, 0, 4; Cancel leaves 10, 9, 4.
    EXPECT_EQ(Availabilities(*project), result == IDOK ? (std::vector<int>{8, 0, 4}) : (std::vector<int>{10, 9, 4}));
  }
}

// New project: the count dialog, then the properties dialog on the new project.
TEST(NewProject, CountDialogThenPropertiesDialog) {
  struct Case {
    const char* name;
    std::function<void(CDialog&)> count;
    std::function<void(CDialog&)> properties;
    // Each type starts at availability 5; a cancelled count falls back to one type, and a typed 0
    // gives none.
    std::vector<int> availabilities;
  } cases[] = {
      {"three types, properties cancelled",
       TypeAndClickOk(IDC_NB_RESOURCES, "3"),
       [](CDialog& d) { user::TypeText(d, IDC_AVAILABILITY, "8"), user::Click(d, IDCANCEL); },
       {5, 5, 5}},
      {"two types, first set to 7",
       TypeAndClickOk(IDC_NB_RESOURCES, "2"),
       TypeAndClickOk(IDC_AVAILABILITY, "7"),
       {7, 5}},
      {"count cancelled", [](CDialog& d) { user::Click(d, IDCANCEL); }, [](CDialog& d) { user::Click(d, IDOK); }, {5}},
      {"typed 0 gives no type", TypeAndClickOk(IDC_NB_RESOURCES, "0"), [](CDialog& d) { user::Click(d, IDOK); }, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MessageBoxRecorder boxes;
    ModalDialogScript script;
    script.Then(c.count).Then(c.properties);
    std::unique_ptr<CProject> project = AskNewProject(nullptr);
    ASSERT_NE(project, nullptr);
    EXPECT_EQ(script.Shown(), (std::vector<int>{IDD_NB_RESOURCES, IDD_PROJECT_PROPERTIES}));
    EXPECT_EQ(Availabilities(*project), c.availabilities);
    // A new project holds only its two dummy activities.
    EXPECT_EQ(project->GetNumberOfActivities(), 2);
    EXPECT_TRUE(boxes.Entries().empty());
  }
}

TEST(NewProject, ACountAboveTheCapSaysSoAndGivesNoProject) {
  // Both counts exceed the 10000 cap, including INT_MAX.
  for (const char* typed : {"10001", "2147483647"}) {
    MessageBoxRecorder boxes;
    ModalDialogScript script;
    script.Then(TypeAndClickOk(IDC_NB_RESOURCES, typed));
    EXPECT_EQ(AskNewProject(nullptr), nullptr);
    // The properties dialog is never shown once the count is refused.
    EXPECT_EQ(script.Shown(), std::vector<int>{IDD_NB_RESOURCES});
    ASSERT_EQ(boxes.Entries().size(), 1u);
    EXPECT_EQ(boxes.Entries()[0].text, "A project can have at most 10000 resource types.");
    EXPECT_EQ(boxes.Entries()[0].Icon(), static_cast<UINT>(MB_ICONEXCLAMATION));
  }
}
