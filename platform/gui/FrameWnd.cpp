#include "platform/gui/FrameWnd.h"

#include <QWidget>

#include "platform/gui/View.h"

BOOL CFrameWnd::PreCreateWindow(CREATESTRUCT&) { return TRUE; }

int CFrameWnd::OnCreate(LPCREATESTRUCT) { return 0; }

CDocument* CFrameWnd::GetActiveDocument() const {
  CView* view = GetActiveView();
  return view ? view->GetDocument() : nullptr;
}

void CFrameWnd::ActivateFrame(int showCommand) {
  if (GetWidget() == nullptr) return;
  if (GetWidget()->isMinimized()) {
    GetWidget()->showNormal();
  } else {
    ShowWindow(showCommand == -1 ? SW_SHOW : showCommand);
  }
  GetWidget()->raise();
  GetWidget()->activateWindow();
}
