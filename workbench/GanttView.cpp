/*
 * Paints the vertical Gantt chart. It draws the shared chart frame, computes the bar geometry from
 * the project, its intervals and the frame, then draws the time grid, the ticks in the tick font
 * and each bar with its grey boxes. Intervals keeps the last computed intervals together with the
 * project revision and flag they came from, so paints between edits reuse them.
 */
#include "workbench/GanttView.h"

#include "platform/gui/DC.h"
#include "workbench/ChartFrameDrawing.h"
#include "workbench/computation/GanttGeometry.h"

void CGanttView::DrawGanttChart(CDC* dc, const CProject& project, const CRect& client) const {
  const ChartFrame frame = DrawChartFrame(dc, client, "Vertical Gantt Chart");
  const GanttGeometry geometry = ComputeGanttGeometry(project, Intervals(project), frame);
  const int makespan = project.GetMakespan();

  DrawTimeGrid(dc, geometry.axis.scale, frame.yA, geometry.yTop, makespan);
  CFont tickFont;
  tickFont.CreatePointFont(kChartTickFontTenths, "");
  // The tick font stays selected for the ticks and for all bars, and the previous font is restored
  // at the end.
  CFont* previousFont = dc->SelectObject(&tickFont);
  DrawTimeTicks(dc, frame, geometry.axis, makespan);
  for (const GanttBar& bar : geometry.bars) DrawActivityBar(dc, bar, geometry.labelFontTenths);
  dc->SelectObject(previousFont);
}

void CGanttView::DrawActivityBar(CDC* dc, const GanttBar& bar, int labelFontTenths) const {
  DrawActivityRectangle(dc, bar.activity, bar.bar, bar.label, labelFontTenths);
  CPen black(PS_SOLID, 1, RGB(0, 0, 0));
  CBrush grey(RGB(100, 100, 100));
  CPen* previousPen = dc->SelectObject(&black);
  CBrush* previousBrush = dc->SelectObject(&grey);
  // Either box may be absent; present ones are drawn with the black pen and grey brush, which are
  // deselected before the locals are destroyed.
  if (bar.earlierBox) dc->Rectangle(*bar.earlierBox);
  if (bar.laterBox) dc->Rectangle(*bar.laterBox);
  dc->SelectObject(previousBrush);
  dc->SelectObject(previousPen);
}

const std::vector<std::optional<ShiftInterval>>& CGanttView::Intervals(const CProject& project) const {
  if (!m_intervals || m_intervals->revision != project.GetRevision() ||
      m_intervals->showTimeWindows != m_showTimeWindows) {
    // Dropping the old intervals first means only one set is held while the new one is computed.
    m_intervals.reset();
    m_intervals =
        ComputedIntervals{project.GetRevision(), m_showTimeWindows, project.GetShiftIntervals(m_showTimeWindows)};
  }
  // The reference stays valid until a later call recomputes the intervals.
  return m_intervals->intervals;
}
