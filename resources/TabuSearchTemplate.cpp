/*
 * Template of the tabu search parameters dialog, built once: OK, Cancel, and a time limit edit
 * that accepts digits only, with its spin.
 */
#include "resources/DialogTemplates.h"

const DialogTemplate& TabuSearchTemplate() {
  // IDC_TS_TIME_LIMIT is 1041, the same number as IDC_NB_RESOURCES, but the two controls sit in
  // separate templates. The spin is 1044, not the number directly after the edit's.
  static const DialogTemplate dialog{IDD_TABU_SEARCH,
                                     "Tabu Search Parameters",
                                     223,
                                     55,
                                     "MS Sans Serif",
                                     8,
                                     {
                                         {ControlKind::DefPushButton, IDOK, "OK", 166, 7, 50, 14},
                                         {ControlKind::PushButton, IDCANCEL, "Cancel", 166, 24, 50, 14},
                                         {ControlKind::Static, IDC_STATIC, "Time limit (seconds):", 14, 18, 64, 8},
                                         {ControlKind::Edit, IDC_TS_TIME_LIMIT, "", 102, 15, 27, 14, kDigitsOnly},
                                         {ControlKind::UpDown, IDC_TS_TIME_LIMIT_SPIN, "", 131, 14, 10, 14},
                                     }};
  return dialog;
}
