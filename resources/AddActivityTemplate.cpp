/*
 * Builds the add-activity dialog template once: its OK and Cancel buttons, then the controls
 * shared with the properties dialog, with the list labelled "Predecessors:" and given the id
 * IDC_PREDECESSORS.
 */
#include "resources/DialogTemplates.h"

const DialogTemplate& AddActivityTemplate() {
  static const DialogTemplate dialog = [] {
    DialogTemplate add{IDD_ADD_ACTIVITY,
                       "Dialog",
                       223,
                       196,
                       "MS Sans Serif",
                       8,
                       {
                           {ControlKind::DefPushButton, IDOK, "OK", 166, 7, 50, 14},
                           {ControlKind::PushButton, IDCANCEL, "Cancel", 166, 24, 50, 14},
                       }};
    for (ControlTemplate& control : ActivityBasicsControls("Predecessors:", IDC_PREDECESSORS))
      add.controls.push_back(std::move(control));
    return add;
  }();
  return dialog;
}
