#include "workbench/AlgorithmSelectionDialog.h"

#include "resources/DialogTemplates.h"

CAlgorithmSelectionDialog::CAlgorithmSelectionDialog(CWnd* parent) : CDialog(AlgorithmSelectionTemplate(), parent) {
  MapNotification(BN_CLICKED, IDC_BASE_CONSTRUCTIVE, &CAlgorithmSelectionDialog::OnConstructive);
  MapNotification(BN_CLICKED, IDC_BASE_OPTIMAL, &CAlgorithmSelectionDialog::OnOptimal);
  MapNotification(BN_CLICKED, IDC_BASE_TABU, &CAlgorithmSelectionDialog::OnTabuSearch);
  MapNotification(BN_CLICKED, IDC_BASE_USER_DEFINED, &CAlgorithmSelectionDialog::OnUserDefined);
}

BOOL CAlgorithmSelectionDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  m_algorithm = kAlgorithmTabuSearch;
  CheckRadioButton(IDC_BASE_CONSTRUCTIVE, IDC_BASE_USER_DEFINED, IDC_BASE_TABU);
  GetDlgItem(IDC_BASE_USER_DEFINED)->EnableWindow(m_userDefinedEnabled);
  return TRUE;
}
