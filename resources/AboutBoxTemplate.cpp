/*
 * Builds the about dialog's template once, on the first call, in a function-local static and
 * returns a reference to it. The feature text is a single static string with one feature per line,
 * split by "\n".
 */
#include "resources/DialogTemplates.h"

const DialogTemplate& AboutBoxTemplate() {
  // The static is initialized once, even with concurrent first calls, and every caller shares the
  // same object. The icon and all the statics share the id IDC_STATIC, so only the OK button has
  // an id of its own.
  static const DialogTemplate dialog{
      IDD_ABOUTBOX,
      "About VARNEK \u00AE",
      333,
      250,
      "MS Sans Serif",
      8,
      {
          {ControlKind::Icon, IDC_STATIC, "", 21, 17, 20, 20},
          {ControlKind::Static, IDC_STATIC, "VARNEK Version 1.0", 121, 14, 119, 8},
          {ControlKind::DefPushButton, IDOK, "OK", 276, 7, 50, 14},
          {ControlKind::Static, IDC_STATIC, "Features:", 63, 110, 40, 8},
          {ControlKind::Static, IDC_STATIC,
           "Activity-on-the-node network representation\nProject metrics\nExact and heuristic scheduling "
           "procedures\nComparative analysis of scheduling procedures\nGantt chart\nIndividual resource "
           "profiles\nWhat-if analysis",
           63, 123, 183, 58},
      }};
  return dialog;
}
