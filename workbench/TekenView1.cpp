/*
 * Draws the active project's activity network and turns clicks and keys into selection, zoom and
 * deletion. Layouts reach m_layout through LayoutNetwork, called from OnInitialUpdate and
 * Relayout. DrawNetwork measures each label, asks ComputeNetworkGeometry where boxes and lines go,
 * draws them, and keeps the screen boxes in m_nodeRects. HitTest reads those boxes for clicks and
 * the Delete key. A DrawingPause stops painting while the project and layout may differ in size.
 * Only activities 1 to n - 2 get boxes, and activity i's box is entry i - 1.
 */
#include "workbench/TekenView1.h"

#include <algorithm>
#include <string>

#include "platform/Trace.h"
#include "platform/gui/DC.h"
#include "platform/gui/FrameworkIds.h"
#include "platform/gui/MessageBox.h"
#include "resources/Resource.h"
#include "workbench/DURVDoc.h"
#include "workbench/computation/NetworkGeometry.h"
#include "workbench/computation/ProjectStatistics.h"

namespace {

// The requirements of an activity, or the availabilities: "%d" for the first
// resource type and "/%d" for each further one.
template <class ValueOf>
std::string SlashList(int count, ValueOf valueOf) {
  std::string text;
  // For example, a count of 3 with values 2, 0 and 4 gives "2/0/4"; a count of 0 gives "".
  for (int k = 0; k < count; ++k) text += (k == 0 ? "" : "/") + std::to_string(valueOf(k));
  return text;
}

}  // namespace

CTekenView::CTekenView() {
  MapCommand(ID_REDRAW_PROJECT_NETWORK, &CTekenView::OnRedrawProjectNetwork);
  MapCommand(ID_FILE_PRINT, &CView::OnFilePrint);
  MapCommand(ID_SHOW_PROJECT_STATISTICS, &CTekenView::OnShowProjectStatistics);
  MapCommand(ID_ADD_ACTIVITY, &CTekenView::OnAddActivity);
  MapCommand(ID_SAVE_ROBUST_DATA, &CTekenView::OnSaveRobustSchedulingData);
  MapCommand(ID_READ_ROBUST_DATA, &CTekenView::OnReadRobustSchedulingData);
  MapCommand(ID_SHOW_ROBUST_DATA, &CTekenView::OnShowRobustSchedulingData);
  platform::Trace("CTekenView created\n");
}

CDURVDoc* CTekenView::GetDocument() const { return static_cast<CDURVDoc*>(CView::GetDocument()); }

void CTekenView::OnInitialUpdate() {
  // The key flags are cleared so that a release does not act on a press made before this update.
  m_selectedActivity = -1;
  m_deleteDown = m_plusDown = m_minusDown = false;
  if (const CProject* project = GetDocument()->GetActiveProject()) {
    // The boxes start empty, so no click hits anything before the first screen drawing fills them.
    AllocateNodeRects(project->GetNumberOfActivities());
    LayoutNetwork(*project);
  }
  CView::OnInitialUpdate();
}

BOOL CTekenView::OnPreparePrinting(CPrintInfo* info) { return DoPreparePrinting(info); }

void CTekenView::OnDraw(CDC* dc) {
  // m_firstLayout stays true until LayoutNetwork first runs, so nothing is drawn before any layout
  // exists.
  if (m_drawingEnabled && !m_firstLayout) DrawNetwork(dc);
}

void CTekenView::DrawNetwork(CDC* dc) {
  const CDURVDoc* document = GetDocument();
  const CProject* project = document->GetActiveProject();
  if (project == nullptr) return;
  // Measured before the view's font is selected, so the row spacing does not zoom.
  const int textHeight = dc->GetTextExtent(" Determine Height").cy;
  CRect client;
  GetClientRect(&client);

  CFont font;
  // The size is in tenths of a point: the default zoom of 10 gives 80, an 8-point font.
  font.CreatePointFont(m_zoom * 8, "", dc);
  CBrush white(RGB(255, 255, 255));
  CPen black(PS_SOLID, 1, RGB(0, 0, 0));
  CPen red(PS_SOLID, 1, RGB(255, 0, 0));
  // The objects selected before are kept and put back at the end, so the device context does not
  // keep objects that die with this function.
  CFont* previousFont = dc->SelectObject(&font);
  CBrush* previousBrush = dc->SelectObject(&white);
  CPen* previousPen = dc->SelectObject(&black);

  const std::string header =
      "Availability: " + SlashList(project->GetNumberOfResources(), [&](int k) { return project->GetAvailability(k); });
  dc->TextOut(5, 5, header);
  if (document->IsCloneActive()) dc->TextOut(5 + dc->GetTextExtent(header).cx, 5, "   [modified]");

  // The layout belongs to the active project; one of another size is not drawn.
  const int n = project->GetNumberOfActivities();
  if (!m_layout.IsEmpty() && m_layout.GetActivityCount() == n && m_layout.GetNodeCount() > 2) {
    // The labels are indexed by activity, and entries 0 and n - 1 stay empty. Activity 3 with
    // duration 7 gets "3:7" as its first label.
    std::vector<std::string> label1(n), label2(n);
    std::vector<BoxLabelExtents> extents;
    for (int i = 1; i <= n - 2; ++i) {
      label1[i] = std::to_string(i) + ":" + std::to_string(project->GetDuration(i));
      label2[i] =
          SlashList(project->GetNumberOfResources(), [&](int k) { return project->GetResourceRequirement(i, k); });
      // The extents are pushed for activities 1 to n - 2 in order, so entry i - 1 belongs to
      // activity i, as in geometry.boxes.
      extents.push_back({dc->GetTextExtent(label1[i]), dc->GetTextExtent(label2[i])});
    }
    const NetworkGeometry geometry = ComputeNetworkGeometry(
        m_layout.GetLaidOutNetwork(), extents, {client.right, client.bottom, textHeight, m_leftMargin, m_topMargin});
    for (int i = 1; i <= n - 2; ++i) {
      const ActivityBox& box = geometry.boxes[i - 1];
      dc->SelectObject(i == m_selectedActivity ? &red : &black);
      dc->Rectangle(box.rect);
      dc->TextOut(box.label1.x, box.label1.y, label1[i]);
      dc->TextOut(box.label2.x, box.label2.y, label2[i]);
    }
    // The lines are drawn in black even when the last box drawn was the selected, red one.
    dc->SelectObject(&black);
    for (const Segment& segment : geometry.dummies) {
      dc->MoveTo(segment.from);
      dc->LineTo(segment.to);
    }
    for (const Segment& arc : geometry.arcs) {
      dc->MoveTo(arc.from);
      dc->LineTo(arc.to);
    }
    // The boxes are the screen's: a printed page has coordinates of its own.
    if (!dc->IsPrinting()) {
      // The boxes are replaced as a whole, so entries left from an earlier, larger project do not
      // remain.
      m_nodeRects.assign(geometry.boxes.size(), std::nullopt);
      for (size_t j = 0; j < geometry.boxes.size(); ++j) m_nodeRects[j] = geometry.boxes[j].rect;
    }
  }

  dc->SelectObject(previousFont);
  dc->SelectObject(previousBrush);
  dc->SelectObject(previousPen);
}

// For example, n = 5 gives 3 entries, and any n below 2 gives none.
void CTekenView::AllocateNodeRects(int n) { m_nodeRects.assign(std::max(0, n - 2), std::nullopt); }

int CTekenView::HitTest(int x, int y) const {
  const CProject* project = GetDocument()->GetActiveProject();
  if (project == nullptr) return -1;
  // After a deletion, the project can have fewer real activities than there are stored boxes, so
  // only the shorter count is tested.
  const int boxes = std::min(project->GetNumberOfActivities() - 2, static_cast<int>(m_nodeRects.size()));
  for (int i = 1; i <= boxes; ++i) {
    const std::optional<CRect>& box = m_nodeRects[i - 1];
    // The first box that holds the point wins. Points on a border count as inside.
    if (box && box->left <= x && x <= box->right && box->top <= y && y <= box->bottom) return i;
  }
  return -1;
}

// The old state is recorded so that nested pauses work: an inner pause finds drawing off and
// leaves it off when it ends.
CTekenView::DrawingPause::DrawingPause(CTekenView& view) : m_view(view), m_wasEnabled(view.m_drawingEnabled) {
  m_view.m_drawingEnabled = false;
}

CTekenView::DrawingPause::~DrawingPause() {
  if (!m_wasEnabled) return;
  m_view.m_drawingEnabled = true;
  // Erasing the background makes the next paint draw the whole network from the new layout.
  m_view.Invalidate(TRUE);
}

void CTekenView::LayoutNetwork(const CProject& project) {
  // This is cleared before the attempt, so after a failed layout OnDraw relies on the empty
  // m_layout to draw nothing.
  m_firstLayout = false;
  try {
    m_layout.LayoutNetwork(project);
  } catch (...) {
    // A layout cut short holds parts of two networks.
    m_layout = CNetworkLayout();
    // Rethrowing lets the caller see the failure. A DrawingPause in the caller still turns drawing
    // back on as it unwinds.
    throw;
  }
}

void CTekenView::Relayout() {
  // The pause lasts until the function returns, whether it returns normally or through an
  // exception.
  const DrawingPause pause(*this);
  if (const CProject* project = GetDocument()->GetActiveProject()) LayoutNetwork(*project);
}

void CTekenView::OnRedrawProjectNetwork() { Relayout(); }

void CTekenView::OnShowProjectStatistics() {
  if (const CProject* project = GetDocument()->GetActiveProject()) ShowMessageBox(ProjectStatisticsText(*project));
}

void CTekenView::OnLButtonUp(UINT flags, CPoint point) {
  const int hit = HitTest(point.x, point.y);
  if (hit != -1) {
    // A click on the selected activity clears the selection, and a click on another activity moves
    // it. A miss changes nothing and does not repaint.
    if (m_selectedActivity == -1) {
      platform::Trace("Selected activity %d\n", hit);
      m_selectedActivity = hit;
    } else if (hit == m_selectedActivity) {
      platform::Trace("Activity %d deselected\n", hit);
      m_selectedActivity = -1;
    } else {
      platform::Trace("Selected activity %d instead of %d\n", hit, m_selectedActivity);
      m_selectedActivity = hit;
    }
    Invalidate(TRUE);
  }
  CView::OnLButtonUp(flags, point);
}

void CTekenView::OnKeyDown(UINT key, UINT repeatCount, UINT flags) {
  // Key-repeat presses only set the flag again, so each release acts at most once.
  if (key == VK_DELETE) m_deleteDown = true;
  if (key == VK_ADD) m_plusDown = true;
  if (key == VK_SUBTRACT) m_minusDown = true;
  CView::OnKeyDown(key, repeatCount, flags);
}

void CTekenView::OnKeyUp(UINT key, UINT repeatCount, UINT flags) {
  // A release acts only if this view saw the press, so a release whose press went to another
  // window does nothing.
  if (key == VK_DELETE && m_deleteDown) {
    m_deleteDown = false;
    if (m_selectedActivity != -1) DeleteActivity(m_selectedActivity);
  } else if (key == VK_ADD && m_plusDown) {
    m_plusDown = false;
    Zoom(false);
  } else if (key == VK_SUBTRACT && m_minusDown) {
    m_minusDown = false;
    Zoom(true);
  }
  CView::OnKeyUp(key, repeatCount, flags);
}

BOOL CTekenView::OnMouseWheel(UINT flags, short delta, CPoint point) {
  // A negative wheel delta zooms out; a zero or positive delta zooms in.
  Zoom(delta < 0);
  return CView::OnMouseWheel(flags, delta, point);
}

void CTekenView::Zoom(bool out) {
  // Zoom is kept within 4 to 25: zooming out at 4 stays at 4, and zooming in at 25 stays at 25.
  m_zoom = out ? std::max(4, m_zoom - 1) : std::min(25, m_zoom + 1);
  Invalidate(TRUE);
}

void CTekenView::DeleteActivity(int activity) {
  CDURVDoc* document = GetDocument();
  const CProject* project = document->GetActiveProject();
  // Only the real activities 1 to n - 2 can be deleted.
  if (project == nullptr || activity < 1 || activity > project->GetNumberOfActivities() - 2) return;
  platform::Trace("Delete activity %d\n", activity);
  document->SetClone(project->RemoveActivity(activity));
  // The removed activity's index is not kept as the selection.
  m_selectedActivity = -1;
  // The node boxes keep their entries until the next drawing replaces them.
  Relayout();
}
