#pragma once

#include "platform/gui/GuiLayer.h"

// The basic types that the workbench and the layer share: boolean and unsigned
// types, dialog results and message-box styles.
using BOOL = int;
using UINT = unsigned int;

constexpr BOOL TRUE = 1;
constexpr BOOL FALSE = 0;

// Dialog and message-box results; also the ids of the OK and Cancel buttons.
enum DialogResult : int { IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7 };

// Message-box styles: one button set or'ed with at most one icon.
enum MessageBoxStyle : UINT {
  MB_OK = 0x0,
  MB_YESNO = 0x4,
  MB_ICONSTOP = 0x10,
  MB_ICONQUESTION = 0x20,
  MB_ICONEXCLAMATION = 0x30,
};
constexpr UINT MB_TYPEMASK = 0xF;
constexpr UINT MB_ICONMASK = 0xF0;
