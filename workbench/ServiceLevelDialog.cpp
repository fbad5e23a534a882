/*
 * Wraps a ServiceLevelModel built from the helper's makespan distribution and deadline lookup.
 * OnInitDialog sets both sliders and labels from the model. Moving either slider goes through the
 * model, which then places the other slider. The labels are refreshed and the owner-drawn
 * distribution control is invalidated. Its repaint comes back through OnDrawItem to
 * DrawDistribution, which has the model compute the curve's points for the control's current
 * rectangle.
 */
#include "workbench/ServiceLevelDialog.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "core/STCHelperClass.h"
#include "platform/gui/DC.h"
#include "resources/DialogTemplates.h"

namespace {

ServiceLevelModel MakeModel(const CSTCHelperClass* helper) {
  // The lambdas capture the helper pointer, so the helper must outlive the dialog.
  return ServiceLevelModel([helper](int t) { return helper->GetMakespanDistribution(t); },
                           [helper](double level) { return helper->GetDeadlineForServiceLevel(level); },
                           helper->GetBaselineMakespan(), helper->GetMinimumMakespan(), helper->GetMaximumMakespan());
}

}  // namespace

CServiceLevelDialog::CServiceLevelDialog(const CSTCHelperClass* helper, CWnd* parent)
    : CDialog(ServiceLevelTemplate(), parent), m_model(MakeModel(helper)) {}

BOOL CServiceLevelDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  Slider(IDC_LEVEL_SLIDER)->SetRange(m_model.GetMinimumLevel(), m_model.GetMaximumLevel());
  Slider(IDC_LEVEL_SLIDER)->SetPos(m_model.GetLevelSliderPosition());
  Slider(IDC_DEADLINE_SLIDER)->SetRange(m_model.GetDeadlineMinimum(), m_model.GetDeadlineMaximum());
  Slider(IDC_DEADLINE_SLIDER)->SetPos(m_model.GetDeadline());
  // The baseline makespan is shown with a trailing full stop.
  SetDlgItemText(IDC_BASELINE_MAKESPAN, std::to_string(m_model.GetBaselineMakespan()) + ".");
  UpdateLabels();
  return TRUE;
}

void CServiceLevelDialog::UpdateLabels() {
  SetDlgItemInt(IDC_LEVEL_VALUE, m_model.GetLevel());
  SetDlgItemInt(IDC_DEADLINE_VALUE, m_model.GetDeadline());
}

void CServiceLevelDialog::OnHScroll(CSliderCtrl* slider) {
  // Any horizontal slider's notification is taken as the deadline moving; the level slider is then
  // set from the model so the two stay coupled.
  m_model.OnDeadlineMoved(slider->GetPos());
  Slider(IDC_LEVEL_SLIDER)->SetPos(m_model.GetLevelSliderPosition());
  UpdateLabels();
  // The owner-drawn control repaints with the new deadline and level.
  GetDlgItem(IDC_DISTRIBUTION)->Invalidate();
}

void CServiceLevelDialog::OnVScroll(CSliderCtrl* slider) {
  // Any vertical slider's notification is taken as the level moving, and the deadline slider
  // follows from the model.
  m_model.OnLevelMoved(slider->GetPos());
  Slider(IDC_DEADLINE_SLIDER)->SetPos(m_model.GetDeadline());
  UpdateLabels();
  GetDlgItem(IDC_DISTRIBUTION)->Invalidate();
}

void CServiceLevelDialog::OnDrawItem(int id, CDC* dc, const CRect& rect) {
  if (id == IDC_DISTRIBUTION) DrawDistribution(dc, rect);
}

void CServiceLevelDialog::DrawDistribution(CDC* dc, const CRect& rc) {
  const COLORREF background = RGB(212, 208, 200);
  // The fill is inset 2 pixels so the control's border stays visible; the same colour becomes the
  // text background.
  dc->FillSolidRect(CRect(rc.left + 2, rc.top + 2, rc.right - 2, rc.bottom - 2), background);
  dc->SetBkColor(background);

  // Margins: 70 pixels on the left for the level number, 35 below for the deadline number, 10 on
  // the right for the arrowhead.
  const int x0 = rc.left + 70;
  const int yB = rc.bottom - 35;
  const int xR = rc.right - 10;

  CFont italic;
  italic.CreateFont(16, FW_NORMAL, TRUE, "Arial");
  CFont* previousFont = dc->SelectObject(&italic);
  dc->TextOut(5, 10, "F(t)");
  dc->TextOut(xR - 5, yB + 5, "t");
  dc->SelectObject(previousFont);

  dc->MoveTo(x0, yB);
  dc->LineTo(xR, yB);
  dc->MoveTo(x0, yB);
  dc->LineTo(x0, 10);
  dc->MoveTo(xR, yB);
  dc->LineTo(xR - 10, yB + 10);
  dc->MoveTo(xR, yB);
  dc->LineTo(xR - 10, yB - 10);
  dc->MoveTo(x0, 10);
  dc->LineTo(x0 - 10, 20);
  dc->MoveTo(x0, 10);
  dc->LineTo(x0 + 10, 20);

  // The curve spans from 10 pixels right of the y axis over width, staying 10 pixels clear of the
  // x arrow; height reaches from the axis up to y = 10.
  const int width = xR - x0 - 20;
  const int height = yB - 10;
  // The points are computed on every paint, so a resized control needs nothing else.
  m_model.ComputePoints(x0 + 10, width, yB, height);

  CPen red(PS_SOLID, 1, RGB(200, 0, 0));
  CPen* previousPen = dc->SelectObject(&red);
  // The curve starts at the origin and then joins the model's points in order.
  dc->MoveTo(x0, yB);
  for (std::size_t i = 0; i < m_model.GetPointsX().size(); ++i)
    dc->LineTo(m_model.GetPointsX()[i], m_model.GetPointsY()[i]);
  dc->SelectObject(previousPen);

  // The baseline line is drawn in the pen that was selected before the red one.
  const int xBaseline = m_model.X(m_model.GetBaselineMakespan(), x0 + 10, width);
  dc->MoveTo(xBaseline, yB);
  dc->LineTo(xBaseline, 10);
  const int xDeadline = m_model.X(m_model.GetDeadline(), x0 + 10, width);
  CPen green(PS_SOLID, 1, RGB(0, 200, 0));
  previousPen = dc->SelectObject(&green);
  dc->MoveTo(xDeadline, yB);
  dc->LineTo(xDeadline, 10);
  dc->SelectObject(previousPen);
  // Centred under its line, but moved inwards where a long number would reach
  // past the y axis or into the axis name "t", so that it is shown whole.
  const std::string deadline = std::to_string(m_model.GetDeadline());
  const int deadlineWidth = dc->GetTextExtent(deadline).cx;
  // Example with x0 60 and xR 400: a 40-pixel number under a deadline at x 300 starts at 280. At x
  // 380 it would start at 360, past the limit of 350, so it starts at 350. At x 70 it would start
  // at 50, so it is moved to 60.
  const int deadlineLeft = std::max(x0, std::min(xDeadline - deadlineWidth / 2, xR - 10 - deadlineWidth));
  dc->TextOut(deadlineLeft, yB + 5, deadline);

  // The level is a percentage: level 80 with height 200 puts yL 160 pixels above the axis,
  // labelled "0.80".
  const int yL = yB - static_cast<int>(std::floor(height * m_model.GetLevel() * 0.01));
  char level[32];
  std::snprintf(level, sizeof level, "%1.2f", m_model.GetLevel() * 0.01);
  const CSize extent = dc->GetTextExtent(level);
  // The level number ends 6 pixels left of the y axis and is centred vertically on its line.
  dc->TextOut(x0 - extent.cx - 6, yL - extent.cy / 2, level);
  CPen dashed(PS_DASH, 1, RGB(0, 100, 0));
  previousPen = dc->SelectObject(&dashed);
  dc->MoveTo(x0, yL);
  // The dashed line runs from the y axis to the deadline's line at the level's height.
  dc->LineTo(xDeadline, yL);
  dc->SelectObject(previousPen);
}
