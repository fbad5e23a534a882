#pragma once

#include <string>
#include <vector>

class CDataExchange;
class CDialog;
class CProject;

// The requirements of one activity as a dialog edits them through its resource
// type list, requirement edit and spin (the same controls in the activity and
// add-activity dialogs), with the handlers of those controls. A value is kept
// per type once the field showed or took it, and written to the project only
// by ApplyTo.
class PendingRequirements {
 public:
  // The field takes requirements of 0..largest.
  PendingRequirements(const CProject& project, int activity, int largest);

  // The requirement the field shows first: type 0's, 0 without resource types.
  static int FirstShown(const CProject& project, int activity);

  // Fills the type list with "Resource type %d" and selects type 0. Without
  // resource types nothing is selected and the type list, the requirement
  // field and its spin are disabled.
  void FillTypes(CDialog& dialog);
  // The type list's selection, -1 before FillTypes and without resource types.
  void ExchangeSelectedType(CDataExchange* pDX);

  // The handlers of the type list's selection change and the field's text
  // change; each first reads the dialog's fields. A type selected shows its
  // edited value, or the project's, and the field's change notification then
  // records it, so a type shown counts as edited. The field's text is recorded
  // for the selected type when it is an integer in 0..largest.
  void OnSelchangeResourceType(CDialog& dialog);
  void OnChangeRequirement(CDialog& dialog);

  // The edited requirement of type k, -1 when none.
  int Get(int k) const { return m_values[k]; }
  void ApplyTo(CProject& project) const;
  void Free();

 private:
  const CProject* m_project;  // not owned
  int m_activity;
  int m_largest;
  int m_selectedType = -1;
  std::vector<int> m_values;  // per type, -1 while not edited
};
