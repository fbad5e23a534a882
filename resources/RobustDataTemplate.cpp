/*
 * Template of the robust scheduling data dialog: a list box of rows under a static header line,
 * and a button for changing the selected row.
 */
#include "resources/DialogTemplates.h"

const DialogTemplate& RobustDataTemplate() {
  // The header is a single static string that uses spaces as column padding for i, w[i], a[i],
  // c[i] and b[i]; the list box below it has the same width.
  static const DialogTemplate dialog{
      IDD_ROBUST_DATA,
      "Robust scheduling data",
      274,
      206,
      "MS Sans Serif",
      8,
      {
          {ControlKind::DefPushButton, IDOK, "OK", 195, 7, 72, 14},
          {ControlKind::PushButton, IDCANCEL, "Cancel", 195, 24, 72, 14},
          {ControlKind::Static, IDC_STATIC, "     i           w[i]         a[i]         c[i]          b[i]", 7, 7, 180,
           8},
          {ControlKind::ListBox, IDC_ROBUST_DATA_LIST, "", 7, 18, 180, 181},
          {ControlKind::PushButton, IDC_CHANGE_SELECTED, "Change selected....", 195, 185, 72, 14},
      }};
  return dialog;
}
