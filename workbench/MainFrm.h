#pragma once

#include "core/ProgressListener.h"
#include "core/TSListener.h"
#include "platform/gui/ControlBars.h"
#include "platform/gui/MDIFrameWnd.h"

class CDocTemplate;

// The main window: toolbar and status bar, the openers of the document's
// views, and the progress listener of the branch and bound and of tabu search,
// which write their progress into the status bar's message pane.
class CMainFrame : public CMDIFrameWnd, public CProgressListener, public CTSListener {
 public:
  int OnCreate(LPCREATESTRUCT createStruct) override;

  void ReportProgress(int percent) override;
  void Finish() override {}
  void UpdateTabuProgress() override;

  // Activates the first view of the class of the active window's document, or
  // opens a new window with one.
  void ShowView(CDocTemplate* docTemplate, const CRuntimeClass* viewClass);

 private:
  CStatusBar m_wndStatusBar;
  CToolBar m_wndToolBar;
};
