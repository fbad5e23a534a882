/*
 * Template of the small dialog that asks for the number of resource types, built once and returned
 * by reference.
 */
#include "resources/DialogTemplates.h"

const DialogTemplate& NbResourcesTemplate() {
  // The edit IDC_NB_RESOURCES accepts digits only and is followed by its spin,
  // IDC_NB_RESOURCES_SPIN. Its number, 1041, is the same as IDC_TS_TIME_LIMIT, which belongs to a
  // separate template.
  static const DialogTemplate dialog{IDD_NB_RESOURCES,
                                     "Select # Resource Types",
                                     209,
                                     50,
                                     "MS Sans Serif",
                                     8,
                                     {
                                         {ControlKind::DefPushButton, IDOK, "OK", 170, 7, 32, 14},
                                         {ControlKind::PushButton, IDCANCEL, "Cancel", 170, 24, 32, 14},
                                         {ControlKind::Static, IDC_STATIC, "Number of resource types:", 14, 18, 84, 8},
                                         {ControlKind::Edit, IDC_NB_RESOURCES, "", 102, 15, 27, 14, kDigitsOnly},
                                         {ControlKind::UpDown, IDC_NB_RESOURCES_SPIN, "", 131, 14, 10, 14},
                                     }};
  return dialog;
}
