#pragma once

#include <vector>

#include "platform/gui/DataExchange.h"
#include "platform/gui/Dialog.h"

class CProject;

// Edits the availability of each resource type of a project. Values the user
// enters are kept per type as pending and written to the project only by
// Apply after OK; FreeArrays releases them whatever the dialog's result.
class CProjectPropertiesDialog : public CDialog {
 public:
  explicit CProjectPropertiesDialog(CProject* project, CWnd* parent = nullptr);

  void Apply();
  void FreeArrays();

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnSelchangeResourceType();
  void OnChangeAvailability();

 private:
  CComboBox m_resourceTypeCombo;
  int m_selectedResourceType = -1;
  int m_availability = 0;
  // Per resource type the value entered, -1 while untouched.
  std::vector<int> m_pendingAvailabilities;
  CProject* m_project;  // not owned
};
