/*
 * Implements the editor that completes a newly added activity. The constructor copies its duration
 * and requirements, lists the predecessors the project allows and preselects the dummy start.
 * Apply writes the duration, a random distribution and the requirements, then wires the chosen
 * predecessors to the new activity.
 */
#include "workbench/AddActivityDialog.h"

#include <climits>
#include <string>

#include "resources/DialogTemplates.h"
#include "workbench/ExclusiveChoice.h"

namespace {

constexpr int kLargestDuration = 10000;

}  // namespace

CAddActivityDialog::CAddActivityDialog(int activity, CProject* project, CWnd* parent)
    : CDialog(AddActivityTemplate(), parent),
      m_duration(project->GetDuration(activity)),
      m_requirement(PendingRequirements::FirstShown(*project, activity)),
      m_project(project),
      m_activity(activity),
      m_predecessorFlags(project->GetNumberOfActivities(), 0),
      m_requirements(*project, activity, INT_MAX) {
  const std::vector<unsigned char> allowed = project->GetAllowedPredecessors(activity);
  for (int j = 0; j < static_cast<int>(allowed.size()); ++j)
    if (allowed[j] != 0) m_allowedList.push_back(j);
  // Activity 0 is chosen from the start, so with no click the predecessor list holds just the
  // dummy start.
  m_predecessorFlags[0] = 1;

  MapNotification(CBN_SELCHANGE, IDC_ACTIVITY_RESOURCE_TYPE, &CAddActivityDialog::OnSelchangeResourceType);
  MapNotification(EN_CHANGE, IDC_REQUIREMENT, &CAddActivityDialog::OnChangeRequirement);
  MapNotification(LBN_SELCHANGE, IDC_PREDECESSORS, &CAddActivityDialog::OnSelchangePredecessors);
}

// The selections come first: they cannot fail, so a field that does not read
// never leaves the handlers with a stale resource type or list item.
void CAddActivityDialog::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_ACTIVITY_RESOURCE_TYPE, m_resourceTypeCombo);
  DDX_Control(pDX, IDC_PREDECESSORS, m_predecessorList);
  m_requirements.ExchangeSelectedType(pDX);
  if (pDX->m_bSaveAndValidate) m_caretIndex = m_predecessorList.GetCaretIndex();
  DDX_Text(pDX, IDC_DURATION, m_duration);
  DDV_MinMaxInt(pDX, m_duration, 0, kLargestDuration);
  DDX_Text(pDX, IDC_REQUIREMENT, m_requirement);
}

BOOL CAddActivityDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  const std::string number = std::to_string(m_activity);
  SetWindowText("Adding activity " + number + "...");
  SetDlgItemText(IDC_ACTIVITY_GROUP, "Properties of activity " + number);
  m_requirements.FillTypes(*this);
  static_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_DURATION_SPIN))->SetRange(0, kLargestDuration);
  for (int j = 0; j < static_cast<int>(m_allowedList.size()); ++j) {
    const int activity = m_allowedList[j];
    m_predecessorList.AddString("Activity " + std::to_string(activity) + (activity == 0 ? " (dummy start)" : ""));
    if (m_predecessorFlags[activity] != 0) m_predecessorList.SetSel(j, TRUE);
  }
  return TRUE;
}

void CAddActivityDialog::OnSelchangeResourceType() { m_requirements.OnSelchangeResourceType(*this); }

void CAddActivityDialog::OnChangeRequirement() { m_requirements.OnChangeRequirement(*this); }

void CAddActivityDialog::OnSelchangePredecessors() {
  UpdateData(TRUE);
  ApplyChoiceClick(m_predecessorList, m_allowedList, m_caretIndex, m_predecessorFlags, &ChoosePredecessor);
}

CountPrefixedList CAddActivityDialog::GetPredecessorList() const { return ListOfFlagged(m_predecessorFlags); }

// A chosen predecessor p gets the new activity in front of its successors;
// the dummy end leaves p's list, since an activity with real successors does
// not precede the end directly.
void CAddActivityDialog::Apply() {
  m_project->SetDuration(m_activity, m_duration);
  m_project->GenerateRandomDistribution(m_activity);
  m_requirements.ApplyTo(*m_project);
  // A CountPrefixedList keeps its count at index 0 and the activities after it.
  const CountPrefixedList predecessors = GetPredecessorList();
  // Only the dummy start is chosen: no successor list changes, and the project is only
  // recalculated.
  if (predecessors[0] == 1 && predecessors[1] == 0) {
    m_project->Recalculate();
    return;
  }
  const int end = m_project->GetNumberOfActivities() - 1;
  // Each chosen predecessor p gets a list that starts with the new activity and keeps p's other
  // successors, with the count set once the list is built. Example: with end 9, new activity 7 and
  // p's successors 4 and 9, the list is {2, 7, 4}.
  for (int j = 1; j <= predecessors[0]; ++j) {
    const int p = predecessors[j];
    CountPrefixedList list{1, m_activity};
    for (int successor : m_project->GetSuccessors(p))
      if (successor != end) list.push_back(successor);
    list[0] = static_cast<int>(list.size()) - 1;
    m_project->SetSuccessors(p, std::move(list));
  }
}

void CAddActivityDialog::FreeArrays() {
  m_requirements.Free();
  std::vector<int>().swap(m_allowedList);
  std::vector<int>().swap(m_predecessorFlags);
}
