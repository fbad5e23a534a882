/*
 * The main frame builds its toolbar and status bar, turns branch-and-bound and tabu progress into
 * status bar text plus a report to the current calculation, and opens views of the active child
 * window's document. The openers share ActivateOrCreate, which either activates the first matching
 * view or makes a new frame through CreateView; only a new view is then given its settings.
 * ShowProfileRange scans the document's views once, then activates or creates one profile view per
 * resource type in order.
 */
#include "workbench/MainFrm.h"

#include <cstdio>
#include <string>
#include <vector>

#include "core/Utilities.h"
#include "platform/Trace.h"
#include "platform/gui/CalculationProgress.h"
#include "platform/gui/DocTemplate.h"
#include "platform/gui/Document.h"
#include "platform/gui/MDIChildWnd.h"
#include "platform/gui/View.h"
#include "resources/Resource.h"
#include "workbench/GanttView.h"
#include "workbench/MakespanView.h"
#include "workbench/ProfileView.h"

namespace {
// Pane 0, the separator, carries the progress text; the count 4 passed to SetIndicators must match
// this array.
const UINT kIndicators[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};
}

int CMainFrame::OnCreate() {
  // Returning -1 stops the window's creation, and a failed toolbar or status bar does the same.
  if (CMDIFrameWnd::OnCreate() == -1) return -1;
  if (!m_wndToolBar.CreateEx(this) || !m_wndToolBar.LoadToolBar(IDR_MAINFRAME)) {
    platform::Trace("Failed to create toolbar\n");
    return -1;
  }
  if (!m_wndStatusBar.Create(this) || !m_wndStatusBar.SetIndicators(kIndicators, 4)) {
    platform::Trace("Failed to create status bar\n");
    return -1;
  }
  return 0;
}

void CMainFrame::ReportProgress(int percent) { ShowSearchProgress(percent, std::string()); }

void CMainFrame::ReportSearchProgress(int percent, std::int64_t nodesExplored) {
  // The node count goes only into the detail; the status bar gets the same percentage text as
  // ReportProgress.
  ShowSearchProgress(percent, "Nodes explored: " + GroupDigits(nodesExplored));
}

void CMainFrame::ShowSearchProgress(int percent, const std::string& detail) {
  char text[64];
  // Example: 37 gives "37% completed", which goes both to status bar pane 0 and to the current
  // calculation.
  std::snprintf(text, sizeof text, "%d%% completed", percent);
  m_wndStatusBar.SetPaneText(0, text);
  platform::gui::CalculationProgress::ReportToCurrent(percent, text, detail);
}

void CMainFrame::UpdateTabuProgress() {
  char text[96];
  // %4d pads each number to at least four characters; snprintf truncates anything past the buffer.
  std::snprintf(text, sizeof text, "%4d%% completed -- current objective value = %4d.", m_progress, m_objective);
  m_wndStatusBar.SetPaneText(0, text);
  platform::gui::CalculationProgress::ReportToCurrent(m_progress, text);
}

CView* CMainFrame::ActivateOrCreate(CDocTemplate* docTemplate, const std::function<bool(CView*)>& matches) {
  CMDIChildWnd* active = MDIGetActive();
  // Without an active child window or document, nothing is activated or created.
  CDocument* document = active ? active->GetActiveDocument() : nullptr;
  if (document == nullptr) return nullptr;
  for (CView* view : document->GetViews()) {
    if (matches(view)) {
      // A matching view is activated and null returned, so callers configure only views they just
      // made.
      view->GetParentFrame()->ActivateFrame();
      return nullptr;
    }
  }
  return CreateView(docTemplate, document);
}

CView* CMainFrame::CreateView(CDocTemplate* docTemplate, CDocument* document) {
  // Null when the frame could not be made.
  CFrameWnd* frame = docTemplate->CreateNewFrame(document, MDIGetActive());
  if (frame == nullptr) return nullptr;
  // The frame is shown and its views initialised before the view is returned, so settings applied
  // by callers come after the initial update.
  docTemplate->InitialUpdateFrame(frame, document);
  return frame->GetActiveView();
}

void CMainFrame::ShowView(CDocTemplate* docTemplate, const CRuntimeClass* viewClass) {
  ActivateOrCreate(docTemplate, [viewClass](CView* view) { return view->IsKindOf(viewClass); });
}

void CMainFrame::ShowViewWithFlag(CDocTemplate* docTemplate, const CRuntimeClass* viewClass, bool flag) {
  CView* created = ActivateOrCreate(docTemplate, [viewClass](CView* view) { return view->IsKindOf(viewClass); });
  // Only a newly created Gantt view gets the flag; an activated one keeps its own, and a null
  // result fails the cast.
  if (auto* gantt = dynamic_cast<CGanttView*>(created)) gantt->SetShowTimeWindows(flag);
}

void CMainFrame::ShowProfileView(CDocTemplate* docTemplate, const CRuntimeClass* viewClass, int resource,
                                 int appearance) {
  // A single resource is the range resource .. resource + 1.
  ShowProfileRange(docTemplate, viewClass, resource, resource + 1, appearance);
}

void CMainFrame::ShowProfileViews(CDocTemplate* docTemplate, const CRuntimeClass* viewClass, int count,
                                  int appearance) {
  ShowProfileRange(docTemplate, viewClass, 0, count, appearance);
}

void CMainFrame::ShowProfileRange(CDocTemplate* docTemplate, const CRuntimeClass* viewClass, int first, int last,
                                  int appearance) {
  CMDIChildWnd* active = MDIGetActive();
  CDocument* document = active ? active->GetActiveDocument() : nullptr;
  if (document == nullptr || last <= first) return;
  // The first view of each resource type, in the document's order.
  std::vector<CView*> existing(static_cast<std::size_t>(last - first), nullptr);
  for (CView* view : document->GetViews()) {
    auto* profile = dynamic_cast<CProfileView*>(view);
    if (profile == nullptr || !view->IsKindOf(viewClass)) continue;
    const int resource = profile->GetResource();
    // Resource types outside first .. last - 1 are ignored, and a later view of a type already
    // found never replaces the first.
    if (resource >= first && resource < last && existing[resource - first] == nullptr)
      existing[resource - first] = view;
  }
  for (int resource = first; resource < last; ++resource) {
    if (CView* view = existing[resource - first]) {
      view->GetParentFrame()->ActivateFrame();
      continue;
    }
    // Each missing resource type gets a new window; if one cannot be made, the remaining types are
    // skipped.
    auto* profile = dynamic_cast<CProfileView*>(CreateView(docTemplate, document));
    if (profile == nullptr) return;
    profile->SetResource(resource);
    profile->SetAppearance(appearance);
  }
}

void CMainFrame::CreatePerformanceView(CDocTemplate* docTemplate, const CRuntimeClass*, bool includeOptimal,
                                       bool includeTabu, int seconds) {
  // The predicate never matches, so every call creates a new window.
  CView* created = ActivateOrCreate(docTemplate, [](CView*) { return false; });
  auto* summary = dynamic_cast<CMakespanView*>(created);
  if (summary == nullptr) return;
  // A listener is handed over only for an included procedure; the other stays null.
  if (includeOptimal) summary->SetProgressListener(this);
  if (includeTabu) summary->SetTSListener(this);
  summary->SetOptions(includeOptimal, includeTabu, seconds);
}
