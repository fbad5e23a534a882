/*
 * Edits the availability of each resource type. OnInitDialog fills the type list. A selection
 * change shows the type's pending value or the project's. The availability field's change
 * notification records the value per type in m_pendingAvailabilities, and Apply writes only the
 * recorded types to the project.
 */
#include "workbench/ProjectPropertiesDialog.h"

#include <algorithm>
#include <string>

#include "core/Project.h"
#include "resources/DialogTemplates.h"

namespace {

// The arrows stop at the largest requirement of the type (at least 1) and 10000.
void SetAvailabilityRange(CDialog& dialog, const CProject& project, int resourceType) {
  // Example: a type whose largest requirement is 7 gives arrows over 7..10000; a type no activity
  // requires gives 1..10000.
  static_cast<CSpinButtonCtrl*>(dialog.GetDlgItem(IDC_AVAILABILITY_SPIN))
      ->SetRange(std::max(1, project.GetMaximumRequirement(resourceType)), 10000);
}

}  // namespace

CProjectPropertiesDialog::CProjectPropertiesDialog(CProject* project, CWnd* parent)
    : CDialog(ProjectPropertiesTemplate(), parent),
      m_availability(project->GetNumberOfResources() > 0 ? project->GetAvailability(0) : 0),
      m_pendingAvailabilities(project->GetNumberOfResources(), -1),
      m_project(project) {
  // Both notifications are mapped in the constructor, before the dialog's window exists.
  MapNotification(CBN_SELCHANGE, IDC_RESOURCE_TYPE, &CProjectPropertiesDialog::OnSelchangeResourceType);
  MapNotification(EN_CHANGE, IDC_AVAILABILITY, &CProjectPropertiesDialog::OnChangeAvailability);
}

void CProjectPropertiesDialog::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_RESOURCE_TYPE, m_resourceTypeCombo);
  DDX_CBIndex(pDX, IDC_RESOURCE_TYPE, m_selectedResourceType);
  DDX_Text(pDX, IDC_AVAILABILITY, m_availability);
}

BOOL CProjectPropertiesDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  // A project without resource types has no availability to set.
  if (m_project->GetNumberOfResources() == 0) {
    for (int id : {IDC_RESOURCE_TYPE, IDC_AVAILABILITY, IDC_AVAILABILITY_SPIN}) GetDlgItem(id)->EnableWindow(FALSE);
    // The list keeps no selection, so m_selectedResourceType stays -1 and OnChangeAvailability
    // ignores the field.
    return TRUE;
  }
  for (int k = 0; k < m_project->GetNumberOfResources(); ++k)
    m_resourceTypeCombo.AddString("Resource type " + std::to_string(k + 1));
  m_resourceTypeCombo.SetCurSel(0);
  m_selectedResourceType = 0;
  SetAvailabilityRange(*this, *m_project, 0);
  return TRUE;
}

void CProjectPropertiesDialog::OnSelchangeResourceType() {
  UpdateData(TRUE);
  if (m_selectedResourceType < 0) return;
  int pending = m_pendingAvailabilities[m_selectedResourceType];
  // Example: a type set to 20 earlier in this dialog shows 20 again rather than the project's
  // value.
  int value = pending != -1 ? pending : m_project->GetAvailability(m_selectedResourceType);
  SetAvailabilityRange(*this, *m_project, m_selectedResourceType);
  // Setting the text raises the field's change notification, so the shown value is recorded as
  // pending even if the user never edits it.
  SetDlgItemInt(IDC_AVAILABILITY, value);
}

void CProjectPropertiesDialog::OnChangeAvailability() {
  if (m_selectedResourceType == -1) return;
  // The exchange reads both the list's index and the field's number before the number is stored
  // under that index.
  UpdateData(TRUE);
  m_pendingAvailabilities[m_selectedResourceType] = m_availability;
}

void CProjectPropertiesDialog::Apply() {
  for (int k = 0; k < static_cast<int>(m_pendingAvailabilities.size()); ++k)
    if (m_pendingAvailabilities[k] != -1) m_project->SetAvailability(k, m_pendingAvailabilities[k]);
}

// Swapping with an empty vector releases the memory; Apply must not run afterwards.
void CProjectPropertiesDialog::FreeArrays() { std::vector<int>().swap(m_pendingAvailabilities); }
