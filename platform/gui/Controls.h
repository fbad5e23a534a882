#pragma once

#include <string>

#include "platform/gui/FrameworkTypes.h"
#include "platform/gui/GuiLayer.h"

class CDialog;
class QWidget;

// Handles on the controls of a dialog's window, addressed by the dialog and the
// control id: CDialog::GetDlgItem returns the handle of the control's kind, and
// DDX_Control attaches a member handle. Operations on a handle whose dialog has
// no window do nothing and answer 0, -1 or "" as a destroyed control would.
// Changes made through a handle notify the dialog only where the control would
// (an edit's text change); selections and positions set here do not.
class CControl {
 public:
  CControl() = default;
  virtual ~CControl() = default;
  CControl(const CControl&) = delete;
  CControl& operator=(const CControl&) = delete;

  void Attach(CDialog* dialog, int id);
  int GetDlgCtrlID() const { return m_id; }

  void SetWindowText(const std::string& text);
  std::string GetWindowText() const;
  void EnableWindow(BOOL enable = TRUE);
  BOOL IsWindowEnabled() const;
  // Repaints the control, as a changed drawing area needs.
  void Invalidate();

 protected:
  QWidget* Widget() const;

 private:
  CDialog* m_dialog = nullptr;
  int m_id = 0;
};

// Push button, check box or radio button.
class CButton : public CControl {
 public:
  int GetCheck() const;  // 1 checked, 0 not
  void SetCheck(int check);
};

// Drop-down list: no selection (-1) until one is set or chosen.
class CComboBox : public CControl {
 public:
  int AddString(const std::string& text);  // returns the new item's index
  int GetCount() const;
  int GetCurSel() const;
  int SetCurSel(int index);  // -1 clears the selection
  std::string GetLBText(int index) const;
};

// List box with single or multiple selection.
class CListBox : public CControl {
 public:
  int AddString(const std::string& text);
  int InsertString(int index, const std::string& text);  // -1 appends
  int DeleteString(int index);                           // returns the count left
  int GetCount() const;
  std::string GetText(int index) const;
  int GetCurSel() const;     // single selection: the selected item or -1
  int SetCurSel(int index);  // single selection
  int GetSel(int index) const;
  // Multiple selection. Selecting an item scrolls it into view.
  int SetSel(int index, BOOL select = TRUE);
  int GetCaretIndex() const;  // the item that has the focus rectangle, 0 when none
};

// Up-down arrows that step the integer of their buddy edit, clamped to the
// range. The range may be reversed (lower > upper): the up arrow always moves
// towards upper. A typed value is not clamped until an arrow is used.
class CSpinButtonCtrl : public CControl {
 public:
  void SetRange(int lower, int upper);
  void GetRange(int& lower, int& upper) const;
};

// Horizontal or vertical slider (range 0..100 and position 0 at creation).
// Automatic ticks stand at every position, or, for a range longer than the
// slider has pixels, evenly at most one per pixel.
class CSliderCtrl : public CControl {
 public:
  void SetRange(int minimum, int maximum, BOOL redraw = FALSE);
  void SetPos(int position);
  int GetPos() const;
};
