#include "workbench/GanttView.h"

#include <string>

#include "platform/gui/DC.h"
#include "workbench/ChartFrameDrawing.h"
#include "workbench/computation/ChartPalette.h"
#include "workbench/computation/GanttGeometry.h"

void CGanttView::DrawGanttChart(CDC* dc, const CProject& project, const CRect& client) const {
  const ChartFrame frame = DrawChartFrame(dc, client, "Vertical Gantt Chart");
  const GanttGeometry geometry = ComputeGanttGeometry(project, frame, m_showTimeWindows);
  const int makespan = project.GetMakespan();

  DrawTimeGrid(dc, geometry.axis.scale, frame.yA, geometry.yTop, makespan);
  CFont tickFont;
  tickFont.CreatePointFont(kChartTickFontTenths, "");
  CFont* previousFont = dc->SelectObject(&tickFont);
  DrawTimeTicks(dc, frame, geometry.axis, makespan);
  for (const GanttBar& bar : geometry.bars) DrawActivityBar(dc, bar, geometry.labelFontTenths);
  dc->SelectObject(previousFont);
}

void CGanttView::DrawActivityBar(CDC* dc, const GanttBar& bar, int labelFontTenths) const {
  CBrush brush(GetActivityFillColor(GetPalette(), bar.activity));
  CPen pen(PS_SOLID, 1, GetActivityOutlineColor(GetPalette(), bar.activity));
  CFont labelFont;
  labelFont.CreatePointFont(labelFontTenths, "");
  CPen* previousPen = dc->SelectObject(&pen);
  CBrush* previousBrush = dc->SelectObject(&brush);
  CFont* previousFont = dc->SelectObject(&labelFont);
  dc->Rectangle(bar.bar);

  CPen black(PS_SOLID, 1, RGB(0, 0, 0));
  dc->SelectObject(&black);
  dc->TextOut(bar.label.x, bar.label.y, std::to_string(bar.activity));

  CBrush grey(RGB(100, 100, 100));
  dc->SelectObject(&grey);
  if (bar.earlierBox) dc->Rectangle(*bar.earlierBox);
  if (bar.laterBox) dc->Rectangle(*bar.laterBox);

  dc->SelectObject(previousFont);
  dc->SelectObject(previousBrush);
  dc->SelectObject(previousPen);
}
