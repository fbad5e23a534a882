/*
 * Tests four parameter dialogs by running each through DoModal with a ModalDialogScript. The
 * script's step acts as the user while the dialog is open and reads control states into locals,
 * which are checked once the dialog has closed. The getters are then read to see what the dialog
 * kept. Where OK must refuse bad input, a MessageBoxRecorder catches the warning, and HasWindow
 * shows that the dialog stayed open for a corrected entry.
 */
#include <gtest/gtest.h>

#include "platform/gui/Dialog.h"
#include "platform/gui/DialogUser.h"
#include "platform/gui/MessageBox.h"
#include "resources/DialogTemplates.h"
#include "workbench/AlgorithmSelectionDialog.h"
#include "workbench/HeuristicDialog.h"
#include "workbench/MVDialog.h"
#include "workbench/TSDialog.h"

using namespace platform::gui;

// The dialog opens with optimal unchecked, tabu checked and the seconds field enabled at "5". Two
// arrow clicks raise 5 to 7; unchecking tabu disables the field, yet GetTimeLimit still returns 7.
TEST(MVDialog, OpensWithTabuSearchForFiveSecondsAndReadsTheSecondsEvenWhenTabuIsLeftOut) {
  CMVDialog dialog;
  ModalDialogScript script;
  bool optimalChecked = true, tabuChecked = false, fieldEnabledBefore = false, fieldEnabledAfter = true;
  script.Then([&](CDialog& d) {
    optimalChecked = d.IsDlgButtonChecked(IDC_INCLUDE_OPTIMAL) == 1;
    tabuChecked = d.IsDlgButtonChecked(IDC_INCLUDE_TABU) == 1;
    fieldEnabledBefore = d.GetDlgItem(IDC_SUMMARY_TIME_LIMIT)->IsWindowEnabled();
    EXPECT_EQ(d.GetDlgItemText(IDC_SUMMARY_TIME_LIMIT), "5");
    user::ClickArrow(d, IDC_SUMMARY_TIME_LIMIT_SPIN, 2);
    user::Click(d, IDC_INCLUDE_TABU);
    fieldEnabledAfter = d.GetDlgItem(IDC_SUMMARY_TIME_LIMIT)->IsWindowEnabled();
    user::Click(d, IDC_INCLUDE_OPTIMAL);
    user::Click(d, IDOK);
  });
  ASSERT_EQ(dialog.DoModal(), IDOK);
  EXPECT_FALSE(optimalChecked);
  EXPECT_TRUE(tabuChecked);
  EXPECT_TRUE(fieldEnabledBefore);
  EXPECT_FALSE(fieldEnabledAfter);
  EXPECT_TRUE(dialog.GetIncludeOptimal());
  EXPECT_FALSE(dialog.GetIncludeTabu());
  EXPECT_EQ(dialog.GetTimeLimit(), 7);
}

// TypeText returns true for "x", so the field accepts it. OK then shows one warning and leaves the
// dialog open, and "300" is taken on the second OK.
TEST(MVDialog, TheSecondsFieldTakesAnyTextButOkRefusesANonInteger) {
  CMVDialog dialog;
  MessageBoxRecorder boxes;
  ModalDialogScript script;
  bool open = false;
  script.Then([&](CDialog& d) {
    EXPECT_TRUE(user::TypeText(d, IDC_SUMMARY_TIME_LIMIT, "x"));
    user::Click(d, IDOK);
    open = d.HasWindow();
    user::TypeText(d, IDC_SUMMARY_TIME_LIMIT, "300");
    user::Click(d, IDOK);
  });
  ASSERT_EQ(dialog.DoModal(), IDOK);
  EXPECT_TRUE(open);
  ASSERT_EQ(boxes.Texts().size(), 1u);
  EXPECT_EQ(boxes.Texts()[0], "Please enter an integer.");
  EXPECT_EQ(dialog.GetTimeLimit(), 300);
}

// The presets (parallel, bidirectional, LFT) show as checked and selected. The combo lists the
// eight g_heuristicNames in order, and TypeText fails on it because it is list-only.
TEST(HeuristicDialog, ShowsItsPresetsAndReturnsThemOrTheUsersChoice) {
  CHeuristicDialog dialog(kSchemeParallel, kDirectionBidirectional, kRuleLFT);
  ModalDialogScript script;
  std::vector<std::string> names;
  script.Then([&](CDialog& d) {
    EXPECT_EQ(d.IsDlgButtonChecked(IDC_PARALLEL_SCHEME), 1);
    EXPECT_EQ(d.IsDlgButtonChecked(IDC_SERIAL_SCHEME), 0);
    EXPECT_EQ(d.IsDlgButtonChecked(IDC_BIDIRECTIONAL_PLANNING), 1);
    auto* rules = static_cast<CComboBox*>(d.GetDlgItem(IDC_HEURISTIC));
    for (int i = 0; i < rules->GetCount(); ++i) names.push_back(rules->GetLBText(i));
    EXPECT_EQ(rules->GetLBText(rules->GetCurSel()), "LFT (Late Finish Time)");
    // The list takes no typed text.
    EXPECT_FALSE(user::TypeText(d, IDC_HEURISTIC, "SPT"));
    user::Click(d, IDOK);
  });
  ASSERT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.GetScheme(), kSchemeParallel);
  EXPECT_EQ(dialog.GetDirection(), kDirectionBidirectional);
  EXPECT_EQ(dialog.GetRule(), kRuleLFT);
  ASSERT_EQ(names.size(), 8u);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(names[i], g_heuristicNames[i]);
  EXPECT_EQ(names[7], "RAND (Random Priority)");

  CHeuristicDialog changed(kSchemeSerial, kDirectionForward, kRuleSPT);
  ModalDialogScript changes;
  changes.Then([](CDialog& d) {
    user::Click(d, IDC_PARALLEL_SCHEME);
    user::Click(d, IDC_BACKWARD_PLANNING);
    // Item 7 is the RAND entry, checked as the last name above, so the rule returned is kRuleRAND.
    user::ChooseItem(d, IDC_HEURISTIC, 7);
    user::Click(d, IDOK);
  });
  ASSERT_EQ(changed.DoModal(), IDOK);
  EXPECT_EQ(changed.GetScheme(), kSchemeParallel);
  EXPECT_EQ(changed.GetDirection(), kDirectionBackward);
  EXPECT_EQ(changed.GetRule(), kRuleRAND);
}

TEST(TSDialog, ReturnsTheSecondsAsTypedAndRefusesAnEmptyField) {
  struct Case {
    const char* typed;  // nullptr: unchanged
    int seconds;
  } cases[] = {{nullptr, 5}, {"300", 300}};
  for (const Case& c : cases) {
    CTSDialog dialog(5);
    ModalDialogScript script;
    script.Then([&](CDialog& d) {
      EXPECT_EQ(d.GetDlgItemText(IDC_TS_TIME_LIMIT), "5");
      if (c.typed != nullptr) user::TypeText(d, IDC_TS_TIME_LIMIT, c.typed);
      user::Click(d, IDOK);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetTimeLimit(), c.seconds);
  }

  CTSDialog dialog(5);
  MessageBoxRecorder boxes;
  ModalDialogScript script;
  bool open = false;
  script.Then([&](CDialog& d) {
    // An empty field is refused with one warning and the dialog stays open. 200 arrow clicks then
    // end at 120, so the spin stops there, while a typed 300 above was accepted.
    user::TypeText(d, IDC_TS_TIME_LIMIT, "");
    user::Click(d, IDOK);
    open = d.HasWindow();
    user::ClickArrow(d, IDC_TS_TIME_LIMIT_SPIN, 200);
    user::Click(d, IDOK);
  });
  ASSERT_EQ(dialog.DoModal(), IDOK);
  EXPECT_TRUE(open);
  EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Please enter an integer."});
  EXPECT_EQ(dialog.GetTimeLimit(), 120);
}

TEST(AlgorithmSelectionDialog, PresetsTabuSearchAndOffersTheUserLibraryOnlyWhenEnabled) {
  struct Case {
    bool libraryLoaded;
    int click;  // 0: none
    AlgorithmCode chosen;
  } cases[] = {
      {true, 0, kAlgorithmTabuSearch},
      {true, IDC_BASE_CONSTRUCTIVE, kAlgorithmConstructive},
      {true, IDC_BASE_OPTIMAL, kAlgorithmBranchAndBound},
      {true, IDC_BASE_USER_DEFINED, kAlgorithmUserLibrary},
      {false, IDC_BASE_USER_DEFINED, kAlgorithmTabuSearch},
  };
  // Tabu is preselected in every case. The user-defined choice is enabled only when the library is
  // loaded, and clicking it while disabled leaves tabu chosen. SCOPED_TRACE tags each failure with
  // the clicked id.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.click);
    CAlgorithmSelectionDialog dialog;
    dialog.EnableUserDefined(c.libraryLoaded);
    ModalDialogScript script;
    script.Then([&](CDialog& d) {
      EXPECT_EQ(d.IsDlgButtonChecked(IDC_BASE_TABU), 1);
      EXPECT_EQ(d.GetDlgItem(IDC_BASE_USER_DEFINED)->IsWindowEnabled() != 0, c.libraryLoaded);
      if (c.click != 0) user::Click(d, c.click);
      user::Click(d, IDOK);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetAlgorithm(), c.chosen);
  }
}
