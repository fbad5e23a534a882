#pragma once

#include "platform/gui/DataExchange.h"
#include "platform/gui/Dialog.h"

// Asks the time limit of tabu search in whole seconds. The arrows offer
// 1..120; a typed value is taken as read.
class CTSDialog : public CDialog {
 public:
  explicit CTSDialog(int seconds, CWnd* parent = nullptr);

  int GetTimeLimit() const { return m_timeLimit; }

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;

 private:
  int m_timeLimit;
};
