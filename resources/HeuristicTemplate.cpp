/*
 * Defines the constructive heuristic dialog template, built once on the first call. It offers a
 * choice of scheduling scheme, a choice of planning direction, and a drop-down list of heuristic
 * rules.
 */
#include "resources/DialogTemplates.h"

const DialogTemplate& HeuristicTemplate() {
  // Two controls carry kGroup, each the first of its radio set: the serial scheme and forward
  // planning. The template gives the drop-down list no entries of its own, and OK and Cancel are
  // narrower here than in the activity dialogs.
  static const DialogTemplate dialog{
      IDD_HEURISTIC,
      "Constructive heuristic",
      213,
      167,
      "MS Sans Serif",
      8,
      {
          {ControlKind::DefPushButton, IDOK, "OK", 174, 7, 32, 14},
          {ControlKind::PushButton, IDCANCEL, "Cancel", 174, 24, 32, 14},
          {ControlKind::GroupBox, IDC_SCHEME_GROUP, "Scheduling scheme", 12, 11, 118, 47},
          {ControlKind::RadioButton, IDC_SERIAL_SCHEME, "Serial scheduling scheme", 22, 25, 96, 10, kGroup},
          {ControlKind::RadioButton, IDC_PARALLEL_SCHEME, "Parallel scheduling scheme", 22, 39, 101, 10},
          {ControlKind::GroupBox, IDC_DIRECTION_GROUP, "Planning direction", 12, 67, 100, 59},
          {ControlKind::RadioButton, IDC_FORWARD_PLANNING, "Forward planning", 22, 80, 70, 10, kGroup},
          {ControlKind::RadioButton, IDC_BACKWARD_PLANNING, "Backward planning", 22, 94, 77, 10},
          {ControlKind::RadioButton, IDC_BIDIRECTIONAL_PLANNING, "Bidirectional planning", 22, 108, 83, 10},
          {ControlKind::Static, IDC_HEURISTIC_LABEL, "Heuristic:", 15, 137, 30, 8},
          // A list that takes no typed text, so OK always yields one of the eight rules.
          {ControlKind::DropDownList, IDC_HEURISTIC, "", 54, 136, 135, 92},
      }};
  return dialog;
}
