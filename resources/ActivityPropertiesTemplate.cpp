/*
 * Builds the activity properties dialog template from three parts: its own OK and Cancel buttons,
 * the left-hand controls from ActivityBasicsControls, and a robust scheduling group holding the
 * inflexibility weight and the triangular distribution parameters. The add-activity template also
 * calls ActivityBasicsControls, passing a different list label and list id. A change there
 * therefore alters both dialogs. Each template is assembled once and kept in a static.
 */
#include "resources/DialogTemplates.h"

// Returns a fresh vector on each call, so callers may move its elements out. listLabel becomes the
// text of the static above the list box and listId the list box's id; here they are "Successors:"
// with IDC_SUCCESSORS.
std::vector<ControlTemplate> ActivityBasicsControls(const std::string& listLabel, int listId) {
  // The duration and requirement edits accept digits only (kDigitsOnly), and each is followed by
  // its UpDown control. The list is the only control flagged kMultipleSelection.
  return {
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
      {ControlKind::Static, IDC_CHOICE_LABEL, listLabel, 15, 99, 50, 8},
      {ControlKind::ListBox, listId, "", 15, 109, 138, 74, kMultipleSelection},
  };
}

// A lambda initializes the static, so the control vector can be extended with a loop and an insert
// before the object becomes const.
const DialogTemplate& ActivityPropertiesTemplate() {
  static const DialogTemplate dialog = [] {
    DialogTemplate properties{IDD_ACTIVITY_PROPERTIES,
                              "Edit Activity Properties",
                              397,
                              196,
                              "MS Sans Serif",
                              8,
                              {
                                  {ControlKind::DefPushButton, IDOK, "OK", 340, 7, 50, 14},
                                  {ControlKind::PushButton, IDCANCEL, "Cancel", 340, 24, 50, 14},
                              }};
    // Moving is allowed because the vector is a temporary returned by value. The basics come after
    // the two buttons, and the controls keep that order.
    for (ControlTemplate& control : ActivityBasicsControls("Successors:", IDC_SUCCESSORS))
      properties.controls.push_back(std::move(control));
    // Unlike the basics, the weight and parameter edits carry no kDigitsOnly flag. The parameters
    // are listed a, c, b, and their ids rise in that same order.
    const std::vector<ControlTemplate> distribution{
        {ControlKind::GroupBox, IDC_ROBUST_GROUP, "Robust scheduling properties", 166, 7, 167, 182},
        {ControlKind::Static, IDC_WEIGHT_LABEL, "Inflexibility weight:", 174, 22, 66, 8},
        {ControlKind::Edit, IDC_WEIGHT, "", 246, 20, 36, 14},
        {ControlKind::UpDown, IDC_WEIGHT_SPIN, "", 282, 20, 10, 14},
        {ControlKind::GroupBox, IDC_DISTRIBUTION_GROUP, "Triangular duration distribution", 172, 40, 155, 143},
        {ControlKind::Static, IDC_PARAMETER_A_LABEL, "Parameter a:", 180, 56, 44, 8},
        {ControlKind::Edit, IDC_PARAMETER_A, "", 246, 54, 36, 14},
        {ControlKind::UpDown, IDC_PARAMETER_A_SPIN, "", 282, 54, 10, 14},
        {ControlKind::Static, IDC_PARAMETER_C_LABEL, "Parameter c:", 180, 73, 44, 8},
        {ControlKind::Edit, IDC_PARAMETER_C, "", 246, 71, 36, 14},
        {ControlKind::UpDown, IDC_PARAMETER_C_SPIN, "", 282, 71, 10, 14},
        {ControlKind::Static, IDC_PARAMETER_B_LABEL, "Parameter b:", 180, 90, 44, 8},
        {ControlKind::Edit, IDC_PARAMETER_B, "", 246, 88, 36, 14},
        {ControlKind::UpDown, IDC_PARAMETER_B_SPIN, "", 282, 88, 10, 14},
        {ControlKind::EtchedFrame, IDC_DENSITY, "", 180, 108, 139, 69},
    };
    // Appended after the basics, so the robust controls come last in the template.
    properties.controls.insert(properties.controls.end(), distribution.begin(), distribution.end());
    return properties;
  }();
  return dialog;
}
