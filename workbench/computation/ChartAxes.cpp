/*
 * Computes the tick spacing and pixel scale of the time and unit axes. For a makespan of 37 and xE
 * = 560, the step is 5 and nT is 8. tickPx is 500 / 8 = 62, rest is 2, and the extra is floor(62 /
 * 5 x 2) = 24. So W = 7 x 62 + 24 = 458.
 */
#include "workbench/computation/ChartAxes.h"

#include <algorithm>
#include <cmath>
#include <string>

// For example, a value of 120 gives 5 x (12 / 5) = 10, while any value below 100 gives 5.
int ComputeAxisStep(int value) { return std::max(5, 5 * ((value / 10) / 5)); }

TimeAxis ComputeTimeAxis(int makespan, int xE) {
  const int M = std::max(0, makespan);
  TimeAxis axis;
  axis.step = ComputeAxisStep(M);
  axis.nT = M / axis.step + 1;
  axis.tickPx = (xE - 60) / axis.nT;
  axis.rest = M - (axis.nT - 1) * axis.step;
  const int extra = static_cast<int>(std::floor(static_cast<double>(axis.tickPx) / axis.step * axis.rest));
  axis.W = (axis.nT - 1) * axis.tickPx + extra;
  // W / M is undefined for an empty schedule; everything then lies on the vertical axis.
  axis.scale = M == 0 ? 0.0 : static_cast<double>(axis.W) / M;
  return axis;
}

int UnitAxis::LevelY(int v) const {
  return yA - (v / stepV) * tickPy - static_cast<int>(std::floor(static_cast<double>(v % stepV) * tickPy / stepV));
}

UnitAxis ComputeUnitAxis(int U, int A, int yA, int yT) {
  UnitAxis axis;
  axis.V = std::max({0, U, A});
  axis.stepV = ComputeAxisStep(axis.V);
  axis.nV = axis.V / axis.stepV + 1;
  axis.tickPy = (yA - yT - 20) / axis.nV;
  axis.yA = yA;
  return axis;
}

int GetDigitCount(long long value) { return static_cast<int>(std::to_string(value).size()); }
