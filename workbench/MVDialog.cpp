/*
 * Dialog for the summary's options: the two check boxes are kept in members by their click
 * handlers, the time limit goes through data exchange, and the time-limit field is enabled only
 * while tabu search is included.
 */
#include "workbench/MVDialog.h"

#include "resources/DialogTemplates.h"

CMVDialog::CMVDialog(CWnd* parent) : CDialog(SummaryAlgorithmsTemplate(), parent) {
  MapNotification(BN_CLICKED, IDC_INCLUDE_OPTIMAL, &CMVDialog::OnIncludeOptimal);
  MapNotification(BN_CLICKED, IDC_INCLUDE_TABU, &CMVDialog::OnIncludeTabu);
}

void CMVDialog::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Text(pDX, IDC_SUMMARY_TIME_LIMIT, m_timeLimit);
}

BOOL CMVDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  // The check boxes are not data-exchanged, so they are set from the members once the base has
  // created the controls.
  CheckDlgButton(IDC_INCLUDE_OPTIMAL, m_includeOptimal ? 1 : 0);
  CheckDlgButton(IDC_INCLUDE_TABU, m_includeTabu ? 1 : 0);
  GetDlgItem(IDC_SUMMARY_TIME_LIMIT)->EnableWindow(m_includeTabu);
  // The arrows offer 1 to 120 seconds; this range does not limit a typed value.
  static_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_SUMMARY_TIME_LIMIT_SPIN))->SetRange(1, 120);
  return TRUE;
}

void CMVDialog::OnIncludeOptimal() { m_includeOptimal = IsDlgButtonChecked(IDC_INCLUDE_OPTIMAL) == 1; }

void CMVDialog::OnIncludeTabu() {
  m_includeTabu = IsDlgButtonChecked(IDC_INCLUDE_TABU) == 1;
  GetDlgItem(IDC_SUMMARY_TIME_LIMIT)->EnableWindow(m_includeTabu);
}
