#pragma once

#include "platform/gui/View.h"

// The vertical Gantt chart of the current schedule.
class CGanttView : public CView {
 public:
  void OnDraw(CDC* dc) override;

  // Whether the grey boxes beside the bars show the time windows (after an
  // early- or late-start schedule) or the shift intervals of the schedule.
  void SetShowTimeWindows(bool show) { m_showTimeWindows = show; }
  bool GetShowTimeWindows() const { return m_showTimeWindows; }

 private:
  bool m_showTimeWindows = false;
};
