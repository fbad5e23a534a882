#pragma once

#include <string>

#include "platform/Types.h"
#include "workbench/computation/ChartAxes.h"
#include "workbench/computation/ChartFrame.h"

class CDC;

// The title in a 13-point font at (5, 5) and the two axes, with the current pen.
ChartFrame DrawChartFrame(CDC* dc, const CRect& client, const std::string& title);
// The time ticks with their labels and the makespan marker, in the selected font.
void DrawTimeTicks(CDC* dc, const ChartFrame& frame, const TimeAxis& axis, int makespan);
// One vertical line per period boundary 1 .. makespan - 1, black on multiples of 5, else light grey.
// Of the boundaries that fall on one pixel only the last is drawn, as it covers the others.
void DrawTimeGrid(CDC* dc, double scale, int yBottom, int yTop, int makespan);
