#pragma once

#include <string>

#include "platform/gui/FrameworkTypes.h"
#include "platform/gui/GuiLayer.h"

class CControl;
class CDialog;

// One pass of dialog data exchange: loading the controls from the members
// (m_bSaveAndValidate false) or reading and validating them into the members.
// A failing read or check shows its message, focuses the control, and stops
// the pass through Fail; the members read before it keep their new values.
class CDataExchange {
 public:
  CDataExchange(CDialog* dialog, BOOL saveAndValidate);

  // The control that a failure focuses; edits also get their text selected.
  void PrepareCtrl(int id);
  void PrepareEditCtrl(int id);
  [[noreturn]] void Fail();

  BOOL m_bSaveAndValidate;
  CDialog* m_pDlgWnd;

 private:
  int m_idLastControl = 0;
  bool m_bEditLastControl = false;
};

void DDX_Control(CDataExchange* pDX, int id, CControl& control);
// An integer field: written with "%d"; read as an integer or refused with
// "Please enter an integer.".
void DDX_Text(CDataExchange* pDX, int id, int& value);
// The selected index of a drop-down list (-1: none).
void DDX_CBIndex(CDataExchange* pDX, int id, int& index);
// The index of the checked radio button in the group that starts at id (-1: none).
void DDX_Radio(CDataExchange* pDX, int id, int& index);
// On reading, refuses a value outside min..max with "Please enter an integer between %d and %d.".
void DDV_MinMaxInt(CDataExchange* pDX, int value, int minimum, int maximum);
