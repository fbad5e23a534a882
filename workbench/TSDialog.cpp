/*
 * Asks the tabu search time limit: the constructor's seconds fill the field through
 * DoDataExchange, and GetTimeLimit returns the value read back after OK.
 */
#include "workbench/TSDialog.h"

#include "resources/DialogTemplates.h"

CTSDialog::CTSDialog(int seconds, CWnd* parent) : CDialog(TabuSearchTemplate(), parent), m_timeLimit(seconds) {}

void CTSDialog::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Text(pDX, IDC_TS_TIME_LIMIT, m_timeLimit);
}

BOOL CTSDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  // The range is set after the base initialisation, once the spin control exists.
  static_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_TS_TIME_LIMIT_SPIN))->SetRange(1, 120);
  return TRUE;
}
