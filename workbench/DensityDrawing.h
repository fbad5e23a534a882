#pragma once

#include "platform/Types.h"

class CDC;

// Draws the sketch of a triangular duration density (DensitySketch.h) into the
// area, with coordinates relative to its corner.
void DrawDensity(CDC& dc, const CRect& area, int a, int c, int b);
