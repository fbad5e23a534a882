#pragma once

#include "platform/gui/Dialog.h"
#include "workbench/computation/ServiceLevelModel.h"

class CDC;
class CSTCHelperClass;

// Chooses the deadline of the STC procedure by service level, the probability
// that the project completes by the deadline, on the simulated makespan
// distribution of an analysed baseline. Two coupled sliders set the level and
// the deadline; the curve of the distribution is drawn in frame 1073.
class CServiceLevelDialog : public CDialog {
 public:
  // The helper is analysed, only read, and not owned.
  explicit CServiceLevelDialog(const CSTCHelperClass* helper, CWnd* parent = nullptr);

  // The chosen deadline, never below the baseline makespan.
  int GetDeadline() const { return m_model.GetDeadline(); }
  const ServiceLevelModel& GetModel() const { return m_model; }

  // The axes, the curve, the baseline makespan, the deadline and the level in rect.
  void DrawDistribution(CDC* dc, const CRect& rect);

 protected:
  BOOL OnInitDialog() override;
  void OnHScroll(CSliderCtrl* slider) override;
  void OnVScroll(CSliderCtrl* slider) override;
  void OnDrawItem(int id, CDC* dc, const CRect& rect) override;

 private:
  void UpdateLabels();
  CSliderCtrl* Slider(int id) { return static_cast<CSliderCtrl*>(GetDlgItem(id)); }

  ServiceLevelModel m_model;
};
