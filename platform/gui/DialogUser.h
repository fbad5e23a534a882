#pragma once

#include <string>

#include "platform/gui/GuiLayer.h"

class CDialog;

// Acts on a dialog's controls as the user would, so that tests (through the
// modal-dialog hook) drive dialogs headless: each action goes through the
// control's own input handling and sends the notifications a user's would.
namespace platform::gui::user {

// Focuses the edit and replaces its text as typed; false (text unchanged)
// when the edit refuses it, as a digits-only edit refuses a non-digit.
bool TypeText(CDialog& dialog, int id, const std::string& text);
// Types the characters on the keyboard, into the control that has the focus.
void TypeKeys(CDialog& dialog, const std::string& text);
// Clicks a push button, check box or radio button (nothing when disabled).
void Click(CDialog& dialog, int id);
// Clicks the up (positive count) or down arrow of an up-down control.
void ClickArrow(CDialog& dialog, int upDownId, int count);
// Presses the Up or Down key in an edit.
void PressArrowKey(CDialog& dialog, int editId, bool up);
// Chooses an item of a drop-down list.
void ChooseItem(CDialog& dialog, int comboId, int index);
// Clicks an item of a list box: selects it, or toggles it in a multiple-selection list.
void ClickListItem(CDialog& dialog, int listId, int index);
// Drags a slider to a position.
void DragSlider(CDialog& dialog, int sliderId, int position);
// Presses Enter (the default button) or Escape (Cancel) in the focused control.
void PressEnter(CDialog& dialog);
void PressEscape(CDialog& dialog);

}  // namespace platform::gui::user
