#pragma once

#include "platform/gui/DataExchange.h"
#include "platform/gui/Dialog.h"

// Chooses the optional procedures of the performance summary: the optimal
// procedure, and tabu search with its time limit in whole seconds.
class CMVDialog : public CDialog {
 public:
  explicit CMVDialog(CWnd* parent = nullptr);

  bool GetIncludeOptimal() const { return m_includeOptimal; }
  bool GetIncludeTabu() const { return m_includeTabu; }
  // Read from the field on OK even while tabu search is left out.
  int GetTimeLimit() const { return m_timeLimit; }

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnIncludeOptimal();
  void OnIncludeTabu();

 private:
  int m_timeLimit = 5;
  bool m_includeTabu = true;
  bool m_includeOptimal = false;
};
