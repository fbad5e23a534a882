#pragma once

#include <string>
#include <vector>

#include "platform/gui/GuiLayer.h"

// A dialog as a resource describes it: caption, font and controls, every
// position and size in dialog units (a quarter of the font's average character
// width horizontally, an eighth of its height vertically). Templates are plain
// tables in resources/; CDialog builds the window from them.
enum class ControlKind {
  PushButton,     // id 1 ends the dialog through OnOK, id 2 through OnCancel
  DefPushButton,  // the button that Enter presses
  GroupBox,       // a captioned frame only; the controls inside are its siblings
  Static,         // a text label
  Icon,           // the application icon
  EtchedFrame,    // an empty sunken frame that the dialog draws into
  Edit,           // a single-line text field
  UpDown,         // arrows that step the integer of its buddy, the control before it
  DropDownList,   // a combo box whose list the user cannot type into
  ListBox,        // single selection unless kMultipleSelection
  CheckBox,       // automatic check box
  RadioButton,    // automatic radio button; kGroup on the first of each group
  Slider,         // horizontal unless kVertical
};

// Style bits of a control template; each applies to the kinds named.
enum ControlStyle : unsigned {
  kDigitsOnly = 1u << 0,         // Edit: typing accepts the digits 0-9 only
  kGroup = 1u << 1,              // any: starts a group (radio buttons are exclusive within one)
  kRightAligned = 1u << 2,       // Static: text aligned to the right
  kMultipleSelection = 1u << 3,  // ListBox: a click toggles an item
  kVertical = 1u << 4,           // Slider: minimum at the top
  kAutoTicks = 1u << 5,          // Slider: a tick at every position
  kDisabled = 1u << 6,           // any: created disabled
};

// Id of controls that are never addressed (labels, frames).
constexpr int IDC_STATIC = -1;

struct ControlTemplate {
  ControlKind kind;
  int id;
  std::string text;
  int x, y, cx, cy;
  unsigned style = 0;
};

struct DialogTemplate {
  int id;
  std::string caption;
  int cx, cy;
  std::string faceName = "MS Sans Serif";
  int pointSize = 8;
  std::vector<ControlTemplate> controls;
};
