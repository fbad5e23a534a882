#pragma once

#include "platform/Types.h"

// The frame that the Gantt chart and the resource profiles share: a title, a time
// axis along the bottom and a vertical axis at x = kChartAxisX, both with
// arrowheads, the time ticks and the makespan marker.
constexpr int kChartAxisX = 50;
// The size of the tick labels and the level labels, in tenths of a point.
constexpr int kChartTickFontTenths = 100;

struct ChartFrame {
  int yA;  // the time axis
  int yT;  // the top of the vertical axis
  int xE;  // the end of the time axis
};

// The frame of a client rectangle under a title of the given height.
ChartFrame ComputeChartFrame(const CRect& client, int titleHeight);
// The last index in [index, end) whose line CeilToPixel(i * scale) falls on the
// pixel of index's line (scale >= 0): a grid draws only that one, so it draws
// at most one line per pixel however many periods or units it spans.
int LastLineOnPixel(int index, int end, double scale);
// ceil(value) as a pixel coordinate, held within a range that every coordinate
// type holds, so that no schedule, however odd, converts an out-of-range double.
int CeilToPixel(double value);
// floor(value) as a pixel coordinate, held within the same range.
int FloorToPixel(double value);
