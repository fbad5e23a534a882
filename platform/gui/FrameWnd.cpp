/*
 * Gives frame windows a default creation step, the active document through the active view, and
 * activation of their widget.
 */
#include "platform/gui/FrameWnd.h"

#include <QWidget>

#include "platform/gui/View.h"

int CFrameWnd::OnCreate() { return 0; }

CDocument* CFrameWnd::GetActiveDocument() const {
  CView* view = GetActiveView();
  return view ? view->GetDocument() : nullptr;
}

void CFrameWnd::ActivateFrame() {
  if (GetWidget() == nullptr) return;
  if (GetWidget()->isMinimized()) {
    GetWidget()->showNormal();
  } else {
    GetWidget()->show();
  }
  GetWidget()->raise();
  GetWidget()->activateWindow();
}
