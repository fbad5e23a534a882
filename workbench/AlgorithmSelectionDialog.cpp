/*
 * Implements the choice of baseline procedure: each radio button's click stores its algorithm
 * code, and GetAlgorithm returns the last one clicked.
 */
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
  // Each showing starts from tabu search, with its button checked to match.
  m_algorithm = kAlgorithmTabuSearch;
  CheckDlgButton(IDC_BASE_TABU, 1);
  GetDlgItem(IDC_BASE_USER_DEFINED)->EnableWindow(m_userDefinedEnabled);
  return TRUE;
}
