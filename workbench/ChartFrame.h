#pragma once

#include <string>

#include "platform/Types.h"
#include "workbench/ChartAxes.h"

class CDC;

// The frame that the Gantt chart and the resource profiles share: a title, a time
// axis along the bottom and a vertical axis at x = kChartAxisX, both with
// arrowheads, the time ticks and the makespan marker.
constexpr int kChartAxisX = 50;

struct ChartFrame {
  int yA;  // the time axis
  int yT;  // the top of the vertical axis
  int xE;  // the end of the time axis
};

// The title in a 13-point font at (5, 5) and the two axes, with the current pen.
ChartFrame DrawChartFrame(CDC* dc, const CRect& client, const std::string& title);
// The time ticks with their labels and the makespan marker, in the selected font.
void DrawTimeTicks(CDC* dc, const ChartFrame& frame, const TimeAxis& axis, int makespan);
// One vertical line per period boundary 1 .. makespan - 1, black on multiples of 5, else light grey.
// Of the boundaries that fall on one pixel only the last is drawn, as it covers the others.
void DrawTimeGrid(CDC* dc, double scale, int yBottom, int yTop, int makespan);
// The last index in [index, end) whose line CeilToPixel(i * scale) falls on the
// pixel of index's line (scale >= 0): a grid draws only that one, so it draws
// at most one line per pixel however many periods or units it spans.
int LastLineOnPixel(int index, int end, double scale);
// ceil(value) as a pixel coordinate, held within a range that every coordinate
// type holds, so that no schedule, however odd, converts an out-of-range double.
int CeilToPixel(double value);
