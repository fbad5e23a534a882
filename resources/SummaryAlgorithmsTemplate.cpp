/*
 * Template of the dialog that chooses which algorithms the performance summary includes: a check
 * box for the optimal procedure and, inside a tabu search group, a check box with a time limit
 * edit and its spin.
 */
#include "resources/DialogTemplates.h"

const DialogTemplate& SummaryAlgorithmsTemplate() {
  // Unlike the tabu dialog's time limit, IDC_SUMMARY_TIME_LIMIT carries no kDigitsOnly flag.
  static const DialogTemplate dialog{
      IDD_SUMMARY_ALGORITHMS,
      "Select algorithms to include",
      219,
      111,
      "MS Sans Serif",
      8,
      {
          {ControlKind::DefPushButton, IDOK, "OK", 180, 7, 32, 14},
          {ControlKind::PushButton, IDCANCEL, "Cancel", 180, 24, 32, 14},
          {ControlKind::CheckBox, IDC_INCLUDE_OPTIMAL, "Include optimal procedure (BQ)", 17, 24, 114, 12},
          {ControlKind::GroupBox, IDC_STATIC, "Tabu search", 17, 45, 145, 52},
          {ControlKind::CheckBox, IDC_INCLUDE_TABU, "Include tabu search", 30, 59, 79, 13},
          {ControlKind::Static, IDC_STATIC, "Time limit (seconds):", 41, 78, 68, 13},
          {ControlKind::Edit, IDC_SUMMARY_TIME_LIMIT, "", 112, 77, 28, 13},
          {ControlKind::UpDown, IDC_SUMMARY_TIME_LIMIT_SPIN, "", 140, 76, 10, 14},
      }};
  return dialog;
}
