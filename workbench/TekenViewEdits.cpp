// The network view's editing commands: a double click edits an activity or the
// availabilities, "Add activity..." adds one. Each works on a copy that the
// document installs on OK.
#include "core/Project.h"
#include "platform/Trace.h"
#include "workbench/DURVDoc.h"
#include "workbench/NetworkEdits.h"
#include "workbench/TekenView1.h"

// A changed successor list needs a new layout; other edits only change labels.
void CTekenView::OnLButtonDblClk(UINT flags, CPoint point) {
  CView::OnLButtonDblClk(flags, point);
  if (GetDocument()->GetActiveProject() == nullptr) return;
  const int activity = HitTest(point.x, point.y);
  platform::Trace("Clicked on activity %d\n", activity);
  CDURVDoc& document = *GetDocument();
  if (activity == -1) {
    EditProjectProperties(document);
    Invalidate();
    return;
  }
  m_selectedActivity = -1;
  if (EditActivity(document, activity))
    Relayout();
  else
    Invalidate();
}

// No paint draws while the dialog is open: the active project and the layout
// differ in size until the network is laid out again.
void CTekenView::OnAddActivity() {
  if (GetDocument()->GetActiveProject() == nullptr) return;
  const DrawingPause pause(*this);
  AddActivity(*GetDocument());
  AllocateNodeRects(GetDocument()->GetActiveProject()->GetNumberOfActivities());
  Relayout();
}
