#include "workbench/TekenView1.h"

#include "platform/gui/MessageBox.h"
#include "resources/Resource.h"
#include "workbench/DURVDoc.h"
#include "workbench/ProjectStatistics.h"

CTekenView::CTekenView() { MapCommand(ID_SHOW_PROJECT_STATISTICS, &CTekenView::OnShowProjectStatistics); }

CDURVDoc* CTekenView::GetDocument() const { return static_cast<CDURVDoc*>(CView::GetDocument()); }

void CTekenView::OnDraw(CDC*) {}

void CTekenView::OnShowProjectStatistics() { AfxMessageBox(ProjectStatisticsText(*GetDocument()->GetActiveProject())); }
