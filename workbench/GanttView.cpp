#include "workbench/GanttView.h"

#include <algorithm>
#include <string>

#include "platform/gui/DC.h"
#include "workbench/ChartFrameDrawing.h"
#include "workbench/DURV.h"
#include "workbench/DURVDoc.h"
#include "workbench/computation/ChartAxes.h"

CGanttView::CGanttView() { InitColors(); }

void CGanttView::InitColors() { m_palette = CreateColorPalette(); }

CDURVDoc* CGanttView::GetDocument() const { return static_cast<CDURVDoc*>(CView::GetDocument()); }

void CGanttView::OnDraw(CDC* dc) {
  const CDURVDoc* document = GetDocument();
  if (document == nullptr || document->GetProject() == nullptr) return;
  CRect client;
  GetClientRect(&client);
  DrawGanttChart(dc, *document->GetProject(), client);
}

void CGanttView::DrawGanttChart(CDC* dc, const CProject& project, const CRect& client) const {
  const ChartFrame frame = DrawChartFrame(dc, client, "Vertical Gantt Chart");
  const int makespan = project.GetMakespan();
  const TimeAxis axis = ComputeTimeAxis(makespan, frame.xE);
  const int n = project.GetNumberOfActivities();
  const double rowHeight = n > 2 ? static_cast<double>(frame.yA - frame.yT - 20) / (n - 2) : 0.0;
  const int yTop = frame.yT + 20;

  DrawTimeGrid(dc, axis.scale, frame.yA, yTop, makespan);
  CFont tickFont;
  tickFont.CreatePointFont(100, "");
  CFont* previousFont = dc->SelectObject(&tickFont);
  DrawTimeTicks(dc, frame, axis, makespan);

  const std::vector<std::optional<ShiftInterval>> intervals = project.GetShiftIntervals(m_showTimeWindows);
  for (int i = 1; i <= n - 2; ++i) {
    DrawActivityBar(yTop, dc, i, project, axis.scale, rowHeight, frame.yA, *intervals[i]);
  }
  dc->SelectObject(previousFont);
}

void CGanttView::DrawActivityBar(int yTop, CDC* dc, int activity, const CProject& project, double scale,
                                 double rowHeight, int yAxis, ShiftInterval interval) const {
  CBrush brush(GetActivityFillColor(m_palette, activity));
  CPen pen(PS_SOLID, 1, GetActivityOutlineColor(m_palette, activity));
  CFont labelFont;
  labelFont.CreatePointFont(std::min(100, yAxis / 4), "");
  CPen* previousPen = dc->SelectObject(&pen);
  CBrush* previousBrush = dc->SelectObject(&brush);
  CFont* previousFont = dc->SelectObject(&labelFont);

  // A bar from time 0 stays one pixel clear of the vertical axis.
  const int start = project.GetStartTime(activity);
  const int finish = project.GetFinishTime(activity);
  const int x1 = kChartAxisX + std::max(1, CeilToPixel(start * scale));
  const int x2 = kChartAxisX + CeilToPixel(finish * scale);
  const int y1 = yTop + CeilToPixel((activity - 1) * rowHeight);
  const int y2 = yTop + CeilToPixel(activity * rowHeight);
  dc->Rectangle(x1, y1, x2, y2);

  CPen black(PS_SOLID, 1, RGB(0, 0, 0));
  dc->SelectObject(&black);
  dc->TextOut(x1 + 2, y1 + 2, std::to_string(activity));

  // The grey boxes fill the middle third of the row.
  CBrush grey(RGB(100, 100, 100));
  dc->SelectObject(&grey);
  const int yb1 = y2 - CeilToPixel(2 * rowHeight / 3);
  const int yb2 = y2 - CeilToPixel(rowHeight / 3);
  if (interval.left != start) {
    dc->Rectangle(kChartAxisX + std::max(1, CeilToPixel(interval.left * scale)), yb1, x1, yb2);
  }
  if (interval.right != finish) dc->Rectangle(x2, yb1, kChartAxisX + CeilToPixel(interval.right * scale), yb2);

  dc->SelectObject(previousFont);
  dc->SelectObject(previousBrush);
  dc->SelectObject(previousPen);
}
