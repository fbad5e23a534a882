/*
 * Draws the frame the charts share: the title and axes first, placed by ComputeChartFrame, then
 * the ticks, makespan marker and period grid at the positions the TimeAxis and scale give.
 */
#include "workbench/ChartFrameDrawing.h"

#include "platform/gui/DC.h"

ChartFrame DrawChartFrame(CDC* dc, const CRect& client, const std::string& title) {
  CFont titleFont;
  titleFont.CreatePointFont(130, "");
  CFont* previousFont = dc->SelectObject(&titleFont);
  dc->TextOut(5, 5, title);
  // The height is measured while the title font is selected, so the axes are placed below the
  // title as drawn.
  const int h = dc->GetTextExtent(title).cy;
  dc->SelectObject(previousFont);

  const ChartFrame frame = ComputeChartFrame(client, h);
  const int x = kChartAxisX;
  dc->MoveTo(x, frame.yA);
  dc->LineTo(frame.xE, frame.yA);
  dc->LineTo(frame.xE - 10, frame.yA - 10);
  dc->MoveTo(frame.xE, frame.yA);
  dc->LineTo(frame.xE - 10, frame.yA + 10);
  dc->MoveTo(x, frame.yA);
  dc->LineTo(x, frame.yT);
  dc->LineTo(x - 10, frame.yT + 10);
  dc->MoveTo(x, frame.yT);
  dc->LineTo(x + 10, frame.yT + 10);
  return frame;
}

void DrawTimeTicks(CDC* dc, const ChartFrame& frame, const TimeAxis& axis, int makespan) {
  for (int k = 1; k <= axis.nT; ++k) {
    const int x = kChartAxisX + k * axis.tickPx;
    dc->MoveTo(x, frame.yA);
    dc->LineTo(x, frame.yA + 5);
    // The product is formed in long long so that large steps and tick counts do not overflow int.
    const std::string label = std::to_string(static_cast<long long>(k) * axis.step);
    dc->TextOut(x - dc->GetTextExtent(label).cx / 2, frame.yA + 10, label);
  }
  // A makespan on a tick is named by that tick's label.
  const std::string text = std::to_string(makespan);
  const CSize extent = dc->GetTextExtent(text);
  const int xM = kChartAxisX + axis.W;
  dc->MoveTo(xM, frame.yT);
  // rest != 0 means the makespan falls between ticks: the marker then runs past the tick labels
  // and carries its own number beneath them.
  if (axis.rest != 0) {
    dc->LineTo(xM, frame.yA + 10 + extent.cy);
    dc->TextOut(xM - extent.cx / 2, frame.yA + extent.cy + 12, text);
  } else {
    dc->LineTo(xM, frame.yA);
  }
}

void DrawTimeGrid(CDC* dc, double scale, int yBottom, int yTop, int makespan) {
  for (int t = 1; t < makespan; ++t) {
    // Jumps to the last boundary on the same pixel, and the loop's ++t resumes after it. Example:
    // scale 0.5 and makespan 6 draw 2 at x = 51, 4 at 52, and 5, black, at 53.
    t = LastLineOnPixel(t, makespan, scale);
    const int x = kChartAxisX + CeilToPixel(t * scale);
    CPen pen(PS_SOLID, 1, t % 5 == 0 ? RGB(0, 0, 0) : RGB(200, 200, 200));
    CPen* previous = dc->SelectObject(&pen);
    dc->MoveTo(x, yBottom);
    dc->LineTo(x, yTop);
    dc->SelectObject(previous);
  }
}
