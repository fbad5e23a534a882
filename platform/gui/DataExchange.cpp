/*
 * Carries out dialog data exchange between the controls and the dialog's members. Each DDX routine
 * first records its control through PrepareCtrl or PrepareEditCtrl. When loading, it writes the
 * member into the control. When saving, it reads the control and checks it, and on a bad value
 * shows a message and calls Fail. Fail focuses the recorded control and throws
 * DataExchangeFailure, which UpdateData catches to return FALSE.
 */
#include "platform/gui/DataExchange.h"

#include <QLineEdit>
#include <cstdio>

#include "platform/ParseInteger.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/DialogImpl.h"
#include "platform/gui/MessageBox.h"

CDataExchange::CDataExchange(CDialog* dialog, BOOL saveAndValidate)
    : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog) {}

void CDataExchange::PrepareCtrl(int id) {
  m_idLastControl = id;
  // Recorded only so that Fail knows which control to focus.
  m_bEditLastControl = false;
}

void CDataExchange::PrepareEditCtrl(int id) {
  m_idLastControl = id;
  m_bEditLastControl = true;
}

void CDataExchange::Fail() {
  if (QWidget* widget = platform::gui::detail::WidgetOf(m_pDlgWnd, m_idLastControl)) {
    widget->setFocus();
    // The text is selected only for a control recorded through PrepareEditCtrl, so that typing
    // replaces the refused value.
    if (auto* edit = qobject_cast<QLineEdit*>(widget); edit != nullptr && m_bEditLastControl) edit->selectAll();
  }
  throw platform::gui::detail::DataExchangeFailure();
}

void DDX_Control(CDataExchange* pDX, int id, CControl& control) {
  // A handle is attached only while it has no id, so repeated exchange passes leave it as it is,
  // and a handle keeps the first id it was given.
  if (control.GetDlgCtrlID() == 0) control.Attach(pDX->m_pDlgWnd, id);
}

void DDX_Text(CDataExchange* pDX, int id, int& value) {
  pDX->PrepareEditCtrl(id);
  if (!pDX->m_bSaveAndValidate) {
    // Written as decimal text. Because UpdateData has raised the exchange depth, the EN_CHANGE
    // this causes does not reach the dialog's handlers.
    pDX->m_pDlgWnd->SetDlgItemInt(id, value);
    return;
  }
  // A text that ParseInteger refuses shows the message, and Fail then throws, ending the pass.
  if (!platform::ParseInteger(pDX->m_pDlgWnd->GetDlgItemText(id), value)) {
    ShowMessageBox("Please enter an integer.", MB_OK | MB_ICONEXCLAMATION);
    pDX->Fail();
  }
}

void DDX_CBIndex(CDataExchange* pDX, int id, int& index) {
  pDX->PrepareCtrl(id);
  auto* combo = dynamic_cast<CComboBox*>(pDX->m_pDlgWnd->GetDlgItem(id));
  // Without a drop-down list at this id, the member stays unchanged.
  if (combo == nullptr) return;
  if (pDX->m_bSaveAndValidate)
    index = combo->GetCurSel();
  else
    combo->SetCurSel(index);
}

void DDX_Radio(CDataExchange* pDX, int id, int& index) {
  pDX->PrepareCtrl(id);
  const auto& controls = pDX->m_pDlgWnd->Impl().controls;
  std::size_t first = 0;
  while (first < controls.size() && controls[first].id != id) ++first;
  // An id with no control record leaves the member unchanged.
  if (first == controls.size()) return;
  // Saving starts from -1, so a group with no checked button gives -1.
  if (pDX->m_bSaveAndValidate) index = -1;
  int position = 0;
  // The walk covers the controls that share the first one's group number, which rises at each
  // control with the group style. Only radio buttons are counted. For example, with radios A, B
  // and C where B is checked, saving gives 1, and loading 2 checks C and clears A and B.
  for (std::size_t i = first; i < controls.size() && controls[i].group == controls[first].group; ++i) {
    if (controls[i].kind != ControlKind::RadioButton) continue;
    // The static_cast relies on Create giving every radio button record a CButton handle.
    auto* button = static_cast<CButton*>(controls[i].handle.get());
    if (pDX->m_bSaveAndValidate) {
      if (button->GetCheck() != 0) index = position;
    } else {
      button->SetCheck(position == index ? 1 : 0);
    }
    ++position;
  }
}

void DDV_MinMaxInt(CDataExchange* pDX, int value, int minimum, int maximum) {
  // Checked only when saving; both bounds are inclusive.
  if (!pDX->m_bSaveAndValidate || (value >= minimum && value <= maximum)) return;
  char text[96];
  // snprintf cuts the message to fit the buffer rather than overrun it.
  std::snprintf(text, sizeof text, "Please enter an integer between %d and %d.", minimum, maximum);
  ShowMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
  pDX->Fail();
}
