#pragma once

#include "platform/gui/DataExchange.h"
#include "platform/gui/Dialog.h"

// Asks for the number of resource types of a new project. The arrows offer
// 1..10; a typed value is taken as read, 0 and larger numbers included.
class CNbResourcesDialog : public CDialog {
 public:
  explicit CNbResourcesDialog(CWnd* parent = nullptr);

  virtual int GetNumberOfResourceTypes();

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;

 private:
  int m_numberOfResourceTypes = 4;
};
