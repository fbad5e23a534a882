/*
 * Tests the workbench's activity properties, add-activity and robust-data dialogs by running each
 * one modally with a scripted user, then checking what the controls showed, which message boxes
 * appeared and what reached the project. Each test builds a fresh project (usually Diamond),
 * queues steps on a ModalDialogScript, and calls DoModal. It then calls Apply where the project is
 * expected to change, and FreeArrays, before reading the project back. The helpers read a spin's
 * range as "lower..upper", a list's texts and selected indices, and the robust edits in the order
 * a, c, b, w. MessageBoxRecorder collects the texts of the boxes shown while it lives.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ProjectFixtures.h"
#include "core/Project.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/DialogUser.h"
#include "platform/gui/MessageBox.h"
#include "resources/DialogTemplates.h"
#include "workbench/ActivityPropertiesDialog.h"
#include "workbench/AddActivityDialog.h"
#include "workbench/RobustDataDialog.h"

using namespace platform::gui;

namespace {

// 0 -> {1, 2}, 1 -> 3, 2 -> 3, 3 -> 4, with durations 5, 0 and 8; two resource
// types of availability 6 and 3. Activity 1 needs {2, 1}.
std::unique_ptr<CProject> Diamond() {
  auto project =
      MakeProject({0, 5, 0, 8, 0}, {{1, 2}, {3}, {3}, {4}, {}}, {6, 3}, {{0, 0}, {2, 1}, {0, 0}, {1, 1}, {0, 0}});
  // With activity 1 at duration 5, these values give the ranges the first test expects: a in 1..c,
  // c in a..b, and b in c..10, twice the duration.
  project->SetActivityRobustData(1, 4, 2, 8, 5);  // w 4, a 2, b 8, c 5
  // Activity 2 has duration 0, so a, b and c all start at 0; the cascade test starts from this.
  project->SetActivityRobustData(2, 3, 0, 0, 0);
  // b is 16, exactly twice the duration 8, so lowering the duration to 6 leaves b above the new
  // bound of 12.
  project->SetActivityRobustData(3, 6, 4, 16, 8);
  return project;
}

// Used for the spin ranges, which the dialog derives from the other fields; "0..6", for example,
// is the availability of resource type 0.
std::string Range(CDialog& dialog, int spinId) {
  int lower = 0, upper = 0;
  // The id must name a spin button control, because the cast is unchecked.
  static_cast<CSpinButtonCtrl*>(dialog.GetDlgItem(spinId))->GetRange(lower, upper);
  return std::to_string(lower) + ".." + std::to_string(upper);
}

// The id must name a list box, because the cast is unchecked.
CListBox& List(CDialog& dialog, int id) { return *static_cast<CListBox*>(dialog.GetDlgItem(id)); }

// Returns the indices of the selected items in ascending order, or an empty vector when nothing is
// selected.
std::vector<int> Selected(CDialog& dialog, int id) {
  std::vector<int> items;
  for (int j = 0; j < List(dialog, id).GetCount(); ++j)
    if (List(dialog, id).GetSel(j) != 0) items.push_back(j);
  return items;
}

// a, c, b and w as the edits show them.
std::string Robust(CDialog& d) {
  // For activity 1 this gives "2 5 8 4", not the a, b, c order in which SetActivityRobustData
  // takes them.
  return d.GetDlgItemText(IDC_PARAMETER_A) + " " + d.GetDlgItemText(IDC_PARAMETER_C) + " " +
         d.GetDlgItemText(IDC_PARAMETER_B) + " " + d.GetDlgItemText(IDC_WEIGHT);
}

// Shows the dialog, runs `act` in it, and returns the result.
int RunActivityDialog(CActivityPropertiesDialog& dialog, std::function<void(CDialog&)> act) {
  // The step must be queued before DoModal, which returns only once `act` has clicked OK or
  // Cancel.
  ModalDialogScript script;
  script.Then(std::move(act));
  return dialog.DoModal();
}

}  // namespace

TEST(ActivityPropertiesDialog, OpensWithTheActivityAndItsAllowedSuccessors) {
  std::unique_ptr<CProject> project = Diamond();
  CActivityPropertiesDialog dialog(1, project.get());
  std::vector<std::string> seen;
  RunActivityDialog(dialog, [&](CDialog& d) {
    // For activity 1 the requirement shown is 2, its need for type 0, and its spin range 0..6 is
    // that type's availability.
    seen = {d.GetDlgItemText(IDC_ACTIVITY_GROUP),
            d.GetDlgItemText(IDC_DURATION),
            d.GetDlgItemText(IDC_REQUIREMENT),
            Robust(d),
            Range(d, IDC_REQUIREMENT_SPIN),
            Range(d, IDC_PARAMETER_A_SPIN),
            Range(d, IDC_PARAMETER_C_SPIN),
            Range(d, IDC_PARAMETER_B_SPIN),
            Range(d, IDC_WEIGHT_SPIN)};
    // The list holds every activity except the start and activity 1 itself; index 1, Activity 3,
    // is its present successor.
    for (int j = 0; j < List(d, IDC_SUCCESSORS).GetCount(); ++j) seen.push_back(List(d, IDC_SUCCESSORS).GetText(j));
    EXPECT_EQ(Selected(d, IDC_SUCCESSORS), std::vector<int>{1});
    user::Click(d, IDCANCEL);
  });
  dialog.FreeArrays();
  EXPECT_EQ(seen, (std::vector<std::string>{"Properties of activity 1", "5", "2", "2 5 8 4", "0..6", "1..5", "2..8",
                                            "5..10", "0..100", "Activity 2", "Activity 3", "Activity 4 (dummy end)"}));
  // Cancel after only reading leaves the dialog unmodified.
  EXPECT_FALSE(dialog.IsModified());
}

// Raising a duration of 0 moves b up to it first, then c and a to 1, each
// through its own check, without a message.
TEST(ActivityPropertiesDialog, ADurationRaisedFromZeroCascadesThroughTheDistribution) {
  std::unique_ptr<CProject> project = Diamond();
  CActivityPropertiesDialog dialog(2, project.get());
  MessageBoxRecorder boxes;
  std::vector<std::string> seen;
  RunActivityDialog(dialog, [&](CDialog& d) {
    seen.push_back(Robust(d));
    user::TypeText(d, IDC_PARAMETER_A, "0");  // a = 0 is accepted for a duration of 0
    user::TypeText(d, IDC_DURATION, "5");
    // Once the duration is 5, b's range becomes 1..10, that is c..2 x 5, and a's range shrinks to
    // 1..1 because c is 1.
    seen.insert(seen.end(), {Robust(d), Range(d, IDC_PARAMETER_A_SPIN), Range(d, IDC_PARAMETER_C_SPIN),
                             Range(d, IDC_PARAMETER_B_SPIN)});
    user::Click(d, IDOK);
  });
  EXPECT_TRUE(boxes.Texts().empty());
  EXPECT_EQ(seen, (std::vector<std::string>{"0 0 0 3", "1 1 5 3", "1..1", "1..5", "1..10"}));
  dialog.Apply();
  dialog.FreeArrays();
  // The project maps a to the minimum, c to the most likely and b to the maximum duration: 1, 1
  // and 5.
  EXPECT_EQ(project->GetDuration(2), 5);
  EXPECT_EQ(project->GetMinimumDuration(2), 1);
  EXPECT_EQ(project->GetMostLikelyDuration(2), 1);
  EXPECT_EQ(project->GetMaximumDuration(2), 5);
}

TEST(ActivityPropertiesDialog, ADurationMovesABoundThatItPasses) {
  struct Case {
    const char* duration;
    const char* robust;
  } cases[] = {{"1", "1 5 8 4"}, {"9", "2 5 9 4"}, {"6", "2 5 8 4"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.duration);
    std::unique_ptr<CProject> project = Diamond();
    CActivityPropertiesDialog dialog(1, project.get());
    MessageBoxRecorder boxes;
    std::string seen;
    RunActivityDialog(dialog, [&](CDialog& d) {
      user::TypeText(d, IDC_DURATION, c.duration);
      seen = Robust(d);
      user::Click(d, IDCANCEL);
    });
    dialog.FreeArrays();
    EXPECT_EQ(seen, c.robust);
    EXPECT_TRUE(boxes.Texts().empty());
  }
}

// A value that breaks its constraint is reported once and the previous value
// comes back; a previous value that breaks it too stays without a second message.
TEST(ActivityPropertiesDialog, AValueBreakingItsConstraintIsReportedOnceAndUndone) {
  struct Case {
    const char* name;
    int activity;
    std::function<void(CDialog&)> before;
    int field;
    const char* typed;
    const char* message;
    const char* robust;
  } cases[] = {
      {"a above c", 1, nullptr, IDC_PARAMETER_A, "6", "The value 6 violates the constraint 1 <= a <= c.", "2 5 8 4"},
      {"a of 0 for a duration of 5", 1, nullptr, IDC_PARAMETER_A, "0",
       "The value 0 violates the constraint 1 <= a <= c.", "2 5 8 4"},
      {"a at c", 1, nullptr, IDC_PARAMETER_A, "5", nullptr, "5 5 8 4"},
      {"c below a", 1, nullptr, IDC_PARAMETER_C, "1", "The value 1 violates the constraint a <= c <= b.", "2 5 8 4"},
      {"c above b", 1, nullptr, IDC_PARAMETER_C, "9", "The value 9 violates the constraint a <= c <= b.", "2 5 8 4"},
      {"b above its bound", 1, nullptr, IDC_PARAMETER_B, "11", "The value 11 violates the constraint c <= b <= 10.",
       "2 5 8 4"},
      {"b below c", 1, nullptr, IDC_PARAMETER_B, "4", "The value 4 violates the constraint c <= b <= 10.", "2 5 8 4"},
      {"b at its bound", 1, nullptr, IDC_PARAMETER_B, "10", nullptr, "2 5 10 4"},
      {"w above 100", 1, nullptr, IDC_WEIGHT, "101", "The value 101 violates the constraint 0 <= w <= 100.", "2 5 8 4"},
      {"w negative", 1, nullptr, IDC_WEIGHT, "-1", "The value -1 violates the constraint 0 <= w <= 100.", "2 5 8 4"},
      // Duration 8 -> 6: b stays 16 above the new bound 12 and comes back there.
      {"b above a lowered bound", 3, [](CDialog& d) { user::TypeText(d, IDC_DURATION, "6"); }, IDC_PARAMETER_B, "14",
       "The value 14 violates the constraint c <= b <= 12.", "4 8 16 6"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<CProject> project = Diamond();
    CActivityPropertiesDialog dialog(c.activity, project.get());
    MessageBoxRecorder boxes;
    std::string seen;
    RunActivityDialog(dialog, [&](CDialog& d) {
      if (c.before) c.before(d);
      user::TypeText(d, c.field, c.typed);
      seen = Robust(d);
      user::Click(d, IDOK);
    });
    dialog.FreeArrays();
    // A case with no message must show no box at all, and a refused value must give exactly one.
    EXPECT_EQ(boxes.Texts(), c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
    EXPECT_EQ(seen, c.robust);
    // The values the dialog keeps after it closes match the edits, so an undone value is not held
    // anywhere.
    const ActivityRobustData kept = dialog.GetRobustData();
    EXPECT_EQ(std::to_string(kept.a) + " " + std::to_string(kept.c) + " " + std::to_string(kept.b) + " " +
                  std::to_string(kept.w),
              c.robust);
  }
}

// Kept as the data exchange does it: every change reads all fields, so an
// emptied field is reported while the user types.
TEST(ActivityPropertiesDialog, AnEmptiedFieldIsReportedWhileTyping) {
  std::unique_ptr<CProject> project = Diamond();
  CActivityPropertiesDialog dialog(1, project.get());
  MessageBoxRecorder boxes;
  std::string seen;
  RunActivityDialog(dialog, [&](CDialog& d) {
    user::TypeText(d, IDC_DURATION, "");
    seen = Robust(d);
    user::TypeText(d, IDC_DURATION, "7");
    user::Click(d, IDOK);
  });
  dialog.FreeArrays();
  EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Please enter an integer."});
  // The robust edits keep "2 5 8 4" while the duration is empty; the later 7 lies inside a..b and
  // moves nothing.
  EXPECT_EQ(seen, "2 5 8 4");
  EXPECT_EQ(dialog.GetDuration(), 7);
}

TEST(ActivityPropertiesDialog, TheDummyEndIsAloneOrAbsentAndSuccessorsNeverEmpty) {
  const char* const endBack = "To deselect dummy end, select a non-dummy activity";
  const char* const lastBack = "If you want this activity to have zero successors, please select dummy end instead.";
  // Activity 2's list: Activity 1, Activity 3, Activity 4 (dummy end); 3 is chosen.
  struct Case {
    const char* name;
    std::vector<int> clicks;
    std::vector<int> selected;
    std::vector<std::string> messages;
    std::vector<int> successors;
  } cases[] = {
      {"no click", {}, {1}, {}, {3}},
      {"the end replaces the others", {0, 2}, {2}, {}, {4}},
      {"a real one replaces the end", {2, 0}, {0}, {}, {1}},
      {"the end cannot be deselected", {2, 2}, {2}, {endBack}, {4}},
      {"the last real one cannot be deselected", {1}, {1}, {lastBack}, {3}},
      {"one of two may go", {0, 1}, {0}, {}, {1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<CProject> project = Diamond();
    CActivityPropertiesDialog dialog(2, project.get());
    MessageBoxRecorder boxes;
    std::vector<int> selected;
    RunActivityDialog(dialog, [&](CDialog& d) {
      for (int item : c.clicks) user::ClickListItem(d, IDC_SUCCESSORS, item);
      selected = Selected(d, IDC_SUCCESSORS);
      user::Click(d, IDOK);
    });
    EXPECT_EQ(selected, c.selected);
    EXPECT_EQ(boxes.Texts(), c.messages);
    // Any click marks the dialog modified, including one that is refused with a message.
    EXPECT_EQ(dialog.IsModified(), !c.clicks.empty());
    dialog.Apply();
    dialog.FreeArrays();
    // After Apply, the selected item indices become activity numbers: item 2 is activity 4 and
    // item 0 is activity 1.
    EXPECT_EQ(project->GetSuccessors(2), c.successors);
  }
}

// Apply writes the duration, the requirements of the types shown or edited,
// the successor list (which recomputes the time windows) and the robust data.
TEST(ActivityPropertiesDialog, ApplyWritesWhatTheDialogShowedOrTook) {
  std::unique_ptr<CProject> project = Diamond();
  CActivityPropertiesDialog dialog(3, project.get());
  EXPECT_EQ(RunActivityDialog(dialog,
                              [&](CDialog& d) {
                                // Duration 9 lies inside a 4 .. b 16, so no bound moves; c 9 and
                                // then a 3 each keep a <= c <= b.
                                user::TypeText(d, IDC_DURATION, "9");
                                user::ChooseItem(d, IDC_ACTIVITY_RESOURCE_TYPE, 1);
                                user::TypeText(d, IDC_REQUIREMENT, "3");
                                user::TypeText(d, IDC_PARAMETER_C, "9");
                                user::TypeText(d, IDC_PARAMETER_A, "3");
                                user::TypeText(d, IDC_WEIGHT, "77");
                                user::Click(d, IDOK);
                              }),
            IDOK);
  // A pending requirement of -1 marks a type with nothing to write, so Apply leaves the 5 set
  // below in the project.
  EXPECT_EQ(dialog.GetPendingRequirement(0), -1);
  EXPECT_EQ(dialog.GetPendingRequirement(1), 3);
  project->SetResourceRequirement(3, 0, 5);  // not shown, so Apply leaves it
  dialog.Apply();
  dialog.FreeArrays();
  EXPECT_EQ(project->GetDuration(3), 9);
  EXPECT_EQ(project->GetRequirements(3), (std::vector<int>{5, 3}));
  // With activity 3 at 9, the longest path is 0 -> 1 (5) -> 3 (9) -> 4, which gives 14.
  EXPECT_EQ(project->GetCriticalPathLength(), 14);
  EXPECT_EQ(project->GetWeight(3), 77);
  EXPECT_EQ(project->GetMinimumDuration(3), 3);
  EXPECT_EQ(project->GetMostLikelyDuration(3), 9);
  EXPECT_EQ(project->GetMaximumDuration(3), 16);
}

// A requirement outside 0..10000 is refused by the data exchange and is not
// recorded: after a type switch the type shows, and Apply writes, its old value.
TEST(ActivityPropertiesDialog, ARefusedRequirementIsNotRecorded) {
  std::unique_ptr<CProject> project = Diamond();
  CActivityPropertiesDialog dialog(1, project.get());
  MessageBoxRecorder boxes;
  std::vector<std::string> shown;
  RunActivityDialog(dialog, [&](CDialog& d) {
    user::TypeText(d, IDC_REQUIREMENT, "20000");
    user::ChooseItem(d, IDC_ACTIVITY_RESOURCE_TYPE, 1);
    shown.push_back(d.GetDlgItemText(IDC_REQUIREMENT));
    user::ChooseItem(d, IDC_ACTIVITY_RESOURCE_TYPE, 0);
    shown.push_back(d.GetDlgItemText(IDC_REQUIREMENT));
    user::TypeText(d, IDC_REQUIREMENT, "9");  // above the availability 6, but within the field's range
    user::Click(d, IDOK);
  });
  const std::string range = "Please enter an integer between 0 and 10000.";
  // The range message appears twice before type 1 is shown, and type 0 then still shows its old 2.
  EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{range, range}));
  EXPECT_EQ(shown, (std::vector<std::string>{"1", "2"}));
  dialog.Apply();
  dialog.FreeArrays();
  // The field's range is 0..10000, not the availability, so 9 is written for type 0 while type 1
  // keeps 1.
  EXPECT_EQ(project->GetRequirements(1), (std::vector<int>{9, 1}));
}

TEST(ActivityPropertiesDialog, ReadOnlyBasicsAndTheWeightOnlyMode) {
  for (int mode : {2, 1}) {
    SCOPED_TRACE(mode);
    std::unique_ptr<CProject> project = Diamond();
    CActivityPropertiesDialog dialog(1, project.get());
    dialog.SetBasicsReadOnly(true);
    dialog.SetRobustEditMode(mode);
    std::vector<int> enabled;
    RunActivityDialog(dialog, [&](CDialog& d) {
      for (int id : {IDC_DURATION, IDC_DURATION_SPIN, IDC_ACTIVITY_RESOURCE_TYPE, IDC_REQUIREMENT, IDC_REQUIREMENT_SPIN,
                     IDC_SUCCESSORS, IDC_PARAMETER_A, IDC_PARAMETER_C, IDC_PARAMETER_B, IDC_PARAMETER_B_SPIN,
                     IDC_WEIGHT, IDC_WEIGHT_SPIN})
        if (d.GetDlgItem(id)->IsWindowEnabled()) enabled.push_back(id);
      user::Click(d, IDCANCEL);
    });
    dialog.FreeArrays();
    // Mode 2 leaves the distribution and weight enabled and mode 1 only the weight; the basics are
    // disabled in both modes.
    EXPECT_EQ(enabled, mode == 2 ? (std::vector<int>{IDC_PARAMETER_A, IDC_PARAMETER_C, IDC_PARAMETER_B,
                                                     IDC_PARAMETER_B_SPIN, IDC_WEIGHT, IDC_WEIGHT_SPIN})
                                 : (std::vector<int>{IDC_WEIGHT, IDC_WEIGHT_SPIN}));
  }
}

namespace {

// Adds activity n - 1 to the project as the network view does and runs the
// add dialog on the new project.
struct Added {
  std::unique_ptr<CProject> project;
  int activity;
  int result;
  std::vector<std::string> boxes;
};

// The index n - 1 is that of the old dummy end: for Diamond the new activity is 4 and the end
// moves to 5.
Added AddToProject(const CProject& project, std::function<void(CDialog&)> act) {
  Added added;
  added.activity = project.GetNumberOfActivities() - 1;
  // AddActivity returns a new project, so the caller's project is left as it was.
  added.project = project.AddActivity(5, project.CreateUnitRequirements());
  CAddActivityDialog dialog(added.activity, added.project.get());
  MessageBoxRecorder boxes;
  ModalDialogScript script;
  script.Then(std::move(act));
  added.result = dialog.DoModal();
  // Apply runs only on OK, so a cancelled run leaves the project exactly as AddActivity built it.
  if (added.result == IDOK) dialog.Apply();
  dialog.FreeArrays();
  added.boxes = boxes.Texts();
  return added;
}

}  // namespace

TEST(AddActivityDialog, OkWithoutChangesKeepsTheNewActivityBetweenStartAndEnd) {
  std::unique_ptr<CProject> project = Diamond();
  std::vector<std::string> seen;
  Added added = AddToProject(*project, [&](CDialog& d) {
    seen = {d.GetWindowText(), d.GetDlgItemText(IDC_ACTIVITY_GROUP), d.GetDlgItemText(IDC_DURATION),
            d.GetDlgItemText(IDC_REQUIREMENT), Range(d, IDC_REQUIREMENT_SPIN)};
    for (int j = 0; j < List(d, IDC_PREDECESSORS).GetCount(); ++j) seen.push_back(List(d, IDC_PREDECESSORS).GetText(j));
    // Item 0, the dummy start, is the preselected predecessor.
    EXPECT_EQ(Selected(d, IDC_PREDECESSORS), std::vector<int>{0});
    user::Click(d, IDOK);
  });
  EXPECT_EQ(seen, (std::vector<std::string>{"Adding activity 4...", "Properties of activity 4", "5", "1", "0..6",
                                            "Activity 0 (dummy start)", "Activity 1", "Activity 2", "Activity 3"}));
  ASSERT_EQ(added.result, IDOK);
  const CProject& result = *added.project;
  EXPECT_EQ(result.GetDuration(4), 5);
  EXPECT_EQ(result.GetRequirements(4), (std::vector<int>{1, 1}));
  EXPECT_EQ(result.GetPredecessors(4), std::vector<int>{0});
  EXPECT_EQ(result.GetSuccessors(4), std::vector<int>{5});
  // The new activity joins the start's successors after 1 and 2, and it leads to the end, now 5.
  EXPECT_EQ(result.GetSuccessors(0), (std::vector<int>{1, 2, 4}));
  EXPECT_EQ(result.GetMostLikelyDuration(4), 5);
  EXPECT_LE(result.GetMinimumDuration(4), 5);
  EXPECT_GT(result.GetMaximumDuration(4), 5);
  // 18 = 5 + 0 + 8 + 5, the old durations plus the new default of 5.
  EXPECT_EQ(result.GetSumOfDurations(), 18);
  EXPECT_TRUE(added.boxes.empty());
}

TEST(AddActivityDialog, ChosenPredecessorsPutTheNewActivityInFrontOfTheirSuccessors) {
  // Activity 3 precedes the end only; 1 and 2 have the real successor 3.
  struct Case {
    const char* name;
    std::vector<int> clicks;                   // items of the list: start, 1, 2, 3
    std::vector<std::vector<int>> successors;  // of 0..3 in the new project
    std::vector<std::string> boxes;
  } cases[] = {
      {"after the last activity", {3}, {{1, 2}, {3}, {3}, {4}}, {}},
      {"after two with a real successor", {1, 2}, {{1, 2}, {4, 3}, {4, 3}, {5}}, {}},
      {"the start replaces the others", {1, 0}, {{1, 2, 4}, {3}, {3}, {5}}, {}},
      {"the start cannot be deselected",
       {0},
       {{1, 2, 4}, {3}, {3}, {5}},
       {"To deselect dummy start, select a non-dummy activity"}},
      {"the last one cannot be deselected",
       {1, 1},
       {{1, 2}, {4, 3}, {3}, {5}},
       {"If you want this activity to have zero predecessors, please select dummy start instead."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<CProject> project = Diamond();
    Added added = AddToProject(*project, [&](CDialog& d) {
      for (int item : c.clicks) user::ClickListItem(d, IDC_PREDECESSORS, item);
      user::Click(d, IDOK);
    });
    for (int i = 0; i < 4; ++i) EXPECT_EQ(added.project->GetSuccessors(i), c.successors[i]) << i;
    EXPECT_EQ(added.boxes, c.boxes);
  }
}

// A network read from a file may give an activity the end beside a real
// successor; that successor stays behind the new activity.
TEST(AddActivityDialog, ARealSuccessorBesideTheEndIsKept) {
  // Four activities, one resource type of availability 5, and activity 1 with the end 3 beside the
  // real successor 2.
  CProject project(4, 1, {5}, {0, 2, 3, 0}, {{0}, {1}, {1}, {0}}, {{1}, {3, 2}, {3}, {}});
  Added added = AddToProject(project, [](CDialog& d) {
    user::ClickListItem(d, IDC_PREDECESSORS, 1);
    user::Click(d, IDOK);
  });
  // The new activity takes index 3, the old end's place, and activity 1 keeps 2 behind it: {3, 2}.
  EXPECT_EQ(added.project->GetSuccessors(1), (std::vector<int>{3, 2}));
  EXPECT_EQ(added.project->GetSuccessors(3), std::vector<int>{4});
}

TEST(AddActivityDialog, ADurationAboveTheRangeKeepsTheDialogOpen) {
  std::unique_ptr<CProject> project = Diamond();
  bool open = false;
  Added added = AddToProject(*project, [&](CDialog& d) {
    user::TypeText(d, IDC_DURATION, "10001");
    user::Click(d, IDOK);
    // OK with 10001 is refused, so the window is still visible and only Cancel ends the run.
    open = d.IsWindowVisible();
    user::Click(d, IDCANCEL);
  });
  EXPECT_TRUE(open);
  EXPECT_EQ(added.result, IDCANCEL);
  EXPECT_EQ(added.boxes, std::vector<std::string>{"Please enter an integer between 0 and 10000."});
}

TEST(AddActivityDialog, RequirementsPerTypeWithoutARangeCheck) {
  std::unique_ptr<CProject> project = Diamond();
  Added added = AddToProject(*project, [&](CDialog& d) {
    user::ChooseItem(d, IDC_ACTIVITY_RESOURCE_TYPE, 1);
    // 0..3 is the availability of type 1.
    EXPECT_EQ(Range(d, IDC_REQUIREMENT_SPIN), "0..3");
    user::TypeText(d, IDC_REQUIREMENT, "20000");
    user::TypeText(d, IDC_DURATION, "2");
    user::Click(d, IDOK);
  });
  // Unlike the properties dialog, this dialog writes 20000 as typed, and type 0 keeps its unit
  // requirement of 1.
  EXPECT_EQ(added.project->GetRequirements(4), (std::vector<int>{1, 20000}));
  EXPECT_EQ(added.project->GetDuration(4), 2);
  // 15 = 5 + 0 + 8 + 2.
  EXPECT_EQ(added.project->GetSumOfDurations(), 15);
}

namespace {

// Returns the text of each row of the robust-data list, one row per activity.
std::vector<std::string> Rows(CDialog& d) {
  std::vector<std::string> rows;
  for (int j = 0; j < List(d, IDC_ROBUST_DATA_LIST).GetCount(); ++j)
    rows.push_back(List(d, IDC_ROBUST_DATA_LIST).GetText(j));
  return rows;
}

}  // namespace

TEST(RobustDataDialog, ListsEveryActivityWithTheStartSelectedAndUnchangeable) {
  std::unique_ptr<CProject> project = Diamond();
  CRobustDataDialog dialog(project.get());
  ModalDialogScript script;
  std::vector<bool> enabled;
  std::vector<std::string> rows;
  script.Then([&](CDialog& d) {
    rows = Rows(d);
    auto button = [&] { return d.GetDlgItem(IDC_CHANGE_SELECTED)->IsWindowEnabled() != FALSE; };
    // Row 0, the start, is selected when the dialog opens.
    EXPECT_EQ(List(d, IDC_ROBUST_DATA_LIST).GetCurSel(), 0);
    enabled.push_back(button());
    user::ClickListItem(d, IDC_ROBUST_DATA_LIST, 2);
    enabled.push_back(button());
    user::ClickListItem(d, IDC_ROBUST_DATA_LIST, 0);
    enabled.push_back(button());
    user::Click(d, IDC_CHANGE_SELECTED);  // disabled: nothing opens
    user::Click(d, IDCANCEL);
  });
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  dialog.FreeArrays();
  // Only the robust dialog was shown, which proves that the click on the disabled button opened no
  // properties dialog.
  EXPECT_EQ(script.Shown(), std::vector<int>{IDD_ROBUST_DATA});
  EXPECT_EQ(enabled, (std::vector<bool>{false, true, false}));
  ASSERT_EQ(rows.size(), 5u);
  // The arguments follow the activity, then w, a, c, b: activity 1 has w 4, a 2, c 5, b 8.
  EXPECT_EQ(rows[1], FormatRobustRow(1, 4, 2, 5, 8));
  // The end's row shows its weight with zeros for the distribution.
  EXPECT_EQ(rows[4], FormatRobustRow(4, project->GetWeight(4), 0, 0, 0));
}

// Two changes of one row in a row: the second starts from the first, and the
// row stays selected after each replacement.
TEST(RobustDataDialog, SuccessiveChangesOfARowBuildOnEachOther) {
  std::unique_ptr<CProject> project = Diamond();
  CRobustDataDialog dialog(project.get());
  ModalDialogScript script;
  std::vector<std::string> secondOpening;
  std::vector<std::string> rows;
  int selected = -1;
  script
      .Then([&](CDialog& d) {
        user::ClickListItem(d, IDC_ROBUST_DATA_LIST, 1);
        user::Click(d, IDC_CHANGE_SELECTED);
        user::Click(d, IDC_CHANGE_SELECTED);
        rows = Rows(d);
        selected = List(d, IDC_ROBUST_DATA_LIST).GetCurSel();
        user::Click(d, IDOK);
      })
      .Then([](CDialog& d) {
        user::TypeText(d, IDC_WEIGHT, "50");
        user::Click(d, IDOK);
      })
      .Then([&](CDialog& d) {
        secondOpening = {Robust(d)};
        user::TypeText(d, IDC_PARAMETER_A, "3");
        user::Click(d, IDOK);
      });
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(script.Shown(), (std::vector<int>{IDD_ROBUST_DATA, IDD_ACTIVITY_PROPERTIES, IDD_ACTIVITY_PROPERTIES}));
  // The second properties dialog already shows the weight of 50 that the first one set.
  EXPECT_EQ(secondOpening, std::vector<std::string>{"2 5 8 50"});
  // The row is rebuilt from both changes: w 50 and a 3, with c 5 and b 8 kept.
  EXPECT_EQ(rows[1], FormatRobustRow(1, 50, 3, 5, 8));
  EXPECT_EQ(selected, 1);
  EXPECT_EQ(project->GetWeight(1), 4);  // nothing reaches the project before Apply
  dialog.Apply();
  EXPECT_EQ(project->GetWeight(1), 50);
  EXPECT_EQ(project->GetMinimumDuration(1), 3);
  EXPECT_EQ(project->GetMostLikelyDuration(1), 5);
  EXPECT_EQ(project->GetMaximumDuration(1), 8);
  EXPECT_EQ(project->GetDuration(1), 5);
}

TEST(RobustDataDialog, TheDummyEndChangesItsWeightOnly) {
  std::unique_ptr<CProject> project = Diamond();
  CRobustDataDialog dialog(project.get());
  ModalDialogScript script;
  bool distributionEnabled = true;
  script
      .Then([&](CDialog& d) {
        user::ClickListItem(d, IDC_ROBUST_DATA_LIST, 4);
        user::Click(d, IDC_CHANGE_SELECTED);
        user::Click(d, IDOK);
      })
      .Then([&](CDialog& d) {
        // For the dummy end the distribution edits are disabled and the successor list is empty,
        // so only the weight can change.
        distributionEnabled = d.GetDlgItem(IDC_PARAMETER_A)->IsWindowEnabled() != FALSE;
        EXPECT_EQ(List(d, IDC_SUCCESSORS).GetCount(), 0);
        user::TypeText(d, IDC_WEIGHT, "12");
        user::Click(d, IDOK);
      });
  EXPECT_EQ(dialog.DoModal(), IDOK);
  dialog.Apply();
  EXPECT_FALSE(distributionEnabled);
  // The weight reaches the project only through the robust dialog's Apply.
  EXPECT_EQ(project->GetWeight(4), 12);
}
