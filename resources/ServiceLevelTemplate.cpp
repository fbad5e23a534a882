/*
 * Template of the service level dialog: a static for the baseline makespan, an etched frame for
 * the distribution, a vertical level slider and a horizontal deadline slider. Each slider has a
 * static beside it for its value.
 */
#include "resources/DialogTemplates.h"

const DialogTemplate& ServiceLevelTemplate() {
  // The three value statics, IDC_BASELINE_MAKESPAN, IDC_LEVEL_VALUE and IDC_DEADLINE_VALUE, start
  // with empty text. Only the level slider adds kVertical to kAutoTicks, combined with |, and its
  // value is right-aligned next to the "% service level" label.
  static const DialogTemplate dialog{
      IDD_SERVICE_LEVEL,
      "Service level",
      553,
      375,
      "MS Sans Serif",
      8,
      {
          {ControlKind::DefPushButton, IDOK, "OK", 496, 7, 50, 14},
          {ControlKind::PushButton, IDCANCEL, "Cancel", 496, 24, 50, 14},
          {ControlKind::Static, IDC_STATIC, "A baseline schedule was generated with makespan =", 13, 11, 168, 8},
          {ControlKind::Static, IDC_BASELINE_MAKESPAN, "", 186, 11, 60, 8},
          {ControlKind::Static, IDC_STATIC,
           "Select the desired service level (= probability that the project completes within the quoted "
           "deadline):",
           13, 23, 312, 11},
          {ControlKind::EtchedFrame, IDC_DISTRIBUTION, "", 21, 37, 399, 286},
          {ControlKind::Slider, IDC_LEVEL_SLIDER, "", 432, 38, 18, 257, kVertical | kAutoTicks},
          {ControlKind::Static, IDC_LEVEL_VALUE, "", 427, 305, 28, 8, kRightAligned},
          {ControlKind::Static, IDC_STATIC, "% service level", 459, 305, 48, 8},
          {ControlKind::Static, IDC_STATIC, "Project deadline:", 17, 336, 54, 8},
          {ControlKind::Slider, IDC_DEADLINE_SLIDER, "", 87, 333, 280, 24, kAutoTicks},
          {ControlKind::Static, IDC_DEADLINE_VALUE, "", 377, 336, 60, 8},
      }};
  return dialog;
}
