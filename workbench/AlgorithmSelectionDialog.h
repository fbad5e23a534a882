#pragma once

#include "core/ScheduleGenerator.h"
#include "platform/gui/Dialog.h"

// Chooses the procedure that builds the baseline schedule of the STC
// procedure: the constructive heuristic, the optimal procedure, tabu search
// (the preset) or the user library.
class CAlgorithmSelectionDialog : public CDialog {
 public:
  explicit CAlgorithmSelectionDialog(CWnd* parent = nullptr);

  // Whether the user library can be chosen; called before the dialog is shown.
  void EnableUserDefined(bool enable) { m_userDefinedEnabled = enable; }
  AlgorithmCode GetAlgorithm() const { return m_algorithm; }

 protected:
  BOOL OnInitDialog() override;

 private:
  void OnConstructive() { m_algorithm = kAlgorithmConstructive; }
  void OnOptimal() { m_algorithm = kAlgorithmBranchAndBound; }
  void OnTabuSearch() { m_algorithm = kAlgorithmTabuSearch; }
  void OnUserDefined() { m_algorithm = kAlgorithmUserLibrary; }

  AlgorithmCode m_algorithm = kAlgorithmTabuSearch;
  bool m_userDefinedEnabled = true;
};
