/*
 * Keeps one activity's edited requirements in m_values, one slot per resource type with -1 meaning
 * untouched, while a dialog's type list, requirement field and spin drive it. FillTypes runs once
 * the controls exist, the two handlers run on their notifications, ApplyTo writes the recorded
 * values on OK, and Free releases the vector. The project passed to the constructor is only read.
 */
#include "workbench/PendingRequirements.h"

#include "core/Project.h"
#include "platform/ParseInteger.h"
#include "platform/gui/DataExchange.h"
#include "platform/gui/Dialog.h"
#include "resources/DialogTemplates.h"

PendingRequirements::PendingRequirements(const CProject& project, int activity, int largest)
    : m_project(&project), m_activity(activity), m_largest(largest), m_values(project.GetNumberOfResources(), -1) {}

int PendingRequirements::FirstShown(const CProject& project, int activity) {
  // Without resource types there is no type 0 to read, so the field starts at 0.
  return project.GetNumberOfResources() > 0 ? project.GetResourceRequirement(activity, 0) : 0;
}

void PendingRequirements::FillTypes(CDialog& dialog) {
  if (m_project->GetNumberOfResources() == 0) {
    for (int id : {IDC_ACTIVITY_RESOURCE_TYPE, IDC_REQUIREMENT, IDC_REQUIREMENT_SPIN})
      dialog.GetDlgItem(id)->EnableWindow(FALSE);
    // With no selection, OnChangeRequirement returns before reading the field, so nothing can be
    // recorded.
    m_selectedType = -1;
    return;
  }
  auto* combo = static_cast<CComboBox*>(dialog.GetDlgItem(IDC_ACTIVITY_RESOURCE_TYPE));
  for (int k = 0; k < m_project->GetNumberOfResources(); ++k)
    combo->AddString("Resource type " + std::to_string(k + 1));
  combo->SetCurSel(0);
  // The arrows stop at the type's availability, while a typed value is accepted up to largest.
  static_cast<CSpinButtonCtrl*>(dialog.GetDlgItem(IDC_REQUIREMENT_SPIN))->SetRange(0, m_project->GetAvailability(0));
  m_selectedType = 0;
}

void PendingRequirements::ExchangeSelectedType(CDataExchange* pDX) {
  DDX_CBIndex(pDX, IDC_ACTIVITY_RESOURCE_TYPE, m_selectedType);
}

void PendingRequirements::OnSelchangeResourceType(CDialog& dialog) {
  dialog.UpdateData(TRUE);
  // The list reports -1 when nothing is selected, and then there is no slot to read.
  if (m_selectedType < 0) return;
  const int k = m_selectedType;
  // Example: type 2 typed as 4 earlier shows 4 again; an untouched type shows the project's
  // requirement.
  const int value = m_values[k] != -1 ? m_values[k] : m_project->GetResourceRequirement(m_activity, k);
  static_cast<CSpinButtonCtrl*>(dialog.GetDlgItem(IDC_REQUIREMENT_SPIN))->SetRange(0, m_project->GetAvailability(k));
  dialog.SetDlgItemInt(IDC_REQUIREMENT, value);
}

void PendingRequirements::OnChangeRequirement(CDialog& dialog) {
  if (m_selectedType == -1) return;
  dialog.UpdateData(TRUE);
  int value = 0;
  // Example with largest 10: "7" is recorded, while "12" or "abc" leaves the previous value in
  // place.
  if (platform::ParseInteger(dialog.GetDlgItemText(IDC_REQUIREMENT), value) && value >= 0 && value <= m_largest)
    m_values[m_selectedType] = value;
}

void PendingRequirements::ApplyTo(CProject& project) const {
  for (int k = 0; k < static_cast<int>(m_values.size()); ++k)
    if (m_values[k] != -1) project.SetResourceRequirement(m_activity, k, m_values[k]);
}

// Swapping with an empty vector releases its memory, which clear would keep; Get must not be
// called afterwards.
void PendingRequirements::Free() { std::vector<int>().swap(m_values); }
