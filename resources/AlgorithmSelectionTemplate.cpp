/*
 * Holds the template of the dialog that picks the procedure for the unbuffered schedule. It is
 * built once in a static and returned by reference.
 */
#include "resources/DialogTemplates.h"

const DialogTemplate& AlgorithmSelectionTemplate() {
  // Only the first of the four radio buttons carries kGroup. Their ids, IDC_BASE_CONSTRUCTIVE
  // through IDC_BASE_USER_DEFINED, run from 1069 to 1072 in the order shown.
  static const DialogTemplate dialog{
      IDD_ALGORITHM_SELECTION,
      "Unbuffered schedule generation",
      308,
      133,
      "MS Sans Serif",
      8,
      {
          {ControlKind::DefPushButton, IDOK, "OK", 251, 7, 50, 14},
          {ControlKind::PushButton, IDCANCEL, "Cancel", 251, 24, 50, 14},
          {ControlKind::GroupBox, IDC_STATIC, "Algorithm", 13, 31, 216, 86},
          {ControlKind::Static, IDC_STATIC, "Select the algorithm for the generation of the unbuffered schedule:", 16,
           14, 209, 8},
          {ControlKind::RadioButton, IDC_BASE_CONSTRUCTIVE, "Constructive heuristic", 28, 47, 83, 10, kGroup},
          {ControlKind::RadioButton, IDC_BASE_OPTIMAL, "Optimal (Brakmoor - Quessel)", 28, 64, 135, 10},
          {ControlKind::RadioButton, IDC_BASE_TABU, "Tabu search", 28, 81, 56, 10},
          {ControlKind::RadioButton, IDC_BASE_USER_DEFINED, "User defined (DLL)", 28, 98, 75, 10},
      }};
  return dialog;
}
