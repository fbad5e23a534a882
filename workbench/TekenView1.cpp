#include "workbench/TekenView1.h"

#include "workbench/DURVDoc.h"

CDURVDoc* CTekenView::GetDocument() const { return static_cast<CDURVDoc*>(CView::GetDocument()); }

void CTekenView::OnDraw(CDC*) {}
