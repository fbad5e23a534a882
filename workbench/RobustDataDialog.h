#pragma once

#include <string>

#include "platform/gui/DataExchange.h"
#include "platform/gui/Dialog.h"
#include "workbench/computation/RobustDataFile.h"

class CProject;

// One row of the list: i, w, a, c and b, each after 4 spaces (below 10), 2
// spaces (below 100) or none, and followed by 8 spaces.
std::string FormatRobustRow(int i, int w, int a, int c, int b);

// Lists the robust-scheduling data of every activity of a project copy and
// changes them one activity at a time through the activity dialog in its
// robust-only form. The changes collect in the dialog; Apply hands them all to
// the project after OK.
class CRobustDataDialog : public CDialog {
 public:
  explicit CRobustDataDialog(CProject* project, CWnd* parent = nullptr);

  void Apply();
  void FreeArrays();

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;

 private:
  void FillList();
  void OnSelchangeList();
  void OnChangeSelected();

  CListBox m_list;
  RobustData m_data;
  CProject* m_project;  // not owned
};
