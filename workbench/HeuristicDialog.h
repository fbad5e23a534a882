#pragma once

#include "core/ConstructiveScheduleGenerator.h"
#include "core/Heuristic.h"
#include "platform/gui/DataExchange.h"
#include "platform/gui/Dialog.h"

// Chooses the scheme, planning direction and priority rule of the
// constructive heuristic. The rule list takes no typed text, so OK always
// yields one of the eight rules.
class CHeuristicDialog : public CDialog {
 public:
  CHeuristicDialog(SchemeCode scheme, DirectionCode direction, RuleCode rule, CWnd* parent = nullptr);

  SchemeCode GetScheme() const { return static_cast<SchemeCode>(kSchemeSerial + m_schemeIndex); }
  DirectionCode GetDirection() const { return static_cast<DirectionCode>(kDirectionForward + m_directionIndex); }
  RuleCode GetRule() const { return static_cast<RuleCode>(kRuleSPT + m_ruleIndex); }

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;

 private:
  CComboBox m_ruleCombo;
  int m_directionIndex;  // 0..2
  int m_schemeIndex;     // 0..1
  int m_ruleIndex;       // 0..7
};
