#include "workbench/TekenView1.h"

#include "workbench/DURVDoc.h"

CTekenView::CTekenView() { MapRobustDataCommands(); }

CDURVDoc* CTekenView::GetDocument() const { return static_cast<CDURVDoc*>(CView::GetDocument()); }

void CTekenView::OnDraw(CDC*) {}
