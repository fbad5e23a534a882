/*
 * Dialog for the resource type count: the value, starting at 4, passes through data exchange, and
 * the arrows are limited once the base has created the controls.
 */
#include "workbench/NbResourcesDialog.h"

#include "resources/DialogTemplates.h"

CNbResourcesDialog::CNbResourcesDialog(CWnd* parent) : CDialog(NbResourcesTemplate(), parent) {}

int CNbResourcesDialog::GetNumberOfResourceTypes() { return m_numberOfResourceTypes; }

void CNbResourcesDialog::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Text(pDX, IDC_NB_RESOURCES, m_numberOfResourceTypes);
}

BOOL CNbResourcesDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  // The range binds only the arrows, not typed text.
  static_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_NB_RESOURCES_SPIN))->SetRange(1, 10);
  return TRUE;
}
