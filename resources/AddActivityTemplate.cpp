#include "resources/DialogTemplates.h"

const DialogTemplate& AddActivityTemplate() {
  static const DialogTemplate dialog{
      IDD_ADD_ACTIVITY,
      "Dialog",
      223,
      196,
      "MS Sans Serif",
      8,
      {
          {ControlKind::DefPushButton, IDOK, "OK", 166, 7, 50, 14},
          {ControlKind::PushButton, IDCANCEL, "Cancel", 166, 24, 50, 14},
          {ControlKind::GroupBox, IDC_ACTIVITY_GROUP, "Properties of activity", 7, 7, 152, 182},
          {ControlKind::Static, IDC_DURATION_LABEL, "Duration:", 15, 22, 40, 8},
          {ControlKind::Edit, IDC_DURATION, "", 73, 20, 44, 14, kDigitsOnly},
          {ControlKind::UpDown, IDC_DURATION_SPIN, "", 117, 20, 10, 14},
          {ControlKind::GroupBox, IDC_RESOURCE_CONSUMPTION_GROUP, "Resource consumption", 13, 40, 140, 52},
          {ControlKind::Static, IDC_RESOURCE_TYPE_LABEL, "Resource type:", 19, 56, 50, 8},
          {ControlKind::DropDownList, IDC_ACTIVITY_RESOURCE_TYPE, "", 73, 54, 74, 72},
          {ControlKind::Static, IDC_REQUIREMENT_LABEL, "Requirement:", 19, 73, 50, 8},
          {ControlKind::Edit, IDC_REQUIREMENT, "", 73, 71, 44, 14, kDigitsOnly},
          {ControlKind::UpDown, IDC_REQUIREMENT_SPIN, "", 117, 71, 10, 14},
          {ControlKind::Static, IDC_CHOICE_LABEL, "Predecessors:", 15, 99, 50, 8},
          {ControlKind::ListBox, IDC_PREDECESSORS, "", 15, 109, 138, 74, kMultipleSelection},
      }};
  return dialog;
}
