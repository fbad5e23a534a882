#include "workbench/HeuristicDialog.h"

#include "resources/DialogTemplates.h"

CHeuristicDialog::CHeuristicDialog(SchemeCode scheme, DirectionCode direction, RuleCode rule, CWnd* parent)
    : CDialog(HeuristicTemplate(), parent),
      m_directionIndex(direction - kDirectionForward),
      m_schemeIndex(scheme - kSchemeSerial),
      m_ruleIndex(rule - kRuleSPT) {}

void CHeuristicDialog::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_HEURISTIC, m_ruleCombo);
  DDX_CBIndex(pDX, IDC_HEURISTIC, m_ruleIndex);
  DDX_Radio(pDX, IDC_FORWARD_PLANNING, m_directionIndex);
  DDX_Radio(pDX, IDC_SERIAL_SCHEME, m_schemeIndex);
}

BOOL CHeuristicDialog::OnInitDialog() {
  // Loads the data, the radio buttons included, while the rule list is still
  // empty; the list is filled and its rule selected below.
  CDialog::OnInitDialog();
  for (const char* name : g_heuristicNames) m_ruleCombo.AddString(name);
  m_ruleCombo.SetCurSel(m_ruleIndex);
  return TRUE;
}
