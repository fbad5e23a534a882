/*
 * Shows each activity's weight and three durations as list rows. Arrays in m_data are sized at
 * construction and filled from the project in FillList. A row is replaced after the activity
 * dialog returns OK. Apply hands the four arrays to the project by move, and FreeArrays resets
 * them.
 */
#include "workbench/RobustDataDialog.h"

#include "core/Project.h"
#include "resources/DialogTemplates.h"
#include "workbench/ActivityPropertiesDialog.h"

std::string FormatRobustRow(int i, int w, int a, int c, int b) {
  std::string row;
  // Example: FormatRobustRow(3, 12, 150, ...) starts "    3        " then "  12        " then "150
  // ". Values of 100 and more get no padding, and negative ones count as below 10.
  for (int value : {i, w, a, c, b}) {
    if (value < 10)
      row += "    ";
    else if (value < 100)
      row += "  ";
    row += std::to_string(value) + "        ";
  }
  return row;
}

CRobustDataDialog::CRobustDataDialog(CProject* project, CWnd* parent)
    : CDialog(RobustDataTemplate(), parent), m_project(project) {
  const int n = project->GetNumberOfActivities();
  // All four arrays are sized before FillList indexes them by activity.
  m_data.w.resize(n), m_data.a.resize(n), m_data.c.resize(n), m_data.b.resize(n);
  MapNotification(LBN_SELCHANGE, IDC_ROBUST_DATA_LIST, &CRobustDataDialog::OnSelchangeList);
  MapNotification(BN_CLICKED, IDC_CHANGE_SELECTED, &CRobustDataDialog::OnChangeSelected);
}

void CRobustDataDialog::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_ROBUST_DATA_LIST, m_list);
}

BOOL CRobustDataDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  FillList();
  return TRUE;
}

void CRobustDataDialog::FillList() {
  for (int i = 0; i < m_project->GetNumberOfActivities(); ++i) {
    m_data.w[i] = m_project->GetWeight(i);
    m_data.a[i] = m_project->GetMinimumDuration(i);
    m_data.b[i] = m_project->GetMaximumDuration(i);
    m_data.c[i] = m_project->GetMostLikelyDuration(i);
    m_list.AddString(FormatRobustRow(i, m_data.w[i], m_data.a[i], m_data.c[i], m_data.b[i]));
  }
  // Row 0 is selected first, and Change stays disabled until another row is chosen.
  m_list.SetCurSel(0);
  GetDlgItem(IDC_CHANGE_SELECTED)->EnableWindow(FALSE);
}

// The dummy start has no robust data to change.
void CRobustDataDialog::OnSelchangeList() {
  GetDlgItem(IDC_CHANGE_SELECTED)->EnableWindow(m_list.GetCurSel() > 0 ? TRUE : FALSE);
}

// The activity dialog starts from the latest values of the row, and the row
// is selected again after it was replaced.
void CRobustDataDialog::OnChangeSelected() {
  const int i = m_list.GetCurSel();
  if (i <= 0) return;
  CActivityPropertiesDialog dialog(i, m_project, this);
  dialog.SetBasicsReadOnly(true);
  if (i == m_project->GetNumberOfActivities() - 1) dialog.SetRobustEditMode(1);
  // The dialog starts from m_data rather than the project, so earlier changes made in this dialog
  // are kept.
  dialog.SetRobustData({m_data.w[i], m_data.a[i], m_data.c[i], m_data.b[i]});
  if (dialog.DoModal() == IDOK) {
    const ActivityRobustData changed = dialog.GetRobustData();
    m_data.w[i] = changed.w;
    m_data.a[i] = changed.a;
    m_data.c[i] = changed.c;
    m_data.b[i] = changed.b;
    // The new row is inserted before the old one, which is then deleted at i + 1, so the count and
    // positions stay the same. The deletion loses the selection, hence the SetCurSel.
    m_list.InsertString(i, FormatRobustRow(i, changed.w, changed.a, changed.c, changed.b));
    m_list.DeleteString(i + 1);
    m_list.SetCurSel(i);
  }
  // The child's arrays are freed whether it returned OK or not.
  dialog.FreeArrays();
}

void CRobustDataDialog::Apply() {
  // The project's old robust data is freed before the new arrays are handed over.
  m_project->FreeRobustData();
  m_project->SetRobustData(std::move(m_data.w), std::move(m_data.a), std::move(m_data.b), std::move(m_data.c));
}

void CRobustDataDialog::FreeArrays() { m_data = RobustData(); }
