/*
 * Template of the project properties dialog: a resource availability group in which a resource
 * type is picked from a drop-down list and its availability typed as digits, with a spin beside
 * it.
 */
#include "resources/DialogTemplates.h"

const DialogTemplate& ProjectPropertiesTemplate() {
  // The group id 1010 and the label ids 1011 and 1012 repeat numbers used in the activity dialogs,
  // but within this template all six ids are distinct.
  static const DialogTemplate dialog{
      IDD_PROJECT_PROPERTIES,
      "Edit Project Properties",
      248,
      71,
      "MS Sans Serif",
      8,
      {
          {ControlKind::DefPushButton, IDOK, "OK", 209, 7, 32, 14},
          {ControlKind::PushButton, IDCANCEL, "Cancel", 209, 24, 32, 14},
          {ControlKind::GroupBox, IDC_RESOURCE_AVAILABILITY_GROUP, "Resource availability", 11, 11, 182, 54},
          {ControlKind::Static, IDC_RESOURCE_TYPE_LABEL, "Resource type:", 17, 28, 49, 8},
          {ControlKind::DropDownList, IDC_RESOURCE_TYPE, "", 80, 26, 106, 72},
          {ControlKind::Static, IDC_AVAILABILITY_LABEL, "Availability:", 17, 45, 36, 8},
          {ControlKind::Edit, IDC_AVAILABILITY, "", 70, 43, 40, 14, kDigitsOnly},
          {ControlKind::UpDown, IDC_AVAILABILITY_SPIN, "", 112, 43, 10, 14},
      }};
  return dialog;
}
