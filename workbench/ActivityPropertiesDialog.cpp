/*
 * Implements the modal editor of one activity. The members hold copies of the duration,
 * requirement, successors, a, c, b and w, and these reach the project only in Apply. The
 * constructor reads them and maps each control's notification to a handler, and OnInitDialog fills
 * the lists and spin ranges. Each edit handler pulls the fields with UpdateData and rereads its
 * own field. It then either narrows the neighbouring spin ranges or hands the value to Refuse,
 * which puts the old text back. Changes of the duration or the distribution hold off the density
 * sketch with SketchPause.
 */
#include "workbench/ActivityPropertiesDialog.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "platform/ParseInteger.h"
#include "platform/gui/MessageBox.h"
#include "resources/DialogTemplates.h"
#include "workbench/DensityDrawing.h"
#include "workbench/ExclusiveChoice.h"

namespace {

// Durations and requirements are entered within 0..10000.
constexpr int kLargestEntry = 10000;
constexpr int kLargestWeight = 100;

// Spins of the distribution: a 1..duration, c a..b, b c..max(10, 2 x duration).
int UpperBoundOfB(int duration) { return std::max(10, 2 * duration); }

// Keeps the sketch from being drawn while a change of the duration or the
// distribution is being checked, and redraws it once the check is done.
class SketchPause {
 public:
  // When pauses nest, because one handler's field update sets off another handler, the inner pause
  // saves false, so only the outermost pause restores true and repaints, once.
  SketchPause(bool& enabled, CControl* sketch) : m_enabled(enabled), m_was(enabled), m_sketch(sketch) {
    m_enabled = false;
  }
  ~SketchPause() {
    m_enabled = m_was;
    if (m_enabled && m_sketch != nullptr) m_sketch->Invalidate();
  }
  SketchPause(const SketchPause&) = delete;
  SketchPause& operator=(const SketchPause&) = delete;

 private:
  bool& m_enabled;
  bool m_was;
  CControl* m_sketch;
};

}  // namespace

// List row j stands for m_allowedList[j], the allowed successors in increasing order;
// m_successorFlags has one entry per activity, 1 for each current successor.
CActivityPropertiesDialog::CActivityPropertiesDialog(int activity, CProject* project, CWnd* parent)
    : CDialog(ActivityPropertiesTemplate(), parent),
      m_duration(project->GetDuration(activity)),
      m_requirement(PendingRequirements::FirstShown(*project, activity)),
      m_a(project->GetMinimumDuration(activity)),
      m_c(project->GetMostLikelyDuration(activity)),
      m_b(project->GetMaximumDuration(activity)),
      m_w(project->GetWeight(activity)),
      m_activity(activity),
      m_project(project),
      m_requirements(*project, activity, kLargestEntry),
      m_successorFlags(project->GetNumberOfActivities(), 0) {
  const std::vector<int> allowed = project->GetAllowedSuccessors(activity);
  for (int j = 0; j < static_cast<int>(allowed.size()); ++j)
    if (allowed[j] != 0) m_allowedList.push_back(j);
  for (int successor : project->GetSuccessors(activity)) m_successorFlags[successor] = 1;

  MapNotification(CBN_SELCHANGE, IDC_ACTIVITY_RESOURCE_TYPE, &CActivityPropertiesDialog::OnSelchangeResourceType);
  MapNotification(EN_CHANGE, IDC_REQUIREMENT, &CActivityPropertiesDialog::OnChangeRequirement);
  MapNotification(LBN_SELCHANGE, IDC_SUCCESSORS, &CActivityPropertiesDialog::OnSelchangeSuccessors);
  MapNotification(EN_CHANGE, IDC_DURATION, &CActivityPropertiesDialog::OnChangeDuration);
  MapNotification(EN_CHANGE, IDC_PARAMETER_A, &CActivityPropertiesDialog::OnChangeParameterA);
  MapNotification(EN_CHANGE, IDC_PARAMETER_C, &CActivityPropertiesDialog::OnChangeParameterC);
  MapNotification(EN_CHANGE, IDC_PARAMETER_B, &CActivityPropertiesDialog::OnChangeParameterB);
  MapNotification(EN_CHANGE, IDC_WEIGHT, &CActivityPropertiesDialog::OnChangeWeight);
}

void CActivityPropertiesDialog::SetRobustData(const ActivityRobustData& data) {
  m_w = data.w;
  m_a = data.a;
  m_c = data.c;
  m_b = data.b;
}

// The selections come first: they cannot fail, so a field that does not read
// never leaves the handlers with a stale resource type or list item.
void CActivityPropertiesDialog::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_SUCCESSORS, m_successorList);
  DDX_Control(pDX, IDC_ACTIVITY_RESOURCE_TYPE, m_resourceTypeCombo);
  m_requirements.ExchangeSelectedType(pDX);
  // The caret row is saved here so that OnSelchangeSuccessors has it for ApplyChoiceClick.
  if (pDX->m_bSaveAndValidate) m_caretIndex = m_successorList.GetCaretIndex();
  DDX_Text(pDX, IDC_DURATION, m_duration);
  DDV_MinMaxInt(pDX, m_duration, 0, kLargestEntry);
  DDX_Text(pDX, IDC_REQUIREMENT, m_requirement);
  DDV_MinMaxInt(pDX, m_requirement, 0, kLargestEntry);
  // No DDV range for a, c, b and w: their handlers check them against each other and against the
  // spins.
  DDX_Text(pDX, IDC_PARAMETER_A, m_a);
  DDX_Text(pDX, IDC_PARAMETER_C, m_c);
  DDX_Text(pDX, IDC_PARAMETER_B, m_b);
  DDX_Text(pDX, IDC_WEIGHT, m_w);
}

BOOL CActivityPropertiesDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  SetDlgItemText(IDC_ACTIVITY_GROUP, "Properties of activity " + std::to_string(m_activity));
  m_requirements.FillTypes(*this);
  Spin(IDC_DURATION_SPIN)->SetRange(0, kLargestEntry);
  const int end = m_project->GetNumberOfActivities() - 1;
  for (int j = 0; j < static_cast<int>(m_allowedList.size()); ++j) {
    const int activity = m_allowedList[j];
    m_successorList.AddString("Activity " + std::to_string(activity) + (activity == end ? " (dummy end)" : ""));
    if (m_successorFlags[activity] != 0) m_successorList.SetSel(j, TRUE);
  }
  Spin(IDC_PARAMETER_A_SPIN)->SetRange(1, m_duration);
  Spin(IDC_PARAMETER_C_SPIN)->SetRange(m_a, m_b);
  Spin(IDC_PARAMETER_B_SPIN)->SetRange(m_c, UpperBoundOfB(m_duration));
  Spin(IDC_WEIGHT_SPIN)->SetRange(0, kLargestWeight);
  if (m_basicsReadOnly) {
    for (int id : {IDC_ACTIVITY_RESOURCE_TYPE, IDC_SUCCESSORS, IDC_REQUIREMENT, IDC_REQUIREMENT_SPIN, IDC_DURATION,
                   IDC_DURATION_SPIN})
      GetDlgItem(id)->EnableWindow(FALSE);
    // Mode 2 keeps a, c and b editable; any other mode disables them too, leaving only w.
    if (m_robustEditMode != 2)
      for (int id : {IDC_PARAMETER_A, IDC_PARAMETER_A_SPIN, IDC_PARAMETER_C, IDC_PARAMETER_C_SPIN, IDC_PARAMETER_B,
                     IDC_PARAMETER_B_SPIN})
        GetDlgItem(id)->EnableWindow(FALSE);
  }
  // Set last, so the edit handlers ignore any change notifications raised while the fields were
  // being filled.
  m_initialised = true;
  return TRUE;
}

void CActivityPropertiesDialog::OnDrawItem(int id, CDC* dc, const CRect& rect) {
  if (id == IDC_DENSITY && m_sketchEnabled) DrawDensity(*dc, rect, m_a, m_c, m_b);
}

void CActivityPropertiesDialog::OnSelchangeResourceType() { m_requirements.OnSelchangeResourceType(*this); }

void CActivityPropertiesDialog::OnChangeRequirement() { m_requirements.OnChangeRequirement(*this); }

void CActivityPropertiesDialog::OnSelchangeSuccessors() {
  UpdateData(TRUE);
  m_successorsTouched = true;
  ApplyChoiceClick(m_successorList, m_allowedList, m_caretIndex, m_successorFlags, &ChooseSuccessor);
}

bool CActivityPropertiesDialog::ReadField(int id, int& value) const {
  return platform::ParseInteger(GetDlgItemText(id), value);
}

void CActivityPropertiesDialog::OnChangeDuration() {
  if (!m_initialised) return;
  SketchPause pause(m_sketchEnabled, GetDlgItem(IDC_DENSITY));
  const int previous = m_duration;
  UpdateData(TRUE);
  int d = 0;
  // Restoring previous keeps m_duration at its last accepted value, whatever UpdateData stored.
  if (!ReadField(IDC_DURATION, d) || d < 0 || d > kLargestEntry) {
    // A duration the field refuses moves nothing else.
    m_duration = previous;
    return;
  }
  m_duration = d;
  // b's range moves before b itself may be raised below, so the nested check of b already uses the
  // new top. Example: b = 6 and d = 9 set the range 9..18, then b becomes 9 and passes c <= 9 <=
  // 18.
  Spin(IDC_PARAMETER_B_SPIN)->SetRange(d, UpperBoundOfB(d));
  // Only a zero duration lets a be 0, so a's spin must reach 0 before a is lowered to d.
  if (d == 0) SetLower(IDC_PARAMETER_A_SPIN, 0);
  // Example: with a = 2 and b = 6, d = 1 lowers a to 1, d = 9 raises b to 9, and any d in 2..6
  // moves neither.
  if (d < m_a)
    SetDlgItemInt(IDC_PARAMETER_A, d);
  else if (d > m_b)
    SetDlgItemInt(IDC_PARAMETER_B, d);
  // Leaving a zero duration: c is raised first so that a = 1 passes 1 <= a <= c.
  if (previous == 0) {
    if (m_c == 0) SetDlgItemInt(IDC_PARAMETER_C, 1);
    SetDlgItemInt(IDC_PARAMETER_A, 1);
    SetLower(IDC_PARAMETER_A_SPIN, 1);
  }
}

void CActivityPropertiesDialog::OnChangeParameterA() {
  if (!m_initialised) return;
  SketchPause pause(m_sketchEnabled, GetDlgItem(IDC_DENSITY));
  const int previous = m_a;
  UpdateData(TRUE);
  // A field that does not parse, such as an empty one while typing, is neither checked nor
  // refused.
  if (!ReadField(IDC_PARAMETER_A, m_a)) return;
  // Example: with c = 4, typing 5 is refused and the old a restored, while typing 3 makes 3 the
  // floor of c's spin.
  if ((m_a >= 1 || m_duration == 0) && m_a <= m_c)
    SetLower(IDC_PARAMETER_C_SPIN, m_a);
  else
    Refuse("The value %d violates the constraint 1 <= a <= c.", m_a, 0, IDC_PARAMETER_A, previous);
}

void CActivityPropertiesDialog::OnChangeParameterC() {
  if (!m_initialised) return;
  SketchPause pause(m_sketchEnabled, GetDlgItem(IDC_DENSITY));
  const int previous = m_c;
  UpdateData(TRUE);
  if (!ReadField(IDC_PARAMETER_C, m_c)) return;
  if (m_a <= m_c && m_c <= m_b) {
    SetUpper(IDC_PARAMETER_A_SPIN, m_c);
    SetLower(IDC_PARAMETER_B_SPIN, m_c);
  } else {
    Refuse("The value %d violates the constraint a <= c <= b.", m_c, 0, IDC_PARAMETER_C, previous);
  }
}

void CActivityPropertiesDialog::OnChangeParameterB() {
  if (!m_initialised) return;
  SketchPause pause(m_sketchEnabled, GetDlgItem(IDC_DENSITY));
  const int previous = m_b;
  UpdateData(TRUE);
  if (!ReadField(IDC_PARAMETER_B, m_b)) return;
  int lower = 0, upper = 0;
  // The top of b's spin is still UpperBoundOfB of the duration, since SetLower keeps it; e.g.
  // duration 8 allows b up to 16.
  Spin(IDC_PARAMETER_B_SPIN)->GetRange(lower, upper);
  if (m_c <= m_b && m_b <= upper)
    SetUpper(IDC_PARAMETER_C_SPIN, m_b);
  else
    Refuse("The value %d violates the constraint c <= b <= %d.", m_b, upper, IDC_PARAMETER_B, previous);
}

void CActivityPropertiesDialog::OnChangeWeight() {
  // The weight leaves the sketch unchanged, so no pause is taken.
  if (!m_initialised) return;
  const int previous = m_w;
  UpdateData(TRUE);
  if (!ReadField(IDC_WEIGHT, m_w)) return;
  if (m_w < 0 || m_w > kLargestWeight)
    Refuse("The value %d violates the constraint 0 <= w <= %d.", m_w, kLargestWeight, IDC_WEIGHT, previous);
}

void CActivityPropertiesDialog::Refuse(const char* format, int value, int bound, int field, int previous) {
  // Without this guard, a restored value that fails too would show another message and restore
  // again from inside this call.
  if (m_restoring) return;
  char text[128];
  // Formats with a single %d ignore bound.
  std::snprintf(text, sizeof text, format, value, bound);
  ShowMessageBox(text);
  m_restoring = true;
  SetDlgItemInt(field, previous);
  m_restoring = false;
}

void CActivityPropertiesDialog::SetLower(int spinId, int lower) {
  int unused = 0, upper = 0;
  Spin(spinId)->GetRange(unused, upper);
  Spin(spinId)->SetRange(lower, upper);
}

void CActivityPropertiesDialog::SetUpper(int spinId, int upper) {
  int lower = 0, unused = 0;
  Spin(spinId)->GetRange(lower, unused);
  Spin(spinId)->SetRange(lower, upper);
}

CountPrefixedList CActivityPropertiesDialog::GetSuccessorList() const { return ListOfFlagged(m_successorFlags); }

void CActivityPropertiesDialog::Apply() {
  m_project->SetDuration(m_activity, m_duration);
  m_requirements.ApplyTo(*m_project);
  m_project->SetSuccessors(m_activity, GetSuccessorList());
  m_project->SetActivityRobustData(m_activity, m_w, m_a, m_b, m_c);
}

void CActivityPropertiesDialog::FreeArrays() {
  m_requirements.Free();
  // Swapping with an empty vector releases the storage, which clear would keep.
  std::vector<int>().swap(m_allowedList);
  std::vector<int>().swap(m_successorFlags);
}
