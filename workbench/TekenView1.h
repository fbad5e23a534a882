#pragma once

#include <optional>
#include <vector>

#include "core/layout/NetworkLayout.h"
#include "platform/gui/View.h"

class CDURVDoc;
class CProject;

// The network view: the window in which a project opens. It draws the active
// project's activity-on-the-node network in a layered layout under a header of
// availabilities, selects an activity with a click, zooms the text with the
// wheel or the keypad, deletes the selected activity with Delete, lays the
// network out again on request, and prints the drawing.
class CTekenView : public CView {
 public:
  CTekenView();
  CDURVDoc* GetDocument() const;

  void OnInitialUpdate() override;
  // Draws the network while drawing is enabled and a layout exists.
  void OnDraw(CDC* dc) override;
  void DrawNetwork(CDC* dc);
  // Ctrl+P: the print dialog; the page is what OnDraw draws on the printer.
  BOOL OnPreparePrinting(CPrintInfo* info) override;

  // n - 2 empty node boxes, which no point hits until a screen drawing fills them.
  void AllocateNodeRects(int n);
  // The real activity whose last drawn box holds the point, borders included; -1 for none.
  int HitTest(int x, int y) const;
  // Lays out the project; never changes it. A layout that fails (memory runs
  // out) leaves none, so that nothing is drawn until the next one.
  void LayoutNetwork(const CProject& project);
  // Lays out the active project again and repaints; no paint draws meanwhile.
  void Relayout();
  void OnRedrawProjectNetwork();
  // "Show project statistics": the active project's network metrics in a message box.
  void OnShowProjectStatistics();

  void OnLButtonUp(UINT flags, CPoint point) override;
  // Edits the activity under the point, or the availabilities on white space
  // (TekenViewEdits.cpp).
  void OnLButtonDblClk(UINT flags, CPoint point) override;
  void OnKeyDown(UINT key, UINT repeatCount, UINT flags) override;
  void OnKeyUp(UINT key, UINT repeatCount, UINT flags) override;
  BOOL OnMouseWheel(UINT flags, short delta, CPoint point) override;

  // Out: smaller text, down to 4; in: larger, up to 25. Repaints either way.
  virtual void Zoom(bool out);
  // Installs the active project without the activity as the edited copy and lays it out.
  virtual void DeleteActivity(int activity);
  // Adds an activity and lays the network out again, also after Cancel (TekenViewEdits.cpp).
  void OnAddActivity();

  // The robust-scheduling data of the active project (TekenViewRobustData.cpp).
  void OnSaveRobustSchedulingData();
  void OnReadRobustSchedulingData();
  void OnShowRobustSchedulingData();

  int GetSelectedActivity() const { return m_selectedActivity; }
  void SetSelectedActivity(int activity) { m_selectedActivity = activity; }
  bool IsDrawingEnabled() const { return m_drawingEnabled; }
  int GetZoom() const { return m_zoom; }
  const CNetworkLayout& GetLayout() const { return m_layout; }

 private:
  // No paint draws while one lives, since the active project and the layout
  // may differ in size; the view draws again and repaints when the last one
  // ends, however its step ends.
  class DrawingPause {
   public:
    explicit DrawingPause(CTekenView& view);
    ~DrawingPause();
    DrawingPause(const DrawingPause&) = delete;
    DrawingPause& operator=(const DrawingPause&) = delete;

   private:
    CTekenView& m_view;
    bool m_wasEnabled;
  };

  CNetworkLayout m_layout;
  bool m_firstLayout = true;  // no layout has run yet
  bool m_drawingEnabled = true;
  int m_zoom = 10;  // the font is zoom x 8 tenths of a point
  int m_leftMargin = 50;
  int m_topMargin = 50;
  // Activity i's box at entry i - 1, as the last screen drawing placed it.
  std::vector<std::optional<CRect>> m_nodeRects;
  int m_selectedActivity = -1;
  // Set by a key going down, cleared when its release acts.
  bool m_deleteDown = false;
  bool m_plusDown = false;
  bool m_minusDown = false;
};
