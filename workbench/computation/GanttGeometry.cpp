/*
 * Lays out one Gantt row per real activity. Each bar spans the activity's scheduled start to
 * finish on the time axis, and grey boxes reach out to the ends of its interval wherever those
 * differ from the bar.
 */
#include "workbench/computation/GanttGeometry.h"

#include <algorithm>

GanttGeometry ComputeGanttGeometry(const CProject& project, const std::vector<std::optional<ShiftInterval>>& intervals,
                                   const ChartFrame& frame) {
  GanttGeometry geometry;
  const int makespan = project.GetMakespan();
  geometry.axis = ComputeTimeAxis(makespan, frame.xE);
  const double scale = geometry.axis.scale;
  const int n = project.GetNumberOfActivities();
  // The rows share the height below yT + 20 evenly. For yA = 400, yT = 40 and n = 12, each of the
  // ten rows is 34 pixels tall.
  const double rowHeight = n > 2 ? static_cast<double>(frame.yA - frame.yT - 20) / (n - 2) : 0.0;
  geometry.yTop = frame.yT + 20;
  geometry.labelFontTenths = std::min(100, frame.yA / 4);

  for (int i = 1; i <= n - 2; ++i) {
    // Every activity from 1 to n-2 must have an interval here.
    const ShiftInterval interval = *intervals[i];
    const int start = project.GetStartTime(i);
    const int finish = project.GetFinishTime(i);
    GanttBar bar;
    bar.activity = i;
    const int x1 = kChartAxisX + std::max(1, CeilToPixel(start * scale));
    const int x2 = kChartAxisX + CeilToPixel(finish * scale);
    const int y1 = geometry.yTop + CeilToPixel((i - 1) * rowHeight);
    const int y2 = geometry.yTop + CeilToPixel(i * rowHeight);
    bar.bar = CRect(x1, y1, x2, y2);
    bar.label = CPoint(x1 + 2, y1 + 2);
    // For a 30-pixel row, the boxes run from 20 to 10 pixels above the row's bottom.
    const int yb1 = y2 - CeilToPixel(2 * rowHeight / 3);
    const int yb2 = y2 - CeilToPixel(rowHeight / 3);
    if (interval.left != start) {
      bar.earlierBox = CRect(kChartAxisX + std::max(1, CeilToPixel(interval.left * scale)), yb1, x1, yb2);
    }
    if (interval.right != finish) bar.laterBox = CRect(x2, yb1, kChartAxisX + CeilToPixel(interval.right * scale), yb2);
    geometry.bars.push_back(bar);
  }
  return geometry;
}
