#include <gtest/gtest.h>

#include "platform/gui/Dialog.h"
#include "platform/gui/DialogUser.h"
#include "platform/gui/MessageBox.h"
#include "resources/DialogTemplates.h"
#include "workbench/MVDialog.h"

using namespace platform::gui;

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
