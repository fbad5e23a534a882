#pragma once

#include <vector>

#include "core/Project.h"
#include "platform/gui/DataExchange.h"
#include "platform/gui/Dialog.h"
#include "workbench/PendingRequirements.h"

// Completes an activity just added to a new project: its duration, its
// requirement per resource type and its immediate predecessors. Apply writes
// them after OK; the new activity keeps the dummy end as its only successor.
class CAddActivityDialog : public CDialog {
 public:
  CAddActivityDialog(int activity, CProject* project, CWnd* parent = nullptr);

  void Apply();
  // The chosen predecessors, increasing.
  CountPrefixedList GetPredecessorList() const;
  void FreeArrays();

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;

 private:
  void OnSelchangeResourceType();
  void OnChangeRequirement();
  void OnSelchangePredecessors();

  CComboBox m_resourceTypeCombo;
  CListBox m_predecessorList;
  int m_duration;
  int m_requirement;
  int m_caretIndex = 0;
  CProject* m_project;  // not owned
  int m_activity;
  std::vector<int> m_allowedList;       // activities offered as predecessors, increasing
  std::vector<int> m_predecessorFlags;  // per activity, 1 where chosen
  PendingRequirements m_requirements;
};
