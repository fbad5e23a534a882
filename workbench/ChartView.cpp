/*
 * Implements the shared part of the chart views. The palette is built once at construction, and
 * OnDraw hands the open project and client rectangle to the subclass's DrawChart.
 * DrawActivityRectangle draws one activity in its palette colours.
 */
#include "workbench/ChartView.h"

#include <string>

#include "platform/gui/DC.h"
#include "workbench/DURVDoc.h"
#include "workbench/computation/ChartPalette.h"

CChartView::CChartView() { InitColors(); }

void CChartView::InitColors() { m_palette = MakeChartPalette(); }

CDURVDoc* CChartView::GetDocument() const { return static_cast<CDURVDoc*>(CView::GetDocument()); }

void CChartView::OnDraw(CDC* dc) {
  const CDURVDoc* document = GetDocument();
  if (document == nullptr || document->GetProject() == nullptr) return;
  CRect client;
  GetClientRect(&client);
  DrawChart(dc, *document->GetProject(), client);
}

void CChartView::DrawActivityRectangle(CDC* dc, int activity, const CRect& rect, CPoint label,
                                       int labelFontTenths) const {
  CBrush brush(GetActivityFillColor(m_palette, activity));
  CPen pen(PS_SOLID, 1, GetActivityOutlineColor(m_palette, activity));
  CFont labelFont;
  labelFont.CreatePointFont(labelFontTenths, "");
  CPen* previousPen = dc->SelectObject(&pen);
  CBrush* previousBrush = dc->SelectObject(&brush);
  CFont* previousFont = dc->SelectObject(&labelFont);
  dc->Rectangle(rect);
  dc->TextOut(label.x, label.y, std::to_string(activity));
  // The previous font, brush and pen are put back in reverse order before the local GDI objects
  // are destroyed at the end of the call.
  dc->SelectObject(previousFont);
  dc->SelectObject(previousBrush);
  dc->SelectObject(previousPen);
}
