#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/ProgressListener.h"
#include "core/TSListener.h"
#include "platform/gui/ControlBars.h"
#include "platform/gui/MDIFrameWnd.h"

class CDocTemplate;
class CDocument;

// The main window: toolbar and status bar, the openers of the document's
// views, and the progress listener of the branch and bound and of tabu search,
// which write their progress into the status bar's message pane and report it
// to the calculation under way, which keeps the program painted and may stop
// the run from inside the call.
class CMainFrame : public CMDIFrameWnd, public CProgressListener, public CTSListener {
 public:
  int OnCreate() override;

  void ReportProgress(int percent) override;
  void Finish() override {}
  // The status bar shows the percentage as ReportProgress does; the progress
  // window shows the nodes explored as well.
  void ReportSearchProgress(int percent, std::int64_t nodesExplored) override;
  void UpdateTabuProgress() override;

  // The openers of the views of the active window's document: each activates
  // a view that exists or opens a new window with the template.
  void ShowView(CDocTemplate* docTemplate, const CRuntimeClass* viewClass);
  // A new Gantt view is handed the flag.
  void ShowViewWithFlag(CDocTemplate* docTemplate, const CRuntimeClass* viewClass, bool flag);
  // The profile view of resource type k; a new one gets k and the appearance.
  void ShowProfileView(CDocTemplate* docTemplate, const CRuntimeClass* viewClass, int resource, int appearance);
  // The profile views of resource types 0 .. count - 1, one after the other,
  // as ShowProfileView shows each.
  void ShowProfileViews(CDocTemplate* docTemplate, const CRuntimeClass* viewClass, int count, int appearance);
  // Always a new performance summary window.
  void CreatePerformanceView(CDocTemplate* docTemplate, const CRuntimeClass* viewClass, bool includeOptimal,
                             bool includeTabu, int seconds);

 private:
  // The first view of the active window's document that matches is activated
  // (null is returned); otherwise the view of a new window, or null when no
  // window could be made.
  CView* ActivateOrCreate(CDocTemplate* docTemplate, const std::function<bool(CView*)>& matches);
  // The view of a new window of the document, or null when none could be made.
  CView* CreateView(CDocTemplate* docTemplate, CDocument* document);
  // The profile views of resource types first .. last - 1 of the active
  // window's document, in this order. The document's views are looked up once
  // for all of them, so that each window costs the same however many there are.
  void ShowProfileRange(CDocTemplate* docTemplate, const CRuntimeClass* viewClass, int first, int last, int appearance);
  void ShowSearchProgress(int percent, const std::string& detail);

  CStatusBar m_wndStatusBar;
  CToolBar m_wndToolBar;
};
