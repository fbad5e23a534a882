#pragma once

#include <string>
#include <vector>

class CDialog;
class CProject;

// The requirements of one activity as a dialog edits them through its resource
// type list, requirement edit and spin (the same controls in the activity and
// add-activity dialogs). A value is kept per type once the field showed or took
// it, and written to the project only by ApplyTo.
class PendingRequirements {
 public:
  PendingRequirements(const CProject& project, int activity);

  // The requirement the field shows first: type 0's, 0 without resource types.
  static int FirstShown(const CProject& project, int activity);

  // Fills the type list with "Resource type %d" and selects type 0; returns
  // the selected type. Without resource types nothing is selected (-1) and
  // the type list, the requirement field and its spin are disabled.
  int FillTypes(CDialog& dialog) const;
  // Shows type k's edited value, or the project's; the field's change
  // notification then records it, so a type shown counts as edited.
  void ShowType(CDialog& dialog, int k) const;
  // Records the field's text for type k when it is an integer in 0..maximum;
  // a value that fails its check is not kept.
  void Record(int k, const std::string& text, int maximum);
  // The edited requirement of type k, -1 when none.
  int Get(int k) const { return m_values[k]; }
  void ApplyTo(CProject& project) const;
  void Free();

 private:
  const CProject* m_project;  // not owned
  int m_activity;
  std::vector<int> m_values;  // per type, -1 while not edited
};
