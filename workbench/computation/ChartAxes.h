#pragma once

// The axes shared by the Gantt chart and the resource profiles, in device pixels
// of the client area: the time axis runs from x = 50 to xE, the vertical axis
// from yA (the time axis) up to yT. Integer divisions truncate.

// The time axis of a makespan: nT ticks `step` periods apart, `tickPx` pixels
// apart, the last one beyond the makespan.
struct TimeAxis {
  int step = 5;
  int nT = 1;
  int tickPx = 0;
  int rest = 0;      // periods from the last tick at or before the makespan to the makespan
  int W = 0;         // pixels from the vertical axis to the makespan
  double scale = 0;  // pixels per period; 0 for a makespan of 0
};

// A negative makespan is drawn as 0.
TimeAxis ComputeTimeAxis(int makespan, int xE);

// The unit axis of a resource profile with peak usage U and availability A:
// nV ticks `stepV` units apart, `tickPy` pixels apart, up to V = max(U, A).
struct UnitAxis {
  int V = 0;
  int stepV = 5;
  int nV = 1;
  int tickPy = 0;
  int yA = 0;
  // The y of unit level v.
  int LevelY(int v) const;
};

UnitAxis ComputeUnitAxis(int U, int A, int yA, int yT);

// The step of an axis reaching `value`: 5 x ((value / 10) / 5), at least 5.
int ComputeAxisStep(int value);

// The number of characters of the value printed with "%d".
int GetDigitCount(long long value);
