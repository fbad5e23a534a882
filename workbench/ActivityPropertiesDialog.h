#pragma once

#include <vector>

#include "core/Project.h"
#include "platform/gui/DataExchange.h"
#include "platform/gui/Dialog.h"
#include "workbench/PendingRequirements.h"

class CDC;

// The robust-scheduling data of one activity: weight and triangular distribution.
struct ActivityRobustData {
  int w, a, c, b;
};

// Edits one activity of a project copy: its duration, its requirement per
// resource type, its immediate successors and its robust-scheduling data, with
// a sketch of the distribution. The project changes only in Apply, after OK.
// Every change of a field is checked as it is typed: a value that breaks its
// constraint is reported once and the previous value put back.
class CActivityPropertiesDialog : public CDialog {
 public:
  CActivityPropertiesDialog(int activity, CProject* project, CWnd* parent = nullptr);

  // Before DoModal: read-only basics leave duration, requirements and
  // successors fixed; with them, robust edit mode 1 leaves only w editable.
  void SetBasicsReadOnly(bool readOnly) { m_basicsReadOnly = readOnly; }
  void SetRobustEditMode(int mode) { m_robustEditMode = mode; }
  // Before DoModal: the robust data to start from instead of the project's.
  void SetRobustData(const ActivityRobustData& data);

  ActivityRobustData GetRobustData() const { return {m_w, m_a, m_c, m_b}; }
  int GetDuration() const { return m_duration; }
  int GetPendingRequirement(int k) const { return m_requirements.Get(k); }
  // The chosen successors, increasing.
  CountPrefixedList GetSuccessorList() const;
  // Whether the user changed the successor list's selection.
  bool IsModified() const { return m_successorsTouched; }
  void Apply();
  void FreeArrays();

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnDrawItem(int id, CDC* dc, const CRect& rect) override;

 private:
  void OnSelchangeResourceType();
  void OnChangeRequirement();
  void OnSelchangeSuccessors();
  void OnChangeDuration();
  void OnChangeParameterA();
  void OnChangeParameterC();
  void OnChangeParameterB();
  void OnChangeWeight();
  // The integer in the field itself, which the handler of that field checks
  // even when another field stopped the data exchange before it.
  bool ReadField(int id, int& value) const;
  // Reports a value that breaks its constraint and puts `previous` back. The
  // restored value is checked again through the field's notification, but
  // without a further message when it breaks its constraint too.
  void Refuse(const char* format, int value, int bound, int field, int previous);
  CSpinButtonCtrl* Spin(int id) { return static_cast<CSpinButtonCtrl*>(GetDlgItem(id)); }
  void SetLower(int spinId, int lower);
  void SetUpper(int spinId, int upper);

  CListBox m_successorList;
  CComboBox m_resourceTypeCombo;
  int m_duration;
  int m_requirement;
  int m_caretIndex = 0;
  int m_a, m_c, m_b, m_w;
  int m_activity;
  int m_robustEditMode = 2;
  bool m_basicsReadOnly = false;
  // Off while a change of the duration or the distribution is being checked.
  bool m_sketchEnabled = true;
  bool m_initialised = false;
  // Set while a refused field gets its previous value back.
  bool m_restoring = false;
  bool m_successorsTouched = false;
  CProject* m_project;  // not owned
  PendingRequirements m_requirements;
  std::vector<int> m_allowedList;     // activities offered as successors, increasing
  std::vector<int> m_successorFlags;  // per activity, 1 where chosen
};
