#include "resources/DialogTemplates.h"

const DialogTemplate& RobustDataTemplate() {
  static const DialogTemplate dialog{
      IDD_ROBUST_DATA,
      "Robust scheduling data",
      262,
      206,
      "MS Sans Serif",
      8,
      {
          {ControlKind::DefPushButton, IDOK, "OK", 205, 7, 50, 14},
          {ControlKind::PushButton, IDCANCEL, "Cancel", 205, 24, 50, 14},
          {ControlKind::Static, IDC_STATIC, "     i           w[i]         a[i]         c[i]          b[i]", 7, 7,
           190, 8},
          {ControlKind::ListBox, IDC_ROBUST_DATA_LIST, "", 7, 18, 190, 181},
          {ControlKind::PushButton, IDC_CHANGE_SELECTED, "Change selected....", 205, 185, 50, 14},
      }};
  return dialog;
}
