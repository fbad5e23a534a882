#include "workbench/ChartView.h"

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
