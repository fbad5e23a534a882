#pragma once

#include "platform/gui/View.h"

// The vertical Gantt chart of the current schedule.
class CGanttView : public CView {
 public:
  void OnDraw(CDC* dc) override;
};
