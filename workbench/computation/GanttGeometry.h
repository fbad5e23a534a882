#pragma once

#include <optional>
#include <vector>

#include "core/Project.h"
#include "platform/Types.h"
#include "workbench/computation/ChartAxes.h"
#include "workbench/computation/ChartFrame.h"

// One activity's row of the Gantt chart: its bar, the corner of its label and
// the grey boxes beside it up to the ends of the span within which it could move.
struct GanttBar {
  int activity = 0;
  CRect bar;
  CPoint label;
  std::optional<CRect> earlierBox;  // from the span's start to the bar; none when they meet
  std::optional<CRect> laterBox;    // from the bar to the span's end; none when they meet
};

// Where every part of the Gantt chart goes inside its frame, in client pixels.
// The rows of activities 1 .. n-2 share the height between yTop and the time
// axis; a bar from time 0 stays one pixel clear of the vertical axis, and the
// grey boxes fill the middle third of the row.
struct GanttGeometry {
  TimeAxis axis;
  int yTop = 0;                // the top of the first row and of the time grid
  int labelFontTenths = 0;     // the size of the bar labels
  std::vector<GanttBar> bars;  // activity i at entry i - 1
};

// The chart of the project's schedule in a frame; the boxes reach to the
// intervals, indexed by activity as CProject::GetShiftIntervals gives them
// (the time windows or the schedule's shift intervals).
GanttGeometry ComputeGanttGeometry(const CProject& project, const std::vector<std::optional<ShiftInterval>>& intervals,
                                   const ChartFrame& frame);
