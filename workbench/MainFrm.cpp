#include "workbench/MainFrm.h"

#include <cstdio>

#include "platform/Trace.h"
#include "platform/gui/DocTemplate.h"
#include "platform/gui/Document.h"
#include "platform/gui/MDIChildWnd.h"
#include "platform/gui/View.h"
#include "resources/Resource.h"

namespace {
const UINT kIndicators[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};
}

int CMainFrame::OnCreate(LPCREATESTRUCT createStruct) {
  if (CMDIFrameWnd::OnCreate(createStruct) == -1) return -1;
  if (!m_wndToolBar.CreateEx(this) || !m_wndToolBar.LoadToolBar(IDR_MAINFRAME)) {
    platform::Trace("Failed to create toolbar\n");
    return -1;
  }
  if (!m_wndStatusBar.Create(this) || !m_wndStatusBar.SetIndicators(kIndicators, 4)) {
    platform::Trace("Failed to create status bar\n");
    return -1;
  }
  m_wndToolBar.EnableDocking(CBRS_ALIGN_ANY);
  EnableDocking(CBRS_ALIGN_ANY);
  DockControlBar(&m_wndToolBar);
  return 0;
}

void CMainFrame::ReportProgress(int percent) {
  char text[64];
  std::snprintf(text, sizeof text, "%d%% completed", percent);
  m_wndStatusBar.SetPaneText(0, text);
}

void CMainFrame::UpdateTabuProgress() {
  char text[96];
  std::snprintf(text, sizeof text, "%4d%% completed -- current objective value = %4d.", m_progress, m_objective);
  m_wndStatusBar.SetPaneText(0, text);
}

void CMainFrame::ShowView(CDocTemplate* docTemplate, const CRuntimeClass* viewClass) {
  CMDIChildWnd* active = MDIGetActive();
  CDocument* document = active ? active->GetActiveDocument() : nullptr;
  if (document == nullptr) return;
  for (CView* view : document->GetViews()) {
    if (view->IsKindOf(viewClass)) {
      view->GetParentFrame()->ActivateFrame();
      return;
    }
  }
  CFrameWnd* frame = docTemplate->CreateNewFrame(document, active);
  if (frame == nullptr) return;
  docTemplate->InitialUpdateFrame(frame, document);
}
